#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

void PackExperienceAssignCollectionView::PutItem(PackExperienceAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row < 0 ? 0 : indexPath.row);
  if (row < _dataSource.size()) {
    _dataSource[row] = std::move(model);
  } else {
    _dataSource.push_back(std::move(model));
  }
}

void PackExperienceAssignView::Awake() {
  BaseViewControllerView::Awake();
  if (!Engine::IsNullOrDestroyed(_canvasGroup)) _canvasGroup->SetInteractable(false);
}

void PackExperienceAssignView::DidLoadData(PackExperienceAssignViewModelList models) {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->SetDataSource(std::move(models));
}

void PackExperienceAssignView::DidWatchVideo(PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->PutItem(std::move(model), indexPath);
}

void PackExperienceAssignView::DidNotConfirmQuickSellDialog() {
  if (!Engine::IsNullOrDestroyed(_continueButton)) _continueButton->HideIndicator();
}

void PackExperienceAssignView::DidAppear() {
  if (!Engine::IsNullOrDestroyed(_canvasGroup)) _canvasGroup->SetInteractable(true);
}

void PackExperienceAssignViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  _completion = Orvex::Core::ValueOr<Completion>(context(), "onComplete", nullptr);
  if (!view) return;
  std::weak_ptr<PackExperienceAssignViewController> weak = SharedAs<PackExperienceAssignViewController>();
  _appearToken = view->onCompleteAppearCollectionView.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->DidAppear();
  });
  if (!Engine::IsNullOrDestroyed(view->continueButton())) _continueToken = view->continueButton()->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnContinue();
    });
  if (!Engine::IsNullOrDestroyed(view->collectionView()))
    _watchToken = view->collectionView()->onWatchVideo.Add(
        [weak](PackExperienceAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
          if (auto self = weak.lock(); self && self->_presenter) self->_presenter->WatchVideoAsync(std::move(model), indexPath).Forget();
        });
}

void PackExperienceAssignViewController::HandleOnContinue() {
  if (!view || !_presenter) return;
  auto button = view->continueButton();
  if (!Engine::IsNullOrDestroyed(button)) button->ShowIndicator();
  PackExperienceAssignViewModelList list;
  if (!Engine::IsNullOrDestroyed(view->collectionView())) list = view->collectionView()->GetDataSource();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  if (!Engine::IsNullOrDestroyed(button))
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(origin));
  _presenter->ProcessAsync(std::move(list), std::move(context)).Forget();
}

void PackExperienceAssignViewController::OnDestroy() {
  Base::OnDestroy();
  if (view) {
    view->onCompleteAppearCollectionView.Remove(_appearToken);
    if (!Engine::IsNullOrDestroyed(view->continueButton())) view->continueButton()->onClick.Remove(_continueToken);
    if (!Engine::IsNullOrDestroyed(view->collectionView())) view->collectionView()->onWatchVideo.Remove(_watchToken);
  }
  _appearToken = _continueToken = _watchToken = 0;
  auto completion = std::move(_completion);
  _completion = nullptr;
  if (completion && *completion) {
    try {
      (*completion)();
    } catch (const std::exception& error) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, std::string("The pack assign step's \"onComplete\" failed: ") + error.what(), this);
    }
  }
}

void RegisterPackExperienceAssignViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<PackExperienceAssignView, IPackExperienceAssignView>();
}

}  // namespace VNT::Packs

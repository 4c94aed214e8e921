#include "game/packs/presentation/PackAssignScreen.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

void PackAssignCollectionView::PutItem(PackAssignViewModelPtr model, const Orvex::CollectionView::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row < 0 ? 0 : indexPath.row);
  if (row < _dataSource.size()) {
    _dataSource[row] = std::move(model);
  } else {
    _dataSource.push_back(std::move(model));
  }
}

void PackAssignView::DidLoadData(PackAssignViewModelList models, std::int64_t productId) {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->SetDataSource(std::move(models), productId);
}

void PackAssignView::DidWatchVideo(PackAssignViewModelPtr model, Orvex::CollectionView::IndexPath indexPath) {
  if (!Engine::IsNullOrDestroyed(_collectionView)) _collectionView->PutItem(std::move(model), indexPath);
}

void PackAssignView::DidNotConfirmQuickSellDialog() {
  if (!Engine::IsNullOrDestroyed(_continueButton)) _continueButton->HideIndicator();
}

void PackAssignViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  _completion = Orvex::Core::ValueOr<Completion>(context(), "onComplete", nullptr);
  std::weak_ptr<PackAssignViewController> weak = SharedAs<PackAssignViewController>();
  if (view && !Engine::IsNullOrDestroyed(view->continueButton()))
    _continueToken = view->continueButton()->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleOnContinue();
    });
  if (view && !Engine::IsNullOrDestroyed(view->collectionView()))
    _watchToken = view->collectionView()->onWatchVideo.Add([weak](Orvex::Economy::ProductViewModelPtr product,
                                                                  Orvex::CollectionView::IndexPath indexPath, std::int64_t priceId,
                                                                  std::shared_ptr<Orvex::Core::Dictionary> watchContext) {
      if (auto self = weak.lock(); self && self->_presenter)
        self->_presenter->WatchVideoAsync(std::move(product), indexPath, priceId, std::move(watchContext)).Forget();
    });
  auto entities = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceViewModelList>(context(), "entities", nullptr);
  const auto productId = Orvex::Core::ValueOr<std::int64_t>(context(), "productId", 0);
  if (_presenter)
    _presenter->LoadDataAsync(entities ? *entities : std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>{}, productId).Forget();
}

void PackAssignViewController::HandleOnContinue() {
  if (!view || !_presenter) return;
  auto button = view->continueButton();
  if (!Engine::IsNullOrDestroyed(button)) button->ShowIndicator();
  PackAssignViewModelList list;
  if (!Engine::IsNullOrDestroyed(view->collectionView())) list = view->collectionView()->GetDataSource();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  if (!Engine::IsNullOrDestroyed(button))
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(origin));
  _presenter->ProcessAsync(std::move(list), std::move(context)).Forget();
}

void PackAssignViewController::OnDestroy() {
  Base::OnDestroy();
  if (view) {
    if (!Engine::IsNullOrDestroyed(view->continueButton())) view->continueButton()->onClick.Remove(_continueToken);
    if (!Engine::IsNullOrDestroyed(view->collectionView())) view->collectionView()->onWatchVideo.Remove(_watchToken);
  }
  _continueToken = _watchToken = 0;
  auto completion = std::move(_completion);
  _completion = nullptr;
  if (completion && *completion) {
    try {
      (*completion)();
    } catch (const std::exception& error) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, std::string("The pack assign screen's \"onComplete\" failed: ") + error.what(), this);
    }
  }
}

void RegisterPackAssignViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<PackAssignView, IPackAssignView>(); }

}  // namespace VNT::Packs

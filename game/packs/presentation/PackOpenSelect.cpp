/*
 * Keeps the list of owned packs still to be opened and turns a picked pack into a routing request.
 * Opening a pack first takes it off the list and shows the shorter list, then chooses between the
 * draft, the pack experience and the plain pack screen, and publishes one message whose builder
 * does the routing. When the last pack is picked, the route also carries a completion that leads
 * back here and removes the selection screen.
 */
#include "game/packs/presentation/PackOpenSelect.h"

#include <algorithm>

#include "framework/content/entities/EntityReference.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackOpen.h"

namespace VNT::Packs {

namespace Content = Orvex::Content;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;

Engine::Task<void> PackOpenSelectPresenter::LoadDataAsync(std::vector<Content::UserPackViewModelPtr> packViewModels) {
  _models = std::move(packViewModels);
  ShowModels();
  return Engine::CompletedTask();
}

void PackOpenSelectPresenter::ShowModels() {
  if (auto view = _view()) view->DidLoadData(_models);
}

void PackOpenSelectPresenter::OpenPack(Content::UserPackViewModelPtr userPackView) {
  if (!userPackView) return;
  const std::int64_t ownedId = userPackView->id;
  // Matches by owned id, not by pointer, so copies of the same pack go too: with ids 7, 8, 7,
  // opening 7 leaves only 8. Null entries stay and keep the list from counting as empty.
  std::erase_if(_models, [ownedId](const Content::UserPackViewModelPtr& model) { return model && model->id == ownedId; });
  ShowModels();

  std::shared_ptr<RewardOverlayCompletion> completion;
  if (_models.empty()) {
    // The opened screen may run the completion after this presenter has gone; the weak pointer
    // then turns the call into nothing.
    std::weak_ptr<PresenterBase> weak = Self();
    completion = std::make_shared<RewardOverlayCompletion>([this, weak] {
      if (weak.lock()) HandleOnPackCompleted();
    });
  }
  auto parameters = std::make_shared<Dictionary>();
  if (completion) parameters->Set(RewardOverlayKeys::kOnComplete, Value(completion));

  const Content::PackViewModelPtr& content = userPackView->content;
  Orvex::Presentation::RoutingRequestMessage message;
  // Tested before the remote flag, so a pick pack goes to the draft even when the pack experience
  // is on.
  if (content && content->type == Content::Pack::Type::Pick) {
    auto chosen = std::make_shared<std::vector<Content::UserPackViewModelPtr>>();
    chosen->push_back(userPackView);
    parameters->Set(RewardOverlayKeys::kUserPackViewModel, Value(UserPackViewModelList(chosen)));
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IDraftView>(parameters); };
  } else if (_remoteConfigCollection && _remoteConfigCollection->GetValue<bool>(VNTPacksPresentationConstants::packExperienceEnabled)) {
    auto entity = std::make_shared<Content::EntityReference>();
    // A pack without content is still routed, with id 0, an empty name and type 0; the owned id
    // alone then tells which pack it is.
    entity->id = content ? content->id : 0;
    entity->name = content && content->definition ? content->definition->Name() : std::string();
    entity->typeId = content ? static_cast<std::int32_t>(content->type) : 0;
    auto reference = std::make_shared<Content::UserEntityReference>();
    reference->id = ownedId;
    reference->entity = std::move(entity);
    parameters->Set(RewardOverlayKeys::kUserEntityReference, Value(Content::UserEntityReferencePtr(reference)));
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IPackExperienceView>(parameters); };
  } else {
    parameters->Set(RewardOverlayKeys::kItemId, Value(static_cast<std::int64_t>(content ? content->id : 0)));
    parameters->Set(RewardOverlayKeys::kProductId, Value(static_cast<std::int64_t>(ownedId)));
    // The builder holds the shared dictionary, so the parameters live until the router has run it.
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IPackOpenView>(parameters); };
  }
  _messageBus->Publish(message);
}

void PackOpenSelectPresenter::HandleOnPackCompleted() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IPackOpenSelectView>(false); };
  _messageBus->Publish(message);
}

}  // namespace VNT::Packs

/*
 * Shows the walk-out of the drawn players and reports its progress as state requests. Players
 * arrive by message at the presenter and go to the view, which builds the walk-out and raises
 * onWalkoutInstantiated; the controller then listens to that instance and starts it with Prepare.
 * Its play and completion events travel back through SetWalkoutPlaying to the bus. The presenter
 * never changes the experience's state itself, it only asks for a change.
 */
#include "game/packs/experience/presentation/PackExperienceReveal.h"

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Packs {

void PackExperienceRevealPresenter::SetWalkoutPlaying(bool isPlaying) {
  PackExperienceStateChangeMessage message;
  message.requestedState = isPlaying ? PackExperienceState::RevealStarted : PackExperienceState::RevealCompleted;
  _messageBus->Publish(message);
}

void PackExperienceRevealPresenter::OnMessage(const PackExperienceEntitiesReceivedMessage& message) {
  // With no view bound the players are dropped; nothing here keeps them for a later Bind.
  if (auto view = _view()) view->SetPlayers(message.players);
}

void PackExperienceRevealPresenter::OnMessage(const PackExperienceStateUpdateMessage& message) {
  if (message.state != PackExperienceState::RevealCompleted) return;
  if (auto view = _view()) view->FinishReveal();
}

void PackExperienceRevealView::SetPlayers(std::vector<Players::UserPlayerViewModelPtr> viewModels) {
  auto definition = _packExperienceWalkoutDefinitionAssetReference.RuntimeKeyIsValid()
                        ? _packExperienceWalkoutDefinitionAssetReference.GetAsset()
                        : nullptr;
  WalkOutTemplate walkOutTemplate;
  if (definition) {
    _revealPlayers = definition->GetRevealPlayers(viewModels);
    // The template is chosen from the reveal players, not from the full list, so they have to be
    // picked first.
    walkOutTemplate = definition->GetBackgroundViewByPlayer(_revealPlayers);
  } else {
    _revealPlayers.clear();
  }
  // Also reached when there is no definition, since the template then stays empty. An earlier
  // walk-out is replaced only once a new template is at hand.
  if (!walkOutTemplate) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "PackExperienceRevealView - No walk-out template received.", this);
    return;
  }
  if (auto* current = _walkOutView.get()) Engine::Destroy(current->GetGameObject());
  // Cleared before the new instance is examined, so walkOutView() gives none if the template turns
  // out to carry no walk-out.
  _walkOutView = nullptr;

  auto* container = _backgroundContainerRectTransform.get();
  auto instance = Engine::Instantiate(*walkOutTemplate, container ? container->GetGameObject() : GetGameObject());
  auto walkOut = instance->GetComponent<BasePackExperienceWalkOutView>();
  auto& rect = Engine::RectTransform::GetOrAdd(*instance);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  rect.SetLocalScale({1, 1, 1});
  if (!walkOut) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "PackExperienceRevealView - The walk-out template carries no walk-out.", this);
    return;
  }
  // The reference and the players must be set before the event: the controller's handler reads
  // walkOutView() and calls Prepare() while the event is being raised.
  _walkOutView = walkOut.get();
  walkOut->SetPlayers(_revealPlayers);
  onWalkoutInstantiated.Raise();
}

void PackExperienceRevealView::FinishReveal() {
  if (auto* walkOut = _walkOutView.get()) walkOut->FinishPlayerReveal();
}

PackExperienceRevealViewController::~PackExperienceRevealViewController() = default;

void PackExperienceRevealViewController::AddListeners() {
  Base::AddListeners();
  // A token other than 0 means the listener is already added, so a repeated call does not
  // subscribe twice.
  if (!view || _instantiatedToken != 0) return;
  // The callback holds the controller weakly, so the view's event does not keep it alive.
  std::weak_ptr<PackExperienceRevealViewController> weak = SharedAs<PackExperienceRevealViewController>();
  _instantiatedToken = view->onWalkoutInstantiated.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnWalkoutInstantiated();
  });
}

void PackExperienceRevealViewController::RemoveListeners() {
  if (view && _instantiatedToken != 0) view->onWalkoutInstantiated.Remove(_instantiatedToken);
  _instantiatedToken = 0;
  UnsubscribeWalkout();
  Base::RemoveListeners();
}

void PackExperienceRevealViewController::UnsubscribeWalkout() {
  // If the walk-out is already gone there is nothing to remove, and only the reference and tokens
  // are reset.
  if (auto* walkOut = _walkOut.get()) {
    walkOut->onPlay.Remove(_playToken);
    walkOut->onCompleted.Remove(_completedToken);
  }
  _walkOut = nullptr;
  _playToken = _completedToken = 0;
}

void PackExperienceRevealViewController::HandleOnWalkoutInstantiated() {
  // The previous subscriptions go first, because their tokens are overwritten below and could not
  // be removed afterwards.
  UnsubscribeWalkout();
  auto* walkOut = view ? view->walkOutView() : nullptr;
  if (!walkOut) return;
  _walkOut = walkOut;
  std::weak_ptr<PackExperienceRevealViewController> weak = SharedAs<PackExperienceRevealViewController>();
  _playToken = walkOut->onPlay.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->SetWalkoutPlaying(true);
  });
  _completedToken = walkOut->onCompleted.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->SetWalkoutPlaying(false);
  });
  // Called last, so that an event raised during the preparation already finds both listeners.
  walkOut->Prepare();
}

void RegisterPackExperienceRevealViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<PackExperienceRevealView, IPackExperienceRevealView>();
}

}  // namespace VNT::Packs

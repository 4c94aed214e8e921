/*
 * Finds the granted card among the owned ones, walks it out, then swaps the reveal for the assign
 * screen. The presenter keeps the reference given to LoadDataAsync and Continue builds the next
 * screen's entities from it, so the load has to come first. The view keeps the mapped model and
 * raises it when the walk-out completes. Screen changes go out as routing messages on the bus, so
 * the presenter holds no router.
 */
#include "game/packs/presentation/PlayerReveal.h"

#include <string>

#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Packs {

PlayerRevealPresenter::PlayerRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                                             std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                                             std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> referenceMapper)
    : Presenter(std::move(messageBus)),
      _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _referenceMapper(std::move(referenceMapper)) {}

Engine::Task<void> PlayerRevealPresenter::LoadDataAsync(Orvex::Content::UserEntityReferencePtr entityReference) {
  // The callbacks below capture a bare this, so this reference keeps the presenter alive while the
  // coroutine is suspended.
  auto keepAlive = Self();
  _entityReference = entityReference;
  // A null reference searches for id 0 and, when no card has that id, ends in the not-found
  // branch.
  const std::int64_t id = entityReference ? entityReference->id : 0;
  auto onLoaded = [this, id](const Players::UserPlayerWithContentList& pairs) {
    auto view = _view();
    if (!view) return;
    Players::UserPlayerPtr owned;
    // With reference id 42 and cards 7, 42 and 90, owned becomes card 42. Null cards are skipped,
    // and the loop runs on after a match, so the last of any duplicates wins.
    for (const auto& pair : pairs)
      if (const auto& card = std::get<0>(pair); card && card->id == id) owned = card;
    if (!owned) {
      Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                              "PlayerRevealPresenter - No owned player with id " + std::to_string(id) + " to reveal.");
      Remove();
      return;
    }
    // Built from all loaded pairs, not just the revealed card, since the mapper takes the whole
    // set by position.
    const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
    view->DidLoadData(_userPlayerViewModelMapper->MapSingle(owned, &byPosition));
  };
  auto onFailed = [this](std::exception_ptr) {
    auto view = _view();
    if (!view) return;
    view->DidFailToLoadData();
    Remove();
  };
  auto task = _userPlayerGetAllWithContentAction->ProcessAsync();
  co_await ExecuteAsync(task, onLoaded, onFailed);
}

void PlayerRevealPresenter::Remove() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IPlayerRevealView>(false); };
  _messageBus->Publish(message);
}

// Ignores the player passed in and maps the kept reference instead. If that maps to null, the
// assign screen still opens, with an empty entity list.
void PlayerRevealPresenter::Continue(Players::UserPlayerViewModelPtr) {
  auto entities = std::make_shared<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>>();
  if (auto mapped = _referenceMapper->MapSingle(_entityReference)) entities->push_back(std::move(mapped));
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set(RewardOverlayKeys::kEntities, Orvex::Core::Value(Orvex::Content::UserEntityReferenceViewModelList(entities)));
  Orvex::Presentation::RoutingRequestMessage message;
  // Captures the parameters by shared pointer, so they outlive this call for as long as the
  // builder does.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) {
    router.Route<IPackAssignView>(parameters);
    router.Remove<IPlayerRevealView>(false);
  };
  _messageBus->Publish(message);
}

void PlayerRevealView::Awake() {
  BaseViewControllerView::Awake();
  // A token of 0 means not subscribed, so a repeated Awake can't add a second handler and raise
  // completion twice.
  if (Engine::IsNullOrDestroyed(_walkOutView) || _completionToken != 0) return;
  std::weak_ptr<PlayerRevealView> weak = SharedAs<PlayerRevealView>();
  _completionToken = _walkOutView->onCompletion.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onCompletion.Raise(self->_model);
  });
}

void PlayerRevealView::OnDestroy() {
  if (!Engine::IsNullOrDestroyed(_walkOutView) && _completionToken != 0) _walkOutView->onCompletion.Remove(_completionToken);
  _completionToken = 0;
  BaseViewControllerView::OnDestroy();
}

void PlayerRevealView::DidLoadData(Players::UserPlayerViewModelPtr model) {
  _model = std::move(model);
  if (Engine::IsNullOrDestroyed(_walkOutView)) return;
  _walkOutView->Bind(_model);
  _walkOutView->EnableSkipButton(true);
  // Held weakly because the walk-out may be destroyed before the frame ends, in which case nothing
  // plays.
  std::weak_ptr<PackOpenWalkOutView> walkOut = _walkOutView;
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [walkOut] {
    if (auto shown = walkOut.lock(); shown && !shown->IsDestroyed()) shown->Play();
  }));
}

void RegisterPlayerRevealViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<PlayerRevealView, IPlayerRevealView>(); }

}  // namespace VNT::Packs

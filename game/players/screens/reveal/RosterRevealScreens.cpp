/*
 * Connects the reveal view, its presenter and the player list of one position. The reveal
 * controller takes its settings from the route context while loading, starts the data load on its
 * first appearance and turns button taps into calls on the view. A tapped position goes to the
 * presenter, and a player selected in the list becomes a route request on the message bus. The
 * objects that AddListeners hooks into are kept with their tokens, so RemoveListeners detaches
 * from the very same ones.
 */
#include "game/players/screens/reveal/RosterRevealScreens.h"

#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Players {

// ---- Reveal screen ------------------------------------------------------------------------------

void RosterRevealViewController::ViewDidLoad() {
  BaseOverlayViewController::ViewDidLoad();
  const auto& route = context();
  // Read before the null check on the view, so the flag is right even when there is no view to set
  // up.
  isOverlay = Orvex::Core::ValueOr<bool>(route, RosterRevealKeys::kIsOverlay, false);
  if (!view) return;
  view->ShowPlayerInspectSpeechBubble(Orvex::Core::ValueOr<bool>(route, RosterRevealKeys::kShowPlayerInspectSpeechBubble, false));
  auto own = Orvex::Core::ValueOr<std::shared_ptr<RosterRevealCompletion>>(route, RosterRevealKeys::kOnComplete, nullptr);
  // Both tests are needed: the pointer may be null, and a std::function that holds nothing throws
  // std::bad_function_call when it is called.
  if (own && *own) {
    // The handler holds the shared pointer, which keeps the route's callback alive as long as the
    // handler is registered.
    _completeToken = view->onComplete.Add([own] { (*own)(); });
  } else {
    _completeToken = view->onComplete.Add([this] { HandleOnComplete(); });
  }
}

void RosterRevealViewController::ViewDidAppear(bool animated) {
  // Taken before the base call, so that the base's own handling of this appearance cannot change
  // the answer.
  const bool first = !hasAppearedBefore();
  BaseOverlayViewController::ViewDidAppear(animated);
  if (first && presenter()) presenter()->LoadDataAsync().Forget();
}

void RosterRevealViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  if (!view) return;
  // The button handlers hold the view weakly: a view that owns its buttons would otherwise be kept
  // alive by their handlers.
  std::weak_ptr<RosterRevealView> weakView = view;
  if (view->continueButton) {
    _continueButton = view->continueButton->SharedAs<Orvex::UI::UIButton>();
    _continueToken = _continueButton->onClick.Add([weakView] {
      if (auto shown = weakView.lock(); shown && !shown->IsDestroyed()) shown->ShowNext();
    });
  }
  if (view->skipAnimationButton) {
    _skipButton = view->skipAnimationButton->SharedAs<Orvex::UI::UIButton>();
    _skipToken = _skipButton->onClick.Add([weakView] {
      if (auto shown = weakView.lock(); shown && !shown->IsDestroyed()) shown->CompleteAnimations();
    });
  }
  std::weak_ptr<RosterRevealViewController> weak = SharedAs<RosterRevealViewController>();
  // A platoon page may be absent and is then skipped. The three pages share one handler body, as
  // the position comes with the event.
  for (const auto& page : {view->offenseRosterRevealPlatoonView, view->defenseRosterRevealPlatoonView, view->specialRosterRevealPlatoonView}) {
    if (!page) continue;
    auto token = page->onPositionSelected.Add([weak](Player::Position position) {
      auto self = weak.lock();
      if (!self || self->isNullOrDestroyed()) return;
      if (self->view) self->view->HideTopPlayerSpeechBubble();
      if (self->presenter()) self->presenter()->ShowPlayersOfPosition(position);
    });
    // Each token is stored beside its page, because a token only means something to the event that
    // issued it.
    _positionTokens.emplace_back(page, token);
  }
}

void RosterRevealViewController::RemoveListeners() {
  BaseOverlayViewController::RemoveListeners();
  // Goes through the stored button and not the view's field, which may have been changed or
  // cleared since the listener was added.
  if (_continueButton) _continueButton->onClick.Remove(_continueToken);
  if (_skipButton) _skipButton->onClick.Remove(_skipToken);
  _continueButton.reset();
  _skipButton.reset();
  _continueToken = _skipToken = 0;
  for (const auto& [page, token] : _positionTokens) page->onPositionSelected.Remove(token);
  _positionTokens.clear();
  if (view && _completeToken != 0) view->onComplete.Remove(_completeToken);
  _completeToken = 0;
}

void RosterRevealViewController::HandleOnComplete() {
  // The flag read from the route travels on to the presenter, which is told in this way how the
  // reveal was opened.
  if (presenter()) presenter()->DidComplete(isOverlay);
}

Engine::Task<bool> RosterRevealOverlayOverlayDefinition::ShouldShow() {
  // This is the key that ViewDidLoad reads into isOverlay; a route that does not set it gets
  // false.
  parameters->Set(RosterRevealKeys::kIsOverlay, Orvex::Core::Value(true));
  return Engine::Task<bool>::FromResult(true);
}

// ---- Position player list ---------------------------------------------------------------------

void RosterRevealPlayerListPresenter::InspectPlayer(UserPlayerViewModelPtr userPlayer) {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures the player by value, since it may run after InspectPlayer has returned.
  // It makes a new dictionary each time it runs, as the router is given the old one by move.
  message.builder = [userPlayer](Orvex::Presentation::IRouter& router) {
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set(RosterRevealKeys::kPlayer, Orvex::Core::Value(userPlayer));
    context->Set(RosterRevealKeys::kIsInRosterReveal, Orvex::Core::Value(true));
    router.Route<IRosterRevealPlayerInformationView>(std::move(context));
  };
  _messageBus->Publish(message);
}

void RosterRevealPlayerListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  const auto position = Orvex::Core::ValueOr<Player::Position>(context(), RosterRevealKeys::kPosition, Player::Position::Unknown);
  _filter = std::make_shared<PlayerFilterViewModel>();
  // The filter takes a list of positions as integers; here it has exactly one entry, which is the
  // value of Unknown if the route named no position.
  _filter->positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{static_cast<std::int32_t>(position)});
  if (!presenter()) return;
  // Controller and presenter share one filter object. It is created before the presenter check, so
  // filter() is set after loading even without a presenter.
  PlayerFilterViewModelPtr filter = _filter;
  PlayerPreFilter none{};
  presenter()->LoadDataAsync(-1, none, filter).Forget();
}

void RosterRevealPlayerListViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<RosterRevealPlayerListViewController> weak = SharedAs<RosterRevealPlayerListViewController>();
  if (auto* grid = view->collectionView()) {
    _grid = grid->SharedAs<UI::PlayerCardCollectionView>();
    // A selection without a player is dropped here, so InspectPlayer is not called with null from
    // this path.
    _selectedToken = _grid->onPlayerSelected.Add([weak](UserPlayerViewModelPtr player) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed() && self->presenter() && player)
        self->presenter()->InspectPlayer(std::move(player));
    });
  }
}

void RosterRevealPlayerListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_grid) _grid->onPlayerSelected.Remove(_selectedToken);
  _grid.reset();
  _selectedToken = 0;
}

void RegisterRosterRevealViewTypes() {
  using Orvex::Presentation::ViewTypeRegistry::Register;
  // The concrete view comes first, followed by the types it can be asked for by. The list and
  // information views also name the general types they derive from.
  Register<RosterRevealView, IRosterRevealView>();
  Register<RosterRevealPlayerListView, IRosterRevealPlayerListView, IPlayerListView, UI::PlayerListView>();
  Register<RosterRevealPlayerInformationView, IRosterRevealPlayerInformationView, PlayerInformationView>();
}

void RegisterRosterRevealAssetTypes() { Orvex::Core::ConfigAssetRegistry::RegisterType<RosterRevealOverlayOverlayDefinition>(); }

}  // namespace VNT::Players

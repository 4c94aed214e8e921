/*
 * Lets the user pick one owned player for a challenge slot. The controller reads its inputs from
 * the routing context, asks the presenter for players and hands the chosen one back through a
 * routed completion. The loaded players reach the view as a flat vector, which it groups by
 * position for the collection view. A tap is stored in the collection view, and that stored card,
 * not the panel showing it, is what the select button delivers. The toggle's value lives in a
 * static flag, so one picker's choice carries over to the next.
 */
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"

#include "engine/base/Exceptions.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"

namespace VNT::Missions {

using Players::UserPlayerViewModelPtr;

bool ChallengePlayerSelectView::shouldOnlyShowNonSellable = false;

namespace {

// Hides through alpha and input, leaving the object itself active. Raycasts go off together with
// alpha, so an invisible panel cannot swallow taps meant for what lies beneath it.
void ShowGroup(Engine::CanvasGroup* group, bool visible) {
  if (!group) return;
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractableAndBlocksRaycasts(visible, visible);
}

// Three cases end in the fallback: no context, no such key, or a value whose cast throws
// InvalidCastException. Other exceptions pass through to the caller.
template <class T>
T Routed(const std::shared_ptr<Orvex::Core::Dictionary>& context, const char* key, T fallback) {
  if (!context) return fallback;
  Orvex::Core::Value routed;
  if (!context->TryGetValue(key, routed)) return fallback;
  try {
    return routed.As<T>();
  } catch (const Engine::InvalidCastException&) {
    return fallback;
  }
}

}  // namespace

// ---- List ------------------------------------------------------------------------------------------

void ChallengePlayerSelectCollectionViewCell::Configure(UserPlayerViewModelPtr player, Orvex::CollectionView::IndexPath indexPath,
                                                        bool shouldAnimateAppear) {
  // The base gets the pointer first, because the move in the next statement leaves `player` empty.
  BaseCollectionViewCell::Configure(player, indexPath, shouldAnimateAppear);
  if (auto* card = userPlayerBindableView.get()) card->Bind(std::move(player));
}

void ChallengePlayerSelectCollectionView::DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  // The base raises onPlayerSelected last: the tapped card is kept first.
  if (indexPath.type == Orvex::CollectionView::UICollectionViewCellType::Cell) selectedUserPlayer = GetValue(indexPath);
  // A tap on anything but a cell still reaches the base, but leaves the earlier stored card in
  // place.
  UserPlayerCollectionHooks::DidSelectItem(cell, indexPath);
}

// ---- View ------------------------------------------------------------------------------------------

void ChallengePlayerSelectView::Awake() {
  Base::Awake();
  // A change event here could reach HandleToggle, which would write the flag back and start a load
  // of its own.
  if (auto* toggle = showOnlyNonSellableToggle.get()) toggle->SetIsOnWithoutNotify(shouldOnlyShowNonSellable);
  ShowGroup(_selectedPlayerCanvasGroup.get(), false);
  ShowGroup(_emptyPlayerCanvasGroup.get(), true);
  if (auto* select = selectPlayerButton.get()) select->SetInteractable(false);
}

// The live toggle wins over the flag, so the answer matches what is on screen; the flag answers
// only when no toggle is wired.
bool ChallengePlayerSelectView::ShouldOnlyShowNonSellable() {
  auto* toggle = showOnlyNonSellableToggle.get();
  return toggle ? toggle->isOn() : shouldOnlyShowNonSellable;
}

// Swaps the two panels set up in Awake and binds one model to both card views. The button turns on
// with the tap itself, not with a validation result.
void ChallengePlayerSelectView::SetSelectedPlayer(UserPlayerViewModelPtr userPlayer) {
  if (auto* card = selectedUserPlayerBindableView.get()) card->Bind(userPlayer);
  if (auto* properties = selectedUserPlayerPropertiesBindableView.get()) properties->Bind(userPlayer);
  ShowGroup(_selectedPlayerCanvasGroup.get(), true);
  ShowGroup(_emptyPlayerCanvasGroup.get(), false);
  if (auto* select = selectPlayerButton.get()) select->SetInteractable(true);
}

// Groups keep the order in which positions first occur, and cards keep their order within a group.
// Positions B, A, B give group B with the first and third card, then group A with the second.
void ChallengePlayerSelectView::DidLoadData(std::vector<UserPlayerViewModelPtr> players) {
  if (auto* list = collectionView()) {
    Groups groups;
    for (auto& player : players) {
      // The key is read before the card is moved into its group below.
      const auto position = list->GetKey(player);
      auto found = std::find_if(groups.begin(), groups.end(), [position](const auto& g) { return g.first == position; });
      // The iterator must come from insert: end() names no element, and the push below needs the
      // new group.
      if (found == groups.end()) found = groups.insert(groups.end(), {position, {}});
      found->second.push_back(std::move(player));
    }
    Base::DidLoadData(std::move(groups));
  }
  if (_collectionViewAppearAnimation) _collectionViewAppearAnimation->Play();
}

// The button's data holds the filter pointer, not a snapshot of its fields, so later changes to
// that same object show through it.
void ChallengePlayerSelectView::SetMarketFilter(const Players::PlayerFilterViewModelPtr& filter) {
  if (auto* market = toMarketButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("filter", Orvex::Core::Value(filter));
    market->SetData(std::move(data));
  }
}

// ---- Controller ------------------------------------------------------------------------------------

UserChallengeViewModelPtr ChallengePlayerSelectViewController::challenge() const { return RoutedChallenge(context()); }

std::int32_t ChallengePlayerSelectViewController::index() const { return Routed<std::int32_t>(context(), "index", 0); }

// Never returns null, so callers may dereference the result unchecked; a null pointer stored under
// the key also yields the default. With nothing routed, two calls give two separate objects, so
// code that needs one shared filter must keep the result.
Players::PlayerFilterViewModelPtr ChallengePlayerSelectViewController::filter() const {
  auto routed = Routed<Players::PlayerFilterViewModelPtr>(context(), "filter", nullptr);
  return routed ? routed : std::make_shared<Players::PlayerFilterViewModel>();
}

std::shared_ptr<ChallengePlayerSelectCompletion> ChallengePlayerSelectViewController::completion() const {
  return Routed<std::shared_ptr<ChallengePlayerSelectCompletion>>(context(), "completion", nullptr);
}

// Having no navigation controller counts as being on top; an empty stack does not.
bool ChallengePlayerSelectViewController::IsTopOfStack() const {
  auto navigation = navigationController.lock();
  if (!navigation) return true;
  const auto& stack = navigation->allViewControllers();
  return !stack.empty() && stack.back().get() == this;
}

void ChallengePlayerSelectViewController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  // Read once, so the load, the filter button and the market button all work on the same object.
  auto routedFilter = filter();
  // Must come before the load starts. When another screen is on top, the flag keeps its value.
  if (IsTopOfStack()) routedFilter->isPriceAvailable = false;
  if (presenter()) presenter()->LoadDataAsync(challenge(), index(), routedFilter).Forget();
  if (view) {
    if (auto* button = view->filterButton.get()) button->SetFilter(routedFilter);
    view->SetMarketFilter(routedFilter);
  }
}

void ChallengePlayerSelectViewController::HandlePlayerSelected(const UserPlayerViewModelPtr& player) {
  if (!player) return;
  // Validation is started but not awaited; the panel below is filled without its result.
  if (presenter()) presenter()->ValidateAsync(challenge(), player->id, player->baseId, 3).Forget();
  if (view) view->SetSelectedPlayer(player);
}

void ChallengePlayerSelectViewController::HandleMarket() { filter()->isPriceAvailable = true; }

void ChallengePlayerSelectViewController::HandleFilterApplied(Players::PlayerFilterViewModelPtr applied) {
  // The view takes the filter first, since the load below moves the pointer away.
  if (view) view->SetFilter(applied);
  if (presenter()) presenter()->LoadDataAsync(challenge(), index(), std::move(applied)).Forget();
}

void ChallengePlayerSelectViewController::HandleToggle(bool isOn) {
  // Stored before the load starts, so a load that falls back on the flag already sees the new
  // choice.
  ChallengePlayerSelectView::shouldOnlyShowNonSellable = isOn;
  if (presenter()) presenter()->LoadDataAsync(challenge(), index(), filter()).Forget();
}

void ChallengePlayerSelectViewController::HandleSelect() {
  auto* list = view ? view->collectionView() : nullptr;
  // The completion is routed as a pointer to a callable, so both the pointer and the callable are
  // tested before the call. It runs before the screen is removed, while the list still holds the
  // card.
  if (list && list->selectedUserPlayer)
    if (auto done = completion(); done && *done) (*done)(std::vector<UserPlayerViewModelPtr>(1, list->selectedUserPlayer));
  if (view)
    if (auto* select = view->selectPlayerButton.get()) select->ShowIndicator();
  if (auto navigation = navigationController.lock()) navigation->Remove(SharedAs<ChallengePlayerSelectViewController>(), true);
}

// Each hook stores a closure that undoes it, so a second call without RemoveListeners in between
// would hook everything twice.
void ChallengePlayerSelectViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<ChallengePlayerSelectViewController> weak = SharedAs<ChallengePlayerSelectViewController>();
  // Handlers hold the controller weakly, so an event cannot keep it alive. The destroyed check
  // covers a controller whose memory is still held although the engine has already destroyed it.
  auto alive = [weak]() -> std::shared_ptr<ChallengePlayerSelectViewController> {
    auto self = weak.lock();
    return self && !self->isNullOrDestroyed() ? self : nullptr;
  };
  if (auto* list = view->collectionView()) {
    auto shared = list->SharedAs<ChallengePlayerSelectCollectionView>();
    auto token = shared->onPlayerSelected.Add([alive](UserPlayerViewModelPtr p) {
      if (auto self = alive()) self->HandlePlayerSelected(p);
    });
    // The closure owns the event's source, so Remove has a live object to work on even if the view
    // has let go of it.
    _unhook.push_back([shared, token] { shared->onPlayerSelected.Remove(token); });
  }
  if (auto* market = view->toMarketButton.get()) {
    auto shared = market->SharedAs<ChallengeMarketDeeplinkButton>();
    auto token = shared->onWillOpen.Add([alive] {
      if (auto self = alive()) self->HandleMarket();
    });
    _unhook.push_back([shared, token] { shared->onWillOpen.Remove(token); });
  }
  if (auto* button = view->filterButton.get()) {
    auto shared = button->SharedAs<VNT::UI::PlayerFilterDeeplinkButton>();
    auto token = shared->onFilterApplied.Add([alive](Players::PlayerFilterViewModelPtr f) {
      if (auto self = alive()) self->HandleFilterApplied(std::move(f));
    });
    _unhook.push_back([shared, token] { shared->onFilterApplied.Remove(token); });
  }
  if (auto* toggle = view->showOnlyNonSellableToggle.get()) {
    auto shared = toggle->SharedAs<Engine::Toggle>();
    auto token = shared->onValueChanged.Add([alive](bool on) {
      if (auto self = alive()) self->HandleToggle(on);
    });
    _unhook.push_back([shared, token] { shared->onValueChanged.Remove(token); });
  }
  if (auto* select = view->selectPlayerButton.get()) {
    auto shared = select->SharedAs<VNT::UI::BaseButton>();
    auto token = shared->onClick.Add([alive] {
      if (auto self = alive()) self->HandleSelect();
    });
    _unhook.push_back([shared, token] { shared->onClick.Remove(token); });
  }
}

void ChallengePlayerSelectViewController::RemoveListeners() {
  for (auto& unhook : _unhook) unhook();
  // Clearing releases the sources the closures own and makes a repeated call harmless.
  _unhook.clear();
  ViewController::RemoveListeners();
}

}  // namespace VNT::Missions

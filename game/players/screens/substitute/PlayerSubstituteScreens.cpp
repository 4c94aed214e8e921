/*
 * Runs a player swap over two modal screens. The selection controller reads the chosen player from
 * its route, loads the matching candidates and, on a tap, opens the comparison with both players
 * in a new route. The comparison controller shows the two and passes a confirm tap to its
 * presenter; the outcome returns through the view, whose events make the controller change the
 * navigation stack. Both controllers keep the object they subscribed to along with the token, so
 * that removal reaches the same object. Their handlers hold weak pointers and do nothing once the
 * controller is gone.
 */
#include "game/players/screens/substitute/PlayerSubstituteScreens.h"

#include "engine/base/Color.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/players/screens/info/PlayerStatisticsScreen.h"

namespace VNT::Players {

// ---- Selection -----------------------------------------------------------------------------------

void PlayerSubstituteSelectView::SetSelectedPlayer(UserPlayerViewModelPtr userPlayer) {
  // The list and the card are handled separately, so either can be absent. The player may be null
  // here, because ViewDidLoad calls this before its own null check.
  if (auto* list = collectionView()) list->SetComparingPlayer(userPlayer);
  if (auto* card = userPlayerBindableView.get()) card->Bind(userPlayer);
}

UserPlayerViewModelPtr PlayerSubstituteSelectViewController::currentUserPlayer() const { return RoutedPlayer(context()); }

// Looks only at location; the position is narrowed by the filter in ViewDidLoad. A Roster player
// accepts Collection players, and a player from any other location accepts Roster players. The
// wanted location always differs from the chosen player's own, so that player does not pass its
// own test.
bool PlayerSubstituteSelectViewController::IsCandidate(const UserPlayerViewModel& chosen, const UserPlayer& owned) {
  const auto wanted = chosen.location == UserPlayer::Location::Roster ? UserPlayer::Location::Collection : UserPlayer::Location::Roster;
  return owned.location == wanted;
}

void PlayerSubstituteSelectViewController::ViewDidLoad() {
  PlayerModalViewController::ViewDidLoad();
  auto chosen = currentUserPlayer();
  if (view) view->SetSelectedPlayer(chosen);
  // The view has been given its player by now; without a presenter or a player there is nothing to
  // load.
  if (!presenter() || !chosen) return;
  // The lambda holds its own shared pointer to the chosen player, which keeps that player alive
  // for as long as the load keeps the filter.
  PlayerPreFilter preFilter = [chosen](const UserPlayer& owned, const Player&) { return IsCandidate(*chosen, owned); };
  auto filter = std::make_shared<PlayerFilterViewModel>();
  // Builds a list of one element: a position with the value 3 gives {3}, not three entries. If the
  // player has no content, the filter's positions are left as created.
  if (chosen->content) filter->positions = std::make_shared<std::vector<int>>(1, static_cast<int>(chosen->content->position));
  presenter()->LoadDataAsync(chosen->id, preFilter, filter).Forget();
}

void PlayerSubstituteSelectViewController::AddListeners() {
  PlayerModalViewController::AddListeners();
  if (!view) return;
  if (auto* list = view->collectionView()) {
    // The controller holds the list itself, so RemoveListeners can unsubscribe from this very list
    // even if the view has changed by then.
    _list = list->SharedAs<UI::PlayerCollectionView>();
    // The list stores this handler and the controller owns a pointer to the list, so a strong
    // pointer here would make a cycle that keeps both alive.
    std::weak_ptr<PlayerSubstituteSelectViewController> weak = SharedAs<PlayerSubstituteSelectViewController>();
    _selectedToken = _list->onPlayerSelected.Add([weak](UserPlayerViewModelPtr player) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnPlayerSelected(std::move(player));
    });
  }
}

void PlayerSubstituteSelectViewController::RemoveListeners() {
  PlayerModalViewController::RemoveListeners();
  if (_list) _list->onPlayerSelected.Remove(_selectedToken);
  _list.reset();
  _selectedToken = 0;
}

void PlayerSubstituteSelectViewController::HandleOnPlayerSelected(UserPlayerViewModelPtr userPlayer) {
  auto navigation = navigationController.lock();
  // The navigation controller is held weakly; if it is gone, the tap has no effect.
  if (!navigation) return;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // These two keys are the contract with the comparison controller, which reads the players back
  // by name. Renaming one here means renaming it there.
  data->Set("player", Orvex::Core::Value(currentUserPlayer()));
  data->Set("substitutePlayer", Orvex::Core::Value(std::move(userPlayer)));
  navigation->Open(_compareDeeplinkDefinition, std::move(data), true, {}, false);
}

// ---- Comparison ----------------------------------------------------------------------------------

void PlayerSubstituteCompareStatisticView::Attach(std::int32_t leftValue, std::int32_t rightValue) {
  if (auto* text = _leftPlayerStatisticTextView.get()) text->SetText(std::to_string(leftValue));
  if (auto* text = _rightPlayerStatisticTextView.get()) text->SetText(std::to_string(rightValue));
  // Both tests are strict. With 87 against 82 the left image turns opaque white and the right one
  // transparent; with 85 against 85 both turn transparent, which also clears a highlight left by
  // an earlier call.
  const Engine::Color highlighted(1, 1, 1, 1), none(0, 0, 0, 0);
  if (auto* image = _leftPlayerStatisticImageView.get()) image->SetColor(leftValue > rightValue ? highlighted : none);
  if (auto* image = _rightPlayerStatisticImageView.get()) image->SetColor(rightValue > leftValue ? highlighted : none);
}

void PlayerSubstituteCompareView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = cancelButton.get()) {
    std::weak_ptr<PlayerSubstituteCompareView> weak = SharedAs<PlayerSubstituteCompareView>();
    _cancelToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Dismiss();
    });
  }
}

void PlayerSubstituteCompareView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  // A token of 0 means Awake added no handler, so there is nothing to remove.
  if (auto* button = cancelButton.get(); button && _cancelToken) button->onClick.Remove(_cancelToken);
  _cancelToken = 0;
}

void PlayerSubstituteCompareView::Configure(UserPlayerViewModelPtr selected, UserPlayerViewModelPtr substitute) {
  // A null selected player counts as not in the roster, so the left side is then named Collection.
  const bool inRoster = selected && selected->location == UserPlayer::Location::Roster;
  const auto& left = inRoster ? _rosterLocalizedString : _collectionLocalizedString;
  const auto& right = inRoster ? _collectionLocalizedString : _rosterLocalizedString;
  for (auto& label : _leftLocalizeStringEvents)
    if (auto* event = label.get()) event->SetStringReference(left);
  for (auto& label : _rightLocalizeStringEvents)
    if (auto* event = label.get()) event->SetStringReference(right);
  // The roster-named cards take the selected player wherever it is, and the collection-named ones
  // take the substitute. Only the side names swap: a selected Collection player still appears in
  // the roster-named card, under the Collection name.
  for (auto* card : {rosterUserPlayerBindableView.get(), headerUserPlayerBindableView.get(), _rosterStatisticsBindableView.get(),
                     _titleStatisticsBindableView.get()})
    if (card) card->Bind(selected);
  for (auto* card : {collectionUserPlayerBindableView.get(), _collectionStatisticsBindableView.get()})
    if (card) card->Bind(substitute);
  // Must follow the loop above, which bound this same card to the selected player alone.
  if (auto* title = _titleStatisticsBindableView.get()) title->Bind(selected, substitute);
}

void PlayerSubstituteCompareView::Appear() {
  if (!_appearAnimation) return;
  auto sequence = _appearAnimation->GenerateSequence();
  sequence.SetLink(*GetGameObject());
  sequence.Play();
}

void PlayerSubstituteCompareView::Dismiss() { onDismiss.Raise(); }
void PlayerSubstituteCompareView::HandleOnDismiss() { onDismiss.Raise(); }
// The view only reports success; the controller listens for this event and closes the screens.
void PlayerSubstituteCompareView::DidSubstitutePlayers() { onSubstitute.Raise(); }

void PlayerSubstituteCompareView::DidFailToSubstitutePlayers() {
  if (auto* button = substituteButton.get()) button->HideIndicator();
}

UserPlayerViewModelPtr PlayerSubstituteCompareViewController::userPlayer() const { return RoutedPlayer(context()); }
UserPlayerViewModelPtr PlayerSubstituteCompareViewController::substituteUserPlayer() const {
  return RoutedPlayer(context(), "substitutePlayer");
}

void PlayerSubstituteCompareViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  if (!view) return;
  view->Configure(userPlayer(), substituteUserPlayer());
  if (auto* button = view->substituteButton.get()) {
    // The old handler must go before the pointer and token are overwritten, since the token
    // belongs to the button that issued it.
    if (_substitute) _substitute->onClick.Remove(_substituteToken);  // a second load taps once still
    _substitute = button->SharedAs<UI::BaseButton>();
    std::weak_ptr<PlayerSubstituteCompareViewController> weak = SharedAs<PlayerSubstituteCompareViewController>();
    _substituteToken = _substitute->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnSubstituteTapped();
    });
  }
  // Comes after Configure, so the animation starts with the players already in place.
  view->Appear();
}

void PlayerSubstituteCompareViewController::HandleOnSubstituteTapped() {
  // Busy is set before the swap starts, so a failure that returns at once still clears it through
  // DidFailToSubstitutePlayers. In the reverse order the button could stay busy.
  if (_substitute) _substitute->ShowIndicator();
  if (presenter()) presenter()->SubstitutePlayersAsync(userPlayer(), substituteUserPlayer()).Forget();
}

void PlayerSubstituteCompareViewController::AddListeners() {
  ModalViewController::AddListeners();
  if (!view) return;
  // Keeps the view whose events are used, so the tokens are later returned to the same view.
  _bound = view;
  std::weak_ptr<PlayerSubstituteCompareViewController> weak = SharedAs<PlayerSubstituteCompareViewController>();
  _substitutedToken = _bound->onSubstitute.Add([weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnSubstitute();
  });
  _dismissToken = _bound->onDismiss.Add([weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnDismiss();
  });
}

void PlayerSubstituteCompareViewController::RemoveListeners() {
  ModalViewController::RemoveListeners();
  if (_bound) {
    _bound->onSubstitute.Remove(_substitutedToken);
    _bound->onDismiss.Remove(_dismissToken);
  }
  // The tap handler was added in ViewDidLoad rather than AddListeners, but it is released here
  // with the others.
  if (_substitute) _substitute->onClick.Remove(_substituteToken);
  _bound.reset();
  _substitute.reset();
}

void PlayerSubstituteCompareViewController::HandleOnSubstitute() {
  auto navigation = navigationController.lock();
  if (!navigation) return;
  const auto& all = navigation->allViewControllers();
  // Copied before Set, since the source is a reference to the navigator's own list. A stack of
  // four keeps entries 0 and 1 and drops both modals in one change. With a single entry, the
  // minimum keeps the range from running past the end.
  Orvex::Presentation::UINavigationController::ViewControllerList kept(all.begin(), all.begin() + std::min<std::size_t>(2, all.size()));
  navigation->Set(std::move(kept), false);
}

void PlayerSubstituteCompareViewController::HandleOnDismiss() {
  auto navigation = navigationController.lock();
  if (!navigation) return;
  // Removes this controller alone, so the selection stays on the stack and another candidate can
  // be tapped.
  navigation->Remove(SharedAs<PlayerSubstituteCompareViewController>(), true);
}

}  // namespace VNT::Players

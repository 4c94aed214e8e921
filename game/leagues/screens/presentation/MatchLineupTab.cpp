/*
 * Turns a match into two ordered player lists and shows them on an offence and a defence picture.
 * The view controller takes the match from its context and starts the presenter, which reads
 * players and line-ups, splits them by franchise and sorts each side by depth index. The view then
 * spends each sorted list on formation slots, offence first, and stores four slot lists. Those
 * lists, the two side flags and the colour pairs are the state the switches share: a button click
 * flips a flag and redraws from the stored lists without loading again.
 */
#include "game/leagues/screens/presentation/MatchLineupTab.h"

#include <algorithm>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"

namespace VNT::Leagues {

using Players::UserPlayerViewModelPtr;

namespace {
// A model without card content counts as Unknown, so callers can compare positions without testing
// content themselves.
Players::Player::Position PositionOf(const Players::UserPlayerViewModel& player) {
  return player.content ? player.content->position : Players::Player::Position::Unknown;
}
}  // namespace

std::int32_t DepthIndexOf(const Players::UserPlayerViewModel& player, std::int64_t franchiseId, const Playbook::LineupList& lineups) {
  if (!lineups) return 0;
  // The list may hold null line-ups, so each pointer is tested before its franchise id is read.
  const auto lineup = std::find_if(lineups->begin(), lineups->end(), [&](const Playbook::LineupPtr& l) { return l && l->franchiseId == franchiseId; });
  if (lineup == lineups->end()) return 0;
  const auto position = PositionOf(player);
  const auto& positions = (*lineup)->positions;
  const auto entry = std::find_if(positions.begin(), positions.end(), [&](const Playbook::LineupPosition& p) { return p.position == position; });
  if (entry == positions.end()) return 0;
  const auto found = std::find(entry->playerIds.begin(), entry->playerIds.end(), player.id);
  if (found == entry->playerIds.end()) return -1;
  // The distance from the start is the index: with playerIds {7, 4, 9}, player 9 gets 2 and player
  // 7 gets 0, while player 5 has already left with -1.
  return static_cast<std::int32_t>(found - entry->playerIds.begin());
}

LineupPairs MatchLineupPresenter::SideOf(const Players::UserPlayerList& players, std::int64_t franchiseId, const Playbook::LineupList& lineups) {
  Players::UserPlayerList side;
  for (const auto& player : players)
    if (player && player->franchiseId == franchiseId) side.push_back(player);
  LineupPairs pairs;
  // Null models are dropped here because DepthIndexOf takes a reference and the sort needs an
  // index for each pair.
  for (auto& model : _userPlayerMapper->MapMany(side, nullptr))
    if (model) pairs.emplace_back(model, DepthIndexOf(*model, franchiseId, lineups));
  // Stability matters when indices tie: without a line-up for the side each player has 0, and the
  // mapped order must survive unchanged.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return pairs;
}

Engine::Task<void> MatchLineupPresenter::LoadDataAsync(Match::MatchViewModelPtr match) {
  // Holds the presenter across the suspension, since both callbacks below capture a bare `this`.
  auto keepAlive = Self();
  if (!match) co_return;
  // Both tasks go to ExecuteAsync together, so onLoaded receives players and line-ups in one call
  // and never has to handle half a result.
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  auto lineupsTask = _lineupGetAllInMatchAction->ProcessAsync(match->matchId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, match](const Players::UserPlayerList& players, const Playbook::LineupList& lineups) {
    auto away = SideOf(players, match->awayFranchiseId, lineups);
    auto home = SideOf(players, match->homeFranchiseId, lineups);
    // The view is looked up when the data arrives, not when loading starts, because it may have
    // gone in between; the lists are then dropped.
    if (auto view = _view()) view->DidLoadData(std::move(away), std::move(home), match);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playersTask, lineupsTask, onLoaded, onFailed);
}

// ---- View ---------------------------------------------------------------------------------------

std::vector<UserPlayerViewModelPtr> MatchLineupView::GeneratePlayers(LineupPairs& pairs, const Playbook::FormationDefinition* formation) {
  // Relies on `pairs` being sorted by depth index, as the first hit per position wins. With A at 0
  // and B at 1 on the same position, a formation with three such slots yields A, B, null. The list
  // is changed in place, so a second call with it sees just the players left over.
  std::vector<UserPlayerViewModelPtr> slots;
  if (!formation) return slots;
  for (const auto& slot : formation->positions) {
    const auto match = std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first && PositionOf(*pair.first) == slot.position; });
    if (match == pairs.end()) {
      slots.push_back(nullptr);
      continue;
    }
    // Copied out before the erase: erase_if shifts the elements, so comparing against
    // `match->first` itself would change the value in mid-pass.
    auto player = match->first;
    std::erase_if(pairs, [&](const auto& pair) { return pair.first == player; });
    slots.push_back(std::move(player));
  }
  return slots;
}

void MatchLineupView::Listen(Orvex::UI::UIButton* button, std::function<void()> handler) {
  if (!button) return;
  // The token is stored beside its button because Unlisten needs both to remove exactly this
  // handler.
  _clicks.emplace_back(button, button->onClick.Add(std::move(handler)));
}

void MatchLineupView::Unlisten() {
  for (auto& [button, token] : _clicks)
    if (auto* b = button.get()) b->onClick.Remove(token);
  _clicks.clear();
}

void MatchLineupView::Awake() {
  BaseViewControllerView::Awake();
  // Clears earlier registrations first, so a repeated Awake doesn't make one click run its handler
  // twice.
  Unlisten();
  Listen(_offenseAwayButton.get(), [this] { SetOffense(true); });
  Listen(_offenseFranchiseAwayButton.get(), [this] { SetOffense(true); });
  Listen(_offenseHomeButton.get(), [this] { SetOffense(false); });
  Listen(_offenseFranchiseHomeButton.get(), [this] { SetOffense(false); });
  Listen(_defenseAwayButton.get(), [this] { SetDefense(true); });
  Listen(_defenseFranchiseAwayButton.get(), [this] { SetDefense(true); });
  Listen(_defenseHomeButton.get(), [this] { SetDefense(false); });
  Listen(_defenseFranchiseHomeButton.get(), [this] { SetDefense(false); });
  // Both player groups start invisible and stay so until Show fades them to 1, which hides the
  // cards while nothing is loaded.
  if (auto* group = _offensivePlayersCanvasGroup.get()) group->SetAlpha(0);
  if (auto* group = _defensivePlayersCanvasGroup.get()) group->SetAlpha(0);
}

void MatchLineupView::OnDestroy() {
  // The handlers capture `this`, so they must leave the buttons before the view is torn down.
  Unlisten();
  BaseViewControllerView::OnDestroy();
}

void MatchLineupView::DidLoadData(LineupPairs awayPlayers, LineupPairs homePlayers, const Match::MatchViewModelPtr& match) {
  if (!match) return;
  if (auto* view = _defenseAwayUserBindableView.get()) view->Bind(match->awayUser);
  if (auto* view = _offenseAwayUserBindableView.get()) view->Bind(match->awayUser);
  // Offence and defence draw on the same list, so the order counts: a player placed in an
  // offensive slot is gone when the defensive slots are filled. The home side below follows the
  // same order.
  _awayOffensivePlayers = GeneratePlayers(awayPlayers, _offensiveFormationDefinition.get());
  _awayDefensivePlayers = GeneratePlayers(awayPlayers, _defensiveFormationDefinition.get());
  if (auto* cards = _offensivePlayers.get()) cards->Bind(_awayOffensivePlayers);
  if (auto* cards = _defensivePlayers.get()) cards->Bind(_awayDefensivePlayers);
  if (auto* view = _defenseHomeUserBindableView.get()) view->Bind(match->homeUser);
  if (auto* view = _offenseHomeUserBindableView.get()) view->Bind(match->homeUser);
  _homeOffensivePlayers = GeneratePlayers(homePlayers, _offensiveFormationDefinition.get());
  _homeDefensivePlayers = GeneratePlayers(homePlayers, _defensiveFormationDefinition.get());
  // Must come after all four lists are filled, since Show binds from them. The tab opens with the
  // away offence against the home defence.
  SetOffense(true);
  SetDefense(false);
}

void MatchLineupView::Fade(Engine::CanvasGroup* group, float alpha) {
  if (!group) return;
  // Ends a fade still running on this group, so two tweens don't write its alpha at once after
  // quick switching. Kill finds it through the SetTarget call below.
  Engine::Tweening::Kill(group, false);
  auto tween = Engine::Tweening::To<float>([group] { return group->alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha, _duration);
  tween.SetTarget(group);
  if (auto* object = GetGameObject()) tween.SetLink(*object);  // tied to the view's life
}

void MatchLineupView::Show(const Picture& picture, bool isAway, std::pair<ButtonColor, ButtonColor>& colors) {
  if (auto* cards = picture.cards->get()) cards->Bind(isAway ? *picture.away : *picture.home);
  // Stored through the reference into the caller's member even when a button is missing, so
  // offenseColors and defenseColors report the state regardless of the scene.
  colors = isAway ? std::pair{ButtonColor::Gray, ButtonColor::LightBlue} : std::pair{ButtonColor::LightBlue, ButtonColor::Gray};
  if (auto* button = picture.awayButton->get()) button->SetColor(colors.first);
  if (auto* button = picture.homeButton->get()) button->SetColor(colors.second);
  // With isAway true and the default `_inactiveAlpha`, the away group goes to 1 and the home group
  // to 0.5.
  Fade(picture.awayGroup->get(), isAway ? 1.0f : _inactiveAlpha);
  Fade(picture.homeGroup->get(), isAway ? _inactiveAlpha : 1.0f);
  Fade(picture.playersGroup->get(), 1.0f);
}

void MatchLineupView::SetOffense(bool isAway) {
  _isOffensiveAway = isAway;
  // The initialiser follows the field order of Picture, away before home in each couple. Those
  // neighbours share a type, so swapping two of them would still compile and show the wrong side.
  Show({&_offensivePlayers, &_awayOffensivePlayers, &_homeOffensivePlayers, &_offenseAwayButton, &_offenseHomeButton,
        &_offenseFranchiseAwayCanvasGroup, &_offenseFranchiseHomeCanvasGroup, &_offensivePlayersCanvasGroup},
       isAway, _offenseColors);
}

void MatchLineupView::SetDefense(bool isAway) {
  // Set along with the redraw so that ShownDefense returns the same list the cards are bound to.
  _isDefensiveAway = isAway;
  Show({&_defensivePlayers, &_awayDefensivePlayers, &_homeDefensivePlayers, &_defenseAwayButton, &_defenseHomeButton,
        &_defenseFranchiseAwayCanvasGroup, &_defenseFranchiseHomeCanvasGroup, &_defensivePlayersCanvasGroup},
       isAway, _defenseColors);
}

void MatchLineupViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Without a "match" entry this is null, and LoadDataAsync then ends without calling the view.
  auto match = Orvex::Core::ValueOr<Match::MatchViewModelPtr>(context(), "match", nullptr);
  if (_presenter) _presenter->LoadDataAsync(std::move(match)).Forget();
}

}  // namespace VNT::Leagues

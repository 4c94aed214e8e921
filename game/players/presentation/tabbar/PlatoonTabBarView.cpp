/*
 * Fills the tabs of two tab bars with ratings and, for platoon tabs, upgrade and new markers. In
 * the platoon bar, SetPlayers regroups players from positions into platoons and stores a value and
 * a count per platoon; ConfigureTab later reads both stores by tab index. SetPlayers touches no
 * tab itself, so a badge changes only when its tab is next configured. The button setters do
 * nothing when their view reference is empty.
 */
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::UI {

using Players::Platoon;

namespace {
// The order matters: SetPlayers pushes one rating per entry, so the rating at index 0 belongs to
// Offense, 1 to Defense and 2 to Special.
constexpr Platoon kPlatoons[] = {Platoon::Offense, Platoon::Defense, Platoon::Special};
}

void RatingTabBarButton::SetRatingEnabled(bool isEnabled) {
  if (auto* badge = _valueRatingView.get())
    if (auto* object = badge->GetGameObject()) object->SetActive(isEnabled);
}

void RatingTabBarButton::SetRatingValue(float value) {
  if (auto* badge = _valueRatingView.get()) badge->Configure(value);
}

void PlatoonTabBarButton::SetCanUpgradeIndicatorEnabled(bool isEnabled) {
  if (auto* indicator = _canUpgradeIndicatorCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*indicator, isEnabled, false);
}

void PlatoonTabBarButton::SetIsNewIndicatorEnabled(bool isEnabled) {
  if (auto* indicator = _isNewIndicatorCanvasGroup.get())
    if (auto* object = indicator->GetGameObject()) object->SetActive(isEnabled);
}

// An index outside the ratings leaves the tab as it was, badge visibility included.
void RatingTabBarView::ConfigureTab(RatingTabBarButton& tab, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _ratings.size()) return;
  tab.SetRatingEnabled(_showRating);
  if (_showRating) tab.SetRatingValue(static_cast<float>(_ratings[static_cast<std::size_t>(index)].rating));
}

void PlatoonTabBarView::Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
  _remoteConfigCollection = std::move(remoteConfigCollection);
}

void PlatoonTabBarView::Awake() {
  Orvex::UI::BaseTabBarView<PlatoonTabBarButton>::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
}

// Replaces each platoon's list. Players at a position that no platoon lists are dropped.
void PlatoonTabBarView::SetPlayers(const Grouped& models) {
  const auto& table = VNTUIConstants::positions();
  for (const Platoon platoon : kPlatoons) {
    const auto& positions = table.at(platoon);
    std::vector<Players::UserPlayerViewModelPtr> joined;
    for (const auto& [position, players] : models)
      if (std::find(positions.begin(), positions.end(), position) != positions.end())
        joined.insert(joined.end(), players.begin(), players.end());
    _players[platoon] = std::move(joined);
  }
  // With ratings off, the player lists are already updated, which the upgrade marker needs, and
  // _ratings keeps its former value.
  if (!_showRating) return;
  const bool sum = _remoteConfigCollection && _remoteConfigCollection->GetValue<bool>("Roster.SumRating");
  std::vector<Rating> ratings;
  for (const Platoon platoon : kPlatoons) {
    const auto& players = _players[platoon];
    // The division waits until ConfigureRating: players rated 80 and 90 are stored as (170, 2) and
    // shown as 85. A null player adds 0 but still counts, which lowers the result.
    if (sum) {
      float total = 0;
      for (const auto& player : players) total += static_cast<float>(player ? player->primaryRating() : 0);
      ratings.push_back({total, static_cast<std::int32_t>(players.size())});
    } else {
      // A count of 1 makes the later division leave SumRating's result unchanged.
      ratings.push_back({PlayerViewModelExtensions::SumRating(players), 1});
    }
  }
  _ratings = std::move(ratings);
}

void PlatoonTabBarView::ConfigureTab(PlatoonTabBarButton& tab, int index) {
  // Before SetPlayers there is nothing to rate: the badge keeps what it shows.
  if (_showRating && _ratings && index >= 0 && static_cast<std::size_t>(index) < _ratings->size())
    ConfigureRating(tab, (*_ratings)[static_cast<std::size_t>(index)].value, (*_ratings)[static_cast<std::size_t>(index)].count);
  ConfigurePlatoon(tab, index);
}

void PlatoonTabBarView::ConfigureRating(RatingTabBarButton& tab, float value, std::int32_t count) {
  tab.SetRatingEnabled(_showRating);
  // A platoon without players sums to (0, 0): rated 0 rather than 0 / 0.
  if (_showRating) tab.SetRatingValue(count == 0 ? 0.0f : value / static_cast<float>(count));
}

void PlatoonTabBarView::ConfigurePlatoon(PlatoonTabBarButton& tab, int index) {
  if (_showCanUpgrade) {
    // Platoon values are read as starting at 1 here, so tab 0 looks up value 1, while the ratings
    // are indexed from 0.
    const auto& players = _players[static_cast<Platoon>(index + 1)];
    tab.SetCanUpgradeIndicatorEnabled(
        std::any_of(players.begin(), players.end(), [](const auto& player) { return player && player->canUpgrade; }));
  }
  // Depends on the view's flag alone, not on the platoon's players.
  tab.SetIsNewIndicatorEnabled(_showIsNew);
}

}  // namespace VNT::UI

#pragma once
// The player lists' tab bars with a rating badge per tab (BaseTabBarView; Configure() calls
// ConfigureTab for every tab in order).
//
// PlatoonTabBarView: tab i stands for platoon i + 1 (offense, defense, special).
//   SetPlayers(grouped)   splits the position groups by platoon, each platoon's lists joined in
//                         the map's own order; with `_showRating` it also rates each platoon, with
//                         "Roster.SumRating" (read at every call) as (sum, count), without as
//                         (mean, 1). Either way the badge shows value / count: the mean.
//   ConfigureTab          with `_showRating` the badge (shown, the platoon's mean; 0 for a platoon
//                         without players); with `_showCanUpgrade` the can-upgrade marker when any
//                         of the platoon's players canUpgrade; the is-new marker follows
//                         `_showIsNew` alone.
//   Before SetPlayers (or for a tab beyond the three platoons) ConfigureTab leaves the badge as it
//   is; without `_showRating` the badge is never touched.
// RatingTabBarView: SetRatings((rating, count) per tab); ConfigureTab shows `_showRating` and the
//   tab's rating, the count unused; a tab beyond the ratings leaves its badge.
// The remote configuration is injected when the bar wakes. Main thread.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/tabbar/BaseTabBarView.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerViewModel.h"
#include "game/ui/rating/RatingView.h"

namespace VNT::UI {

class RatingTabBarButton : public Orvex::UI::BaseTabBarButton {
 public:
  // Activates or deactivates the badge's object.
  void SetRatingEnabled(bool isEnabled);
  void SetRatingValue(float value);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<RatingView> _valueRatingView;
};

class PlatoonTabBarButton : public RatingTabBarButton {
 public:
  void SetCanUpgradeIndicatorEnabled(bool isEnabled);
  // Activates or deactivates the is-new marker's object.
  void SetIsNewIndicatorEnabled(bool isEnabled);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _canUpgradeIndicatorCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _isNewIndicatorCanvasGroup;
};

class RatingTabBarView : public Orvex::UI::BaseTabBarView<RatingTabBarButton> {
 public:
  struct Rating {
    std::int32_t rating = 0;
    std::int32_t count = 0;
  };
  // The caller then calls Configure().
  void SetRatings(std::vector<Rating> ratings) { _ratings = std::move(ratings); }

  // ---- Editor data ----------------------------------------------------------------------------
  bool _showRating = true;

 protected:
  void ConfigureTab(RatingTabBarButton& tab, int index) override;

 private:
  std::vector<Rating> _ratings;
};

class PlatoonTabBarView : public Orvex::UI::BaseTabBarView<PlatoonTabBarButton>, public Orvex::Core::IInjectable {
 public:
  using Grouped = std::vector<std::pair<Players::Player::Position, std::vector<Players::UserPlayerViewModelPtr>>>;
  struct Rating {
    float value = 0;
    std::int32_t count = 0;
  };

  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);
  // The grouped list of a player collection view, in its order; the caller then calls Configure().
  void SetPlayers(const Grouped& models);

  const std::vector<Players::UserPlayerViewModelPtr>& PlayersOf(Players::Platoon platoon) { return _players[platoon]; }
  const std::optional<std::vector<Rating>>& ratings() const { return _ratings; }

  // ---- Editor data ----------------------------------------------------------------------------
  bool _showRating = true;
  bool _showCanUpgrade = true;
  bool _showIsNew = true;

 protected:
  void Awake() override;
  void ConfigureTab(PlatoonTabBarButton& tab, int index) override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&PlatoonTabBarView::Constructor);
  }

 private:
  void ConfigureRating(RatingTabBarButton& tab, float value, std::int32_t count);
  void ConfigurePlatoon(PlatoonTabBarButton& tab, int index);

  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::map<Players::Platoon, std::vector<Players::UserPlayerViewModelPtr>> _players;
  std::optional<std::vector<Rating>> _ratings;
};

}  // namespace VNT::UI

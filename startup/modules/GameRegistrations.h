#pragma once
// The game-level dependency registrator's places. Modules add their registrations at the places
// they own, in any order; the registrator runs every place in this order, so a registration that
// resolves an earlier one (the friend suggestions resolve the suggested leaderboards) finds it, and
// the composition order of the modules never changes the table's.
#include <algorithm>
#include <functional>
#include <vector>

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

enum class GameRegistration {
  AnnouncementGetAll = 1, AnnouncementMarkAsRead, AnnouncementOpen, MatchGetRecentLeagueWithParticipants,
  DuelMatchGetRecentWithParticipants, MatchGetRecentWithParticipants, FranchiseFormatGetAllInLeague,
  FranchiseFormatGetAllInLeagueByFranchise, FranchiseFormatDelete, RosterWithLineupGet, PlayerStatisticsGet,
  LeaderboardGetAllSuggested, ContentPreloadGroup, UserPreloadGroup, SocialFriendsPreload, MarketPreloadGroup,
  LeaguePreloadGroup, FranchisePreloadGroup, ActiveTacticsGet, AnnouncementViewModelMapper,
  PromotionViewModelMapper, AnnouncementPresenter, FriendSuggestionProviders, EntityPropertyValueResolver,
  EntityPropertyValuesResolver, TimestampTicker, NewPlayerManager, NavigationController, SafeAreaProvider,
};

class GameRegistrations {
 public:
  using Container = Orvex::Core::DependencyContainer;
  using Registration = std::function<void(Container&)>;

  GameRegistrations& Add(GameRegistration place, Registration registration) {
    _entries.push_back({place, std::move(registration)});
    return *this;
  }
  // TImplementation under TInterface with the scope, at the place.
  template <class TInterface, class TImplementation>
  GameRegistrations& Add(GameRegistration place, Orvex::Core::DependencyScope scope) {
    return Add(place, [scope](Container& container) { container.Register<TInterface, TImplementation>(scope); });
  }

  // Every registration, by place (one place's registrations in the order they were added).
  void Run(Container& container) const {
    auto entries = _entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.place < b.place; });
    for (const auto& entry : entries) entry.registration(container);
  }

 private:
  struct Entry {
    GameRegistration place;
    Registration registration;
  };
  std::vector<Entry> _entries;
};

}  // namespace VNT::Startup

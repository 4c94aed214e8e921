#pragma once
// The cached forms of the season modes' data sources, the only ones the container hands out. Each
// wraps its server source and reads through the one shared cache:
//
//   key                                          value                       lifetime  written / removed by
//   "Franchise/{f}/Fixture/{mode}/Pending"       the pending fixtures        365 days  reads; the choice writes nothing
//   "Franchise/{f}/Match/{mode}_{mode}…"         recent matches of modes     5 min     reads (names in the order given)
//   "Match/{id}/MatchPlay"                       the plays of a match        365 days  reads
//   "MatchStatistics/{match id}"                 one side's statistics       365 days  statistics reads
//   "Season/{mode}"                              the season of a mode        365 days  reads; a claim removes it
//   "SeasonSettings"                             all season settings         365 days  reads
//
// The season key holds no franchise (one season per mode is cached, whoever asked) and the recent
// key no amount (reads of any amount share the entry): both as the rest of the client expects. A
// match by id and a choice go to the server every time.
//
// A read answers the live entry, else asks the server and stores a value it answers; none (a 404)
// is answered and not stored, so it is asked for again. Two concurrent reads of a missing key both
// ask; the later answer stays. A failure passes up unchanged and stores nothing.
//
// Recent matches: the list (cached or fresh) is cut to its first `amount` entries in a new list; an
// amount of 0 or less gives an empty list. Statistics: see GetMatchStatisticsAsync below.
//
// Main thread; the coroutines hold the cache and the inner source by value.
#include <chrono>
#include <string>
#include <vector>

#include "framework/core/api/BaseCachedDataSource.h"
#include "game/modes/data/ISeasonModeDataSources.h"

namespace VNT::Modes {

namespace SeasonModeCacheLifetimes {
inline constexpr std::chrono::hours kYear{365 * 24};
inline constexpr std::chrono::minutes kRecentMatches{5};
}  // namespace SeasonModeCacheLifetimes

class FixtureCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFixtureDataSource>, public IFixtureDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IFixtureDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t franchiseId, MatchMode matchMode);

  Engine::Task<FixtureList> GetPendingAsync(std::int64_t franchiseId, MatchMode matchMode) override;
  Engine::Task<FixturePtr> ChooseFixtureAsync(std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) override;
};

class MatchCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMatchDataSource>, public IMatchDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMatchDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t franchiseId, const std::vector<MatchMode>& matchModes);

  Engine::Task<MatchPtr> GetByIdAsync(std::int64_t matchId) override;
  Engine::Task<MatchList> GetRecentAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes, std::int32_t amount) override;
};

class MatchPlayCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMatchPlayDataSource>, public IMatchPlayDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMatchPlayDataSource>::BaseCachedDataSource;
  Engine::Task<MatchPlayList> GetAllAsync(std::int64_t matchId) override;
};

class MatchStatisticsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IMatchStatisticsDataSource>,
                                              public IMatchStatisticsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IMatchStatisticsDataSource>::BaseCachedDataSource;
  // The cached record of each requested id (request order), then one request for exactly the ids
  // without one (none: no request), each answered record stored under its matchId (a second record
  // of one match replaces the first in the cache; both stay in this answer) and appended in the
  // server's order. Records of other matches are left out. A failing request answers nothing and
  // keeps what earlier reads cached.
  Engine::Task<MatchStatisticsList> GetMatchStatisticsAsync(std::vector<std::int64_t> matchIds) override;
};

class SeasonCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ISeasonDataSource>, public ISeasonDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ISeasonDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(MatchMode matchMode);

  Engine::Task<SeasonPtr> GetAsync(std::int64_t franchiseId, MatchMode matchMode) override;
  // The claim, then the mode's season removed (kept when the claim fails).
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t id, std::int64_t franchiseId,
                                                                  MatchMode matchMode) override;
};

class SeasonSettingsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ISeasonSettingsDataSource>,
                                             public ISeasonSettingsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ISeasonSettingsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "SeasonSettings"; }

  Engine::Task<SeasonSettingsList> GetAllAsync() override;
};

}  // namespace VNT::Modes

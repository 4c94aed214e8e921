#pragma once
// The season modes' data-source contracts; the server forms and what each operation sends are in
// SeasonModeDataSources.h, the cached forms (the ones registered) in SeasonModeCachedDataSources.h.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/entities/EntityReference.h"
#include "game/modes/data/Match.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/data/MatchStatistics.h"
#include "game/modes/data/SeasonRecords.h"

namespace VNT::Modes {

using MatchPlayList = std::shared_ptr<std::vector<MatchPlayPtr>>;
using MatchStatisticsList = std::shared_ptr<std::vector<MatchStatisticsPtr>>;

class IFixtureDataSource {
 public:
  virtual ~IFixtureDataSource() = default;
  virtual Engine::Task<FixtureList> GetPendingAsync(std::int64_t franchiseId, MatchMode matchMode) = 0;
  virtual Engine::Task<FixturePtr> ChooseFixtureAsync(std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) = 0;
};

class IMatchDataSource {
 public:
  virtual ~IMatchDataSource() = default;
  virtual Engine::Task<MatchPtr> GetByIdAsync(std::int64_t matchId) = 0;
  // The server's order; the first is taken as the newest.
  virtual Engine::Task<MatchList> GetRecentAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes, std::int32_t amount) = 0;
};

class IMatchPlayDataSource {
 public:
  virtual ~IMatchPlayDataSource() = default;
  virtual Engine::Task<MatchPlayList> GetAllAsync(std::int64_t matchId) = 0;
};

class IMatchStatisticsDataSource {
 public:
  virtual ~IMatchStatisticsDataSource() = default;
  virtual Engine::Task<MatchStatisticsList> GetMatchStatisticsAsync(std::vector<std::int64_t> matchIds) = 0;
};

class ISeasonDataSource {
 public:
  virtual ~ISeasonDataSource() = default;
  virtual Engine::Task<SeasonPtr> GetAsync(std::int64_t franchiseId, MatchMode matchMode) = 0;
  // The grants of the claimed season.
  virtual Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t id, std::int64_t franchiseId,
                                                                          MatchMode matchMode) = 0;
};

class ISeasonSettingsDataSource {
 public:
  virtual ~ISeasonSettingsDataSource() = default;
  virtual Engine::Task<SeasonSettingsList> GetAllAsync() = 0;
};

}  // namespace VNT::Modes

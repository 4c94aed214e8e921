#pragma once
// The season modes' server data sources (contracts: ISeasonModeDataSources.h), each over IApiClient
// (paths relative to the endpoint, a mode as its number, ids in decimal):
//
//   FixtureDataSource
//     GetPendingAsync(franchise, mode)     GET  "api/v2/franchises/{franchise}/fixtures/{mode}/pending"
//     ChooseFixtureAsync(f, mode, fixture) POST "api/v2/franchises/{f}/fixtures/{mode}/choose" {"FixtureId": fixture}
//                                          (none when the answer is null or empty)
//   MatchDataSource
//     GetByIdAsync(id)                     GET  "api/v1/matches/{id}"
//     GetRecentAsync(f, modes, amount)     GET  "api/v1/matches/recent?franchiseId={f}&amount={amount}&matchModes={m1}&matchModes={m2}…"
//   MatchPlayDataSource
//     GetAllAsync(match)                   GET  "api/v1/matches/{match}/plays" (more than
//                                               kMaximumMatchPlays fail to decode)
//   MatchStatisticsDataSource
//     GetMatchStatisticsAsync(ids)         GET  "/api/v1/matches/filter/statistics?matchIds={i1}&matchIds={i2}…"
//                                               (the one path written with a leading "/", kept as
//                                               it is; the request factory joins it to the endpoint)
//   SeasonDataSource
//     GetAsync(franchise, mode)            GET  "api/v1/franchises/{franchise}/seasons/{mode}"
//     ClaimAsync(season, franchise, mode)  PUT  "api/v1.6/franchises/{franchise}/seasons/{season}/claim"
//                                               (no body; the mode is not sent) → the grants
//   SeasonSettingsDataSource
//     GetAllAsync()                        GET  "api/v1/configuration/season/settings?version={content version}"
//
// Every GET answers none on 404; the POST and PUT raise on it. Every other failure is the client's
// status policy, passed up unchanged. The sources hold no state.
#include <cstddef>
#include <memory>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "game/modes/data/ISeasonModeDataSources.h"

namespace VNT::Modes {

class FixtureDataSource final : public Orvex::Core::BaseApiDataSource, public IFixtureDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<FixtureList> GetPendingAsync(std::int64_t franchiseId, MatchMode matchMode) override;
  Engine::Task<FixturePtr> ChooseFixtureAsync(std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) override;
};

class MatchDataSource final : public Orvex::Core::BaseApiDataSource, public IMatchDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<MatchPtr> GetByIdAsync(std::int64_t matchId) override;
  Engine::Task<MatchList> GetRecentAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes, std::int32_t amount) override;
};

class MatchPlayDataSource final : public Orvex::Core::BaseApiDataSource, public IMatchPlayDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  // The plays request names no length; a match has a few hundred snaps, kicks and conversions, so a
  // longer list is refused as a bad answer before any play is decoded.
  static constexpr std::size_t kMaximumMatchPlays = 10'000;
  Engine::Task<MatchPlayList> GetAllAsync(std::int64_t matchId) override;
};

class MatchStatisticsDataSource final : public Orvex::Core::BaseApiDataSource, public IMatchStatisticsDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<MatchStatisticsList> GetMatchStatisticsAsync(std::vector<std::int64_t> matchIds) override;
};

class SeasonDataSource final : public Orvex::Core::BaseApiDataSource, public ISeasonDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SeasonPtr> GetAsync(std::int64_t franchiseId, MatchMode matchMode) override;
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::int64_t id, std::int64_t franchiseId,
                                                                  MatchMode matchMode) override;
};

class SeasonSettingsDataSource final : public Orvex::Content::BaseVersionApiDataSource, public ISeasonSettingsDataSource {
 public:
  using Orvex::Content::BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<SeasonSettingsList> GetAllAsync() override;
};

}  // namespace VNT::Modes

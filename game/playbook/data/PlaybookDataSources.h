#pragma once
// Server access of the playbook: each resource an API source wrapped by a cached source of the same
// interface over the one shared cache. Only the cached ones are registered.
//
//   key                              holds                       server read                              lifetime
//   "Franchise/{id}/ActiveTactics"   the active pair             GET  api/v1/franchises/{id}/activetactics      365 d
//   "Franchise/{id}/OffenseTactics"  a franchise's presets       GET  api/v1/franchises/{id}/offensetactics     365 d
//   "Franchise/{id}/DefenseTactics"  (defense: "defensetactics" in the paths)
//   "BaseMatch/{id}/OffenseTactics"  a match's presets           GET  api/v1/matches/{id}/offensetactics        365 d
//   "BaseMatch/{id}/DefenseTactics"
//   "Formations"                     the formation content       GET  api/v1/formations?version={v}             12 h
//   "Franchise/{id}/Lineup"          a franchise's line-up       GET  api/v1/franchises/{id}/lineup             365 d
//   "BaseMatch/{id}/Lineup"          a match's line-ups          GET  api/v1/matches/{id}/lineups               365 d
//
// Reads: a live entry is returned as the stored instance; otherwise the server is asked (a 404 is
// none) and a present answer stored. Match entries are only ever read.
//
// Writes (none from the server changes nothing):
//   active pair      PUT  .../activetactics/{pair id} {"offenseTacticsId","defenseTacticsId"}; replaces
//                    the cached pair when there is one (its expiry stays)
//   preset create    POST .../offensetactics (the whole preset); merged into the franchise's list (equal
//                    replaced, else appended), stored for 365 days; a new list of it alone when none
//   preset update    PUT  .../offensetactics/{preset id}; replaces the equal preset of the cached list,
//                    nothing appended, nothing without a list
//   line-up          PUT  .../lineup (the whole line-up); replaces the cached one
//   position         PUT  .../lineup/position {"position","playerIds"}; replaces the cached line-up,
//                    then moves owned cards between Roster and Collection in place by the answer's
//                    depth charts (every position), with "UserPlayer" and the franchise's owned-card
//                    list kept in step; no owned-player message
//
// Threading: main thread only, as the cache.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/playbook/data/Tactics.h"

namespace VNT::Playbook {

inline constexpr std::chrono::hours kPlaybookCacheLifetime{365 * 24};
inline constexpr std::chrono::hours kFormationsCacheLifetime{12};

template <class T>
  requires std::derived_from<T, ITactics>
class ITacticsDataSource {
 public:
  virtual ~ITacticsDataSource() = default;
  virtual Engine::Task<TacticsList<T>> GetAllByFranchiseAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<TacticsList<T>> GetAllByMatchAsync(std::int64_t matchId) = 0;
  virtual Engine::Task<std::shared_ptr<T>> CreateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) = 0;
  virtual Engine::Task<std::shared_ptr<T>> UpdateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) = 0;
};
class IOffenseTacticsDataSource : public ITacticsDataSource<OffenseTactics> {};
class IDefenseTacticsDataSource : public ITacticsDataSource<DefenseTactics> {};

class IActiveTacticsDataSource {
 public:
  virtual ~IActiveTacticsDataSource() = default;
  virtual Engine::Task<ActiveTacticsPtr> GetAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<ActiveTacticsPtr> UpdateAsync(std::int64_t id, std::int64_t franchiseId, std::int64_t offensiveTacticsId,
                                                     std::int64_t defensiveTacticsId) = 0;
};

class IFormationsDataSource {
 public:
  virtual ~IFormationsDataSource() = default;
  virtual Engine::Task<FormationsPtr> GetAllAsync() = 0;
};

class ILineupDataSource {
 public:
  virtual ~ILineupDataSource() = default;
  virtual Engine::Task<LineupPtr> GetAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<LineupList> GetAllInMatchAsync(std::int64_t matchId) = 0;
  virtual Engine::Task<LineupPtr> UpdateAsync(std::int64_t franchiseId, LineupPtr lineup) = 0;
  virtual Engine::Task<LineupPtr> UpdatePositionAsync(std::int64_t franchiseId, Position position,
                                                      std::vector<std::int64_t> playerIds) = 0;
};

// ---- the server --------------------------------------------------------------------------------

namespace internal {
// One side's preset requests; `segment` is "offensetactics" or "defensetactics".
template <class T, class TInterface>
class TacticsApiDataSource : public Orvex::Core::BaseApiDataSource, public TInterface {
 public:
  TacticsApiDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient, const char* segment)
      : Orvex::Core::BaseApiDataSource(std::move(apiClient)), _segment(segment) {}
  Engine::Task<TacticsList<T>> GetAllByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<TacticsList<T>> GetAllByMatchAsync(std::int64_t matchId) override;
  Engine::Task<std::shared_ptr<T>> CreateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) override;
  Engine::Task<std::shared_ptr<T>> UpdateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) override;

 private:
  const char* _segment;
};
}  // namespace internal

class OffenseTacticsDataSource final : public internal::TacticsApiDataSource<OffenseTactics, IOffenseTacticsDataSource> {
 public:
  explicit OffenseTacticsDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient)
      : TacticsApiDataSource(std::move(apiClient), "offensetactics") {}
};
class DefenseTacticsDataSource final : public internal::TacticsApiDataSource<DefenseTactics, IDefenseTacticsDataSource> {
 public:
  explicit DefenseTacticsDataSource(std::shared_ptr<Orvex::Core::IApiClient> apiClient)
      : TacticsApiDataSource(std::move(apiClient), "defensetactics") {}
};

class ActiveTacticsDataSource final : public Orvex::Core::BaseApiDataSource, public IActiveTacticsDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<ActiveTacticsPtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<ActiveTacticsPtr> UpdateAsync(std::int64_t id, std::int64_t franchiseId, std::int64_t offensiveTacticsId,
                                             std::int64_t defensiveTacticsId) override;
};

class FormationsDataSource final : public Orvex::Content::BaseVersionApiDataSource, public IFormationsDataSource {
 public:
  using Orvex::Content::BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<FormationsPtr> GetAllAsync() override;
};

class LineupDataSource final : public Orvex::Core::BaseApiDataSource, public ILineupDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<LineupPtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<LineupList> GetAllInMatchAsync(std::int64_t matchId) override;
  Engine::Task<LineupPtr> UpdateAsync(std::int64_t franchiseId, LineupPtr lineup) override;
  Engine::Task<LineupPtr> UpdatePositionAsync(std::int64_t franchiseId, Position position, std::vector<std::int64_t> playerIds) override;
};

// ---- the cache ---------------------------------------------------------------------------------

namespace internal {
// `side` is "OffenseTactics" or "DefenseTactics", the keys' last segment.
template <class T, class TInterface>
class TacticsCachedDataSource : public Orvex::Core::BaseCachedDataSource<TInterface>,
                                public TInterface,
                                public std::enable_shared_from_this<TacticsCachedDataSource<T, TInterface>> {
 public:
  TacticsCachedDataSource(std::shared_ptr<TInterface> inner, std::shared_ptr<Orvex::Core::ICache> cache, const char* side)
      : Orvex::Core::BaseCachedDataSource<TInterface>(std::move(inner), std::move(cache)), _side(side) {}
  std::string GetCacheKeyByFranchise(std::int64_t franchiseId) const;
  std::string GetCacheKeyByMatch(std::int64_t matchId) const;

  Engine::Task<TacticsList<T>> GetAllByFranchiseAsync(std::int64_t franchiseId) override;
  Engine::Task<TacticsList<T>> GetAllByMatchAsync(std::int64_t matchId) override;
  Engine::Task<std::shared_ptr<T>> CreateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) override;
  Engine::Task<std::shared_ptr<T>> UpdateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) override;

 private:
  static Engine::Task<std::shared_ptr<T>> Create(std::shared_ptr<TacticsCachedDataSource> self, std::int64_t franchiseId,
                                                 std::shared_ptr<T> tactics);
  static Engine::Task<std::shared_ptr<T>> Update(std::shared_ptr<TacticsCachedDataSource> self, std::int64_t franchiseId,
                                                 std::shared_ptr<T> tactics);
  const char* _side;
};
}  // namespace internal

class OffenseTacticsCachedDataSource final : public internal::TacticsCachedDataSource<OffenseTactics, IOffenseTacticsDataSource> {
 public:
  OffenseTacticsCachedDataSource(std::shared_ptr<IOffenseTacticsDataSource> inner, std::shared_ptr<Orvex::Core::ICache> cache)
      : TacticsCachedDataSource(std::move(inner), std::move(cache), "OffenseTactics") {}
};
class DefenseTacticsCachedDataSource final : public internal::TacticsCachedDataSource<DefenseTactics, IDefenseTacticsDataSource> {
 public:
  DefenseTacticsCachedDataSource(std::shared_ptr<IDefenseTacticsDataSource> inner, std::shared_ptr<Orvex::Core::ICache> cache)
      : TacticsCachedDataSource(std::move(inner), std::move(cache), "DefenseTactics") {}
};

class ActiveTacticsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IActiveTacticsDataSource>,
                                            public IActiveTacticsDataSource,
                                            public std::enable_shared_from_this<ActiveTacticsCachedDataSource> {
 public:
  using Orvex::Core::BaseCachedDataSource<IActiveTacticsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t franchiseId);
  Engine::Task<ActiveTacticsPtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<ActiveTacticsPtr> UpdateAsync(std::int64_t id, std::int64_t franchiseId, std::int64_t offensiveTacticsId,
                                             std::int64_t defensiveTacticsId) override;

 private:
  static Engine::Task<ActiveTacticsPtr> Update(std::shared_ptr<ActiveTacticsCachedDataSource> self, std::int64_t id,
                                               std::int64_t franchiseId, std::int64_t offensiveTacticsId,
                                               std::int64_t defensiveTacticsId);
};

class FormationsCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IFormationsDataSource>, public IFormationsDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IFormationsDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Formations"; }
  Engine::Task<FormationsPtr> GetAllAsync() override;
};

class LineupCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ILineupDataSource>,
                                     public ILineupDataSource,
                                     public std::enable_shared_from_this<LineupCachedDataSource> {
 public:
  using Orvex::Core::BaseCachedDataSource<ILineupDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey(std::int64_t franchiseId);
  static std::string GetCacheKeyByMatch(std::int64_t matchId);

  Engine::Task<LineupPtr> GetAsync(std::int64_t franchiseId) override;
  Engine::Task<LineupList> GetAllInMatchAsync(std::int64_t matchId) override;
  Engine::Task<LineupPtr> UpdateAsync(std::int64_t franchiseId, LineupPtr lineup) override;
  Engine::Task<LineupPtr> UpdatePositionAsync(std::int64_t franchiseId, Position position, std::vector<std::int64_t> playerIds) override;

 private:
  static Engine::Task<LineupPtr> Update(std::shared_ptr<LineupCachedDataSource> self, std::int64_t franchiseId, LineupPtr lineup);
  static Engine::Task<LineupPtr> UpdatePosition(std::shared_ptr<LineupCachedDataSource> self, std::int64_t franchiseId,
                                                Position position, std::vector<std::int64_t> playerIds);
  // Moves the cached owned cards after the depth charts of `lineup`.
  void FollowLineup(std::int64_t franchiseId, const Lineup& lineup);
};

}  // namespace VNT::Playbook

#pragma once
// Server access for training sessions and timers: API sources wrapped by cached sources of the same
// interfaces over the one shared cache.
//
//   key                       holds                                    server read
//   "PlayerTrainingSession"   the current franchise's sessions         GET "api/v1/franchises/{id}/playertrainings"
//   "Timer"                   the current franchise's timers, all types GET "api/v1/franchises/{id}/timers"
//
// The keys carry no franchise id: one franchise is played per user, the id only serves the server
// read on a miss. Both lists live 365 days (device clock) from their last full store; a 404 answers
// none and stores nothing, so the next read asks again.
//
// Writes:
//   StartPlayerTrainingAsync  POST "api/v1/franchises/{id}/playertraining" (singular)
//                             {"playerId","playerTrainingBaseId","slot"}; the cached source puts the
//                             answer's session and then its timer into their lists (an equal one is
//                             replaced in place, another appended; the list stored again for 365 days).
//   ClaimPlayerTrainingAsync  PUT "api/v1/franchises/{id}/playertrainings/claim" {"playerTrainingIds"};
//                             the i-th result belongs to the i-th id. For each, the cached source
//                             removes that session and the first timer naming it (expiries kept),
//                             then replaces the result's player in place in "UserPlayer" and
//                             "Franchise/{id}/UserPlayer" (a player not cached there is not added).
//
// Threading: main thread only, as the cache.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Training {

inline constexpr std::chrono::hours kTrainingCacheLifetime{365 * 24};

class IPlayerTrainingSessionDataSource {
 public:
  virtual ~IPlayerTrainingSessionDataSource() = default;
  // The franchise's sessions, or none (404).
  virtual Engine::Task<SharedPlayerTrainingSessionList> GetAllAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<StartPlayerTrainingResultPtr> StartPlayerTrainingAsync(std::int64_t franchiseId, std::int64_t playerId,
                                                                               std::int64_t playerTrainingBaseId,
                                                                               std::int32_t slot) = 0;
  virtual Engine::Task<SharedPlayerTrainingResultList> ClaimPlayerTrainingAsync(std::int64_t franchiseId,
                                                                                std::vector<std::int64_t> playerTrainingIds) = 0;
};

class ITimerDataSource {
 public:
  virtual ~ITimerDataSource() = default;
  // The franchise's timers of every type, or none (404).
  virtual Engine::Task<SharedTimerList> GetAllAsync(std::int64_t franchiseId) = 0;
};

class PlayerTrainingSessionDataSource final : public Orvex::Core::BaseApiDataSource, public IPlayerTrainingSessionDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SharedPlayerTrainingSessionList> GetAllAsync(std::int64_t franchiseId) override;
  Engine::Task<StartPlayerTrainingResultPtr> StartPlayerTrainingAsync(std::int64_t franchiseId, std::int64_t playerId,
                                                                       std::int64_t playerTrainingBaseId, std::int32_t slot) override;
  Engine::Task<SharedPlayerTrainingResultList> ClaimPlayerTrainingAsync(std::int64_t franchiseId,
                                                                        std::vector<std::int64_t> playerTrainingIds) override;
};

class TimerDataSource final : public Orvex::Core::BaseApiDataSource, public ITimerDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SharedTimerList> GetAllAsync(std::int64_t franchiseId) override;
};

class PlayerTrainingSessionCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IPlayerTrainingSessionDataSource>,
                                                    public IPlayerTrainingSessionDataSource,
                                                    public std::enable_shared_from_this<PlayerTrainingSessionCachedDataSource> {
 public:
  using Orvex::Core::BaseCachedDataSource<IPlayerTrainingSessionDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "PlayerTrainingSession"; }
  static std::string GetTimerCacheKey() { return "Timer"; }

  Engine::Task<SharedPlayerTrainingSessionList> GetAllAsync(std::int64_t franchiseId) override;
  Engine::Task<StartPlayerTrainingResultPtr> StartPlayerTrainingAsync(std::int64_t franchiseId, std::int64_t playerId,
                                                                       std::int64_t playerTrainingBaseId, std::int32_t slot) override;
  Engine::Task<SharedPlayerTrainingResultList> ClaimPlayerTrainingAsync(std::int64_t franchiseId,
                                                                        std::vector<std::int64_t> playerTrainingIds) override;

 private:
  static Engine::Task<StartPlayerTrainingResultPtr> Start(std::shared_ptr<PlayerTrainingSessionCachedDataSource> self,
                                                          std::int64_t franchiseId, std::int64_t playerId,
                                                          std::int64_t playerTrainingBaseId, std::int32_t slot);
  static Engine::Task<SharedPlayerTrainingResultList> Claim(std::shared_ptr<PlayerTrainingSessionCachedDataSource> self,
                                                            std::int64_t franchiseId, std::vector<std::int64_t> playerTrainingIds);
};

class TimerCachedDataSource final : public Orvex::Core::BaseCachedDataSource<ITimerDataSource>, public ITimerDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<ITimerDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Timer"; }
  Engine::Task<SharedTimerList> GetAllAsync(std::int64_t franchiseId) override;
};

}  // namespace VNT::Training

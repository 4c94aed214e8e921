#pragma once
// Server access for content cards and owned cards, each an API source wrapped by a cached source of
// the same interface over the one shared cache (every entry lives 365 days on the device clock).
//
//   key                          holds                               server read
//   "Player"                     all content cards                   GET "api/v2/content/players?version={v}"
//   "UserPlayer"                 the signed-in user's owned cards    GET "api/v3/user/players" (404: NotFoundException)
//   "Franchise/{id}/UserPlayer"  a franchise's owned cards           GET "api/v3/franchises/{id}/players"
//   "BaseMatch/{id}/UserPlayer"  the owned cards of one match        GET "api/v3/matches/{id}/players"
//
// Reads return the cached list when there is one, else ask and store a present answer; an absent
// answer (404 of the content, franchise or match read) is returned as none and not stored.
//
// Writes:
//   SubstituteAsync   POST "api/v2/franchises/{id}/players/substitute" {"PlayerAId","PlayerBId"}; the
//                     answer's content is not read: (none, none, true) when an object came back,
//                     (none, none, false) when none did. The cached source then swaps the two cards'
//                     locations in place in "UserPlayer" (loaded on a miss), stores a new list there,
//                     stores the list's Roster cards under the franchise key (both only when cached)
//                     and drops "Franchise/{id}/Lineup"; without an answer it changes nothing.
//   SetLocationAsync  PUT "/api/v3/user/players/location" [{"playerId","location"}...] (the one path
//                     with a leading "/", and no franchise id sent); the cached source replaces, in
//                     "UserPlayer" and then under the franchise key, each cached card equal to an
//                     answer card, in its place (nothing added, nothing when the key is not cached).
//
// Threading: main thread only, as the cache.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/core/ContentList.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "game/players/data/Player.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

inline constexpr std::chrono::hours kPlayersCacheLifetime{365 * 24};

using PlayerContentList = Orvex::Content::ContentList<Player>;
// (owned card id, the location it is to move to)
using PlayerLocationList = std::vector<std::pair<std::int64_t, UserPlayer::Location>>;
// The two swapped cards and whether the server answered.
using SubstituteResult = std::tuple<UserPlayerPtr, UserPlayerPtr, bool>;

class IPlayerDataSource {
 public:
  virtual ~IPlayerDataSource() = default;
  virtual Engine::Task<PlayerContentList> GetAllAsync() = 0;
};

class PlayerDataSource final : public Orvex::Content::BaseVersionApiDataSource, public IPlayerDataSource {
 public:
  using Orvex::Content::BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<PlayerContentList> GetAllAsync() override;
};

class PlayerCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IPlayerDataSource>, public IPlayerDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IPlayerDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Player"; }
  Engine::Task<PlayerContentList> GetAllAsync() override;
};

class IUserPlayerDataSource {
 public:
  virtual ~IUserPlayerDataSource() = default;
  virtual Engine::Task<SharedUserPlayerList> GetAllAsync() = 0;
  virtual Engine::Task<SharedUserPlayerList> GetAllAsync(std::int64_t franchiseId) = 0;
  virtual Engine::Task<SharedUserPlayerList> GetAllInMatchAsync(std::int64_t matchId) = 0;
  virtual Engine::Task<SubstituteResult> SubstituteAsync(std::int64_t franchiseId, std::int64_t playerAId,
                                                         std::int64_t playerBId) = 0;
  virtual Engine::Task<SharedUserPlayerList> SetLocationAsync(std::int64_t franchiseId, PlayerLocationList players) = 0;
};

class UserPlayerDataSource final : public Orvex::Core::BaseApiDataSource, public IUserPlayerDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<SharedUserPlayerList> GetAllAsync() override;
  Engine::Task<SharedUserPlayerList> GetAllAsync(std::int64_t franchiseId) override;
  Engine::Task<SharedUserPlayerList> GetAllInMatchAsync(std::int64_t matchId) override;
  Engine::Task<SubstituteResult> SubstituteAsync(std::int64_t franchiseId, std::int64_t playerAId, std::int64_t playerBId) override;
  Engine::Task<SharedUserPlayerList> SetLocationAsync(std::int64_t franchiseId, PlayerLocationList players) override;
};

class UserPlayerCachedDataSource final : public Orvex::Core::BaseCachedDataSource<IUserPlayerDataSource>,
                                         public IUserPlayerDataSource,
                                         public std::enable_shared_from_this<UserPlayerCachedDataSource> {
 public:
  using Orvex::Core::BaseCachedDataSource<IUserPlayerDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserPlayer"; }
  static std::string GetCacheKeyByFranchise(std::int64_t franchiseId);
  static std::string GetCacheKeyByMatch(std::int64_t matchId);
  // The franchise's line-up, dropped after a substitution.
  static std::string GetLineupCacheKey(std::int64_t franchiseId);

  Engine::Task<SharedUserPlayerList> GetAllAsync() override;
  Engine::Task<SharedUserPlayerList> GetAllAsync(std::int64_t franchiseId) override;
  Engine::Task<SharedUserPlayerList> GetAllInMatchAsync(std::int64_t matchId) override;
  Engine::Task<SubstituteResult> SubstituteAsync(std::int64_t franchiseId, std::int64_t playerAId, std::int64_t playerBId) override;
  Engine::Task<SharedUserPlayerList> SetLocationAsync(std::int64_t franchiseId, PlayerLocationList players) override;

 private:
  static Engine::Task<SubstituteResult> Substitute(std::shared_ptr<UserPlayerCachedDataSource> self,
                                                   std::int64_t franchiseId, std::int64_t playerAId, std::int64_t playerBId);
  static Engine::Task<SharedUserPlayerList> SetLocation(std::shared_ptr<UserPlayerCachedDataSource> self,
                                                        std::int64_t franchiseId, PlayerLocationList players);
};

}  // namespace VNT::Players

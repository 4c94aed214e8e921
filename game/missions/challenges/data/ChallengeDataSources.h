#pragma once
// The challenge module's data sources:
//
//   IChallengeDataSource     "api/v2/content/challenges?version=…", cached as "Challenge" (365 days;
//                            nothing here removes it)
//   IUserChallengeDataSource CompleteAsync: POST "api/v2/user/challenges/{id}/complete" with
//                            {"OwnedEntityIds":[…]} in the order given; the grants. Never cached.
//   IUserChallengeProgressDataSource  the squads on the device, one preference per challenge:
//                            "challenge_{id}_progress" = "slot:owned:content:type,…" in list order.
//                            Every read builds a new object from the stored text; every save writes
//                            at once. A text that does not parse whole reads as no slots and stays
//                            as it is (see ParseChallengeProgress).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/missions/challenges/data/Challenge.h"

namespace VNT::Missions {

// "challenge_{id}_progress"
std::string ChallengeProgressKey(std::int64_t challengeId);

// The slots of a stored text: parts split on "," (empty parts dropped), each part split on ":"
// (empty fields kept) and its first four fields read as 32-, 64-, 64- and 32-bit decimal integers
// (further fields ignored). None when any part has fewer than four fields or a field that is no
// number of its range. The empty text gives no slots.
std::optional<std::vector<ChallengeSlot>> ParseChallengeProgress(std::string_view text);
// The stored form of slots, in list order ("" for none).
std::string FormatChallengeProgress(const std::vector<ChallengeSlot>& slots);

class IChallengeDataSource {
 public:
  virtual ~IChallengeDataSource() = default;
  virtual Engine::Task<ChallengeList> GetAllAsync() = 0;
};

class IUserChallengeDataSource {
 public:
  virtual ~IUserChallengeDataSource() = default;
  virtual Engine::Task<Orvex::Content::UserEntityReferenceList> CompleteAsync(std::int64_t challengeId,
                                                                              std::vector<std::int64_t> ownedEntityIds) = 0;
};

class IUserChallengeProgressDataSource {
 public:
  virtual ~IUserChallengeProgressDataSource() = default;
  virtual Engine::Task<UserChallengeProgressPtr> GetAsync(std::int64_t challengeId) = 0;
  virtual Engine::Task<std::vector<UserChallengeProgressPtr>> GetAllAsync(std::vector<std::int64_t> challengeIds) = 0;
  virtual Engine::Task<UserChallengeProgressPtr> SaveAsync(UserChallengeProgressPtr progress) = 0;
};

class ChallengeDataSource : public Orvex::Content::BaseVersionApiDataSource, public IChallengeDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<ChallengeList> GetAllAsync() override;
};

class ChallengeCachedDataSource : public Orvex::Core::BaseCachedDataSource<IChallengeDataSource>, public IChallengeDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IChallengeDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Challenge"; }
  Engine::Task<ChallengeList> GetAllAsync() override;
};

class UserChallengeDataSource : public Orvex::Core::BaseApiDataSource, public IUserChallengeDataSource {
 public:
  using Orvex::Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<Orvex::Content::UserEntityReferenceList> CompleteAsync(std::int64_t challengeId,
                                                                      std::vector<std::int64_t> ownedEntityIds) override;
};

class UserChallengeCachedDataSource : public Orvex::Core::BaseCachedDataSource<IUserChallengeDataSource>,
                                      public IUserChallengeDataSource {
 public:
  using Orvex::Core::BaseCachedDataSource<IUserChallengeDataSource>::BaseCachedDataSource;
  Engine::Task<Orvex::Content::UserEntityReferenceList> CompleteAsync(std::int64_t challengeId,
                                                                      std::vector<std::int64_t> ownedEntityIds) override;
};

class UserChallengeProgressCachedDataSource : public IUserChallengeProgressDataSource {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IPlayerPrefWrapper>;
  explicit UserChallengeProgressCachedDataSource(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs)
      : _prefs(std::move(prefs)) {}

  Engine::Task<UserChallengeProgressPtr> GetAsync(std::int64_t challengeId) override;
  Engine::Task<std::vector<UserChallengeProgressPtr>> GetAllAsync(std::vector<std::int64_t> challengeIds) override;
  Engine::Task<UserChallengeProgressPtr> SaveAsync(UserChallengeProgressPtr progress) override;

 private:
  UserChallengeProgressPtr Read(std::int64_t challengeId);

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _prefs;
};

}  // namespace VNT::Missions

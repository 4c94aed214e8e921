#pragma once
// The book's view-model mappers.
//
// ScrapbookViewModelMapper::MapMany(user groups, user rewards, content cards, book groups): the book
// groups that have collectibles and have started (startTimestamp <= the server's now), each mapped,
// those without a definition (neither their own nor the fallback) left out, ordered by the
// definition's sortingIndex (stable). One group: its completion reward is the first reward tagged
// "CollectionBookType:Group" whose result is the group id, held when a user reward of it exists; its
// cards in server order, each a content card shown unowned (mapped without the franchise's players),
// collected when the user's group holds the collectible, then ordered by overall rating (stable);
// collectionIndex counts the cards of every group of the whole array with a smaller id.
// Errors (Engine::Exception): a collectible whose card is not among the content cards, two user
// groups of one group id, mapping before the definitions were loaded.
//
// The definitions ("ScrapbookGroupCollectionDefinition") are loaded once with LoadDefinitionsAsync,
// which the presenter awaits before its first mapping: the load completes through the main queue,
// so waiting for it on the main thread would never return.
//
// ScrapbookRewardViewModelMapper::MapMany(points rewards by threshold, user rewards, points): each
// step's range is (the previous threshold or 0, its threshold); its user reward the first whose
// rewardId is the id of the reward's client-side definition; claimable at points >= threshold with
// the user reward, current when lower <= points < threshold, locked below the threshold; ordered by
// threshold (stable). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/progression/collection-book/data/ScrapbookModels.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModels.h"

namespace VNT::Progression {

class IScrapbookViewModelMapper {
 public:
  virtual ~IScrapbookViewModelMapper() = default;
  // Loads the group definitions on the first call; later calls complete at once.
  virtual Engine::Task<void> LoadDefinitionsAsync() = 0;
  virtual std::vector<ScrapbookViewModelPtr> MapMany(const CollectionGroupList& userGroups, const Orvex::Content::UserRewardList& userRewards,
                                                     const Players::PlayerList& cards, const BaseCollectibleGroupList& groups) = 0;
};

class IScrapbookRewardViewModelMapper {
 public:
  virtual ~IScrapbookRewardViewModelMapper() = default;
  virtual std::vector<ScrapbookRewardViewModelPtr> MapMany(const std::vector<Orvex::Content::RewardViewModelPtr>& rewards,
                                                           const Orvex::Content::UserRewardList& userRewards, std::int64_t progress) = 0;
};

class ScrapbookViewModelMapper final : public IScrapbookViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IServerDateTime, Players::IUserPlayerViewModelMapper,
                                         Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::IRewardViewModelCollection>;
  ScrapbookViewModelMapper(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                           std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
                           std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardMapper,
                           std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards)
      : _serverDateTime(std::move(serverDateTime)),
        _userPlayerMapper(std::move(userPlayerMapper)),
        _userRewardMapper(std::move(userRewardMapper)),
        _rewards(std::move(rewards)) {}

  Engine::Task<void> LoadDefinitionsAsync() override;
  std::vector<ScrapbookViewModelPtr> MapMany(const CollectionGroupList& userGroups, const Orvex::Content::UserRewardList& userRewards,
                                             const Players::PlayerList& cards, const BaseCollectibleGroupList& groups) override;
  // Set directly by tests and by the loader.
  void SetDefinitions(std::shared_ptr<IScrapbookGroupCollectionDefinition> definitions) { _definitions = std::move(definitions); }

 private:
  static Engine::Task<void> Load(ScrapbookViewModelMapper* self);
  ScrapbookViewModelPtr MapSingle(const BaseCollectibleGroup& group, const CollectionGroupList& userGroups,
                                  const Orvex::Content::UserRewardList& userRewards, const Players::PlayerList& cards,
                                  const BaseCollectibleGroupList& groups);

  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _userRewardMapper;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<IScrapbookGroupCollectionDefinition> _definitions;
  std::shared_ptr<Engine::Task<void>> _loading;
};

class ScrapbookRewardViewModelMapper final : public IScrapbookRewardViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardViewModelMapper>;
  explicit ScrapbookRewardViewModelMapper(std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardMapper)
      : _userRewardMapper(std::move(userRewardMapper)) {}

  std::vector<ScrapbookRewardViewModelPtr> MapMany(const std::vector<Orvex::Content::RewardViewModelPtr>& rewards,
                                                   const Orvex::Content::UserRewardList& userRewards, std::int64_t progress) override;

 private:
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _userRewardMapper;
};

}  // namespace VNT::Progression

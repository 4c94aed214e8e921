/*
 * Declares the reward actions as narrow interfaces, which callers and other actions depend on,
 * with one implementing class for each. The actions are layered: tag filtering uses the catalogue
 * action, claiming uses the waiting-list action, and automatic claiming uses all three kinds of
 * lookup and claim through their interfaces. Work starts in the protected GenerateOutputAsync
 * overrides, and the private static coroutines receive copies of the shared pointers they need.
 */
#pragma once
// The reward actions.
//
//   IRewardGetAllAction          the catalogue as the segmentation under "rewards" leaves it
//   IRewardGetAllByTagsAction    of those, in catalogue order, the rewards carrying every given tag
//   IUserRewardGetAllAction      the waiting rewards as a new array (none when absent)
//   IUserRewardRefreshAllAction  drops "UserReward" and reads the waiting rewards anew
//   IUserRewardClaimAction       (owner, user-reward ids): (claimed, granted)
//   IUserRewardAutoClaimAction   (owner): claims, in one request, every waiting reward whose content
//                                the segmented catalogue does not hold
//
// Claiming keeps, in the waiting list's order, the waiting rewards whose id was asked for; none
// kept gives (none, none) with no request. Otherwise it claims their ids, then assigns the granted
// references to the owner (an absent answer assigns nothing and gives (kept, none)).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/rewards/RewardDataSources.h"
#include "framework/content/segmentation/BaseSegmentedGetAllAction.h"
#include "framework/core/storage/ICache.h"

namespace Orvex::Content {

// The ids are those of UserReward::id, not rewardId. Their order does not matter and repeats count
// once, since the result follows the waiting list.
struct UserRewardClaimInput {
  // Receives the granted references; it plays no part in choosing which rewards are claimed.
  std::int64_t ownerId = 0;
  std::vector<std::int64_t> userRewardIds;
};
// Both lists start as null, which is the result when nothing matched. A null granted beside a
// filled claimed means the claim request gave no answer to assign.
struct UserRewardClaimResult {
  UserRewardList claimed;
  UserEntityReferenceList granted;
};

// These interfaces add no members; they give each action its own type to be registered and
// resolved by, even where two share a signature, as the waiting-list and refresh actions do.
// Virtual inheritance lets an implementing class share one copy of the common interface with its
// action base.
class IRewardGetAllAction : public virtual Actions::IScriptableActionOutput<RewardList> {};
class IRewardGetAllByTagsAction : public virtual Actions::IScriptableActionInputOutput<TagList, RewardList> {};
class IUserRewardGetAllAction : public virtual Actions::IScriptableActionOutput<UserRewardList> {};
class IUserRewardRefreshAllAction : public virtual Actions::IScriptableActionOutput<UserRewardList> {};
class IUserRewardClaimAction : public virtual Actions::IScriptableActionInputOutput<UserRewardClaimInput, UserRewardClaimResult> {};
class IUserRewardAutoClaimAction : public virtual Actions::IScriptableActionInputVoid<std::int64_t> {};

class RewardGetAllAction : public BaseSegmentedGetAllAction<RewardList, RewardPtr>, public IRewardGetAllAction {
 public:
  using Dependencies = Core::Deps<ISegmentationResultGetAction, IRewardDataSource>;
  // The segmentation action is handed to the base class, which keeps it; only the data source is
  // stored here. The parameters follow the order in Dependencies, and the two should be changed
  // together.
  RewardGetAllAction(std::shared_ptr<ISegmentationResultGetAction> segmentation, std::shared_ptr<IRewardDataSource> dataSource)
      : BaseSegmentedGetAllAction(std::move(segmentation)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<RewardList> GenerateOutputAsync() override;

 private:
  // Static, with its arguments by value, so that after a suspension it uses only what its own
  // frame holds and never the action object. The other static coroutines below follow the same
  // pattern.
  static Engine::Task<RewardList> LoadSegmented(std::shared_ptr<ISegmentationResultGetAction> segmentation,
                                                std::shared_ptr<IRewardDataSource> dataSource);

  std::shared_ptr<IRewardDataSource> _dataSource;
};

class RewardGetAllByTagsAction : public Actions::ScriptableActionInputOutput<TagList, RewardList>,
                                 public IRewardGetAllByTagsAction {
 public:
  using Dependencies = Core::Deps<IRewardGetAllAction>;
  // Takes the catalogue action rather than the data source, so tag filtering can only see rewards
  // that segmentation has left in.
  explicit RewardGetAllByTagsAction(std::shared_ptr<IRewardGetAllAction> getAllAction) : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<RewardList> GenerateOutputAsync(TagList tags) override;

 private:
  std::shared_ptr<IRewardGetAllAction> _getAllAction;
};

class UserRewardGetAllAction : public Actions::ScriptableActionOutput<UserRewardList>, public IUserRewardGetAllAction {
 public:
  using Dependencies = Core::Deps<IUserRewardDataSource>;
  // Reads the source directly with no segmentation, so waiting rewards whose content is hidden are
  // still listed. Automatic claiming relies on this to find them.
  explicit UserRewardGetAllAction(std::shared_ptr<IUserRewardDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserRewardList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserRewardDataSource> _dataSource;
};

// Needs the cache as well as the source, because the stored list has to be dropped before the
// source is asked again.
class UserRewardRefreshAllAction : public Actions::ScriptableActionOutput<UserRewardList>, public IUserRewardRefreshAllAction {
 public:
  using Dependencies = Core::Deps<IUserRewardDataSource, Core::ICache>;
  UserRewardRefreshAllAction(std::shared_ptr<IUserRewardDataSource> dataSource, std::shared_ptr<Core::ICache> cache)
      : _dataSource(std::move(dataSource)), _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserRewardList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserRewardDataSource> _dataSource;
  // Must be the cache that the cached source stores into; with a different one, deleting the key
  // would have no effect on the next read.
  std::shared_ptr<Core::ICache> _cache;
};

// Goes through three dependencies in order: the waiting list to check the requested ids, the data
// source to claim them, and the assign action to give the answer to the owner.
class UserRewardClaimAction : public Actions::ScriptableActionInputOutput<UserRewardClaimInput, UserRewardClaimResult>,
                              public IUserRewardClaimAction {
 public:
  using Dependencies = Core::Deps<IUserRewardGetAllAction, IUserRewardDataSource, IUserEntityReferencesAssignAction>;
  UserRewardClaimAction(std::shared_ptr<IUserRewardGetAllAction> getAllAction, std::shared_ptr<IUserRewardDataSource> dataSource,
                        std::shared_ptr<IUserEntityReferencesAssignAction> assignAction)
      : _getAllAction(std::move(getAllAction)), _dataSource(std::move(dataSource)), _assignAction(std::move(assignAction)) {}

 protected:
  Engine::Task<UserRewardClaimResult> GenerateOutputAsync(UserRewardClaimInput input) override;

 private:
  static Engine::Task<UserRewardClaimResult> Claim(std::shared_ptr<IUserRewardGetAllAction> getAllAction,
                                                   std::shared_ptr<IUserRewardDataSource> dataSource,
                                                   std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                                                   UserRewardClaimInput input);

  // Supplies a new array on each call, so the choice of rewards does not work on the source's own
  // list.
  std::shared_ptr<IUserRewardGetAllAction> _getAllAction;
  std::shared_ptr<IUserRewardDataSource> _dataSource;
  // Used only when the claim answers with a list, even an empty one; a null answer skips it.
  std::shared_ptr<IUserEntityReferencesAssignAction> _assignAction;
};

// Returns no value, so callers learn of the outcome only through what the claim action does. It
// makes no claim when there are no waiting rewards or all of them are visible.
class UserRewardAutoClaimAction : public Actions::ScriptableActionInputVoid<std::int64_t>, public IUserRewardAutoClaimAction {
 public:
  using Dependencies = Core::Deps<IRewardGetAllAction, IUserRewardGetAllAction, IUserRewardClaimAction>;
  UserRewardAutoClaimAction(std::shared_ptr<IRewardGetAllAction> rewardGetAllAction,
                            std::shared_ptr<IUserRewardGetAllAction> userRewardGetAllAction,
                            std::shared_ptr<IUserRewardClaimAction> claimAction)
      : _rewardGetAllAction(std::move(rewardGetAllAction)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)),
        _claimAction(std::move(claimAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t ownerId) override;

 private:
  static Engine::Task<void> AutoClaim(std::shared_ptr<IRewardGetAllAction> rewardGetAllAction,
                                      std::shared_ptr<IUserRewardGetAllAction> userRewardGetAllAction,
                                      std::shared_ptr<IUserRewardClaimAction> claimAction, std::int64_t ownerId);

  std::shared_ptr<IRewardGetAllAction> _rewardGetAllAction;
  std::shared_ptr<IUserRewardGetAllAction> _userRewardGetAllAction;
  // Claims go through this action and not straight to the source, so the granted references are
  // assigned to the owner as in a manual claim.
  std::shared_ptr<IUserRewardClaimAction> _claimAction;
};

}  // namespace Orvex::Content

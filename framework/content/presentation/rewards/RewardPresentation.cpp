/*
 * Turns rewards and users' waiting rewards into view models, and reads reward definitions from
 * asset fields. A reward gets its entities from the entity mapper and its title through the
 * definition. A user reward only looks up an already mapped reward by id, so the collection has to
 * be filled first.
 */
#include "framework/content/presentation/rewards/RewardPresentation.h"

#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Content {

void RewardDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  titleLocalization = ReadLocalizedString(fields, "titleLocalization");
}

RewardViewModelPtr RewardViewModelMapper::MapSingle(const RewardPtr& reward) {
  if (!reward) return nullptr;
  auto viewModel = std::make_shared<RewardViewModel>();
  viewModel->id = reward->id;
  viewModel->tags = reward->tags;
  viewModel->result = reward->result;
  // The entity mapper is required for every non-null reward, whereas the definition collection may
  // be absent, which leaves the definition null.
  viewModel->entities = _entityMapper->MapMany(reward->entities);
  viewModel->definition = _definitions ? _definitions->GetByIdOrFallback(reward->id) : nullptr;
  return viewModel;
}

std::vector<RewardViewModelPtr> RewardViewModelMapper::MapMany(const std::vector<RewardPtr>& rewards) {
  std::vector<RewardViewModelPtr> out;
  out.reserve(rewards.size());
  for (const auto& reward : rewards) out.push_back(MapSingle(reward));
  return out;
}

std::vector<UserRewardViewModelPtr> UserRewardViewModelMapper::MapMany(const std::vector<UserRewardPtr>& userRewards) {
  std::vector<UserRewardViewModelPtr> out;
  out.reserve(userRewards.size());
  // Null entries stay as null elements, so index i of the result belongs to index i of the input.
  for (const auto& userReward : userRewards) out.push_back(MapSingle(userReward));
  return out;
}

UserRewardViewModelPtr UserRewardViewModelMapper::MapSingle(const UserRewardPtr& userReward) {
  if (!userReward) return nullptr;
  auto viewModel = std::make_shared<UserRewardViewModel>();
  viewModel->id = userReward->id;
  viewModel->createdTimestamp = userReward->createdTimestamp;
  viewModel->expirationTimestamp = userReward->expirationTimestamp;
  // Uses rewardId, not the user reward's own id, which names the waiting instance.
  viewModel->content = _collection ? _collection->GetByIdentifier(userReward->rewardId) : nullptr;
  return viewModel;
}

}  // namespace Orvex::Content

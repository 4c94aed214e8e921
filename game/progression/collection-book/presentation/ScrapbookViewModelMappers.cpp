/*
 * Turns the book's content, the user's groups and the user's rewards into the models its pages
 * show. Group definitions are loaded first through a shared task, and mapping groups throws until
 * they have arrived. Each group is then joined by id with its reward, the user's progress and its
 * cards, while the points track is mapped separately in one pass that carries the previous
 * threshold along. The mapping itself is synchronous and builds new models on each call.
 */
#include "game/progression/collection-book/presentation/ScrapbookViewModelMappers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/content/ContentDelivery.h"
#include "framework/content/core/TaggableExtensions.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::Progression {

namespace {

using Orvex::Content::RewardViewModelPtr;
using Orvex::Content::UserRewardList;
using Orvex::Content::UserRewardPtr;

// A null list counts as no rewards, and null entries are skipped. With several matches the
// earliest in the list wins.
UserRewardPtr FirstUserReward(const UserRewardList& userRewards, std::int64_t rewardId) {
  if (!userRewards) return nullptr;
  for (const auto& userReward : *userRewards)
    if (userReward && userReward->rewardId == rewardId) return userReward;
  return nullptr;
}

}  // namespace

void ScrapbookGroupDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  description = fields.GetString("description");
  header = Orvex::Content::ReadSprite(fields, "header");
  pageLeft = Orvex::Content::ReadSprite(fields, "pageLeft");
  pageRight = Orvex::Content::ReadSprite(fields, "pageRight");
  placeholder = Orvex::Content::ReadSprite(fields, "placeholder");
  sortingIndex = static_cast<std::int32_t>(fields.GetLong("sortingIndex"));
  groupNameLocalizedString = Orvex::Content::ReadLocalizedString(fields, "groupNameLocalizedString");
}

// Three cases: definitions present, done at once; a load still running, its task is shared; no
// load yet or one that failed or was cancelled, a new one starts. The definitions are tested
// first, so a finished load is not started again.
Engine::Task<void> ScrapbookViewModelMapper::LoadDefinitionsAsync() {
  if (_definitions) return Engine::CompletedTask();
  // One load for every caller until it ends; a failed load is tried again by the next call.
  if (!_loading || _loading->Status() == Engine::TaskStatus::Faulted || _loading->Status() == Engine::TaskStatus::Canceled)
    _loading = std::make_shared<Engine::Task<void>>(Load(this));
  return *_loading;
}

// Static with an explicit self, so the coroutine keeps only a raw pointer and does not extend the
// mapper's life. The definitions are assigned last, so a load that throws leaves them unset and
// mapping stays refused.
Engine::Task<void> ScrapbookViewModelMapper::Load(ScrapbookViewModelMapper* self) {
  auto handle = Engine::ContentDelivery::LoadAssetAsync<ScrapbookGroupCollectionDefinition>(ScrapbookGroupCollectionDefinition::kAssetKey);
  auto loading = handle.Task();
  std::shared_ptr<ScrapbookGroupCollectionDefinition> collection;
  std::exception_ptr failure;
  try {
    collection = co_await loading;
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed load is dropped, so that the next one asks again instead of sharing it.
  if (failure) {
    handle.Release();
    std::rethrow_exception(failure);
  }
  if (!collection) throw Engine::Exception(std::string("No ") + ScrapbookGroupCollectionDefinition::kAssetKey + ".");
  // The mapper is a singleton of the run: it outlives every load it started.
  self->_definitions = std::move(collection);
}

std::vector<ScrapbookViewModelPtr> ScrapbookViewModelMapper::MapMany(const CollectionGroupList& userGroups, const UserRewardList& userRewards,
                                                                     const Players::PlayerList& cards, const BaseCollectibleGroupList& groups) {
  if (!_definitions) throw Engine::Exception("The collection book's group definitions are not loaded.");
  std::vector<ScrapbookViewModelPtr> models;
  if (!groups) return models;
  // Read once, so that every group in this call is held against the same moment. A group whose
  // start equals it is already shown.
  const std::int64_t now = _serverDateTime->GetCurrentTimestamp();
  for (const auto& group : *groups) {
    if (!group || group->collectibleEntities.empty() || group->startTimestamp > now) continue;
    auto model = MapSingle(*group, userGroups, userRewards, cards, groups);
    // Dropping models without a definition here is also what lets the sort below dereference the
    // definition unchecked.
    if (model->definition) models.push_back(std::move(model));
  }
  std::stable_sort(models.begin(), models.end(),
                   [](const auto& a, const auto& b) { return a->definition->sortingIndex < b->definition->sortingIndex; });
  return models;
}

// Relies on MapMany having checked that the definitions are loaded and the group array is not
// null; both are dereferenced here without a test.
ScrapbookViewModelPtr ScrapbookViewModelMapper::MapSingle(const BaseCollectibleGroup& group, const CollectionGroupList& userGroups,
                                                          const UserRewardList& userRewards, const Players::PlayerList& cards,
                                                          const BaseCollectibleGroupList& groups) {
  auto model = std::make_shared<ScrapbookViewModel>();

  RewardViewModelPtr groupReward;
  for (const auto& reward : *_rewards)
    if (reward && reward->result == group.id && Orvex::Content::TaggableExtensions::ContainsTags(reward->tags, {kScrapbookGroupRewardTag})) {
      groupReward = reward;
      break;
    }
  const UserRewardPtr userReward = groupReward ? FirstUserReward(userRewards, groupReward->id) : nullptr;
  model->reward = std::make_shared<ScrapbookRewardViewModel>();
  model->reward->reward = groupReward;
  model->reward->userReward = userReward ? _userRewardMapper->MapSingle(userReward) : nullptr;
  // For a group reward, holding the user reward is the whole condition; completion and points are
  // not looked at here.
  model->reward->isClaimAble = userReward != nullptr;

  CollectionGroupPtr userGroup;
  if (userGroups)
    for (const auto& candidate : *userGroups) {
      if (!candidate || candidate->baseId != group.id) continue;
      // The loop runs on after a match just to catch a second one. The exception leaves MapMany
      // too, so no group is returned at all.
      if (userGroup) throw Engine::Exception("Two collection groups of the group " + std::to_string(group.id) + ".");
      userGroup = candidate;
    }

  model->definition = _definitions->GetByIdOrFallback(group.id);

  // Pairs each entry with its card's rating for the sort below; the rating is dropped when the
  // entries are moved into the model.
  struct Slot {
    ScrapbookPlayerEntry entry;
    std::int32_t rating;
  };
  std::vector<Slot> slots;
  slots.reserve(group.collectibleEntities.size());
  for (const auto& collectible : group.collectibleEntities) {
    if (!collectible) continue;
    Players::PlayerPtr card;
    for (const auto& candidate : cards)
      if (candidate && candidate->id == collectible->entityId) {
        card = candidate;
        break;
      }
    if (!card) throw Engine::Exception("The card " + std::to_string(collectible->entityId) + " of the collection book is not in the content.");
    bool collected = false;
    // Without a user group every card stays uncollected, and the group is still shown with 0
    // collected points.
    if (userGroup)
      for (const auto& entity : userGroup->collectedEntities)
        if (entity && entity->baseId == collectible->id) {
          collected = true;
          break;
        }
    auto player = _userPlayerMapper->MapSingle(card, nullptr);
    // Cards worth 10, 20 and 30 with only the second held give 60 collectible and 20 collected
    // points.
    model->collectiblePoints += collectible->points;
    if (collected) model->collectedPoints += collectible->points;
    slots.push_back(Slot{ScrapbookPlayerEntry{std::move(player), collected, collectible->points}, card->Rating(0)});
  }

  // Runs over the unfiltered array, so groups that have not started count too. With ids 1, 2 and 5
  // listing 4, 6 and 3 cards, group 5 gets 4 + 6 = 10 and group 1 gets 0. The comparison is by id,
  // not by sortingIndex or array position.
  for (const auto& other : *groups)
    if (other && other->id < group.id) model->collectionIndex += static_cast<std::int32_t>(other->collectibleEntities.size());

  model->completedTimestamp = userGroup ? userGroup->completedTimestamp : 0;
  std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.rating < b.rating; });
  model->playerViewModels.reserve(slots.size());
  for (auto& slot : slots) model->playerViewModels.push_back(std::move(slot.entry));
  model->startTimestamp = group.startTimestamp;
  return model;
}

// Rewards must arrive in ascending order of threshold, since each range starts where the previous
// one in the list ended; the sort at the end orders the models but does not recompute ranges.
// Thresholds 100, 250 and 500 give (0, 100), (100, 250) and (250, 500). At 300 points the first
// two are claimable if their user rewards are held, and the third is current.
std::vector<ScrapbookRewardViewModelPtr> ScrapbookRewardViewModelMapper::MapMany(const std::vector<RewardViewModelPtr>& rewards,
                                                                                 const UserRewardList& userRewards, std::int64_t progress) {
  std::vector<ScrapbookRewardViewModelPtr> models;
  models.reserve(rewards.size());
  std::int32_t lower = 0;
  for (const auto& reward : rewards) {
    // A null reward leaves the lower bound alone, so the next range spans the gap.
    if (!reward) continue;
    const std::int32_t upper = reward->result;
    // Matched by the reward's client-side definition, as the track was designed (a reward without
    // one matches no user reward).
    const UserRewardPtr userReward = reward->definition ? FirstUserReward(userRewards, reward->definition->id) : nullptr;
    auto model = std::make_shared<ScrapbookRewardViewModel>();
    model->reward = reward;
    model->progress = progress;
    model->isClaimAble = progress >= upper && userReward != nullptr;
    // The lower bound is inclusive and the upper exclusive: at exactly 250 points the step ending
    // at 250 is reached and the one starting there is current. A current step is therefore also
    // locked, and past the last threshold no step is current.
    model->isCurrent = lower <= progress && progress < upper;
    model->isLocked = progress < upper;
    model->collectionPointsRange = {lower, upper};
    model->userReward = userReward ? _userRewardMapper->MapSingle(userReward) : nullptr;
    models.push_back(std::move(model));
    lower = upper;
  }
  std::stable_sort(models.begin(), models.end(),
                   [](const auto& a, const auto& b) { return a->collectionPointsRange.second < b->collectionPointsRange.second; });
  return models;
}

}  // namespace VNT::Progression

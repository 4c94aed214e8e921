/*
 * The part of the claim presenter that does not depend on the view type: a map of rewards by id
 * that keeps insertion order, and the steps that fill it. A load runs MapAndFilter and then
 * MapRewards, which sorts by ClaimRank before keying, so the order of the sort is also the order
 * of the ids in the claim.
 */
#include "game/progression/presentation/RewardClaimPresenter.h"

#include "game/content/VNTEntityType.h"

namespace VNT::Progression {

UserRewardsById::UserRewardsById(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries)
    if (!Find(entry.first)) _entries.push_back(entry);
}

UserRewardsById::List& UserRewardsById::operator[](std::int64_t id) {
  for (auto& [key, list] : _entries)
    if (key == id) return list;
  // Appending may reallocate the vector, so references and pointers from earlier lookups must not
  // be kept across a new id.
  return _entries.emplace_back(id, List()).second;
}

const UserRewardsById::List* UserRewardsById::Find(std::int64_t id) const {
  for (const auto& [key, list] : _entries)
    if (key == id) return &list;
  return nullptr;
}

std::vector<std::int64_t> UserRewardsById::Keys() const {
  std::vector<std::int64_t> keys;
  keys.reserve(_entries.size());
  for (const auto& entry : _entries) keys.push_back(entry.first);
  return keys;
}

namespace internal {

std::int32_t ClaimRank(const Orvex::Content::UserRewardViewModel* reward) {
  // Mended: a reward without content or entities read through none; it ranks with the others (0).
  if (!reward || !reward->content || !reward->content->entities || reward->content->entities->empty()) return 0;
  const auto& first = reward->content->entities->front();
  if (!first) return 0;
  using Orvex::Content::VNTEntityType;
  switch (static_cast<VNTEntityType>(first->typeId)) {
    case VNTEntityType::Item:
    case VNTEntityType::Consumable:
    case VNTEntityType::Collectible:
      return 1;
    case VNTEntityType::CoinStack:
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Currency:
      return 2;
    default:
      return 0;
  }
}

UserRewardsById MapRewards(std::vector<Orvex::Content::UserRewardViewModelPtr> models) {
  // Types Currency, Item, Pack have ranks 2, 1, 0 and come out as Pack, Item, Currency. Null
  // models rank 0 here and are dropped below.
  std::stable_sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return ClaimRank(a.get()) < ClaimRank(b.get()); });
  UserRewardsById keyed;
  for (auto& model : models) {
    // Find is asked first because operator[] would append the missing id.
    if (!model || keyed.Find(model->id)) continue;
    keyed[model->id].push_back(std::move(model));
  }
  return keyed;
}

std::vector<Orvex::Content::UserRewardViewModelPtr> MapAndFilter(const Orvex::Content::UserRewardList& rewards,
                                                                 Orvex::Content::IUserRewardViewModelMapper& mapper,
                                                                 const Orvex::Content::TagFilter* filter) {
  std::vector<Orvex::Content::UserRewardViewModelPtr> kept;
  // No list gives an empty result, on which LoadAsync closes the screen.
  if (!rewards) return kept;
  for (auto& model : mapper.MapMany(*rewards)) {
    if (!model) continue;
    if (filter && !filter->Matches(model->content)) continue;
    kept.push_back(std::move(model));
  }
  return kept;
}

// Only requests the close: `remove` travels uncalled in the message and needs the receiver's
// router to run.
void PublishClose(Orvex::Core::IMessageBus& bus, std::function<void(Orvex::Presentation::IRouter&)> remove) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(remove);
  bus.Publish(message);
}

}  // namespace internal
}  // namespace VNT::Progression

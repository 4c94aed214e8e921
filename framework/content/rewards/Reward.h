#pragma once
// Rewards: the catalogue (`Reward`, equal by id; what a reward grants, under which tags, for which
// result) and the rewards granted to the player that wait to be claimed (`UserReward`, equal by
// every field).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/core/ContentList.h"
#include "framework/content/core/ITaggable.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Content {

struct Reward {
  static constexpr const char* contentKey = "rewards";  // its segmentation key

  std::int64_t id = 0;
  std::string name;
  TagList tags;
  std::int32_t result = 0;
  std::vector<EntityReferencePtr> entities;
  bool operator==(const Reward& other) const { return id == other.id; }
};
using RewardPtr = std::shared_ptr<Reward>;
using RewardList = ContentList<Reward>;

struct UserReward {
  std::int64_t id = 0;  // what claims send
  std::int64_t rewardId = 0;
  std::int64_t createdTimestamp = 0;
  std::int64_t expirationTimestamp = 0;
  bool operator==(const UserReward& other) const = default;
};
using UserRewardPtr = std::shared_ptr<UserReward>;
using UserRewardList = ContentList<UserReward>;

// `rewards` is none when nothing was claimed.
struct UserRewardsClaimedMessage : Core::IMessage {
  UserRewardList rewards;
};
struct UserRewardsRefreshedMessage : Core::IMessage {
  UserRewardList rewards;
};

}  // namespace Orvex::Content

template <>
struct Engine::Json::Adapter<Orvex::Content::Reward> {
  static void Read(ObjectReader& object, Orvex::Content::Reward& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("tags", out.tags);
    object.Read("result", out.result);
    object.Read("entities", out.entities);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::Reward>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::Reward> {};
template <>
struct Engine::Json::Adapter<Orvex::Content::UserReward> {
  static void Read(ObjectReader& object, Orvex::Content::UserReward& out) {
    object.Read("id", out.id);
    object.Read("rewardId", out.rewardId);
    object.Read("createdTimestamp", out.createdTimestamp);
    object.Read("expirationTimestamp", out.expirationTimestamp);
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<Orvex::Content::UserReward>>
    : Orvex::Content::SharedRecordAdapter<Orvex::Content::UserReward> {};

#pragma once
// What the community mission screen and tile show of a CommunityMission: the mission with its tiers
// as product view models, which tier is current, which reward may be claimed, and the state.
//
// Mapping (t = the server's now when mapped): progress clamped to 0 … the last tier's threshold;
// per tier i: min = tier i−1's threshold (0 first), max = its threshold, index = i,
// isExpired = max < progress, isClaimable = t ≥ claimTimeStamp, isCurrent = progress ≤ max and
// (i = 0 or min ≤ progress), isClaimed = the product has a purchase limit that the player's
// purchases of it reached. The current reward is the first current tier c when c is the last and
// progress reached its max, else c − 1 (0 when negative); it is never expired.
// A mission without tiers cannot be mapped: InvalidOperationException.
//
// State at t, first match: a tier claimed or end < t (so an end of 0 counts as passed): Completed;
// claimable at t: Claimable; start ≤ t ≤ claimTimestamp: InProgress; otherwise NotStarted.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/missions/community/data/CommunityMission.h"

namespace VNT::Missions::Community {

enum class CommunityMissionState : std::int32_t { None = 0, NotStarted = 1, InProgress = 2, Claimable = 3, Completed = 4 };

struct CommunityMissionProductViewModel : Orvex::Presentation::IBindable {
  Orvex::Economy::ProductViewModelPtr product;
  bool isCurrent = false;
  bool isCurrentReward = false;
  bool isClaimable = false;
  bool isClaimed = false;
  bool isExpired = false;
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t index = 0;

  bool IsClaimable() const noexcept { return isClaimable && isCurrentReward && !isClaimed; }
  bool IsHighlighted() const noexcept { return isClaimable ? isCurrentReward : isCurrent; }
};
using CommunityMissionProductViewModelPtr = std::shared_ptr<CommunityMissionProductViewModel>;

struct CommunityMissionViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t progress = 0;
  std::int64_t startTimestamp = 0;
  std::int64_t endTimestamp = 0;
  std::int64_t claimTimestamp = 0;
  std::string remoteImageUrl;
  std::string name;
  std::string description;
  std::vector<CommunityMissionProductViewModelPtr> products;

  bool IsActiveAndAvailable(std::int64_t t) const noexcept;
  bool IsClaimable(std::int64_t t) const noexcept;
  bool IsClaimed() const noexcept;
  bool IsCompleted(std::int64_t t) const noexcept { return IsClaimed() || endTimestamp < t; }
  // The last current tier, or none.
  CommunityMissionProductViewModelPtr GetCurrent() const;
  // The first tier marked as the current reward, or none.
  CommunityMissionProductViewModelPtr GetCurrentReward() const;
  // The last claimed tier, or none.
  CommunityMissionProductViewModelPtr GetClaimed() const;
  std::int32_t GetSecondsUntilStart(std::int64_t t) const noexcept { return static_cast<std::int32_t>(startTimestamp - t); }
  std::int32_t GetSecondsUntilEnd(std::int64_t t) const noexcept { return static_cast<std::int32_t>(endTimestamp - t); }
  CommunityMissionState GetState(std::int64_t t) const noexcept;
};
using CommunityMissionViewModelPtr = std::shared_ptr<CommunityMissionViewModel>;

class ICommunityMissionViewModelMapper {
 public:
  virtual ~ICommunityMissionViewModelMapper() = default;
  virtual CommunityMissionViewModelPtr MapSingle(const CommunityMission& mission) = 0;
  virtual std::vector<CommunityMissionViewModelPtr> MapMany(const std::vector<CommunityMission>& missions) = 0;
};

class CommunityMissionViewModelMapper final : public ICommunityMissionViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IServerDateTime, Orvex::Economy::IProductViewModelCollection,
                                         Orvex::Economy::IUserProductPurchases>;
  CommunityMissionViewModelMapper(std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> products,
                                  std::shared_ptr<Orvex::Economy::IUserProductPurchases> purchases)
      : _serverDateTime(std::move(serverDateTime)), _products(std::move(products)), _purchases(std::move(purchases)) {}

  CommunityMissionViewModelPtr MapSingle(const CommunityMission& mission) override;
  std::vector<CommunityMissionViewModelPtr> MapMany(const std::vector<CommunityMission>& missions) override;

 private:
  bool IsClaimed(const Orvex::Economy::ProductViewModelPtr& product) const;

  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
  std::shared_ptr<Orvex::Economy::IProductViewModelCollection> _products;
  std::shared_ptr<Orvex::Economy::IUserProductPurchases> _purchases;
};

}  // namespace VNT::Missions::Community

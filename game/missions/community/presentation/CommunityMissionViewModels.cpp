/*
 * Maps a mission's tiers, progress and timestamps to view models and answers questions about them.
 * MapSingle reads the server time once and fixes the tier flags from it, while
 * IsActiveAndAvailable, IsClaimable and GetState take the time from the caller. The tier lookups
 * and GetState rely on the flags the mapper set, and nothing here updates those after mapping.
 */
#include "game/missions/community/presentation/CommunityMissionViewModels.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"

namespace VNT::Missions::Community {

// The bounds are exclusive: with start 100 and end 200, 101 and 199 pass while 100 and 200 fail. A
// start without an end never closes.
bool CommunityMissionViewModel::IsActiveAndAvailable(std::int64_t t) const noexcept {
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  if (startTimestamp > 0 && endTimestamp == 0) return startTimestamp < t;
  return startTimestamp < t && t < endTimestamp;
}

bool CommunityMissionViewModel::IsClaimable(std::int64_t t) const noexcept {
  if (claimTimestamp == 0) return false;
  if (endTimestamp == 0) return true;
  return claimTimestamp < t && t < endTimestamp;
}

bool CommunityMissionViewModel::IsClaimed() const noexcept {
  return std::any_of(products.begin(), products.end(), [](const auto& product) { return product && product->isClaimed; });
}

// Searched from the back because a progress exactly on a threshold makes two tiers current: with
// thresholds 100 and 200 and progress 100, tiers 0 and 1 both match and tier 1 is returned.
CommunityMissionProductViewModelPtr CommunityMissionViewModel::GetCurrent() const {
  for (auto it = products.rbegin(); it != products.rend(); ++it)
    if (*it && (*it)->isCurrent) return *it;
  return nullptr;
}

CommunityMissionProductViewModelPtr CommunityMissionViewModel::GetCurrentReward() const {
  for (const auto& product : products)
    if (product && product->isCurrentReward) return product;
  return nullptr;
}

CommunityMissionProductViewModelPtr CommunityMissionViewModel::GetClaimed() const {
  for (auto it = products.rbegin(); it != products.rend(); ++it)
    if (*it && (*it)->isClaimed) return *it;
  return nullptr;
}

// The order decides: a claimed tier gives Completed even while the claim period is open. With
// start 100, claim 200, end 300 and nothing claimed, 50 gives NotStarted, 150 InProgress, 250
// Claimable and 301 Completed.
CommunityMissionState CommunityMissionViewModel::GetState(std::int64_t t) const noexcept {
  if (IsClaimed()) return CommunityMissionState::Completed;
  if (endTimestamp < t) return CommunityMissionState::Completed;
  if (IsClaimable(t)) return CommunityMissionState::Claimable;
  if (startTimestamp <= t && t <= claimTimestamp) return CommunityMissionState::InProgress;
  return CommunityMissionState::NotStarted;
}

// A product without a limit never counts as claimed, and a null purchase list counts as zero
// purchases.
bool CommunityMissionViewModelMapper::IsClaimed(const Orvex::Economy::ProductViewModelPtr& product) const {
  if (!product || !product->settings.limit || !_purchases) return false;
  const auto purchases = _purchases->GetByProduct(*product);
  const std::size_t count = purchases ? purchases->size() : 0;
  return static_cast<std::int64_t>(count) >= *product->settings.limit;
}

CommunityMissionViewModelPtr CommunityMissionViewModelMapper::MapSingle(const CommunityMission& mission) {
  const auto& tiers = mission.communityMissionTrack;
  if (tiers.empty())
    throw Engine::InvalidOperationException("Community mission " + std::to_string(mission.id) + " has no reward tiers.");
  auto model = std::make_shared<CommunityMissionViewModel>();
  model->id = mission.id;
  model->startTimestamp = mission.startTimeStamp;
  model->endTimestamp = mission.endTimeStamp;
  model->claimTimestamp = mission.claimTimeStamp;
  model->remoteImageUrl = mission.remoteImageUrl;
  model->name = mission.name;
  model->description = mission.description;
  // Not std::clamp: a last threshold below 0 would make its range empty.
  model->progress = std::max(0, std::min(mission.progress, tiers.back().threshold));
  // The flags use the clamped value: with a last threshold of 300, a raw progress of 350 becomes
  // 300 and keeps the last tier current. Unclamped, no tier would match and the reward would fall
  // back to tier 0.
  const std::int32_t progress = model->progress;
  const bool claimOpen = _serverDateTime->GetCurrentTimestamp() >= mission.claimTimeStamp;

  model->products.reserve(tiers.size());
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    auto tier = std::make_shared<CommunityMissionProductViewModel>();
    tier->product = _products ? _products->GetByIdentifier(tiers[i].productId) : nullptr;
    tier->max = tiers[i].threshold;
    tier->min = i == 0 ? 0 : tiers[i - 1].threshold;
    tier->index = static_cast<std::int32_t>(i);
    tier->isExpired = tier->max < progress;
    tier->isClaimable = claimOpen;
    tier->isCurrent = progress <= tier->max && (i == 0 || tier->min <= progress);
    tier->isClaimed = IsClaimed(tier->product);
    model->products.push_back(std::move(tier));
  }

  const auto first = std::find_if(model->products.begin(), model->products.end(), [](const auto& tier) { return tier->isCurrent; });
  const std::ptrdiff_t c = first == model->products.end() ? -1 : first - model->products.begin();
  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(model->products.size()) - 1;
  // With thresholds 100, 200 and 300, progress 300 makes c 2 and the reward tier 2. Progress 150
  // makes c 1 and the reward tier 0, which the loop marked expired because 100 < 150; hence the
  // reset of isExpired below.
  std::ptrdiff_t reward = c == last && progress >= model->products[static_cast<std::size_t>(last)]->max ? c : c - 1;
  reward = std::max<std::ptrdiff_t>(reward, 0);
  auto& current = model->products[static_cast<std::size_t>(reward)];
  current->isCurrentReward = true;
  current->isExpired = false;
  return model;
}

// Keeps the input order; a mission without tiers throws out of the loop, so no partial list is
// returned.
std::vector<CommunityMissionViewModelPtr> CommunityMissionViewModelMapper::MapMany(const std::vector<CommunityMission>& missions) {
  std::vector<CommunityMissionViewModelPtr> models;
  models.reserve(missions.size());
  for (const auto& mission : missions) models.push_back(MapSingle(mission));
  return models;
}

}  // namespace VNT::Missions::Community

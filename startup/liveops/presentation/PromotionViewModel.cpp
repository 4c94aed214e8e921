/*
 * Decides when a promotion may be shown and builds promotions from the presenter's tuples.
 * IsVisible supplies the device clock and leaves the window test to IsVisibleAt, which depends
 * only on its argument and the fields.
 */
#include "startup/liveops/presentation/PromotionViewModel.h"

#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::LiveOps {

bool PromotionViewModel::CanDeeplink() const { return !deeplink.empty() || !messageId.empty(); }

bool PromotionViewModel::IsVisibleAt(std::int32_t now) const {
  if (!isEnabled) return false;
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  // Open-ended window: with start 100 and end 0 the tile shows from second 101 on.
  if (startTimestamp >= 1 && endTimestamp == 0) return startTimestamp < now;
  // With start 100 and end 200 it shows from 101 to 199; with start 0 and end 200, at seconds 1 to
  // 199.
  return startTimestamp < now && now < endTimestamp;
}

bool PromotionViewModel::IsVisible() const {
  // These two cases need no time, so they are settled before the clock is read.
  if (!isEnabled) return false;
  if (startTimestamp == 0 && endTimestamp == 0) return true;
  const std::int64_t seconds = Orvex::Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // Cut to 32 bits (it wraps in 2038).
  return IsVisibleAt(static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds)));
}

PromotionViewModelList PromotionViewModelMapper::MapMany(const std::vector<PromotionTuple>& promotions) {
  PromotionViewModelList viewModels;
  viewModels.reserve(promotions.size());
  for (const auto& promotion : promotions) viewModels.push_back(MapSingle(promotion));
  return viewModels;
}

PromotionViewModelPtr PromotionViewModelMapper::MapSingle(const PromotionTuple& promotion) const {
  auto viewModel = std::make_shared<PromotionViewModel>();
  // The names bind by position and must follow the order of PromotionTuple.
  const auto& [tag, imageUrl, deeplink, messageId, priority, isEnabled, startTimestamp, endTimestamp] = promotion;
  viewModel->tag = tag;
  viewModel->imageUrl = imageUrl;
  viewModel->deeplink = deeplink;
  viewModel->messageId = messageId;
  viewModel->priority = priority;
  viewModel->isEnabled = isEnabled;
  viewModel->startTimestamp = startTimestamp;
  viewModel->endTimestamp = endTimestamp;
  return viewModel;
}

}  // namespace VNT::LiveOps

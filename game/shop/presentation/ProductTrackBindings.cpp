#include "game/shop/presentation/ProductTrackBindings.h"

#include <algorithm>
#include <string>

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Shop {

namespace {

void SetEnabled(Engine::CanvasGroup& group, bool enabled, bool animated) {
  if (enabled) {
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(group, animated);
  } else {
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(group, animated);
  }
}

// Shows `url` on `image`, the current sprite standing in while it loads.
void LoadBackground(const std::shared_ptr<Orvex::Services::RemoteImageView>& image, const std::string& url) {
  std::weak_ptr<Orvex::Services::RemoteImageView> shown = image;
  image->Bind(url, image->sprite(), [shown] {
    if (auto view = shown.lock()) Orvex::Services::ApplySpriteAspectRatio(*view);
  }).Forget();
}

// Whether the entry's price is above what its balance holds. Without a product or price it is not
// (the count must not fail on a free or unpriced entry); without a balance it holds 0.
bool CostsMoreThanItsBalance(const ProductTrackProductViewModel& entry) {
  if (!entry.product || !entry.product->prices || entry.product->prices->empty()) return false;
  const std::int64_t balance = entry.balance ? entry.balance->amount : 0;
  return entry.product->prices->front().amount > balance;
}

}  // namespace

std::int32_t GetMissedCount(const ProductTrackViewModel& track) {
  const auto& entries = track.productTrackProducts;
  const auto available = static_cast<std::int32_t>(
      std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry && entry->isAvailable; }));
  const auto currentDay =
      std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry && entry->isCurrentDay; });
  const bool currentDayUnaffordable = currentDay != entries.end() && CostsMoreThanItsBalance(**currentDay);
  return available - (currentDayUnaffordable ? 0 : 1);
}

void ProductTrackHasMissedCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                   std::shared_ptr<ProductTrackViewModel> model) {
  if (model) SetEnabled(*group, GetMissedCount(*model) > 0, _animated);
}

void ProductTrackMissedAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                               std::shared_ptr<ProductTrackViewModel> model) {
  if (!model) return;
  const Engine::FormatArg missed = GetMissedCount(*model);
  FormatString(*text, _localizedString, std::span(&missed, 1));
}

void ProductTrackModeActiveRectTransformBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                      std::shared_ptr<ProductTrackViewModel> model) {
  if (model) SetEnabled(*group, (model->mode == _mode) == _enableCanvasGroup, false);
}

void ProductTrackProductCurrentCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                        std::shared_ptr<ProductTrackProductViewModel> model) {
  if (model) SetEnabled(*group, model->isCurrent, _animated);
}

void ProductTrackProductBackgroundRemoteSpriteBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                                            std::shared_ptr<ProductTrackProductViewModel> model) {
  if (model) LoadBackground(image, model->backgroundRemoteImageUrl);
}

void ProductTrackBackgroundRemoteSpriteBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                                     std::shared_ptr<ProductTrackViewModel> model) {
  if (model) LoadBackground(image, model->backgroundRemoteImageUrl);
}

}  // namespace VNT::Shop

/*
 * Each Bind here pushes one detail of a product track, or of a single day in it, into a UI
 * component, and a null model leaves that component as it was. The missed badge and its number
 * both go through GetMissedCount, so they rest on the same figure. The two next-claimable bindings
 * likewise share FirstDayNotTaken, so the canvas group and the timer describe the same day. Times
 * are measured against the server clock at the moment of the Bind call.
 */
#include "game/shop/presentation/ProductTrackBindings.h"

#include <algorithm>
#include <string>

#include "framework/core/time/ServerDateTime.h"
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
  // The callback holds the view weakly, so a pending load does not keep it alive; if the view is
  // gone by then, the aspect ratio step is skipped.
  std::weak_ptr<Orvex::Services::RemoteImageView> shown = image;
  image->Bind(url, image->sprite(), [shown] {
    if (auto view = shown.lock()) Orvex::Services::ApplySpriteAspectRatio(*view);
  }).Forget();
}

// Whether the entry's price is above what its balance holds. Without a product or price it is not
// (the count must not fail on a free or unpriced entry); without a balance it holds 0.
bool CostsMoreThanItsBalance(const ProductTrackProductViewModel& entry) {
  // Only the first price counts, and the comparison is strict: a price of 100 against a balance of
  // 100 is affordable.
  if (!entry.product || !entry.product->prices || entry.product->prices->empty()) return false;
  const std::int64_t balance = entry.balance ? entry.balance->amount : 0;
  return entry.product->prices->front().amount > balance;
}

}  // namespace

// Counts the available entries and takes one off unless the current day is unaffordable. With 3
// available the result is 2 when the current day can be paid for, and 3 when it cannot. A track
// without a current day also loses one, so the result is -1 when nothing is available; callers
// must compare with > 0 rather than != 0.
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
  // The flag inverts the test: when `_enableCanvasGroup` is false, the group is on in every mode
  // except `_mode`.
  if (model) SetEnabled(*group, (model->mode == _mode) == _enableCanvasGroup, false);
}

void ProductTrackProductCurrentCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                        std::shared_ptr<ProductTrackProductViewModel> model) {
  // Reads `isCurrent`, a separate field from the `isCurrentDay` that GetMissedCount looks for.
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

// Goes by list order and `isPurchased` alone, so the day returned need not be available yet. Null
// once every day is purchased.
ProductTrackProductViewModelPtr FirstDayNotTaken(const ProductTrackViewModel& track) {
  for (const auto& day : track.productTrackProducts) {
    if (day && !day->isPurchased) return day;
  }
  return nullptr;
}

void ProductTrackDurationTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                std::shared_ptr<ProductTrackViewModel> model) {
  if (!text || !model) return;
  text->SetText(FormatTimer(model->endTimestamp - Orvex::Core::ServerDateTime::CurrentTimestamp()));
}

void ProductTrackNextClaimableProductCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                              std::shared_ptr<ProductTrackViewModel> model) {
  // Enabled while the balance is still short of the day's price: 2 held against a price of 3
  // enables it, 3 against 3 does not. A missing day, product, price list or balance disables the
  // group instead of leaving it.
  if (!group || !model) return;
  const auto day = FirstDayNotTaken(*model);
  bool enabled = false;
  if (day && day->product && day->product->prices && day->balance) {
    const std::int64_t currencyId = day->balance->currency ? day->balance->currency->id : 0;
    for (const auto& price : *day->product->prices) {
      // Only the price in the balance's own currency is comparable; the first match decides, and
      // without one the group stays disabled.
      if (price.currency && price.currency->id == currencyId) {
        enabled = day->balance->amount < price.amount;
        break;
      }
    }
  }
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, enabled, false);
}

void ProductTrackNextClaimableProductTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                            std::shared_ptr<ProductTrackViewModel> model) {
  // In UnlockAlways mode the text is left untouched, as it is when no unpurchased day or no
  // balance exists.
  if (!text || !model || model->mode == ProductTrackViewModel::Mode::UnlockAlways) return;
  const auto day = FirstDayNotTaken(*model);
  if (!day || !day->balance) return;
  text->SetText(FormatTimer(day->balance->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::CurrentTimestamp())));
}

void ProductTrackTotalDaysTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                            std::shared_ptr<ProductTrackViewModel> model) {
  if (!text || !model) return;
  const Engine::FormatArg days = model->totalDays;
  FormatString(*text, _formatLocalizedString, std::span(&days, 1));
}

void ProductTrackTitleLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                 std::shared_ptr<ProductTrackViewModel> model) {
  if (!text || !model) return;
  for (const auto& entry : _data) {
    // The first entry for the track's mode wins; without one the text stays.
    if (entry.mode != model->mode) continue;
    if (entry.shouldShowCount) {
      // This is the length of the list, null entries included, not the `totalDays` shown by
      // ProductTrackTotalDaysTextBinding.
      const Engine::FormatArg count = static_cast<std::int32_t>(model->productTrackProducts.size());
      FormatString(*text, entry.localizedString, std::span(&count, 1));
    } else {
      FormatString(*text, entry.localizedString, {});
    }
    return;
  }
}

void ProductTrackProductBindableView::Bind(std::shared_ptr<ProductTrackProductViewModel> day) {
  BaseBindableView::Bind(day);
  // The nested view receives the day's product even when that is null, but a null day does not
  // reach it, so it keeps its previous binding.
  if (day && _productBindableView) _productBindableView->Bind(day->product);
}

}  // namespace VNT::Shop

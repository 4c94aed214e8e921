#pragma once
// The binding assets of the shop's daily product track: the missed-days mark and count, the
// mode's canvas group, the current entry's mark and the two background pictures.
//
// Missed count: the entries whose `isAvailable` is set, less 1 unless the first entry of the
// current day costs more than its balance holds (its product's first price against the balance's
// amount). A current-day entry without a product or price counts as not above the balance, and
// one without a balance as holding 0. Pictures keep the view's current sprite while loading, load
// over https only (RemoteImageView) and give their aspect ratio to the fitter beside them.
// Main thread only.
#include <cstdint>
#include <memory>

#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/RectTransformBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"
#include "game/shop/presentation/ProductTrackViewModel.h"

namespace VNT::Shop {

using ProductTrackProductViewModel = ProductTrackViewModel::ProductTrackProductViewModel;

std::int32_t GetMissedCount(const ProductTrackViewModel& track);

// Enabled while the track has missed days, else disabled; faded when `_animated`.
class ProductTrackHasMissedCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<ProductTrackViewModel> {
 public:
  bool _animated = false;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductTrackViewModel> model) override;
};

// `_localizedString` formatted with the missed count.
class ProductTrackMissedAmountTextBinding final : public Orvex::Presentation::TextBinding<ProductTrackViewModel> {
 public:
  Engine::LocalizedString _localizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<ProductTrackViewModel> model) override;
};

// Enabled when (the track's mode is `_mode`) equals `_enableCanvasGroup`, else disabled; at once.
class ProductTrackModeActiveRectTransformBinding final
    : public Orvex::Presentation::CanvasGroupBinding<ProductTrackViewModel> {
 public:
  ProductTrackViewModel::Mode _mode = ProductTrackViewModel::Mode::UnlockAlways;
  bool _enableCanvasGroup = true;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductTrackViewModel> model) override;
};

// Enabled on the current entry, else disabled; faded when `_animated`.
class ProductTrackProductCurrentCanvasGroupBinding final
    : public Orvex::Presentation::CanvasGroupBinding<ProductTrackProductViewModel> {
 public:
  bool _animated = false;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductTrackProductViewModel> model) override;
};

class ProductTrackProductBackgroundRemoteSpriteBinding final
    : public Orvex::Services::RemoteSpriteBinding<ProductTrackProductViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
            std::shared_ptr<ProductTrackProductViewModel> model) override;
};

class ProductTrackBackgroundRemoteSpriteBinding final : public Orvex::Services::RemoteSpriteBinding<ProductTrackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image, std::shared_ptr<ProductTrackViewModel> model) override;
};

// ---- The track's countdowns, next-claimable mark, day count and title ----
//
//   DurationTimerText          the time format of (`endTimestamp` - the server's now)
//   NextClaimableCanvasGroup   the first day not taken: on exactly when its product has a price in
//                              the balance's currency above the balance's amount; none: off (at once)
//   NextClaimableTimerText     not in UnlockAlways: the seconds until the balance's next refill, for
//                              the first day not taken; none (or UnlockAlways): the text unchanged
//   TotalDaysText              `_formatLocalizedString` formatted with `totalDays`
//   TitleLocalizedText         the first `_data` entry of the track's mode, formatted with the
//                              number of days when `shouldShowCount`; no entry: unchanged

// The first day not taken, or none.
ProductTrackProductViewModelPtr FirstDayNotTaken(const ProductTrackViewModel& track);

class ProductTrackDurationTimerTextBinding final : public Orvex::Presentation::TimerTextBinding<ProductTrackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<ProductTrackViewModel> model) override;
};

class ProductTrackNextClaimableProductCanvasGroupBinding final
    : public Orvex::Presentation::CanvasGroupBinding<ProductTrackViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<ProductTrackViewModel> model) override;
};

class ProductTrackNextClaimableProductTimerTextBinding final
    : public Orvex::Presentation::TimerTextBinding<ProductTrackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<ProductTrackViewModel> model) override;
};

class ProductTrackTotalDaysTextBinding final : public Orvex::Presentation::TextBinding<ProductTrackViewModel> {
 public:
  Engine::LocalizedString _formatLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<ProductTrackViewModel> model) override;
};

class ProductTrackTitleLocalizedTextBinding final : public Orvex::Presentation::TextBinding<ProductTrackViewModel> {
 public:
  struct Entry {
    ProductTrackViewModel::Mode mode = ProductTrackViewModel::Mode::UnlockAlways;
    Engine::LocalizedString localizedString;
    bool shouldShowCount = false;
  };
  std::vector<Entry> _data;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<ProductTrackViewModel> model) override;
};

// ---- Bindable views and binding components ----

class ProductTrackBindableView : public Orvex::Presentation::BaseBindableView<ProductTrackViewModel> {};

// Its own bindings, then the day's product into `_productBindableView`.
class ProductTrackProductBindableView : public Orvex::Presentation::BaseBindableView<ProductTrackProductViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<ProductTrackProductViewModel> day) override;
  std::shared_ptr<Orvex::Economy::ProductBindableView> _productBindableView;
};

class ProductTrackCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<ProductTrackViewModel> {};
class ProductTrackLocalizedTextBindingWrapper
    : public Orvex::Presentation::LocalizedTextBindingWrapper<ProductTrackViewModel> {};
class ProductTrackRectTransformBindingWrapper
    : public Orvex::Presentation::RectTransformBindingWrapper<ProductTrackViewModel> {};
class ProductTrackRemoteImageBindingWrapper : public Orvex::Services::RemoteSpriteBindingWrapper<ProductTrackViewModel> {};
class ProductTrackTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<ProductTrackViewModel> {};
// Re-binds on every tick of the timestamp ticker, so the countdowns move.
class ProductTrackTimerTextBindingWrapper : public Orvex::Presentation::TimerTextBindingWrapper<ProductTrackViewModel> {};
class ProductTrackProductCanvasGroupBindingWrapper
    : public Orvex::Presentation::CanvasGroupBindingWrapper<ProductTrackProductViewModel> {};
class ProductTrackProductRemoteSpriteBindingWrapper
    : public Orvex::Services::RemoteSpriteBindingWrapper<ProductTrackProductViewModel> {};

}  // namespace VNT::Shop

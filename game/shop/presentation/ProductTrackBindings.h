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

#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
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

}  // namespace VNT::Shop

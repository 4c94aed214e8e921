#pragma once
// The binding assets of a promotion tile: its label, the label's visibility and its picture. The
// picture keeps the view's current sprite as placeholder while loading (https only, see
// RemoteImageView). Main thread only.
#include <memory>

#include "startup/liveops/presentation/PromotionViewModel.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/services/memory/presentation/RemoteSpriteBinding.h"

namespace VNT::LiveOps {

class PromotionTagTextBinding final : public Orvex::Presentation::TextBinding<PromotionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PromotionViewModel> model) override;
};

// Alpha 0 for an empty tag, else 1; interactivity is left alone.
class PromotionTagCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<PromotionViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<PromotionViewModel> model) override;
};

class PromotionImageTextureBinding final : public Orvex::Services::RemoteSpriteBinding<PromotionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image, std::shared_ptr<PromotionViewModel> model) override;
};

}  // namespace VNT::LiveOps

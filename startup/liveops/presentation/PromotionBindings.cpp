/*
 * Writes a promotion's label, label visibility and picture into the tile's components; a null
 * model changes nothing.
 */
#include "startup/liveops/presentation/PromotionBindings.h"

namespace VNT::LiveOps {

void PromotionTagTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PromotionViewModel> model) {
  if (model) text->SetText(model->tag);
}

void PromotionTagCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                          std::shared_ptr<PromotionViewModel> model) {
  // The tag decides visibility by alpha alone, so the group's object stays active.
  if (model) SetAlpha(*group, !model->tag.empty());
}

void PromotionImageTextureBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                        std::shared_ptr<PromotionViewModel> model) {
  if (!model) return;
  // Held weakly, so a load that finishes after the view is gone does nothing.
  std::weak_ptr<Orvex::Services::RemoteImageView> shown = image;
  image->Bind(model->imageUrl, image->sprite(), [shown] {
    if (auto view = shown.lock()) Orvex::Services::ApplySpriteAspectRatio(*view);
  }).Forget();
}

}  // namespace VNT::LiveOps

/*
 * Runs the colour fade of the sprite loader template: it stops the loader's previous fade, then
 * tweens the image from its current colour to opaque white.
 */
#include "framework/ui/assets/UISpriteAssetReferenceComponent.h"

#include "engine/anim/Tweening.h"

namespace Orvex::UI::internal {

void PlayImageFadeIn(UIImageView& image, Engine::Tween& tween, float duration, Engine::Ease ease,
                     const Engine::Object& link) {
  tween.Kill();
  // The tween can outlast the image, so both callbacks look it up on each call and skip a missing
  // one.
  Engine::ComponentRef<UIImageView> target = &image;
  auto fade = Engine::Tweening::To<Engine::Color>(
      [target] {
        auto* view = target.get();
        return view ? view->color() : Engine::Color::white();
      },
      [target](Engine::Color color) {
        if (auto* view = target.get()) view->SetColor(color);
      },
      Engine::Color::white(), duration);
  fade.SetEase(ease).SetLink(link);
  tween = fade;
}

}  // namespace Orvex::UI::internal

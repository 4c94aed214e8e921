#pragma once
// UISpriteAssetReferenceComponent<TAssetReference>: the loader of a sprite into a UIImageView that
// fades the image in while the load runs.
//
//   loading starts   the image turns transparent (0, 0, 0, 0), then fades to opaque white over
//                    `_fadeDuration` with `_ease` (the fade is linked to the loader's object)
//   sprite arrives   the image view is given it (an announced sprite change)
//   loading ends     the running fade jumps to its end and the image is opaque white
//
// So a load that completes within the frame shows no fade; a slow one fades in meanwhile. A new
// fade kills the running one without completing it; destroying the loader kills its fade. A
// missing target image is left alone.
// Main thread only.
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/assets/AssetReferenceComponent.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::UI {

namespace internal {
// Kills `tween` without completing it and starts the image's fade to opaque white in its place.
void PlayImageFadeIn(UIImageView& image, Engine::Tween& tween, float duration, Engine::Ease ease,
                     const Engine::Object& link);
}  // namespace internal

template <class TAssetReference>
class UISpriteAssetReferenceComponent : public AssetReferenceComponent<UIImageView, TAssetReference, Engine::Sprite> {
 public:
  float _fadeDuration = 0.25f;
  Engine::Ease _ease = Engine::Ease::OutCubic;
  Engine::Tween _colorFadeTween;

  void PlayFadeInTween(UIImageView* component) {
    if (!component) return;
    internal::PlayImageFadeIn(*component, _colorFadeTween, _fadeDuration, _ease, LinkObject());
  }

 protected:
  void SetLoadingEnabled(UIImageView* component, bool isLoading) override {
    if (!component) return;
    if (isLoading) {
      component->SetColor(Engine::Color::clear());
      PlayFadeInTween(component);
    } else {
      _colorFadeTween.Complete();
      component->SetColor(Engine::Color::white());
    }
  }
  void OnAssetLoaded(std::shared_ptr<Engine::Sprite> asset, UIImageView* component) override {
    if (component) component->SetSprite(std::move(asset));
  }
  // The fade belongs to this loader: it stops with it even where the object lives on.
  void OnDestroy() override {
    _colorFadeTween.Kill();
    AssetReferenceComponent<UIImageView, TAssetReference, Engine::Sprite>::OnDestroy();
  }

  // The object the fade dies with: the loader's own, or the loader itself when it has none.
  const Engine::Object& LinkObject() const {
    if (auto* object = this->GetGameObject()) return *object;
    return *this;
  }
};

}  // namespace Orvex::UI

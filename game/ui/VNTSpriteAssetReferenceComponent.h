#pragma once
// VNTSpriteAssetReferenceComponent<TAssetReference>: the game kit's sprite loader. With
// `_shouldFadeInOnWillLoad` (the default) it behaves as the framework's sprite loader: the image
// turns transparent and fades in while the load runs, and is opaque white when it ends. Without
// it the image stays transparent while loading and fades in from transparent over `_fadeDuration`
// only once the sprite has arrived. Main thread only.
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/ui/assets/UISpriteAssetReferenceComponent.h"

namespace VNT::UI {

template <class TAssetReference>
class VNTSpriteAssetReferenceComponent : public Orvex::UI::UISpriteAssetReferenceComponent<TAssetReference> {
  using Base = Orvex::UI::UISpriteAssetReferenceComponent<TAssetReference>;

 public:
  bool _shouldFadeInOnWillLoad = true;

 protected:
  void SetLoadingEnabled(Orvex::UI::UIImageView* component, bool isLoading) override {
    if (_shouldFadeInOnWillLoad) return Base::SetLoadingEnabled(component, isLoading);
    if (component) component->SetColor(Engine::Color::clear());
  }
  void OnAssetLoaded(std::shared_ptr<Engine::Sprite> asset, Orvex::UI::UIImageView* component) override {
    Base::OnAssetLoaded(asset, component);
    if (!_shouldFadeInOnWillLoad) this->PlayFadeInTween(component);
  }
};

}  // namespace VNT::UI

#pragma once
// The binding asset and binding component that feed an address from a view model into a
// RemoteImageView. A concrete binding overrides Bind(component, model) and calls component->Bind
// with the model's address, a placeholder (none, the sprite shown now, or a designer's sprite) and
// an optional callback, which may read the shown sprite's texture size (ApplySpriteAspectRatio).
#include "engine/content/Texture2D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteImageView.h"

namespace Orvex::Services {

template <Presentation::Bindable TViewModel>
class RemoteSpriteBinding : public Presentation::BaseBinding<RemoteImageView, TViewModel> {};

template <Presentation::Bindable TViewModel>
class RemoteSpriteBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, RemoteSpriteBinding<TViewModel>, RemoteImageView> {};

// Gives the aspect-ratio fitter on the view's object the shown sprite's texture width over height;
// nothing without a fitter, a sprite or a texture of some height.
inline void ApplySpriteAspectRatio(RemoteImageView& view) {
  const auto& sprite = view.sprite();
  if (!sprite || !sprite->texture() || sprite->texture()->Height() <= 0) return;
  if (auto fitter = view.GetComponent<Engine::AspectRatioFitter>())
    fitter->SetAspectRatio(static_cast<float>(sprite->texture()->Width()) / static_cast<float>(sprite->texture()->Height()));
}

}  // namespace Orvex::Services

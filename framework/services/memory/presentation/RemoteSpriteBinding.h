#pragma once
// The binding asset and binding component that feed an address from a view model into a
// RemoteImageView. A concrete binding overrides Bind(component, model) and calls component->Bind
// with the model's address, a placeholder (none, the sprite shown now, or a designer's sprite) and
// an optional callback, which may read the shown sprite's texture size.
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/services/memory/presentation/RemoteImageView.h"

namespace Orvex::Services {

template <Presentation::Bindable TViewModel>
class RemoteSpriteBinding : public Presentation::BaseBinding<RemoteImageView, TViewModel> {};

template <Presentation::Bindable TViewModel>
class RemoteSpriteBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TViewModel, RemoteSpriteBinding<TViewModel>, RemoteImageView> {};

}  // namespace Orvex::Services

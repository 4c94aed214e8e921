#pragma once
// The background routine both marketing popup bases share (BaseLiveOpsView, BaseMarketingPopupView):
// hide the content, load the template's background, show the content once it has a texture; on a
// failure tell the popup's handler and destroy the popup. The popup is held weakly across the wait:
// once it is destroyed (which already told its handler) nothing here touches it again.
// Not for direct use.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

namespace VNT::UI::internal {

template <class TPopup>
Engine::Task<void> LoadPopupBackgroundAsync(Engine::WeakGuard<TPopup> guard, std::function<void()> TPopup::*handler,
                                            std::shared_ptr<Orvex::Services::IRemoteTextureDataSource> source,
                                            std::string file) {
  std::exception_ptr failure;
  std::shared_ptr<Engine::Texture2D> texture;
  try {
    texture = co_await LiveOpsBackgroundSource::LoadAsync(std::move(source), std::move(file));
  } catch (...) {
    failure = std::current_exception();
  }
  auto self = guard.Lock();
  if (!self || self->isNullOrDestroyed()) co_return;
  if (!failure) {
    try {
      if (auto* background = self->_backgroundImageView.get()) background->SetTexture(texture);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (failure) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI,
                            "The popup's background could not be loaded: " + Engine::DescribeException(failure),
                            self.get());
    Orvex::Core::Extensions::SafeInvoke((*self).*handler);
    Engine::Destroy(self->GetGameObject());
    co_return;
  }
  // A download that ends without a texture leaves the content hidden and the popup open.
  auto* background = self->_backgroundImageView.get();
  if (background && background->texture())
    if (auto* group = self->_contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
}

// Hides the content at once and starts the load, which runs detached.
template <class TPopup>
void LoadPopupBackground(TPopup& popup, std::function<void()> TPopup::*handler, std::string file) {
  if (auto* group = popup._contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
  LoadPopupBackgroundAsync(Engine::WeakGuard<TPopup>(&popup), handler, popup._remoteTextureDataSource, std::move(file))
      .Forget();
}

}  // namespace VNT::UI::internal

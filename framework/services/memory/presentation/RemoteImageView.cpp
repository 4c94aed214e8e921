/*
 * Binds an image view to an address in two steps: the placeholder at once, then the picture when
 * its holder arrives. The current address serves as the ticket that tells a late answer whether it
 * is still wanted.
 */
#include "framework/services/memory/presentation/RemoteImageView.h"

#include "engine/base/Color.h"
#include "framework/services/memory/RefSprite.h"

namespace Orvex::Services {

Engine::Task<void> RemoteImageView::Bind(std::string url, std::shared_ptr<Engine::Sprite> placeholder,
                                         std::function<void()> onBind) {
  // Set before BindAsync starts, because a cached holder can be delivered within the call and is
  // compared with this value.
  _currentUrl = url;
  ShowPlaceholder(placeholder);
  return BindAsync(Engine::WeakGuard(this), std::move(url), std::move(placeholder), std::move(onBind),
                   _remoteTextureDataSource);
}

void RemoteImageView::ShowPlaceholder(const std::shared_ptr<Engine::Sprite>& placeholder) {
  SetColor(placeholder ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 0));
  SetSprite(placeholder);
}

// Static, with the source passed in, so nothing touches the view after a wait except through the
// guard.
Engine::Task<void> RemoteImageView::BindAsync(Engine::WeakGuard<RemoteImageView> guard, std::string url,
                                              std::shared_ptr<Engine::Sprite> placeholder,
                                              std::function<void()> onBind,
                                              std::shared_ptr<IRemoteTextureDataSource> source) {
  bool failed = false;
  try {
    std::shared_ptr<RefSprite> holder;
    if (source) holder = co_await source->GetSpriteReferenceAsync(url);
    if (!holder) {
      failed = true;
    } else if (holder->RefObject()) {
      auto self = guard.Lock();
      if (!self || self->_currentUrl != url) {
        holder->Release(false);  // destroyed, or a newer Bind took over: this answer is not shown
      } else {
        // Given back only after the new one is taken: the same holder again keeps its picture.
        auto previous = std::exchange(self->_refSprite, holder);
        if (previous) previous->Release(false);
        self->SetSprite(holder->RefObject());
        self->SetColor(Engine::Color(1, 1, 1, 1));
        if (onBind) onBind();
      }
    }
  } catch (...) {
    // Also reached when onBind throws, so the returned task still completes normally.
    failed = true;
  }
  if (!failed) co_return;
  auto self = guard.Lock();
  if (!self || self->_currentUrl != url) co_return;
  self->SetSprite(placeholder);
  self->_currentUrl.clear();
}

void RemoteImageView::OnDestroy() {
  // The member is emptied before the release, so a second call finds nothing to give back.
  if (auto held = std::exchange(_refSprite, nullptr)) held->Release(false);
  UI::BaseImageView::OnDestroy();
}

}  // namespace Orvex::Services

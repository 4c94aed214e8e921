/*
 * Switches a tile's looks and fades its content by handing the work to child parts and to the
 * canvas group helpers. Those parts are template references, looked up at each call, and one that
 * is absent turns its step into a no-op. Waking sets the starting look; later calls change styles,
 * overlay or opacity on their own.
 */
#include "engine/async/WeakGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace Orvex::Presentation {

namespace Fades = UI::CanvasGroupExtensions;

void TileUnavailableOverlayView::Configure(bool isUnavailable, const Engine::LocalizedString& reason) {
  if (auto* group = _unavailableCanvasGroup.get()) Fades::SetCanvasGroupEnabled(*group, isUnavailable, false);
  if (auto* text = _unavailableLocalizedText.get()) text->SetStringReference(reason);
}

void TileViewControllerView::Awake() {
  BaseViewControllerView::Awake();
  // Runs before the early return, so the default style is also applied outside play mode and
  // without a content group.
  SetTileToDefaultState();
  if (!_fadeOutContentCanvasGroupOnAwake || !Engine::Application::isPlaying()) return;
  auto* content = _contentCanvasGroup.get();
  if (!content) return;
  // Hiding first makes the fade-in start from zero instead of the opacity set in the template.
  Fades::DisableCanvasGroup(*content, false);
  if (_fadeInContentCanvasGroupOnAwake) Fades::EnableCanvasGroup(*content, true, Fades::kDefaultDuration, Fades::kDefaultEase, 0);
}

void TileViewControllerView::DidFailToLoadData() {
  const auto* object = GetGameObject();
  // Without a game object the name is empty and the text reads "Failed to load data for: !".
  Core::Log::Error(Core::LogChannel::General, "Failed to load data for: " + (object ? object->Name() : std::string()) + "!");
}

void TileViewControllerView::SetTileToDefaultState() {
  if (auto* styles = _styleBootstrap.get()) styles->ApplyStyles(UI::StyleBootstrap::State::Default);
}

void TileViewControllerView::SetTileToClaimableState() {
  if (auto* styles = _styleBootstrap.get()) styles->ApplyStyles(UI::StyleBootstrap::State::Highlighted);
}

void TileViewControllerView::SetTileToUnavailable(bool value, const Engine::LocalizedString& reason) {
  if (auto* overlay = unavailableOverlayView.get()) overlay->Configure(value, reason);
}

void TileViewControllerView::FadeInContent(bool animated) {
  if (auto* content = _contentCanvasGroup.get()) Fades::EnableCanvasGroup(*content, animated);
}

void TileViewControllerView::FadeOutContent(bool animated) {
  if (auto* content = _contentCanvasGroup.get()) Fades::DisableCanvasGroup(*content, animated);
}

void TileViewControllerView::FadeOutInContent(bool animated, std::function<void()> onFadeOutCompleted) {
  auto* content = _contentCanvasGroup.get();
  if (!content) return;
  // Content already hidden needs no fade-out, so the swap happens immediately.
  if (content->alpha() == 0) {
    if (onFadeOutCompleted) onFadeOutCompleted();
    Fades::EnableCanvasGroup(*content, true);
    return;
  }
  Fades::DisableCanvasGroup(*content, animated, Fades::kDefaultDuration, Fades::kDefaultEase, 0,
                            [guard = Engine::WeakGuard<TileViewControllerView>(this),
                             callback = std::move(onFadeOutCompleted)] {
                              auto self = guard.Lock();
                              // The fade can outlast the view, so the view is checked before the
                              // callback, which may touch it. The group is then looked up again
                              // rather than kept as a raw pointer.
                              if (!self || self->isNullOrDestroyed()) return;
                              if (callback) callback();
                              if (auto* group = self->_contentCanvasGroup.get()) Fades::EnableCanvasGroup(*group, true);
                            });
}

}  // namespace Orvex::Presentation

#pragma once
// TileViewControllerView (a tile base's `View`): the base of every tile's view. It holds the
// content canvas group that every fade moves, the tile's style states, its title, status and
// unavailable-overlay parts, and the parameters the tile hands to the screen it opens.
//
//   Awake                  SetTileToDefaultState (the virtual slot, so a feature view's runs);
//                          then, with `_fadeOutContentCanvasGroupOnAwake` while the application is
//                          playing, the content is hidden at once (alpha 0, input off) and, when
//                          `_fadeInContentCanvasGroupOnAwake` is also set, faded in (0.2 s in-out
//                          sine); the fade-in flag alone does nothing
//   SetTileToDefaultState / SetTileToClaimableState   the Default / Highlighted styles
//   SetTileToEnabled       a hook for feature views
//   SetTileToUnavailable   the overlay's Configure
//   GetDeeplinkParameters  a new, empty map here; feature views fill theirs
//   DidFailToLoadData      logs "Failed to load data for: <object name>!" (channel General)
//
// Fades of the content, all 0.2 s in-out sine without delay (CanvasGroupExtensions: input at once,
// alpha with the fade): FadeInContent, FadeOutContent, and FadeOutInContent for swapping what the
// tile shows: on content at exactly zero opacity the callback runs at once and the content fades
// in; otherwise it fades out (animated as asked), the callback runs when that completes, and the
// content fades in. The fade-in is always animated. A view destroyed meanwhile gets no callback.
// Main thread.
#include <functional>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/tiles/TileStatusTextView.h"
#include "framework/presentation/tiles/TileTitleView.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/ui/styling/StyleBootstrap.h"

namespace Orvex::Presentation {

class TileViewControllerView : public BaseViewControllerView {
 public:
  void DidFailToLoadData() override;
  virtual void SetTileToDefaultState();
  virtual void SetTileToClaimableState();
  virtual void SetTileToEnabled(bool value) {}
  virtual std::shared_ptr<Core::Dictionary> GetDeeplinkParameters() { return std::make_shared<Core::Dictionary>(); }
  void SetTileToUnavailable(bool value, const Engine::LocalizedString& reason);

  void FadeInContent(bool animated);
  void FadeOutContent(bool animated);
  void FadeOutInContent(bool animated, std::function<void()> onFadeOutCompleted = {});

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<TileTitleView> titleView;
  Engine::ComponentRef<TileStatusTextView> statusView;
  Engine::ComponentRef<UI::StyleBootstrap> _styleBootstrap;
  bool _fadeOutContentCanvasGroupOnAwake = false;
  bool _fadeInContentCanvasGroupOnAwake = false;
  Engine::ComponentRef<TileUnavailableOverlayView> unavailableOverlayView;

 protected:
  void Awake() override;
};

}  // namespace Orvex::Presentation

#pragma once
// A plain full-screen cover kept across scene loads (a second copy waking in a later scene removes
// itself), to be bound to controls or animations in the scene. Show(Foreground) puts it in front
// (overriding its parents' sorting, the foreground layer, order 100), Show(Background) behind (no
// override, the background layer, order 1); then it is made opaque. Hide makes it transparent.
// The loading screen the start-up shows is another one (the UI kit's). Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/container/Singleton.h"

namespace VNT::Startup {

class LoadingScreenSingleton final : public Orvex::Core::PersistentSceneSingleton<LoadingScreenSingleton> {
 public:
  enum class Layer { Background = 0, Foreground = 1 };

  // Set in the scene.
  std::shared_ptr<Engine::Canvas> _canvas;
  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  std::int32_t _backgroundLayer = 0;
  std::int32_t _foregroundLayer = 0;

  void Show(Layer layer);
  void SendToFront();
  void SendToBack();
  void Hide();
};

}  // namespace VNT::Startup

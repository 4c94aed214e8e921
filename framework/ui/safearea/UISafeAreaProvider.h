#pragma once
// The scene's safe-area service. Every frame it compares the screen's safe area with the one it
// last saw; on a change it adds `_androidDefaultInset` on each side where the safe area reaches the
// screen edge and hands the insets to every registered consumer, lowest priority first (equal
// priorities in registration order). Consumers registered during a frame are applied just before
// the canvases render, from the lowest newly registered priority up. Nothing is applied while the
// resulting area is the whole screen.
//
//   auto provider = UISafeAreaProvider::Instance();
//   provider->Register(consumer);                 // applied before the next render
//   provider->SetSafeAreaRecalculationEnabled(false);
//
// Hooks: Awake subscribes to the before-render event, Start takes the render mode's canvas from the
// scene's UIWindow, Update watches the screen, OnDestroy unsubscribes. Main thread only.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector4.h"
#include "engine/ui/Canvas.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/safearea/IUISafeArea.h"
#include "framework/ui/safearea/IUISafeAreaProvider.h"

namespace Orvex::UI {

class UISafeAreaProvider : public Core::SceneSingleton<UISafeAreaProvider>, public IUISafeAreaProvider {
 public:
  UISafeAreaProvider();

  struct Entry {
    unsigned int priority = 0;
    int objectId = 0;
    // Weak: a consumer unregisters when destroyed, and one gone meanwhile is skipped.
    std::weak_ptr<IUISafeArea> consumer;
  };

  void Register(const std::shared_ptr<IUISafeArea>& safeArea);
  void Unregister(const IUISafeArea& safeArea);
  void SetSafeAreaRecalculationEnabled(bool isEnabled) override;

  const std::vector<Entry>& safeAreas() const noexcept { return _safeAreas; }
  Engine::Rect currentSafeArea() const noexcept { return _currentSafeArea; }
  Engine::Vector4 inset() const noexcept { return _inset; }
  Engine::Vector4 outset() const noexcept { return _outset; }

  // Editor data.
  int _androidDefaultInset = 24;
  std::weak_ptr<Engine::Canvas> _rootCanvas;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnWillRenderCanvases();
  void ApplyFrom(int priority);

  std::vector<Entry> _safeAreas;
  Engine::Rect _currentSafeArea;
  Engine::Rect _safeAreaReferenceForComparison;
  bool _isDirty = false;
  int _reloadFromPriority = -1;
  Engine::Vector4 _inset;
  Engine::Vector4 _outset;
  bool _shouldRecalculateOnSafeAreaChange = true;
  Engine::Rect _defaultSafeArea;
  Engine::Event<>::Token _renderSubscription = 0;
};

}  // namespace Orvex::UI

#pragma once
// UILoadingScreenSingleton: the one full-screen loading overlay, kept across scene loads. It covers
// the start-up scenes and a game mode's match preparation with a style's art, logo, a random tip,
// a progress bar with its percentage, the application version and the player's id, and offers a
// restart when a style's maximum duration runs out.
//
//   auto& screen = *UILoadingScreenSingleton::Instance();
//   screen.SetProgress(0, 0);
//   screen.ShowProgressBar(true).ConfigureProgressBar(0, 100).Show(Layer::Background, "default");
//   screen.SetProgress(40, 0.5f);                  // range units; GetProgress() answers 0..1
//   screen.Hide(true, [] { ... });                 // after the style's minimum duration
//
// Show(layer, style, animated, completion), in this order: the layer (and its appear/disappear
// event) always changes; visible with the same style, nothing more happens (no completion); else
// the back button goes off, the state becomes Visible, the style is applied (art loads, logo,
// tip, colours, version and id texts), both canvas groups are enabled, the bar goes to 0, the
// appear sequence plays (at its end: the fake progress for styles other than "default" with a
// minimum duration, then the completion), and the taking-too-long watch starts for styles with a
// maximum duration.
//
// Hide(animated, completion): the watch stops; after the style's minimum duration the bar jumps
// to its top, the back button comes on, and the content fades (not animated: always a 0.2 s fade;
// animated: the disappear sequence); at the end the bar goes to 0, both art images are emptied
// and made transparent, the completion runs and the state becomes Hidden (the completion runs
// before the state changes when not animated, after it when animated).
//
// The watch: after the stored length the taking-too-long alert ("LoadScreen" table) is published;
// its button dismisses it and then requests a restart. Pausing the application stops the watch
// but keeps its length; resuming starts it again with its full length (a pause must not disarm
// it, or a load that hangs after the player switched apps would never offer the restart). Hide
// ends it for good.
//
// Main thread only; waits are routines and tweens linked to the screen's object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "startup/IUser.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Tween.h"
#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/overrides/ConditionalOverrideConditions.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"
#include "game/ui/VNTNonAtlassedSpriteAssetReferenceComponent.h"

namespace Engine {
class Scene;
}
namespace Orvex::Presentation {
class UINavigationController;
}

namespace VNT::UI {

class UILoadingScreenSingleton : public Orvex::Core::PersistentSceneSingleton<UILoadingScreenSingleton> {
 public:
  enum class Layer : int32_t { Background = 0, Foreground = 1 };
  enum class State : int32_t { Hidden = 0, Visible = 1 };

  // ---- Operations (those returning the screen chain) -------------------------------------------
  void Show(Layer layer, std::string styleIdentifier = "default", bool animated = false,
            std::function<void()> completion = {});
  void Hide(bool animated, std::function<void()> completion = {});
  UILoadingScreenSingleton& SetLayer(Layer layer);
  // `value` in the bar's range units, tweened over `duration` seconds (a running one completes first).
  void SetProgress(float value, float duration = 0);
  // The bar's normalized fill, 0..1.
  float GetProgress() const;
  UILoadingScreenSingleton& ConfigureProgressBar(float min, float max);
  UILoadingScreenSingleton& ShowProgressBar(bool animated);
  UILoadingScreenSingleton& HideProgressBar(bool animated);
  UILoadingScreenSingleton& ConfigureWithStyle(std::string styleIdentifier);

  // The override while "default" is asked for and the event holds; else the first definition of
  // the identifier; else the first "default" one.
  std::shared_ptr<UILoadingScreenLayoutDefinition> GetDefinitionByStyleIdentifier(const std::string& styleIdentifier) const;
  // A random tip of the current style's table in the current locale; empty without a table.
  std::string GetLocalizedTip() const;

  State state() const noexcept { return _state; }
  const std::string& styleIdentifier() const noexcept { return _styleIdentifier; }
  const std::shared_ptr<UILoadingScreenLayoutDefinition>& currentDefinition() const noexcept { return _currentDefinition; }
  // Whether the taking-too-long watch is counting now.
  bool IsRebootWatchRunning() const;

  Engine::Event<> onDidAppear;
  Engine::Event<> onDidDisappear;

  // ---- Template data ------------------------------------------------------------------------------
  std::vector<std::shared_ptr<UILoadingScreenLayoutDefinition>> _layoutDefinitions;
  std::shared_ptr<UILoadingScreenLayoutDefinition> _layoutDefinitionOverride;
  std::shared_ptr<Orvex::UI::IsEventOverrideCondition> _conditionalOverrideConditionBase;
  Engine::ComponentRef<Engine::Canvas> _canvas;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _progressBarCanvasGroup;
  int32_t _backgroundLayer = 0;
  int32_t _foregroundLayer = 0;
  Engine::ComponentRef<Orvex::UI::UITextView> _tipTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _tipContainerCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _gameVersionTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _userIdTextView;
  // Smart format with one argument, the user id.
  Engine::LocalizedString _idAvailableLocalizedString;
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundImageView;
  Engine::ComponentRef<VNTNonAtlassedSpriteAssetReferenceComponent> _backgroundNonAtlassedSpriteAssetReferenceComponent;
  Engine::ComponentRef<Orvex::UI::UIImageView> _playerImageView;
  Engine::ComponentRef<VNTNonAtlassedSpriteAssetReferenceComponent> _playerNonAtlassedSpriteAssetReferenceComponent;
  std::shared_ptr<Engine::IAnimationSequenceController> _initialAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimationController;
  Engine::ComponentRef<Orvex::UI::UIImageView> _gameLogo;
  Engine::ComponentRef<Orvex::UI::UIProgressBar> _progressBar;
  Engine::ComponentRef<Orvex::UI::UITextView> _progressBarTextView;
  // The value the fake progress runs to, in the bar's range units.
  int32_t _fakeProgressBarAnimationPercentage = 0;
  std::vector<Engine::ComponentRef<Orvex::UI::UIImageView>> _effectImageViews;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct RebootData {
    // The running watch; null while paused (the length stays) and after Hide.
    std::shared_ptr<Engine::Coroutine> routine;
    int32_t seconds = 0;
  };

  void HandleHide(bool animated, std::function<void()> completion);
  void SendToFront();
  void SendToBack();
  void HandleOnProgressBarValueChanged(float fill);
  void HandleActiveSceneChanged();
  void HandleUserUpdated();
  void StartRebootRoutine(int32_t seconds);
  void StopRebootRoutineIfNeeded();
  Engine::Routine WatchForReboot(int32_t seconds);
  void ShowRebootAlert();
  void LoadArt(VNTNonAtlassedSpriteAssetReferenceComponent* loader, Orvex::UI::AssetReferenceSprite reference);
  void ClearArt();
  void SetBarValue(float value);
  void SetBackButtonEnabled(bool isEnabled);

  State _state = State::Hidden;
  std::string _styleIdentifier;
  std::shared_ptr<UILoadingScreenLayoutDefinition> _currentDefinition;
  RebootData _rebootData;
  std::weak_ptr<Orvex::Presentation::UINavigationController> _navigationController;
  Engine::Tween _progressTween;
  std::shared_ptr<Startup::IUser> _user;

  Engine::Event<const Engine::Scene&, const Engine::Scene&>::Token sceneToken_ = 0;
  Engine::Event<float>::Token progressToken_ = 0;
  Engine::Event<>::Token userToken_ = 0;
};

}  // namespace VNT::UI

#pragma once
// A pulsing marker on a button that opens a screen the player has not visited yet. It draws
// attention until the button's first press, then never shows again on this device; opening the
// screen is the button's own deep-link component's work. Each concrete indicator names only its
// stored preference (a boolean, see VNTOnboardingConstants).
//
//   Awake    injection; the canvas group hidden at once (so a later showing never flashes); a value
//            under the key, whatever it holds, means seen: true is written again and the indicator's
//            object destroyed; otherwise clicks are listened to, the group fades in (0.2 s,
//            in-out-sine) and the pulse sequence is built and played
//   click    the first one only: the pulse completed and killed, the group faded out (0.2 s,
//            in-out-sine), true stored under the key
//   OnDestroy  the pulse, when running, completed and killed; the click listener removed
// After the press the indicator stays, faded out, until its screen goes. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/UIButton.h"

namespace VNT::Shell {

// The game's onboarding preference keys.
struct VNTOnboardingConstants {
  static constexpr const char* missionsOpened = "com.quorvane.onboarding.missionsopened";
  static constexpr const char* matchExperienceModeChanged = "com.quorvane.onboarding.matchexperiencemodechanged";
  static constexpr const char* helpButtonClicked = "com.quorvane.onboarding.help.button.clicked";
  static constexpr const char* taskNotificationButtonClicked = "com.quorvane.onboarding.tasknotification.button.clicked";
  static constexpr const char* onboardingCompleted = "com.quorvane.onboarding.completed";
};

class BaseOnboardingIndicatorDeeplink : public Orvex::Core::BaseInjectedComponent {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
    _playerPrefWrapper = std::move(playerPrefWrapper);
  }
  virtual std::string playerPrefString() const = 0;
  bool indicatorOpened() const { return _indicatorOpened; }
  bool isPulsing() const { return _sequence && _sequence->IsActive(); }

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  std::weak_ptr<Engine::GameObject> _indicatorObject;
  Engine::ComponentRef<Engine::CanvasGroup> _indicatorCanvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _indicatorAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void HandleButtonClicked();

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  bool _indicatorOpened = false;
  std::optional<Engine::Sequence> _sequence;

 private:
  Engine::Event<>::Token _clickToken = 0;
};

class MissionOnboardingIndicatorDeeplink final : public BaseOnboardingIndicatorDeeplink {
 public:
  std::string playerPrefString() const override { return VNTOnboardingConstants::missionsOpened; }
};

class MatchExperienceModeOnboardingIndicatorDeeplink final : public BaseOnboardingIndicatorDeeplink {
 public:
  std::string playerPrefString() const override { return VNTOnboardingConstants::matchExperienceModeChanged; }
};

}  // namespace VNT::Shell

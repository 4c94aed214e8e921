#pragma once
// The overlay over every screen while the game server or the network cannot be used: no internet
// connection, server maintenance, an application version the server no longer accepts, a suspended
// account token. A scene component kept across scene loads (a second instance removes itself),
// subscribed to the process-wide bus, not registered in the container.
//
//   start                     overlay and spinner hidden at once; subscribed; the reachability
//                             check now and every _delayTillNextCheck seconds; retry on the button
//   ConfigureState(state)     nothing for the current state; else the overlay fades in (0.2 s,
//                             in-out sine, 0.1 s late) or out for Online, the state's panel alone
//                             switched on, the retry button hidden, and by state: the spinner
//                             (NoConnection), the explanation and the retry time = server now +
//                             _retryDelayInSeconds (Maintenance), the force-update scene alone and
//                             then the overlay's end (ExcludedVersion)
//   reachability check        only in Online or NoConnection, never with _editorStateEnabled
//   bus messages              only in Online: maintenance, excluded version, token suspension
//                             (its three texts filled first)
//   every frame, Maintenance  the "mm:ss" countdown to the retry time, then an empty text and the
//                             retry button
//   RetryWithRestart          Online, then the session scene alone (the session starts anew)
//
// A suspension without end (0, or an end no calendar date holds) still switches; its duration text
// is _tokenSuspensionWithoutEndLocalizedString (empty when not set) instead of a date. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/Singleton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Progression {

class ApiStatusManager final : public Orvex::Core::PersistentSceneSingleton<ApiStatusManager>,
                               public Orvex::Core::ISubscriber<Orvex::Core::ApiMaintenanceModeMessage>,
                               public Orvex::Core::ISubscriber<Orvex::Core::ApiExcludedVersionMessage>,
                               public Orvex::Core::ISubscriber<Orvex::Core::ApiTokenSuspensionMessage> {
 public:
  enum class State : int32_t { Online = 0, NoConnection = 1, Maintenance = 2, ExcludedVersion = 3, TokenSuspension = 4 };

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _noConnectionCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  float _delayTillNextCheck = 1;
  Engine::ComponentRef<Engine::CanvasGroup> _maintenanceCanvasGroup;
  int32_t _retryDelayInSeconds = 60;
  Engine::ComponentRef<UI::BaseButton> _retryButton;
  std::string _sessionScene;
  Engine::ComponentRef<Orvex::UI::UITextView> _retryCountDownTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _explanationTextView;
  Engine::LocalizedString _retryLocalizedString;
  Engine::LocalizedString _maintenanceExplanationLocalizedString;
  std::string _forceUpdateScene;
  Engine::ComponentRef<Engine::CanvasGroup> _tokenSuspensionCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _tokenSuspensionUserIdTextView;
  Engine::LocalizedString _tokenSuspensionUserIdLocalizedString;
  Engine::ComponentRef<Orvex::UI::UITextView> _tokenSuspensionTypeTextView;
  Engine::LocalizedString _tokenSuspensionTypeLocalizedString;
  Engine::ComponentRef<Orvex::UI::UITextView> _tokenSuspensionDurationTextView;
  Engine::LocalizedString _tokenSuspensionDurationLocalizedString;
  Engine::LocalizedString _tokenSuspensionWithoutEndLocalizedString;
  bool _editorStateEnabled = false;
  State _editorState = State::Online;

  void OnMessage(const Orvex::Core::ApiMaintenanceModeMessage& message) override;
  void OnMessage(const Orvex::Core::ApiExcludedVersionMessage& message) override;
  void OnMessage(const Orvex::Core::ApiTokenSuspensionMessage& message) override;

  void ConfigureState(State state);
  void CheckInternetConnection();
  void RetryWithRestart();

  State state() const noexcept { return _state; }
  int64_t retryTimestamp() const noexcept { return _retryTimestamp; }
  bool IsDestroyedDuplicate() const noexcept { return _isDestroyed; }

  // "mm:ss" of a count of seconds (at least two digits of minutes; 0 below 0).
  static std::string CountDownText(int64_t seconds);
  // The end of a suspension in the device culture's general date and time, local time; none for
  // no end (0) or an end outside the calendar.
  static std::optional<std::string> SuspensionEndText(int64_t endTimestamp);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine CheckRepeatedly();
  Engine::Routine LoadForceUpdateThenDestroy();
  void SetRetryButtonShown(bool shown);

  State _state = State::Online;
  int64_t _retryTimestamp = 0;
  bool _subscribed = false;
  std::optional<Engine::Event<>::Token> _retryClick;
};

}  // namespace VNT::Progression

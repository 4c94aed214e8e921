/*
 * Drives an overlay that covers the game while the API or the connection is unavailable. Bus
 * messages and a repeated reachability check feed ConfigureState, the one place that changes the
 * state and switches the panels to match. Update runs the maintenance countdown and then offers
 * the retry button, which returns to Online and loads the session scene. An excluded version leads
 * to the force-update scene and the end of the overlay.
 */
#include "game/progression/presentation/ApiStatusManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/SceneContent.h"
#include "engine/core/Waits.h"
#include "engine/platform/InternetReachability.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Progression {

namespace {

namespace Groups = Orvex::UI::CanvasGroupExtensions;

// The latest Unix second a calendar date holds (9999-12-31 23:59:59).
constexpr int64_t kLastCalendarSecond = 253'402'300'799;

void SwitchPanel(Engine::ComponentRef<Engine::CanvasGroup>& panel, bool on) {
  if (Engine::CanvasGroup* group = panel.get()) {
    if (on)
      Groups::EnableCanvasGroup(*group, false);
    else
      Groups::DisableCanvasGroup(*group, false);
  }
}

void SetText(Engine::ComponentRef<Orvex::UI::UITextView>& view, std::string text) {
  if (Orvex::UI::UITextView* textView = view.get()) textView->SetText(std::move(text));
}

// An unset reference gives an empty text without a lookup in the string tables.
std::string Localized(const Engine::LocalizedString& text, std::initializer_list<Engine::FormatArg> arguments) {
  return text.IsEmpty() ? std::string() : text.GetLocalizedString(arguments);
}

}  // namespace

// Minutes are not carried into hours: 125 seconds read "02:05" and 3700 read "61:40". Negative
// input counts as zero.
std::string ApiStatusManager::CountDownText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
  return text;
}

// Returns no value when there is no end to show (timestamp 0) or the date cannot be represented;
// the caller then uses the text without an end.
std::optional<std::string> ApiStatusManager::SuspensionEndText(int64_t endTimestamp) {
  if (endTimestamp == 0 || endTimestamp > kLastCalendarSecond || endTimestamp < -62'135'596'800) return std::nullopt;
  const auto utc = Engine::DateTime::FromUnixSeconds(endTimestamp, Engine::DateTimeKind::Utc);
  // The offset is taken at the end moment, not now, so a daylight-saving change in between is
  // counted.
  const int64_t local = endTimestamp + Engine::DeviceClock::LocalOffsetSecondsAt(utc);
  // Checked again because the offset can push a valid time over the edge: the last calendar second
  // plus an hour no longer fits.
  if (local > kLastCalendarSecond || local < -62'135'596'800) return std::nullopt;
  return Engine::Format("{0}", {Engine::DateTime::FromUnixSeconds(local, Engine::DateTimeKind::Local)}, Engine::Culture::Current());
}

void ApiStatusManager::Start() {
  if (_isDestroyed) return;
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Groups::DisableCanvasGroup(*root, false);
  if (auto* spinner = _activityIndicator.get()) spinner->SetDisabled(false);
  Orvex::Core::MessageBus::Default()->Subscribe(SharedAs<ApiStatusManager>());
  // Noted so that OnDestroy unsubscribes only if Start got this far.
  _subscribed = true;
  StartCoroutine(CheckRepeatedly());
  if (UI::BaseButton* button = _retryButton.get()) {
    // The button's handler holds only a weak reference, so it does not keep the manager alive.
    std::weak_ptr<ApiStatusManager> weak = SharedAs<ApiStatusManager>();
    _retryClick = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->RetryWithRestart();
    });
  }
}

void ApiStatusManager::OnDestroy() {
  if (_subscribed) Orvex::Core::MessageBus::Default()->Unsubscribe(SharedAs<ApiStatusManager>());
  _subscribed = false;
  if (UI::BaseButton* button = _retryButton.get(); button && _retryClick) button->onClick.Remove(*_retryClick);
  _retryClick.reset();
  Orvex::Core::PersistentSceneSingleton<ApiStatusManager>::OnDestroy();
}

// The loop runs on in every state; CheckInternetConnection decides whether the result may be used.
Engine::Routine ApiStatusManager::CheckRepeatedly() {
  while (true) {
    CheckInternetConnection();
    // Read anew each round, so a changed delay applies from the next wait. A negative one counts
    // as 0.
    const double delay = std::max(0.0f, _delayTillNextCheck);
    co_await Engine::Delay(delay);
  }
}

void ApiStatusManager::SetRetryButtonShown(bool shown) {
  if (UI::BaseButton* button = _retryButton.get()) button->GetGameObject()->SetActive(shown);
}

// A repeated state returns early, so a running countdown is not restarted. Each real change first
// clears the retry button and time of the previous state, and only maintenance sets a new time.
void ApiStatusManager::ConfigureState(State state) {
  if (state == _state) return;
  _state = state;
  // The root shows for every state but Online. An excluded version has no panel of its own, so
  // only the root is up while its scene loads.
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) Groups::SetCanvasGroupEnabled(*root, state != State::Online, true);
  SwitchPanel(_maintenanceCanvasGroup, state == State::Maintenance);
  SwitchPanel(_tokenSuspensionCanvasGroup, state == State::TokenSuspension);
  SwitchPanel(_noConnectionCanvasGroup, state == State::NoConnection);
  SetRetryButtonShown(false);
  _retryTimestamp = 0;
  auto* spinner = _activityIndicator.get();
  switch (state) {
    case State::Online:
    case State::TokenSuspension:
      if (spinner) spinner->SetDisabled();
      break;
    case State::NoConnection:
      if (spinner) spinner->SetEnabled(true);
      break;
    case State::Maintenance:
      SetText(_explanationTextView, Localized(_maintenanceExplanationLocalizedString, {}));
      if (spinner) spinner->SetDisabled();
      // Measured on the server clock, the same one Update compares with. With a delay of 30,
      // entering at 1000 allows the retry from 1030.
      _retryTimestamp = Orvex::Core::ServerDateTime::CurrentTimestamp() + _retryDelayInSeconds;
      break;
    case State::ExcludedVersion:
      StartCoroutine(LoadForceUpdateThenDestroy());
      break;
  }
}

// The overlay survives scene loads, so it has to be destroyed explicitly. Waiting for the load
// first keeps it up until the new scene is there.
Engine::Routine ApiStatusManager::LoadForceUpdateThenDestroy() {
  auto load = Engine::ContentDelivery::LoadSceneAsync(_forceUpdateScene, Engine::LoadSceneMode::Single, true, 100);
  auto loaded = load.operation->Completion();
  co_await loaded;
  Engine::Destroy(GetGameObject());
}

void ApiStatusManager::CheckInternetConnection() {
  if (_editorStateEnabled) return;
  // Reachability may only switch between these two states; otherwise the next check would replace
  // a maintenance or suspension panel with Online.
  if (_state != State::Online && _state != State::NoConnection) return;
  const bool reachable = Engine::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
  ConfigureState(reachable ? State::Online : State::NoConnection);
}

void ApiStatusManager::OnMessage(const Orvex::Core::ApiMaintenanceModeMessage&) {
  // Messages count only while Online, so the first problem reported keeps its panel and later
  // messages do not replace it.
  if (_state != State::Online) return;
  ConfigureState(State::Maintenance);
}

void ApiStatusManager::OnMessage(const Orvex::Core::ApiExcludedVersionMessage&) {
  if (_state != State::Online) return;
  ConfigureState(State::ExcludedVersion);
}

void ApiStatusManager::OnMessage(const Orvex::Core::ApiTokenSuspensionMessage& message) {
  if (_state != State::Online) return;
  const auto& suspension = message.tokenSuspension;
  // The texts are filled before the state changes, so the panel does not appear with old content.
  const auto end = SuspensionEndText(suspension.endTimestamp);
  if (end)
    SetText(_tokenSuspensionDurationTextView, Localized(_tokenSuspensionDurationLocalizedString, {*end}));
  else
    SetText(_tokenSuspensionDurationTextView, Localized(_tokenSuspensionWithoutEndLocalizedString, {}));
  SetText(_tokenSuspensionTypeTextView, Localized(_tokenSuspensionTypeLocalizedString, {suspension.suspensionTypeKey}));
  SetText(_tokenSuspensionUserIdTextView, Localized(_tokenSuspensionUserIdLocalizedString, {suspension.GetUserId()}));
  ConfigureState(State::TokenSuspension);
}

void ApiStatusManager::Update() {
  if (_isDestroyed || _state != State::Maintenance) return;
  const int64_t now = Orvex::Core::ServerDateTime::CurrentTimestamp();
  // With a retry time of 1030, a clock at 1000 shows "00:30". At exactly 1030 the text is cleared
  // and the button appears; later frames repeat this with the same result.
  if (now < _retryTimestamp) {
    SetText(_retryCountDownTextView, Localized(_retryLocalizedString, {CountDownText(_retryTimestamp - now)}));
    return;
  }
  SetText(_retryCountDownTextView, std::string());
  SetRetryButtonShown(true);
}

void ApiStatusManager::RetryWithRestart() {
  // Going Online first hides the overlay and lets new API messages through while the session scene
  // loads; the load is not awaited.
  ConfigureState(State::Online);
  // The load replaces every scene; the overlay itself is kept across loads.
  (void)Engine::ContentDelivery::LoadSceneAsync(_sessionScene, Engine::LoadSceneMode::Single, true, 100);
}

}  // namespace VNT::Progression

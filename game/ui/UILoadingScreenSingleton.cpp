/*
 * Drives the loading overlay: Show applies a style, enables the canvas groups, plays the appear
 * sequence and arms the watch, while Hide stops the watch, waits and passes on to HandleHide,
 * whose end callbacks set the state back to Hidden. Changes of the bar come back through its
 * OnValueChanged event, which writes the percentage text, so the progress methods don't touch that
 * text. Callbacks from events, sequences and art loads hold the screen weakly and check it before
 * use. Component references may be empty, and the step that needs one is then skipped. The styles
 * have to be in _layoutDefinitions before the first Show.
 */
#include "game/ui/UILoadingScreenSingleton.h"

#include <cmath>

#include "startup/ApplicationRestartRequestMessage.h"
#include "startup/OrvexSettings.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/SortingLayer.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::UI {

namespace {
constexpr const char* kDefaultStyle = "default";
constexpr const char* kLoadScreenTable = "LoadScreen";
constexpr float kFade = Orvex::UI::CanvasGroupExtensions::kDefaultDuration;
constexpr Engine::Ease kFadeEase = Orvex::UI::CanvasGroupExtensions::kDefaultEase;
}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------------

void UILoadingScreenSingleton::Awake() {
  Orvex::Core::PersistentSceneSingleton<UILoadingScreenSingleton>::Awake();
  // The base Awake can leave this instance destroyed; it must then not subscribe to anything.
  if (_isDestroyed) return;
  // Headless, every canvas renders through the identity camera: there is no main camera to assign.
  std::weak_ptr<UILoadingScreenSingleton> weak = SharedAs<UILoadingScreenSingleton>();
  // The event outlives the screen, so the handler holds only a weak reference and the token is
  // kept for OnDestroy.
  sceneToken_ = Engine::SceneManager::activeSceneChanged().Add([weak](const Engine::Scene&, const Engine::Scene&) {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleActiveSceneChanged();
  });
  if (auto* bar = _progressBar.get())
    progressToken_ = bar->OnValueChanged.Add([weak](float fill) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnProgressBarValueChanged(fill);
    });
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The user is looked up only here. When none is registered by now, _user stays null and the id
  // text stays empty for the life of the screen.
  if (container.IsRegistered(Engine::TypeOf<Startup::IUser>())) {
    _user = container.Resolve<Startup::IUser>();
    userToken_ = _user->onUpdated().Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleUserUpdated();
    });
  }
  if (auto* object = GetGameObject())
    for (const auto& text : object->GetComponentsInChildren<Orvex::UI::UITextView>(false))
      text->SetFont(Engine::FontAsset::Default());
  if (_initialAnimationController) {
    // Played and completed in the same call, so the screen takes the end pose of the initial
    // animation without showing it run.
    auto sequence = _initialAnimationController->GenerateSequence();
    sequence.Play();
    sequence.Complete();
  }
}

void UILoadingScreenSingleton::OnDestroy() {
  Orvex::Core::PersistentSceneSingleton<UILoadingScreenSingleton>::OnDestroy();
  if (sceneToken_) Engine::SceneManager::activeSceneChanged().Remove(sceneToken_);
  if (auto* bar = _progressBar.get(); bar && progressToken_) bar->OnValueChanged.Remove(progressToken_);
  if (_user && userToken_) _user->onUpdated().Remove(userToken_);
  // Zero means "not subscribed", which is what the checks above test, so a repeated call removes
  // nothing twice.
  sceneToken_ = progressToken_ = userToken_ = 0;
}

// The screen outlives scenes but a navigation controller need not, so it is looked up anew after
// each scene change and held weakly. Without one, SetBackButtonEnabled does nothing.
void UILoadingScreenSingleton::HandleActiveSceneChanged() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<Orvex::Presentation::UINavigationController>())) {
    _navigationController.reset();
    return;
  }
  try {
    _navigationController = container.Resolve<Orvex::Presentation::UINavigationController>();
  } catch (const std::exception& error) {
    // A scene without a navigation stack: the back button is simply left alone.
    _navigationController.reset();
    Orvex::Core::Log::Debug(Orvex::Core::LogChannel::UI, std::string("No navigation controller: ") + error.what(), this);
  }
}

void UILoadingScreenSingleton::HandleUserUpdated() {
  auto* text = _userIdTextView.get();
  if (!text) return;
  const auto& user = _user ? _user->current() : nullptr;
  text->SetText(user ? _idAvailableLocalizedString.GetLocalizedString({user->id}) : std::string());
}

// ---- Styles ----------------------------------------------------------------------------------------

std::shared_ptr<UILoadingScreenLayoutDefinition> UILoadingScreenSingleton::GetDefinitionByStyleIdentifier(
    const std::string& styleIdentifier) const {
  // Comes before the list, so an event's look wins over the listed "default". The fallback for an
  // unknown identifier below uses the listed "default" and not the override.
  if (styleIdentifier == kDefaultStyle && _conditionalOverrideConditionBase &&
      _conditionalOverrideConditionBase->HasOverride())
    return _layoutDefinitionOverride;
  for (const auto& definition : _layoutDefinitions)
    if (definition && definition->styleIdentifier == styleIdentifier) return definition;
  for (const auto& definition : _layoutDefinitions)
    if (definition && definition->styleIdentifier == kDefaultStyle) return definition;
  return nullptr;
}

std::string UILoadingScreenSingleton::GetLocalizedTip() const {
  if (!_currentDefinition || _currentDefinition->_stringTable.empty()) return {};
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable(_currentDefinition->_stringTable);
  if (!table || table->Entries().empty()) return {};
  // The keys are copied out so that one can be picked at random; the text itself is then resolved
  // through a LocalizedString for that key.
  std::vector<std::string> keys;
  for (const auto& entry : table->Entries()) keys.push_back(entry.Key());
  const auto key = Orvex::Core::Extensions::GetRandomOrDefault(keys);
  return Engine::LocalizedString(_currentDefinition->_stringTable, key).GetLocalizedString();
}

UILoadingScreenSingleton& UILoadingScreenSingleton::ConfigureWithStyle(std::string styleIdentifier) {
  // Keeps the identifier that was asked for, even when the lookup falls back. An unlisted "cup" is
  // drawn with the "default" definition but stays "cup" here, and both the same-style check in
  // Show and the fake progress test compare against that name.
  _styleIdentifier = std::move(styleIdentifier);
  _currentDefinition = GetDefinitionByStyleIdentifier(_styleIdentifier);
  const auto definition = _currentDefinition;
  if (!definition) return *this;  // a list without "default" is not supported

  LoadArt(_backgroundNonAtlassedSpriteAssetReferenceComponent.get(), definition->backgroundAssetReference);
  LoadArt(_playerNonAtlassedSpriteAssetReferenceComponent.get(),
          Orvex::Core::Extensions::GetRandomOrDefault(definition->playerAssetReferences));

  if (auto* logo = _gameLogo.get()) {
    logo->SetSprite(definition->gameLogo);
    if (auto* object = logo->GetGameObject()) object->SetActive(true);
  }
  // Hidden by alpha only, so the container stays active. A style without tips leaves the old tip
  // text in place, unseen.
  if (auto* tips = _tipContainerCanvasGroup.get()) tips->SetAlpha(definition->hasTips ? 1.0f : 0.0f);
  if (auto* bar = _progressBar.get())
    if (auto* fill = bar->fill.get()) fill->SetColor(definition->progressBarFillColor);
  for (const auto& effect : _effectImageViews)
    if (auto* image = effect.get()) image->SetColor(definition->effectsColor);
  if (definition->hasTips)
    if (auto* tip = _tipTextView.get()) tip->SetText(GetLocalizedTip());
  if (auto* version = _gameVersionTextView.get()) version->SetText(Startup::OrvexSettings::GetGameVersion());
  if (auto* id = _userIdTextView.get()) {
    const auto& user = _user ? _user->current() : nullptr;
    id->SetText(user ? " - " + _idAvailableLocalizedString.GetLocalizedString({user->id}) : std::string());
  }
  return *this;
}

void UILoadingScreenSingleton::LoadArt(VNTNonAtlassedSpriteAssetReferenceComponent* loader,
                                       Orvex::UI::AssetReferenceSprite reference) {
  if (!loader) return;
  // The handle is captured by its own completion callback, which needs it to ask for the outcome
  // and the exception.
  auto load = loader->LoadAssetAsync(std::move(reference));
  std::weak_ptr<UILoadingScreenSingleton> weak = SharedAs<UILoadingScreenSingleton>();
  load.OnCompleted([load, weak] {
    // A cancellation (the art replaced by the next style) is no failure.
    if (!load.IsFaulted()) return;
    auto self = weak.lock();
    // A failed load is logged even when the screen is gone by then; only the context object is
    // left out. The style's other elements don't wait for the art.
    Orvex::Core::Log::Exception(load.Exception(), self && !self->IsDestroyed() ? self.get() : nullptr);
  });
}

// Both hide paths call this from their end callback, after the fade or the disappear sequence;
// earlier, the art would vanish while the content is still on view.
void UILoadingScreenSingleton::ClearArt() {
  for (auto* image : {_backgroundImageView.get(), _playerImageView.get()}) {
    if (!image) continue;
    image->SetSprite(nullptr);
    image->SetColor(Engine::Color::clear());
  }
}

// ---- Show and hide ---------------------------------------------------------------------------------

void UILoadingScreenSingleton::Show(Layer layer, std::string styleIdentifier, bool animated,
                                    std::function<void()> completion) {
  // Comes before the early return so that a visible screen can be moved to another layer without
  // restarting its style, bar or animation.
  SetLayer(layer);
  if (_state == State::Visible && styleIdentifier == _styleIdentifier) return;
  SetBackButtonEnabled(false);
  _state = State::Visible;
  ConfigureWithStyle(std::move(styleIdentifier));
  if (auto* group = _canvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, animated, kFade, kFadeEase, 0);
  if (auto* group = _contentCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, animated, kFade, kFadeEase, 0);
  // Comes after ConfigureWithStyle because the percentage text is formatted with the current
  // definition's progressFormat; set earlier, the text would use the previous style's format.
  SetBarValue(0);

  if (_appearAnimationController) {
    auto sequence = _appearAnimationController->GenerateSequence();
    std::weak_ptr<UILoadingScreenSingleton> weak = SharedAs<UILoadingScreenSingleton>();
    // Placed at the end of the sequence, so the fake progress starts well after the reset of the
    // bar to 0 and isn't overwritten by it.
    sequence.AppendCallback([weak, completion = std::move(completion)] {
      auto self = weak.lock();
      if (!self || self->IsDestroyed()) return;
      const auto& definition = self->_currentDefinition;
      // With minDuration 2 and a _fakeProgressBarAnimationPercentage of 90, the bar runs from 0 to
      // 90 in two seconds. "default" is left out, so its bar moves only when a caller sets the
      // progress.
      if (definition && definition->hasMinDuration && self->_styleIdentifier != kDefaultStyle)
        self->SetProgress(static_cast<float>(self->_fakeProgressBarAnimationPercentage),
                          static_cast<float>(definition->minDuration));
      if (completion) completion();
    });
    if (auto* object = GetGameObject()) sequence.SetLink(*object);
    sequence.Play();
  }
  // Starts with the show and not at the end of the appear sequence, so the time of that animation
  // counts toward maxDuration.
  if (_currentDefinition && _currentDefinition->hasMaxDuration) StartRebootRoutine(_currentDefinition->maxDuration);
  // The appear sequence is started for a show without animation too, because its end callback
  // carries the completion; here it is ended at once instead of being left to run.
  if (!animated && _appearAnimationController && _appearAnimationController->IsPlaying())
    _appearAnimationController->Kill(true);
}

void UILoadingScreenSingleton::Hide(bool animated, std::function<void()> completion) {
  // Stopped before the wait, so the alert can't come up while the hide is already pending.
  StopRebootRoutineIfNeeded();
  // Looked up again instead of using _currentDefinition, so an override that began or ended since
  // the show decides the wait.
  const auto definition = GetDefinitionByStyleIdentifier(_styleIdentifier);
  // The wait counts from this call, not from the show: with minDuration 2, a screen that has been
  // up for ten seconds still stays two more. hasMinDuration plays no part here; it only governs
  // the fake progress.
  const float wait = definition ? static_cast<float>(definition->minDuration) : 0.0f;
  std::weak_ptr<UILoadingScreenSingleton> weak = SharedAs<UILoadingScreenSingleton>();
  auto delay = Engine::Tweening::Sequence();
  delay.AppendInterval(wait);
  // Mutable because the completion is moved out when the callback runs, which fits a sequence that
  // plays once.
  delay.AppendCallback([weak, animated, completion = std::move(completion)]() mutable {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleHide(animated, std::move(completion));
  });
  if (auto* object = GetGameObject()) delay.SetLink(*object);
  delay.Play();
}

void UILoadingScreenSingleton::HandleHide(bool animated, std::function<void()> completion) {
  // Uses the bar's own maximum, so the bar reads full whatever range ConfigureProgressBar has set.
  if (auto* bar = _progressBar.get()) SetBarValue(bar->range().max);
  // The back button works again from the start of the fade, while the state is still Visible.
  SetBackButtonEnabled(true);
  std::weak_ptr<UILoadingScreenSingleton> weak = SharedAs<UILoadingScreenSingleton>();
  if (!animated) {
    auto* content = _contentCanvasGroup.get();
    // Shared by both branches below: it runs when the fade ends, or directly when there is no
    // content group to fade.
    auto done = [weak, completion = std::move(completion)] {
      auto self = weak.lock();
      if (!self || self->IsDestroyed()) return;
      self->SetBarValue(0);
      self->ClearArt();
      if (completion) completion();
      self->_state = State::Hidden;
    };
    // The content always fades, also for a hide that is not animated.
    if (content) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*content, true, kFade, kFadeEase, 0, std::move(done));
    else done();
    return;
  }
  if (!_disappearAnimationController) return;  // nothing ends such a hide: the state stays Visible
  auto sequence = _disappearAnimationController->GenerateSequence();
  sequence.AppendCallback([weak, completion = std::move(completion)] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    self->SetBarValue(0);
    // The state and the art are settled before the completion runs, so a completion that calls
    // Show gets a full show, even of the same style, and the art it requests isn't cleared
    // afterwards.
    self->_state = State::Hidden;
    self->ClearArt();
    if (completion) completion();
  });
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  sequence.Play();
}

void UILoadingScreenSingleton::SetBackButtonEnabled(bool isEnabled) {
  if (auto navigation = _navigationController.lock(); navigation && !navigation->IsDestroyed())
    navigation->SetBackButtonEnabled(isEnabled);
}

// ---- Layers ----------------------------------------------------------------------------------------

UILoadingScreenSingleton& UILoadingScreenSingleton::SetLayer(Layer layer) {
  if (layer == Layer::Foreground) SendToFront();
  else if (layer == Layer::Background) SendToBack();
  return *this;
}

// The event reports the move to the front and not the end of a fade. It is raised on each call,
// also when the layer was already in front or there is no canvas.
void UILoadingScreenSingleton::SendToFront() {
  if (auto* canvas = _canvas.get()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerID(_foregroundLayer);
    canvas->SetSortingLayerName(Engine::SortingLayer::IDToName(_foregroundLayer));
    canvas->SetSortingOrder(100);
  }
  onDidAppear.Raise();
}

// Likewise tied to the layer alone: a Show on the background layer raises onDidDisappear although
// the screen is becoming visible.
void UILoadingScreenSingleton::SendToBack() {
  if (auto* canvas = _canvas.get()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingLayerID(_backgroundLayer);
    canvas->SetSortingLayerName(Engine::SortingLayer::IDToName(_backgroundLayer));
    canvas->SetSortingOrder(1);
  }
  onDidDisappear.Raise();
}

// ---- Progress ---------------------------------------------------------------------------------------

void UILoadingScreenSingleton::SetBarValue(float value) {
  if (auto* bar = _progressBar.get()) bar->SetValue(value, true, false);
}

void UILoadingScreenSingleton::SetProgress(float value, float duration) {
  // Completing the old tween puts the bar on that tween's target, so the new one starts from there
  // and two tweens never drive the bar together.
  if (_progressTween.IsActive()) _progressTween.Complete();
  auto* bar = _progressBar.get();
  if (!bar) return;
  Engine::ComponentRef<Orvex::UI::UIProgressBar> target = bar;
  // The bar's value is its normalized fill, so it is scaled to range units to match the target.
  // With a range of 0 to 100 and a fill of 0.25, a call for 40 runs from 25 to 40. The scaling
  // relies on a range that starts at 0.
  const float from = bar->value * bar->range().max;
  auto tween = Engine::Tweening::To<float>(
      [from] { return from; },
      [target](float x) {
        // Resolved at each step, so a bar that goes away in mid-tween is skipped.
        if (auto* b = target.get()) b->SetValue(x, true, false);
      },
      value, duration);
  if (auto* object = GetGameObject()) tween.SetLink(*object);
  _progressTween = tween;
}

float UILoadingScreenSingleton::GetProgress() const {
  auto* bar = _progressBar.get();
  return bar ? bar->value : 0.0f;
}

UILoadingScreenSingleton& UILoadingScreenSingleton::ConfigureProgressBar(float min, float max) {
  if (auto* bar = _progressBar.get()) bar->SetRange(min, max);
  return *this;
}

UILoadingScreenSingleton& UILoadingScreenSingleton::ShowProgressBar(bool animated) {
  // The bar has its own canvas group, which Show and Hide don't touch, so its visibility carries
  // over from one show to the next until a caller changes it.
  if (auto* group = _progressBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, animated, kFade, kFadeEase, 0);
  return *this;
}

UILoadingScreenSingleton& UILoadingScreenSingleton::HideProgressBar(bool animated) {
  if (auto* group = _progressBarCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, animated, kFade, kFadeEase, 0);
  return *this;
}

void UILoadingScreenSingleton::HandleOnProgressBarValueChanged(float fill) {
  auto* text = _progressBarTextView.get();
  // Before the first style is applied there is no progressFormat, so the text is left alone.
  if (!text || !_currentDefinition) return;
  // Whole percent, truncated toward zero (0.456 shows 45), computed in single precision.
  const auto percent = static_cast<int32_t>(std::trunc(fill * 100.0f));
  text->SetText(Engine::Format(_currentDefinition->progressFormat, {percent}));
}

// ---- Taking-too-long watch ---------------------------------------------------------------------------

bool UILoadingScreenSingleton::IsRebootWatchRunning() const {
  // A finished watch still has its routine pointer, so the pointer alone doesn't tell whether it
  // is counting.
  return _rebootData.routine && _rebootData.routine->IsRunning();
}

void UILoadingScreenSingleton::StartRebootRoutine(int32_t seconds) {
  // Has to come first: it ends an earlier watch, so that only one counts, and it also resets the
  // stored length, which is then set anew.
  StopRebootRoutineIfNeeded();
  _rebootData.seconds = seconds;
  _rebootData.routine = StartCoroutine(WatchForReboot(seconds));
}

void UILoadingScreenSingleton::StopRebootRoutineIfNeeded() {
  if (_rebootData.routine) StopCoroutine(_rebootData.routine);
  // Clearing the length as well as the routine is what keeps OnApplicationPause from starting the
  // watch again after a hide.
  _rebootData = {};
}

Engine::Routine UILoadingScreenSingleton::WatchForReboot(int32_t seconds) {
  // Stopping the routine during this wait means the alert is never published. Once the wait is
  // over, the routine ends but _rebootData keeps both its fields.
  co_await Engine::Delay(static_cast<double>(seconds));
  ShowRebootAlert();
}

void UILoadingScreenSingleton::ShowRebootAlert() {
  Orvex::Presentation::DisplayAlertMessage message;
  message.priority = Orvex::Presentation::OverlayPriority::High;
  // Captures nothing from the screen, so the alert can be built and answered whatever becomes of
  // the screen.
  message.builder = [](Orvex::Presentation::IAlertView& alert) {
    // Closing by tap and the close button are both turned off, which leaves the restart button as
    // the control offered to the player.
    alert.SetTapToClose(false);
    alert.SetHideCloseButton(true);
    alert.SetTitle(Engine::LocalizedString(kLoadScreenTable, "TakingTooLong_Title"), {});
    alert.AddText(Engine::LocalizedString(kLoadScreenTable, "TakingTooLong_Description"), 36.0f, {});
    alert.AddButton(Orvex::Presentation::AlertViewButtonColor::LightBlue,
                    Engine::LocalizedString(kLoadScreenTable, "TakingTooLong_Button"),
                    [](Orvex::Presentation::IAlertView& view, std::shared_ptr<Orvex::UI::UIButton>) {
                      // The restart is published from the dismiss callback and not next to it, so
                      // the request goes out only after the alert has been dismissed.
                      view.Dismiss([] {
                        Orvex::Core::MessageBus::Default()->Publish(Startup::ApplicationRestartRequestMessage{});
                      });
                    });
  };
  Orvex::Core::MessageBus::Default()->Publish(message);
}

void UILoadingScreenSingleton::OnApplicationPause(bool paused) {
  if (_rebootData.seconds <= 0) return;  // no watch armed
  // On resume, the routine pointer tells the cases apart: null means the pause stopped the watch,
  // so it starts again; set but not running means it has finished. With a length of 30 and a pause
  // after 20 seconds, the alert comes 30 seconds after the resume.
  if (paused) {
    // Stop counting while the application is away, but keep the length: the resume starts the
    // watch again in full.
    if (!IsRebootWatchRunning()) return;
    StopCoroutine(_rebootData.routine);
    // Set to null on purpose, as the mark that the pause stopped this watch; seconds stays, so the
    // resume knows the length.
    _rebootData.routine = nullptr;
    return;
  }
  // A finished watch (its alert already shown) is not started again.
  if (!_rebootData.routine || IsRebootWatchRunning()) StartRebootRoutine(_rebootData.seconds);
}

}  // namespace VNT::UI

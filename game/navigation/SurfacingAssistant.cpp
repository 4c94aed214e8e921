/*
 * Decides when a screen gets its explanation and runs the bubble from opening to dismissal. Stack
 * and tab events pass through ShowWhenSettled, bus messages come directly, and both end in
 * ShowSurfacingAssistant. One explanation is held at a time: its screen, callback, pages and page
 * index are replaced together when it opens, and the continue button or the screen's unloading
 * lets go of the screen and callback. The screen is held weakly, so tracking does not keep it
 * alive.
 */
#include "game/navigation/SurfacingAssistant.h"

#include <utility>

#include "engine/anim/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Waits.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/presentation/tabs/UITabViewController.h"

namespace VNT::Startup {

using Orvex::Presentation::IUITabViewController;
using Orvex::Presentation::UIViewController;

namespace {

// The name serves as a storage key, so renaming a screen's object makes an explanation stored
// under the old name count as unseen.
std::string NameOf(const UIViewController& screen) {
  const auto* object = screen.GetGameObject();
  return object ? object->Name() : std::string();
}

// Comparing with fixed characters keeps the bytes of multi-byte UTF-8 letters, which can be
// negative as char, from being taken for white space.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Each dependency may be null: without a bus no messages arrive, and without the preference
// wrapper nothing is stored and every key counts as unseen.
void SurfacingAssistant::Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                                     std::shared_ptr<Orvex::Content::ITier> tier,
                                     std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _playerPrefWrapper = std::move(playerPrefWrapper);
  _tier = std::move(tier);
  if (messageBus) messageBus->Subscribe(SharedAs<SurfacingAssistant>());
}

void SurfacingAssistant::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  Orvex::Core::IInjectable::CollectInjectionMethods(methods);
  methods.Add(&SurfacingAssistant::Constructor);
}

void SurfacingAssistant::Awake() {
  Orvex::UI::UIComponent::Awake();
  // Injection has to come first, because the tier check at the end of Awake reads what Constructor
  // stores.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  std::weak_ptr<SurfacingAssistant> weak = SharedAs<SurfacingAssistant>();
  if (_navigationController) {
    _didAppearToken = _navigationController->OnViewControllerDidAppear.Add([weak](std::shared_ptr<UIViewController> screen) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnViewControllerDidAppear(screen);
    });
    _willUnloadToken = _navigationController->OnViewControllerWillUnload.Add([weak](std::shared_ptr<UIViewController> screen) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnViewControllerWillUnload(screen);
    });
  }
  // The container is held as a plain screen, so its tab event is reached by a cast; a screen of
  // another kind simply gets no handler. OnDestroy repeats the cast to find the same event.
  if (auto* tabs = dynamic_cast<IUITabViewController*>(_tabViewController.get())) {
    _tabToken = tabs->tabDidChange().Add([weak](std::int32_t, std::int32_t) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnTabDidChange();
    });
  }
  if (auto* button = _continueButton.get()) {
    _continueToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleContinueButtonClicked();
    });
  }
  // An unknown current tier or an empty tier list keeps the assistant. The handlers above are
  // already added when the object is destroyed here, and OnDestroy takes them off again.
  const auto current = _tier ? _tier->current() : nullptr;
  if (current && !_tier->allTiers().empty() && current->level < kFirstExplainedLevel) {
    if (auto* object = GetGameObject()) Engine::Destroy(object);
  }
}

void SurfacingAssistant::OnDestroy() {
  Orvex::UI::UIComponent::OnDestroy();
  if (_navigationController) {
    // Each token is set only where a handler was added, so parts that were not connected in Awake
    // are passed over.
    if (_didAppearToken) _navigationController->OnViewControllerDidAppear.Remove(*_didAppearToken);
    if (_willUnloadToken) _navigationController->OnViewControllerWillUnload.Remove(*_willUnloadToken);
  }
  if (auto* tabs = dynamic_cast<IUITabViewController*>(_tabViewController.get()); tabs && _tabToken)
    tabs->tabDidChange().Remove(*_tabToken);
  if (auto* button = _continueButton.get(); button && _continueToken) button->onClick.Remove(*_continueToken);
  _didAppearToken.reset();
  _willUnloadToken.reset();
  _tabToken.reset();
  _continueToken.reset();
}

std::shared_ptr<UIViewController> SurfacingAssistant::CurrentTab() const {
  auto* tabs = dynamic_cast<IUITabViewController*>(_tabViewController.get());
  return tabs ? tabs->currentViewController() : nullptr;
}

void SurfacingAssistant::HandleOnViewControllerDidAppear(const std::shared_ptr<UIViewController>& viewController) {
  std::shared_ptr<UIViewController> screen = viewController;
  if (_tabViewController && screen == _tabViewController) {
    screen = CurrentTab();
    if (!screen) return;
  }
  if (!screen) return;
  StartCoroutine(ShowWhenSettled(screen));
}

void SurfacingAssistant::HandleOnTabDidChange() {
  // Changes before the container's first appearance are ignored; the did-appear handler picks up
  // the current page when the container does appear.
  if (!_tabViewController || !_tabViewController->hasAppearedBefore()) return;
  if (auto screen = CurrentTab()) StartCoroutine(ShowWhenSettled(screen));
}

// The pointer is taken by value because the coroutine outlives the caller's argument, and weakly
// so that the wait does not keep a closed screen alive.
Engine::Routine SurfacingAssistant::ShowWhenSettled(std::weak_ptr<UIViewController> viewController) {
  co_await Engine::WaitForEndOfFrame();
  co_await Engine::WaitForEndOfFrame();
  const auto screen = viewController.lock();
  // The player may have moved on during the two frames, so the screen is checked again before
  // anything is shown or stored.
  if (!screen || screen->IsDestroyed() || !IsFirstResponder(screen)) co_return;
  const auto definition = std::dynamic_pointer_cast<Orvex::Presentation::BaseViewControllerDefinition>(screen->baseDefinition());
  if (!definition || !definition->hasSurfacing) co_return;
  const std::string text = definition->surfacingLocalization.GetLocalizedString();
  const std::string key = definition->hasCustomSurfacingKey ? definition->customSurfacingKey : NameOf(*screen);
  ShowSurfacingAssistant(screen, text, key, nullptr);
}

// A screen pushed over the tab container takes this role from the page beneath it, which blocks
// both a pending explanation and the continue button for that page.
bool SurfacingAssistant::IsFirstResponder(const std::shared_ptr<UIViewController>& viewController) const {
  if (_navigationController && _tabViewController && _navigationController->topViewController() == _tabViewController) {
    const auto current = CurrentTab();
    return current && current == viewController;
  }
  if (_navigationController) return _navigationController->topViewController() == viewController;
  return true;
}

bool SurfacingAssistant::HasSurfacingTextBeenShown(const std::string& key) const {
  return _playerPrefWrapper && _playerPrefWrapper->GetBool(kKeyPrefix + key);
}

// Trims both ends, then drops inner line breaks without putting a space in their place: " one\ntwo
// " becomes "onetwo", while "one \ntwo" becomes "one two".
std::string SurfacingAssistant::FilterEntry(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  std::string filtered;
  filtered.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i)
    if (text[i] != '\n' && text[i] != '\r') filtered += text[i];
  return filtered;
}

void SurfacingAssistant::ShowSurfacingAssistant(const std::shared_ptr<UIViewController>& viewController,
                                                const std::string& surfacingText, const std::string& surfacingKey,
                                                std::function<void()> onCompleted) {
  // This return comes before any state is touched, so an explanation already on display carries on
  // undisturbed.
  if (HasSurfacingTextBeenShown(surfacingKey)) {
    if (onCompleted) onCompleted();
    return;
  }
  _currentTrackingViewController = viewController;
  _onCompleted = std::move(onCompleted);
  // The old closing animation is brought to its end first, so that it does not work against the in
  // animation played below.
  if (_outAnimation && _outAnimation->IsPlaying()) _outAnimation->Kill(true);

  _displayTexts.clear();
  static constexpr std::string_view kSeparator = "<br/>";
  // "Hi<br/> there<br/>" gives "Hi", "there" and "": the separators are found at 2 and 13, and the
  // last search starts at 18, the text's length, where substr is still valid and returns an empty
  // page. An empty text likewise gives one empty page, so there is always a page 0.
  for (std::size_t start = 0;;) {
    const std::size_t at = surfacingText.find(kSeparator, start);
    _displayTexts.push_back(FilterEntry(surfacingText.substr(start, at == std::string::npos ? std::string::npos : at - start)));
    if (at == std::string::npos) break;
    start = at + kSeparator.size();
  }
  // The reset is needed because UpdateCurrentSurfacingText ignores the index already shown;
  // without it, a new explanation replacing one on page 0 would keep the old text.
  _currentDisplayTextIndex = -1;
  UpdateCurrentSurfacingText(0);

  if (auto* randomizer = _imageSpriteRandomizerComponent.get()) randomizer->RandomizeSprite();
  if (_inAnimation) _inAnimation->Play();
  // If either canvas is missing, the bubble's sorting stays as it was.
  if (auto* canvas = _canvas.get(); canvas && viewController && viewController->rootCanvas()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerID(viewController->rootCanvas()->sortingLayerID());
    canvas->SetSortingOrder(viewController->rootCanvas()->sortingOrder() + 1);
  }
  if (_playerPrefWrapper) _playerPrefWrapper->SetBool(kKeyPrefix + surfacingKey, true);

  if (auto* button = _continueButton.get()) button->SetInteractable(false);
  if (_continueButtonOutAnimation) _continueButtonOutAnimation->Play();
  StartCoroutine(EnableContinueButton(_continueDelay));
}

// The in animation is generated rather than played directly so that it can be given a delay. It
// and the wait below start together with the same delay, so the button accepts presses at about
// the moment its animation begins.
Engine::Routine SurfacingAssistant::EnableContinueButton(float delay) {
  if (_continueButtonInAnimation) {
    auto sequence = _continueButtonInAnimation->GenerateSequence();
    sequence.SetDelay(delay);
    sequence.Play();
  }
  co_await Engine::Delay(delay);
  if (auto* button = _continueButton.get()) button->SetInteractable(true);
}

void SurfacingAssistant::UpdateCurrentSurfacingText(std::int32_t textIndex) {
  const auto count = static_cast<std::int32_t>(_displayTexts.size());
  // Out-of-range indices are ignored rather than clamped, leaving the current page in place.
  if (textIndex == _currentDisplayTextIndex || textIndex >= count || textIndex < 0) return;
  _currentDisplayTextIndex = textIndex;
  if (auto* text = _surfacingTextView.get()) text->SetText(_displayTexts[static_cast<std::size_t>(textIndex)]);
  auto* label = _pageNumberTextView.get();
  if (!label) return;
  auto* labelObject = label->GetGameObject();
  if (count == 1) {
    if (labelObject) labelObject->SetActive(false);
    return;
  }
  // An earlier one-page explanation may have hidden the label, so it is switched on again; index 0
  // of 3 pages then reads "1/3".
  if (labelObject) labelObject->SetActive(true);
  label->SetText(std::to_string(textIndex + 1) + "/" + std::to_string(count));
}

void SurfacingAssistant::HandleContinueButtonClicked() {
  const auto tracked = _currentTrackingViewController.lock();
  if (!tracked || !IsFirstResponder(tracked)) return;
  if (_outAnimation && _outAnimation->IsPlaying()) return;
  // With 3 pages, a press on index 1 moves to index 2; a press there finds 3 < 3 false and goes on
  // to close the bubble.
  if (_currentDisplayTextIndex + 1 < static_cast<std::int32_t>(_displayTexts.size())) {
    UpdateCurrentSurfacingText(_currentDisplayTextIndex + 1);
    return;
  }
  // Letting go of the screen before the animation starts means that further presses, or the screen
  // unloading meanwhile, do not play the closing a second time.
  _currentTrackingViewController.reset();
  // The callback leaves with this explanation: one that starts while the bubble goes out keeps its own.
  auto onCompleted = std::exchange(_onCompleted, nullptr);
  // Without an out animation nothing would report the end, so the callback runs right away.
  if (!_outAnimation) {
    if (onCompleted) onCompleted();
    return;
  }
  _outAnimation->Play([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

void SurfacingAssistant::HandleOnViewControllerWillUnload(const std::shared_ptr<UIViewController>& viewController) {
  const auto tracked = _currentTrackingViewController.lock();
  // The null test matters because an expired pointer would otherwise equal a null argument;
  // unloading any other screen leaves the bubble alone.
  if (!tracked || tracked != viewController) return;
  _currentTrackingViewController.reset();
  _onCompleted = nullptr;
  if (_outAnimation) _outAnimation->Play();
}

void SurfacingAssistant::OnMessage(const Orvex::Presentation::DisplaySurfacingMessage& message) {
  const auto top = _navigationController ? _navigationController->topViewController() : nullptr;
  if (!top) {
    // Nothing to explain over; the requester is not left waiting.
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "A first-visit explanation was asked for without a screen.", this);
    if (message.onCompleted) message.onCompleted();
    return;
  }
  // This path skips the two-frame wait and the definition's surfacing flag. The key is the
  // object's name even if the screen has a custom key; without a custom key, the message and the
  // screen's own explanation share one key, and whichever opens first suppresses the other.
  ShowSurfacingAssistant(top, message.surfacingText, NameOf(*top), message.onCompleted);
}

}  // namespace VNT::Startup

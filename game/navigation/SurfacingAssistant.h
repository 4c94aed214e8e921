#pragma once
// The first-visit explanation: a speech bubble over a screen the first time the player reaches
// it, paging through a short text; shown once per key ("com.quorvane.surfacing.<key>", stored when
// the bubble opens, not when it is read).
//
// Wake (after injection): handlers on the navigation stack's did-appear and will-unload events,
// the tab container's did-change event and the continue button (each when set); then, with the
// current tier known and its level 8 or lower, the assistant destroys its object: it explains only
// from level 9 on. Destroying it removes its handlers.
//
//   did appear     the tab container stands for its current page (none: nothing); a routine waits
//                  for the end of two frames, then shows the screen's explanation when the screen
//                  is still the first responder and its definition has surfacing (text
//                  `surfacingLocalization`, key the custom key or the screen object's name)
//   tab changed    the same for the current page, once the container has appeared before
//   first responder   the current page when the tab container is the stack's top; else the stack's
//                  top; true for anything without a stack
//   Show(...)      seen before: the callback at once. Otherwise the screen is tracked with the
//                  callback (a running one is replaced without being called), a playing out
//                  animation is completed, the text splits at "<br/>" into pages (empty pages kept,
//                  each trimmed and without line breaks), page 0 shows ("i/n" unless one page),
//                  a random character, the in animation, the canvas one above the screen's root
//                  canvas on its layer, the key stored, and the continue button comes back after
//                  `_continueDelay` seconds
//   continue       ignored while nothing is tracked, the tracked screen is not first responder or
//                  the out animation plays; next page, or on the last one the out animation, after
//                  which the callback runs once
//   will unload    of the tracked screen: the out animation, no callback
//   DisplaySurfacingMessage   Show for the stack's top screen, keyed by its object's name
// Main thread; both routines belong to the assistant and end with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/DisplaySurfacingMessage.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/images/ImageSpriteRandomizerComponent.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Startup {

class SurfacingAssistant : public Orvex::UI::UIComponent,
                           public Orvex::Core::IInjectable,
                           public Orvex::Core::ISubscriber<Orvex::Presentation::DisplaySurfacingMessage> {
 public:
  using UIViewController = Orvex::Presentation::UIViewController;
  static constexpr const char* kKeyPrefix = "com.quorvane.surfacing.";
  // Tier levels count from the top (1); explanations are for the levels from 9 on.
  static constexpr std::int32_t kFirstExplainedLevel = 9;

  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper,
                   std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void ShowSurfacingAssistant(const std::shared_ptr<UIViewController>& viewController, const std::string& surfacingText,
                              const std::string& surfacingKey, std::function<void()> onCompleted);
  void OnMessage(const Orvex::Presentation::DisplaySurfacingMessage& message) override;
  bool IsFirstResponder(const std::shared_ptr<UIViewController>& viewController) const;
  void UpdateCurrentSurfacingText(std::int32_t textIndex);
  bool HasSurfacingTextBeenShown(const std::string& key) const;
  static std::string FilterEntry(const std::string& text);

  void HandleOnViewControllerDidAppear(const std::shared_ptr<UIViewController>& viewController);
  void HandleOnViewControllerWillUnload(const std::shared_ptr<UIViewController>& viewController);
  void HandleOnTabDidChange();
  void HandleContinueButtonClicked();

  std::shared_ptr<UIViewController> trackedViewController() const { return _currentTrackingViewController.lock(); }
  const std::vector<std::string>& displayTexts() const noexcept { return _displayTexts; }
  std::int32_t currentDisplayTextIndex() const noexcept { return _currentDisplayTextIndex; }

  // ---- Editor data ----
  Engine::ComponentRef<Engine::Canvas> _canvas;
  Engine::ComponentRef<Orvex::UI::ImageSpriteRandomizerComponent> _imageSpriteRandomizerComponent;
  std::shared_ptr<Engine::IAnimationSequenceController> _inAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _outAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _continueButtonInAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _continueButtonOutAnimation;  // may be absent
  std::shared_ptr<Orvex::Presentation::UINavigationController> _navigationController;
  // The main tab container: a screen that is an IUITabViewController.
  std::shared_ptr<UIViewController> _tabViewController;
  Engine::ComponentRef<Orvex::UI::UITextView> _surfacingTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _pageNumberTextView;
  Engine::ComponentRef<Orvex::UI::UIButton> _continueButton;
  float _continueDelay = 0.1f;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine ShowWhenSettled(std::weak_ptr<UIViewController> viewController);
  Engine::Routine EnableContinueButton(float delay);
  std::shared_ptr<UIViewController> CurrentTab() const;
  void HideBubble();

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::weak_ptr<UIViewController> _currentTrackingViewController;
  std::function<void()> _onCompleted;
  std::vector<std::string> _displayTexts;
  std::int32_t _currentDisplayTextIndex = -1;

  std::optional<Engine::Event<std::shared_ptr<UIViewController>>::Token> _didAppearToken;
  std::optional<Engine::Event<std::shared_ptr<UIViewController>>::Token> _willUnloadToken;
  std::optional<Engine::Event<std::int32_t, std::int32_t>::Token> _tabToken;
  std::optional<Engine::Event<>::Token> _continueToken;
};

}  // namespace VNT::Startup

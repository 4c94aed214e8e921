#pragma once
// The account creation screen: the name inputs, its view and controller, and the franchise preview.
//
// NameValidationInputView: SetHasName shows a name in its fixed state (text set, the edit mark off
// and the accepted mark on at once, the input at `lockedAlpha`).
//
// SessionCreateView (parts set in the template):
//   wakes     the first logo, drawn uniformly from the first 85 definitions (fewer when the list is
//             shorter), applied with SetSelectedStyle; the continue button gets its toast for taps
//             while not interactable and starts not interactable
//   starts    both inputs' text changes re-check the continue button: interactable (default colour)
//             exactly while both texts lie within their own character count ranges, else grey
//   SetSelectedStyle(index)  the index, and the large logo of the definition's franchise style
//   the contract: HandleOnContractDidAppear makes the tap layer tappable, plays its idle animation and
//             opens the contract by itself after `automaticallyOpenContractAfterSeconds`;
//             HandleOnTapToOpen (a tap, or that call) opens it once: the scheduled call cancelled, the
//             tap layer off, the idle animation stopped at its end, the layer faded out (0.2 s,
//             in-out sine) and the content animation played. A later call does nothing more
//   DisableInteractable / EnableInteractable  busy and back (the user input stays locked once a
//             user exists)
//
// SessionCreateViewController: when its screen loads it hides the loading screen at once, lets the
// presenter fill in existing names and plays the appear animation. Continue: the view busy, then the
// creation with both names and the chosen logo's id (not awaited). `onCreate`: the disappear
// animation, then the presenter's DidDisappear (the route to the roster reveal). The logo button
// opens `chooseLogoDeeplink` with {"styleId", "completion" (a LogoSelectCompletion applying the
// chosen index), "franchiseName", "userName"}.
//
// SessionUserLogoSelectViewController (the logo step): when its screen loads it configures its view
// with the route's "styleId" (0 without one), "franchiseName" and "userName"; the choose button calls
// the route's "completion" with the view's selected position and takes the modal off its stack
// (animated). Its transitions from and to the create screen are its two animations. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/profile/screens/logo/SessionUserLogoSelectView.h"
#include "shell/session/SessionCreatePresenter.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/core/Routine.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shell {

// The logo step's answer: the chosen position in the definition list.
using LogoSelectCompletion = std::function<void(std::int32_t)>;

// The route keys of the logo step.
namespace LogoSelectKeys {
inline constexpr const char* kStyleId = "styleId";
inline constexpr const char* kCompletion = "completion";
inline constexpr const char* kFranchiseName = "franchiseName";
inline constexpr const char* kUserName = "userName";
}  // namespace LogoSelectKeys

class NameValidationInputView : public Orvex::UI::UIComponent {
 public:
  Orvex::UI::BaseInputView* nameBaseInputView = nullptr;
  Engine::CanvasGroup* nameEditCanvasGroup = nullptr;
  Engine::CanvasGroup* nameValidCanvasGroup = nullptr;
  Engine::CanvasGroup* nameCanvasGroup = nullptr;
  float lockedAlpha = 0.5f;

  void SetHasName(const std::string& name);
  const std::string& text() const;
  bool IsValidCharacterCountRange() const { return nameBaseInputView && nameBaseInputView->IsValidCharacterCountRange(); }
  void SetInteractable(bool interactable);
};

class SessionCreateView : public Orvex::Presentation::BaseViewControllerView, public virtual ISessionCreateView {
 public:
  static constexpr std::int32_t maxFreeLogos = 85;

  // ---- Template parts ---------------------------------------------------------------------------
  Engine::CanvasGroup* canvasGroup = nullptr;
  Engine::CanvasGroup* tapToOpenCanvasGroup = nullptr;
  Orvex::UI::UIButton* tapToOpenButton = nullptr;
  float automaticallyOpenContractAfterSeconds = 3.0f;
  std::shared_ptr<Engine::IAnimationSequenceController> tapToOpenAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> appearContractContentAnimation;
  Orvex::UI::UIImageView* franchiseLogoImageView = nullptr;
  Orvex::UI::UIButton* chooseLogoButton = nullptr;
  NameValidationInputView* userNameValidationInputView = nullptr;
  NameValidationInputView* franchiseNameValidationInputView = nullptr;
  UI::BaseButton* continueButton = nullptr;
  Engine::LocalizedString fillInAllInformationLocalizedString;
  std::shared_ptr<Orvex::Content::ICollectibleDefinitionCollection> collectibleDefinitionCollection;
  // Draws the first logo; tests seed it.
  std::mt19937 random{std::random_device{}()};

  std::int32_t selectedFranchiseStyleIndex = 0;
  bool hasUser = false;
  Engine::Event<> onCreate;

  std::string userName() const;
  std::string franchiseName() const;
  // The id of the definition at the chosen index (0 without one).
  std::int32_t consumableId() const;

  void SetSelectedStyle(std::int32_t index);
  void HandleOnContractDidAppear();
  void HandleOnTapToOpen();
  bool isContractOpen() const noexcept { return _contractOpened; }
  void DisableInteractable();
  void EnableInteractable();

  void SetUserName(const std::string& name) override;
  void SetFranchiseName(const std::string& name) override;
  void DidCreateAsync() override { onCreate.Raise(); }
  void DidFailToValidateUsernameAsync() override;
  void DidFailToValidateFranchiseNameAsync() override;
  void DidFailToCreateAsync() override { EnableInteractable(); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ValidateInput();
  std::shared_ptr<Orvex::Content::CollectibleDefinition> DefinitionAt(std::int32_t index) const;
  Engine::Routine OpenLater(float seconds);

  std::shared_ptr<Engine::Coroutine> _openLater;
  bool _contractOpened = false;
  struct Listened {
    std::shared_ptr<Orvex::UI::BaseInputView> input;
    Engine::Event<const std::string&>::Token token;
  };
  std::vector<Listened> _listened;
};

class SessionCreateViewController
    : public Orvex::Presentation::EmbeddedViewController<SessionCreateView, ISessionCreateView, ISessionCreatePresenter> {
 public:
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> chooseLogoDeeplink;

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnContinue();
  void HandleOnCreate();
  void HandleOnChooseLogo();

 private:
  Engine::Event<>::Token _createToken = 0;
  struct Wired {
    std::shared_ptr<Orvex::UI::UIButton> button;
    Engine::Event<>::Token token;
  };
  std::vector<Wired> _wired;
};

class SessionUserLogoSelectViewController : public Orvex::Presentation::ModalViewController<Profile::SessionUserLogoSelectView> {
 public:
  std::shared_ptr<Engine::IAnimationSequenceController> transitionFromCreateAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> transitionToCreateAnimation;

  Engine::Sequence GenerateAppear() override;
  Engine::Sequence GenerateDisappear() override;
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnChoose();

 private:
  std::shared_ptr<Orvex::UI::UIButton> _chooseButton;
  Engine::Event<>::Token _chooseToken = 0;
};

// Declares the session screens' view types (sign-in choice, account creation, the logo step) for
// deep links that name them. Once per process.
void RegisterSessionViewTypes();

}  // namespace VNT::Shell

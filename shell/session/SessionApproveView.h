#pragma once
// The sign-in choice screen: its view and controller.
//
// SessionApproveView (parts set in the template):
//   wakes       the choices' group disabled at once; the Apple button hidden; the Play Games button
//               shown only while Play services are available; the background and one player art
//               picked at random from the layout definition loaded (a failed load is logged, the
//               image stays empty); the version text from OrvexSettings; then the group fades in
//               (0.2 s, in-out sine) after `approveCanvasGroupMaxDelay` seconds
//   ShowExternalIndicator   the group at alpha 0.5 without input; the spinner after 0.2 s
//   DidFailToAuthenticate   the group at alpha 1 with input again; the spinner hidden
//   Disappear   the leave animation, then the completion (at once without an animation)
//   SetIndicatorPosition    the spinner to the button's place
//
// SessionApproveViewController: when its screen loads it hides the loading screen at once. Guest,
// Apple and Play Games buttons reach the presenter's continue operations; a tap on link 0 of the
// legal text opens the terms, link 1 the privacy policy, any other nothing. The Facebook button is
// not connected. Main thread.
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "shell/session/SessionApprovePresenter.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/text/UITextMeshLinkFinder.h"
#include "game/ui/UILoadingScreenLayoutDefinition.h"
#include "game/ui/VNTNonAtlassedSpriteAssetReferenceComponent.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shell {

class SessionApproveView : public Orvex::Presentation::BaseViewControllerView, public virtual ISessionApproveView {
 public:
  static constexpr float kBusyAlpha = 0.5f;

  // ---- Template parts ---------------------------------------------------------------------------
  Engine::CanvasGroup* approveCanvasGroup = nullptr;
  float approveCanvasGroupMaxDelay = 0.3f;
  UI::BaseButton* continueAsGuestButton = nullptr;
  UI::BaseButton* continueWithAppleButton = nullptr;
  UI::BaseButton* continueWithPlayGamesButton = nullptr;
  UI::BaseButton* continueWithFacebookButton = nullptr;
  Orvex::UI::UITextView* gameVersionTextView = nullptr;
  Orvex::UI::UIActivityIndicator* indicator = nullptr;
  Orvex::UI::UITextMeshLinkFinder* meshLinkFinder = nullptr;
  std::shared_ptr<UI::UILoadingScreenLayoutDefinition> loadingScreenLayoutDefinition;
  UI::VNTNonAtlassedSpriteAssetReferenceComponent* backgroundImageLoader = nullptr;
  UI::VNTNonAtlassedSpriteAssetReferenceComponent* playerImageLoader = nullptr;
  std::shared_ptr<Engine::IAnimationSequenceController> disappearAnimation;
  // Picks the player art; tests seed it.
  std::mt19937 random{std::random_device{}()};

  void ShowExternalIndicator() override;
  void DidFailToAuthenticate(Orvex::Authentication::AuthenticationPlatform platform) override;
  void Disappear(std::function<void()> completion) override;
  void SetIndicatorPosition(UI::BaseButton& button);
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 protected:
  void Awake() override;

 private:
  void LoadArt();
};

class SessionApproveViewController
    : public Orvex::Presentation::EmbeddedViewController<SessionApproveView, ISessionApproveView, ISessionApprovePresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // Link `index` of the legal text: 0 the terms, 1 the privacy policy, others nothing.
  void HandleLink(int index);

 private:
  struct Wired {
    std::shared_ptr<UI::BaseButton> button;
    Engine::Event<>::Token token;
  };
  void Wire(UI::BaseButton* button, std::function<Engine::Task<void>(ISessionApprovePresenter&)> operation);

  std::vector<Wired> _wired;
  std::shared_ptr<Orvex::UI::UITextMeshLinkFinder> _linkFinder;
  Engine::Event<int, const Engine::TextLinkInfo&>::Token _linkToken = 0;
};

}  // namespace VNT::Shell

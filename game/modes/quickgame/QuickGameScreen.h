#pragma once
// The quick game screen: QuickGameView over IQuickGameView and QuickGameViewController, which
// binds a QuickGamePresenter to it.
//
// QuickGameView (parts set in the template; every fade 0.2 s, in-out sine):
//   wakes               content hidden, overlay shown, error hidden, activity indicator after
//                       0.2 s, both play buttons not interactable, video button and skip toggle
//                       group hidden
//   SetButtonLoading    overlay at once; ticket button busy and interactable exactly when not
//                       loading; video and refresh buttons busy
//   DidLoadData         content in, toggle group in, indicator off, overlay out, not loading,
//                       video button interactable and not busy
//   DidFailToLoadData   content and overlay hidden, error shown (at once)
//   Will*               loading; DidFail*/DidRefreshOpponent not loading; DidPlayMatch not
//                       loading at the end of the frame; DidFailToOpenRewardTrack overlay hidden
//
// QuickGameViewController: loads when its view has loaded, opens the reward track when it will
// appear on top, and starts (not awaits) the presenter's play, refresh and toggle operations from
// the buttons and the toggle. Main thread only.
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/modes/quickgame/QuickGamePresenter.h"
#include "game/shop/presentation/ShopButtons.h"
#include "game/ui/kit/KitComponents.h"

namespace VNT::Modes {

class QuickGameView : public Orvex::Presentation::BaseViewControllerView, public virtual IQuickGameView {
 public:
  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _errorCanvasGroup;
  Engine::ComponentRef<Shop::ProductButton> playMatchByProductButton;
  Engine::ComponentRef<Shop::BaseVideoButton> playMatchByVideoButton;
  Engine::ComponentRef<Shop::BaseVideoButton> skipButton;  // the opponent refresh
  Engine::ComponentRef<UI::VNTPlayerPrefToggleView> skipMatchExperiencePlayerPrefToggleView;
  Engine::ComponentRef<Engine::CanvasGroup> _skipMatchExperiencePlayerPrefToggleCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _overlayCanvasGroup;

  void SetPlayMatchByVideoInteractable(bool isInteractable) override;
  void SetPlayMatchByVideoAllowed(bool isActive) override;
  void SetPlayMatchInteractable(bool isInteractable) override;
  void DidLoadData(const SeasonViewModelPtr& seasonViewModel) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void WillPlayMatch() override { SetButtonLoading(true); }
  void DidPlayMatch() override;
  void DidFailToPlayMatch() override { SetButtonLoading(false); }
  void WillRefreshOpponent() override { SetButtonLoading(true); }
  void DidRefreshOpponent() override { SetButtonLoading(false); }
  void DidFailToRefreshOpponent() override { SetButtonLoading(false); }
  void DidFailToOpenPickOpponent() override { SetButtonLoading(false); }
  void DidFailToOpenRewardTrack() override;

  void SetButtonLoading(bool isLoading);

 protected:
  void Awake() override;

 private:
  void ShowError();
};

class QuickGameViewController final
    : public Orvex::Presentation::ViewController<QuickGameView, IQuickGameView, IQuickGamePresenter> {
 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<Shop::ProductButton> _ticketButton;
  std::shared_ptr<Shop::BaseVideoButton> _videoButton;
  std::shared_ptr<Shop::BaseVideoButton> _refreshButton;
  std::shared_ptr<UI::VNTPlayerPrefToggleView> _toggle;
  Engine::Event<std::int64_t, std::int64_t>::Token _ticketToken = 0;
  Engine::Event<>::Token _videoToken = 0;
  Engine::Event<>::Token _refreshToken = 0;
  Engine::Event<bool>::Token _toggleToken = 0;
};

void RegisterQuickGameViewTypes();

}  // namespace VNT::Modes

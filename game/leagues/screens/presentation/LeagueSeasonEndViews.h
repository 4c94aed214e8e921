#pragma once
// The season-end screens' views and the world champion screen's controller.
//
// World champion (hidden content, close button dead) -> first appearance: content fading in, the
// timeline playing, close still dead -> timeline complete: close live, tap prompt playing -> close
// tapped: removed. Play() again stops a running timeline first.
//
// League reward claim: the content is hidden at wake; DidLoadData binds the result and starts the
// appear-all sequence, which fades the content in once it starts, one second late. The controller
// starts it too on its first appearance; whichever call comes later restarts it.
// Main thread.
#include <memory>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "game/leagues/screens/presentation/LeagueResultBindings.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndPresenters.h"
#include "game/progression/presentation/BaseUserRewardClaimView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

class LeagueWorldChampionView : public Orvex::Presentation::BaseViewControllerView, public ILeagueWorldChampionView {
 public:
  void Awake() override;
  void Play();
  bool IsPlaying() const;
  void DidLoadData(std::shared_ptr<Account::UserViewModel> user, std::shared_ptr<Account::FranchiseViewModel> franchise) override;
  void HandleOnTimelineDirectorComplete();

  std::shared_ptr<Orvex::UI::UIButton> closeButton;
  std::shared_ptr<Account::UserBindableView> _userBindableView;
  std::shared_ptr<Account::FranchiseBindableView> _franchiseBindableView;
  std::shared_ptr<Engine::CanvasGroup> _contentCanvasGroup;
  std::shared_ptr<Engine::PlayableDirector> _timelineDirector;
  std::shared_ptr<Engine::IAnimationSequenceController> _tapToContinueSequenceController;
  Engine::Event<> onPlay;
  Engine::Event<> onComplete;
  Engine::Sequence _sequence;
};

class LeagueWorldChampionViewController
    : public Orvex::Presentation::BaseOverlayViewController<LeagueWorldChampionView, ILeagueWorldChampionView,
                                                           ILeagueWorldChampionPresenter> {
 public:
  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void Dismiss();

 private:
  bool _played = false;
};

class LeagueRewardClaimView : public Progression::BaseUserRewardClaimView, public ILeagueRewardClaimView {
 public:
  void Awake() override;
  void DidLoadData(LeagueResultViewModelPtr result) override;
  void DidLoadRewards(const Progression::UserRewardsById& rewards) override {
    BaseUserRewardClaimView::DidLoadRewards(rewards);
  }
  void StartAnimation();

  std::shared_ptr<LeagueResultBindableView> _leagueResultBindableView;
  std::shared_ptr<Engine::CanvasGroup> _canvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAllSequenceController;
  Engine::Sequence _sequence;
};

}  // namespace VNT::Leagues

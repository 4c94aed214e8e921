#pragma once
// The two overlays framing a replay: the versus overlay before the kickoff (both sides, their
// players and three best, the round badge, the opponent's standing) and the result overlay (the
// score with the winner celebrated, the feedback tips, a report button and continue). The away
// side is on the left, the home side on the right, whoever the own franchise is.
//
//   presenters   LoadDataAsync(match): SetMatch; the match's players by `matchId`; the away
//                franchise's to SetLeftPlayers, the home's to SetRightPlayers (mapped); Play. A
//                failed load reports the failure and still plays, with empty sides, so the tap
//                leads on (else the versus overlay would stay and the replay never start).
//                The versus presenter also highlights each side's best three by primary rating
//                (equal ratings keep their order).
//   views        a tap: Continue (the appear animation plays) completes it; Disappear (waiting
//                with the tap-to-continue animation) completes that and disappears; Complete
//                (otherwise) completes the disappearance. The tap area is blocked for 0.1 s after
//                each tap. The appear end plays tap-to-continue and raises onAppeared; the
//                disappear end raises onDisappeared, then (versus and result) onCompleted.
//   controllers  load with the context's "match" when the screen loads; onDisappeared runs the
//                context's "onDisappeared"; onCompleted removes the screen, animated.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "game/leagues/screens/presentation/GameRoundView.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

using OverlayPlayers = std::vector<Players::UserPlayerViewModelPtr>;

template <class TViewInterface>
class IBaseMatchExperienceOverlayPresenter : public virtual Orvex::Presentation::IPresenter<TViewInterface> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Match::MatchViewModelPtr match) = 0;
  virtual void SetLeftPlayers(OverlayPlayers players) = 0;
  virtual void SetRightPlayers(OverlayPlayers players) = 0;
};

template <class TViewInterface>
class BaseMatchExperienceOverlayPresenter : public Orvex::Presentation::Presenter<TViewInterface>,
                                            public virtual IBaseMatchExperienceOverlayPresenter<TViewInterface> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, Players::IUserPlayerGetAllInMatchAction, Orvex::Core::IMessageBus>;
  BaseMatchExperienceOverlayPresenter(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                                      std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                                      std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Orvex::Presentation::Presenter<TViewInterface>(std::move(messageBus)),
        _mapper(std::move(mapper)),
        _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)) {}

  void Bind(std::shared_ptr<TViewInterface> view) override { Orvex::Presentation::Presenter<TViewInterface>::Bind(std::move(view)); }
  void Unbind() override { Orvex::Presentation::Presenter<TViewInterface>::Unbind(); }
  Engine::Task<void> LoadDataAsync(Match::MatchViewModelPtr match) override;
  void SetLeftPlayers(OverlayPlayers players) override;
  void SetRightPlayers(OverlayPlayers players) override;

 protected:
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
};

class IMatchExperienceVersusPresenter : public virtual IBaseMatchExperienceOverlayPresenter<Match::IMatchExperienceVersusView> {};
class IMatchExperienceResultPresenter : public virtual IBaseMatchExperienceOverlayPresenter<Match::IMatchExperienceResultView> {};

class MatchExperienceVersusPresenter final : public BaseMatchExperienceOverlayPresenter<Match::IMatchExperienceVersusView>,
                                             public IMatchExperienceVersusPresenter {
 public:
  using BaseMatchExperienceOverlayPresenter::BaseMatchExperienceOverlayPresenter;
  void SetLeftPlayers(OverlayPlayers players) override;
  void SetRightPlayers(OverlayPlayers players) override;
  // By primary rating from high to low, equal ratings in their order; at most three.
  static OverlayPlayers GetHighlightedPlayers(const OverlayPlayers& players);
};

class MatchExperienceResultPresenter final : public BaseMatchExperienceOverlayPresenter<Match::IMatchExperienceResultView>,
                                             public IMatchExperienceResultPresenter {
 public:
  using BaseMatchExperienceOverlayPresenter::BaseMatchExperienceOverlayPresenter;
};

class BaseMatchExperienceOverlayView : public Orvex::Presentation::BaseViewControllerView,
                                       public virtual Match::IBaseMatchExperienceOverlayView {
 public:
  enum class State : std::int32_t { Appear = 0, Continue = 1, Disappear = 2, Complete = 3 };

  void SetMatch(Match::MatchViewModelPtr match) override;
  void SetLeftPlayers(OverlayPlayers players) override;
  void SetRightPlayers(OverlayPlayers players) override;
  void Play() override;
  virtual void Appear();
  virtual void Disappear();
  void HandleOnSkip();
  // What the next tap does.
  State state() const;
  bool skipBlocked() const noexcept { return _skipBlocked; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::FranchiseBindableView> _leftBackgroundFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _leftBackgroundUserBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _leftFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _leftUserBindableView;
  Engine::ComponentRef<UI::PlayerStatsGroupView> _leftPlayerStatsGroupView;
  Engine::ComponentRef<Account::FranchiseBindableView> _rightBackgroundFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _rightBackgroundUserBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _rightFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _rightUserBindableView;
  Engine::ComponentRef<UI::PlayerStatsGroupView> _rightPlayerStatsGroupView;
  Engine::ComponentRef<Orvex::UI::UIButton> _skipButton;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _overlayCanvasGroup;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _tapToContinueAnimation;

  Engine::Event<> onAppeared;
  Engine::Event<> onDisappeared;
  Engine::Event<> onCompleted;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void HandleOnAppearFinished();
  virtual void HandleOnDisappearFinished();
  void HandleOnCompleted();
  void Fade(Engine::CanvasGroup* group, float alpha, bool animated);

 private:
  Engine::Task<void> AppearAtEndOfFrame();
  void ReEnableSkipButtonWithDelay();

  bool _appearing = false;
  bool _waiting = false;
  bool _skipBlocked = false;
  std::uint64_t _skipToken = 0;
  Engine::Sequence _skipDelay;
};

// One element of the versus overlay's decorative background: its picture at a random height and
// size, its animation after a random pause, again and again.
class MatchExperienceVersusIntroEffectElementView final : public Orvex::UI::UIView {
 public:
  struct Range {
    float minimum = 0;
    float maximum = 0;
  };
  // Places the picture at x 0, a random height and a random uniform scale; stops the running
  // animation (completing it); starts a new one after a random pause: between the minimum and the
  // maximum pause when restarted (`isOnCompleteCallback`), between the minimum and the animation's
  // length plus the maximum the first time. Its end starts the next.
  void StartAnimation(bool isOnCompleteCallback);
  // Stops the running animation without completing it.
  void StopAnimation();

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _animation;
  Engine::ComponentRef<Orvex::UI::UIImageView> _targetImage;
  Range _targetSizeRange{1, 1};
  Range _targetYPosRange{0, 0};
  Range _respawnDelaySeconds{0.1f, 1.0f};
  Engine::Sequence _sequence;

 protected:
  void OnDestroy() override;

 private:
  std::uint64_t _serial = 0;  // an old run's completion does not start another
};

class MatchExperienceVersusIntroEffectView final : public Orvex::UI::UIView {
 public:
  std::vector<Engine::ComponentRef<MatchExperienceVersusIntroEffectElementView>> _elements;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class MatchExperienceVersusView final : public BaseMatchExperienceOverlayView, public Match::IMatchExperienceVersusView {
 public:
  void SetMatch(Match::MatchViewModelPtr match) override;
  void SetLeftPlayers(OverlayPlayers players) override { BaseMatchExperienceOverlayView::SetLeftPlayers(std::move(players)); }
  void SetRightPlayers(OverlayPlayers players) override { BaseMatchExperienceOverlayView::SetRightPlayers(std::move(players)); }
  void Play() override { BaseMatchExperienceOverlayView::Play(); }
  void SetLeftHighlightedPlayers(OverlayPlayers players) override;
  void SetRightHighlightedPlayers(OverlayPlayers players) override;
  void Appear() override;
  void Disappear() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<GameRoundView> _gameRoundView;
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<StandingBindableView> _opponentStandingBindableView;
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _leftPlayerBindableViews;
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _rightPlayerBindableViews;

 protected:
  void Awake() override;
  void HandleOnDisappearFinished() override;

 private:
  static void BindHighlighted(const std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>>& views, const OverlayPlayers& players);
};

class MatchExperienceResultView final : public BaseMatchExperienceOverlayView, public Match::IMatchExperienceResultView {
 public:
  enum class Winner : std::int32_t { LeftWinner = 0, Draw = 1, RightWinner = 2 };

  void SetMatch(Match::MatchViewModelPtr match) override;
  void SetLeftPlayers(OverlayPlayers players) override { BaseMatchExperienceOverlayView::SetLeftPlayers(std::move(players)); }
  void SetRightPlayers(OverlayPlayers players) override { BaseMatchExperienceOverlayView::SetRightPlayers(std::move(players)); }
  void Play() override { BaseMatchExperienceOverlayView::Play(); }
  void Appear() override;
  void Disappear() override;
  // The template's appear animation calls this at the reveal.
  void HandleOnWinnerAppear();
  void HandleOnContinue();
  Winner winner() const noexcept { return _winner; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Match::MatchBindableView> _scoreBoardMatchBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _leftWinnerAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _rightWinnerAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _leftWinnerIconAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _rightWinnerIconAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _leftLoserIconAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _rightLoserIconAnimation;
  Engine::ComponentRef<Match::MatchFeedbackView> _matchFeedbackView;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _matchReportDeeplinkButton;
  Engine::ComponentRef<Engine::CanvasGroup> _buttonContainerCanvasGroup;
  Engine::ComponentRef<UI::BaseButton> _continueButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void HandleOnDisappearFinished() override;

 private:
  Winner _winner = Winner::Draw;
  std::uint64_t _continueToken = 0;
};

template <class TView, class TViewInterface, class TPresenter>
class BaseMatchExperienceOverlayViewController : public Orvex::Presentation::BaseOverlayViewController<TView, TViewInterface, TPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<TView, TViewInterface, TPresenter>;

 public:
  void ViewDidLoad() override;

 protected:
  void OnDestroy() override;
  void HandleOnDisappeared();
  virtual void HandleOnCompleted();

 private:
  std::uint64_t _disappearedToken = 0;
  std::uint64_t _completedToken = 0;
};

class MatchExperienceVersusViewController final
    : public BaseMatchExperienceOverlayViewController<MatchExperienceVersusView, Match::IMatchExperienceVersusView, IMatchExperienceVersusPresenter> {};
class MatchExperienceResultViewController final
    : public BaseMatchExperienceOverlayViewController<MatchExperienceResultView, Match::IMatchExperienceResultView, IMatchExperienceResultPresenter> {};

}  // namespace VNT::Leagues

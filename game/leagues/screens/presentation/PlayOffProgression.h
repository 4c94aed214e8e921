#pragma once
// The play-off progression overlay: the stages appear, the stage of the own next play-off match is
// singled out, a marker moves from it to the opponent, and a tap prompt lets the player go on.
//
// MatchPlayOffProgressionPresenter::LoadDataAsync  the own upcoming match, mapped (none: the load
//   fails, which leaves the overlay on its initial sequence).
// MatchPlayOffProgressionView
//   Awake            plays the initial sequence; the skip button calls HandleOnSkip
//   DidLoadData      the week, the match bound (unreversed); after `_startTimeDelay` it may play, and
//                    plays the stages at once when Play came first
//   Play             (the controller's first appearance) plays the stages once it may
//   stage by week    20 divisional, 21 championship, 22 world champion, any other the wild card
//   TransitionFromStagesToOpponent  the marker laid over the stage (s = w / anchor width: left
//                    offset s × anchorMin.x, right −(s − s × anchorMin.x − w); the icon at
//                    w / 2 + s × anchorMin.x − s / 2), the stage's sequence, then the marker shown,
//                    the stage hidden and the opponent's sequence
//   state            Appear, ShowPlayoff, ShowOpponent, TapToContinue by the sequence playing, else
//                    Complete
//   HandleOnSkip     the button off for 0.1 s (taps meanwhile ignored); completes the sequence of the
//                    state; at the tap prompt kills it and plays the disappear sequence; complete:
//                    completes the disappear sequence
// TransitionFromStagesToOpponent, AnimationFinished and the controller's Dismiss are called from
// the ends of the template's sequences. Main thread.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class IMatchPlayOffProgressionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Match::MatchViewModelPtr match) = 0;
};

class IMatchPlayOffProgressionPresenter : public virtual Orvex::Presentation::IPresenter<IMatchPlayOffProgressionView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class MatchPlayOffProgressionPresenter final : public Orvex::Presentation::Presenter<IMatchPlayOffProgressionView>,
                                               public IMatchPlayOffProgressionPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchViewModelMapper, ILeague, Account::IFranchise, IMatchInteractor>;
  MatchPlayOffProgressionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                                   std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                                   std::shared_ptr<IMatchInteractor> interactor);

  void Bind(std::shared_ptr<IMatchPlayOffProgressionView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IMatchInteractor> _interactor;
};

class MatchPlayOffProgressionStageView : public Orvex::UI::UIComponent {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> backgroundImageView;
  Engine::ComponentRef<Orvex::UI::UIImageView> iconImageView;
  Engine::ComponentRef<Engine::CanvasGroup> canvasGroup;
};

class MatchPlayOffProgressionView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchPlayOffProgressionView {
 public:
  enum class State : std::int32_t { Appear = 0, ShowPlayoff = 1, ShowOpponent = 2, TapToContinue = 3, Complete = 4 };
  using SequencePtr = std::shared_ptr<Engine::IAnimationSequenceController>;

  void Play();
  void DidLoadData(Match::MatchViewModelPtr match) override;
  void TransitionFromStagesToOpponent();
  void AnimationFinished();
  void HandleOnSkip();
  std::pair<MatchPlayOffProgressionStageView*, SequencePtr> GetProgressionStageData(std::int32_t weekNr) const;
  State state() const;

  // Declared for the template's listeners; the overlay itself never raises it.
  Engine::Event<> onClose;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _skipButton;
  Engine::ComponentRef<MatchResultView> _matchResult;
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _transitionIconImageView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _transitionBackgroundImageView;
  Engine::ComponentRef<Engine::CanvasGroup> _transitionCanvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _transitionIconTargetRectTransform;
  Engine::ComponentRef<MatchPlayOffProgressionStageView> _wildcardStageView;
  Engine::ComponentRef<MatchPlayOffProgressionStageView> _divisionalStageView;
  Engine::ComponentRef<MatchPlayOffProgressionStageView> _championshipStageView;
  Engine::ComponentRef<MatchPlayOffProgressionStageView> _worldChampionStageView;
  float _startTimeDelay = 0;
  SequencePtr _initialSequence;
  SequencePtr _playAllSequence;
  SequencePtr _opponentSequence;
  SequencePtr _tapToContinueSequence;
  SequencePtr _disappearSequence;
  SequencePtr _wildcardSequence;
  SequencePtr _divisionalSequence;
  SequencePtr _championshipSequence;
  SequencePtr _worldChampionSequence;

  const SequencePtr& currentPlayoffSequence() const noexcept { return _currentPlayoffSequence; }
  bool canPlay() const noexcept { return _canPlay; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReEnableSkipButtonWithDelay();
  void PlayAll();

  SequencePtr _currentPlayoffSequence;
  std::int32_t _weekNr = 0;
  bool _canPlay = false;
  bool _markedForPlay = false;
  bool _skipBlocked = false;
  Engine::Event<>::Token _skipToken = 0;
  Engine::Sequence _startDelay;
  Engine::Sequence _skipDelay;
};

class MatchPlayOffProgressionViewController final
    : public Orvex::Presentation::BaseOverlayViewController<MatchPlayOffProgressionView, IMatchPlayOffProgressionView,
                                                            IMatchPlayOffProgressionPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<MatchPlayOffProgressionView, IMatchPlayOffProgressionView,
                                                              IMatchPlayOffProgressionPresenter>;

 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void Dismiss();
};

}  // namespace VNT::Leagues

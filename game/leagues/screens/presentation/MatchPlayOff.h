#pragma once
// The play-off bracket: wild card (week 19), divisional (20), conference championships (21) and
// the final (22), each stage with a background per conference.
//
// MatchPlayOffPresenter::LoadDataAsync: the own format and the bracket with projected sides
//   together; then SetConference(format), every record mapped for the own franchise, the final the
//   first week-22 record mapped alone (none: the mapping fails), the current match the own match of
//   the highest week (the first of equal weeks), DidLoadData(the eight stage models, {19, 20, 21:
//   their weeks in order, 22: the final}, current). Any failure: DidFailToLoadData (the busy
//   indicator stays).
// DidTapMatch: both sides known -> played: the report ("match", "replay" true); else the compare
//   (away, home, mode); a side missing: toast "Future" ("Match"/"ToastFutureMatch").
// MatchPlayOffView: starts hidden with a delayed busy indicator; a match goes to the view at
//   (index - 1) of its stage (an index with no view is skipped and logged); own matches are
//   highlighted except the final, which is drawn reversed when its home standing is in conference 1;
//   only played matches take taps (one handler per view); the own latest match's stage is scrolled
//   to the middle. The reward-overview button carries "MatchMode" 2.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/effects/DecorativeViews.h"

namespace VNT::Leagues {

using MatchPlayOffViewModelList = std::vector<std::shared_ptr<Match::MatchPlayOffViewModel>>;
using MatchPlayOffMatches = std::map<std::int32_t, std::vector<Match::MatchViewModelPtr>>;

class IMatchPlayOffView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetConference(std::int32_t conferenceId) = 0;
  virtual void DidLoadData(MatchPlayOffViewModelList models, MatchPlayOffMatches matches, Match::MatchViewModelPtr current) = 0;
};

class IMatchPlayOffPresenter : public virtual Orvex::Presentation::IPresenter<IMatchPlayOffView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void DidTapMatch(const Match::MatchViewModelPtr& match) = 0;
};

class MatchPlayOffPresenter final : public Orvex::Presentation::Presenter<IMatchPlayOffView>, public IMatchPlayOffPresenter {
 public:
  static constexpr std::int32_t kFinalWeek = 22;
  static constexpr const char* kFutureToastId = "Future";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchViewModelMapper, ILeague, Account::IFranchise,
                                         IFranchiseFormatGetAllInLeagueByFranchiseAction, IMatchInteractor>;
  MatchPlayOffPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                        std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
                        std::shared_ptr<IMatchInteractor> interactor);

  void Bind(std::shared_ptr<IMatchPlayOffView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  void DidTapMatch(const Match::MatchViewModelPtr& match) override;

  // (19, 1), (19, 2), (20, 1), (20, 2), (21, 1), (21, 2), (22, 1), (22, 2); made once.
  const MatchPlayOffViewModelList& stages() const noexcept { return _stages; }

 private:
  std::int64_t OwnFranchiseId() const;
  void Deliver(const LeagueViewModel& league, const FranchiseFormatPtr& format, const LeagueMatchParticipantsList& records);

  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGet;
  std::shared_ptr<IMatchInteractor> _interactor;
  MatchPlayOffViewModelList _stages;
};

class MatchPlayOffView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchPlayOffView {
 public:
  static constexpr std::int32_t kRewardOverviewMatchMode = 2;

  void SetConference(std::int32_t conferenceId) override { _isInverted = conferenceId == 2; }
  void DidLoadData(MatchPlayOffViewModelList models, MatchPlayOffMatches matches, Match::MatchViewModelPtr current) override;

  // The final is reversed when its home side stands in conference 1.
  static bool ShouldInverseSuperBowl(const Match::MatchViewModel& match);

  bool isInverted() const noexcept { return _isInverted; }
  Engine::Event<Match::MatchViewModelPtr> OnMatchResultClicked;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _rewardOverviewButton;
  std::vector<Engine::ComponentRef<MatchResultView>> _wildcardMatchViews;
  std::vector<Engine::ComponentRef<MatchPlayOffBindableView>> _wildcardConferenceBackgroundView;
  std::vector<Engine::ComponentRef<MatchResultView>> _divisionalMatchViews;
  std::vector<Engine::ComponentRef<MatchPlayOffBindableView>> _divisionalConferenceBackgroundView;
  std::vector<Engine::ComponentRef<MatchResultView>> _championshipMatchViews;
  std::vector<Engine::ComponentRef<MatchPlayOffBindableView>> _championshipConferenceBackgroundView;
  Engine::ComponentRef<MatchResultView> _superBowlMatchView;
  std::vector<Engine::ComponentRef<MatchPlayOffBindableView>> _superBowlConferenceBackgroundView;
  Engine::ComponentRef<Effects::ParallaxView> _superBowlLeftPlayer;
  Engine::ComponentRef<Effects::ParallaxView> _superBowlRightPlayer;

 protected:
  void Awake() override;

 private:
  using MatchViews = std::vector<Engine::ComponentRef<MatchResultView>>;
  void ConfigureStage(const MatchViews& views, const std::vector<Match::MatchViewModelPtr>& matches, bool reverse,
                      const Match::MatchViewModelPtr& current);
  void ScrollToStage(MatchResultView& view);

  bool _isInverted = false;
  std::map<const MatchResultView*, Engine::Event<>::Token> _clickTokens;
};

class MatchPlayOffViewController final
    : public Orvex::Presentation::ViewController<MatchPlayOffView, IMatchPlayOffView, IMatchPlayOffPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<MatchPlayOffView> _shown;
  Engine::Event<Match::MatchViewModelPtr>::Token _clickToken = 0;
};

}  // namespace VNT::Leagues

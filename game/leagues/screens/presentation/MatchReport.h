#pragma once
// The match report: a tab screen over a played match ("match"; "replay", default true: the match
// can still be watched) with a result header, the points of each quarter on the events tab, two
// compare buttons for the head-to-head with either side and a watch-replay button that closes it.
//
//   MatchReportTabPresenter::LoadScoresPerQuarterAsync(match)  the plays, mapped, summed per
//       quarter -> DidLoadScoresPerQuarter(away, home); a failure -> DidFailToLoadScoresPerQuarter
//   MatchReportView::DidLoadData  header bound unreversed; the deep link carries "match" and
//       "replay"; a compare button comes alive for each side that is not the own franchise, with
//       "franchiseId" (own), "otherFranchiseId" (that side), "matchType" (the match's mode)
//   MatchResultView::Configure(away, home, reverse)  per quarter column i the pair i (as many as
//       both arrays and the columns have), the total column the sums
//   HandleOnTabSelected(tab)  the per-quarter block on tab 1 when the header is designed with it
//   A report opened without "match" has nothing to show: it logs and removes itself.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/IOverlay.h"
#include "framework/presentation/screens/OverlayFinalizer.h"
#include "framework/presentation/tabs/TabViewController.h"
#include "framework/ui/buttons/SelectableInteractionAnimation.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/leagues/screens/presentation/StandingBindings.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

enum class MatchReportTabTypes : std::int32_t { Statistics = 0, Events = 1, LineUp = 2, Feedback = 3 };

class MatchResultScorePerQuarterView : public Orvex::UI::UIView {
 public:
  void Configure(std::int64_t awayScore, std::int64_t homeScore);

  Engine::ComponentRef<Orvex::UI::UITextView> _AwayScoreTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _HomeScoreTextView;
};

class MatchResultView : public Orvex::UI::UIView {
 public:
  void Bind(const Match::MatchViewModelPtr& model, bool shouldReverse);
  void Configure(const std::vector<std::int64_t>& awayScores, const std::vector<std::int64_t>& homeScores, bool shouldReverse);
  void SetScoresPerQuarterEnabled(bool enableScorePerQuarter);
  // Shows or hides the highlight object.
  void SetHighlight(bool value) {
    if (_highlight) _highlight->SetActive(value);
  }
  Orvex::UI::UIButton* button() const { return _button.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Engine::GameObject> _highlight;
  Engine::ComponentRef<Engine::CanvasGroup> _defaultViewCanvasGroup;
  Engine::ComponentRef<Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _awayFranchiseBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _homeFranchiseBindableView;
  Engine::ComponentRef<StandingBindableView> _awayStandingBindableView;
  Engine::ComponentRef<StandingBindableView> _homeStandingBindableView;
  Engine::ComponentRef<Account::UserBindableView> _awayUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserBindableView;
  bool _showScorePerQuarter = false;
  Engine::ComponentRef<Engine::CanvasGroup> _scorePerQuarterCanvasGroup;
  Engine::ComponentRef<Account::FranchiseBindableView> _scorePerQuarterAwayFranchiseBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _scorePerQuarterHomeFranchiseBindableView;
  std::vector<Engine::ComponentRef<MatchResultScorePerQuarterView>> _matchResultScorePerQuarterViews;
  Engine::ComponentRef<MatchResultScorePerQuarterView> _quarterTotalView;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
};

class IMatchReportTabPresenter : public virtual Orvex::Presentation::IPresenter<Match::IMatchReportView> {
 public:
  virtual Engine::Task<void> LoadScoresPerQuarterAsync(Match::MatchViewModelPtr match) = 0;
};

class MatchReportTabPresenter final : public Orvex::Presentation::Presenter<Match::IMatchReportView>, public IMatchReportTabPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Modes::IMatchPlayGetAllAction, Match::IMatchPlayViewModelMapper>;
  MatchReportTabPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                          std::shared_ptr<Match::IMatchPlayViewModelMapper> playMapper)
      : Presenter(std::move(messageBus)), _matchPlayGetAllAction(std::move(matchPlayGetAllAction)), _playMapper(std::move(playMapper)) {}

  Engine::Task<void> LoadScoresPerQuarterAsync(Match::MatchViewModelPtr match) override;

 private:
  std::shared_ptr<Modes::IMatchPlayGetAllAction> _matchPlayGetAllAction;
  std::shared_ptr<Match::IMatchPlayViewModelMapper> _playMapper;
};

class MatchReportView : public Orvex::Presentation::BaseViewControllerView, public Match::IMatchReportView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Account::IFranchise> franchise);
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  void Awake() override;
  void DidLoadData(const Match::MatchViewModelPtr& match, bool isReplay) override;
  void DidLoadScoresPerQuarter(const std::vector<std::int64_t>& awayScores, const std::vector<std::int64_t>& homeScores) override;
  void DidFailToLoadScoresPerQuarter() override {}
  void HandleOnTabSelected(std::int32_t tab) override;

  std::int64_t ownFranchiseId() const noexcept { return _ownFranchiseId; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<MatchResultView> _resultView;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _deeplinkButton;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _compareAwayFranchiseButton;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _compareHomeFranchiseButton;
  Engine::ComponentRef<Orvex::UI::SelectableInteractionAnimation> _compareAwayFranchiseSelectableInteractionAnimation;
  Engine::ComponentRef<Orvex::UI::SelectableInteractionAnimation> _compareHomeFranchiseSelectableInteractionAnimation;

 private:
  void EnableCompare(Orvex::Presentation::BaseDeeplinkButton* button, Orvex::UI::SelectableInteractionAnimation* animation,
                     std::int64_t otherFranchiseId, Modes::MatchMode mode);
  std::int64_t _ownFranchiseId = 0;
};

class MatchReportTabViewController
    : public Orvex::Presentation::TabViewController<MatchReportView, Match::IMatchReportView, IMatchReportTabPresenter, Orvex::UI::UITabBar> {
  using Base = Orvex::Presentation::TabViewController<MatchReportView, Match::IMatchReportView, IMatchReportTabPresenter, Orvex::UI::UITabBar>;

 public:
  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;
  // The report's own context, so every tab reads "match" from it.
  std::shared_ptr<Orvex::Core::Dictionary> GetContext() override { return context(); }

  Engine::ComponentRef<UI::BaseButton> _watchReplayButton;

 private:
  void HandleOnWatchReplay();
  // Removes the report from its stack (animated) once the frame has ended.
  void CloseAtEndOfFrame();

  bool _closeOnAppear = false;
  std::shared_ptr<bool> _tabSelectedAttached;
  std::uint64_t _watchReplayToken = 0;
  Engine::ComponentRef<UI::BaseButton> _listenedWatchReplayButton;
};

// The report as an overlay of the match queues (the skipped quick game's and weekend league's
// report): the queue goes on once the stack has disposed of it (`onFinalize`, then the report's own
// disposal); otherwise the report as routed to.
class MatchReportOverlayViewController final : public MatchReportTabViewController, public Orvex::Presentation::IOverlay {
 public:
  void ViewDidLoad() override;
  void HandleDestroy() override;
  void AddOnFinalize(Orvex::Presentation::FinalizeHandler handler) override { _onFinalize.Add(std::move(handler)); }
  void RemoveOnFinalize(const Orvex::Presentation::FinalizeHandler& handler) override { _onFinalize.Remove(handler); }

 private:
  Orvex::Presentation::OverlayFinalizer _onFinalize;
};

}  // namespace VNT::Leagues

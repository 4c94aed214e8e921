/*
 * Declares the pieces that take a match from the controller to the screen: a presenter that loads
 * and maps, a view that receives the finished model, and the bars and text bindings the view
 * feeds. The view and presenter know each other through the two interfaces. The controller gives
 * the presenter the match and the quarter limit once, and the model then comes back through
 * DidLoadData. The view's component references are public so that they can be assigned from
 * outside, and the code checks them before use, so a layout may leave some out.
 */
#pragma once
// The match report's statistics tab: both sides' figures computed on the client from the plays and
// the players who took part, as stacked bars, side texts, player statistics and leaders.
//
//   MatchStatisticsPresenter::LoadDataAsync(match, context, tillQuarter)
//       plays and players together; either none or empty: the report is removed (animated) and
//       nothing else happens; else the plays of quarters 1..tillQuarter (0: all) and the mapped
//       players go through the statistics mapper -> DidLoadData. A failure: DidFailToLoadData.
//   MatchStatisticsStackedBarView::Attach(away, home)
//       range 0..away+home (0..1 without any), value away (0.5 without any), no callback or tween
//   Average yards per play: to the nearest integer, halves to the even neighbour; a side without
//   offensive plays averages NaN, which shows as 0 (converting NaN to an integer is undefined).
//   Possession: minutes within the hour and seconds, "mm:ss".
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

using Match::MatchStatisticsViewModel;
using Match::MatchViewModelPtr;

// A side's average yards per play as the screen shows it.
std::int32_t RoundedAverage(float average);
// "mm:ss" of a duration in seconds, the minutes within the hour.
std::string PossessionText(std::int32_t seconds);

// What the presenter sees of the screen. Just the success call is declared here; the failure call
// it also makes comes with IView.
class IMatchStatisticsView : public virtual Orvex::Presentation::IView {
 public:
  // Called after both lists have arrived and been mapped. The match supplies the franchises and
  // users, the statistics the figures, players and leaders.
  virtual void DidLoadData(const MatchViewModelPtr& match, const Match::MatchStatisticsViewModelPtr& statistics) = 0;
};

// What the controller sees of the presenter.
class IMatchStatisticsPresenter : public virtual Orvex::Presentation::IPresenter<IMatchStatisticsView> {
 public:
  // The result is not returned: the task just ends, and the data goes to the view. The
  // implementation below does not read context, so what the load needs has to come in as match and
  // tillQuarter.
  virtual Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::shared_ptr<Orvex::Core::Dictionary> context,
                                           std::int32_t tillQuarter) = 0;
};

// Keeps no match data between calls. What a load produces lives in the coroutine and its callbacks
// until it is passed to the view.
class MatchStatisticsPresenter final : public Orvex::Presentation::Presenter<IMatchStatisticsView>, public IMatchStatisticsPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchStatisticsViewModelMapper, Modes::IMatchPlayGetAllAction,
                                         Players::IUserPlayerGetAllInMatchAction, Players::IUserPlayerViewModelMapper>;
  // The parameters follow the order of the Dependencies list, so a new service has to be added to
  // both. The message bus goes to the base class, and the presenter uses it from there to close
  // the report.
  MatchStatisticsPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                           std::shared_ptr<Match::IMatchStatisticsViewModelMapper> statisticsMapper,
                           std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                           std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                           std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper)
      : Presenter(std::move(messageBus)),
        _statisticsMapper(std::move(statisticsMapper)),
        _matchPlayGetAllAction(std::move(matchPlayGetAllAction)),
        _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)),
        _userPlayerMapper(std::move(userPlayerMapper)) {}

  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::shared_ptr<Orvex::Core::Dictionary> context,
                                   std::int32_t tillQuarter) override;

 private:
  // Combines the match, the kept plays and the mapped players into the one model that the view
  // shows.
  std::shared_ptr<Match::IMatchStatisticsViewModelMapper> _statisticsMapper;
  // Supplies the match's plays; a null or empty list closes the report.
  std::shared_ptr<Modes::IMatchPlayGetAllAction> _matchPlayGetAllAction;
  // Supplies the players who took part; an empty list closes the report as well.
  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
  // Turns the loaded players into view models before the statistics are mapped, since the
  // statistics mapper takes the mapped form.
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
};

// Closes the match report (the statistics and the line-up tabs have nothing to show without data).
void RemoveMatchReport(Orvex::Core::IMessageBus& messageBus);

// Shows two sides with a single progress value: the away value fills the bar and the home side is
// what remains of the range. With away 1 and home 3 a quarter is filled.
class MatchStatisticsStackedBarView : public Orvex::UI::UIComponent {
 public:
  // Expects counts of zero or more, since the sum of both is used as the upper end of the range.
  void Attach(std::int32_t awayValue, std::int32_t homeValue);
  // Kept apart from Attach because the text need not be the bar's number: a passing row shows
  // "18-27" over a bar value of 18. Rows whose texts come from bindings do not need this call.
  void SetValueTexts(const std::string& awayValue, const std::string& homeValue);

  // Without a progress bar Attach does nothing.
  Engine::ComponentRef<Orvex::UI::UIProgressBar> _progressBar;
  // Either text may be unassigned; the other is still set.
  Engine::ComponentRef<Orvex::UI::UITextView> _awayValue;
  Engine::ComponentRef<Orvex::UI::UITextView> _homeValue;
};

// Shows rushing and passing yards as plain numbers, without a bar or a unit.
class MatchStatisticsBannerView : public Orvex::UI::UIView {
 public:
  // Both parameters are int32, so a swapped call still compiles: rushing comes first.
  void Attach(std::int32_t rushYards, std::int32_t passYards);

  Engine::ComponentRef<Orvex::UI::UITextView> _rushYardsValueTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _passYardsValueTextView;
};

// ---- Side texts ---------------------------------------------------------------------------------

class BaseMatchStatisticsTextBinding : public Orvex::Presentation::TextBinding<MatchStatisticsViewModel> {
 public:
  // Final classes below do not override this; they supply Text, and the checks for a missing view
  // or model stay here in one place.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<MatchStatisticsViewModel> model) override;
  // Called from Bind with a model that exists, so implementations read its fields without
  // checking.
  virtual std::string Text(const MatchStatisticsViewModel& model) const = 0;
};

// Each class made here has nothing but its Text override, whose body is in the source file.
#define VNT_STATISTICS_TEXT(Name)                                             \
  class Name final : public BaseMatchStatisticsTextBinding {                  \
   public:                                                                    \
    std::string Text(const MatchStatisticsViewModel& model) const override;  \
  };
// Sacks, for example, becomes MatchStatisticsAwaySacksTextBinding and
// MatchStatisticsHomeSacksTextBinding.
#define VNT_STATISTICS_SIDES(Member)                              \
  VNT_STATISTICS_TEXT(MatchStatisticsAway##Member##TextBinding)   \
  VNT_STATISTICS_TEXT(MatchStatisticsHome##Member##TextBinding)
// This list and the one in the source file must name the same figures. A name missing there leaves
// two Text functions without a body, which fails at link time once they are needed.
VNT_STATISTICS_SIDES(AverageYardsPerPlay)
VNT_STATISTICS_SIDES(FieldGoals)
VNT_STATISTICS_SIDES(Interceptions)
VNT_STATISTICS_SIDES(PassYards)
VNT_STATISTICS_SIDES(Penalties)
VNT_STATISTICS_SIDES(PossessionsInSeconds)
VNT_STATISTICS_SIDES(RushYards)
VNT_STATISTICS_SIDES(Sacks)
VNT_STATISTICS_SIDES(ThirdDownEfficiency)
VNT_STATISTICS_SIDES(Touchdowns)
#undef VNT_STATISTICS_SIDES
#undef VNT_STATISTICS_TEXT

class MatchStatisticsTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<MatchStatisticsViewModel> {};
// Gets the whole statistics model in DidLoadData; the figure texts are filled through it, not by
// the view itself.
class MatchStatisticsBindableView final : public Orvex::Presentation::BaseBindableView<MatchStatisticsViewModel> {};

// ---- Screen -------------------------------------------------------------------------------------

class MatchStatisticsView : public Orvex::Presentation::BaseViewControllerView, public IMatchStatisticsView {
 public:
  // Has to run before DidLoadData, as it disables the content that the other enables.
  void Awake() override;
  // Fills the whole screen in one call from the two models. It adds nothing to what was there
  // before, so a second call replaces the values.
  void DidLoadData(const MatchViewModelPtr& match, const Match::MatchStatisticsViewModelPtr& statistics) override;

  // Holds the content's visible state: disabled in Awake, enabled once data has arrived.
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  // Disabled when data arrives. DidLoadData is where this class does so, and it does not override
  // the failure call.
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<MatchStatisticsBindableView> _statisticsBindableView;
  // Bound to both franchises, whereas the away and home views below are bound to one.
  Engine::ComponentRef<Account::FranchiseBindableView> _statisticsCompareBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _awayFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _awayUserBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _homeFranchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _homeUserBindableView;
  // Fed with seconds, not with the minutes and seconds of the text.
  Engine::ComponentRef<MatchStatisticsStackedBarView> _possessionsInSecondsStackedBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _penaltiesStackedView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _thirdDownEfficiencyStackedBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _touchdownsStackedBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _fieldGoalsStackedBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _sacksStackedBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _interceptionsStackedBarView;
  // Fed with the rounded averages, so 5.4 and 4.6 are compared as 5 and 5 and split the bar
  // evenly.
  Engine::ComponentRef<MatchStatisticsStackedBarView> _averageYardsPerPlayStackedBarView;
  // Compares completions; the attempts appear just in its text.
  Engine::ComponentRef<MatchStatisticsStackedBarView> _passLeaderAttemptsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _passLeaderYardsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _passLeaderTouchdownStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _passLeaderInterceptionsStackBarView;
  // Compares the rushing leaders' carries.
  Engine::ComponentRef<MatchStatisticsStackedBarView> _rushLeaderAttemptsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _rushLeaderYardsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _rushLeaderTouchdownStackBarView;
  // Compares the receiving leaders' receptions.
  Engine::ComponentRef<MatchStatisticsStackedBarView> _receiveLeaderAttemptsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _receiveLeaderYardsStackBarView;
  Engine::ComponentRef<MatchStatisticsStackedBarView> _receiveLeaderTouchdownStackBarView;
  // Configured with all of the model's players for the side, not just its leaders.
  Engine::ComponentRef<UI::PlayerStatsGroupView> _awayPlayerStatsGroupView;
  Engine::ComponentRef<UI::PlayerStatsGroupView> _homePlayerStatsGroupView;
  // The leader cards show the player; the leader's numbers go to the stacked bars above.
  Engine::ComponentRef<Players::UserPlayerBindableView> _awayPassingLeader;
  Engine::ComponentRef<Players::UserPlayerBindableView> _homePassingLeader;
  Engine::ComponentRef<Players::UserPlayerBindableView> _awayRushingLeader;
  Engine::ComponentRef<Players::UserPlayerBindableView> _homeRushingLeader;
  Engine::ComponentRef<Players::UserPlayerBindableView> _awayReceivingLeader;
  Engine::ComponentRef<Players::UserPlayerBindableView> _homeReceivingLeader;
  // Takes the number as its one argument. Passing, rushing and receiving rows share it, so a
  // change of wording shows in all three; the touchdowns string is shared in the same way.
  Engine::LocalizedString _yardsAbbreviationLocalizedString;
  Engine::LocalizedString _touchdownsAbbreviationLocalizedString;
  // Used by the passing rows alone, as the other leaders have no interceptions row.
  Engine::LocalizedString _interceptionsAbbreviationLocalizedString;
  Engine::LocalizedString _carriesAbbreviationLocalizedString;
  Engine::LocalizedString _receivesAbbreviationLocalizedString;
};

// Loads on the first time the tab is about to appear.
class MatchStatisticsViewController
    : public Orvex::Presentation::EmbeddedViewController<MatchStatisticsView, IMatchStatisticsView, IMatchStatisticsPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<MatchStatisticsView, IMatchStatisticsView, IMatchStatisticsPresenter>;

 public:
  // The base class runs first on each appearance; the load follows on the first one.
  void ViewWillAppear(bool animated) override;

  // The last quarter to count, 0 for the whole match. It is read when the load starts, so it has
  // to be set before the first appearance; a later change has no effect.
  std::int32_t _tillQuarter = 0;

 private:
  // Records that a load was started, not that it succeeded.
  bool _loaded = false;
};

}  // namespace VNT::Leagues

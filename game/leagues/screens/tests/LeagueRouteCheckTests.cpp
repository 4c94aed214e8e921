// The route check: the main router, holding the links the league screens' module entry added, is
// asked for every view type the league, match and mode screens route to; each must put a screen of
// that type, made from the module's template, on the stack with its data loaded (its presenter
// asked to load what the route named). A view type without a link fails by name.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/OverlayDefinition.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/leagues/presentation/StandingPresenters.h"
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/screens/presentation/FranchiseCompare.h"
#include "game/leagues/screens/presentation/LeagueDashboard.h"
#include "game/leagues/screens/presentation/MatchCalendar.h"
#include "game/leagues/screens/presentation/MatchExperienceOverlays.h"
#include "game/leagues/screens/presentation/MatchPlayOff.h"
#include "game/leagues/screens/presentation/MatchLineupTab.h"
#include "game/leagues/screens/presentation/MatchDropdown.h"
#include "game/leagues/screens/presentation/MatchList.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/leagues/screens/presentation/PlayOffProgression.h"
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"
#include "game/match/presentation/MatchDriveList.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/leagues/screens/presentation/StandingList.h"
#include "game/leagues/screens/presentation/LeagueResultListView.h"
#include "game/leagues/screens/presentation/LeagueResultTileView.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "game/leagues/screens/presentation/WeekendLeagueProgressTemplates.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/modes/quickgame/QuickGamePickOpponent.h"
#include "game/modes/quickgame/QuickGameSmallScreens.h"
#include "game/modes/quickgame/QuickGameViewInterfaces.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/WeekendLeagueExplanations.h"
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"
#include "game/modes/weekendleague/WeekendLeagueProgressionOverlay.h"
#include "game/modes/weekendleague/WeekendLeagueQualificationDialog.h"
#include "game/modes/weekendleague/WeekendLeagueRegistration.h"
#include "game/modes/weekendleague/WeekendLeagueRewards.h"
#include "game/modes/weekendleague/WeekendLeagueScreen.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {
namespace {

using Lines = std::vector<std::string>;
using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::Core::Value;

// The log that the recording presenters share by reference. Note appends its line at the moment of
// the call and hands back an already completed task, so the line is there whether a presenter
// returns that task to its caller or drops it with Forget. Tests read the lines in the order of
// the calls, so the order of loads can be compared as well as their content.
struct Loads {
  Lines lines;
  Engine::Task<void> Note(std::string line) {
    lines.push_back(std::move(line));
    return Engine::CompletedTask();
  }
};

// Gives a recording presenter the Bind and Unbind it does not care about. The virtual base
// matters: a presenter derives both from its own interface and from this, and when both reach the
// same IPresenter<TView> virtually, these overrides serve the one shared base. With separate bases
// the interface's own pure methods would stay open and the struct could not be created.
template <class TView>
struct Quiet : virtual Orvex::Presentation::IPresenter<TView> {
  // The view is dropped, so a presenter built on this cannot hand data back to its screen. A test
  // that needs the screen filled calls the view's DidLoad methods itself; a presenter that must
  // answer its view writes its own Bind, as the result list does.
  void Bind(std::shared_ptr<TView>) override {}
  void Unbind() override {}
};

// The report's tabs: each notes the match it loads.
struct StatisticsTabPresenter final : IMatchStatisticsPresenter, Quiet<IMatchStatisticsView> {
  explicit StatisticsTabPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::shared_ptr<Orvex::Core::Dictionary>, std::int32_t) override {
    // A load without a match is noted as id 0 here and in the other tab presenters, where the
    // report and versus presenters note -1. Either way the null is not dereferenced and the wrong
    // line shows up in the comparison instead of a crash.
    return loads.Note("statistics " + std::to_string(match ? match->id : 0));
  }
  Loads& loads;
};
struct DrivesTabPresenter final : Match::IMatchDriveListPresenter, Quiet<Match::IMatchDriveListView> {
  explicit DrivesTabPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match, std::int32_t) override {
    return loads.Note("drives " + std::to_string(match ? match->id : 0));
  }
  Loads& loads;
};
struct LineupTabPresenter final : IMatchLineupPresenter, Quiet<IMatchLineupView> {
  explicit LineupTabPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match) override { return loads.Note("line-up " + std::to_string(match ? match->id : 0)); }
  Loads& loads;
};
struct FeedbackTabPresenter final : Match::IMatchFeedbackPresenter, Quiet<Match::IMatchFeedbackView> {
  explicit FeedbackTabPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match) override { return loads.Note("feedback " + std::to_string(match ? match->id : 0)); }
  Loads& loads;
};

struct ReportPresenter final : IMatchReportTabPresenter, Quiet<Match::IMatchReportView> {
  explicit ReportPresenter(Loads& loads) : loads(loads) {}
  // Notes under "report", apart from the "statistics", "drives", "line-up" and "feedback" lines of
  // the tabs, so that one list can tell the report's own load from those of the tabs inside it. A
  // match with id 12 gives "report 12".
  Engine::Task<void> LoadScoresPerQuarterAsync(Match::MatchViewModelPtr match) override {
    return loads.Note("report " + std::to_string(match ? match->id : -1));
  }
  Loads& loads;
};
struct VersusPresenter final : IMatchExperienceVersusPresenter, Quiet<Match::IMatchExperienceVersusView> {
  explicit VersusPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(Match::MatchViewModelPtr match) override {
    return loads.Note("versus " + std::to_string(match ? match->id : -1));
  }
  void SetLeftPlayers(OverlayPlayers) override {}
  void SetRightPlayers(OverlayPlayers) override {}
  Loads& loads;
};
struct ComparePresenter final : IFranchiseComparePresenter, Quiet<IFranchiseLeagueCompareView> {
  explicit ComparePresenter(Loads& loads) : loads(loads) {}
  // The two ids go into the line in argument order, which is what lets a test tell the sides
  // apart: ids 7 and 9 give "compare 7 9", and swapped sides would give "compare 9 7". The match
  // mode is accepted but not written to the line.
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId, Modes::MatchMode) override {
    return loads.Note("compare " + std::to_string(franchiseId) + " " + std::to_string(otherFranchiseId));
  }
  void DidTapMatch(Match::MatchViewModelPtr) override {}
  Loads& loads;
};
struct CalendarPresenter final : IMatchCalendarPresenter, Quiet<IMatchCalendarView> {
  explicit CalendarPresenter(Loads& loads) : loads(loads) {}
  // The two overloads leave different lines, "calendar" alone or "calendar" with an id, so an
  // expectation of plain "calendar" also states that the screen was opened without a franchise.
  Engine::Task<void> LoadDataAsync() override { return loads.Note("calendar"); }
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId) override { return loads.Note("calendar " + std::to_string(franchiseId)); }
  void DidTapMatch(const Match::MatchViewModelPtr&, const std::function<void()>&) override {}
  Loads& loads;
};
struct ListPresenter final : IMatchListPresenter, Quiet<IMatchListView> {
  explicit ListPresenter(Loads& loads) : loads(loads) {}
  // The enum is written as its number, so the route case that asks for
  // MatchListInitialMode::Results expects "match list mode 1". The overload for a week writes
  // "match list week" instead, which keeps a load by mode and a load by picked week apart.
  Engine::Task<void> LoadDataAsync(MatchListInitialMode mode) override {
    return loads.Note("match list mode " + std::to_string(static_cast<int>(mode)));
  }
  Engine::Task<void> LoadDataAsync(std::int32_t week) override { return loads.Note("match list week " + std::to_string(week)); }
  // Selecting is a void call with nobody to await a task, so the completed one is forgotten. The
  // line already stands in the log when this returns, and a test can therefore check a tapped row
  // without running further frames.
  void DidSelectMatch(const Match::MatchViewModelPtr& match) override {
    loads.Note("match list tapped " + std::to_string(match ? match->id : -1)).Forget();
  }
  Loads& loads;
};
// The match list's week picker: weeks 7 to 9 as the mapper titles them, once bound and asked.
struct WeeksPresenter final : IMatchDropDownPresenter {
  // Only a weak reference is kept, so this presenter does not prolong the life of the picker it
  // fills. If the picker is gone, or Unbind came first, the lock fails and the load completes
  // without touching a view.
  void Bind(std::shared_ptr<UI::IDropdownView> bound) override { view = bound; }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    // The numbers are what the picker deals in and the titles are what it shows. Tests rely on
    // both: week 8 loaded into the list must show "Week 8 (previous)", and the first row picked
    // must come back to the list's presenter as week 7.
    if (auto shown = view.lock()) shown->DidLoadData({{7, "Week 7"}, {8, "Week 8 (previous)"}, {9, "Week 9 (current)"}});
    return Engine::CompletedTask();
  }
  std::weak_ptr<UI::IDropdownView> view;
};
struct PlayOffPresenter final : IMatchPlayOffPresenter, Quiet<IMatchPlayOffView> {
  explicit PlayOffPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("bracket"); }
  void DidTapMatch(const Match::MatchViewModelPtr&) override {}
  Loads& loads;
};
struct PickOpponentPresenter final : Modes::IQuickGamePickOpponentPresenter, Quiet<Modes::IQuickGamePickOpponentView> {
  explicit PickOpponentPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("opponents"); }
  // Answers with a completed task and no line, as do the other actions that these route tests do
  // not exercise. Should a screen call it on its own, the log would not show it.
  Engine::Task<void> ChooseOpponentAsync(std::int64_t) override { return Engine::CompletedTask(); }
  void OpenCompare(std::int64_t) override {}
  Loads& loads;
};
struct StandingsPresenter final : IStandingListPresenter, Quiet<IStandingListView> {
  explicit StandingsPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("standings"); }
  void OpenFranchiseCompare(std::int64_t) override {}
  Loads& loads;
};

struct RegisterPresenter final : Modes::IWeekendLeagueRegisterPresenter, Quiet<Modes::IWeekendLeagueRegisterView> {
  explicit RegisterPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("registration"); }
  Engine::Task<void> RegisterAsync(std::int64_t, std::int64_t) override { return Engine::CompletedTask(); }
  Loads& loads;
};
struct WeekendLeaguePresenter final : Modes::IWeekendLeaguePresenter, Quiet<Modes::IWeekendLeagueView> {
  explicit WeekendLeaguePresenter(Loads& loads) : loads(loads) {}
  // The id is noted because the screen has to supply it: the route cases pass no parameters for
  // this view type and still expect "weekend league 17", so the id does not come from the test's
  // route. The weekend calendar's presenter follows the same pattern.
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override { return loads.Note("weekend league " + std::to_string(currencyId)); }
  Engine::Task<void> SimulateMatchAsync(std::int64_t, std::int64_t) override { return Engine::CompletedTask(); }
  void SetSkipMatchExperience(bool) override {}
  Loads& loads;
};
struct WeekendCalendarPresenter final : Modes::IWeekendLeagueCalendarPresenter, Quiet<Modes::IWeekendLeagueCalendarView> {
  explicit WeekendCalendarPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync(std::int64_t currencyId) override { return loads.Note("weekend calendar " + std::to_string(currencyId)); }
  void HandleOnDidSelectItem(const Match::MatchViewModelPtr&, const Orvex::CollectionView::IndexPath&) override {}
  Loads& loads;
};
struct RewardClaimPresenter final : Modes::IWeekendLeagueRewardClaimPresenter, Quiet<Modes::IWeekendLeagueRewardClaimView> {
  explicit RewardClaimPresenter(Loads& loads) : loads(loads) {}
  // This load returns void, unlike most of its siblings, so the note's task has to be forgotten
  // here. The line is still written synchronously.
  void LoadDataAsync() override { loads.Note("reward claim").Forget(); }
  void ClaimRewardAsync() override {}
  Loads& loads;
};
struct PlayExplanationPresenter final : Modes::IWeekendLeaguePlayExplanationPresenter, Quiet<Modes::IWeekendLeaguePlayExplanationView> {
  explicit PlayExplanationPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("play explanation"); }
  Loads& loads;
};
// The locked explanation loads nothing: its binding is what shows it was made for its screen.
struct LockedExplanationPresenter final : Modes::IWeekendLeagueLockedExplanationPresenter {
  explicit LockedExplanationPresenter(Loads& loads) : loads(loads) {}
  // Written out instead of taken from Quiet, because the bind is the event to record. Only a real
  // view is noted, so the expected line "locked explanation bound" stands for a screen that was
  // made and then bound.
  void Bind(std::shared_ptr<Modes::IWeekendLeagueLockedExplanationView> view) override {
    if (view) loads.Note("locked explanation bound").Forget();
  }
  void Unbind() override {}
  Loads& loads;
};

struct RewardTrackPresenter final : Modes::IQuickGameRewardTrackPresenter, Quiet<Modes::IQuickGameRewardTrackView> {
  explicit RewardTrackPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("reward track"); }
  Engine::Task<void> ClaimAsync() override { return Engine::CompletedTask(); }
  Loads& loads;
};

// The weekend league's progress screens and the tiles on its screen and registration: each notes
// its load (the qualification dialog loads nothing: its binding shows it was made for its screen).
struct ProgressionPresenter final : Modes::IWeekendLeagueProgressionOverlayPresenter, Quiet<Modes::IWeekendLeagueProgressionOverlayView> {
  explicit ProgressionPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("progression"); }
  void Dismiss() override {}
  Loads& loads;
};
struct QualificationPresenter final : Modes::IWeekendLeagueQualificationThresholdReachedDialogPresenter {
  explicit QualificationPresenter(Loads& loads) : loads(loads) {}
  // As with the locked explanation, the note depends on a non-null view. The route case therefore
  // waits for "qualification bound" just as other cases wait for a load, and needs no special
  // handling in its loop.
  void Bind(std::shared_ptr<Modes::IWeekendLeagueQualificationThresholdReachedView> view) override {
    if (view) loads.Note("qualification bound").Forget();
  }
  void Unbind() override {}
  Engine::Task<void> RegisterAsync(std::int64_t, std::int64_t) override { return Engine::CompletedTask(); }
  void Decline() override {}
  Loads& loads;
};
struct EarnExplanationPresenter final : Modes::IWeekendLeagueEarnExplanationPresenter, Quiet<Modes::IWeekendLeagueEarnExplanationView> {
  explicit EarnExplanationPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("earn explanation"); }
  Loads& loads;
};
struct WeekendRewardTrackPresenter final : Modes::IWeekendLeagueRewardTrackPresenter, Quiet<Modes::IWeekendLeagueRewardTrackView> {
  explicit WeekendRewardTrackPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("weekend reward track"); }
  Engine::Task<void> ClaimAsync() override { return Engine::CompletedTask(); }
  Loads& loads;
};
// The tiles load with their screens: they note into a list of their own, so the route cases name
// only the screens' own loads.
struct NextOpponentTilePresenter final : Modes::IWeekendLeagueNextOpponentTilePresenter, Quiet<Modes::IWeekendLeagueNextOpponentTileView> {
  explicit NextOpponentTilePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("next opponent tile"); }
  Loads& loads;
};
struct RewardProgressTilePresenter final : Modes::IWeekendLeagueRewardProgressTilePresenter,
                                           Quiet<Modes::IWeekendLeagueRewardProgressTileView> {
  explicit RewardProgressTilePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("reward progress tile"); }
  Loads& loads;
};
struct RegisterRewardTilePresenter final : Modes::IWeekendLeagueRegisterRewardProgressTilePresenter,
                                           Quiet<Modes::IWeekendLeagueRegisterRewardProgressTileView> {
  explicit RegisterRewardTilePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("register reward tile"); }
  Loads& loads;
};

// A played match's report in a match queue, as the configuration's report overlays are: always
// due, with the match it names.
// The season's end: the results list hands its view what `results` holds (none: the empty state),
// the celebration its owner and franchise, the tile its three counts.
struct ResultListPresenter final : ILeagueResultPresenter {
  // Keeps its view, unlike the presenters built on Quiet, because it has to answer it. The shared
  // pointer holds the view until Unbind or the next Bind replaces it; one presenter object serves
  // each opening of the list within a test.
  explicit ResultListPresenter(Loads& loads) : loads(loads) {}
  void Bind(std::shared_ptr<ILeagueResultListView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    // The view is answered before the line is noted, so once a test sees "results" the rows or the
    // empty state have already been handed over. The two answers exclude each other: an empty
    // vector takes the no-data path and does not reach DidLoadData. With no view bound, the load
    // is only noted.
    if (view && results.empty()) view->DidLoadNoData();
    else if (view) view->DidLoadData(results);
    return loads.Note("results");
  }
  Loads& loads;
  std::shared_ptr<ILeagueResultListView> view;
  // Filled by a test through the fixture's resultList before it routes, since the load reads it
  // while the screen opens. Left alone it is empty, so the general route check opens this screen
  // in its empty state.
  std::vector<LeagueResultViewModelPtr> results;
};
struct WorldChampionPresenter final : ILeagueWorldChampionPresenter {
  explicit WorldChampionPresenter(Loads& loads) : loads(loads) {}
  void Bind(std::shared_ptr<ILeagueWorldChampionView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  // Runs to its end inside the call: the user and franchise are built, handed to the bound view,
  // and then the note is written. The two names are distinct, so the test can look for "Ada Owner"
  // and "Ada Aces" separately among the texts shown.
  void LoadData() override {
    auto user = std::make_shared<Account::UserViewModel>();
    user->name = "Ada Owner";
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->name = "Ada Aces";
    if (view) view->DidLoadData(user, franchise);
    loads.Note("world champion").Forget();
  }
  Loads& loads;
  std::shared_ptr<ILeagueWorldChampionView> view;
};
struct ResultTilePresenter final : ILeagueResultTilePresenter {
  explicit ResultTilePresenter(Loads& loads) : loads(loads) {}
  void Bind(std::shared_ptr<ILeagueResultTileView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync() override {
    // Three different numbers, so that counts landing in each other's text would be noticed: the
    // tile's test expects 1 in the world championship count, 2 in the play-off count and 3 in the
    // total.
    if (view) view->DidLoadData(1, 2, 3);
    return loads.Note("result tile");
  }
  Loads& loads;
  std::shared_ptr<ILeagueResultTileView> view;
};

struct ReportOverlay final : Orvex::Presentation::OverlayDefinition {
  // Fills the overlay's parameters before it answers true, so they are in place by the time the
  // overlay is due. The match is new on each call but carries the same id, and the report opened
  // from this overlay is expected to note "report 21". The link to open is not set here: the
  // fixture assigns it when it builds the queue.
  Engine::Task<bool> ShouldShow() override {
    auto match = std::make_shared<Match::MatchViewModel>();
    match->id = 21;
    parameters->Set("match", Value(match));
    parameters->Set("replay", Value(true));
    return Engine::CompletedTask(true);
  }
};

// Builds the whole path a route takes: container services, the module's templates and links,
// recording presenters, a navigation stack and a router over them. Tests then call Route and read
// `loads`. The container, the main links and the asset registry live outside the fixture and
// outlast a test, which is why they are emptied here or in the destructor.
class LeagueRouteCheckTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  LeagueRouteCheckTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one instance for the process, so registrations left by an earlier test
    // would otherwise be resolved here. Everything registered below must come after this call, or
    // it would be wiped with the rest.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
    // The list of added links is also shared. It has to be empty before the module adds its own,
    // because the router's collection is filled from that list further down and leftovers would be
    // copied into it.
    VNT::UI::Templates::ClearMainLinks();
    // What the start-up does with the module entry's templates; recording presenters in place of
    // its own.
    LeagueScreensModule().RegisterTemplates();
    // From here on, interfaces get the recording presenters, most of them as singletons that hold
    // a reference to the fixture's log. They have to be registered before a test routes, since a
    // screen is bound to what the container gives it when it is made.
    container.RegisterSingleton<IMatchReportTabPresenter>(std::make_shared<ReportPresenter>(loads));
    container.RegisterSingleton<IMatchStatisticsPresenter>(std::make_shared<StatisticsTabPresenter>(loads));
    container.RegisterSingleton<Match::IMatchDriveListPresenter>(std::make_shared<DrivesTabPresenter>(loads));
    container.RegisterSingleton<IMatchLineupPresenter>(std::make_shared<LineupTabPresenter>(loads));
    container.RegisterSingleton<Match::IMatchFeedbackPresenter>(std::make_shared<FeedbackTabPresenter>(loads));
    container.RegisterSingleton<IMatchExperienceVersusPresenter>(std::make_shared<VersusPresenter>(loads));
    container.RegisterSingleton<IFranchiseComparePresenter>(std::make_shared<ComparePresenter>(loads));
    container.RegisterSingleton<IMatchCalendarPresenter>(std::make_shared<CalendarPresenter>(loads));
    container.RegisterSingleton<IMatchPlayOffPresenter>(std::make_shared<PlayOffPresenter>(loads));
    container.RegisterSingleton<IMatchListPresenter>(std::make_shared<ListPresenter>(loads));
    // One presenter per resolve instead of a singleton, because it remembers the picker it is
    // bound to: a shared one would have its view replaced by the next picker's Bind. It takes no
    // constructor arguments and writes nothing to the log.
    container.Register<IMatchDropDownPresenter, WeeksPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<IStandingListPresenter>(std::make_shared<StandingsPresenter>(loads));
    container.RegisterSingleton<Modes::IQuickGamePickOpponentPresenter>(std::make_shared<PickOpponentPresenter>(loads));
    container.RegisterSingleton<Modes::IQuickGameRewardTrackPresenter>(std::make_shared<RewardTrackPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueRegisterPresenter>(std::make_shared<RegisterPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeaguePresenter>(std::make_shared<WeekendLeaguePresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueRewardClaimPresenter>(std::make_shared<RewardClaimPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueCalendarPresenter>(std::make_shared<WeekendCalendarPresenter>(loads));
    // The calendar tile is the exception among these registrations: it gets the presenter from the
    // modes code and not a recording one. The calendar tile test therefore waits some frames for
    // the tile to settle and does not look for a load line from it.
    container.Register<Modes::IWeekendLeagueCalendarTilePresenter, Modes::WeekendLeagueCalendarTilePresenter>(
        Orvex::Core::DependencyScope::PerResolve);
    container.RegisterSingleton<Modes::IWeekendLeaguePlayExplanationPresenter>(std::make_shared<PlayExplanationPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueLockedExplanationPresenter>(std::make_shared<LockedExplanationPresenter>(loads));
    // The same object as the member, so a test can change `results` between two openings of the
    // list and the next load sees the change.
    container.RegisterSingleton<ILeagueResultPresenter>(resultList);
    container.RegisterSingleton<ILeagueWorldChampionPresenter>(std::make_shared<WorldChampionPresenter>(loads));
    container.RegisterSingleton<ILeagueResultTilePresenter>(std::make_shared<ResultTilePresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueProgressionOverlayPresenter>(std::make_shared<ProgressionPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueQualificationThresholdReachedDialogPresenter>(
        std::make_shared<QualificationPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueEarnExplanationPresenter>(std::make_shared<EarnExplanationPresenter>(loads));
    container.RegisterSingleton<Modes::IWeekendLeagueRewardTrackPresenter>(std::make_shared<WeekendRewardTrackPresenter>(loads));
    // The three tile presenters write to the second log. With the shared one, opening the weekend
    // league screen would add the tiles' lines to the screen's, and the exact comparison with
    // "weekend league 17" would fail.
    container.RegisterSingleton<Modes::IWeekendLeagueNextOpponentTilePresenter>(std::make_shared<NextOpponentTilePresenter>(tileLoads));
    container.RegisterSingleton<Modes::IWeekendLeagueRewardProgressTilePresenter>(std::make_shared<RewardProgressTilePresenter>(tileLoads));
    container.RegisterSingleton<Modes::IWeekendLeagueRegisterRewardProgressTilePresenter>(
        std::make_shared<RegisterRewardTilePresenter>(tileLoads));

    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // The component is added and given its view while its object is inactive, and the object is
    // switched on only afterwards. That way nothing the controller does on becoming active can run
    // before its parts are set. The router below is built in the same order.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // The links are taken over once, at this point. The module must have registered its templates
    // by now; a link added to the shared list later would not appear in this router's collection.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    // The skipped match's queue, its report opened in its overlay form as vnt links it.
    auto queue = std::make_shared<Orvex::Presentation::OverlayCollection>();
    // The name by which a test asks the router for this queue. It has to match the string given to
    // GenerateAndProcessOverlaysAsync exactly.
    queue->identifier = "quickmatch_skip";
    auto report = std::make_shared<ReportOverlay>();
    // Named by the concrete MatchReportView and with its own template name, so the queue opens the
    // overlay form and not the report that the router finds under IMatchReportView. The link is
    // set on the definition directly, and the queue is initialised after the definition has joined
    // it.
    report->_deeplink = VNT::UI::Templates::MakeLink("MatchReportOverlay", "vnt://matchreportoverlay", Engine::TypeOf<MatchReportView>(),
                                                     Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    queue->GetAll().push_back(report);
    queue->Init();
    // Links, queues and the stack are handed over together while the router's object is still
    // inactive. The navigation controller is already active by then, so the router starts with a
    // stack that is ready to take screens.
    router->SetParts(links, {queue}, navigation);
    routerObject->SetActive(true);
    // Gives the freshly activated controller and router one frame before a test makes its first
    // request.
    engine.RunFrames(1);
  }
  ~LeagueRouteCheckTest() override {
    // Destroying the canvas takes the navigation, the router and the screens under it away first,
    // while the registries they were built from still stand. All of this runs in the destructor's
    // body, before the members go: the presenters registered in the container refer to `loads` and
    // `tileLoads`, so the container has to let go of them while both logs still exist.
    Engine::DestroyImmediate(canvas.get());
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Routes to `type` with `parameters`; the top screen once the stack has settled (none, with a
  // failure naming the type, when the router has no link for it or nothing new came on top).
  std::shared_ptr<Orvex::Presentation::UIViewController> Route(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    // Asked first so that a missing link is reported by the name of its view type, at once,
    // instead of as a screen that did not arrive after the full wait.
    if (!router->HasRouteToViewType(type)) {
      ADD_FAILURE() << "no route to " << type->FullName();
      return nullptr;
    }
    // A new screen on top (the comparison takes the reports and comparisons below it off).
    const auto before = navigation->topViewController();
    // The top screen from before is held as a shared pointer, not just an address, so a new screen
    // cannot be mistaken for it by reusing freed memory. Comparing identity and not the stack's
    // size also covers a route that removes screens beneath while it adds one, where the count may
    // stay the same or shrink.
    router->RouteToViewType(type, std::move(parameters), {});
    engine.RunUntil([&] { return navigation->topViewController() && navigation->topViewController() != before; }, 100);
    // The new screen is on top but may still be arriving; the extra frames let its transition and
    // first loads proceed. Some tests depend on this and read the log straight after Route,
    // without a wait of their own.
    engine.RunFrames(10);
    // The wait's result was not looked at, so this is where a timeout is found. Route reports by
    // failure and null instead of stopping the test: callers either assert on the result or, in
    // the table test, go on to the next case.
    if (navigation->topViewController() == before) {
      ADD_FAILURE() << "routing to " << type->FullName() << " put no screen on the stack";
      return nullptr;
    }
    return navigation->topViewController();
  }

  static std::shared_ptr<Match::MatchViewModel> Match(std::int64_t id) {
    auto match = std::make_shared<Match::MatchViewModel>();
    match->id = id;
    return match;
  }

  // Declared ahead of `resultList`, whose initialiser passes it on by reference. Members are built
  // in declaration order and destroyed in reverse, so the log exists before that presenter is
  // created and until after the fixture has released it.
  Loads loads;
  std::shared_ptr<ResultListPresenter> resultList = std::make_shared<ResultListPresenter>(loads);
  Loads tileLoads;  // the loads of the tiles on the weekend league's screens
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

using Check = bool (*)(const Orvex::Presentation::UIViewController&);

// Whether the screen's view is a `TView`.
template <class TView>
bool Shows(const Orvex::Presentation::UIViewController& screen) {
  // The cast looks at the view's dynamic type, so a subclass of TView passes too. A screen whose
  // view is null gives false and not a crash, because a dynamic_cast of a null pointer yields
  // null.
  return dynamic_cast<const TView*>(screen.baseView().get()) != nullptr;
}

// One table drives the whole check. The screens are not closed between cases, so they gather on
// the same stack, and Route recognises each new one by its difference from the screen the previous
// case left on top. To cover another view type, add a row with the type, the view class expected
// and the lines its opening should leave.
TEST_F(LeagueRouteCheckTest, EveryRoutedViewTypeOpensItsScreenWithItsDataLoaded) {
  struct Routed {
    const char* by;  // who routes there
    Engine::TypeId type;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
    // A plain function pointer, which lets rows with different view classes sit in one array:
    // &Shows<MatchReportView> and &Shows<StandingListView> are separate functions with the same
    // signature.
    Check shows;
    Lines loaded;  // what its presenter (and those of its tabs shown at once) was asked to load
  };
  // Builds a new dictionary on each call, so no two rows share one. This matters for the
  // comparison, whose parameters are used for two view types: whatever a route does to its
  // dictionary cannot reach the other row.
  const auto with = [](std::initializer_list<std::pair<const char*, Value>> values) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : values) parameters->Set(key, value);
    return parameters;
  };
  const auto compare = [&] {
    return with({{"franchiseId", Value(std::int64_t{7})}, {"otherFranchiseId", Value(std::int64_t{9})},
                 {"matchType", Value(Modes::MatchMode::League)}});
  };
  // The lines in a row are compared in order and in full. The report's row shows what that means:
  // opening it for match 12 must note the report, then the line-up, then the statistics, and
  // neither the drives nor the feedback, which load when their tabs are shown. Two rows may share
  // a view class: both comparison interfaces lead to FranchiseLeagueCompareView.
  const Routed routed[] = {
      {"the replay's start", Engine::TypeOf<Match::IMatchExperienceVersusView>(), with({{"match", Value(Match(11))}}),
       &Shows<MatchExperienceVersusView>, {"versus 11"}},
      {"the replay's end, the lists, calendars and the bracket", Engine::TypeOf<Match::IMatchReportView>(),
       with({{"match", Value(Match(12))}, {"replay", Value(false)}}), &Shows<MatchReportView>, {"report 12", "line-up 12", "statistics 12"}},
      {"the calendars, the bracket, the match list and the quick game", Engine::TypeOf<IFranchiseLeagueCompareView>(), compare(),
       &Shows<FranchiseLeagueCompareView>, {"compare 7 9"}},
      {"the standings and the friends' lists", Engine::TypeOf<IFranchiseCompareView>(), compare(), &Shows<FranchiseLeagueCompareView>,
       {"compare 7 9"}},
      {"the Home page's league tile", Engine::TypeOf<LeagueGridView>(), nullptr, &Shows<LeagueGridView>, {"result tile"}},
      {"the league grid's league, ended and standing tiles", Engine::TypeOf<IStandingListView>(), nullptr, &Shows<StandingListView>,
       {"standings"}},
      {"the league screens", Engine::TypeOf<IMatchCalendarView>(), nullptr, &Shows<MatchCalendarView>, {"calendar"}},
      {"the league screens", Engine::TypeOf<IMatchPlayOffView>(), nullptr, &Shows<MatchPlayOffView>, {"bracket"}},
      {"the result tile", Engine::TypeOf<IMatchListView>(), with({{"MatchListInitialMode", Value(MatchListInitialMode::Results)}}),
       &Shows<MatchListView>, {"match list mode 1"}},
      {"the quick game screen", Engine::TypeOf<Modes::IQuickGamePickOpponentView>(), nullptr, &Shows<Modes::QuickGamePickOpponentView>,
       {"opponents"}},
      {"the quick game screen once the season is over", Engine::TypeOf<Modes::IQuickGameRewardTrackView>(), nullptr,
       &Shows<Modes::QuickGameRewardTrackView>, {"reward track"}},
      {"the weekend league tile (unavailable, open, registerable, registered) and the qualification dialog",
       Engine::TypeOf<Modes::IWeekendLeagueRegisterView>(), nullptr, &Shows<Modes::WeekendLeagueRegisterView>, {"registration"}},
      {"the weekend league tile (active) and the registration once the season starts", Engine::TypeOf<Modes::IWeekendLeagueView>(),
       nullptr, &Shows<Modes::WeekendLeagueView>, {"weekend league 17"}},
      {"the weekend league screen's end of season", Engine::TypeOf<Modes::IWeekendLeagueCalendarView>(), nullptr,
       &Shows<Modes::WeekendLeagueCalendarView>, {"weekend calendar 17"}},
      {"the weekend league tile (claim)", Engine::TypeOf<Modes::IWeekendLeagueRewardClaimView>(), nullptr,
       &Shows<Modes::WeekendLeagueRewardClaimView>, {"reward claim"}},
      {"the weekend league tile (locked)", Engine::TypeOf<Modes::IWeekendLeagueLockedExplanationView>(), nullptr,
       &Shows<Modes::WeekendLeagueLockedExplanationView>, {"locked explanation bound"}},
      {"the registration once a ticket is applied", Engine::TypeOf<Modes::IWeekendLeaguePlayExplanationView>(), nullptr,
       &Shows<Modes::WeekendLeaguePlayExplanationView>, {"play explanation"}},
      // The season's end: the results tile's link and the main overlay queue after the final.
      {"the league results tile", Engine::TypeOf<ILeagueResultListView>(), nullptr, &Shows<LeagueResultListView>, {"results"}},
      {"the main overlay queue after the final", Engine::TypeOf<ILeagueWorldChampionView>(), nullptr, &Shows<LeagueWorldChampionView>,
       {"world champion"}},
      // The weekend league's progress: a played match's queues, the screen's reward tile, the
      // qualification threshold's overlay and the earn explanation the editor places.
      {"the weekend league's match queues", Engine::TypeOf<Modes::IWeekendLeagueProgressionOverlayView>(), nullptr,
       &Shows<Modes::WeekendLeagueProgressionOverlayView>, {"progression"}},
      {"the weekend league screen's reward progress tile", Engine::TypeOf<Modes::IWeekendLeagueRewardTrackView>(), nullptr,
       &Shows<Modes::WeekendLeagueRewardTrackView>, {"weekend reward track"}},
      {"the qualification threshold's overlay", Engine::TypeOf<Modes::IWeekendLeagueQualificationThresholdReachedView>(), nullptr,
       &Shows<Modes::WeekendLeagueQualificationThresholdReachedView>, {"qualification bound"}},
      {"the editor's placing", Engine::TypeOf<Modes::IWeekendLeagueEarnExplanationView>(), nullptr,
       &Shows<Modes::WeekendLeagueEarnExplanationView>, {"earn explanation"}},
  };
  for (const auto& route : routed) {
    SCOPED_TRACE(std::string(route.type->FullName()) + ", routed to by " + route.by);
    // Emptied before routing because loads are noted while Route is still running its frames.
    // Clearing afterwards would throw away the lines this case is about.
    loads.lines.clear();
    auto screen = Route(route.type, route.parameters);
    // Route has already recorded the failure with the type's name, so the loop moves on and the
    // remaining view types are still checked in the same run.
    if (!screen) continue;
    EXPECT_TRUE(route.shows(*screen)) << "the top screen is " << screen->GetGameObject()->Name();
    engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
    // Waits for as many lines as the row expects, since the tabs inside a screen may load later
    // than the screen itself. The waits are bounded and their results are not used: a load that is
    // missing, extra or out of order by then shows in the comparison of the two lists.
    engine.RunUntil([&] { return loads.lines.size() >= route.loaded.size(); }, 100);
    EXPECT_EQ(loads.lines, route.loaded);
  }
}

TEST_F(LeagueRouteCheckTest, TheReportsFourTabsAreItsStatisticsDrivesLineupAndFeedbackEachLoadingTheReportsMatch) {
  auto match = Match(12);
  match->isOwnMatch = true;  // the feedback shows for the own franchise's matches only
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("match", Value(match));
  auto screen = std::dynamic_pointer_cast<MatchReportTabViewController>(Route(Engine::TypeOf<Match::IMatchReportView>(), parameters));
  ASSERT_TRUE(screen);
  // The tab screens are made after the report itself, so their number is awaited and then
  // asserted. The assertion also protects the indexing below, which would run past the end of a
  // shorter list.
  engine.RunUntil([&] { return screen->viewControllers().size() == 4; }, 100);
  const auto& tabs = screen->viewControllers();
  ASSERT_EQ(tabs.size(), 4u) << "the report made no tab screens";
  // The position is part of the check: statistics at 0, drives at 1, line-up at 2, feedback at 3.
  // The cast gives null for a screen of another class, so two tabs in swapped places fail on both
  // lines.
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchStatisticsViewController>(tabs[0]));
  EXPECT_TRUE(std::dynamic_pointer_cast<Match::MatchDriveListViewController>(tabs[1]));
  EXPECT_TRUE(std::dynamic_pointer_cast<MatchLineupViewController>(tabs[2]));
  EXPECT_TRUE(std::dynamic_pointer_cast<Match::MatchFeedbackEmbeddedViewController>(tabs[3]));
  // Each tab shown once, by the tab bar's order: every one has loaded the report's match.
  for (std::int32_t tab = 1; tab < 4; ++tab) {
    // Starts at tab 1, as tab 0 is the one the report opens with. A tab may put off its load until
    // it is shown, so each gets a few frames before the next takes its place.
    screen->ScrollToTab(tab, false);
    engine.RunFrames(5);
  }
  // Searches for each line instead of comparing the whole list: the log also holds "report 12",
  // and the order in which tabs load depends on when they are shown. What counts is that each of
  // the four names the report's match and not 0.
  for (const char* load : {"statistics 12", "drives 12", "line-up 12", "feedback 12"})
    EXPECT_NE(std::find(loads.lines.begin(), loads.lines.end(), load), loads.lines.end()) << load << " in " << ::testing::PrintToString(loads.lines);
}

TEST_F(LeagueRouteCheckTest, AMatchQueuesReportShowsItsMatchAndTheQueueGoesOnOnceTheBackKeyClosesIt) {
  // The standings go below first, so that the report has a screen to return to and the stack's
  // size tells the two states apart: 2 with the report open, 1 once it is closed. Their own load
  // line is then cleared from the log.
  ASSERT_TRUE(Route(Engine::TypeOf<IStandingListView>(), nullptr));
  loads.lines.clear();
  // Shared: a queue that never completes must not write into a finished test.
  auto completed = std::make_shared<bool>(false);
  router->GenerateAndProcessOverlaysAsync("quickmatch_skip", true, {}, [completed] { *completed = true; }).Forget();
  // Both conditions are needed. The report reaches the stack before it is certain to have loaded,
  // and checking its line on the count alone could come too early.
  engine.RunUntil([&] { return navigation->allViewControllers().size() == 2 && !loads.lines.empty(); }, 100);
  ASSERT_EQ(navigation->allViewControllers().size(), 2u) << "the report is not on the stack";
  EXPECT_TRUE(Shows<MatchReportView>(*navigation->topViewController()));
  // The 21 is the id that ReportOverlay sets in ShouldShow. Seeing it here shows that the
  // parameters travelled from the overlay's definition, through its link, to the report's
  // presenter.
  EXPECT_EQ(loads.lines, (Lines{"report 21"}));
  engine.RunFrames(10);  // its appear ends
  EXPECT_FALSE(*completed) << "the queue went on with its report still shown";
  // The key goes down, a frame passes, and only then does it come up, so the press is seen as held
  // for a frame. Queueing both at once would leave it to the input system whether any frame sees
  // the key down. The same three steps stand for the back key in the later tests.
  Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
  engine.RunFrames(1);
  Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
  engine.RunUntil([&] { return *completed; }, 100);
  EXPECT_TRUE(*completed) << "closing the report did not let its queue complete";
  EXPECT_EQ(navigation->allViewControllers().size(), 1u);
}

// The calendar's tile sits on the weekend league screen, not in a grid: the screen hands it the
// stack it is shown on, so a tap opens the calendar over the screen.
TEST_F(LeagueRouteCheckTest, TheWeekendLeagueScreensCalendarTileOpensTheCalendarOnTheStackShowingTheScreen) {
  auto screen = Route(Engine::TypeOf<Modes::IWeekendLeagueView>(), nullptr);
  ASSERT_TRUE(screen);
  const auto tiles = screen->GetGameObject()->GetComponentsInChildren<Modes::WeekendLeagueCalendarTileViewController>(true);
  ASSERT_EQ(tiles.size(), 1u) << "the weekend league screen has no calendar tile";
  auto* button = tiles.front()->_button.get();
  ASSERT_TRUE(button);
  engine.RunFrames(5);  // the tile settles as available
  // Opening the screen has noted "weekend league 17". That is cleared so the tap's result can be
  // compared on its own; otherwise the wait for a non-empty log would end at once on the old line.
  loads.lines.clear();
  button->onClick.Raise();
  engine.RunUntil([&] { return navigation->allViewControllers().size() == 2; }, 100);
  ASSERT_EQ(navigation->allViewControllers().size(), 2u) << "the tile's tap opened nothing";
  EXPECT_TRUE(Shows<Modes::WeekendLeagueCalendarView>(*navigation->topViewController()));
  engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
  // The test hands the tile no id, so the calendar's 17 has to arrive by way of the screen and the
  // tile. It matches the id the weekend league screen itself was loaded with.
  EXPECT_EQ(loads.lines, (Lines{"weekend calendar 17"}));
}

// The weekend league screen's two progress tiles open their screens on the stack showing the
// screen: the next opponent the head-to-head comparison (the opponent first, the own franchise as
// the other), the reward progress the league's reward track.
TEST_F(LeagueRouteCheckTest, TheWeekendLeagueScreensProgressTilesOpenTheComparisonAndTheRewardTrackOverIt) {
  auto screen = Route(Engine::TypeOf<Modes::IWeekendLeagueView>(), nullptr);
  ASSERT_TRUE(screen);
  auto* object = screen->GetGameObject();
  const auto versus = object->GetComponentsInChildren<Modes::WeekendLeagueNextOpponentTileViewController>(true);
  const auto progress = object->GetComponentsInChildren<Modes::WeekendLeagueRewardProgressTileViewController>(true);
  ASSERT_EQ(versus.size(), 1u) << "the weekend league screen has no next-opponent tile";
  ASSERT_EQ(progress.size(), 1u) << "the weekend league screen has no reward progress tile";
  engine.RunUntil([&] { return tileLoads.lines.size() >= 2; }, 100);
  // The tiles write to their own log, and nothing has been cleared from it, so these are their
  // loads from the screen's opening. Equality rather than a search also means that each tile
  // loaded once, the opponent's first.
  EXPECT_EQ(tileLoads.lines, (Lines{"next opponent tile", "reward progress tile"})) << "the tiles did not load with their screen";
  engine.RunFrames(5);  // the tiles settle as available
  // The sides as the tile's presenter hands them over.
  const auto side = [](std::int64_t id) {
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = id;
    return franchise;
  };
  auto* versusView = versus.front()->view.get();
  ASSERT_TRUE(versusView);
  // The recording presenter does not keep its view, so the test gives the tile its two sides
  // directly. The ids differ in order to fix the direction of the comparison: own 31 and opponent
  // 47 must open "compare 47 31".
  versusView->DidLoadOwnFranchise(side(31), std::make_shared<Account::UserViewModel>());
  versusView->DidLoadOpponentFranchise(side(47), std::make_shared<Account::UserViewModel>());
  struct Tap {
    Orvex::UI::UIButton* button;
    Check shows;
    Lines loaded;
  };
  const Tap taps[] = {{versus.front()->_button.get(), &Shows<FranchiseLeagueCompareView>, {"compare 47 31"}},
                      {progress.front()->_button.get(), &Shows<Modes::WeekendLeagueRewardTrackView>, {"weekend reward track"}}};
  for (const auto& tap : taps) {
    ASSERT_TRUE(tap.button);
    loads.lines.clear();
    tap.button->onClick.Raise();
    engine.RunUntil([&] { return navigation->allViewControllers().size() == 2; }, 100);
    ASSERT_EQ(navigation->allViewControllers().size(), 2u) << "the tile's tap opened nothing";
    EXPECT_TRUE(tap.shows(*navigation->topViewController())) << "the top screen is " << navigation->topViewController()->GetGameObject()->Name();
    engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
    EXPECT_EQ(loads.lines, tap.loaded);
    // The opened screen is taken off again before the next tap. Left there, the wait for two
    // screens would be satisfied at once by the first tap's screen, and the second tap would be
    // judged by the wrong view.
    navigation->Remove(navigation->topViewController(), false);
    engine.RunUntil([&] { return navigation->allViewControllers().size() == 1; }, 100);
  }
}

// The registration's reward tile is the register screen's child screen: it loads with the screen.
TEST_F(LeagueRouteCheckTest, TheRegisterScreensRewardTileLoadsWithTheScreen) {
  auto screen = Route(Engine::TypeOf<Modes::IWeekendLeagueRegisterView>(), nullptr);
  ASSERT_TRUE(screen);
  const auto tiles = screen->GetGameObject()->GetComponentsInChildren<Modes::WeekendLeagueRegisterRewardProgressTileViewController>(true);
  ASSERT_EQ(tiles.size(), 1u) << "the register screen has no reward tile";
  // The tile's line lands in `tileLoads`, separate from the "registration" line that the screen
  // itself writes to `loads`. That is why the test waits on this log.
  engine.RunUntil([&] { return !tileLoads.lines.empty(); }, 100);
  EXPECT_EQ(tileLoads.lines, (Lines{"register reward tile"})) << "the tile did not load with its screen";
}

// A played weekend-league match's queues hold the configuration's season progression overlay of
// the weekend league, which names no deep link: it opens the league's progression overlay; the
// quick game's keeps its own (none here), and a link already given stays.
TEST_F(LeagueRouteCheckTest, TheWeekendLeaguesProgressionOverlaysOpenItsProgressionScreenAndNoOtherModesDo) {
  // A definition starts without a link here; only its match mode is set. The three made from it
  // cover the outcomes: a weekend league one that should receive a link, a quick game one that
  // should be passed over, and a weekend league one that already has a link.
  const auto definition = [](Modes::MatchMode mode) {
    auto overlay = std::make_shared<Modes::SeasonProgressionOverlayDefinition>();
    overlay->_matchMode = mode;
    return overlay;
  };
  auto weekend = definition(Modes::MatchMode::WeekendLeague);
  auto quick = definition(Modes::MatchMode::QuickGame);
  auto linked = definition(Modes::MatchMode::WeekendLeague);
  auto own = VNT::UI::Templates::MakeLink("Own", "vnt://own", Engine::TypeOf<StandingListView>());
  linked->_deeplink = own;
  auto queue = std::make_shared<Orvex::Presentation::OverlayCollection>();
  queue->GetAll() = {weekend, quick, linked};
  // The list deliberately includes a null collection, so the call also has to step over a missing
  // queue. The definitions are shared pointers, so the links it sets in the queue can be read
  // through the local variables afterwards.
  GiveWeekendLeagueOverlaysTheirLinks({queue, nullptr});
  EXPECT_EQ(quick->_deeplink, nullptr);
  // Compares the pointers, so the link must be the very object given before the call and not an
  // equal replacement.
  EXPECT_EQ(linked->_deeplink, own);
  ASSERT_TRUE(weekend->_deeplink);
  // The link it got opens the template the router's link for the overlay's screen opens.
  EXPECT_EQ(weekend->_deeplink->viewControllerTemplate, "WeekendLeagueProgression");
  auto screen = Route(Engine::TypeOf<Modes::IWeekendLeagueProgressionOverlayView>(), nullptr);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(Shows<Modes::WeekendLeagueProgressionOverlayView>(*screen));
}

TEST_F(LeagueRouteCheckTest, TheBackKeyClosesTheReportCalendarBracketMatchListComparisonAndWeekendLeagueScreens) {
  auto report = std::make_shared<Orvex::Core::Dictionary>();
  report->Set("match", Value(Match(5)));
  auto compare = std::make_shared<Orvex::Core::Dictionary>();
  compare->Set("franchiseId", Value(std::int64_t{1}));
  compare->Set("otherFranchiseId", Value(std::int64_t{2}));
  compare->Set("matchType", Value(Modes::MatchMode::League));
  // Only the report and the comparison get parameters; the other types are opened with none. The
  // parameters serve to get a screen up, and what it loads is not compared in this test.
  const std::pair<Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>> cases[] = {
      {Engine::TypeOf<Match::IMatchReportView>(), report},
      {Engine::TypeOf<IMatchCalendarView>(), nullptr},
      {Engine::TypeOf<IMatchPlayOffView>(), nullptr},
      {Engine::TypeOf<IMatchListView>(), nullptr},
      {Engine::TypeOf<IFranchiseLeagueCompareView>(), compare},
      {Engine::TypeOf<Modes::IWeekendLeagueRegisterView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueRewardClaimView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueCalendarView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeaguePlayExplanationView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueLockedExplanationView>(), nullptr},
      {Engine::TypeOf<Modes::IQuickGameRewardTrackView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueProgressionOverlayView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueQualificationThresholdReachedView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueEarnExplanationView>(), nullptr},
      {Engine::TypeOf<Modes::IWeekendLeagueRewardTrackView>(), nullptr}};
  // The standings below, as the Home page would be: the back key on the bottom screen quits.
  ASSERT_TRUE(Route(Engine::TypeOf<IStandingListView>(), nullptr));
  for (const auto& [type, parameters] : cases) {
    SCOPED_TRACE(type->FullName());
    auto screen = Route(type, parameters);
    // Stops the whole test and not just the case, because the later cases assume that the
    // standings are the only screen left. The size check after the key press assumes the same: it
    // expects the stack to be back at exactly one.
    ASSERT_TRUE(screen);
    Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
    engine.RunFrames(1);
    Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
    engine.RunUntil([&] { return navigation->allViewControllers().size() == 1; }, 100);
    EXPECT_EQ(navigation->allViewControllers().size(), 1u) << "the back key left it on the stack";
    EXPECT_TRUE(Shows<StandingListView>(*navigation->topViewController()));
  }
}

// ---- The match list as its template makes it ----------------------------------------------------

// The text under `root` at the child path `names`, "" where there is none.
std::string TextAt(const Engine::GameObject& root, std::initializer_list<const char*> names) {
  // Goes down one name at a time and looks at direct children only, so {"Result", "Away", "Name"}
  // must be an unbroken chain. Among siblings of the same name the last one wins, since the inner
  // loop does not stop at a match. An empty result can mean a broken path, an object without a
  // text view, or a text that is empty.
  const Engine::GameObject* at = &root;
  for (const char* name : names) {
    const Engine::GameObject* next = nullptr;
    for (const auto& child : at->Children())
      if (child->Name() == name) next = child.get();
    if (!next) return "";
    at = next;
  }
  const auto text = at->GetComponent<Orvex::UI::UITextView>();
  return text ? text->text() : "";
}

// A match of week 8 between `away` and `home` (their owners when named), played with the scores given.
Match::MatchViewModelPtr Fixture(std::int64_t id, const char* away, const char* home, const char* awayOwner, const char* homeOwner,
                                 std::optional<std::pair<std::int64_t, std::int64_t>> score) {
  auto match = std::make_shared<Match::MatchViewModel>();
  match->id = id;
  match->week = 8;
  const auto franchise = [](const char* name) {
    auto side = std::make_shared<Account::FranchiseViewModel>();
    side->name = name;
    return side;
  };
  const auto user = [](const char* name) -> std::shared_ptr<Account::UserViewModel> {
    // A missing owner becomes a null user and not a user with an empty name, which is the case the
    // third row of the list test covers: its home owner's text must come out as "".
    if (!name) return nullptr;
    auto owner = std::make_shared<Account::UserViewModel>();
    owner->name = name;
    return owner;
  };
  match->awayFranchise = franchise(away), match->homeFranchise = franchise(home);
  match->awayUser = user(awayOwner), match->homeUser = user(homeOwner);
  // Played or not follows from whether a score was given. With {0, 21} the away side gets 0 and
  // the home side 21; with no score both fields keep their defaults, and the row is expected to
  // show "-" on either side because the match counts as still to come.
  match->hasBeenPlayed = score.has_value();
  if (score) match->awayScore = score->first, match->homeScore = score->second;
  return match;
}

// The match list routed to with `parameters`, on a stack as large as the canvas (the rows need
// the room) and with the preferences its week picker is made with.
class MatchListTemplateTest : public LeagueRouteCheckTest {
 protected:
  MatchListTemplateTest() {
    // The loaded texts are held outside the fixture, so they are reset before loading and again in
    // the destructor, leaving nothing for tests that expect no localization. The base constructor
    // has run by now, but screens are only opened later, through Open.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
  }
  ~MatchListTemplateTest() override { Engine::LocalizationSettings::Reset(); }
  // Prepares and opens the screen in one go, and the order counts: the preferences have to be
  // registered and the stack enlarged before the route makes the list, its picker and its rows.
  // The result is a raw pointer, null when routing failed or the view is of another class, so
  // callers assert on it first.
  MatchListView* Open(std::shared_ptr<Orvex::Core::Dictionary> parameters) {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(
        std::make_shared<Orvex::Core::PlayerPrefWrapper>());
    auto* stack = navigation->GetGameObject();
    VNT::UI::Templates::Stretch(Engine::RectTransform::GetOrAdd(*stack));
    // The controller's object and the view beneath it both have to be stretched: a child limited
    // to its own small rectangle would still leave the list without room, and rows that do not fit
    // might not be bound.
    for (const auto& child : stack->Children())
      if (auto* rect = Engine::RectTransform::Of(child.get())) VNT::UI::Templates::Stretch(*rect);
    // Kept in the member so that the screen, and with it the view returned as a raw pointer, stays
    // alive after Open returns.
    screen = Route(Engine::TypeOf<IMatchListView>(), std::move(parameters));
    return screen ? dynamic_cast<MatchListView*>(screen->baseView().get()) : nullptr;
  }
  std::shared_ptr<Orvex::Presentation::UIViewController> screen;
};

IndexPath Row(std::int32_t row) { return {.section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}; }

TEST_F(MatchListTemplateTest, ItsRowsEachShowTheirOwnMatchInTheirOwnCopy) {
  auto* view = Open(nullptr);
  ASSERT_TRUE(view && view->collectionView());
  auto& list = *view->collectionView();
  struct Case {
    Match::MatchViewModelPtr match;
    std::vector<std::string> shown;  // away, home, their scores, their owners
  };
  // The values differ from row to row and from side to side, so a row bound to another's match, or
  // with home and away exchanged, cannot pass. In the first case 0 is a real score and must appear
  // as "0", whereas the unplayed third match shows "-".
  const Case cases[] = {
      {Fixture(81, "Harbor Hawks", "Franchise 24", "Ready Player", "Coach 24", std::pair{0, 21}),
       {"Harbor Hawks", "Franchise 24", "0", "21", "Ready Player", "Coach 24"}},
      {Fixture(82, "Franchise 25", "Franchise 23", "Coach 25", "Coach 23", std::pair{6, 10}),
       {"Franchise 25", "Franchise 23", "6", "10", "Coach 25", "Coach 23"}},
      // Coming, its home side without an owner.
      {Fixture(83, "Franchise 3", "Franchise 14", "Coach 3", nullptr, std::nullopt), {"Franchise 3", "Franchise 14", "-", "-", "Coach 3", ""}},
  };
  std::vector<Match::MatchViewModelPtr> week;
  for (const auto& c : cases) week.push_back(c.match);
  view->DidLoadData(8, {{"", week}}, week[0]);
  // Rows are bound over the following frames, so the test waits for all three. It asserts on the
  // count because the rows are then fetched one by one, and an unbound row would have no cell to
  // read.
  ASSERT_TRUE(engine.RunUntil([&] { return CollectionViewTestPeer::BoundCount(list) == std::size(cases); }, 100))
      << CollectionViewTestPeer::BoundCount(list) << " rows bound";
  for (std::int32_t row = 0; row < static_cast<std::int32_t>(std::size(cases)); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    auto cell = CollectionViewTestPeer::Bound(list, Row(row));
    ASSERT_TRUE(cell);
    const auto& object = *cell->GetGameObject();
    const std::vector<std::string> shown = {TextAt(object, {"Result", "Away", "Name"}),         TextAt(object, {"Result", "Home", "Name"}),
                                            TextAt(object, {"Result", "Match", "AwayScore"}),   TextAt(object, {"Result", "Match", "HomeScore"}),
                                            TextAt(object, {"Result", "AwayOwner", "Name"}),    TextAt(object, {"Result", "HomeOwner", "Name"})};
    EXPECT_EQ(shown, cases[row].shown);
  }
  // The template itself shows nothing: every copy's views are its own.
  const Engine::GameObject* templates = nullptr;
  // Rows are copies made from the one object under "CellTemplates". If a copy had kept references
  // to the template's text views, binding a row would write its names there, so an empty away name
  // on the template shows that this did not happen.
  for (const auto& child : screen->GetGameObject()->Children())
    if (child->Name() == "CellTemplates") templates = child.get();
  ASSERT_TRUE(templates && templates->ChildCount() == 1);
  EXPECT_EQ(TextAt(*templates->GetChild(0), {"Result", "Away", "Name"}), "");
}

TEST_F(MatchListTemplateTest, ItsPickerShowsTheLoadedWeekAndAPickedWeekOrATappedRowGoesToThePresenter) {
  auto* view = Open(nullptr);
  ASSERT_TRUE(view && view->dropdown() && view->collectionView());
  auto& weeks = *view->dropdown();
  // The picker's three entries come from WeeksPresenter and have to be there before week 8 is
  // loaded, as the title shown for that week is taken from them.
  ASSERT_TRUE(engine.RunUntil([&] { return weeks.isLoaded(); }, 100)) << "the picker's entries never came";
  const std::vector<Match::MatchViewModelPtr> week = {Fixture(81, "Harbor Hawks", "Franchise 24", "Ready Player", "Coach 24", std::pair{0, 21}),
                                                      Fixture(82, "Franchise 25", "Franchise 23", "Coach 25", "Coach 23", std::pair{6, 10})};
  view->DidLoadData(8, {{"", week}}, week[0]);
  EXPECT_EQ(TextAt(*weeks.GetGameObject(), {"Current", "Content", "Title"}), "Week 8 (previous)") << "the loaded week is the picker's";
  // Presses a row through the collection view's own pointer handlers. Both raycasts must name the
  // cell's object, the pressed and the current one, for the click to belong to that row. The
  // assertion inside leaves only the lambda, so a row that is not bound is recorded as a failure
  // while the test itself runs on.
  const auto tap = [&](Orvex::CollectionView::UICollectionViewBase& on, const IndexPath& path) {
    auto cell = CollectionViewTestPeer::Bound(on, path);
    ASSERT_TRUE(cell) << "row " << path.row << " is not bound";
    Engine::PointerEventData data;
    data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
    data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
    on.OnPointerDown(data);
    on.OnPointerClick(data);
  };
  loads.lines.clear();
  // Opened by its button, as a player opens it.
  const Engine::GameObject* current = nullptr;
  for (const auto& child : weeks.GetGameObject()->Children())
    if (child->Name() == "Current") current = child.get();
  auto button = current ? current->GetComponent<Orvex::UI::UIButton>() : nullptr;
  ASSERT_TRUE(button) << "the picker has no button";
  button->onClick.Raise();
  // The rows exist only once the picker is open: three of them, for weeks 7, 8 and 9. Row 0 is
  // therefore week 7, which is not the week shown, so picking it is a real change and must reach
  // the list's presenter.
  ASSERT_TRUE(engine.RunUntil([&] { return CollectionViewTestPeer::BoundCount(weeks) == 3; }, 100)) << "the picker's rows are not bound";
  tap(weeks, Row(0));
  engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
  EXPECT_EQ(loads.lines, (Lines{"match list week 7"}));
  loads.lines.clear();
  ASSERT_TRUE(engine.RunUntil([&] { return CollectionViewTestPeer::BoundCount(*view->collectionView()) == 2; }, 100));
  // Row 1 is the second fixture, whose id is 82. The selection is passed on within the click, so
  // unlike the picked week this line is checked without waiting.
  tap(*view->collectionView(), Row(1));
  EXPECT_EQ(loads.lines, (Lines{"match list tapped 82"}));
}

// A week without matches (week 0 of a league in its first week): the list's status text, in English.
TEST_F(MatchListTemplateTest, AWeekWithoutMatchesShowsItsStatusText) {
  auto* view = Open(nullptr);
  ASSERT_TRUE(view && view->collectionView());
  const Engine::GameObject* status = nullptr;
  for (const auto& child : view->collectionView()->GetGameObject()->Children())
    if (child->Name() == "Status") status = child.get();
  ASSERT_TRUE(status);
  auto text = status->GetComponent<Orvex::UI::UITextView>();
  ASSERT_TRUE(text);
  // ListPresenter only notes its load and does not answer the view, so the list is still in its
  // state from before any data. That makes it possible to see the text hidden first and then
  // fading in on DidLoadNoData.
  EXPECT_EQ(text->color().a, 0.0f) << "hidden while nothing was loaded";
  view->DidLoadNoData();
  EXPECT_TRUE(engine.RunUntil([&] { return text->color().a == 1.0f; }, 200)) << "the status text never faded in";
  EXPECT_EQ(text->text(), "No matches this week");
}

// The season's end templates: what their views show depends on the parts the templates give them.

// Every text the active parts under `object` show.
Lines ShownTexts(const Engine::GameObject& object) {
  Lines shown;
  for (const auto& text : object.GetComponentsInChildren<Orvex::UI::UITextView>()) shown.push_back(text->text());
  return shown;
}
// Compares whole texts, so "1" is found only where a text view shows exactly that and not inside
// "(10 • 6 • 1)". The checks for ranks depend on this.
bool HasText(const Lines& shown, const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); }

// The arguments run rank, wins, losses, ties, and a row shows its record in that same order of
// wins, losses and ties. Season(3, 10, 6, 1) is thus third place with "(10 • 6 • 1)".
LeagueResultViewModelPtr Season(std::int32_t rank, std::int32_t wins, std::int32_t losses, std::int32_t ties) {
  auto result = std::make_shared<LeagueResultViewModel>();
  result->rank = rank;
  result->wins = wins;
  result->losses = losses;
  result->ties = ties;
  return result;
}

TEST_F(LeagueRouteCheckTest, TheResultsListShowsARowPerSeasonAndItsEmptyStateWithoutAny) {
  // Set before the route, because the presenter reads the list while the screen opens. One season
  // has a tie and the other none, which covers both forms of the record: three numbers, or just
  // "(12 • 5)" when there are no ties.
  resultList->results = {Season(3, 10, 6, 1), Season(1, 12, 5, 0)};
  // Over the standings, as over the Home page.
  ASSERT_TRUE(Route(Engine::TypeOf<IStandingListView>(), nullptr));
  auto screen = Route(Engine::TypeOf<ILeagueResultListView>(), nullptr);
  ASSERT_TRUE(screen);
  auto* object = screen->GetGameObject();
  EXPECT_TRUE(engine.RunUntil([&] {
    const auto shown = ShownTexts(*object);
    return HasText(shown, "(10 \u2022 6 \u2022 1)") && HasText(shown, "(12 \u2022 5)");
  }, 200)) << ::testing::PrintToString(ShownTexts(*object));
  const auto shown = ShownTexts(*object);
  // The percentages count ties among the games played: 10 of 10 + 6 + 1 = 17 is 58.82, shown as
  // "59%", and 12 of 17 is 70.59, shown as "71%". The "3" and the "1" are the ranks.
  for (const char* text : {"59%", "71%", "3", "1"}) EXPECT_TRUE(HasText(shown, text)) << text << " in " << ::testing::PrintToString(shown);
  const auto bars = object->GetComponentsInChildren<Orvex::View::Elements::UIStackedProgressBar>();
  ASSERT_FALSE(bars.empty()) << "the rows have no win bar";
  // The bar takes the unrounded share on a scale of 100, so the first row's value is 10 / 17 × 100
  // = 58.82 and not the 59 of its text.
  EXPECT_NEAR(bars.front()->GetValue(0), 58.82f, 0.01f);
  // The back key closes it; without any past league the list shows its status text instead.
  Engine::Input::QueueKeyDown(Engine::KeyCode::Escape);
  engine.RunFrames(1);
  Engine::Input::QueueKeyUp(Engine::KeyCode::Escape);
  ASSERT_TRUE(engine.RunUntil([&] { return navigation->allViewControllers().size() == 1; }, 100)) << "the back key left the list shown";
  // The same presenter answers the second opening, now with nothing to show, which sends it down
  // its no-data path. The list was closed first, so Route gets a new screen and not the one that
  // still holds the two rows.
  resultList->results.clear();
  auto empty = Route(Engine::TypeOf<ILeagueResultListView>(), nullptr);
  ASSERT_TRUE(empty);
  auto list = empty->GetGameObject()->GetComponentInChildren<LeagueResultCollectionView>();
  ASSERT_TRUE(list && list->_statusTextView.get()) << "the list has no status text";
  auto* status = list->_statusTextView.get();
  EXPECT_TRUE(engine.RunUntil([&] { return status->color().a == 1.0f; }, 200)) << "the empty state does not fade in";
}

TEST_F(LeagueRouteCheckTest, TheWorldChampionNamesItsOwnerAndFranchiseAndItsCloseGoesLiveOnlyOnceTheCelebrationEnded) {
  ASSERT_TRUE(Route(Engine::TypeOf<IStandingListView>(), nullptr));
  auto screen = Route(Engine::TypeOf<ILeagueWorldChampionView>(), nullptr);
  ASSERT_TRUE(screen);
  auto* view = dynamic_cast<LeagueWorldChampionView*>(screen->baseView().get());
  ASSERT_TRUE(view && view->closeButton && view->_timelineDirector && view->_tapToContinueSequenceController);
  const auto shown = ShownTexts(*screen->GetGameObject());
  EXPECT_TRUE(HasText(shown, "Ada Owner") && HasText(shown, "Ada Aces")) << ::testing::PrintToString(shown);
  EXPECT_TRUE(view->IsPlaying()) << "the celebration does not play on its first appearance";
  EXPECT_FALSE(view->closeButton->interactable()) << "the close is live while the celebration plays";
  // The button's state is the signal that the celebration is over, so the test waits on it and
  // then checks that playing has stopped and the content is fully visible. The limit is far higher
  // than in the other waits because the whole timeline has to run through.
  ASSERT_TRUE(engine.RunUntil([&] { return view->closeButton->interactable(); }, 2000)) << "the celebration never ends";
  EXPECT_FALSE(view->IsPlaying());
  EXPECT_EQ(view->_contentCanvasGroup->alpha(), 1.0f) << "the content did not fade in";
  view->closeButton->onClick.Raise();
  EXPECT_TRUE(engine.RunUntil([&] { return navigation->allViewControllers().size() == 1; }, 100)) << "the close left it shown";
}

TEST_F(LeagueRouteCheckTest, TheResultsTileShowsItsThreeCountsAndItsTapOpensTheList) {
  auto tile = MakeLeagueResultTileTemplate();
  // The tile is used on its own here, outside a grid or screen. Placing it under the canvas brings
  // it into the running scene, and the fixture's destructor removes it along with everything else
  // there.
  tile->SetParent(canvas.get());
  engine.RunUntil([&] { return !loads.lines.empty(); }, 100);
  EXPECT_EQ(loads.lines, (Lines{"result tile"}));
  auto controller = tile->GetComponent<LeagueResultTileViewController>();
  ASSERT_TRUE(controller);
  auto* view = controller->view.get();
  ASSERT_TRUE(view && view->_worldChampionshipCountTextView && view->_playoffsCountTextView && view->_totalCountTextView);
  EXPECT_EQ(view->_worldChampionshipCountTextView->text(), "1");
  EXPECT_EQ(view->_playoffsCountTextView->text(), "2");
  EXPECT_EQ(view->_totalCountTextView->text(), "3");
  ASSERT_TRUE(controller->_deepLinkDefinition);
  // Opens the tile's own link on the stack directly, without going through the router's links. No
  // screen has been opened before in this test, so whatever is on top afterwards came from this
  // link.
  navigation->Open(controller->_deepLinkDefinition, nullptr, false);
  ASSERT_TRUE(engine.RunUntil([&] { return navigation->topViewController() != nullptr; }, 100)) << "the tile's link opened nothing";
  EXPECT_TRUE(Shows<LeagueResultListView>(*navigation->topViewController()));
}

// ---- The league tab's screens ---------------------------------------------------------------------

// The invite overlay's presenter: notes each share it is asked for.
struct InvitePresenter final : ILeagueInvitePresenter, Quiet<ILeagueInviteView> {
  explicit InvitePresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> CreateShareLinkAsync() override { return loads.Note("share link"); }
  Loads& loads;
};

// The invite overlay (opened by its overlay definition's link) and the matchmaking screen (the
// matchmaking tile's link): each by its view type, the invite's button asking for one share, the
// matchmaking screen showing the session's tier and league.
TEST_F(LeagueRouteCheckTest, TheInviteOverlayAndTheMatchmakingScreenOpenByTheirViewTypes) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // These are registered here and not in the fixture because no other test needs them. They must
  // precede the routes: the two screens are given the presenter, tier and league when they are
  // made.
  container.RegisterSingleton<ILeagueInvitePresenter>(std::make_shared<InvitePresenter>(loads));
  auto tier = std::make_shared<Orvex::Content::Tier>();
  tier->SetCurrent(std::make_shared<Orvex::Content::TierViewModel>());
  container.RegisterSingleton<Orvex::Content::ITier>(tier);
  auto league = std::make_shared<LeagueSessionVariable>();
  league->SetCurrent(std::make_shared<LeagueViewModel>());
  container.RegisterSingleton<ILeague>(league);

  auto invite = Route(Engine::TypeOf<ILeagueInviteView>(), nullptr);
  ASSERT_TRUE(invite);
  auto* inviteView = dynamic_cast<LeagueInviteView*>(invite->baseView().get());
  ASSERT_TRUE(inviteView) << "the top screen is " << invite->GetGameObject()->Name();
  ASSERT_TRUE(inviteView->inviteButton.get()) << "the overlay has no invite button";
  EXPECT_TRUE(loads.lines.empty()) << "the overlay shares nothing before its button is tapped";
  inviteView->inviteButton->onClick.Raise();
  engine.RunFrames(2);
  // Two frames have passed since the tap, so a repeated request would have had time to appear. The
  // comparison of the full list makes it exactly one share per tap, after the earlier check that
  // opening the overlay asked for none.
  EXPECT_EQ(loads.lines, (Lines{"share link"}));

  auto matchMaking = Route(Engine::TypeOf<LeagueMatchMakingView>(), nullptr);
  ASSERT_TRUE(matchMaking);
  auto* view = dynamic_cast<LeagueMatchMakingView*>(matchMaking->baseView().get());
  ASSERT_TRUE(view) << "the top screen is " << matchMaking->GetGameObject()->Name();
  ASSERT_TRUE(view->_tierBindableView.get());
  ASSERT_TRUE(view->_leagueBindableView.get());
  // Compares pointers, so the bound view must hold the session's current tier itself and not a
  // copy or a default object. The league is checked in the same way. Both models are left
  // unfilled, since only their identity matters.
  EXPECT_EQ(view->_tierBindableView->model, tier->current());
  EXPECT_EQ(view->_leagueBindableView->model, league->current());
  auto controller = std::dynamic_pointer_cast<LeagueMatchMakingViewController>(matchMaking);
  ASSERT_TRUE(controller && controller->_rewardOverviewDeeplinkDefinition);
  EXPECT_TRUE(view->rewardOverviewButton.get());
}

// The play-off progression overlay's presenter: notes its load and answers nothing (a failed load
// leaves the overlay with its first sequence, as the view's base hook does).
struct PlayOffProgressionPresenter final : IMatchPlayOffProgressionPresenter, Quiet<IMatchPlayOffProgressionView> {
  explicit PlayOffProgressionPresenter(Loads& loads) : loads(loads) {}
  Engine::Task<void> LoadDataAsync() override { return loads.Note("progression"); }
  Loads& loads;
};

// The main queue's play-off progression overlay by its view type: it loads; with the upcoming
// championship match its sequences run one into the next (the stages, the championship stage's
// marker, the opponent) up to the tap prompt, whose skip plays the disappear sequence, whose end
// takes the overlay off the stack.
TEST_F(LeagueRouteCheckTest, TheProgressionOverlayRunsItsSequencesToTheTapPromptAndASkipThereClosesIt) {
  using State = MatchPlayOffProgressionView::State;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<IMatchPlayOffProgressionPresenter>(std::make_shared<PlayOffProgressionPresenter>(loads));
  // A screen below it, as the main menu is (the stack keeps its last screen).
  const auto below = Route(Engine::TypeOf<IStandingListView>(), nullptr);
  ASSERT_TRUE(below);
  // The standings opened below have just noted their own load. Without clearing, the list compared
  // after the next route would begin with "standings".
  loads.lines.clear();
  auto screen = Route(Engine::TypeOf<IMatchPlayOffProgressionView>(), nullptr);
  ASSERT_TRUE(screen);
  auto view = std::dynamic_pointer_cast<MatchPlayOffProgressionView>(screen->baseView());
  ASSERT_TRUE(view) << "the top screen is " << screen->GetGameObject()->Name();
  EXPECT_EQ(loads.lines, (Lines{"progression"}));
  // The later steps fade these parts and write to them, so their presence is settled first, for
  // all four stages. An assertion here names a missing part as the cause instead of letting the
  // sequence fail somewhere in the middle.
  for (const auto* stage : {view->_wildcardStageView.get(), view->_divisionalStageView.get(), view->_championshipStageView.get(),
                            view->_worldChampionStageView.get()})
    ASSERT_TRUE(stage && stage->backgroundImageView.get() && stage->iconImageView.get() && stage->canvasGroup.get());
  ASSERT_TRUE(view->_skipButton.get() && view->_transitionCanvasGroup.get());
  auto match = Match(31);
  match->week = 21;
  // The recording presenter only notes its load, so the match is given to the view by hand. For
  // week 21 the view is expected to choose the championship sequence, which is checked once the
  // prompt is reached.
  view->DidLoadData(match);
  engine.RunUntil([&] { return view->state() == State::TapToContinue; }, 600);
  ASSERT_EQ(view->state(), State::TapToContinue) << "the sequences did not lead on to the tap prompt";
  EXPECT_EQ(view->currentPlayoffSequence(), view->_championshipSequence);
  // At the prompt the marker is fully visible and the championship stage fully hidden. Checking
  // both alphas tells a completed exchange from one that stopped halfway or showed the two on top
  // of each other.
  EXPECT_EQ(view->_transitionCanvasGroup->alpha(), 1.0f) << "the marker took the stage's place";
  EXPECT_EQ(view->_championshipStageView->canvasGroup->alpha(), 0.0f);
  view->_skipButton->onClick.Raise();
  engine.RunFrames(1);
  EXPECT_TRUE(view->_disappearSequence->IsPlaying()) << "the skip at the prompt plays the disappear sequence";
  // Closing has two steps, waited for separately: first the disappear sequence ends, then the
  // overlay leaves the stack. When the test fails, the split tells a sequence that hangs from an
  // end that does not lead to the removal. The overlay is gone when the very screen opened before
  // it is on top again.
  engine.RunUntil([&] { return !view->_disappearSequence->IsPlaying(); }, 600);
  EXPECT_FALSE(view->_disappearSequence->IsPlaying());
  engine.RunUntil([&] { return navigation->topViewController() == below; }, 600);
  EXPECT_EQ(navigation->topViewController(), below) << "the disappear sequence's end did not remove the overlay";
}

// With no sequence left playing (the load failed, or the tap prompt ran out untapped) the skip
// still closes the overlay: its disappearance, never played, is played to its end at once.
TEST_F(LeagueRouteCheckTest, ASkipWithNothingPlayingClosesTheProgressionOverlay) {
  using State = MatchPlayOffProgressionView::State;
  struct Case {
    const char* name;
    bool loaded;  // the upcoming match arrived and the sequences ran past the prompt
  };
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<IMatchPlayOffProgressionPresenter>(std::make_shared<PlayOffProgressionPresenter>(loads));
  // Both cases run in the same scene. Each puts new standings on the stack first, so `below` is
  // the screen directly under this round's overlay and not one left from the round before.
  for (const Case& c : {Case{"the load failed", false}, Case{"the prompt ran out untapped", true}}) {
    SCOPED_TRACE(c.name);
    const auto below = Route(Engine::TypeOf<IStandingListView>(), nullptr);
    ASSERT_TRUE(below);
    auto screen = Route(Engine::TypeOf<IMatchPlayOffProgressionView>(), nullptr);
    ASSERT_TRUE(screen);
    auto view = std::dynamic_pointer_cast<MatchPlayOffProgressionView>(screen->baseView());
    ASSERT_TRUE(view);
    // Without this step the view gets no match, which stands for a failed load, and is expected to
    // reach Complete from its first sequence alone. With it, the sequences are followed to the tap
    // prompt, and the wait below then lets that prompt run out.
    if (c.loaded) {
      auto match = Match(31);
      match->week = 21;
      view->DidLoadData(match);
      engine.RunUntil([&] { return view->state() == State::TapToContinue; }, 600);
      ASSERT_EQ(view->state(), State::TapToContinue);
    }
    engine.RunUntil([&] { return view->state() == State::Complete; }, 600);
    ASSERT_EQ(view->state(), State::Complete);
    // Thirty further frames without input show that reaching Complete does not close the overlay
    // by itself. The assertion matters for what follows: if the overlay had already gone, the
    // check after the skip would pass without the skip having done anything.
    engine.RunFrames(30);
    ASSERT_EQ(navigation->topViewController(), screen) << "the overlay stays until it is tapped";
    view->_skipButton->onClick.Raise();
    engine.RunUntil([&] { return navigation->topViewController() == below; }, 600);
    EXPECT_EQ(navigation->topViewController(), below) << "the skip left the overlay on the stack";
  }
}

}  // namespace
}  // namespace VNT::Leagues

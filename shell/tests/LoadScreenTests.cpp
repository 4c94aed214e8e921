// The load screen against the stand-in: the steps' order and titles, the two messages around them,
// the franchise without a league, a load without a view, a failed load, and the main-scene routine.
#include <algorithm>

#include "shell/bootstrap/VNTRegistrators.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"
#include "shell/loadscreen/LoadScreenPresenter.h"
#include "shell/loadscreen/LoadScreenWindow.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneContent.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/progression/leaderboards/bootstrap/VNTLeaderboardsRegistrators.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/market/bootstrap/VNTMarketRegistrators.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/RosterWithLineupActions.h"
#include "game/playbook/logic/UserStrengthHandlers.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/logic/PlayerTrainingActions.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "startup/account/logic/AccountGroups.h"

namespace VNT::Shell {
namespace {

using Orvex::Core::DependencyContainer;
using Strings = std::vector<std::string>;

// Writes what it is told into the test's shared log, next to the bus recorder's lines.
class RecordingLoadView final : public ILoadScreenView {
 public:
  // The log is borrowed, not owned, and has to outlive the view. Sharing one vector with the bus
  // recorder is what lets a test check the order between view calls and messages.
  explicit RecordingLoadView(Strings* log) : _log(log) {}
  void SetPreloadProgress(std::int32_t percentage, const std::string& title) override {
    _log->push_back(std::to_string(percentage) + " " + title);
  }
  void DidLoadData() override { _log->push_back("view DidLoadData"); }
  // Leaves no line in the log, so the log comparisons below say nothing about this call.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { _log->push_back("view DidFailToLoadData"); }

 private:
  Strings* _log;
};

// A league the franchise plays in, for the case with one.
class LeagueOfFranchise final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Leagues::LeaguePtr>,
                                public Leagues::ILeagueGetByFranchiseAction {
 protected:
  // Ignores the franchise id and answers every franchise with league 42, in a task that is already
  // finished.
  Engine::Task<Leagues::LeaguePtr> GenerateOutputAsync(std::int64_t) override {
    auto league = std::make_shared<Leagues::League>();
    league->id = 42;
    return Engine::Task<Leagues::LeaguePtr>::FromResult(league);
  }
};

// Notes the league preload's input, as the league module's first member will fetch with it.
class LeagueIdNote final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, std::shared_ptr<void>> {
 public:
  // One entry for each run of the action, so the vector shows both the id passed in and the number
  // of runs.
  std::vector<std::int64_t> ids;

 protected:
  // Only the input matters here; the null output merely lets the group carry on.
  Engine::Task<std::shared_ptr<void>> GenerateOutputAsync(std::int64_t id) override {
    ids.push_back(id);
    return Engine::Task<std::shared_ptr<void>>::FromResult(nullptr);
  }
};

class LoadScreenTest : public Testing::ShellFixture {
 protected:
  // Registers the modules first, then builds the session that the presenter expects to find. The
  // order matters: services must be registered before the first Resolve, and the user must be
  // signed in before the current user is read.
  LoadScreenTest() {
    auto& container = DependencyContainer::Instance();
    Orvex::Content::OrvexEntitiesDependencyRegistrator().Register(container);
    Orvex::Content::OrvexContentCoreDependencyRegistrator().Register(container);
    Orvex::Content::OrvexSegmentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexRewardsDependencyRegistrator().Register(container);
    Leagues::VNTModesLeagueDependencyRegistrator().Register(container);
    Leagues::VNTModesLeaguePresentationDependencyRegistrator().Register(container);
    Modes::VNTModesCoreDependencyRegistrator().Register(container);
    Market::VNTMarketDependencyRegistrator().Register(container);
    Playbook::VNTPlaybookDependencyRegistrator().Register(container);
    Friends::VNTSocialPresentationDependencyRegistrator().Register(container);
    Friends::VNTSocialFriendsDependencyRegistrator().Register(container);
    Leaderboards::VNTLeaderboardsDependencyRegistrator().Register(container);
    Leaderboards::VNTLeaderboardsPresentationDependencyRegistrator().Register(container);
    VNTDependencyRegistrator().Register(container);
    QVOrvexPresentationDependencyRegistrator().Register(container);
    SignInReadyPlayer();
    // The session's part: the current user and franchise.
    auto user = Run(Resolve<Account::IUserGetCurrentAction>()->ProcessAsync());
    Resolve<Account::IUser>()->SetCurrent(Resolve<Account::IUserViewModelMapper>()->MapSingle(user));
    // The franchise read takes the id from the user read above, so the two cannot be swapped or
    // run together.
    auto franchise = Run(Resolve<Account::IFranchiseGetByUserAction>()->ProcessAsync(user->id));
    Resolve<Account::IFranchise>()->SetCurrent(Resolve<Account::IFranchiseViewModelMapper>()->MapSingle(franchise));
    // Forgets the requests made during set-up, so that Paths shows only what the load itself asks
    // for. The recorder is subscribed last for the same reason: bus messages from set-up stay out
    // of the log.
    server.ClearRecord();
    Orvex::Core::MessageBus::Default()->Subscribe(recorder);
  }
  template <class T>
  T Run(Engine::Task<T> task) {
    // Pumps the engine until the task is done, since a load needs the engine to keep turning.
    // EXPECT is used because a fatal ASSERT can only return from a void function.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // The bus recorder writes into the same log as the view.
  Strings& Log() { return recorder->heard; }
  std::shared_ptr<ILoadScreenPresenter> Bound() {
    auto presenter = Resolve<ILoadScreenPresenter>();
    // Bound before the load starts, so that the first progress line already reaches the log.
    presenter->Bind(view);
    return presenter;
  }
  // The distinct server paths in the order first asked, token grants apart.
  Strings Paths() const {
    // Merges only neighbouring repeats: A, A, B becomes A, B, while A, B, A keeps all three. A
    // path that returns after another request is therefore listed again.
    Strings paths;
    for (const auto& request : server.Requests())
      if (request.path != "api/token" && (paths.empty() || paths.back() != request.method + " " + request.path))
        paths.push_back(request.method + " " + request.path);
    return paths;
  }
  // The recorder belongs to the base fixture, which is built before this member, so its log can be
  // pointed to here. The view exists by the time the constructor body runs.
  std::shared_ptr<RecordingLoadView> view = std::make_shared<RecordingLoadView>(&recorder->heard);
};

TEST_F(LoadScreenTest, StepsRunInOrderBetweenTheTwoMessages) {
  auto league = Resolve<Leagues::ILeague>();
  // Starts with a league set, so that the clearing can be seen at the end. The listener is added
  // after this call, so the count covers only the load.
  league->SetCurrent(std::make_shared<Leagues::LeagueViewModel>());
  int leagueEvents = 0;
  league->onUpdated().Add([&] { ++leagueEvents; });
  // The franchise is in no league.
  const std::string leaguePath = "api/v1/franchises/" + std::to_string(Resolve<Account::IFranchise>()->current()->id) + "/league";
  // A 404 from this path means "no league" and the load carries on to the end, unlike the 500 on
  // another path in the failure test below.
  server.Script("GET", leaguePath, {.status = 404, .contentType = ""});
  auto presenter = Bound();
  std::vector<std::int32_t> steps;
  // The callback reports the step's number and how long it took. The duration varies from run to
  // run, so only its sign is checked.
  presenter->onStepCompleted().Add([&](std::int32_t step, double seconds) {
    steps.push_back(step);
    EXPECT_GE(seconds, 0);
  });
  Run(presenter->LoadDataAsync());
  // The view hears of the finished load before the bus does: "view DidLoadData" comes ahead of
  // "DidLoadData".
  EXPECT_EQ(Log(), (Strings{"WillLoadData", "10 Content", "20 Content", "30 User", "35 Franchise", "40 Game", "45 Game",
                            "50 Game", "55 Game", "60 Game", "70 Game", "75 Game", "view DidLoadData", "DidLoadData"}));
  // Eleven steps for the eleven progress lines above. The percentages are not evenly spaced, so a
  // new step needs its own entry in both lists.
  EXPECT_EQ(steps, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // No league: the current one is cleared without its event.
  EXPECT_EQ(league->current(), nullptr);
  EXPECT_EQ(leagueEvents, 0);
  // The server work of the built steps, in the table's order: version and segmentation, then the
  // automatic reward claim with its reads, then the friends preload (own friends, then received
  // requests).
  const std::string friends = "GET api/v1/users/" + std::to_string(Resolve<Account::IUser>()->current()->id) + "/friends";
  const Strings paths = Paths();
  // Fatal, because the iterators below reach seven places past the beginning.
  ASSERT_GE(paths.size(), 7u);
  EXPECT_EQ(Strings(paths.begin(), paths.begin() + 7),
            (Strings{"GET api/v1/version", "GET api/v1/contentids/active", "GET api/v2/content/rewards",
                     "GET api/v2/user/rewards", "POST api/v2/user/rewards/claim", friends,
                     "GET api/v1/user/friends/receivedrequests"}));
  // Then the seasons of both season modes with the season settings (nothing preloaded them here;
  // each season read asks for them unless the other's answer is cached already), and the pending
  // fixtures of the ready player's running quick-game season; reads that run together arrive in any
  // order.
  const std::string franchise = "api/v1/franchises/" + std::to_string(Resolve<Account::IFranchise>()->current()->id);
  // What follows the first seven requests is taken apart from the back: first the league, then the
  // pending fixtures. That leaves the season reads and their settings, whose order is not fixed.
  Strings seasons(paths.begin() + 7, paths.end());
  ASSERT_FALSE(seasons.empty());
  // The league step: only the franchise's league is asked for.
  EXPECT_EQ(seasons.back(), "GET " + leaguePath);
  seasons.pop_back();
  ASSERT_FALSE(seasons.empty());
  EXPECT_EQ(seasons.back(), "GET api/v2/franchises/" + std::to_string(Resolve<Account::IFranchise>()->current()->id) + "/fixtures/2/pending");
  seasons.pop_back();
  const auto settingsReads = std::count(seasons.begin(), seasons.end(), "GET api/v1/configuration/season/settings");
  // Two reads are listed when the settings are asked for twice with another request in between.
  // One is listed when the cache answered the second time, or when the two came back to back and
  // Paths merged them.
  EXPECT_TRUE(settingsReads == 1 || settingsReads == 2) << settingsReads;
  // With the varying number of settings reads removed and the rest sorted, the comparison no
  // longer depends on arrival order: "/seasons/2" sorts before "/seasons/4".
  seasons.erase(std::remove(seasons.begin(), seasons.end(), "GET api/v1/configuration/season/settings"), seasons.end());
  std::sort(seasons.begin(), seasons.end());
  EXPECT_EQ(seasons, (Strings{"GET " + franchise + "/seasons/2", "GET " + franchise + "/seasons/4"}));
}

TEST_F(LoadScreenTest, AFranchiseInALeaguePreloadsThatLeague) {
  auto note = std::make_shared<LeagueIdNote>();
  // The cast goes from the interface to the concrete group, whose innerActions can be extended.
  // The presenter built below is given this group through the same Resolve, so the note runs as
  // part of its league step.
  std::dynamic_pointer_cast<Leagues::LeaguePreloadGroupAction>(Resolve<Leagues::ILeaguePreloadGroup>())->innerActions.push_back(note);
  // The same presenter, but with a franchise that plays in league 42.
  auto withLeague = std::make_shared<LoadScreenPresenter>(
      Orvex::Core::MessageBus::Default(), Resolve<Orvex::Content::IVersionGetAction>(),
      Resolve<Orvex::Content::ISegmentationResultGetAction>(), Resolve<Orvex::Content::IUserRewardAutoClaimAction>(),
      Resolve<Orvex::Content::IContentPreloadGroup>(), Resolve<Account::IUserPreloadGroup>(),
      Resolve<Account::IFranchisePreloadGroup>(), Resolve<Market::IMarketPreloadGroup>(), Resolve<Leagues::ILeaguePreloadGroup>(),
      Resolve<Friends::ISocialFriendsPreloadAction>(), Resolve<Modes::ISeasonGetAllAction>(),
      Resolve<Modes::IFixtureGetAllPendingAction>(), std::make_shared<LeagueOfFranchise>(), Resolve<Account::IUser>(),
      Resolve<Account::IFranchise>(), Resolve<Leagues::ILeague>());
  Run(withLeague->LoadDataAsync());
  // The 42 travels from the league that LeagueOfFranchise returns, through the preload group, into
  // the note. One entry means the group ran once.
  EXPECT_EQ(note->ids, (std::vector<std::int64_t>{42}));
  EXPECT_EQ(Log().back(), "DidLoadData");
}

TEST_F(LoadScreenTest, TheFranchiseStepFillsTheTimersOfTheFranchise) {
  // The other tests do without this module, so it is registered here, before its timer action is
  // resolved and added to the franchise group.
  Training::VNTPlayerTrainingDependencyRegistrator().Register(DependencyContainer::Instance());
  // The timers as the franchise group's fifth member, as the training module puts them there.
  std::dynamic_pointer_cast<Account::FranchisePreloadGroupAction>(Resolve<Account::IFranchisePreloadGroup>())
      ->innerActions.push_back(Resolve<Training::ITimerGetAllAction>());
  // The presenter is resolved only after the group has been extended, and the check relies on it
  // using that same group.
  Run(Resolve<ILoadScreenPresenter>()->LoadDataAsync());
  const std::string timers = "GET api/v1/franchises/" + std::to_string(Resolve<Account::IFranchise>()->current()->id) + "/timers";
  const Strings paths = Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), timers), 1) << "once, in the franchise step";
  // Reading the cache under "Timer" shows that the step left its result there for later readers,
  // beyond merely sending the request.
  auto cached = Resolve<Orvex::Core::ICache>()->Get<Training::SharedTimerList>("Timer");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->size(), 2u) << "the ready player's two running trainings";
}

TEST_F(LoadScreenTest, WithoutABoundViewTheStepsAndMessagesStillHappen) {
  auto presenter = Resolve<ILoadScreenPresenter>();
  Run(presenter->LoadDataAsync());
  // No progress lines and no "view" entries, since nothing was bound to receive them; the two bus
  // messages do not depend on a view.
  EXPECT_EQ(Log(), (Strings{"WillLoadData", "DidLoadData"}));
  // The log cannot show that the steps ran here, but the requests they sent can.
  EXPECT_FALSE(Paths().empty());
}

TEST_F(LoadScreenTest, AFailedStepEndsTheLoadAndOffersARestart) {
  // This is the segmentation read, the second request of a normal load, so the failure comes early
  // and most steps are still ahead.
  server.Script("GET", "api/v1/contentids/active", {.status = 500});
  auto presenter = Bound();
  int failures = 0;
  presenter->onLoadFailed().Add([&](std::exception_ptr) { ++failures; });
  // The task itself ends normally even though a step failed. Callers learn of the failure through
  // onLoadFailed and the view, not through an exception from the await.
  Run(presenter->LoadDataAsync());
  // The log stops before "20 Content", and "DidLoadData" never appears on the bus, so listeners
  // there do not take the load for finished.
  EXPECT_EQ(Log(), (Strings{"WillLoadData", "10 Content", "view DidFailToLoadData"}));
  EXPECT_EQ(failures, 1);
  // The screen's own view turns the failure into the restart alert; its button requests a restart.
  auto object = Engine::GameObject::Create("LoadScreenView");
  Engine::RectTransform::GetOrAdd(*object);
  auto screenView = object->AddComponent<LoadScreenView>();
  // Called directly on the real view, without a presenter. The log grows by "Alert" because the
  // view sends its alert over the bus that the recorder listens to.
  screenView->DidFailToLoadData();
  EXPECT_EQ(Log().back(), "Alert");
  // The alert must not react to the back button, which would otherwise offer a way past the
  // restart.
  EXPECT_FALSE(recorder->alerts.back().shouldRespondToBackButton);
}

TEST(MainSceneProgressTest, TheLoadFillsWhatIsLeftOfTheBar) {
  // The first argument is the share of the bar already filled, the second the share of the scene
  // loaded, and the result is a percentage. Here 80 is filled and half of the remaining 20 is
  // added, giving 90.
  EXPECT_FLOAT_EQ(MainSceneProgress(0.8f, 0.5f), 90);
  // The two ends of the range: an unstarted load leaves the bar at 75 instead of moving it back,
  // and a finished one reaches 100 exactly.
  EXPECT_FLOAT_EQ(MainSceneProgress(0.75f, 0), 75);
  EXPECT_FLOAT_EQ(MainSceneProgress(0.75f, 1), 100);
  // With an empty bar the scene load covers the whole width, so half a load gives 50.
  EXPECT_FLOAT_EQ(MainSceneProgress(0, 0.5f), 50);
}

TEST_F(LoadScreenTest, TheMainSceneRoutineLoadsMainHeldThenActivatesIt) {
  Strings loads;
  // Subscribed before the view starts its routine, so the start of the load is not missed. Each
  // load becomes one line with name, mode, whether it activates itself, and priority.
  auto token = Engine::ContentDelivery::sceneLoadStarted().Add([&](const Engine::ContentDelivery::SceneLoad& load) {
    loads.push_back(load.sceneName + (load.mode == Engine::LoadSceneMode::Single ? " single" : " additive") +
                    (load.activateOnLoad ? " activated " : " held ") + std::to_string(load.priority));
  });
  // Gives the name "Main" a scene with an empty builder, so the routine has something to load
  // without the real content.
  Engine::SceneManager::RegisterScene("Main", [](Engine::Scene&) {});
  auto object = Engine::GameObject::Create("LoadScreenView");
  Engine::RectTransform::GetOrAdd(*object);
  auto screenView = object->AddComponent<LoadScreenView>();
  screenView->DidLoadData();
  // The load is logged as held, so "Main" becoming the active scene shows that the routine
  // activated it in a separate, later step. The engine has to run meanwhile, as this does not
  // finish within the call to DidLoadData.
  ASSERT_TRUE(engine.RunUntil([] { return Engine::SceneManager::GetActiveScene().Name() == "Main"; }, 200));
  EXPECT_EQ(loads, (Strings{"Main single held 100"}));
  // The loading screen is still up once "Main" is active; this routine does not take it down.
  EXPECT_EQ(UI::UILoadingScreenSingleton::Instance()->state(), UI::UILoadingScreenSingleton::State::Visible);
  // The handler refers to the local vector, so it is removed before that vector goes out of scope.
  Engine::ContentDelivery::sceneLoadStarted().Remove(token);
}

}  // namespace
}  // namespace VNT::Shell

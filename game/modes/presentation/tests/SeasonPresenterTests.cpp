// The season presenter bases against the stand-in: a season and the mode's settings as the server
// answers them, the server clock set by the test, ticks handed in as the ticker would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/UnobservedTaskErrors.h"
#include "engine/base/Console.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

// A ticker without a timer: it keeps the listeners it is given, and time passes for them only when
// a test calls Tick. Presenters can then be taken to an exact second.
class HeldTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    // Kept for assertions only; Tick calls the listeners whatever mode they asked for.
    modes.push_back(mode);
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Drops every entry for this listener, and an unknown one changes nothing.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  void Tick(std::int64_t timestamp) {
    // Walks a copy, because a listener may add or remove listeners while it handles the tick,
    // which would invalidate iterators into the live vector. The copied pointers also keep each
    // listener alive until its call returns.
    for (auto listener : std::vector(listeners)) listener->Tick(timestamp);
  }
  std::vector<Orvex::Core::TimestampTickerUpdateMode> modes;
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
};

struct SeasonView : IBaseSeasonView {};

// The season presenter base fixed to one mode, with its hooks turned into records. `states` lists
// the state changes in order, `updates` counts accepted season updates, and LoadSeasonData is made
// public so that tests can load on demand.
class QuickSeasonPresenter final : public BaseSeasonPresenter<SeasonView> {
 public:
  using BaseSeasonPresenter::BaseSeasonPresenter;
  using BaseSeasonPresenter::LoadSeasonData;
  Strings states;
  int updates = 0;
  bool failChange = false;

 protected:
  MatchMode GetMatchMode() override { return MatchMode::QuickGame; }
  Engine::Task<void> StateChangedTo(SeasonState state) override {
    states.push_back(Name(state));
    // The state is recorded before the failure, and the failure travels in the returned task
    // instead of being thrown, so the caller has to observe the task to notice it.
    if (failChange) return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("the view could not change")));
    return Engine::CompletedTask();
  }
  void OnSeasonUpdated() override { ++updates; }

 public:
  static std::string Name(SeasonState state) {
    switch (state) {
      case SeasonState::Unknown: return "Unknown";
      case SeasonState::NoSeason: return "NoSeason";
      case SeasonState::PreSeason: return "PreSeason";
      case SeasonState::ActiveSeason: return "ActiveSeason";
      case SeasonState::PostSeason: return "PostSeason";
    }
    // Reached only by a value outside the enumerators listed above.
    return "?";
  }
};

// Collects the mode of each season-ended message, so a test can check both that the end was
// announced and how often.
class EndedLog final : public Orvex::Core::ISubscriber<SeasonEndedMessage> {
 public:
  void OnMessage(const SeasonEndedMessage& m) override { modes.push_back(m.matchMode); }
  std::vector<MatchMode> modes;
};

// Monday 2025-01-06 00:00 UTC. With kEnd on Saturday 00:00, five days or 432000 seconds later, the
// season fits the cron schedules scripted in SetUp.
constexpr std::int64_t kStart = 1736121600;  // the server's season start; the view model's is one later
constexpr std::int64_t kEnd = 1736553600;
const char* const kSettingsPath = "api/v1/configuration/season/settings";
const char* const kSeasonPath = "api/v1/franchises/42/seasons/2";

// Fixture for the presenters. SetUp scripts the settings, a season and a pending fixture and
// builds the presenter unbound; a test then binds it, loads or publishes, and moves time with
// TickAt. The results are read from the presenter's records and from `ended`.
class SeasonPresenterTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    // Two modes are answered with equal schedules, so the settings have to be picked by mode; the
    // ids 20 and 21 show which one was taken.
    Answer("GET", kSettingsPath,
           R"([{"id": 20, "matchMode": 2, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"},
               {"id": 21, "matchMode": 4, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    Answer("GET", kSeasonPath, Season(311));
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 960}])");
    bus->Subscribe(ended);
    // 100 seconds before the start, so a loaded season is in pre-season unless the test moves the
    // clock.
    SetServerNow(kStart - 100);
    presenter = std::make_shared<QuickSeasonPresenter>(bus, ticker, serverClock, std::make_shared<Account::UserSessionVariable>(), franchise,
                                                       Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(), Get<IFixtureGetPendingAction>());
    // Forgets the requests made so far but keeps the scripted answers, so Calls() lists only what
    // the test itself causes.
    server.ClearRecord();
  }
  void TearDown() override {
    // The bus is the default one and outlives the test, so the presenter and the log must both
    // leave it or they would receive the messages of later tests. Tests that don't bind this
    // presenter also pass through here, so Unbind must accept that.
    presenter->Unbind();
    bus->Unsubscribe(ended);
    ModesTest::TearDown();
  }
  static std::string Season(std::int64_t id, std::int64_t start = kStart, std::int64_t end = kEnd) {
    return R"({"id": )" + std::to_string(id) + R"(, "franchiseId": 42, "startTimestamp": )" + std::to_string(start) +
           R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 2})";
  }
  // Sets the server clock and ticks that second.
  void TickAt(std::int64_t seconds) {
    // The clock is set before the tick because the presenter works out its state from the clock
    // when the tick arrives.
    SetServerNow(seconds);
    ticker->Tick(seconds);
  }
  SeasonData Load() { return Result(presenter->LoadSeasonData()); }

  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<HeldTicker> ticker = std::make_shared<HeldTicker>();
  // Created in SetUp and not here, since its actions and mappers can be resolved only after the
  // registrator has run.
  std::shared_ptr<QuickSeasonPresenter> presenter;
  std::shared_ptr<SeasonView> view = std::make_shared<SeasonView>();
  std::shared_ptr<EndedLog> ended = std::make_shared<EndedLog>();
};

TEST_F(SeasonPresenterTest, FollowsTheSeasonFromBindingToItsEnd) {
  // Binding evaluates the state at once, and with no season loaded that gives NoSeason.
  presenter->Bind(view);
  EXPECT_EQ(presenter->states, Strings{"NoSeason"}) << "before any load";
  EXPECT_EQ(ticker->modes, std::vector{Orvex::Core::TimestampTickerUpdateMode::Always});

  const SeasonData data = Load();
  ASSERT_TRUE(data.season.season && data.season.settings);
  EXPECT_EQ(data.season.season->id, 311);
  EXPECT_EQ(data.season.settings->id, 20);
  EXPECT_EQ(presenter->states, (Strings{"NoSeason", "PreSeason"})) << "a loaded season starting ahead";

  // The view model's start is kStart + 1, so kStart itself is still pre-season and the next second
  // is the first active one.
  TickAt(kStart);
  EXPECT_EQ(presenter->states.size(), 2u) << "the server's start is still pre-season";
  TickAt(kStart + 1);
  EXPECT_EQ(presenter->states.back(), "ActiveSeason");
  TickAt(kEnd - 1);
  EXPECT_TRUE(ended->modes.empty());
  // A tick may miss the exact end second. Three seconds late it still announces the end, and the
  // tick after it finds the state unchanged and announces nothing.
  TickAt(kEnd + 3);  // the first tick at or after the end
  TickAt(kEnd + 4);
  EXPECT_EQ(presenter->states, (Strings{"NoSeason", "PreSeason", "ActiveSeason", "PostSeason"}));
  EXPECT_EQ(ended->modes, std::vector{MatchMode::QuickGame}) << "once";
}

TEST_F(SeasonPresenterTest, TheStateFollowsTheServerClockNotTheTicksSecond) {
  presenter->Bind(view);
  (void)Load();
  // The two times disagree on purpose: by the clock the season has run for ten seconds, by the
  // tick's argument it hasn't started.
  SetServerNow(kStart + 10);
  ticker->Tick(kStart - 50);
  EXPECT_EQ(presenter->states.back(), "ActiveSeason");
}

TEST_F(SeasonPresenterTest, AnEndedSeasonAtTheFirstLoadAnnouncesItsEnd) {
  // The end second already counts as ended. The state goes straight from NoSeason to PostSeason,
  // so the announcement doesn't depend on having seen the season active.
  SetServerNow(kEnd);
  presenter->Bind(view);
  (void)Load();
  EXPECT_EQ(presenter->states, (Strings{"NoSeason", "PostSeason"}));
  EXPECT_EQ(ended->modes, std::vector{MatchMode::QuickGame});
}

TEST_F(SeasonPresenterTest, SeasonMessagesOfTheModeOnly) {
  presenter->Bind(view);
  (void)Load();
  server.ClearRecord();
  auto settings = std::make_shared<SeasonSettings>();
  settings->id = 20;
  settings->matchMode = MatchMode::QuickGame;
  settings->startSchedule = "0 0 * * 1";
  settings->endSchedule = "0 0 * * 6";
  auto running = std::make_shared<Modes::Season>();
  running->id = 312;
  // Started 900 seconds before the fixture's clock, so an evaluation of this season gives
  // ActiveSeason.
  running->startTimestamp = kStart - 1000;
  running->endTimestamp = kEnd;
  // Season and settings name different modes here. The update is ignored even though the settings
  // match, so for this message the season's mode decides.
  running->matchMode = MatchMode::WeekendLeague;

  SeasonUpdatedMessage other;
  other.season = running;
  other.settings = settings;
  bus->Publish(other);
  EXPECT_EQ(presenter->updates, 0) << "another mode's season";

  // The message holds the same season object, so changing it here also changes what is published
  // next.
  running->matchMode = MatchMode::QuickGame;
  bus->Publish(other);
  EXPECT_EQ(presenter->updates, 1);
  EXPECT_EQ(presenter->seasonViewModel()->id, 312);
  EXPECT_EQ(presenter->states.back(), "PreSeason") << "the state waits for the next tick";

  SeasonJoinedMessage joined;
  // A copy, so that switching the join's mode leaves the settings of the earlier update alone. The
  // join has no season of its own, and its settings' mode decides whether it is accepted.
  joined.settings = std::make_shared<SeasonSettings>(*settings);
  joined.settings->matchMode = MatchMode::WeekendLeague;
  bus->Publish(joined);
  EXPECT_EQ(presenter->states.back(), "PreSeason") << "another mode's join";
  joined.settings->matchMode = MatchMode::QuickGame;
  bus->Publish(joined);
  EXPECT_EQ(presenter->states.back(), "ActiveSeason") << "a join of the mode evaluates with the stored season";
  EXPECT_TRUE(Calls().empty()) << "nothing reloaded";
}

TEST_F(SeasonPresenterTest, AClaimOfTheModeReloadsTheSeason) {
  presenter->Bind(view);
  // The claim carries no season, so the id 311 checked at the end can only come from the server.
  SeasonClaimedMessage claimed;
  claimed.settings = std::make_shared<SeasonSettings>();
  claimed.settings->matchMode = MatchMode::WeekendLeague;
  bus->Publish(claimed);
  EXPECT_TRUE(Calls().empty());
  claimed.settings->matchMode = MatchMode::QuickGame;
  bus->Publish(claimed);
  // The reload runs asynchronously, so the engine is pumped until the second state arrives:
  // NoSeason from binding, then PreSeason from the load.
  ASSERT_TRUE(engine.PumpUntil([&] { return presenter->states.size() == 2; }));
  EXPECT_EQ(presenter->states.back(), "PreSeason");
  EXPECT_EQ(presenter->seasonViewModel()->id, 311);
}

TEST_F(SeasonPresenterTest, AFailingStateChangeIsLogged) {
  std::vector<std::string> logged;
  // The handler is global and captures a local vector by reference, so it must be put back before
  // the test returns.
  auto previous = Engine::TaskScheduler::SetUnobservedTaskExceptionHandler([&](std::exception_ptr failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      logged.push_back(e.what());
    }
  });
  presenter->failChange = true;
  // Binding triggers the first state change, whose failed task reaches the handler while Bind
  // runs.
  presenter->Bind(view);
  Engine::TaskScheduler::SetUnobservedTaskExceptionHandler(previous);
  EXPECT_EQ(logged, Strings{"the view could not change"});
  EXPECT_EQ(presenter->seasonState(), SeasonState::NoSeason) << "the state is kept all the same";
}

TEST_F(SeasonPresenterTest, NoSeasonOfTheFranchise) {
  // The franchise changes before binding, so the load asks for 43 and gets id 0, which means no
  // season.
  SetFranchise(43);
  Answer("GET", "api/v1/franchises/43/seasons/2", R"({"id": 0, "matchMode": 2})");
  SetServerNow(kStart + 10);
  presenter->Bind(view);
  (void)Load();
  // Both times used here would give a real season a state, running and then over. NoSeason is
  // recorded once because an unchanged state isn't reported again.
  TickAt(kEnd + 10);
  EXPECT_EQ(presenter->states, Strings{"NoSeason"});
  EXPECT_TRUE(ended->modes.empty());
}

// --- the mode presenter bases ---

class TrackingPresenter final : public ModeSeasonPresenter<SeasonView> {
 public:
  using ModeSeasonPresenter::ModeSeasonPresenter;
  using ModeSeasonPresenter::SetTickingEnabled;
  using ModeSeasonPresenter::trackedSeason;
  // One list for all the hooks, so a test checks their order across kinds of event as well as
  // their content.
  Strings reports;

 protected:
  MatchMode matchMode() const override { return MatchMode::QuickGame; }
  void OnSeasonStarted(const SeasonViewModelPtr& s) override { reports.push_back("started " + std::to_string(s->id)); }
  void OnSeasonEnded(const SeasonViewModelPtr& s) override { reports.push_back("ended " + std::to_string(s->id)); }
  void OnUserUpdated(const std::shared_ptr<Account::UserViewModel>& u) override { reports.push_back("user " + std::to_string(u->id)); }
  void OnTierChanged(std::int32_t from, std::int32_t to) override { reports.push_back("tier " + std::to_string(from) + ">" + std::to_string(to)); }
};

TEST_F(SeasonPresenterTest, ModeSeasonPresenterReportsTheTrackedSeasonsStartAndEnd) {
  // The presenter takes its season from this session-wide collection and not from a server load.
  auto seasons = Get<IUserSeasons>();
  auto user = std::make_shared<Account::UserSessionVariable>();
  auto tier = std::make_shared<Orvex::Content::Tier>();
  auto tracking = std::make_shared<TrackingPresenter>(bus, ticker, serverClock, user, franchise, tier, seasons);
  tracking->Bind(view);
  // Ticks are switched on explicitly after binding, and the first one finds no season to report.
  tracking->SetTickingEnabled(true);
  TickAt(kStart + 1);
  EXPECT_TRUE(tracking->reports.empty()) << "no season of the mode";

  auto season = std::make_shared<SeasonViewModel>();
  season->id = 5;
  season->matchMode = MatchMode::QuickGame;
  season->startTimestamp = kStart + 1;
  season->endTimestamp = kEnd;
  // Added after binding, and the presenter picks it up without being bound again.
  seasons->AddOrUpdateSeason(MatchMode::QuickGame, season);
  EXPECT_EQ(tracking->trackedSeason(), season);
  // Six ticks surround both boundaries. They must give exactly one start and one end, so ticks on
  // and after a boundary can't repeat a report.
  for (const std::int64_t at : {kStart, kStart + 1, kStart + 2, kEnd - 1, kEnd, kEnd + 1}) TickAt(at);
  auto account = std::make_shared<Account::UserViewModel>();
  account->id = 7;
  user->SetCurrent(account);
  tier->onTierChanged().Raise(3, 2);
  EXPECT_EQ(tracking->reports, (Strings{"started 5", "ended 5", "user 7", "tier 3>2"}));

  tracking->Unbind();
  user->SetCurrent(account);
  tier->onTierChanged().Raise(2, 1);
  // Replaces the mode's season after unbinding. The presenter must keep the one it tracked, which
  // shows that it no longer listens to the collection.
  seasons->AddOrUpdateSeason(MatchMode::QuickGame, std::make_shared<SeasonViewModel>());
  EXPECT_EQ(tracking->reports.size(), 4u) << "nothing after unbinding";
  EXPECT_EQ(tracking->trackedSeason(), season);
}

// --- wiring ---

TEST_F(SeasonPresenterTest, TheSeasonMessagesFeedTheSessionsSeasons) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The registry has to be in the container before the handlers are registered on the next line.
  container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
  VNTModesCorePresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
  auto seasons = Get<IUserSeasons>();
  EXPECT_EQ(seasons, Get<IUserSeasons>()) << "one for the session";
  EXPECT_NE(Get<ISeasonViewModelMapper>(), Get<ISeasonViewModelMapper>()) << "mappers per resolve";

  auto settings = std::make_shared<SeasonSettings>();
  settings->matchMode = MatchMode::WeekendLeague;
  settings->startSchedule = "0 0 * * 1";
  settings->endSchedule = "0 0 * * 6";
  // The mode is left unset, so only the message's settings can tell where the season belongs.
  auto season = [](std::int64_t id) {
    auto s = std::make_shared<Modes::Season>();
    s->id = id;
    return s;
  };
  SeasonJoinedMessage joined;
  joined.settings = settings;
  joined.season = season(1);
  bus->Publish(joined);
  SeasonUpdatedMessage updated;
  updated.settings = settings;
  updated.season = season(2);
  bus->Publish(updated);
  SeasonClaimedMessage claimed;
  claimed.settings = settings;
  // A claim carries the season that follows the claimed one in `newSeason`, and that is the one
  // stored.
  claimed.newSeason = season(3);
  bus->Publish(claimed);
  {
    // Nothing to map: passed over, with a warning naming the message and what it lacks.
    Engine::ConsoleCapture console;
    // Neither settings nor season is set, and the warning names the settings. The claim after it
    // has settings but no season, so its warning names the season.
    SeasonUpdatedMessage empty;
    bus->Publish(empty);
    SeasonClaimedMessage seasonless;
    seasonless.settings = settings;
    bus->Publish(seasonless);
    const auto warnings = console.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("[UI]"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("A SeasonUpdatedMessage without its settings"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("A SeasonClaimedMessage without its season"), std::string::npos) << warnings[1];
  }
  // All three messages wrote to the same mode, so each replaced the one before and only the
  // claim's season is left. The two incomplete messages changed nothing.
  ASSERT_EQ(seasons->current().size(), 1u);
  EXPECT_EQ(seasons->GetByMatchMode(MatchMode::WeekendLeague)->id, 3) << "the season of the unknown mode takes the settings' mode";
}

TEST_F(SeasonPresenterTest, TheModesMatchMapperGivesTheReplaysViewModel) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The match mapper needs these account services, which this fixture's SetUp doesn't register.
  container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  container.RegisterSingleton<Account::IUser>(std::make_shared<Account::UserSessionVariable>());
  auto match = std::make_shared<Modes::Match>();
  match->id = 9001;
  match->homeFranchiseId = 8;
  match->awayFranchiseId = 42;
  match->homeScore = 24;
  match->awayScore = 17;
  match->matchMode = MatchMode::QuickGame;
  // The replay screen reads a Match::MatchViewModelPtr under "match": the mapper's own type.
  const ::VNT::Match::MatchViewModelPtr model = Get<IMatchViewModelMapper>()->MapSingle(8, match, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->matchId, 9001);
  // The match is mapped for franchise 8, the home side, so 24 to 17 counts as a win at home.
  EXPECT_TRUE(model->isHomeMatch && model->hasWonMatch && model->isOwnMatch && model->hasBeenPlayed);
}

}  // namespace
}  // namespace VNT::Modes

// The training notification types: what each run and handler puts on the bus, franchise 42.
#include "framework/content/settings/SettingViewModelCollection.h"
#include "game/notifications/local/TrainingNotifications.h"
#include "game/notifications/tests/LocalTypesTestSupport.h"
#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Notifications::Testing {
namespace {

using Training::Timer;
using TimersStub = InputStub<Training::ITimerGetByTypeAction, Training::TimerGetByTypeInput, Training::TimerArray>;
using SessionsStub = InputStub<Training::IPlayerTrainingSessionGetAllAction, std::int64_t, Training::PlayerTrainingSessionArray>;
using CardsStub = OutputStub<Players::IUserPlayerGetAllWithContentAction, Players::UserPlayerWithContentList>;
using OwnedStub = OutputStub<Players::IUserPlayerGetAllAction, Players::UserPlayerList>;
using RunTimerStub = InputStub<Leagues::ILeagueRunTimerGetAction, std::int64_t, Leagues::LeagueRunTimerPtr>;

// Zero or fewer seconds left makes a finished timer whose training waits to be claimed.
Training::TimerArray Timers(std::vector<std::pair<std::int64_t, std::int64_t>> rows) {  // training id, seconds left
  auto list = std::make_shared<std::vector<Training::TimerPtr>>();
  for (auto [training, left] : rows) {
    auto timer = std::make_shared<Timer>();
    // The timer's own id differs from the training's, so code that matched trainings by `id`
    // instead of `foreignId` would find none.
    timer->id = 900 + training;
    timer->entityType = Timer::Type::Training;
    timer->foreignId = training;
    timer->endTimestamp = kNow + left;
    list->push_back(timer);
  }
  return list;
}

// The middle link from timer to name: a timer's `foreignId` is a session's `id`, and the session's
// `playerId` is the id of an owned player in Cards().
Training::PlayerTrainingSessionArray Trainings(std::vector<std::pair<std::int64_t, std::int64_t>> rows) {  // id, player id
  auto list = std::make_shared<std::vector<Training::PlayerTrainingSessionPtr>>();
  for (auto [id, player] : rows) {
    auto session = std::make_shared<Training::PlayerTrainingSession>();
    session->id = id;
    session->playerId = player;
    session->franchiseId = kFranchiseId;
    list->push_back(session);
  }
  return list;
}

// The id sits on the owned player and the name on its card, so both halves of the pair are needed
// to fill the notification text.
Players::UserPlayerWithContentList Cards(std::vector<std::pair<std::int64_t, std::string>> rows) {  // owned id, full name
  Players::UserPlayerWithContentList list;
  for (auto& [id, name] : rows) {
    auto owned = std::make_shared<Players::UserPlayer>();
    owned->id = id;
    auto card = std::make_shared<Players::Player>();
    card->fullName = name;
    list.emplace_back(owned, card);
  }
  return list;
}

class TrainingTypes : public LocalTypesTest {
 protected:
  void SetUp() override {
    LocalTypesTest::SetUp();
    // The answers are read from the fixture at each call, so a case only has to assign the lists
    // before its run.
    timers->answer = [this](const Training::TimerGetByTypeInput&) { return timerList; };
    sessions->answer = [this](const std::int64_t&) { return trainingList; };
    cards->answer = [this] { return cardList; };
    owned->answer = [this] { return ownedList; };
    runTimer->answer = [this](const std::int64_t&) -> Leagues::LeagueRunTimerPtr {
      // Two different gaps can be set up: a negative value means there is no timer at all, while 0
      // gives a timer without a next run.
      if (next < 0) return nullptr;
      auto timer = std::make_shared<Leagues::LeagueRunTimer>();
      timer->nextScheduleTimestamp = next;
      return timer;
    };
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
  }
  void Fresh() {
    log->lines.clear();
    log->schedules.clear();
  }
  // Replaces the owned players with one per value; an empty list leaves the franchise without
  // players.
  void Focus(std::vector<std::int32_t> values) {
    ownedList.clear();
    for (const auto value : values) {
      auto player = std::make_shared<Players::UserPlayer>();
      player->focus = value;
      ownedList.push_back(player);
    }
  }
  void Threshold(std::int64_t value) {
    // Clearing first leaves this as the only setting. Its name must equal the identifier the start
    // reminder is given, or the threshold is not found.
    settings->Clear();
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "TrainingFocusThreshold";
    setting->value = value;
    settings->Add(setting->name, setting);
  }

  std::shared_ptr<TimersStub> timers = Register<Training::ITimerGetByTypeAction>(std::make_shared<TimersStub>());
  std::shared_ptr<SessionsStub> sessions = Register<Training::IPlayerTrainingSessionGetAllAction>(std::make_shared<SessionsStub>());
  std::shared_ptr<CardsStub> cards = Register<Players::IUserPlayerGetAllWithContentAction>(std::make_shared<CardsStub>());
  std::shared_ptr<OwnedStub> owned = Register<Players::IUserPlayerGetAllAction>(std::make_shared<OwnedStub>());
  std::shared_ptr<RunTimerStub> runTimer = Register<Leagues::ILeagueRunTimerGetAction>(std::make_shared<RunTimerStub>());
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  // Null until a test assigns it, which is not the same as the empty list from Timers({}).
  Training::TimerArray timerList;
  Training::PlayerTrainingSessionArray trainingList;
  Players::UserPlayerWithContentList cardList;
  Players::UserPlayerList ownedList;
  std::int64_t next = kNow + 10'800;  // below 0: no run timer
};

TEST_F(TrainingTypes, CompleteFollowsTheSoonestRunningTraining) {
  auto complete = Make<TrainingCompleteLocalMobileNotificationDefinition>("One");
  // The delay is added to the time left on the chosen timer: 600 + 45 = 645 s.
  complete->_delayBeforeSendingNotification = 45;
  Inject();
  // Timer 2 leads to session 2, then to player 502 and so to \"B. Soon\" in the text.
  const auto trainings = Trainings({{1, 501}, {2, 502}, {3, 503}});
  const auto players = Cards({{501, "A. Slow"}, {502, "B. Soon"}, {503, "C. Done"}});
  struct Case {
    const char* name;
    Training::PlayerTrainingSessionArray trainings;
    Training::TimerArray timers;
    Players::UserPlayerWithContentList players;
    // Three outcomes are told apart. A running training schedules, an empty list or only finished
    // timers cancel, and a broken link from timer to training or player publishes nothing. In the
    // case with timer 8 the soonest timer has no training, and the run does not fall back to
    // training 1 at 900 s.
    Lines published;
    std::string body;
  } cases[] = {
      {"900, 600 and a claimable one", trainings, Timers({{1, 900}, {3, 0}, {2, 600}}), players, {"schedule 5 in 645 Come back"}, "[B. Soon]"},
      {"equal times: the earlier", trainings, Timers({{1, 600}, {2, 600}}), players, {"schedule 5 in 645 Come back"}, "[A. Slow]"},
      {"only claimable timers", trainings, Timers({{1, 0}, {2, -50}}), players, {"cancel 5"}, ""},
      {"no trainings", Trainings({}), Timers({{1, 900}}), players, {"cancel 5"}, ""},
      {"no timers", trainings, Timers({}), players, {"cancel 5"}, ""},
      {"no players", trainings, Timers({{1, 900}}), Cards({}), {"cancel 5"}, ""},
      {"the timer's training is missing", trainings, Timers({{8, 300}, {1, 900}}), players, {}, ""},
      {"the training's player is missing", trainings, Timers({{2, 300}}), Cards({{501, "A. Slow"}}), {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    trainingList = c.trainings;
    timerList = c.timers;
    cardList = c.players;
    EXPECT_EQ(Run(complete->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
    if (!log->schedules.empty()) {
      EXPECT_EQ(log->schedules[0].body, c.body);
    }
  }
  // back() on an empty vector is undefined, so the test stops here if the timers were not asked
  // for.
  ASSERT_FALSE(timers->inputs.empty());
  EXPECT_EQ(timers->inputs.back().franchiseId, kFranchiseId);
  EXPECT_EQ(timers->inputs.back().types, (std::vector<Timer::Type>{Timer::Type::Training}));
  EXPECT_EQ(sessions->inputs.back(), kFranchiseId);

  // Each training message re-plans it.
  trainingList = trainings;
  // Each of the three messages below starts its own run, and each run gives 900 + 45 = 945 s. The
  // lines are equal, so the order in which the runs finish does not matter.
  timerList = Timers({{1, 900}});
  cardList = players;
  Fresh();
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingStartedMessage{});
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingReducedMessage{});
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingClaimedMessage{});
  Settle();
  EXPECT_EQ(log->lines, (Lines(3, "schedule 5 in 945 Come back")));
}

TEST_F(TrainingTypes, StartTrainingRemindsBeforeTheRunWhileNobodyTrainsAndFocusIsLow) {
  auto start = Make<StartTrainingLocalMobileNotificationDefinition>();
  // The next run is 10,800 s away, so the reminder is due in 10,800 - 3600 = 7200 s.
  start->_amountOfSecondsBeforeSimulation = 3600;
  start->_focusThreshold.identifier = "TrainingFocusThreshold";
  Inject();
  SetLeague(32);
  // The mean is 200 / 3, about 66.67. It is compared with its fraction: cut down to 66 it would
  // not be above the threshold of 66, and the first case would schedule instead of cancel.
  Focus({40, 70, 90});
  EXPECT_FLOAT_EQ(StartTrainingLocalMobileNotificationDefinition::AverageFocus(ownedList), 66.66667f);
  struct Case {
    const char* name;
    std::int64_t threshold;
    // Any training timer stops the reminder, even one that ended 5 s ago, because its training has
    // not been claimed yet.
    Training::TimerArray timers;
    std::int64_t next;
    Lines published;
  } cases[] = {
      {"mean 66.7 above 66", 66, Timers({}), kNow + 10'800, {"cancel 5"}},
      {"mean 66.7 not above 67", 67, Timers({}), kNow + 10'800, {"schedule 5 in 7200 Come back"}},
      {"a running training", 67, Timers({{1, 500}}), kNow + 10'800, {"cancel 5"}},
      {"a training waiting for its claim", 67, Timers({{1, -5}}), kNow + 10'800, {"cancel 5"}},
      {"no next run", 67, Timers({}), 0, {}},
      {"no run timer", 67, Timers({}), -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Threshold(c.threshold);
    timerList = c.timers;
    next = c.next;
    EXPECT_EQ(Run(start->Create()), nullptr);
    EXPECT_EQ(log->lines, c.published);
  }
  EXPECT_EQ(runTimer->inputs.back(), 12) << "the league's run timer";

  Fresh();
  // The last case left no run timer, so the next run and the empty timer list are put back before
  // the settings are taken away.
  next = kNow + 10'800;
  timerList = Timers({});
  settings->Clear();
  EXPECT_EQ(Run(start->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "no threshold setting";
  Threshold(67);
  Focus({});
  EXPECT_EQ(Run(start->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "no players";
  // Restores the players so that the missing league is the only reason left for silence.
  Focus({40, 70, 90});
  league->SetCurrent(nullptr);
  EXPECT_EQ(Run(start->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "no league";

  SetLeague(32);
  // The cancel is checked without Settle(), while the claim further down starts a run that has to
  // finish first.
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingStartedMessage{});
  EXPECT_EQ(log->lines, (Lines{"cancel 5"}));
  Fresh();
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingClaimedMessage{});
  Settle();
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 7200 Come back"}));
}

TEST_F(TrainingTypes, TheIdleReminderReadsTheCachedTrainingsInALeague) {
  auto idle = Make<TrainingEmptyLocalMobileNotificationReminderDefinition>();
  idle->_delayBeforeSendingNotification = 7200;
  idle->_canRescheduleAfterPeriod = 86400;
  Inject();
  // Without a league the type neither schedules nor cancels.
  EXPECT_EQ(Run(idle->Create()), nullptr);
  EXPECT_TRUE(log->lines.empty()) << "no league";

  SetLeague(32);
  cache->AddOrUpdate("PlayerTrainingSession", Trainings({{1, 501}}), std::chrono::hours(1));
  EXPECT_EQ(Run(idle->Create()), nullptr);
  EXPECT_EQ(log->lines, (Lines{"cancel 5"})) << "trainings in the cache";

  Fresh();
  cache->AddOrUpdate("PlayerTrainingSession", Trainings({}), std::chrono::hours(1));
  EXPECT_EQ(Run(idle->Create()), nullptr);
  // The log is not cleared between these two runs, so the single schedule line shows that the
  // second run added nothing within the 86,400 s period.
  cache->Delete("PlayerTrainingSession");
  EXPECT_EQ(Run(idle->Create()), nullptr);
  EXPECT_EQ(log->lines, (Lines{"schedule 5 in 7200 Come back"})) << "an empty list schedules; nothing cached is held back by it";
  Orvex::Core::MessageBus::Default()->Publish(Training::PlayerTrainingStartedMessage{});
  // Looks at the last line only, because the earlier schedule is still in the log.
  EXPECT_EQ(log->lines.back(), "cancel 5");
}

// Mended: without a current franchise the two types that read it ask nothing and publish nothing.
TEST_F(TrainingTypes, WithoutACurrentFranchiseNothingIsAskedOrPublished) {
  auto complete = Make<TrainingCompleteLocalMobileNotificationDefinition>("One");
  auto start = Make<StartTrainingLocalMobileNotificationDefinition>();
  start->_focusThreshold.identifier = "TrainingFocusThreshold";
  Inject();
  SetLeague(32);
  // A mean focus of 10 is far below 99 and a league is set, so neither can be what keeps the start
  // reminder silent.
  Threshold(99);
  Focus({10});
  franchise->SetCurrent(nullptr);
  RunAll(keep);
  EXPECT_TRUE(log->lines.empty());
  EXPECT_TRUE(timers->inputs.empty());
}

}  // namespace
}  // namespace VNT::Notifications::Testing

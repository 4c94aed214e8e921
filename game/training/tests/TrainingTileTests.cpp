// The training tile and the fitness tile on a server clock at N. The training tile's presenter
// over fake reads (slot setting "PlayerTrainingSlotAmount" 3) and the real session mapper: which of
// Available, Active and Claim it shows with which counts, the five messages that load again, and
// the failure path; its view: texts, parts shown, style state, and the switch to Claim on a
// main-menu tick. The fitness tile: the unfit count and which owned-player messages load again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/training/presentation/PlayerTrainingReplenishmentTile.h"
#include "game/training/presentation/PlayerTrainingTile.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {
namespace {

using Orvex::Core::DependencyContainer;
using Strings = std::vector<std::string>;
// Server time in these tests. The fixture that loads data freezes the device clock here with a
// zero offset, so an end of N + 300 has 300 seconds left.
constexpr std::int64_t N = 1'700'000'000;
constexpr std::int64_t kFranchise = 42;

// Answers with whatever list the test has set and notes the franchise it was asked for, so a test
// can check both what was shown and how often the sessions were read.
class Sessions final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, PlayerTrainingSessionArray>,
                       public IPlayerTrainingSessionGetAllAction {
 public:
  PlayerTrainingSessionArray answer;
  bool fail = false;
  std::vector<std::int64_t> asked;

 protected:
  Engine::Task<PlayerTrainingSessionArray> GenerateOutputAsync(std::int64_t franchise) override {
    asked.push_back(franchise);
    // The error travels inside the task instead of being thrown at the call, so it reaches the
    // presenter where it awaits the read.
    if (fail) return Engine::Task<PlayerTrainingSessionArray>::FromException(Engine::InvalidOperationException("sessions unreadable"));
    return Engine::Task<PlayerTrainingSessionArray>::FromResult(answer);
  }
};

// Returns its answer without filtering by the types asked for. A wrong filter would therefore not
// change what is shown, which is why the test checks the recorded input as well.
class Timers final : public Orvex::Actions::ScriptableActionInputOutput<TimerGetByTypeInput, TimerArray>, public ITimerGetByTypeAction {
 public:
  TimerArray answer;
  std::vector<TimerGetByTypeInput> asked;

 protected:
  Engine::Task<TimerArray> GenerateOutputAsync(TimerGetByTypeInput input) override {
    asked.push_back(input);
    return Engine::Task<TimerArray>::FromResult(answer);
  }
};

class Owned final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerList>, public Players::IUserPlayerGetAllAction {
 public:
  Players::UserPlayerList answer;

 protected:
  Engine::Task<Players::UserPlayerList> GenerateOutputAsync() override { return Engine::Task<Players::UserPlayerList>::FromResult(answer); }
};

// "available 3 0", "active 70 3 2", "claim 71", "failed".
class RecordingTileView final : public IPlayerTrainingTileView {
 public:
  void ShowAvailable(std::int64_t maxTrainings, std::int32_t activeTrainings) override {
    log.push_back("available " + std::to_string(maxTrainings) + " " + std::to_string(activeTrainings));
  }
  // A null session is logged as id 0, so a view handed nothing fails the comparison with a
  // readable line instead of crashing.
  void ShowClaim(PlayerTrainingSessionViewModelPtr session) override { log.push_back("claim " + std::to_string(session ? session->id : 0)); }
  void ShowActive(PlayerTrainingSessionViewModelPtr session, std::int64_t maxTrainings, std::int32_t activeTrainings) override {
    log.push_back("active " + std::to_string(session ? session->id : 0) + " " + std::to_string(maxTrainings) + " " +
                  std::to_string(activeTrainings));
  }
  void DidLoadNoData() override { log.push_back("no data"); }
  void DidFailToLoadData() override { log.push_back("failed"); }
  Strings log;
};

// A roster player by default. The fitness tile's fake reuses this and then overwrites the
// location.
Players::UserPlayerPtr Player(std::int64_t id) {
  auto card = std::make_shared<Players::UserPlayer>();
  card->id = id;
  card->franchiseId = kFranchise;
  card->location = Players::UserPlayer::Location::Roster;
  return card;
}
// The default type 3 is the one the fixture's collection knows; passing another, such as 99, gives
// a session whose training type cannot be found.
PlayerTrainingSessionPtr SessionOf(std::int64_t id, std::int64_t playerId, std::int32_t slot, std::int64_t baseId = 3) {
  return std::make_shared<PlayerTrainingSession>(PlayerTrainingSession{id, playerId, kFranchise, baseId, slot});
}
TimerPtr TimerOf(std::int64_t id, std::int64_t sessionId, std::int64_t end) {
  return std::make_shared<Timer>(Timer{id, kFranchise, Timer::Type::Training, sessionId, end - 3600, end});
}

class TrainingTileTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the clock stands at N before the offset
  // is cleared. The franchise, the slot setting and the training type are filled in before a test
  // can start a load, because the presenter and the mapper read them through shared pointers.
  TrainingTileTest() {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    franchise->SetCurrent(current);
    auto slots = std::make_shared<Orvex::Content::SettingViewModel>();
    slots->name = "PlayerTrainingSlotAmount";
    slots->value = 3;
    settings->Add(slots->name, slots);
    // Type 3 is known; the collection has no fallback, so a session of another type has none.
    auto type = std::make_shared<PlayerTrainingViewModel>();
    type->id = 3;
    trainings->Add(3, type);
    // Built last, from the same fakes the fixture keeps, so a test can change an answer between
    // two loads and the presenter sees it.
    presenter = std::make_shared<PlayerTrainingTilePresenter>(sessions, timers, franchise, bus, sessionMapper, settings, owned);
    presenter->Bind(view);
  }
  // The container is one instance for the whole process, so what a test leaves in it would carry
  // over to the next.
  ~TrainingTileTest() override { DependencyContainer::Instance().ClearAll(); }

  // Waits for the end of the load but does not ask for its result, so a failed load is judged by
  // what the view logged. The assertion leaves only this helper; the calling test goes on.
  void Load() {
    auto task = presenter->LoadDataAsync();
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
  }

  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<PlayerTrainingViewModelCollection> trainings = std::make_shared<PlayerTrainingViewModelCollection>();
  // Members are initialised in the order they are declared, so this has to stay below the
  // franchise and above the session mapper, which takes it in turn.
  std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayers = std::make_shared<Players::UserPlayerViewModelMapper>(
      franchise, std::make_shared<Players::PlayerViewModelCollection>(), std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  std::shared_ptr<PlayerTrainingSessionViewModelMapper> sessionMapper =
      std::make_shared<PlayerTrainingSessionViewModelMapper>(userPlayers, trainings, std::make_shared<TimerViewModelMapper>());
  std::shared_ptr<Sessions> sessions = std::make_shared<Sessions>();
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  std::shared_ptr<Owned> owned = std::make_shared<Owned>();
  std::shared_ptr<RecordingTileView> view = std::make_shared<RecordingTileView>();
  std::shared_ptr<PlayerTrainingTilePresenter> presenter;
};

// Each row is one load on the same presenter. With several running sessions the earliest end is
// shown: ends at N + 900 and N + 300 give session 71, and the two sessions against three slots
// give "active 71 3 2". Finished ones are taken in order of their end, so 71 at N - 600 comes
// first, is passed over for want of a type, and 72 at N - 10 wins over 70 at N. Without timers
// nothing can be ranked, yet both sessions still count as busy.
TEST_F(TrainingTileTest, ALoadShowsAvailableActiveOrClaimByTheSessionsTheirTimersAndTheSlotSetting) {
  struct Case {
    const char* name;
    std::vector<PlayerTrainingSessionPtr> sessions;
    std::vector<TimerPtr> timers;  // none: the read answers no list
    bool withTimers;
    std::string shown;
  } cases[] = {
      {"no sessions", {}, {}, true, "available 3 0"},
      {"two running: the earlier end, two of three busy",
       {SessionOf(70, 501, 1), SessionOf(71, 502, 2)}, {TimerOf(7, 70, N + 900), TimerOf(8, 71, N + 300)}, true, "active 71 3 2"},
      {"three running", {SessionOf(70, 501, 1), SessionOf(71, 502, 2), SessionOf(72, 503, 3)},
       {TimerOf(7, 70, N + 900), TimerOf(8, 71, N + 300), TimerOf(9, 72, N + 600)}, true, "active 71 3 3"},
      // The earliest end has no training type: the first finished one with a type is claimed.
      {"finished ones: the earliest with a training type", {SessionOf(70, 501, 1), SessionOf(71, 502, 2, 99), SessionOf(72, 503, 3)},
       {TimerOf(7, 70, N), TimerOf(8, 71, N - 600), TimerOf(9, 72, N - 10)}, true, "claim 72"},
      {"sessions but no Training timers", {SessionOf(70, 501, 1), SessionOf(71, 502, 2)}, {}, false, "available 3 2"},
      {"a session without its timer fails the mapping", {SessionOf(70, 501, 1), SessionOf(71, 502, 2)}, {TimerOf(7, 70, N + 900)}, true,
       "failed"},
  };
  // All three owners are present in each row, because the real mapper throws for a session whose
  // player is missing and the row would then show "failed" for the wrong reason.
  owned->answer = {Player(501), Player(502), Player(503)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view->log.clear();
    sessions->answer = std::make_shared<PlayerTrainingSessionList>(c.sessions);
    // No list and an empty list are different answers of the read; the flag picks the null one.
    timers->answer = c.withTimers ? std::make_shared<TimerList>(c.timers) : nullptr;
    Load();
    // The whole log is compared, so a load that showed a second state after the right one would
    // fail too.
    EXPECT_EQ(view->log, Strings{c.shown});
  }
  // Guards the calls to back below, which are undefined on an empty list.
  ASSERT_FALSE(timers->asked.empty());
  EXPECT_EQ(timers->asked.back().franchiseId, kFranchise);
  EXPECT_EQ(timers->asked.back().types, std::vector<Timer::Type>{Timer::Type::Training});
  EXPECT_EQ(sessions->asked.back(), kFranchise);
}

// The empty session list makes each load log the same line, so the number of lines is the number
// of loads. Six messages go out and five lines are expected.
TEST_F(TrainingTileTest, EachOfTheFiveMessagesLoadsAgainAndAFailedReadTakesTheFailurePath) {
  owned->answer = {Player(501)};
  sessions->answer = std::make_shared<PlayerTrainingSessionList>();
  // Nothing is pumped between the messages, so the count of five also says that loads asked for
  // together are not merged into one.
  bus->Publish(PlayerTrainingStartedMessage{});
  bus->Publish(PlayerTrainingReducedMessage{});
  bus->Publish(PlayerTrainingClaimedMessage{});
  bus->Publish(PlayerTrainingDeletedMessage{});
  bus->Publish(Players::UserPlayerModifiedMessage{});
  bus->Publish(Players::UserPlayerCreatedMessage{});
  // The loads started by messages hand no task to the test, so it can only give them frames to
  // finish in.
  engine.RunFrames(3);
  EXPECT_EQ(view->log, Strings(5, "available 3 0")) << "a created player is not among the five";
  EXPECT_EQ(sessions->asked.size(), 5u);

  view->log.clear();
  // The read itself fails here, unlike the earlier row where the read succeeds and the mapping
  // fails; both end in the same call on the view.
  sessions->fail = true;
  Load();
  EXPECT_EQ(view->log, Strings{"failed"});
}

// ---- The view ---------------------------------------------------------------------------------

// A ticker that ticks its `MainMenu` listeners only while `inMainMenu`, as the start-up's does.
class MenuTicker final : public Orvex::Core::ITimestampTicker {
 public:
  // Holds a strong reference, so a listener that never removes itself would outlive its object and
  // go on being ticked.
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back({mode, std::move(listener)});
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Drops each entry of the listener, whatever mode it was added with.
    std::erase_if(listeners, [&](const auto& entry) { return entry.second == listener; });
  }
  // Walks the live list, so a listener must not add or remove listeners from inside its tick; that
  // would invalidate the loop.
  void Tick(std::int64_t timestamp) {
    for (const auto& [mode, listener] : listeners)
      if (mode == Orvex::Core::TimestampTickerUpdateMode::Always || inMainMenu) listener->Tick(timestamp);
  }
  std::vector<std::pair<Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>>> listeners;
  // Off at first, so a test has to switch it on before a MainMenu listener hears anything.
  bool inMainMenu = false;
};

class TrainingTileViewTest : public ::testing::Test {
 protected:
  // The string table and the selected locale come first, then the ticker, then the view. The
  // ticker reaches the view through the container only, so it has to be registered before the root
  // is switched on, by which point the view is expected to have added itself.
  TrainingTileViewTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
    auto table = std::make_shared<Engine::StringTable>("Training", "en");
    table->AddEntry("TileAvailable", "{0} of {1} free", false);
    table->AddEntry("TileAllSelected", "All busy", false);
    table->AddEntry("TileClaim", "Claim", false);
    table->AddEntry("TileUnfit", "{0} unfit", false);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    DependencyContainer::Instance().RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);

    root = Engine::GameObject::Create("TrainingTile");
    Engine::RectTransform::GetOrAdd(*root);
    // The object stays inactive while the view's fields are filled and is switched on at the end,
    // so whatever the view does on becoming active finds its parts.
    root->SetActive(false);
    view = root->AddComponent<PlayerTrainingTileView>();
    view->_contentCanvasGroup = root->AddComponent<Engine::CanvasGroup>().get();
    available = Child("Available");
    inProgress = Child("InProgress");
    auto timerObject = Child("Timer");
    // The timer's object is kept only through this group; the tests get back to it with
    // GetGameObject to see whether it is shown.
    timerGroup = timerObject->AddComponent<Engine::CanvasGroup>();
    status = Child("Status")->AddComponent<Orvex::UI::UITextView>();
    view->_availableState = available;
    view->_inProgressState = inProgress;
    view->_timerCanvasGroup = timerGroup.get();
    view->_statusTextView = status.get();
    view->_availableStatusLocalizedString = Engine::LocalizedString("Training", "TileAvailable");
    view->_allTrainingsSelectedLocalizedString = Engine::LocalizedString("Training", "TileAllSelected");
    view->_claimTrainingLocalizedString = Engine::LocalizedString("Training", "TileClaim");
    root->SetActive(true);
  }
  // The root goes first, while the ticker is still registered, since destroying the view is what
  // removes its listener. After the tick test, which destroys the root itself, this is a second
  // call on the same object.
  ~TrainingTileViewTest() override {
    Engine::DestroyImmediate(root.get());
    DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // Parented to the root, so it is destroyed along with it and needs no clean-up of its own.
  std::shared_ptr<Engine::GameObject> Child(const char* name) {
    auto child = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*child);
    return child;
  }
  // Despite the name the end may lie in the past; the claim row passes N - 1. Only the end of the
  // timer is filled in, and the training is present but blank.
  static PlayerTrainingSessionViewModelPtr Running(std::int64_t end) {
    auto session = std::make_shared<PlayerTrainingSessionViewModel>();
    session->id = 70;
    session->training = std::make_shared<PlayerTrainingViewModel>();
    session->timer = std::make_shared<TimerViewModel>();
    session->timer->endTimestamp = end;
    return session;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<MenuTicker> ticker = std::make_shared<MenuTicker>();
  std::shared_ptr<Engine::GameObject> root, available, inProgress;
  std::shared_ptr<Engine::CanvasGroup> timerGroup;
  std::shared_ptr<Orvex::UI::UITextView> status;
  std::shared_ptr<PlayerTrainingTileView> view;
};

// The free count is slots less sessions, never below zero: 3 and 2 give "1 of 3 free", while 2 and
// 3 would give -1 and show "0 of 2 free". The rows run on one view, so the claim row also proves
// that the timer left on by the active rows is switched off again.
TEST_F(TrainingTileViewTest, EachStateShowsItsPartsAndTextAndMoreSessionsThanSlotsShowNoFreeSlot) {
  using State = PlayerTrainingTileView::State;
  struct Case {
    const char* name;
    int call;  // 0 available, 1 active, 2 claim
    // Used by the first two calls only. ShowClaim takes just a session, so the numbers in the
    // claim row have no effect.
    std::int64_t slots;
    std::int32_t sessions;
    std::string text;
    State state;
    bool availableShown, timerShown;
  } cases[] = {
      {"three free", 0, 3, 0, "3 of 3 free", State::Available, true, true},
      {"more sessions than slots", 0, 2, 3, "0 of 2 free", State::Available, true, true},
      {"active, one free", 1, 3, 2, "1 of 3 free", State::Active, false, true},
      {"active, all busy", 1, 3, 3, "All busy", State::Active, false, true},
      {"active, more sessions than slots", 1, 2, 3, "0 of 2 free", State::Active, false, true},
      {"claim", 2, 3, 1, "Claim", State::Claim, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.call == 0) view->ShowAvailable(c.slots, c.sessions);
    else if (c.call == 1) view->ShowActive(Running(N + 600), c.slots, c.sessions);
    else view->ShowClaim(Running(N - 1));
    EXPECT_EQ(status->text(), c.text);
    EXPECT_EQ(view->state(), c.state);
    EXPECT_EQ(available->ActiveSelf(), c.availableShown);
    // The in-progress part is expected in both Active and Claim, as the opposite of the available
    // part; what tells those two apart is the timer and the text.
    EXPECT_EQ(inProgress->ActiveSelf(), !c.availableShown);
    EXPECT_EQ(timerGroup->GetGameObject()->ActiveSelf(), c.timerShown);
    EXPECT_EQ(view->playerTrainingSession() != nullptr, c.call != 0) << "the session is kept outside Available";
  }
}

// This fixture freezes no clock, so the switch has to follow from the timestamp handed to each
// tick. The session ends at N + 60: N + 59 leaves it Active and N + 60 itself is enough for Claim.
TEST_F(TrainingTileViewTest, AMainMenuTickAtTheShownEndTurnsActiveToClaimAndNoTickArrivesOutsideTheMainMenu) {
  // Stops the test when nothing is registered, since the next line indexes the first entry.
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
  view->ShowActive(Running(N + 60), 3, 1);
  ticker->inMainMenu = false;
  // Already a minute past the end. Had the tick been delivered, the state would have turned to
  // Claim here.
  ticker->Tick(N + 120);
  EXPECT_EQ(view->state(), PlayerTrainingTileView::State::Active) << "a replay is running: no tick";
  ticker->inMainMenu = true;
  ticker->Tick(N + 59);
  EXPECT_EQ(view->state(), PlayerTrainingTileView::State::Active);
  ticker->Tick(N + 60);
  EXPECT_EQ(view->state(), PlayerTrainingTileView::State::Claim);
  EXPECT_EQ(status->text(), "Claim");
  EXPECT_FALSE(timerGroup->GetGameObject()->ActiveSelf());

  // Showing Available lets go of the session, so a tick far past its old end has nothing to
  // compare with.
  view->ShowAvailable(3, 0);
  ticker->Tick(N + 999);
  EXPECT_EQ(view->state(), PlayerTrainingTileView::State::Available) << "no session, no switch";

  view->DidFailToLoadData();
  // Read without running a frame in between, so a fade spread over several frames would fail here.
  EXPECT_EQ(view->_contentCanvasGroup.get()->alpha(), 0.0f) << "faded out at once";
  // Destroyed inside the test so that the removal of the listener can be seen; the fixture's
  // destructor would do it too late to check.
  Engine::DestroyImmediate(root.get());
  EXPECT_TRUE(ticker->listeners.empty()) << "unregistered when destroyed";
}

// ---- The fitness tile -------------------------------------------------------------------------

class WithContent final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerWithContentList>,
                          public Players::IUserPlayerGetAllWithContentAction {
 public:
  Players::UserPlayerWithContentList pairs;
  int reads = 0;
  // Player and card are tied together by the id: player 1 gets card 1001 and a baseId of 1001. The
  // pair holds shared pointers, so a test can change a stored player in place and the next read
  // hands out the changed one.
  void Add(std::int64_t id, std::int64_t replenished, Players::UserPlayer::Location location = Players::UserPlayer::Location::Roster) {
    auto player = Player(id);
    player->location = location;
    player->fitnessReplenishedTimestamp = replenished;
    auto card = std::make_shared<Players::Player>();
    card->id = 1000 + id;
    player->baseId = card->id;
    pairs.emplace_back(player, card);
  }

 protected:
  Engine::Task<Players::UserPlayerWithContentList> GenerateOutputAsync() override {
    // Counts reads begun, which lets the test tell a reload from a text that merely stayed the
    // same.
    ++reads;
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(pairs);
  }
};

// Fitness 100 - (ts - N) / 600, fit from 70.
class Fitness final : public IPlayerFitnessCalculator {
 public:
  // Each started span of 600 seconds costs one point, since adding 599 rounds the division up. N +
  // 4'200 is exactly 7 spans and gives 93; N + 18'000 gives 70, still fit, and one second more
  // gives 69, unfit. A time at or before N is full fitness.
  std::int32_t Calculate(std::int64_t ts) const override { return ts <= N ? 100 : 100 - static_cast<std::int32_t>((ts - N + 599) / 600); }
  bool CalculateIsFit(std::int64_t ts) const override { return Calculate(ts) >= 70; }
  // Moves the time by a whole span for each point, which matches Calculate: 7 points off from N is
  // N + 4'200, or 93.
  std::int64_t DecreaseFitness(std::int64_t ts, std::int32_t n) const override { return ts + 600 * n; }
};

// Borrows the training tile's fixture for its string table and root object only; the training view
// plays no part.
TEST_F(TrainingTileViewTest, TheFitnessTileCountsTheUnfitRosterPlayersAndLoadsAgainOnModifiedSubstitutedAndMovedPlayersOnly) {
  auto object = Child("FitnessTile");
  object->SetActive(false);
  auto tile = object->AddComponent<PlayerTrainingReplenishmentTileView>();
  auto text = Child("FitnessStatus")->AddComponent<Orvex::UI::UITextView>();
  // Text left over from a template, so the empty string expected after activation proves the view
  // cleared it.
  text->SetText("template text");
  tile->_statusTextView = text.get();
  tile->_fitnessCalculator = std::make_shared<Fitness>();
  tile->_tilePlayerCountTitleLocalizedString = Engine::LocalizedString("Training", "TileUnfit");
  object->SetActive(true);
  EXPECT_EQ(text->text(), "") << "empty until the first load";

  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  auto players = std::make_shared<WithContent>();
  players->Add(1, N + 40'200);  // fitness 33
  players->Add(2, N + 4'200);   // 93
  players->Add(3, N);           // 100
  // Its fitness would be 16, clearly unfit, so counting it by mistake would turn the expected 1
  // into 2.
  players->Add(4, N + 50'000, Players::UserPlayer::Location::Collection);
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto mapper = std::make_shared<Players::UserPlayerViewModelMapper>(franchise, std::make_shared<Players::PlayerViewModelCollection>(),
                                                                     std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  auto presenter = std::make_shared<PlayerTrainingReplenishmentTilePresenter>(bus, mapper, players);
  presenter->Bind(tile);
  // The roster filter is handed to the load, so the tile never gets to see the collection player.
  auto load = presenter->LoadDataAsync(-1, RosterPlayersOnly(), nullptr);
  ASSERT_TRUE(engine.PumpUntil([&] { return load.IsCompleted(); }));
  engine.RunFrames(1);
  EXPECT_EQ(text->text(), "1 unfit") << "the collection player is not counted";

  // Changes the stored player behind the presenter's back. From here on the text is out of date on
  // purpose: it can reach "2 unfit" only through a fresh read.
  std::get<0>(players->pairs[1])->fitnessReplenishedTimestamp = N + 30'000;  // 50: unfit too
  const int before = players->reads;
  bus->Publish(Players::UserPlayerCreatedMessage{});
  bus->Publish(Players::UserPlayerRemovedMessage{});
  engine.RunFrames(2);
  EXPECT_EQ(players->reads, before) << "created and removed players load nothing";
  EXPECT_EQ(text->text(), "1 unfit");
  // One kind of message per round, with frames in between, so the read count has to rise by
  // exactly one each time and a kind that loads nothing is named by its number.
  for (int message = 0; message < 3; ++message) {
    if (message == 0) {
      Players::UserPlayerModifiedMessage modified;
      modified.userPlayer = std::get<0>(players->pairs[1]);
      bus->Publish(modified);
    }
    if (message == 1) {
      Players::UserPlayerSubstitutedMessage substituted;
      substituted.userPlayerA = std::get<0>(players->pairs[0]);
      substituted.userPlayerB = std::get<0>(players->pairs[1]);
      bus->Publish(substituted);
    }
    // Published with no player filled in; the reload is expected from the message alone.
    if (message == 2) bus->Publish(Players::UserPlayerLocationChangedMessage{});
    engine.RunFrames(2);
    EXPECT_EQ(players->reads, before + message + 1) << message;
  }
  // Players 1 and 2, at 33 and 50. The collection player is still left out, so the loads started
  // by messages keep the roster filter of the first load.
  EXPECT_EQ(text->text(), "2 unfit");
  // Lets go of the view and the bus while both still exist; the bus is local to the test and the
  // tile goes with the root later.
  presenter->Unbind();
}

}  // namespace
}  // namespace VNT::Training

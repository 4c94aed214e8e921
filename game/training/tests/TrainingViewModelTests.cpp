// The training view models and the training centre's slots on a server clock at N: timers, the
// training-type collection, sessions, the training-select entries, claim results and the slot
// mapping with its lists. Owned players map through the players' own view-model mapper.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/training/logic/PlayerTrainingEfficiencyCalculator.h"
#include "game/training/presentation/PlayerTrainingCenterSlots.h"
#include "game/training/presentation/PlayerTrainingCollectionMapHandler.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {
namespace {

using Orvex::Core::DependencyContainer;
using State = PlayerTrainingCenterSlotViewModel::State;
// The frozen server time. Starts and ends are written as offsets from it, so the expected seconds
// can be read straight off a case.
constexpr std::int64_t N = 1'700'000'000;
constexpr std::int64_t kFranchise = 42;

// The duration follows the id, so type 3 lasts 10800 seconds and type 5 lasts 18000. The largest
// gain is the smallest plus 5. Ids have to stay small, as the product is computed in 32 bits.
std::shared_ptr<Orvex::Content::BasePlayerTraining> Type(std::int64_t id, std::int32_t minimumGain = 10) {
  auto type = std::make_shared<Orvex::Content::BasePlayerTraining>();
  type->id = id;
  type->durationInSeconds = 3600 * static_cast<std::int32_t>(id);
  type->minimumGain = minimumGain;
  type->maximumGain = minimumGain + 5;
  type->cost = 100;
  return type;
}
// The record is filled by position, so the franchise sits between the player and the type;
// swapping two of these numbers would still compile.
PlayerTrainingSessionPtr Session(std::int64_t id, std::int64_t playerId, std::int32_t slot, std::int64_t baseId = 3) {
  return std::make_shared<PlayerTrainingSession>(PlayerTrainingSession{id, playerId, kFranchise, baseId, slot});
}
TimerPtr TimerOf(std::int64_t id, std::int64_t sessionId, std::int64_t start, std::int64_t end) {
  return std::make_shared<Timer>(Timer{id, kFranchise, Timer::Type::Training, sessionId, start, end});
}

// Uses the real mappers and collections throughout, so a test fails when two of them stop
// agreeing. They share state through pointers: filling a collection in the constructor, or later
// in a test, changes what the mappers built on it return.
class TrainingViewModelTest : public ::testing::Test {
 protected:
  TrainingViewModelTest() {
    auto& container = DependencyContainer::Instance();
    // Has to come before the efficiency asset is created below, which names its type by text and
    // can be built only once that type is known.
    RegisterTrainingAssetTypes();
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "PlayerTrainingAgeMultiplierPercentage";
    // The calculator's asset holds the name of this setting and not the number. The value is
    // looked up in the collection registered above, so the name here and the one in the JSON have
    // to stay equal.
    setting->value = 80;
    settings->Add(setting->name, setting);
    auto asset = Orvex::Core::ConfigAssetRegistry::Create(
        "PlayerTrainingEfficiencyCalculator",
        Engine::AssetReader::Parse(R"({"_playerTrainingAgeMultiplierPercentage":"PlayerTrainingAgeMultiplierPercentage"})",
                                   "PlayerTrainingEfficiencyCalculator"),
        "PlayerTrainingEfficiencyCalculator");
    // Null when the asset came out as another type; the test that needs the calculator asserts on
    // it first.
    efficiency = std::dynamic_pointer_cast<IPlayerTrainingEfficiencyCalculator>(asset);

    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    franchise->SetCurrent(current);

    // Only type 3 has a definition of its own. Types 0, 5 and the rest get this fallback, which
    // lets a test tell a found definition from a missing one.
    definitions->_fallbackDefinition = std::make_shared<PlayerTrainingDefinition>();
    auto three = std::make_shared<PlayerTrainingDefinition>();
    three->id = 3;
    definitions->definitions().push_back(three);
    trainingMapper = std::make_shared<PlayerTrainingViewModelMapper>(definitions);
    // As the collection's map handler fills it: an empty type as fallback, then every type.
    trainings->SetFallback(trainingMapper->MapSingle(Type(0, 0)));
    trainings->Add(3, trainingMapper->MapSingle(Type(3)));
  }
  ~TrainingViewModelTest() override { DependencyContainer::Instance().ClearAll(); }

  // An owned card whose content (id 9000 + age) has that age.
  Players::UserPlayerPtr Card(std::int64_t id, std::int32_t focus, std::int32_t age = 26) {
    // Cards of the same age share one content: age 26 is content 9026, added by the first such
    // card and reused by the next. The check below keeps it from being added twice.
    const std::int64_t contentId = 9000 + age;
    if (!contents->GetByIdentifier(contentId)) {
      auto content = std::make_shared<Players::PlayerViewModel>();
      content->id = contentId;
      content->age = age;
      contents->Add(contentId, content);
    }
    auto card = std::make_shared<Players::UserPlayer>();
    card->id = id;
    card->franchiseId = kFranchise;
    card->baseId = contentId;
    card->focus = focus;
    return card;
  }

  // Declared first, so time already stands at N while the other members are built.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(N, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<IPlayerTrainingEfficiencyCalculator> efficiency;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Players::PlayerViewModelCollection> contents = std::make_shared<Players::PlayerViewModelCollection>();
  std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayers = std::make_shared<Players::UserPlayerViewModelMapper>(
      franchise, contents, std::make_shared<Orvex::Content::BehaviourViewModelCollection>());
  std::shared_ptr<PlayerTrainingDefinitionCollection> definitions = std::make_shared<PlayerTrainingDefinitionCollection>();
  std::shared_ptr<PlayerTrainingViewModelMapper> trainingMapper;
  std::shared_ptr<PlayerTrainingViewModelCollection> trainings = std::make_shared<PlayerTrainingViewModelCollection>();
  // Built while the type collection is still empty. That works because the mapper holds the
  // collection itself, which the constructor body fills afterwards.
  std::shared_ptr<PlayerTrainingSessionViewModelMapper> sessions =
      std::make_shared<PlayerTrainingSessionViewModelMapper>(userPlayers, trainings, std::make_shared<TimerViewModelMapper>());
  // Kept last, since it is built from the two mappers above and members are initialised in the
  // order they are declared.
  PlayerTrainingCenterSlotViewModelMapper slots{sessions, userPlayers};
};

// ---- Timers, types, sessions, results ---------------------------------------------------------------

class ContentTypes final : public Orvex::Actions::ScriptableActionOutput<Orvex::Content::BasePlayerTrainingList>,
                           public Orvex::Content::IBasePlayerTrainingGetAllAction {
 public:
  // May be null, which stands for content that answers no list.
  Orvex::Content::BasePlayerTrainingList types;

 protected:
  Engine::Task<Orvex::Content::BasePlayerTrainingList> GenerateOutputAsync() override {
    return Engine::Task<Orvex::Content::BasePlayerTrainingList>::FromResult(types);
  }
};

// Runs one handler twice on the same collection, first with two types and then with none, to show
// that a rebuild replaces the old types and leaves a usable fallback behind each time.
TEST_F(TrainingViewModelTest, TheCollectionMapHandlerRebuildsTheTypesInContentOrderWithTheEmptyTypeAsFallback) {
  Engine::Testing::EngineHarness engine;
  auto content = std::make_shared<ContentTypes>();
  auto collection = std::make_shared<PlayerTrainingViewModelCollection>();
  PlayerTrainingCollectionMapHandler handler(collection, trainingMapper, content);
  // Asking for the result after the wait rethrows an error from the handler, so a failed rebuild
  // cannot pass unnoticed.
  auto run = [&] {
    auto task = handler.HandleAsync();
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    task.Result();
  };
  content->types = std::make_shared<std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>>();
  // 5 before 3 on purpose: a collection sorted by id would give 3, 5 and fail the order check.
  content->types->push_back(Type(5));
  content->types->push_back(Type(3));
  // A type left from an earlier fill. Had the handler only added, 99 would still head the list.
  collection->Add(99, trainingMapper->MapSingle(Type(99)));
  run();
  std::vector<std::int64_t> ids;
  for (const auto& model : collection->ViewModels()) ids.push_back(model->id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{5, 3})) << "the earlier run's types cleared";
  EXPECT_EQ(collection->GetByIdOrFallback(3)->definition->id, 3);
  ASSERT_TRUE(collection->GetByIdOrFallback(77));
  EXPECT_EQ(collection->GetByIdOrFallback(77)->id, 0) << "the empty type";

  // With no list the collection is emptied and not left as it was. Type 5, found a moment ago, now
  // answers with the empty type, and readers still get a model instead of null.
  content->types = nullptr;  // the content answers none
  run();
  EXPECT_TRUE(collection->ViewModels().empty());
  ASSERT_TRUE(collection->GetByIdOrFallback(5));
  EXPECT_EQ(collection->GetByIdOrFallback(5)->id, 0);
}

// Records the thread of every write to the collection it wraps.
class ThreadRecordingCollection final : public IPlayerTrainingViewModelCollection {
 public:
  // Each of the three writing calls notes its thread before it passes the call on; the reading
  // calls are not recorded, as they are expected from the main thread anyway.
  void SetFallback(ViewModelPtr viewModel) override {
    Note();
    inner.SetFallback(std::move(viewModel));
  }
  void Add(const std::int64_t& id, ViewModelPtr viewModel) override {
    Note();
    inner.Add(id, std::move(viewModel));
  }
  void Clear() override {
    Note();
    inner.Clear();
  }
  ViewModelPtr GetByIdentifier(const std::int64_t& id) const override { return inner.GetByIdentifier(id); }
  const Items& ViewModels() const override { return inner.ViewModels(); }
  PlayerTrainingViewModelPtr GetByIdOrFallback(std::int64_t id) const override { return inner.GetByIdOrFallback(id); }

  PlayerTrainingViewModelCollection inner;
  std::vector<std::thread::id> writers;

 private:
  // The lock guards only the list of thread ids. It is needed because a write from a worker, the
  // very thing the test looks for, could otherwise race on that list; the wrapped collection
  // itself is left unguarded.
  void Note() {
    const std::lock_guard<std::mutex> lock(_mutex);
    writers.push_back(std::this_thread::get_id());
  }
  std::mutex _mutex;
};

// Records the thread of every mapping, then maps as the real one does.
class ThreadRecordingTypeMapper final : public IPlayerTrainingViewModelMapper {
 public:
  explicit ThreadRecordingTypeMapper(std::shared_ptr<IPlayerTrainingViewModelMapper> inner) : _inner(std::move(inner)) {}
  // The lock ends with the inner braces, so the mapping itself runs outside it and recording does
  // not force mappings on several threads to wait for each other.
  PlayerTrainingViewModelPtr MapSingle(const std::shared_ptr<Orvex::Content::BasePlayerTraining>& input) override {
    {
      const std::lock_guard<std::mutex> lock(_mutex);
      threads.push_back(std::this_thread::get_id());
    }
    return _inner->MapSingle(input);
  }
  // Goes through MapSingle for each type, so the count of threads is the same whether the handler
  // maps one by one or all together.
  std::vector<PlayerTrainingViewModelPtr> MapMany(const std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>& inputs) override {
    std::vector<PlayerTrainingViewModelPtr> models;
    for (const auto& input : inputs) models.push_back(MapSingle(input));
    return models;
  }
  std::vector<std::thread::id> threads;

 private:
  std::shared_ptr<IPlayerTrainingViewModelMapper> _inner;
  std::mutex _mutex;
};

// Main-thread readers (the tiles, a restart's content group) read the collection while a rebuild
// runs; they must never meet it being filled on the worker (this suite also runs under
// ThreadSanitizer, scripts/tsan).
TEST_F(TrainingViewModelTest, TheMapHandlerBuildsOnAWorkerAndFillsTheCollectionOnTheMainThreadWhileItIsRead) {
  Engine::Testing::EngineHarness engine;
  auto content = std::make_shared<ContentTypes>();
  content->types = std::make_shared<std::vector<std::shared_ptr<Orvex::Content::BasePlayerTraining>>>();
  // Ids 1 to 40, which leaves 41 free as an id that has to fall back at the end.
  for (std::int64_t id = 1; id <= 40; ++id) content->types->push_back(Type(id));
  auto collection = std::make_shared<ThreadRecordingCollection>();
  auto mapper = std::make_shared<ThreadRecordingTypeMapper>(trainingMapper);
  PlayerTrainingCollectionMapHandler handler(collection, mapper, content);
  const auto main = std::this_thread::get_id();
  auto task = handler.HandleAsync();
  // Adding up the models makes the reader touch each one; the sum itself is not checked, because
  // how much is visible at a given frame depends on timing.
  std::size_t seen = 0;
  ASSERT_TRUE(engine.PumpUntil([&] {
    // A reader on the main thread between the frames of the rebuild.
    for (const auto& model : collection->ViewModels()) seen += model ? 1 : 0;
    (void)collection->GetByIdOrFallback(7);
    return task.IsCompleted();
  }));
  task.Result();
  // The test goes on running on the main thread, so the id taken before the start is still the
  // right one to compare with.
  EXPECT_EQ(std::this_thread::get_id(), main);
  ASSERT_EQ(mapper->threads.size(), 41u) << "the empty type and the forty";
  for (const auto& thread : mapper->threads) EXPECT_NE(thread, main) << "mapped on a worker";
  // One clear, one fallback and forty types make 42. A second clear or a type written twice would
  // change the number.
  ASSERT_EQ(collection->writers.size(), 42u) << "cleared, the fallback, the forty";
  for (const auto& thread : collection->writers) EXPECT_EQ(thread, main) << "every write on the main thread";
  EXPECT_EQ(collection->ViewModels().size(), 40u);
  EXPECT_EQ(collection->GetByIdOrFallback(41)->id, 0) << "the empty type";
}

// Seconds run from the later of start and now, hours from now alone. A timer from N + 3'600 to N +
// 16'200 has 12'600 seconds, yet its hours come from 16'200, which is 4.5. Halves go to the even
// number: 4.5 gives 4, 1.5 gives 2 and 2.5 gives 2. Past its end the seconds turn negative, -30 in
// the third case, and the timer is claimable from zero down.
TEST_F(TrainingViewModelTest, TimersCountFromTheLaterOfStartAndNowAndHoursIgnoreTheStart) {
  struct Case {
    std::int64_t start, end;
    std::int32_t seconds, hours;
    bool claimable;
  };
  for (const Case& c : {Case{N - 100, N + 250, 250, 0, false}, Case{N + 40, N + 1'240, 1'200, 0, false}, Case{N - 3600, N - 30, -30, 0, true},
                        Case{N + 3'600, N + 16'200, 12'600, 4, false}, Case{N - 10, N, 0, 0, true}, Case{N, N + 5'400, 5'400, 2, false},
                        Case{N, N + 9'000, 9'000, 2, false}}) {
    auto model = TimerViewModelMapper().MapSingle(TimerOf(7, 70, c.start, c.end));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetTimeRemainingInSeconds(), c.seconds) << c.start - N << ".." << c.end - N;
    EXPECT_EQ(model->GetTimeRemainingInHours(), c.hours) << c.start - N << ".." << c.end - N;
    EXPECT_EQ(model->isClaimable(), c.claimable) << c.start - N << ".." << c.end - N;
  }
  // The copied fields are checked on a separate timer, with an id and a foreign id that differ, so
  // that swapping them would show.
  auto copied = TimerViewModelMapper().MapSingle(TimerOf(7, 70, N + 1, N + 2));
  EXPECT_EQ(copied->id, 7);
  EXPECT_EQ(copied->franchiseId, kFranchise);
  EXPECT_EQ(copied->TimerType, Timer::Type::Training);
  EXPECT_EQ(copied->foreignId, 70);
}

// Focus 52 at age 26 with a smallest gain of 15 is projected at 61, so 9 points arrive. The same
// gain and age from 47 also add 9, giving 56, but the difference falls from 1 to 0, so that number
// depends on the focus too. From 95 the projection reaches 104, with no cut at 100.
TEST_F(TrainingViewModelTest, TrainingSelectProjectsTheSmallestGainAtTheAgesEfficiencyUncapped) {
  ASSERT_TRUE(efficiency);
  PlayerTrainingTrainingSelectViewModelMapper mapper{trainings, userPlayers, efficiency};
  struct Case {
    std::int32_t focus, age, gain, projected, difference;
  };
  for (const Case& c : {Case{52, 26, 15, 61, 1}, Case{95, 18, 12, 104, 1}, Case{47, 26, 15, 56, 0}}) {
    // The type is replaced for each case, since the gain is part of it and the collection would
    // otherwise keep the model of the case before.
    trainings->Clear();
    trainings->Add(5, trainingMapper->MapSingle(Type(5, c.gain)));
    auto model = mapper.MapSingle(Type(5, c.gain), Card(501, c.focus, c.age));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->projectedMinimumFocus, c.projected) << "focus " << c.focus << ", age " << c.age;
    EXPECT_EQ(model->scaledFocusGainDifference, c.difference) << "focus " << c.focus << ", age " << c.age;
    EXPECT_EQ(model->playerTrainingViewModel->id, 5);
    EXPECT_EQ(model->userPlayerViewModel->id, 501);
  }
  // Only type 5 is in the collection by now, and an entry is still expected for type 3 as well.
  EXPECT_EQ(mapper.MapMany({Type(5), Type(3)}, Card(501, 40)).size(), 2u);
}

// The session keeps the id it came with, 77, while its training is the empty type with id 0. Code
// that needs the true type has to read baseId and not the id of the training.
TEST_F(TrainingViewModelTest, ASessionOfAnUnknownTypeFallsBackToTheEmptyTypeAndTheDefinitionsFallback) {
  auto player = userPlayers->MapSingle(Card(501, 40), nullptr);
  auto known = sessions->MapSingle(Session(11, 501, 1, 3), TimerOf(1, 11, N, N + 60), player);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->training->id, 3);
  EXPECT_EQ(known->training->definition->id, 3);
  auto unknown = sessions->MapSingle(Session(12, 501, 1, 77), TimerOf(2, 12, N, N + 60), player);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->baseId, 77);
  EXPECT_EQ(unknown->training->id, 0) << "the id-0 fallback";
  // Compares the pointers, so a fresh definition that merely looks like the fallback would not do.
  EXPECT_EQ(unknown->training->definition, definitions->GetFallback());
  EXPECT_EQ(unknown->timer->foreignId, 12);
  EXPECT_EQ(unknown->userPlayer, player);

  // Mapped alone, a session lacking its timer, its player or itself comes back null and nothing is
  // thrown. Mapping a list is stricter, as the next test shows.
  EXPECT_FALSE(sessions->MapSingle(Session(13, 501, 1), nullptr, player));
  EXPECT_FALSE(sessions->MapSingle(Session(13, 501, 1), TimerOf(3, 13, N, N + 60), nullptr));
  EXPECT_FALSE(sessions->MapSingle(nullptr, TimerOf(3, 13, N, N + 60), player));
}

// The timers and cards are given in the opposite order to the sessions, so a match by position
// would pair 11 with the timer of 12. They are joined by the timer's foreign id and the session's
// player id, and the result keeps the order of the sessions.
TEST_F(TrainingViewModelTest, MappingManySessionsNeedsExactlyOneTimerAndOneOwnedPlayerEach) {
  const PlayerTrainingSessionList two{Session(11, 501, 1), Session(12, 502, 2)};
  const Players::UserPlayerList owned{Card(502, 30), Card(501, 40)};
  auto mapped = sessions->MapMany(two, {TimerOf(2, 12, N, N + 5), TimerOf(1, 11, N, N + 9)}, owned);
  ASSERT_EQ(mapped.size(), 2u);
  EXPECT_EQ(mapped[0]->id, 11);
  EXPECT_EQ(mapped[0]->userPlayer->id, 501);
  EXPECT_EQ(mapped[0]->timer->id, 1);
  EXPECT_EQ(mapped[1]->userPlayer->focus, 30);

  // Session 12 has two timers here. Picking either one would hide bad data, so the whole list is
  // refused.
  EXPECT_THROW(sessions->MapMany(two, {TimerOf(1, 11, N, N + 9), TimerOf(2, 12, N, N + 5), TimerOf(3, 12, N, N + 5)}, owned),
               Engine::InvalidOperationException)
      << "a doubled timer";
  EXPECT_THROW(sessions->MapMany(two, {TimerOf(1, 11, N, N + 9)}, owned), Engine::InvalidOperationException) << "a missing timer";
  EXPECT_THROW(sessions->MapMany(two, {TimerOf(1, 11, N, N + 9), TimerOf(2, 12, N, N + 5)}, {Card(501, 40)}),
               Engine::InvalidOperationException)
      << "a missing player";
}

// The player in a result already carries the raised focus. The value before is worked back from
// it: 71 less 12 is 59.
TEST_F(TrainingViewModelTest, AResultCarriesItsGainAndQualityLookAndTheFocusBeforeIsTheRaisedFocusLessTheGain) {
  auto visuals = std::make_shared<PlayerTrainingResultVisualDefinitionCollection>();
  // One look for each quality, so finding Great shows that it was picked by quality and is not
  // simply the first in the list.
  for (auto quality : {PlayerTrainingResult::Quality::Good, PlayerTrainingResult::Quality::Great, PlayerTrainingResult::Quality::Super}) {
    auto look = std::make_shared<PlayerTrainingResultVisualDefinition>();
    look->quality = quality;
    visuals->GetAll().push_back(look);
  }
  PlayerTrainingResultViewModelMapper mapper{visuals};
  auto result = std::make_shared<PlayerTrainingResult>();
  result->player = Card(501, 71);
  result->gain = 12;
  result->trainingQuality = PlayerTrainingResult::Quality::Great;
  // The type may be null for a single result; the gain and the look do not depend on it.
  auto model = mapper.MapSingle(result, nullptr);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->focusGain, 12);
  ASSERT_TRUE(model->visualDefinition);
  EXPECT_EQ(model->visualDefinition->quality, PlayerTrainingResult::Quality::Great);
  EXPECT_EQ(PlayerTrainingResultExtensions::GetFocusBeforeTraining(*result), 59);

  EXPECT_EQ(mapper.MapMany({result, result}, {Type(3), Type(5)}).size(), 2u);
  // Results and types are paired by position, so a result without a type at its place throws.
  EXPECT_THROW(mapper.MapMany({result, result}, {Type(3)}), Engine::InvalidOperationException) << "more results than types";
}

// ---- Slots ---------------------------------------------------------------------------------------

TEST_F(TrainingViewModelTest, SlotsRunToTheHigherOfTheAvailableCountAndTheHighestOccupiedSlot) {
  // Every session needs its owner and its timer here, even the two that end up in no slot, because
  // the strict session mapping runs over the whole list.
  const Players::UserPlayerList owned{Card(501, 40), Card(502, 50), Card(503, 60), Card(504, 70)};
  const TimerList timers{TimerOf(1, 11, N - 50, N + 60), TimerOf(2, 12, N - 50, N - 1), TimerOf(3, 13, N, N + 9), TimerOf(4, 14, N, N + 9)};
  // Three slots are available but session 12 sits in slot 5, so five are built. Sessions 11 and 13
  // both claim slot 2 and the first in the list keeps it. Slot 0 does not exist, so session 14
  // appears nowhere.
  auto mapped = slots.MapMany(3, {Session(11, 501, 2), Session(12, 502, 5), Session(13, 503, 2), Session(14, 504, 0)}, timers, owned);
  struct Expected {
    State state;
    bool locked;
    std::int64_t session;  // 0: none
  };
  // Slot 4 is beyond the three available and empty, hence locked. Slot 5 is beyond them too but
  // occupied, so it stays open and its finished session can be claimed.
  const std::vector<Expected> expected{{State::Available, false, 0}, {State::Progress, false, 11}, {State::Available, false, 0},
                                       {State::Available, true, 0},  {State::Claimable, false, 12}};
  // Stops the test on a wrong size, as the loop indexes both lists.
  ASSERT_EQ(mapped.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mapped[i]->slot, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(mapped[i]->state, expected[i].state) << "slot " << i + 1;
    EXPECT_EQ(mapped[i]->isLocked, expected[i].locked) << "slot " << i + 1;
    EXPECT_EQ(mapped[i]->trainingSession ? mapped[i]->trainingSession->id : 0, expected[i].session) << "slot " << i + 1;
    EXPECT_FALSE(mapped[i]->trainingResult);
  }
  EXPECT_EQ(mapped[1]->trainingSession->userPlayer->id, 501);

  auto open = slots.MapMany(4, {}, {}, {});
  ASSERT_EQ(open.size(), 4u);
  for (const auto& slot : open) EXPECT_TRUE(slot->state == State::Available && !slot->isLocked && !slot->trainingSession);
  // With no slots and no sessions there is nothing to build, which is a valid result and not an
  // error.
  EXPECT_TRUE(slots.MapMany(0, {}, {}, {}).empty());
}

// The count was a loop bound cut to 32 bits: these built billions of slots before failing.
TEST_F(TrainingViewModelTest, ASlotCountBeyondTheLimitIsRefusedWithoutBuildingSlots) {
  // Taken from the mapper, so the test follows when the limit changes. The casts below need it to
  // stay under the 32-bit maximum.
  constexpr std::int64_t kLimit = PlayerTrainingCenterSlotViewModelMapper::kMaximumSlotCount;
  const Players::UserPlayerList owned{Card(501, 40)};
  const TimerList timers{TimerOf(1, 11, N, N + 9)};
  struct Case {
    std::int64_t available;
    std::int32_t sessionSlot;  // 0: no session
  };
  // The limit can be passed in two ways, by the available count or by the slot of a session, and
  // each is tried far beyond it and at one more than it. Cut to 32 bits, 10'000'000'000 would
  // become 1'410'065'408 and the largest 64-bit value -1, so the check has to happen on the full
  // number.
  for (const Case& c : {Case{10'000'000'000, 0}, Case{std::numeric_limits<std::int64_t>::max(), 0}, Case{3, 2'147'483'647},
                        Case{kLimit + 1, 0}, Case{3, static_cast<std::int32_t>(kLimit + 1)}}) {
    const PlayerTrainingSessionList sessions = c.sessionSlot ? PlayerTrainingSessionList{Session(11, 501, c.sessionSlot)} : PlayerTrainingSessionList{};
    try {
      slots.MapMany(c.available, sessions, timers, owned);
      // Reached only when nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "mapped " << c.available << " / " << c.sessionSlot;
    } catch (const Engine::InvalidOperationException& error) {
      // The text is checked too, since the same exception type is thrown for a missing timer or
      // player and would otherwise pass for the limit.
      EXPECT_NE(std::string(error.what()).find("at most " + std::to_string(kLimit)), std::string::npos) << error.what();
    }
  }
  // The limit itself is still allowed, by either way of reaching it.
  EXPECT_EQ(slots.MapMany(kLimit, {}, {}, {}).size(), static_cast<std::size_t>(kLimit));
  EXPECT_EQ(slots.MapMany(3, {Session(11, 501, static_cast<std::int32_t>(kLimit))}, timers, owned).size(), static_cast<std::size_t>(kLimit));
}

// In a list a gap means the data does not fit together, so mapping stops. A slot mapped alone
// turns the same gap into an empty slot, which then follows the rules for empty ones: slot 4 of 3
// is locked.
TEST_F(TrainingViewModelTest, ASessionWithoutItsTimerFailsTheListButMapsEmptyAlone) {
  EXPECT_THROW(slots.MapMany(3, {Session(11, 501, 1)}, {}, {Card(501, 40)}), Engine::InvalidOperationException);
  EXPECT_THROW(slots.MapMany(3, {Session(11, 501, 1)}, {TimerOf(1, 11, N, N + 9)}, {}), Engine::InvalidOperationException);
  auto alone = slots.MapSingle(3, 4, Session(11, 501, 4), nullptr, Card(501, 40));
  ASSERT_TRUE(alone);
  EXPECT_FALSE(alone->trainingSession);
  EXPECT_EQ(alone->state, State::Available);
  EXPECT_TRUE(alone->isLocked) << "slot 4 of 3";
}

// The state is fixed when the slot is mapped: with one second left it is Progress, with none it is
// Claimable. A timer that starts only at N + 60 counts as Progress as well, with its full 600
// seconds.
TEST_F(TrainingViewModelTest, ASlotIsClaimableUnderOneSecondLeftAndOnlyOnceItsStateSaysSo) {
  struct Case {
    std::int64_t start, end;
    State state;
    std::int32_t seconds;
  };
  for (const Case& c : {Case{N - 10, N + 2, State::Progress, 2}, Case{N - 10, N - 4, State::Claimable, -4},
                        Case{N + 60, N + 660, State::Progress, 600}, Case{N - 10, N, State::Claimable, 0},
                        Case{N - 10, N + 1, State::Progress, 1}}) {
    auto slot = slots.MapSingle(3, 1, Session(11, 501, 1), TimerOf(1, 11, c.start, c.end), Card(501, 40));
    EXPECT_EQ(slot->state, c.state) << c.end - N;
    EXPECT_EQ(slot->trainingSession->timer->GetTimeRemainingInSeconds(), c.seconds) << c.end - N;
    EXPECT_EQ(slot->isClaimable(), c.state == State::Claimable) << c.end - N;
  }
  auto ended = slots.MapSingle(3, 1, Session(11, 501, 1), TimerOf(1, 11, N - 10, N - 4), Card(501, 40));
  // Sets the state back by hand while the timer stays four seconds past its end. Being claimable
  // takes both, so the time alone is not enough.
  ended->SetState(State::Progress);
  EXPECT_FALSE(ended->isClaimable()) << "ran out but still shown running";
  EXPECT_TRUE(ended->isInProgress());
  // With 0 slots available an empty slot 1 would be locked; the session in it prevents that.
  ended->SetLocked(0);
  EXPECT_FALSE(ended->isLocked) << "an occupied slot is never locked";
}

// The sessions arrive with slot 3 before slot 1, and the lists still come out in slot order. Slot
// 2 is left empty on purpose for the last check.
TEST_F(TrainingViewModelTest, SlotListsGiveClaimableSlotsTheirNumbersTypesAndClaimPairsInOrder) {
  const Players::UserPlayerList owned{Card(501, 40), Card(502, 55)};
  auto mapped = slots.MapMany(3, {Session(12, 502, 3), Session(11, 501, 1)}, {TimerOf(1, 11, N - 9, N - 1), TimerOf(2, 12, N, N + 90)}, owned);
  // Picks slots 1 and 3 by index. Calls that need a session get this list, because the pair
  // builder throws on an empty slot.
  const PlayerTrainingCenterSlotList occupied{mapped[0], mapped[2]};
  EXPECT_EQ(PlayerTrainingCenterSlotViewModelExtensions::GetSlotIds(mapped), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(PlayerTrainingCenterSlotViewModelExtensions::GetSlotIds(PlayerTrainingCenterSlotViewModelExtensions::GetClaimable(mapped)),
            (std::vector<std::int32_t>{1}));
  // Both sessions are of type 3 and it is listed twice, so the result lines up with the slots one
  // to one.
  EXPECT_EQ(PlayerTrainingCenterSlotViewModelExtensions::GetTrainingIds(occupied), (std::vector<std::int64_t>{3, 3}));
  auto pairs = PlayerTrainingCenterSlotViewModelExtensions::GetTrainingSessionData(occupied);
  ASSERT_EQ(pairs.size(), 2u);
  // Despite its name the field holds the id of the session, 11, and not that of the type, which is
  // 3. The focus next to it is the player's current one.
  EXPECT_EQ(pairs[0].playerTrainingId, 11);
  EXPECT_EQ(pairs[0].currentFocus, 40);
  EXPECT_EQ(pairs[1].playerTrainingId, 12);
  EXPECT_EQ(pairs[1].currentFocus, 55);
  EXPECT_THROW(PlayerTrainingCenterSlotViewModelExtensions::GetTrainingSessionData(mapped), Engine::InvalidOperationException)
      << "slot 2 is empty";
}

}  // namespace
}  // namespace VNT::Training

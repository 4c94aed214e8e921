// Tier points: a granted stack changes the cached franchise in place, drops leaderboard 1's entries
// and announces the change; the start-up listener moves the tier session and announces a promotion,
// which refetches the user's rewards. The stack view models are filled at load.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/ui/components/UITextView.h"
#include "game/content/VNTEntityType.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/logic/TierPointStackActions.h"
#include "game/progression/presentation/TierPointStackViewModel.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/data/User.h"

namespace VNT::Progression {
namespace {

namespace Content = Orvex::Content;
using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

// Stands in for the reward refetch that a promotion triggers, so a test can tell how often it ran
// without real reward data.
class CountingRefresh final : public Orvex::Actions::ScriptableActionOutput<Content::UserRewardList>,
                              public Content::IUserRewardRefreshAllAction {
 public:
  int runs = 0;

 protected:
  // The returned task is already complete, so a promotion has nothing to wait for and the tests
  // can read the count right after the grant.
  Engine::Task<Content::UserRewardList> GenerateOutputAsync() override {
    ++runs;
    return Engine::Task<Content::UserRewardList>::FromResult(nullptr);
  }
};

// Keeps the points messages whole because their values are checked, while tier changes are only
// counted.
class Heard final : public Orvex::Core::ISubscriber<TierPointsChangedMessage>, public Orvex::Core::ISubscriber<TierChangedMessage> {
 public:
  void OnMessage(const TierPointsChangedMessage& m) override { points.push_back(m); }
  void OnMessage(const TierChangedMessage&) override { ++tierChanges; }
  std::vector<TierPointsChangedMessage> points;
  int tierChanges = 0;
};

// Ids follow the level, so level 3 gets id 103. A lower level number is a higher tier.
Content::TierViewModelPtr Tier(std::int32_t level, std::int32_t min, std::int32_t max) {
  auto model = std::make_shared<Content::TierViewModel>();
  model->id = 100 + level, model->level = level, model->minPoints = min, model->maxPoints = max;
  return model;
}

// Franchise 77 of user 5501 at 980 points (highest 1200) on the ladder L3 [0, 1000), L2 [1000, 2500),
// L1 [2500, max); the stacks 1 to 4 are +20, +1600, -200 and 0.
class TierPointStackTest : public ::testing::Test {
 protected:
  // The container is process-wide, so it is emptied before this fixture's objects go in. The
  // cache, bus, sessions and refresh are registered ahead of the registrators and listeners that
  // work with them.
  TierPointStackTest() {
    auto& container = DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Content::ITier>(tier);
    container.RegisterSingleton<Account::IFranchise>(session);
    container.RegisterSingleton<Content::IUserRewardRefreshAllAction>(refresh);
    VNTTierPointStacksDependencyRegistrator().Register(container);
    VNTTierPointStacksPresentationDependencyRegistrator().Register(container);
    handlers.RegisterHandlers(container);
    ProgressionModule().RegisterListeners(&handlers);

    Stacks({{1, 20}, {2, 1600}, {3, -200}, {4, 0}});
    auto user = std::make_shared<Account::User>();
    user->id = 5501;
    cache->AddOrUpdate(Account::AccountCacheKeys::kCurrentUser, user, std::chrono::hours(1));
    // The test keeps the same object that the cached list points to, which is how it can see a
    // change made in place and reset it without touching the cache.
    franchise->id = 77, franchise->userId = 5501, franchise->tierPoints = 980, franchise->highestTierPoints = 1200;
    auto franchises = std::make_shared<std::vector<Account::FranchisePtr>>(1, franchise);
    cache->AddOrUpdate(Account::AccountCacheKeys::UserFranchises(5501), franchises, std::chrono::hours(1));
    cache->AddOrUpdate("LeaderboardEntry/1", std::string("board"), std::chrono::hours(1));
    cache->AddOrUpdate("LeaderboardEntry/1/Franchise/77", std::string("entry"), std::chrono::hours(1));
    // The session holds its own view model, separate from the cached franchise, so its points
    // follow a grant only if something reacts to the announcement.
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->tierPoints = 980, own->highestTierPoints = 1200;
    session->SetCurrent(own);
    tier->SetTiers({Tier(3, 0, 1000), Tier(2, 1000, 2500), Tier(1, 2500, std::numeric_limits<std::int32_t>::max())}, 980);
    // Added after the tiers are set, so placing the franchise at 980 leaves nothing in
    // pointEvents.
    tier->onTierPointsChanged().Add([this](std::int32_t from, std::int32_t to) { pointEvents.emplace_back(from, to); });
    Orvex::Core::MessageBus::Default()->Subscribe(heard);
  }
  // The default bus outlives the fixture, so the subscriber is taken off it here. Clearing the
  // container keeps the next test from resolving this one's objects.
  ~TierPointStackTest() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(heard.get());
    DependencyContainer::Instance().ClearAll();
  }

  // Replaces the whole content list under its cache key, so a stack id that is not passed here is
  // unknown to the grant.
  void Stacks(std::vector<std::pair<std::int64_t, std::int32_t>> stacks) {
    auto list = std::make_shared<std::vector<std::shared_ptr<Content::BaseTierPointStack>>>();
    for (auto [id, points] : stacks) list->push_back(std::make_shared<Content::BaseTierPointStack>(Content::BaseTierPointStack{id, 1, points}));
    cache->AddOrUpdate("BaseTierPointStack", list, std::chrono::hours(1));
  }

  // The grant step of a reference to stack `stackId`, owned by `owner`.
  Engine::Task<void> Grant(std::int64_t stackId, std::int64_t owner = 77) {
    auto entity = std::make_shared<Content::EntityReference>(Content::EntityReference{stackId, "stack", 5, nullptr});
    Content::UserEntityReferenceAssignInput input;
    input.reference = std::make_shared<Content::UserEntityReference>(Content::UserEntityReference{900, entity, nullptr});
    input.ownerId = owner;
    // Resolved through the container, so the registrations made in the constructor are exercised
    // along with the action itself.
    return DependencyContainer::Instance().Resolve<ITierPointStackAssignFromUserEntityReferenceAction>()->ProcessAsync(input);
  }
  // Asks for a string, which fits only the leaderboard placeholders that the tests store as
  // strings.
  bool Cached(const char* key) { return cache->TryGet<std::string>(key).has_value(); }

  class Handlers : public VNTTierPointStacksScriptableActionHandlerRegistrator {} handlers;
  // Members are destroyed in reverse order, so the engine outlives the cache, the sessions and the
  // recorders declared below it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Content::Tier> tier = std::make_shared<Content::Tier>();
  std::shared_ptr<Account::FranchiseSessionVariable> session = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<CountingRefresh> refresh = std::make_shared<CountingRefresh>();
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  Account::FranchisePtr franchise = std::make_shared<Account::Franchise>();
  std::vector<std::pair<std::int32_t, std::int32_t>> pointEvents;
};

TEST_F(TierPointStackTest, AGrantedStackMovesTheCachedFranchiseAnnouncesItAndOnlyAGainPromotes) {
  // One row names the stack to grant, the state expected afterwards and the owner id put in the
  // input. Each row is worked out from 980 points with a highest of 1200.
  struct Case {
    const char* name;
    std::int64_t stack;
    std::int32_t points, highest, gained;
    int tierChanges;
    std::int32_t currentLevel;
    std::int64_t owner;
  };
  const Case cases[] = {
      {"+20 reaches L2's minimum", 1, 1000, 1200, 20, 1, 2, 77},
      {"+1600 jumps two tiers in one step", 2, 2580, 2580, 1600, 1, 1, 77},
      {"-200 never lowers the highest and announces no drop", 3, 780, 1200, -200, 0, 3, 77},
      {"0 still announces", 4, 980, 1200, 0, 0, 3, 77},
      {"another owner id still changes franchise 77", 1, 1000, 1200, 20, 1, 2, 999},
  };
  // The rows share one fixture, so the starting state is put back each time. Without that, the
  // second row would start from 1000 and end at 2600 instead of 2580.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    franchise->tierPoints = 980, franchise->highestTierPoints = 1200;
    // Makes level 3 current again; a session left at level 2 by the first row would change which
    // rows count as promotions.
    tier->SetTiers(tier->allTiers(), 980);
    // The previous row's grant dropped both entries, and their absence proves something only if
    // they were there before this grant.
    cache->AddOrUpdate("LeaderboardEntry/1", std::string("board"), std::chrono::hours(1));
    cache->AddOrUpdate("LeaderboardEntry/1/Franchise/77", std::string("entry"), std::chrono::hours(1));
    heard->points.clear();
    heard->tierChanges = 0;
    // Emptied after the tiers are set again, so events raised by that reset are not taken for the
    // grant's.
    pointEvents.clear();
    refresh->runs = 0;

    auto run = Grant(c.stack, c.owner);
    // Nothing is pumped here, so the checks below rely on the messages and their listeners having
    // run inside the call.
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << "the assignment completes at once";
    EXPECT_EQ(franchise->tierPoints, c.points) << "the cached franchise, changed in place";
    // The highest value moves only when the new points pass it: 2580 replaces 1200, but 1000 and
    // 780 leave it alone.
    EXPECT_EQ(franchise->highestTierPoints, c.highest);
    ASSERT_EQ(heard->points.size(), 1u);
    EXPECT_EQ(heard->points[0].tierPoints, c.points);
    EXPECT_EQ(heard->points[0].highestTierPoints, c.highest);
    EXPECT_EQ(heard->points[0].tierPointsGained, c.gained);
    EXPECT_FALSE(Cached("LeaderboardEntry/1"));
    EXPECT_FALSE(Cached("LeaderboardEntry/1/Franchise/77"));
    EXPECT_EQ(session->current()->tierPoints, c.points);
    EXPECT_EQ(heard->tierChanges, c.tierChanges);
    // The two counts match because one promotion means one refetch, even when +1600 skips a tier,
    // and a drop or an empty stack causes none.
    EXPECT_EQ(refresh->runs, c.tierChanges) << "a promotion fetches the rewards again";
    ASSERT_TRUE(tier->current());
    // The upper bound is exclusive, so exactly 1000 points belong to level 2, while 780 and 980
    // stay in level 3 and 2580 reaches level 1.
    EXPECT_EQ(tier->current()->level, c.currentLevel);
    // A loss raises the event as well; only a change of 0 is silent here, although the message on
    // the bus is still sent.
    EXPECT_EQ(pointEvents.empty(), c.gained == 0) << "no points event for an empty stack";
  }
}

TEST_F(TierPointStackTest, AtTheTopTierAGainNeverPromotes) {
  franchise->tierPoints = 2600, franchise->highestTierPoints = 2600;
  // The tier session has to start at level 1 too. Left at level 3 from the constructor, it would
  // see 4200 points as a promotion.
  tier->SetTiers(tier->allTiers(), 2600);
  ASSERT_TRUE(Grant(2).IsCompletedSuccessfully());
  // 2600 + 1600 = 4200, still within level 1, whose upper bound is the largest 32-bit value.
  EXPECT_EQ(franchise->tierPoints, 4200);
  EXPECT_EQ(heard->tierChanges, 0);
  EXPECT_EQ(tier->current()->level, 1);
}

// The grant needs its stack, the current user and a franchise, and a failed lookup has to end it
// before any points are written or a message goes out.
TEST_F(TierPointStackTest, AnUnknownStackOrAMissingFranchiseChangesAndPublishesNothingAndFailsTheGrant) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::int64_t stack;
  };
  const Case cases[] = {
      {"a stack the content does not hold", [] {}, 42},
      {"no current user", [this] { cache->Delete(Account::AccountCacheKeys::kCurrentUser); }, 1},
      {"an empty franchise list",
       [this] {
         cache->AddOrUpdate(Account::AccountCacheKeys::UserFranchises(5501), std::make_shared<std::vector<Account::FranchisePtr>>(),
                            std::chrono::hours(1));
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    auto run = Grant(c.stack);
    // The failure is carried by the task and not thrown out of the call, so the test can inspect
    // it without a catch.
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsFaulted()) << "the grant's assignment stops here";
    EXPECT_EQ(franchise->tierPoints, 980);
    EXPECT_TRUE(heard->points.empty());
    // The entry stored by the constructor is still there, since the leaderboard is dropped in
    // answer to the message, which was not sent.
    EXPECT_TRUE(Cached("LeaderboardEntry/1")) << "no handler ran";
  }
}

// The first sum lies 15 above the largest value and the second 15 below the smallest, so both are
// clamped to the limit; 1000 fits and comes back unchanged.
TEST(TierPointStackSum, IsTakenInSixtyFourBitsAndKeptInTheThirtyTwoBitRange) {
  constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max(), min = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(AssignTierPointStackAction::AddSaturated(max - 5, 20), max);
  EXPECT_EQ(AssignTierPointStackAction::AddSaturated(min + 5, -20), min);
  EXPECT_EQ(AssignTierPointStackAction::AddSaturated(980, 20), 1000);
}

// ---- presentation ------------------------------------------------------------------------------------

class ScriptedStacks final : public Content::IBaseTierPointStackDataSource {
 public:
  // The read stays pending until the test settles this source, which leaves time to look at the
  // collection between the read and its answer.
  Engine::TaskCompletionSource<Content::BaseTierPointStackList> source;
  // Called before the task is handed back, so it sees the collection exactly as it is when the
  // read starts.
  std::function<void()> onRead;
  Engine::Task<Content::BaseTierPointStackList> GetAllAsync() override {
    if (onRead) onRead();
    return source.Task();
  }
};

// Notes the thread for single mappings only. A handler that switched to MapMany would leave the
// record empty and fail the thread check.
class ThreadRecordingMapper final : public ITierPointStackViewModelMapper {
 public:
  TierPointStackViewModelPtr MapSingle(const std::shared_ptr<Content::BaseTierPointStack>& stack) override {
    onMain.push_back(Engine::MainThread::IsCurrent());
    return inner.MapSingle(stack);
  }
  std::vector<TierPointStackViewModelPtr> MapMany(const std::vector<std::shared_ptr<Content::BaseTierPointStack>>& stacks) override {
    return inner.MapMany(stacks);
  }
  TierPointStackViewModelMapper inner;
  // Has no lock: it is filled while the handler maps, and the test reads it only once the run has
  // completed.
  std::vector<bool> onMain;
};

// The thread has to be asked inside a coroutine, right after the await, because the test body
// itself is on the main thread anyway. The handler is held by reference and must outlive the task.
Engine::Task<bool> HandleThenAskMain(TierPointStackViewModelCollectionMapHandler& handler) {
  co_await handler.HandleAsync();
  co_return Engine::MainThread::IsCurrent();
}

TEST(TierPointStackViewModels, ThePreloadClearsFirstMapsOnAWorkerKeepsTheFirstOfAnIdAndEndsOnTheMainThread) {
  Engine::Testing::EngineHarness engine;
  auto collection = std::make_shared<TierPointStackViewModelCollection>();
  auto stale = std::make_shared<TierPointStackViewModel>();
  stale->id = 9;
  collection->Add(9, stale);
  auto stacks = std::make_shared<ScriptedStacks>();
  // Starts at a value the collection cannot have here, so a read that never happened is not
  // mistaken for a cleared collection.
  std::size_t countAtRead = 99;
  stacks->onRead = [&] { countAtRead = collection->ViewModels().size(); };
  auto mapper = std::make_shared<ThreadRecordingMapper>();
  TierPointStackViewModelCollectionMapHandler handler(collection, stacks, mapper);

  // Runs up to the pending read before returning, which is why the count can be checked without
  // pumping.
  auto run = HandleThenAskMain(handler);
  EXPECT_EQ(countAtRead, 0u) << "cleared before the read";
  auto list = std::make_shared<std::vector<std::shared_ptr<Content::BaseTierPointStack>>>();
  list->push_back(std::make_shared<Content::BaseTierPointStack>(Content::BaseTierPointStack{1, 1, 1500}));
  list->push_back(std::make_shared<Content::BaseTierPointStack>(Content::BaseTierPointStack{2, 1, -30}));
  // Repeats id 1 with a size of 7, which must lose to the 1500 that came first.
  list->push_back(std::make_shared<Content::BaseTierPointStack>(Content::BaseTierPointStack{1, 1, 7}));
  stacks->source.TrySetResult(list);
  // The handler finishes on the main thread, which is this one, so it has to be pumped for the run
  // to complete.
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  EXPECT_TRUE(run.Result()) << "it completes on the main thread";
  // Three records for two kept view models: the repeated stack is mapped as well and dropped only
  // afterwards.
  EXPECT_EQ(mapper->onMain, (std::vector<bool>{false, false, false})) << "mapped on a worker";
  ASSERT_EQ(collection->ViewModels().size(), 2u);
  EXPECT_EQ(collection->GetByIdentifier(1)->stackSize, 1500) << "a repeated id keeps the first";
  EXPECT_EQ(collection->GetByIdentifier(2)->stackSize, -30);
  EXPECT_TRUE(collection->GetByIdentifier(2)->tags.empty());

  auto texts = Engine::GameObject::Create("Amount");
  auto text = texts->AddComponent<Orvex::UI::UITextView>();
  TierPointStackAmountTextBinding binding;
  for (const auto& [id, expected] : std::vector<std::pair<std::int64_t, std::string>>{{1, "1500"}, {2, "-30"}}) {
    // The same text is bound twice, so the second binding must replace 1500 with -30.
    binding.Bind(text, collection->GetByIdentifier(id));
    EXPECT_EQ(text->text(), expected) << "plain digits, no grouping";
  }
  Engine::DestroyImmediate(texts.get());
}

// Clearing comes before the read, so a failure leaves no view models instead of the outdated one
// with id 9.
TEST(TierPointStackViewModels, AFailedReadLeavesTheCollectionEmptyAndReachesTheGroup) {
  Engine::Testing::EngineHarness engine;
  auto collection = std::make_shared<TierPointStackViewModelCollection>();
  collection->Add(9, std::make_shared<TierPointStackViewModel>());
  auto stacks = std::make_shared<ScriptedStacks>();
  TierPointStackViewModelCollectionMapHandler handler(collection, stacks, std::make_shared<TierPointStackViewModelMapper>());
  auto run = handler.HandleAsync();
  stacks->source.TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  ASSERT_TRUE(engine.PumpUntil([&] { return run.IsCompleted(); }));
  // The handler passes the read's exception on through its own task, so whoever awaits it learns
  // of the failure.
  EXPECT_TRUE(run.IsFaulted());
  EXPECT_TRUE(collection->ViewModels().empty());
}

}  // namespace
}  // namespace VNT::Progression

// The friend duel screen, the played-duels list and the duel tile, their presenters over scripted
// actions: the rows and their records, the play chain from the purchase to the overlay queue and
// the reload, every failure ending through HideLoadingScreen, the routes, and the two tabs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/friends/screens/presentation/FriendDuel.h"
#include "game/friends/screens/presentation/FriendDuelMatchList.h"
#include "game/friends/screens/presentation/FriendDuelTile.h"
#include "game/friends/screens/tests/FriendScreensTestSupport.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/data/MatchMode.h"
#include "startup/ApplicationMessages.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Friends::Testing {
namespace {

using Modes::DuelMatch;
using Strings = std::vector<std::string>;

// The two ids differ on purpose: friend reads are keyed by the user (5501), while records, duels
// and purchases are keyed by the franchise (42), so an action handed the wrong one fails its
// expectation.
constexpr std::int64_t kUser = 5501;
constexpr std::int64_t kFranchise = 42;

// An action answering `answer(input)` (a throw: a failed task) and keeping every input.
template <class TIn, class TOut, class TInterface>
class Scripted final : public Orvex::Actions::ScriptableActionInputOutput<TIn, TOut>, public TInterface {
 public:
  // Without a scripted answer the action succeeds with a value-initialised result: a null pointer
  // for the list and pointer outputs, 0 for an id. The tile test leans on this in its first load,
  // where neither read has been given an answer.
  std::function<TOut(const TIn&)> answer = [](const TIn&) { return TOut{}; };
  std::vector<TIn> asked;

 protected:
  // The input is kept before the answer runs, so a call that throws still counts in `asked`; the
  // "apply" failure case expects one application for that reason. Both paths return a task that is
  // already completed, which lets the tests check results straight after Forget().
  Engine::Task<TOut> GenerateOutputAsync(TIn input) override {
    asked.push_back(input);
    try {
      // An answer may also change fixture state, as the apply script does with `played15`, so it
      // must run exactly once per call.
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

using FriendsRead = Scripted<std::int64_t, FriendList, IFriendGetAllAction>;
using RecordsRead = Scripted<Modes::DuelMatchStatisticsGetAllInput, Modes::DuelMatchStatisticsList, Modes::IDuelMatchStatisticGetAllAction>;
using VirtualBuy = Scripted<Orvex::Economy::ProductVirtualPurchaseInput, Orvex::Content::UserEntityReferenceList,
                            Orvex::Economy::IProductVirtualPurchaseAction>;
using VideoBuy = Scripted<Orvex::Economy::ProductVideoPurchaseInput, Orvex::Content::UserEntityReferenceList,
                          Orvex::Economy::IProductVideoPurchaseAction>;
using Apply = Scripted<Orvex::Content::UserConsumableApplyByIdInput, std::int64_t, Orvex::Content::IUserConsumableApplyByIdAction>;
using DuelRead = Scripted<Modes::DuelMatchGetByIdInput, Modes::DuelMatchPtr, Modes::IDuelMatchGetByIdAction>;
using RecordRefresh = Scripted<Modes::DuelMatchStatisticsRefreshInput, Modes::DuelMatchStatisticsPtr, Modes::IDuelMatchStatisticsRefreshAction>;
using DuelsRead = Scripted<Modes::DuelMatchGetAllInput, Modes::MatchWithParticipantsList, Modes::IDuelMatchGetAllAction>;

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> ListOf(std::vector<std::shared_ptr<T>> items) {
  return std::make_shared<std::vector<std::shared_ptr<T>>>(std::move(items));
}

// Derives three distinct ids from one number so that a mix-up shows: FriendWith(15) has friend id
// 150, user id 1500 and franchise id 15. The tier points matter to the tile's suggested opponent;
// the duel rows never print them.
FriendPtr FriendWith(std::int64_t franchiseId, std::int32_t tierPoints = 0) {
  auto f = std::make_shared<Friend>();
  f->id = franchiseId * 10;
  f->user = std::make_shared<Account::User>();
  f->user->id = franchiseId * 100;
  f->franchise = std::make_shared<Account::Franchise>();
  f->franchise->id = franchiseId;
  f->franchise->tierPoints = tierPoints;
  return f;
}

// The counts go in as wins, ties, losses, the same order DuelView prints them, so RecordOf(8, 2,
// 1, 0) reads "8 2-1-0" in a row.
Modes::DuelMatchStatisticsPtr RecordOf(std::int64_t opponent, std::int32_t wins, std::int32_t ties, std::int32_t losses) {
  auto r = std::make_shared<Modes::DuelMatchStatistics>();
  r->id = opponent + 1000;
  r->franchiseId = kFranchise;
  r->opponentFranchiseId = opponent;
  r->duelType = 1;
  r->wins = wins;
  r->ties = ties;
  r->losses = losses;
  return r;
}

// Builds one reference per id. An empty argument gives an empty list, which is not the same as the
// null list some cases return, and an id of 0 gives a reference that is present but has no usable
// id; the failure test covers these three forms separately.
Orvex::Content::UserEntityReferenceList Granted(std::vector<std::int64_t> ids) {
  auto list = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  for (auto id : ids) {
    auto r = std::make_shared<Orvex::Content::UserEntityReference>();
    r->id = id;
    list->push_back(r);
  }
  return list;
}

// The routes, the overlay queues and the main menu messages, in the order they came.
class Recorder final : public RoutingRequestRunner,
                       public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuPausedMessage>,
                       public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuResumedMessage> {
 public:
  // Selects how GenerateAndProcessOverlaysAsync ends: both callbacks at once, the first one now
  // and the second on demand, or a cancelled or failed task with neither callback run.
  enum class Queue { NoOverlay, Stacked, Cancelled, Failing };
  Queue queue = Queue::NoOverlay;
  // Set by the Stacked mode alone. Calling it plays the part of the user closing the overlay,
  // which is what lets a test look at the log between the overlays appearing and the queue
  // completing.
  Completion closeFirstOverlay;
  Strings heard;

  using RoutingRequestRunner::OnMessage;
  // The using-declaration above is needed because these two overrides would otherwise hide the
  // base class's OnMessage overloads.
  void OnMessage(const Startup::ApplicationMainMenuPausedMessage&) override { heard.push_back("paused"); }
  void OnMessage(const Startup::ApplicationMainMenuResumedMessage&) override { heard.push_back("resumed"); }

  // Writes the view name and then the known parameters that are present, in a fixed order that
  // does not depend on the dictionary. A comparison with franchise 15 gives "route
  // IFranchiseCompareView franchiseId=42 otherFranchiseId=15 matchType=3". The completion is not
  // called, and a parameter under another key leaves no trace in the log.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> p, Completion) override {
    std::string line = "route " + type->ShortName();
    Orvex::Core::Value v;
    for (const char* key : {"franchiseId", "otherFranchiseId"})
      if (p->TryGetValue(key, v)) line += std::string(" ") + key + "=" + std::to_string(v.As<std::int64_t>());
    if (p->TryGetValue("matchType", v)) line += " matchType=" + std::to_string(static_cast<int>(v.As<Modes::MatchMode>()));
    if (p->TryGetValue("initialtabindex", v)) line += " initialtabindex=" + std::to_string(v.As<std::int32_t>());
    heard.push_back(line);
    return *this;
  }
  // The queue line is logged before the mode is looked at, so even a cancelled or failing run
  // shows that the queue was requested. The result is the number of overlays: 0 when nothing is
  // due, 1 when one is stacked.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion onGenerated,
                                                             Completion onQueueCompleted, Engine::CancellationToken) override {
    heard.push_back("queue " + std::string(identifier) + (animated ? " animated" : " unanimated"));
    switch (queue) {
      case Queue::NoOverlay:
        // The callbacks run inside the call, generated first and completed second. This order puts
        // "hide loading" ahead of "resumed" in the expected logs.
        onGenerated();
        onQueueCompleted();
        return Engine::Task<std::int32_t>::FromResult(0);
      case Queue::Stacked:
        onGenerated();
        // Holding back the completion keeps the play in its middle state, with the loading screen
        // gone and the main menu still paused, until the test calls it.
        closeFirstOverlay = onQueueCompleted;
        return Engine::Task<std::int32_t>::FromResult(1);
      case Queue::Cancelled:
        return Engine::Task<std::int32_t>::FromException(std::make_exception_ptr(Engine::OperationCanceledException()));
      case Queue::Failing:
        break;
    }
    return Engine::Task<std::int32_t>::FromException(std::make_exception_ptr(std::runtime_error("no queue")));
  }
};

// "rows 8 2-1-0, 15 0-0-0, add" for a friend row per franchise and the add-friend cell.
class DuelView final : public IFriendDuelView {
 public:
  explicit DuelView(std::shared_ptr<Recorder> log) : _log(std::move(log)) {}
  // A null row is the add-friend cell. A row lacking its friend or franchise prints -1 and one
  // lacking a record prints "none", so a mapping gap turns into a readable mismatch instead of a
  // crash.
  void DidLoadData(FriendDuelViewModelList rows) override {
    std::string line = "rows";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      line += i ? ", " : " ";
      const auto& row = rows[i];
      if (!row) {
        line += "add";
        continue;
      }
      const auto& s = row->duelMatchStatistics;
      line += std::to_string(row->friend_ && row->friend_->franchise ? row->friend_->franchise->id : -1) + " " +
              (s ? std::to_string(s->wins) + "-" + std::to_string(s->ties) + "-" + std::to_string(s->losses) : "none");
    }
    _log->heard.push_back(line);
  }
  void HideLoadingScreen() override { _log->heard.push_back("hide loading"); }
  void DidLoadNoData() override { _log->heard.push_back("no data"); }
  void DidFailToLoadData() override { _log->heard.push_back("failed"); }

 private:
  // The view writes into the recorder's own list rather than one of its own, so the expectations
  // can pin the order of view calls against bus messages and queue runs.
  std::shared_ptr<Recorder> _log;
};

class FriendDuelTestBase : public ::testing::Test {
 protected:
  // The mappers are already built around these session variables when the current user and
  // franchise are set here. Derived fixtures call this first, before they create and bind their
  // presenter.
  void SetUp() override {
    auto u = std::make_shared<Account::UserViewModel>();
    u->id = kUser;
    user->SetCurrent(u);
    auto f = std::make_shared<Account::FranchiseViewModel>();
    f->id = kFranchise;
    franchise->SetCurrent(f);
    bus->Subscribe(log);
  }
  // The bus comes from MessageBus::Default() and is not built per fixture, so the recorder
  // subscribed in SetUp has to be taken off again or it could go on hearing messages after its
  // test.
  void TearDown() override { bus->Unsubscribe(log); }

  // Members are initialised in declaration order, and several initialisers below use earlier ones:
  // `users` needs `user`, `franchises` needs `franchise`, and the friend and match mappers need
  // both mappers. Moving a member above its dependencies would hand it a null pointer. The harness
  // comes first, so it is also destroyed last.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Recorder> log = std::make_shared<Recorder>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserViewModelMapper> users = std::make_shared<Account::UserViewModelMapper>(user);
  std::shared_ptr<Account::FranchiseViewModelMapper> franchises = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  std::shared_ptr<FriendViewModelMapper> friendMapper = std::make_shared<FriendViewModelMapper>(user, users, franchises);
  std::shared_ptr<Match::MatchViewModelMapper> matchMapper = std::make_shared<Match::MatchViewModelMapper>(
      franchise, franchises, users, std::make_shared<Leagues::StandingViewModelMapper>(franchises, users));
  // The friend read serves both the duel screen and the tile, and the duels read serves both the
  // played-duels list and the tile, which is why they live in the base fixture.
  std::shared_ptr<FriendsRead> friendsRead = std::make_shared<FriendsRead>();
  std::shared_ptr<DuelsRead> duelsRead = std::make_shared<DuelsRead>();
};

// ---- Friend duel screen -------------------------------------------------------------------------

class FriendDuelTest : public FriendDuelTestBase {
 protected:
  // The setting is added by pointer and kept in `maxFriends`, so a test can change the limit later
  // without rebuilding the presenter. Reset() runs before the presenter exists so that the answers
  // are in place by the time it is bound.
  void SetUp() override {
    FriendDuelTestBase::SetUp();
    maxFriends->name = "MaxFriends";
    settings->Add(maxFriends->name, maxFriends);
    Reset();
    presenter = std::make_shared<FriendDuelPresenter>(bus, videoBuy, friendsRead, recordsRead,
                                                      std::make_shared<FriendDuelViewModelMapper>(friendMapper, statisticsMapper),
                                                      virtualBuy, apply, recordRefresh, duelRead, settings, user, franchise, cache);
    presenter->Bind(view);
  }
  // Every action answering the played duel again, nothing asked yet.
  void Reset() {
    // Also called between the cases of the failure test, so it has to restore each piece a play
    // can change: the limit, the win count, the asked inputs, the answers and the cached reward.
    SetMaxFriends(50);
    played15 = 0;
    friendsRead->asked.clear();
    recordsRead->asked.clear();
    virtualBuy->asked.clear();
    videoBuy->asked.clear();
    apply->asked.clear();
    duelRead->asked.clear();
    recordRefresh->asked.clear();
    friendsRead->answer = [](const std::int64_t&) { return ListOf<Friend>({FriendWith(8), FriendWith(15), FriendWith(23)}); };
    // The records are out of friend order and include traps: 99 is no friend and must be dropped,
    // and 8 appears twice, where the first record (2-1-0) must win over 9-9-9. `played15` is read
    // at call time through `this`, so a read after the ticket is applied reports 1-0-0 for
    // franchise 15 where an earlier one reports 0-0-0.
    recordsRead->answer = [this](const Modes::DuelMatchStatisticsGetAllInput&) {
      return ListOf<Modes::DuelMatchStatistics>({RecordOf(99, 5, 5, 5), RecordOf(23, 0, 0, 4), RecordOf(8, 2, 1, 0), RecordOf(8, 9, 9, 9),
                                                 RecordOf(15, played15, 0, 0)});
    };
    virtualBuy->answer = [](const Orvex::Economy::ProductVirtualPurchaseInput&) { return Granted({9001}); };
    videoBuy->answer = [](const Orvex::Economy::ProductVideoPurchaseInput&) { return Granted({9001}); };
    // Applying the ticket is what plays the duel: it raises franchise 15's wins for later record
    // reads and answers 3301, the id the presenter must then use to fetch the duel.
    apply->answer = [this](const Orvex::Content::UserConsumableApplyByIdInput&) {
      played15 = 1;
      return std::int64_t{3301};
    };
    duelRead->answer = [](const Modes::DuelMatchGetByIdInput&) {
      auto duel = std::make_shared<DuelMatch>();
      duel->id = 3301;
      return duel;
    };
    recordRefresh->answer = [](const Modes::DuelMatchStatisticsRefreshInput&) { return RecordOf(15, 1, 0, 0); };
    // Seeds a cached reward with a lifetime longer than the test. A play that gets as far as the
    // queue must have removed it, and one that fails at an earlier step must have left it, so its
    // presence tells the two outcomes apart.
    cache->AddOrUpdate("UserReward", 7, std::chrono::hours(1));
  }
  // Unbinds before the base takes the recorder off the bus. One test has already unbound the
  // presenter by this point, so Unbind() has to tolerate a second call.
  void TearDown() override {
    presenter->Unbind();
    FriendDuelTestBase::TearDown();
  }
  void SetMaxFriends(std::int64_t value) { maxFriends->value = value; }
  // Product 70 at price 701 against franchise 15. The log is cleared first, so what it holds
  // afterwards belongs to this play alone.
  void Play() {
    log->heard.clear();
    presenter->PlayMatchAsync(70, 701, 15).Forget();
  }

  // Wins shown in franchise 15's record: 0 until the apply script runs, 1 from then on.
  std::int32_t played15 = 0;
  std::shared_ptr<RecordsRead> recordsRead = std::make_shared<RecordsRead>();
  std::shared_ptr<VirtualBuy> virtualBuy = std::make_shared<VirtualBuy>();
  std::shared_ptr<VideoBuy> videoBuy = std::make_shared<VideoBuy>();
  std::shared_ptr<Apply> apply = std::make_shared<Apply>();
  std::shared_ptr<DuelRead> duelRead = std::make_shared<DuelRead>();
  std::shared_ptr<RecordRefresh> recordRefresh = std::make_shared<RecordRefresh>();
  std::shared_ptr<Modes::DuelMatchStatisticsViewModelMapper> statisticsMapper = std::make_shared<Modes::DuelMatchStatisticsViewModelMapper>();
  std::shared_ptr<Orvex::Content::SettingViewModel> maxFriends = std::make_shared<Orvex::Content::SettingViewModel>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<DuelView> view = std::make_shared<DuelView>(log);
  std::shared_ptr<FriendDuelPresenter> presenter;
};

TEST_F(FriendDuelTest, RowsKeepTheFriendOrderWithTheirFirstRecordAndTheAddFriendCellWhileThereIsRoom) {
  struct Case {
    std::vector<FriendPtr> friends;
    std::int64_t maxFriends;
    std::string rows;
  };
  // The add-friend cell depends on the friend count being below the limit: 3 friends of 50 or of 4
  // leave room, 3 of 3 do not, and no friends at all gives the cell on its own.
  const std::vector<Case> cases = {
      {{FriendWith(8), FriendWith(15), FriendWith(23)}, 50, "rows 8 2-1-0, 15 0-0-0, 23 0-0-4, add"},
      {{FriendWith(8), FriendWith(15), FriendWith(23)}, 4, "rows 8 2-1-0, 15 0-0-0, 23 0-0-4, add"},
      {{FriendWith(8), FriendWith(15), FriendWith(23)}, 3, "rows 8 2-1-0, 15 0-0-0, 23 0-0-4"},
      {{}, 50, "rows add"},
  };
  for (const auto& c : cases) {
    SetMaxFriends(c.maxFriends);
    friendsRead->answer = [&c](const std::int64_t&) { return ListOf<Friend>(c.friends); };
    log->heard.clear();
    recordsRead->asked.clear();
    presenter->LoadDataAsync().Forget();
    EXPECT_EQ(log->heard, Strings({c.rows})) << c.maxFriends;
    ASSERT_EQ(recordsRead->asked.size(), 1U);
    // The opponents are the friends' franchise ids in list order. The case without friends goes
    // through the same checks, so the records are still asked for once, with an empty opponent
    // list.
    const auto& [franchiseId, type, opponents] = recordsRead->asked.front();
    EXPECT_EQ(franchiseId, kFranchise);
    EXPECT_EQ(type, DuelMatch::Type::Friendly);
    std::vector<std::int64_t> expected;
    for (const auto& f : c.friends) expected.push_back(f->franchise->id);
    EXPECT_EQ(opponents, expected);
  }
  // One read per case, by user id and not by franchise id.
  EXPECT_EQ(friendsRead->asked, std::vector<std::int64_t>(4, kUser));
}

TEST_F(FriendDuelTest, AFailedFriendReadAsksNoRecordsAndFailedRecordsShowTheEmptyState) {
  friendsRead->answer = [](const std::int64_t&) -> FriendList { throw std::runtime_error("friends down"); };
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(log->heard, Strings({"failed"}));
  EXPECT_TRUE(recordsRead->asked.empty());

  friendsRead->answer = [](const std::int64_t&) { return ListOf<Friend>({FriendWith(8)}); };
  // With the friends loaded but their records missing, the screen reports a failure; it does not
  // show rows without records.
  recordsRead->answer = [](const Modes::DuelMatchStatisticsGetAllInput&) -> Modes::DuelMatchStatisticsList {
    throw std::runtime_error("records down");
  };
  log->heard.clear();
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(log->heard, Strings({"failed"}));
}

TEST_F(FriendDuelTest, APlayBuysAppliesTheTicketFetchesTheDuelAndRecordThenRunsTheQueueAndReloadsWithTheNewRecord) {
  // Stacked keeps the queue open, so the log can be checked once while the overlay is up and again
  // after it closes.
  log->queue = Recorder::Queue::Stacked;
  Play();
  ASSERT_EQ(virtualBuy->asked.size(), 1U);
  EXPECT_EQ(virtualBuy->asked[0].ownerId, kFranchise);
  EXPECT_EQ(virtualBuy->asked[0].productId, 70);
  EXPECT_EQ(virtualBuy->asked[0].priceId, 701);
  ASSERT_EQ(apply->asked.size(), 1U);
  EXPECT_EQ(apply->asked[0].ownerId, kFranchise);
  // Ids are handed from step to step: the purchase grants 9001, which is applied with opponent 15
  // as its subject, and the 3301 that comes back is the match id in the duel fetch below. The size
  // assertions come first because indexing an empty `asked` would be undefined.
  EXPECT_EQ(apply->asked[0].userConsumableId, 9001);
  EXPECT_EQ(apply->asked[0].subjectId, 15);
  ASSERT_EQ(duelRead->asked.size(), 1U);
  EXPECT_EQ(duelRead->asked[0], Modes::DuelMatchGetByIdInput(kFranchise, DuelMatch::Type::Friendly, DuelMatch::Side::Home, 3301));
  ASSERT_EQ(recordRefresh->asked.size(), 1U);
  EXPECT_EQ(recordRefresh->asked[0], Modes::DuelMatchStatisticsRefreshInput(kFranchise, DuelMatch::Type::Friendly, 15));
  EXPECT_FALSE(cache->TryGet<int>("UserReward").has_value());
  // The overlays are up: the loading screen goes; the main menu stays paused until the first closes.
  EXPECT_EQ(log->heard, Strings({"paused", "queue friendduel unanimated", "hide loading"}));
  ASSERT_TRUE(log->closeFirstOverlay);
  // Closing the overlay resumes the main menu and only then reloads the list, where franchise 15
  // has gone from 0-0-0 to 1-0-0.
  log->closeFirstOverlay();
  EXPECT_EQ(log->heard, Strings({"paused", "queue friendduel unanimated", "hide loading", "resumed", "rows 8 2-1-0, 15 1-0-0, 23 0-0-4, add"}));
}

TEST_F(FriendDuelTest, AVideoPlayShowsItsPlacementAndWithNoOverlayDueEverythingEndsAtOnce) {
  log->heard.clear();
  // The default queue mode has no overlay due, so both callbacks run within this call and the log
  // already holds the full sequence that the stacked play reaches only after its overlay closes.
  presenter->PlayMatchByVideoAsync(70, 702, 15, "friend_duel").Forget();
  ASSERT_EQ(videoBuy->asked.size(), 1U);
  EXPECT_EQ(videoBuy->asked[0].ownerId, kFranchise);
  EXPECT_EQ(videoBuy->asked[0].priceId, 702);
  EXPECT_EQ(videoBuy->asked[0].placement, "friend_duel");
  // A video play must not touch the virtual purchase; from the grant onwards it shares the ticket
  // application and the queue run with the other kind of play.
  EXPECT_TRUE(virtualBuy->asked.empty());
  EXPECT_EQ(apply->asked.size(), 1U);
  EXPECT_EQ(log->heard,
            Strings({"paused", "queue friendduel unanimated", "hide loading", "resumed", "rows 8 2-1-0, 15 1-0-0, 23 0-0-4, add"}));
}

TEST_F(FriendDuelTest, EveryFailingStepEndsThePlayThroughHideLoadingScreenAndNothingLaterRuns) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    // The expected call counts show how far the play got. A purchase problem gives 0 and 0, a
    // failing application 1 and 0, since the failed call is counted too, and a failing duel fetch
    // or record refresh 1 and 1.
    std::size_t applies, fetches;
  };
  const std::vector<Case> cases = {
      {"purchase", [this] { virtualBuy->answer = [](const auto&) -> Orvex::Content::UserEntityReferenceList { throw std::runtime_error("x"); }; }, 0, 0},
      {"nothing granted", [this] { virtualBuy->answer = [](const auto&) { return Granted({}); }; }, 0, 0},
      {"no grant list", [this] { virtualBuy->answer = [](const auto&) { return Orvex::Content::UserEntityReferenceList{}; }; }, 0, 0},
      {"grant without id", [this] { virtualBuy->answer = [](const auto&) { return Granted({0}); }; }, 0, 0},
      {"apply", [this] { apply->answer = [](const auto&) -> std::int64_t { throw std::runtime_error("x"); }; }, 1, 0},
      {"apply answers 0", [this] { apply->answer = [](const auto&) { return std::int64_t{0}; }; }, 1, 0},
      {"duel fetch", [this] { duelRead->answer = [](const auto&) -> Modes::DuelMatchPtr { throw std::runtime_error("x"); }; }, 1, 1},
      {"record refresh", [this] { recordRefresh->answer = [](const auto&) -> Modes::DuelMatchStatisticsPtr { throw std::runtime_error("x"); }; }, 1, 1},
  };
  for (const auto& c : cases) {
    // Undoes the previous case's broken answer and empties the counters; without it a case would
    // fail at an earlier case's step and the counts would add up across cases.
    Reset();
    c.breakIt();
    Play();
    // The list stays as it was (no DidLoadNoData) and the view is usable again.
    EXPECT_EQ(log->heard, Strings({"hide loading"})) << c.name;
    EXPECT_EQ(apply->asked.size(), c.applies) << c.name;
    EXPECT_EQ(duelRead->asked.size(), c.fetches) << c.name;
    EXPECT_TRUE(cache->TryGet<int>("UserReward").has_value()) << c.name;
  }
}

TEST_F(FriendDuelTest, AVideoNotWatchedToTheEndAppliesNothingAndKeepsTheList) {
  // A video that was not finished is represented by a successful purchase with a null grant list,
  // not by a thrown error. The log then holds the loading screen going away and no view call that
  // would replace or empty the list.
  videoBuy->answer = [](const Orvex::Economy::ProductVideoPurchaseInput&) { return Orvex::Content::UserEntityReferenceList{}; };
  log->heard.clear();
  presenter->PlayMatchByVideoAsync(70, 702, 15, "friend_duel").Forget();
  EXPECT_EQ(log->heard, Strings({"hide loading"}));
  EXPECT_TRUE(apply->asked.empty());
}

TEST_F(FriendDuelTest, AQueueCancelledOrFailingBeforeItsOverlaysHidesTheLoadingScreenAndResumesOnce) {
  // In both modes neither queue callback runs, so the presenter itself has to hide the loading
  // screen and resume the main menu, or the menu would stay paused. No rows follow, as the reload
  // belongs to a completed queue.
  for (auto queue : {Recorder::Queue::Cancelled, Recorder::Queue::Failing}) {
    log->queue = queue;
    Play();
    EXPECT_EQ(log->heard, Strings({"paused", "queue friendduel unanimated", "hide loading", "resumed"}));
  }
}

TEST_F(FriendDuelTest, RoutesToTheComparisonTheSuggestedFriendsTabAndThePlayedDuels) {
  log->heard.clear();
  // The presenter supplies its own franchise, 42, as the first side; the caller passes just the
  // opponent.
  presenter->OpenFranchiseCompare(15);
  presenter->OpenFriendList();
  presenter->OpenDuelMatchList();
  EXPECT_EQ(log->heard, Strings({"route IFranchiseCompareView franchiseId=42 otherFranchiseId=15 matchType=3",
                                 "route IFriendTabView initialtabindex=1", "route IFriendDuelMatchListView"}));
}

TEST_F(FriendDuelTest, FriendChangesReloadOnlyWhileBound) {
  // The count of exactly 2 also shows that binding alone reads nothing. After Unbind() the same
  // message no longer causes a read.
  bus->Publish(FriendCreatedMessage{});
  bus->Publish(FriendDeletedMessage{});
  EXPECT_EQ(friendsRead->asked.size(), 2U);
  presenter->Unbind();
  bus->Publish(FriendCreatedMessage{});
  EXPECT_EQ(friendsRead->asked.size(), 2U);
}

// The queue the screen runs after a duel: the friendly duel's replay.
TEST(FriendDuelQueue, TheConfigurationHoldsTheFriendDuelReplay) {
  // The content path and the asset types are registered before Load(), because the result is cast
  // to OverlayCollection and its entry to the duel replay definition; a failed cast gives null and
  // stops the test at its assertion.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
  Match::RegisterMatchOverlayAssetTypes();
  auto queue = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
      Orvex::Core::ConfigAssetRegistry::Load(std::string("OverlayCollection.") + FriendDuelPresenter::kOverlayQueue));
  ASSERT_TRUE(queue);
  // Ties the configured asset to the name the presenter asks for, the same "friendduel" seen in
  // the recorder's queue lines.
  EXPECT_EQ(queue->identifier, "friendduel");
  ASSERT_EQ(queue->GetAll().size(), 1U);
  auto replay = std::dynamic_pointer_cast<Match::DuelMatchExperienceOverlayDefinition>(queue->GetAll()[0]);
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->_type, DuelMatch::Type::Friendly);
}

// ---- Played duels -------------------------------------------------------------------------------

Modes::MatchWithParticipants DuelBetween(std::int64_t id, std::int64_t home, std::int64_t away) {
  Modes::MatchWithParticipants entry;
  auto duel = std::make_shared<DuelMatch>();
  duel->id = id;
  duel->homeFranchiseId = home;
  duel->awayFranchiseId = away;
  entry.match = duel;
  // The tuples carry pointers to the entry's own fields, so the loop fills both sides of `entry`
  // directly. DuelBetween(3301, 42, 15) gives a home side of franchise 42 with user 4200 and an
  // away side of franchise 15 with user 1500, following the same times-100 rule as FriendWith.
  for (auto [franchiseId, f, u] : {std::tuple{home, &entry.homeFranchise, &entry.homeUser}, std::tuple{away, &entry.awayFranchise, &entry.awayUser}}) {
    *f = std::make_shared<Account::Franchise>();
    (*f)->id = franchiseId;
    (*f)->userId = franchiseId * 100;
    *u = std::make_shared<Account::User>();
    (*u)->id = franchiseId * 100;
  }
  return entry;
}

Modes::MatchWithParticipantsList DuelsOf(std::vector<Modes::MatchWithParticipants> duels) {
  return std::make_shared<std::vector<Modes::MatchWithParticipants>>(std::move(duels));
}

class MatchListView final : public IFriendDuelMatchListView {
 public:
  Strings calls;
  FriendDuelMatches models;
  // The sizes are read before the move, because `m` can no longer be relied on for its contents
  // afterwards. The models are kept so tests can pass them on to the filter.
  void DidLoadData(FriendDuelMatches m) override {
    calls.push_back("data home " + std::to_string(m[DuelMatch::Side::Home].size()) + " away " + std::to_string(m[DuelMatch::Side::Away].size()));
    models = std::move(m);
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class FriendDuelMatchListTest : public FriendDuelTestBase {
 protected:
  void SetUp() override {
    FriendDuelTestBase::SetUp();
    presenter = std::make_shared<FriendDuelMatchListPresenter>(bus, matchMapper, duelsRead, franchise);
    presenter->Bind(view);
  }
  std::shared_ptr<MatchListView> view = std::make_shared<MatchListView>();
  std::shared_ptr<FriendDuelMatchListPresenter> presenter;
};

TEST_F(FriendDuelMatchListTest, BothSidesAreAskedTogetherAndHomeDuelsAloneFillTheHomeTabOnly) {
  // The third element of the input tuple is the side, so one script can answer the home and the
  // away request differently.
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput& in) {
    return std::get<2>(in) == DuelMatch::Side::Home ? DuelsOf({DuelBetween(3301, kFranchise, 15), DuelBetween(3300, kFranchise, 8)})
                                                    : DuelsOf({});
  };
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(duelsRead->asked, std::vector<Modes::DuelMatchGetAllInput>({{kFranchise, DuelMatch::Type::Friendly, DuelMatch::Side::Home},
                                                                        {kFranchise, DuelMatch::Type::Friendly, DuelMatch::Side::Away}}));
  ASSERT_EQ(view->calls, Strings({"data home 2 away 0"}));
  const auto& home = view->models[DuelMatch::Side::Home];
  // The duel's own id, 3301, does not end up in `matchId`, which stays 0 for these duels.
  EXPECT_EQ(home[0]->matchId, 0);
  EXPECT_TRUE(home[0]->isHomeMatch);
  // A home duel's opponent is its away side.
  const auto opponent = FriendDuelMatchOpponent(*home[0]);
  ASSERT_TRUE(opponent.franchise && opponent.user);
  EXPECT_EQ(opponent.franchise->id, 15);
  EXPECT_EQ(opponent.user->id, 1500);

  // Home tab, away tab with its own text, home again: the same rows, nothing asked anew.
  FriendDuelMatchFilter filter;
  // Tab 0 stands for the home side and tab 1 for the away side. The filter's current set holds the
  // chosen side, so the home entry is missing while the away tab, which has no duels, shows its
  // status text. Returning to tab 0 works because the filter keeps the full source.
  filter.SetDataSource(view->models, FriendDuelMatchSideForTab(0));
  EXPECT_EQ(filter.current().at(DuelMatch::Side::Home).size(), 2U);
  EXPECT_FALSE(filter.isStatusShown());
  filter.FilterMatchesForSide(FriendDuelMatchSideForTab(1));
  EXPECT_TRUE(filter.isStatusShown());
  EXPECT_FALSE(filter.isHomeStatus());
  EXPECT_EQ(filter.current().count(DuelMatch::Side::Home), 0U);
  filter.FilterMatchesForSide(FriendDuelMatchSideForTab(0));
  EXPECT_EQ(filter.current().at(DuelMatch::Side::Home), home);
  // Still the two reads of the first load, one per side: switching tabs filters what is there.
  EXPECT_EQ(duelsRead->asked.size(), 2U);
}

TEST_F(FriendDuelMatchListTest, AnAwayDuelsOpponentIsItsHomeSideAndNoDuelsOrAFailureShowTheEmptyState) {
  // One side with a duel is enough for data, even though the other is empty. The loads further
  // down cover both sides empty, which gives "no data", and one side throwing.
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput& in) {
    return std::get<2>(in) == DuelMatch::Side::Away ? DuelsOf({DuelBetween(77, 23, kFranchise)}) : DuelsOf({});
  };
  presenter->LoadDataAsync().Forget();
  ASSERT_EQ(view->calls, Strings({"data home 0 away 1"}));
  const auto& away = view->models[DuelMatch::Side::Away][0];
  EXPECT_FALSE(away->isHomeMatch);
  EXPECT_EQ(FriendDuelMatchOpponent(*away).franchise->id, 23);
  EXPECT_EQ(FriendDuelMatchOpponent(*away).user->id, 2300);

  duelsRead->answer = [](const Modes::DuelMatchGetAllInput&) { return DuelsOf({}); };
  presenter->LoadDataAsync().Forget();
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput& in) -> Modes::MatchWithParticipantsList {
    // The home side still answers with a duel here, yet the outcome is "failed": one failing side
    // discards the other's result, unlike the tile, whose halves are independent.
    if (std::get<2>(in) == DuelMatch::Side::Away) throw std::runtime_error("away down");
    return DuelsOf({DuelBetween(1, kFranchise, 8)});
  };
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(view->calls, Strings({"data home 0 away 1", "no data", "failed"}));
}

// ---- Duel tile ----------------------------------------------------------------------------------

class TileView final : public IFriendDuelTileView {
 public:
  // The whole-tile calls, "no data" and "failed", are logged as well, so an unexpected one would
  // break the exact comparisons in the tests.
  Strings calls;
  void DidLoadRecentMatch(Match::MatchViewModelPtr m) override {
    const auto opponent = FriendDuelMatchOpponent(*m);
    calls.push_back("recent " + std::to_string(m->id) + " against " + std::to_string(opponent.franchise ? opponent.franchise->id : -1));
  }
  void DidLoadNoRecentMatch() override { calls.push_back("no recent"); }
  void DidLoadSuggestedOpponent(FriendViewModelPtr f) override {
    calls.push_back("opponent " + std::to_string(f && f->franchise ? f->franchise->id : -1));
  }
  void DidLoadNoSuggestedOpponent() override { calls.push_back("no friends"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class FriendDuelTileTest : public FriendDuelTestBase {
 protected:
  void SetUp() override {
    FriendDuelTestBase::SetUp();
    presenter = std::make_shared<FriendDuelTilePresenter>(bus, friendsRead, friendMapper, matchMapper, duelsRead, user, franchise);
    presenter->Bind(view);
  }
  std::shared_ptr<TileView> view = std::make_shared<TileView>();
  std::shared_ptr<FriendDuelTilePresenter> presenter;
};

TEST_F(FriendDuelTileTest, TheNewestAwayDuelAndTheFriendWithTheMostTierPointsFirstListedAmongEquals) {
  // The tile asks for the away side alone, so the opponent is the home franchise. Of 91 and 90 it
  // takes 91, the first listed.
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput&) { return DuelsOf({DuelBetween(91, 23, kFranchise), DuelBetween(90, 8, kFranchise)}); };
  friendsRead->answer = [](const std::int64_t&) {
    // Franchises 15 and 31 tie at 950 tier points, and the expected pick is 15 because it comes
    // first; a comparison that let an equal score replace the current best would choose 31.
    return ListOf<Friend>({FriendWith(8, 700), FriendWith(15, 950), FriendWith(23, 410), FriendWith(31, 950)});
  };
  presenter->LoadDataAsync().Forget();
  EXPECT_EQ(duelsRead->asked, std::vector<Modes::DuelMatchGetAllInput>({{kFranchise, DuelMatch::Type::Friendly, DuelMatch::Side::Away}}));
  EXPECT_EQ(friendsRead->asked, std::vector<std::int64_t>({kUser}));
  EXPECT_EQ(view->calls, Strings({"recent 91 against 23", "opponent 15"}));
}

TEST_F(FriendDuelTileTest, EachHalfHasItsOwnEmptyFormAndOneFailingLeavesTheOther) {
  // Both reads still have their default null answers here, and the tile treats a null list like an
  // empty one.
  presenter->LoadDataAsync().Forget();
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput&) -> Modes::MatchWithParticipantsList { throw std::runtime_error("x"); };
  friendsRead->answer = [](const std::int64_t&) { return ListOf<Friend>({FriendWith(8, 700)}); };
  presenter->LoadDataAsync().Forget();
  duelsRead->answer = [](const Modes::DuelMatchGetAllInput&) { return DuelsOf({DuelBetween(91, 23, kFranchise)}); };
  friendsRead->answer = [](const std::int64_t&) -> FriendList { throw std::runtime_error("x"); };
  presenter->LoadDataAsync().Forget();
  // Read in pairs, one per load: nothing on either side, then failing duels beside friend 8, then
  // duel 91 beside failing friends. A failed half shows the same form as an empty one.
  EXPECT_EQ(view->calls, Strings({"no recent", "no friends", "no recent", "opponent 8", "recent 91 against 23", "no friends"}));
  // A friend change reloads both halves while bound.
  view->calls.clear();
  // The answers of the third load are still in place, so the reload must repeat that load's pair
  // of calls.
  bus->Publish(FriendDeletedMessage{});
  EXPECT_EQ(view->calls, Strings({"recent 91 against 23", "no friends"}));
}

}  // namespace
}  // namespace VNT::Friends::Testing

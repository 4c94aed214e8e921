// The community mission view models and the screen's and tile's presenters: which tiers are current,
// the current reward and the expired ones; the states by time; loading and closing the screen; a
// claim at the stand-in (purchase, reward request, claimed message) and its failures; reloading
// after the rewards; the tile's state steps on the ticks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/missions/community/presentation/CommunityMissionPresenters.h"
#include "game/missions/community/tests/CommunityMissionTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions::Community {
namespace {

using Lines = std::vector<std::string>;
using State = CommunityMissionState;

constexpr std::int64_t kDeviceSeconds = 1'767'000'000;

CommunityMissionClaimedMessage Claimed(std::int64_t communityMissionId) {
  CommunityMissionClaimedMessage message;
  message.communityMissionId = communityMissionId;
  return message;
}

// Joins the indexes of the tiers whose flag is set, in list order: "1,2" when tiers 1 and 2 have
// it, an empty text when none has. The flag is a pointer to member, so one helper serves
// isCurrent, isExpired and isClaimed.
std::string Indices(const CommunityMissionViewModel& model, bool CommunityMissionProductViewModel::*flag) {
  std::string text;
  for (const auto& product : model.products)
    if ((*product).*flag) text += (text.empty() ? "" : ",") + std::to_string(product->index);
  return text;
}

// Tiers get product ids counting up from 1470, so {50, 150, 400} becomes 1470 at 50, 1471 at 150
// and 1472 at 400; the fixture adds products for these three ids. Times left out are 0.
CommunityMission Mission(std::int64_t id, std::int32_t progress, std::vector<std::int32_t> thresholds, std::int64_t start = 0,
                         std::int64_t claim = 0, std::int64_t end = 0) {
  CommunityMission mission;
  mission.id = id;
  mission.progress = progress;
  mission.startTimeStamp = start;
  mission.claimTimeStamp = claim;
  mission.endTimeStamp = end;
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    mission.communityMissionTrack.push_back({static_cast<std::int64_t>(1470 + i), thresholds[i]});
  return mission;
}

class Ticker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    std::erase(listeners, listener);
  }
  void Tick(std::int64_t t) {
    // Walks a copy, since a listener may remove itself during its own Tick, as the tile does once
    // the mission has ended; erasing from the list being walked would break the loop.
    for (auto listener : std::vector(listeners)) listener->Tick(t);
  }
};

class ScreenView final : public ICommunityMissionView {
 public:
  explicit ScreenView(Lines& calls) : calls(calls) {}
  Lines& calls;
  void DidLoadData(CommunityMissionViewModelPtr model) override { calls.push_back("loaded " + std::to_string(model->id)); }
  void DidFailToBuyProduct() override { calls.push_back("not bought"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

class TileView final : public ICommunityMissionTileView {
 public:
  explicit TileView(Lines& calls) : calls(calls) {}
  Lines& calls;
  void DidLoadData(CommunityMissionViewModelPtr model) override { calls.push_back("loaded " + std::to_string(model->id)); }
  // Writes the state's number, not its name: 2 while in progress and 3 while claimable in the
  // tile's test.
  void SetStyleByState(State state) override { calls.push_back("style " + std::to_string(static_cast<int>(state))); }
  void SetReward(Orvex::Economy::ProductViewModelPtr product) override {
    calls.push_back("reward " + (product ? std::to_string(product->id) : std::string("none")));
  }
  void SetActive(bool active) override { calls.push_back(active ? "shown" : "hidden"); }
};

// Runs routing requests against itself, writing down removals and which view kind they remove.
class Router final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  explicit Router(Lines& calls) : calls(calls) {}
  Lines& calls;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  // Writes down whether the removal is animated. The view test is not asked and the completion is
  // not called.
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    calls.push_back(animated ? "close animated" : "close");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

class CommunityMissionPresentationTest : public Testing::CommunityMissionServerTest {
 protected:
  // The clock is left at second 1'000, which is the time in tests that do not move it. The mapper
  // shares the product collection and the purchases, so a purchase a test adds later counts in the
  // next mapping.
  void SetUp() override {
    CommunityMissionServerTest::SetUp();
    clock = Orvex::Core::ServerDateTime::Instance();
    At(1'000);
    AddFreeTierProducts(*products, {1470, 1471, 1472});
    mapper = std::make_shared<CommunityMissionViewModelMapper>(clock, products, purchases);
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    franchise->current()->id = 4242;
    bus->Subscribe(router);
  }
  // The clock and the bus outlive the test, so the offset goes back to 0 and the router is
  // unsubscribed. The presenters are unbound before that, while the base fixture is still up.
  void TearDown() override {
    if (screen) screen->Unbind();
    if (tile) tile->Unbind();
    bus->Unsubscribe(router.get());
    clock->UpdateServerTimeOffset(0);
    CommunityMissionServerTest::TearDown();
  }

  // The server clock at second `t`.
  void At(std::int64_t t) { clock->UpdateServerTimeOffset(t - kDeviceSeconds); }

  void MakeScreen() {
    screen = std::make_shared<CommunityMissionPresenter>(bus, ticker, clock, Get<ICommunityMissionGetByIdAction>(), franchise,
                                                         Get<Orvex::Economy::IProductVirtualPurchaseAction>(), mapper);
    screen->Bind(screenView);
  }
  void MakeTile() {
    tile = std::make_shared<CommunityMissionTilePresenter>(bus, ticker, clock, Get<ICommunityMissionGetAllAction>(), mapper);
    tile->Bind(tileView);
  }

  // Holds device time at kDeviceSeconds, so that the offset set by At gives exactly the wanted
  // server second: At(1'000) sets −1'766'999'000.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clock;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::UserProductPurchases> purchases =
      std::make_shared<Orvex::Economy::UserProductPurchases>(Orvex::Core::ServerDateTime::Instance());
  std::shared_ptr<CommunityMissionViewModelMapper> mapper;
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Ticker> ticker = std::make_shared<Ticker>();
  Lines calls;
  std::shared_ptr<ScreenView> screenView = std::make_shared<ScreenView>(calls);
  std::shared_ptr<TileView> tileView = std::make_shared<TileView>(calls);
  std::shared_ptr<Router> router = std::make_shared<Router>(calls);
  std::shared_ptr<CommunityMissionPresenter> screen;
  std::shared_ptr<CommunityMissionTilePresenter> tile;
};

TEST_F(CommunityMissionPresentationTest, ProgressDecidesTheCurrentTiersTheRewardAndTheExpiredOnes) {
  struct Case {
    std::int32_t progress;
    std::int32_t shown;
    const char* current;
    std::int32_t reward;
    const char* expired;
    std::int32_t getCurrent;
  };
  // Thresholds are 50, 150 and 400. A tier is current from the threshold before it up to its own,
  // both ends included, so 150 makes tiers 1 and 2 current and GetCurrent answers the later one,
  // while the reward is still tier 0. At 200 the reward is tier 1 and tier 0 has expired. Progress
  // is held between 0 and the last threshold: 900 shows as 400 and −5 as 0.
  const Case cases[] = {
      {30, 30, "0", 0, "", 0},         {150, 150, "1,2", 0, "", 2},   {200, 200, "2", 1, "0", 2},
      {900, 400, "2", 2, "0,1", 2},    {-5, 0, "0", 0, "", 0},       {120, 120, "1", 0, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    const auto model = mapper->MapSingle(Mission(12, c.progress, {50, 150, 400}));
    EXPECT_EQ(model->progress, c.shown);
    EXPECT_EQ(Indices(*model, &CommunityMissionProductViewModel::isCurrent), c.current);
    ASSERT_NE(model->GetCurrentReward(), nullptr);
    EXPECT_EQ(model->GetCurrentReward()->index, c.reward);
    EXPECT_EQ(Indices(*model, &CommunityMissionProductViewModel::isExpired), c.expired);
    EXPECT_EQ(model->GetCurrent()->index, c.getCurrent);
  }
  const auto model = mapper->MapSingle(Mission(12, 200, {50, 150, 400}));
  EXPECT_EQ(model->products[1]->min, 50);
  EXPECT_EQ(model->products[1]->max, 150);
  EXPECT_EQ(model->products[0]->min, 0);
  EXPECT_EQ(model->products[2]->product, products->GetByIdentifier(1472));
}

TEST_F(CommunityMissionPresentationTest, AMissionWithoutTiersCannotBeMappedAndFailsTheScreensLoad) {
  // The mapper throws on an empty list of tiers. Reading the data accepts "products": {}, so the
  // presenters have to turn this into "load failed" on the screen and a hidden tile.
  EXPECT_THROW(mapper->MapSingle(Mission(12, 10, {})), Engine::InvalidOperationException);
  Missions(R"({"12": {"communityMissions": {"isEnabled": true, "products": {}}}})");
  MakeScreen();
  Await(screen->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"load failed"}));
  calls.clear();
  MakeTile();
  Await(tile->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"hidden"}));
}

TEST_F(CommunityMissionPresentationTest, StatesFollowTheClockAndTheClaimedTiers) {
  CommunityMissionViewModel model;
  model.startTimestamp = 1'000;
  model.claimTimestamp = 2'000;
  model.endTimestamp = 5'000;
  // With start 1'000, claim 2'000 and end 5'000, the start second already counts as in progress,
  // the claim second does not yet count as claimable, and completion begins one second after the
  // end.
  const std::pair<std::int64_t, State> states[] = {{999, State::NotStarted}, {1'000, State::InProgress}, {1'500, State::InProgress},
                                                   {2'000, State::InProgress}, {3'000, State::Claimable}, {5'000, State::NotStarted},
                                                   {5'001, State::Completed}};
  for (const auto& [t, state] : states) {
    SCOPED_TRACE(t);
    EXPECT_EQ(model.GetState(t), state);
  }
  // Stricter than GetState at the start: second 1'000 is in progress there but not yet available
  // here, and the end second is out too.
  EXPECT_TRUE(model.IsActiveAndAvailable(1'001));
  EXPECT_FALSE(model.IsActiveAndAvailable(1'000));
  EXPECT_FALSE(model.IsActiveAndAvailable(5'000));
  EXPECT_EQ(model.GetSecondsUntilStart(400), 600);
  EXPECT_EQ(model.GetSecondsUntilEnd(4'000), 1'000);

  CommunityMissionViewModel endless;
  endless.startTimestamp = 1'000;
  EXPECT_EQ(endless.GetState(1), State::Completed);  // an end of 0 has always passed
  // Here an end of 0 means no end, unlike in GetState above, so the mission stays available once
  // started.
  EXPECT_TRUE(endless.IsActiveAndAvailable(1'001));
  endless.claimTimestamp = 2'000;
  EXPECT_TRUE(endless.IsClaimable(1));

  // Bought up to its limit: the tier is claimed and the mission completed, whatever the time.
  purchases->AddPurchase(std::make_shared<Orvex::Economy::UserProductPurchaseViewModel>(
      Orvex::Economy::UserProductPurchaseViewModel{products->GetByIdentifier(1471), 900}));
  const auto claimed = mapper->MapSingle(Mission(12, 200, {50, 150, 400}, 500, 2'000, 5'000));
  EXPECT_EQ(Indices(*claimed, &CommunityMissionProductViewModel::isClaimed), "1");
  EXPECT_EQ(claimed->GetClaimed()->index, 1);
  EXPECT_FALSE(claimed->products[1]->IsClaimable());
  // Second 1'500 lies between the start 500 and the claim 2'000, where an unclaimed mission would
  // be in progress.
  EXPECT_EQ(claimed->GetState(1'500), State::Completed);
}

TEST_F(CommunityMissionPresentationTest, TheClaimPeriodMakesTheCurrentRewardClaimableEvenBelowItsThreshold) {
  At(3'000);
  // Progress 10 is below the first threshold 50, yet inside the claim period tier 0 can be
  // claimed: it is the current reward because no threshold has been passed. Tier 1 is not the
  // reward and stays closed.
  const auto model = mapper->MapSingle(Mission(12, 10, {50, 150, 400}, 1'000, 2'000, 5'000));
  EXPECT_TRUE(model->products[0]->IsClaimable());
  EXPECT_TRUE(model->products[0]->IsHighlighted());
  EXPECT_FALSE(model->products[1]->IsClaimable());
  At(1'999);
  EXPECT_FALSE(mapper->MapSingle(Mission(12, 10, {50}, 1'000, 2'000, 5'000))->products[0]->IsClaimable());
}

TEST_F(CommunityMissionPresentationTest, TheScreenShowsAnActiveMissionAndClosesOnAnyOther) {
  // At second 1'000 mission 12 has been running since 500, 13 starts at 2'000 and 99 does not
  // exist. The last two are not failures: the presenter asks the router to close the screen.
  Missions(R"({"12": {"communityMissions": {"isEnabled": true, "startTimestamp": 500, "endTimestamp": 5000,
              "products": {"1470": {"threshold": 50}}}}, "13": {"communityMissions": {"isEnabled": true, "startTimestamp": 2000,
              "products": {"1470": {"threshold": 50}}}}})");
  MakeScreen();
  Await(screen->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"loaded 12"}));
  for (std::int64_t id : {13, 99}) {
    SCOPED_TRACE(id);
    calls.clear();
    Await(screen->LoadDataAsync(id));
    EXPECT_EQ(calls, (Lines{"close animated"}));
  }
  cache->Delete("CommunityMission");
  server.Script("GET", "api/v1/content/missions/community", {.status = 500, .times = 1});
  calls.clear();
  Await(screen->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"load failed"}));
}

TEST_F(CommunityMissionPresentationTest, AClaimAtTheStandInGoesToTheRewardRouterThenAnnouncesTheMission) {
  Missions(R"({"12": {"communityMissions": {"isEnabled": true, "claimTimestamp": 900,
              "products": {"1470": {"threshold": 50}, "1471": {"threshold": 150}}}}})");
  Listen<Progression::RoutingRewardRequestMessage>("reward request", [](const Progression::RoutingRewardRequestMessage& m) {
    return std::to_string(m.entityReferences ? m.entityReferences->size() : 0);
  });
  Listen<CommunityMissionClaimedMessage>("claimed", [](const CommunityMissionClaimedMessage& m) {
    return std::to_string(m.communityMissionId);
  });
  Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
  Await(Get<Orvex::Economy::IProductGetAllAction>()->ProcessAsync());
  MakeScreen();
  Await(screen->LoadDataAsync(12));
  server.ClearRecord();
  Await(screen->PurchaseProductAsync(1470, 71470, 1, nullptr));
  const auto buys = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_NE(buys[0].body.find("71470"), std::string::npos);
  // The order matters: the reward request goes out before the claimed message, which makes a tile
  // of this mission reload.
  EXPECT_EQ(log, (Lines{"reward request:1", "claimed:12"}));
  // The stand-in lists the claim among the limited purchases.
  EXPECT_NE(server.Economy("coach").find("\"productId\":1470"), std::string::npos);

  log.clear();
  // An accepted purchase that brings nothing back counts as a failed claim, just like the 400
  // after it. Both tell the view, and neither sends a reward request or a claimed message.
  server.Script("POST", "api/v2/user/payment/buy", {.body = "[]", .times = 1});
  Await(screen->PurchaseProductAsync(1471, 71471, 1, nullptr));
  server.Script("POST", "api/v2/user/payment/buy", {.status = 400, .body = R"({"code":"payment-invalidprice"})", .times = 1});
  Await(screen->PurchaseProductAsync(1471, 71471, 1, nullptr));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "not bought"), 2);

  // Once the rewards have been presented the screen loads the mission again.
  calls.clear();
  bus->Publish(Progression::RewardHandlingStoppedMessage{});
  EXPECT_TRUE(engine.PumpUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, (Lines{"loaded 12"}));
}

TEST_F(CommunityMissionPresentationTest, TheTileFollowsTheClaimPeriodOnTheTicksAndHidesAtTheEnd) {
  Missions(R"({"12": {"communityMissions": {"isEnabled": true, "startTimestamp": 500, "claimTimestamp": 2000,
              "endTimestamp": 5000, "products": {"1470": {"threshold": 50}, "1471": {"threshold": 150}}}}})");
  MakeTile();
  // The load reads this clock, while the ticks carry their own time. It stays at 1'500 to the end
  // of the test, which is why the reload at the bottom finds the mission running although the
  // ticks have gone on to 5'002.
  At(1'500);
  Await(tile->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"reward 1470", "shown", "loaded 12", "style 2"}));
  EXPECT_TRUE(tile->ticking());
  calls.clear();
  ticker->Tick(1'999);
  EXPECT_TRUE(calls.empty());  // no change of state, nothing redrawn
  ticker->Tick(2'001);
  // 2'001 is the first second after the claim time. The data and the style come again, but the
  // reward is not set a second time.
  EXPECT_EQ(calls, (Lines{"shown", "loaded 12", "style 3"}));
  calls.clear();
  ticker->Tick(5'001);
  EXPECT_EQ(calls, (Lines{"hidden"}));
  // Past the end the tile leaves the ticker, so the tick at 5'002 finds no listener.
  EXPECT_FALSE(tile->ticking());
  calls.clear();
  ticker->Tick(5'002);
  EXPECT_TRUE(calls.empty());

  // A claim of another mission reloads nothing; one of this mission reloads the tile.
  bus->Publish(Claimed(13));
  // A reload would reach the view some frames after the message, so a few frames run before the
  // silence is checked.
  engine.RunFrames(5);
  EXPECT_TRUE(calls.empty());
  bus->Publish(Claimed(12));
  EXPECT_TRUE(engine.PumpUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls.front(), "reward 1470");
}

TEST_F(CommunityMissionPresentationTest, TheTileHidesWithoutItsMissionOrOnAFailure) {
  // A disabled entry drops out of the list, while the missing variable below makes the read fail;
  // the tile answers both by hiding.
  Missions(R"({"12": {"communityMissions": {"isEnabled": false}}})");
  MakeTile();
  Await(tile->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"hidden"}));
  calls.clear();
  NoMissions();
  Await(tile->LoadDataAsync(12));
  EXPECT_EQ(calls, (Lines{"hidden"}));
}

}  // namespace
}  // namespace VNT::Missions::Community

// The weekend league tile: its phase table against scripted seasons of 42, the tap of each phase,
// what reloads it, its listeners' order, and its view on engine components.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/weekendleague/WeekendLeagueTile.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;
using Phase = IWeekendLeagueTileView::ViewState;
using Orvex::Economy::BalanceViewModelPtr;

// Four days of 86400 s before kNow, so Wednesday 10:00 UTC. The scripted window opens on Saturday
// at 00:00 and closes on Monday at 00:00.
constexpr std::int64_t kWednesday = 1736676000 - 4 * 86400;  // no weekend window open
// The amount of the product's single price; the phase table uses 50 and 49 points to stand on
// either side of it.
constexpr std::int64_t kPrice = 50;

class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool active = true;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Hands out the address of `active`, so a flip made by a test shows at the next lookup. Any
    // other name, or this name asked for as another type, finds nothing.
    return name == "Season.WeekendLeague.Active" && type == Engine::TypeOf<bool>() ? &active : nullptr;
  }
};

// The session's balances, with every listener change written down.
class RecordedBalances final : public Orvex::Economy::IUserBalances {
 public:
  // Written before the call is forwarded, in call order. The number is the currency id, so the
  // points appear as 18 and not as their balance id 80.
  Strings listeners;
  // The fixture's own balances, not a copy: amounts changed there also reach listeners that were
  // added through this wrapper.
  std::shared_ptr<Orvex::Economy::UserBalances> inner;
  explicit RecordedBalances(std::shared_ptr<Orvex::Economy::UserBalances> balances) : inner(std::move(balances)) {}
  const Orvex::Economy::BalanceViewModelList& current() const override { return inner->current(); }
  void SetCurrent(Orvex::Economy::BalanceViewModelList value) override { inner->SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return inner->onUpdated(); }
  void Reset() override { inner->Reset(); }
  void AddBalanceListener(std::shared_ptr<Orvex::Economy::IBalanceUpdateListener> l, std::int64_t c) override {
    listeners.push_back("add balance " + std::to_string(c));
    inner->AddBalanceListener(std::move(l), c);
  }
  void RemoveBalanceListener(const std::shared_ptr<Orvex::Economy::IBalanceUpdateListener>& l, std::int64_t c) override {
    listeners.push_back("remove balance " + std::to_string(c));
    inner->RemoveBalanceListener(l, c);
  }
  void AddBalanceReplenishmentListener(std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener> l, std::int64_t c) override {
    listeners.push_back("add refill " + std::to_string(c));
    inner->AddBalanceReplenishmentListener(std::move(l), c);
  }
  void RemoveBalanceReplenishmentListener(const std::shared_ptr<Orvex::Economy::IBalanceReplenishmentUpdateListener>& l,
                                          std::int64_t c) override {
    listeners.push_back("remove refill " + std::to_string(c));
    inner->RemoveBalanceReplenishmentListener(l, c);
  }
  void AddAmount(std::int64_t c, std::int64_t a, std::int64_t h) override { inner->AddAmount(c, a, h); }
  BalanceViewModelPtr GetBalanceByCurrency(std::int64_t c) const override { return inner->GetBalanceByCurrency(c); }
  void AddOrUpdateBalance(BalanceViewModelPtr v) override { inner->AddOrUpdateBalance(std::move(v)); }
  void AddOrUpdateBalanceReplenishment(std::int64_t id, std::int64_t b, std::int64_t t) override { inner->AddOrUpdateBalanceReplenishment(id, b, t); }
  void DeleteBalanceReplenishment(std::int64_t b) override { inner->DeleteBalanceReplenishment(b); }
  void RetainBalances(const std::vector<std::int64_t>& ids) override { inner->RetainBalances(ids); }
};

// Four steps; `reached` current with two rewards, its neighbours previous and next.
class Track final : public ISeasonRewardTrackRewardViewModelMapper {
 public:
  // An index, not a rank. Step i has rank 4 - i, so 1 makes rank 3 current with rank 4 previous
  // and rank 2 next. At 3 the current step is rank 1 and no step is next.
  int reached = 1;
  bool empty = false;
  // The arguments are ignored, so nulls will do. Both fields are read on each call, so a change
  // made after binding takes effect at the next load. Every call builds new objects, so pointers
  // can be compared within one result but not across two.
  SeasonRewardTrackRewardViewModelList MapMany(std::int32_t, const SeasonViewModelPtr&, const SeasonRewardTrackDefinitionPtr&) override {
    SeasonRewardTrackRewardViewModelList steps;
    if (empty) return steps;
    for (int i = 0; i < 4; ++i) {
      auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
      step->rank = 4 - i;
      for (int r = 0; r < 2; ++r) {
        auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
        // Keeps the ids distinct across steps: rank 3 carries 30 and 31, rank 2 carries 20 and 21.
        reward->id = 10 * step->rank + r;
        step->rewardViewModels.push_back(reward);
      }
      step->isCurrent = i == reached;
      step->isPrevious = i == reached - 1;
      step->isNext = i == reached + 1;
      steps.push_back(step);
    }
    return steps;
  }
};
// A null definition is enough because Track builds its steps without looking at one.
class NoDefinitions final : public ISeasonRewardTrackDefinitionCollection {
 public:
  SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode) override { return nullptr; }
};

// Flattens each callback into one string, so a single comparison covers number, order and content.
// The season is not written down; the tests judge it by the phase.
class TileView final : public IWeekendLeagueTileView {
 public:
  Strings calls;
  static std::string Rank(const SeasonRewardTrackRewardViewModelPtr& step) { return step ? std::to_string(step->rank) : "none"; }
  void DidLoadData(ViewState state, const SeasonViewModelPtr&, const BalanceViewModelPtr& balance, const SeasonRewardTrackRewardViewModelPtr& current,
                   const SeasonRewardTrackRewardViewModelPtr& next) override {
    // The phase is written as its enum number, so reordering ViewState changes the expected
    // literals, such as phase 5 for Claim. A balance that is null or has no currency reads as
    // none.
    calls.push_back("phase " + std::to_string(static_cast<int>(state)) + ", balance " +
                    (balance && balance->currency ? std::to_string(balance->currency->id) : "none") + ", ranks " + Rank(current) + " to " +
                    Rank(next));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Starts each test at tier 9, which is not locked, with a price of 50 and no balance of
// qualification points. What a test then adds in points, season and clock decides the phase.
class LeagueTileTest : public Testing::WeekendLeagueTest {
 protected:
  void SetUp() override {
    WeekendLeagueTest::SetUp();
    SetTier(9);
    auto price = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    price->push_back({.id = 760, .amount = kPrice, .currency = nullptr});
    product->prices = price;
  }
  void TearDown() override {
    // Takes the tile's listeners off the shared ticker and balances before the base teardown. The
    // check covers a test that has already reset the tile.
    if (tile) tile->Unbind();
    WeekendLeagueTest::TearDown();
  }
  void SetTier(std::int32_t level) {
    auto model = std::make_shared<Orvex::Content::TierViewModel>();
    model->level = level;
    tier->SetCurrent(model);
  }
  void HoldPoints(std::int64_t amount) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = kQualificationPoints;
    // Balance 80 is separate from the tokens' balance 70, so the points can be dropped without
    // touching the tokens.
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(80, currency);
    balance->amount = amount;
    balances->AddOrUpdateBalance(balance);
  }
  // The season of 42: `id` 0 unregistered, from `start` to `end`.
  void ScriptSeason(std::int64_t id, std::int64_t start, std::int64_t end) {
    // Going through `first` puts this season ahead of Script's default one while the other answers
    // stay. Both times are absolute seconds, not offsets from kNow as in Script.
    Script(54000, "[]", [&] {
      Answer("GET", "api/v1/franchises/42/seasons/4",
             R"({"id": )" + std::to_string(id) + R"(, "franchiseId": 42, "startTimestamp": )" + std::to_string(start) +
                 R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 4})");
    });
  }
  void Bind() {
    // Overwrites `tile`, so a test that binds again has to unbind the old one first, or its
    // listeners would stay registered. The presenter gets the recording wrapper in place of the
    // plain balances.
    tile = std::make_shared<WeekendLeagueTilePresenter>(Orvex::Core::MessageBus::Default(), franchise, tier, recorded, Get<ISeasonGetAction>(),
                                                        Get<ISeasonViewModelMapper>(), track, serverClock, ticker, remote,
                                                        std::make_shared<NoDefinitions>());
    tile->SetProductViewModel(product);
    tile->Bind(view);
  }
  // Whether a load started (or already ended) since the view had `before` calls.
  bool Reloaded(std::size_t before) {
    // `before` has to be taken ahead of the trigger: a load that ended at once no longer shows in
    // isLoading, and the extra call is its trace. A running one is pumped to its end so that its
    // callback counts and it does not cause the next trigger's load to be dropped.
    if (tile->isLoading()) {
      EXPECT_TRUE(engine.PumpUntil([&] { return !tile->isLoading(); }));
    }
    return view->calls.size() > before;
  }

  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<RecordedBalances> recorded = std::make_shared<RecordedBalances>(balances);
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<Track> track = std::make_shared<Track>();
  std::shared_ptr<TileView> view = std::make_shared<TileView>();
  std::shared_ptr<Orvex::Economy::ProductViewModel> product = std::make_shared<Orvex::Economy::ProductViewModel>();
  std::shared_ptr<WeekendLeagueTilePresenter> tile;
};

// The first rows show what takes precedence: a running season and 100 points count for nothing
// while the switch is off or the tier is 10. For an unregistered franchise 50 points meet the
// price of 50; with 49 the window decides, giving Open on Wednesday and Unavailable on Sunday.
TEST_F(LeagueTileTest, ThePhaseTableGivesTheBalanceAndTheTap) {
  struct Case {
    const char* name;
    bool active;
    std::int32_t tierLevel;
    std::int64_t now;
    std::int64_t seasonId;
    // Offsets from the row's own `now`, so an endIn of -1 is a season that ended one second ago.
    std::int64_t startIn, endIn;
    std::int64_t points;  // -1: no balance of qualification points
    Phase phase;
    const char* balance;
    // Empty means that the tap must leave no route at all.
    Strings taps;
  };
  const std::vector<Case> cases = {
      {"switched off", false, 3, kNow, 311, -3600, 3600, 100, Phase::ComingSoon, "18", {}},
      {"tier 10", true, 10, kNow, 311, -3600, 3600, 100, Phase::Locked, "18", {"IWeekendLeagueLockedExplanationView"}},
      {"tier 9 without points", true, 9, kNow, 0, 0, 0, -1, Phase::Unavailable, "none", {"IWeekendLeagueRegisterView"}},
      {"registered before the start", true, 9, kWednesday, 311, 3600, 54000, 0, Phase::Registered, "17", {"IWeekendLeagueRegisterView"}},
      {"running", true, 9, kNow, 311, -3600, 3600, 0, Phase::Active, "17", {"IWeekendLeagueView"}},
      {"ended", true, 9, kNow, 311, -54000, -1, 0, Phase::Claim, "18", {"IWeekendLeagueRewardClaimView"}},
      {"points equal to the price", true, 9, kNow, 0, 0, 0, kPrice, Phase::Registerable, "18", {"IWeekendLeagueRegisterView"}},
      {"below it without a window", true, 9, kWednesday, 0, 0, 0, kPrice - 1, Phase::Open, "18", {"IWeekendLeagueRegisterView"}},
      {"below it with a window", true, 9, kNow, 0, 0, 0, kPrice - 1, Phase::Unavailable, "18", {"IWeekendLeagueRegisterView"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (tile) tile->Unbind();
    remote->active = c.active;
    SetTier(c.tierLevel);
    SetServerNow(c.now);
    // Takes balance ids, so 70 keeps the tokens and the points of the row before go. Without it
    // the row without points would still hold the 100 of its predecessor and not show a balance of
    // none.
    balances->RetainBalances({70});
    if (c.points >= 0) HoldPoints(c.points);
    ScriptSeason(c.seasonId, c.now + c.startIn, c.now + c.endIn);
    // The rows share one view, and the count below has to cover this row's load alone.
    view->calls.clear();
    Bind();
    Result(tile->LoadDataAsync());
    // An ASSERT, since calls[0] is read below. It also shows that binding and loading together
    // give the view a single callback.
    ASSERT_EQ(view->calls.size(), 1u);
    EXPECT_EQ(tile->viewState(), c.phase);
    // Track's steps do not depend on the phase, so index 1 gives ranks 3 and 2 in every row.
    EXPECT_EQ(view->calls[0], "phase " + std::to_string(static_cast<int>(c.phase)) + ", balance " + c.balance + ", ranks 3 to 2");
    router->routes.clear();
    tile->HandleOnTileTap();
    // Compared right after the tap, so the request has to pass through the bus to RouteLog without
    // any pumping.
    EXPECT_EQ(router->routes, c.taps);
  }
}

// With 1000 points, no season and no open window, the missing price list is what keeps the tile at
// Open. No price therefore counts as one that cannot be met, not as free.
TEST_F(LeagueTileTest, AProductWithoutAPriceIsNeverRegisterable) {
  product->prices.reset();
  SetServerNow(kWednesday);
  HoldPoints(1000);
  ScriptSeason(0, 0, 0);
  Bind();
  Result(tile->LoadDataAsync());
  EXPECT_EQ(tile->viewState(), Phase::Open);
}

// The season ended a second ago, hence Claim, phase 5, in both lines. At index 3 the current step
// is rank 1 with nothing after it, so the pair moves back to ranks 2 and 1 and the current step
// arrives as the second of the two. With no steps the view is still called, with two nulls.
TEST_F(LeagueTileTest, TheTopRankPairsPreviousWithCurrentAndNoStepsPairNothing) {
  ScriptSeason(311, kNow - 54000, kNow - 1);
  HoldPoints(0);
  Bind();
  track->reached = 3;
  Result(tile->LoadDataAsync());
  track->empty = true;
  Result(tile->LoadDataAsync());
  EXPECT_EQ(view->calls, (Strings{"phase 5, balance 18, ranks 2 to 1", "phase 5, balance 18, ranks none to none"}));
}

// One tile goes from Registered to Active while each possible trigger is fired in turn. The order
// of the steps matters, because which balance change reloads depends on the phase reached before.
TEST_F(LeagueTileTest, ReloadsFollowThePhaseTierSeasonsAndTheShownBalance) {
  SetServerNow(kWednesday);
  HoldPoints(0);
  ScriptSeason(311, kWednesday + 10, kWednesday + 54000);
  Bind();
  // Bind listens to both currencies before anything is loaded, points ahead of tokens and the
  // refill ahead of the balance. Which of them causes a reload is settled later by the balance on
  // show.
  EXPECT_EQ(recorded->listeners, (Strings{"add refill 18", "add balance 18", "add refill 17", "add balance 17"}));
  Result(tile->LoadDataAsync());
  ASSERT_EQ(tile->viewState(), Phase::Registered);

  std::size_t before = view->calls.size();
  // Five seconds in, the season has not started, so the phase is still Registered and the tick
  // must not cost a request.
  ticker->listeners.front()->Tick(kWednesday + 5);
  EXPECT_FALSE(Reloaded(before)) << "the same phase";
  // The season starts (the view model's start is the server's + 1): the clock alone moves the phase.
  SetServerNow(kWednesday + 11);
  // The server's start is +10 and the view model's +11. Clock and tick are both set to +11, so the
  // check on the tick and the load that follows see the same second.
  ticker->listeners.front()->Tick(kWednesday + 11);
  EXPECT_TRUE(Reloaded(before));
  ASSERT_EQ(tile->viewState(), Phase::Active);

  before = view->calls.size();
  recorded->AddAmount(kQualificationPoints, 5, 5);
  EXPECT_FALSE(Reloaded(before)) << "points are not shown while active";
  recorded->AddAmount(kTokens, 1, 2);
  EXPECT_TRUE(Reloaded(before)) << "tokens are";

  before = view->calls.size();
  // Raises the event by hand while the tier model stays at 9, so the reload answers the event
  // itself and the phase remains Active.
  tier->onTierChanged().Raise(9, 8);
  EXPECT_TRUE(Reloaded(before));

  // Joined and claimed messages carry their mode in the settings, the updated one in the season.
  // With QuickGame none of the three may reload, with WeekendLeague each must.
  for (MatchMode mode : {MatchMode::QuickGame, MatchMode::WeekendLeague}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto settings = std::make_shared<SeasonSettings>();
    settings->matchMode = mode;
    auto season = std::make_shared<Season>();
    season->matchMode = mode;
    SeasonJoinedMessage joined;
    joined.settings = settings;
    SeasonClaimedMessage claimed;
    claimed.settings = settings;
    SeasonUpdatedMessage updated;
    updated.season = season;
    const bool reloads = mode == MatchMode::WeekendLeague;
    before = view->calls.size();
    Orvex::Core::MessageBus::Default()->Publish(joined);
    EXPECT_EQ(Reloaded(before), reloads);
    // Taken anew before every message; otherwise the call added by the joined message would let
    // the next check pass without a reload.
    before = view->calls.size();
    Orvex::Core::MessageBus::Default()->Publish(claimed);
    EXPECT_EQ(Reloaded(before), reloads);
    before = view->calls.size();
    Orvex::Core::MessageBus::Default()->Publish(updated);
    EXPECT_EQ(Reloaded(before), reloads);
  }

  // Drops the entries from Bind so that the comparison sees the removals alone.
  recorded->listeners.clear();
  tile->Unbind();
  // Both currencies are released whatever the phase, points first again, but within each the
  // balance now goes before the refill.
  EXPECT_EQ(recorded->listeners, (Strings{"remove balance 18", "remove refill 18", "remove balance 17", "remove refill 17"}));
  EXPECT_TRUE(ticker->listeners.empty());
  // Leaves TearDown nothing to unbind a second time.
  tile.reset();
}

// The mark is the tile's loading flag. If a failed request left it set, every later load would be
// dropped and the tile could not recover.
TEST_F(LeagueTileTest, LoadsAreDroppedWhileOneRunsAndAFailureClearsTheMark) {
  HoldPoints(0);
  Script(54000, "[]", [&] { Answer("GET", "api/v1/franchises/42/seasons/4", R"({"code": "server-error"})", 500); });
  Bind();
  // Both loads are started before either is awaited, so the second meets the mark of the first and
  // ends without a callback of its own.
  auto first = tile->LoadDataAsync();
  auto second = tile->LoadDataAsync();
  Result(std::move(second));
  Result(std::move(first));
  EXPECT_EQ(view->calls, (Strings{"failed"})) << "the second load was dropped";
  EXPECT_FALSE(tile->isLoading());
  // Replaces the 500 answer with a running season and clears the cache, so the next load can
  // succeed and add the second call.
  ScriptSeason(311, kNow - 3600, kNow + 3600);
  Result(tile->LoadDataAsync());
  EXPECT_EQ(view->calls.size(), 2u) << "the failure left the tile loadable";
}

// Drives the engine view directly, without a presenter, and passes null for season and balance,
// which the view has to accept.
TEST_F(LeagueTileTest, TheViewShowsThePhasesElementsAndInClaimTheReachedRanksRewards) {
  auto root = Engine::GameObject::Create("Tile");
  auto tileView = root->AddComponent<WeekendLeagueTileView>();
  auto claimPart = Engine::GameObject::Create("Claim", root.get());
  auto tokensPart = Engine::GameObject::Create("Tokens", root.get());
  // An element is active when the phase is in its list, and one element may serve several phases.
  // The view gets plain pointers here, while the locals keep the objects alive.
  tileView->_viewStateElements = {{{Phase::Claim}, claimPart.get()}, {{Phase::Registered, Phase::Active}, tokensPart.get()}};
  std::vector<std::shared_ptr<Orvex::Content::RewardBindableView>> slots;
  // Three slots for steps that carry two rewards each, so the last one shows what happens to a
  // slot without a reward.
  for (int i = 0; i < 3; ++i) {
    slots.push_back(Engine::GameObject::Create("Slot", root.get())->AddComponent<Orvex::Content::RewardBindableView>());
    tileView->_rewardBindableView.emplace_back(slots.back().get());
  }
  Track steps;
  // At index 1, below[1] is rank 3 and current, below[2] is rank 2 and next: the pair the
  // presenter passes below the top rank.
  const auto below = steps.MapMany(0, nullptr, nullptr);
  tileView->DidLoadData(Phase::Active, nullptr, nullptr, below[1], below[2]);
  EXPECT_FALSE(claimPart->ActiveSelf());
  EXPECT_TRUE(tokensPart->ActiveSelf());
  EXPECT_EQ(slots[0]->model, nullptr) << "rewards only in Claim";
  tileView->DidLoadData(Phase::Claim, nullptr, nullptr, below[1], below[2]);
  EXPECT_TRUE(claimPart->ActiveSelf());
  EXPECT_FALSE(tokensPart->ActiveSelf());
  EXPECT_EQ(slots[0]->model, below[1]->rewardViewModels[0]) << "the current step's while a next one exists";
  EXPECT_EQ(slots[1]->model, below[1]->rewardViewModels[1]);
  // The step has rewards 30 and 31 and no third, so this slot stays without a model.
  EXPECT_EQ(slots[2]->model, nullptr);
  steps.reached = 3;
  const auto top = steps.MapMany(0, nullptr, nullptr);
  // Passed as the presenter pairs them at the top: top[2] is rank 2 and previous, top[3] is rank 1
  // and current. The rewards must now come from the second argument, so the first slot gets reward
  // 10 and not 20.
  tileView->DidLoadData(Phase::Claim, nullptr, nullptr, top[2], top[3]);
  EXPECT_EQ(slots[0]->model, top[3]->rewardViewModels[0]) << "at the top rank the top step's";
}

}  // namespace
}  // namespace VNT::Modes

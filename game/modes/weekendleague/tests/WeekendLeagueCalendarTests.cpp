// The weekend league calendar: the slot boundaries and forecasts of the mapper, the slot each
// position shows, and the presenter against the stand-in's scripted season of 42.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/logic/EconomyMessages.h"
#include "game/modes/weekendleague/WeekendLeagueCalendar.h"
#include "game/modes/weekendleague/bootstrap/WeekendLeagueRegistrators.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;
using Kind = WeekendLeagueCalendarSlot::Kind;

// Turns a slot's kind into the word the expected lists use, so a failed comparison reads as text.
// The switch has no default, which lets a compiler warn when a kind is added; a value outside the
// enum ends as "?".
const char* Name(Kind kind) {
  switch (kind) {
    case Kind::Past: return "past";
    case Kind::Current: return "current";
    case Kind::Replenishing: return "replenishing";
    case Kind::Eligible: return "eligible";
    case Kind::Ineligible: return "ineligible";
  }
  return "?";
}

// Stands in for the calendar screen and writes down what the presenter tells it, so a test
// compares the whole sequence of calls. Only a successful load replaces `last`; "no data" and
// "failed" leave it, which lets a test check that the presenter keeps its earlier view model as
// well.
class CalendarView final : public IWeekendLeagueCalendarView {
 public:
  Strings calls;
  WeekendLeagueCalendarViewModelPtr last;
  void DidLoadData(const WeekendLeagueCalendarViewModelPtr& viewModel) override {
    last = viewModel;
    // Index 4 with ten match view models becomes "loaded next 4, 10 slots". The view model must
    // not be null here, as it is read without a check.
    calls.push_back("loaded next " + std::to_string(viewModel->nextOpponentMatchIndex) + ", " + std::to_string(viewModel->matchViewModels.size()) +
                    " slots");
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

// Counts the toasts published on the bus it is subscribed to, to tell a failure shown to the
// player from one that is only logged.
class ToastCount final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  int count = 0;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage&) override { ++count; }
};

// Runs the real presenter and mapper, resolved through the league's registrators, against scripted
// server answers and the fixed time kNow.
class CalendarTest : public Testing::WeekendLeagueTest {
 protected:
  // The base fixture sets up first; then both registrators add to the shared container instance,
  // from which Get resolves the mapper and the presenter.
  void SetUp() override {
    WeekendLeagueTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTModesWeekendLeagueDependencyRegistrator().Register(container);
    VNTModesWeekendLeaguePresentationDependencyRegistrator().Register(container);
  }
  void TearDown() override {
    // Tests that only map never bind a presenter, hence the check. Unbinding comes before the base
    // tears down, so the presenter is detached while the fixture's services still exist.
    if (presenter) presenter->Unbind();
    WeekendLeagueTest::TearDown();
  }
  void Bind() {
    // The cast to the concrete class gives the tests access to the pending opponent, the kept view
    // model and the tap handler. Each call resolves a new presenter.
    presenter = std::dynamic_pointer_cast<WeekendLeagueCalendarPresenter>(Get<IWeekendLeagueCalendarPresenter>());
    presenter->Bind(view);
  }
  // The season view model of 42 as the server answers it, ending `endIn` seconds from now.
  SeasonViewModelPtr SeasonEndingIn(std::int64_t endIn, int played = 4) {
    auto settings = std::make_shared<SeasonSettings>();
    settings->id = 21;
    settings->matchMode = MatchMode::WeekendLeague;
    // Cron fields: midnight on day 6, Saturday, to midnight on day 1, Monday. The timestamps below
    // are set separately and do not follow from these schedules.
    settings->startSchedule = "0 0 * * 6";
    settings->endSchedule = "0 0 * * 1";
    auto season = std::make_shared<Season>();
    season->id = 311;
    // The whole record is put into wins; losses and draws are not set. The number of matches
    // played in the season is therefore `played`.
    season->wins = played;
    season->startTimestamp = kNow - 50000;
    // Counted from kNow and not from the real clock, so the number of refills that fit before the
    // end is the same on each run.
    season->endTimestamp = kNow + endIn;
    season->matchMode = MatchMode::WeekendLeague;
    return Get<ISeasonViewModelMapper>()->MapSingle(settings, season);
  }
  // Weekend-league matches `from` down to `from - count + 1`, newest first, as the recent matches come.
  static std::vector<MatchPtr> Recent(int from, int count) {
    std::vector<MatchPtr> matches;
    // From 61 with a count of 4 this gives 61, 60, 59, 58. A count of 0 gives an empty list.
    for (int id = from; id > from - count; --id) {
      auto match = std::make_shared<Match>();
      match->id = id;
      match->matchMode = MatchMode::WeekendLeague;
      match->homeFranchiseId = 42;
      match->awayFranchiseId = 8;
      matches.push_back(match);
    }
    return matches;
  }
  // The two sides of the recent matches and their owners.
  static std::vector<Account::FranchisePtr> Franchises() {
    std::vector<Account::FranchisePtr> sides;
    for (std::int64_t id : {42, 8}) {
      auto franchise = std::make_shared<Account::Franchise>();
      franchise->id = id;
      // The owner's id is the franchise's plus 100, so 42 belongs to 142 and 8 to 108. Users() has
      // to list the same two ids or the owners would not be found.
      franchise->userId = id + 100;
      sides.push_back(franchise);
    }
    return sides;
  }
  static std::vector<Account::UserPtr> Users() {
    std::vector<Account::UserPtr> owners;
    for (std::int64_t id : {142, 108}) {
      auto owner = std::make_shared<Account::User>();
      owner->id = id;
      owners.push_back(owner);
    }
    return owners;
  }
  WeekendLeagueCalendarViewModelPtr Map(const SeasonViewModelPtr& season, const std::vector<MatchPtr>& matches) {
    return Get<IWeekendLeagueCalendarViewModelMapper>()->Map(42, nullptr, nullptr, matches, Users(), Franchises(), season, kTokens);
  }
  // "past" … one name per slot, with a playable slot's needed tokens, forecast seconds and text index.
  static Strings Slots(const WeekendLeagueCalendarViewModel& viewModel, std::int64_t now) {
    Strings slots;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(viewModel.matchViewModels.size()); ++i) {
      // The kind comes from the collection view's own static function, so the tests judge a slot
      // by the same rule as the calendar's cells and need no view object for it.
      const auto slot = WeekendLeagueCalendarCollectionView::GetSlot(viewModel, i);
      std::string line = Name(slot.kind);
      if (slot.kind == Kind::Current || slot.kind == Kind::Replenishing) {
        line += " needs " + std::to_string(slot.balanceAmount);
        // The seconds are relative to `now`, so a negative number means the forecast moment has
        // passed and the token is already there. A slot without a balance view model has no
        // forecast, which happens when the refill cap is 0.
        line += slot.balanceViewModel ? " in " + std::to_string(slot.balanceViewModel->GetTimeUntilReplenishment(now)) : " no forecast";
      }
      if (slot.kind == Kind::Replenishing) line += " text " + std::to_string(slot.unlockIndex);
      slots.push_back(line);
    }
    return slots;
  }

  std::shared_ptr<CalendarView> view = std::make_shared<CalendarView>();
  std::shared_ptr<WeekendLeagueCalendarPresenter> presenter;
};

TEST_F(CalendarTest, TheMapperLaysOutTheSeasonBetweenThePlayedMatchesTheRefillsAndTheSeasonsEnd) {
  // 10 fixtures, 4 played, one token, a refill every 10800 s with the next one 7200 s away, the cap 3.
  struct Case {
    const char* what;
    std::int64_t endIn;
    // The two "last" values are exclusive ends. With next 4, lastReplenishing 7 and lastEligible
    // 10, slot 4 is current, 5 and 6 are replenishing, and 7 to 9 are eligible. When
    // lastReplenishing is not above next, as with 3, there is no replenishing slot at all.
    std::int32_t next, lastReplenishing, lastEligible;
    Strings slots;
  };
  // Each case starts with the same four played slots, so the table lists only what differs from
  // slot 4 on.
  const Strings past(4, "past");
  auto with = [&past](Strings rest) {
    Strings all = past;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // Refills fall 7200, 18000, 28800, 39600 and 50400 s from now. All five fit into 54000 s, and
  // with the one token held they cover six matches: 4 + 6 = 10. If the season ends in 3600 s none
  // fits, so the held token covers slot 4 alone and the eligible range ends at 5.
  const Case cases[] = {
      {"the season ends in 54000 s", 54000, 4, 7, 10,
       with({"current needs 1 in -3600", "replenishing needs 2 in 7200 text 5", "replenishing needs 3 in 18000 text 6", "eligible", "eligible",
             "eligible"})},
      {"the season ends before the next refill", 3600, 4, 3, 5,
       with({"current needs 1 in -3600", "ineligible", "ineligible", "ineligible", "ineligible", "ineligible"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mapped = Map(SeasonEndingIn(c.endIn), Recent(61, 4));
    EXPECT_EQ(mapped->ownFranchiseId, 42);
    EXPECT_EQ(mapped->nextOpponentMatchIndex, c.next);
    EXPECT_EQ(mapped->lastReplenishingMatchIndex, c.lastReplenishing);
    EXPECT_EQ(mapped->lastEligibleMatchIndex, c.lastEligible);
    // One forecast for each token up to the cap of 3. The last refill was 3600 s ago and each
    // further token adds a cycle: -3600, then -3600 + 10800 = 7200, then 18000.
    EXPECT_EQ(mapped->balanceViewModels.size(), 3u);
    EXPECT_EQ(Slots(*mapped, kNow), c.slots);
  }

  // The slots: the played matches oldest first, then placeholders of the weekend league, weeks 1 to 10.
  const auto mapped = Map(SeasonEndingIn(54000), Recent(61, 4));
  ASSERT_EQ(mapped->matchViewModels.size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const auto& slot = mapped->matchViewModels[i];
    EXPECT_EQ(slot->week, static_cast<std::int32_t>(i) + 1);
    // The recent matches arrive as 61 down to 58 and are turned round, so slot 0 is match 58 and
    // slot 3 is match 61. The placeholders after them have no match yet and keep id 0.
    EXPECT_EQ(slot->id, i < 4 ? 58 + static_cast<std::int64_t>(i) : 0);
    EXPECT_EQ(slot->matchMode, MatchMode::WeekendLeague);
  }
  // A forecast is a copy: the balance itself keeps its cycle.
  EXPECT_EQ(balances->GetBalanceByCurrency(kTokens)->currency->settings.replenishmentCycleDuration, 10800);
  // The third forecast still carries the id and the held amount of the real balance. Only its
  // refill time is moved, so the amount must not be read as the tokens held at that time.
  EXPECT_EQ(mapped->balanceViewModels[2]->id, 70);
  EXPECT_EQ(mapped->balanceViewModels[2]->amount, 1);
}

TEST_F(CalendarTest, TheMapperHandlesNoCycleNoCapNoBalanceAndNoLimit) {
  struct Case {
    const char* what;
    // Run inside the loop, not when the table is built: it changes the fixture's balances or
    // settings just before the mapper is made.
    std::function<void()> setUp;
    int played;
    // Kept apart from `played` because the server may return more recent matches than the season's
    // record counts.
    std::size_t recent;
    std::int32_t next, lastReplenishing, lastEligible;
    std::size_t slots, forecasts;
    Strings firstPlayable;  // the slot at `next` and after it
  };
  // Without refills only held tokens count: 2 tokens give 4 + 2 = 6, so slot 4 is current, 5
  // eligible and 6 ineligible; 1 token gives 5. With no balance the eligible range ends at 4,
  // where the next match is, so even that slot is ineligible.
  const Case cases[] = {
      // A cycle of 0 seconds brings no refill: no division by 0, only the tokens held count.
      {"a refill cycle of 0 s", [this] { HoldTokens(2, 0, 3, 0); }, 4, 4, 4, 4, 6, 10, 3,
       {"current needs 1 in 0", "eligible", "ineligible"}},
      {"a negative refill cycle", [this] { HoldTokens(1, -60, 3, kNow - 30); }, 4, 4, 4, 4, 5, 10, 3, {"current needs 1 in -30", "ineligible"}},
      // No cap: no forecasts, the current slot is shown locked.
      {"a refill cap of 0", [this] { HoldTokens(1, 10800, 0, kNow - 3600); }, 4, 4, 4, 4, 10, 10, 0,
       {"current needs 1 no forecast", "eligible"}},
      // No balance of the tokens yet: nothing held and nothing refills.
      {"no token balance", [this] { balances = std::make_shared<Orvex::Economy::UserBalances>(); }, 4, 4, 4, 4, 4, 10, 0,
       {"ineligible"}},
      // More recent matches than the season's record: only the record's count is shown as played.
      {"six recent, four in the record", [] {}, 4, 6, 4, 7, 10, 10, 3, {"current needs 1 in -3600"}},
      // No limit of fixtures: the played matches alone, unnumbered.
      {"no fixture limit", [this] { settings->Clear(); }, 4, 4, 4, 7, 10, 4, 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.setUp();
    // The mapper is one instance: make it anew for the balances a case replaces.
    WeekendLeagueCalendarViewModelMapper mapper(franchise, balances, Get<Account::IUserViewModelMapper>(), Get<Account::IFranchiseViewModelMapper>(),
                                                Get<IMatchViewModelMapper>(), serverClock);
    const auto mapped =
        mapper.Map(42, nullptr, nullptr, Recent(61, static_cast<int>(c.recent)), Users(), Franchises(), SeasonEndingIn(54000, c.played), kTokens);
    EXPECT_EQ(mapped->nextOpponentMatchIndex, c.next);
    EXPECT_EQ(mapped->lastReplenishingMatchIndex, c.lastReplenishing);
    EXPECT_EQ(mapped->lastEligibleMatchIndex, c.lastEligible);
    EXPECT_EQ(mapped->matchViewModels.size(), c.slots);
    EXPECT_EQ(mapped->balanceViewModels.size(), c.forecasts);
    const Strings slots = Slots(*mapped, kNow);
    // Cuts out the slots from index 4 on, as many as the case lists. Both ends are clamped to the
    // size: without a fixture limit there are only 4 slots, both iterators land on the end and the
    // tail is empty, as that case expects.
    const Strings tail(slots.begin() + std::min<std::ptrdiff_t>(4, static_cast<std::ptrdiff_t>(slots.size())),
                       slots.begin() + std::min<std::ptrdiff_t>(4 + static_cast<std::ptrdiff_t>(c.firstPlayable.size()),
                                                                static_cast<std::ptrdiff_t>(slots.size())));
    EXPECT_EQ(tail, c.firstPlayable);
    // Only the case without a limit has exactly 4 slots. Its matches keep week 0, where the others
    // are numbered from 1.
    if (c.slots == 4) {
      for (const auto& slot : mapped->matchViewModels) EXPECT_EQ(slot->week, 0);
    }
    // The cases share one fixture, so each ends by putting back the usual tokens and the limit of
    // 10 fixtures. Without this the next case would inherit a cap of 0 or a missing limit.
    HoldTokens(1, 10800, 3, kNow - 3600);
    settings->Clear();
    auto limit = std::make_shared<Orvex::Content::SettingViewModel>();
    // The suffix is the match mode's number, the same 4 that the requests send as matchModes.
    limit->name = "MaxFixturesInSeason_4";
    limit->value = 10;
    settings->Add(limit->name, limit);
  }
}

TEST_F(CalendarTest, APlayableCellIsUnlockedWhenTheBalanceHoldsTheTokensItNeeds) {
  auto root = Engine::GameObject::Create("Root");
  // Each part hangs under one root and gets a RectTransform before any UI component is added to
  // it.
  auto part = [&root](const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto cellObject = part("Cell");
  auto cell = cellObject->AddComponent<WeekendLeagueCalendarCollectionViewReplenishingCell>();
  auto unlockObject = part("Unlock");
  auto lockedObject = part("Locked");
  auto unlock = unlockObject->AddComponent<Engine::CanvasGroup>();
  auto locked = lockedObject->AddComponent<Engine::CanvasGroup>();
  // The cell gets plain pointers to the two groups, while the shared pointers in this test keep
  // the components referenced until its end.
  cell->_unlockCanvasGroup = unlock.get();
  cell->_balanceReplenishmentCanvasGroup = locked.get();
  auto balance = balances->GetBalanceByCurrency(kTokens);
  struct Case {
    const char* what;
    std::int32_t required;
    Orvex::Economy::BalanceViewModelPtr balance;
    bool unlocked;
  };
  // The fixture's balance holds one token, so needing 1 unlocks and needing 2 does not. A missing
  // balance counts as locked, however little is needed.
  const Case cases[] = {
      {"1 needed, 1 held", 1, balance, true},
      {"2 needed, 1 held", 2, balance, false},
      {"no balance", 1, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The qualified name calls the playable base cell's Configure itself, without virtual
    // dispatch. The same cell is configured again for each case, so going from unlocked to locked
    // has to undo what the first case set.
    cell->BaseWeekendLeagueCalendarCollectionViewPlayableCell::Configure(c.required, c.balance, std::make_shared<VNT::Match::MatchViewModel>(),
                                                                      Orvex::CollectionView::IndexPath{}, false);
    EXPECT_EQ(cell->isUnlocked(), c.unlocked);
    // The groups are exact opposites: one is fully visible while the other is fully hidden. The
    // unlock group must also stop being interactable, since an invisible group could otherwise
    // still take taps.
    EXPECT_EQ(unlock->alpha(), c.unlocked ? 1.0f : 0.0f);
    EXPECT_EQ(locked->alpha(), c.unlocked ? 0.0f : 1.0f);
    EXPECT_EQ(unlock->interactable(), c.unlocked);
  }
}

TEST_F(CalendarTest, ThePresenterLoadsTheSeasonThenTheOpponentAndTheMatches) {
  Bind();
  // Forgets requests sent so far, so the count below covers this load alone.
  server.ClearRecord();
  Result(presenter->LoadDataAsync(kTokens));
  EXPECT_EQ(view->calls, Strings{"loaded next 4, 10 slots"});
  // The opponent is the away side of the first pending fixture. The tap on the next slot uses this
  // id for the comparison screen.
  EXPECT_EQ(presenter->pendingOpponentFranchiseId(), kOpponent);
  ASSERT_TRUE(view->last->opponentFranchiseViewModel);
  EXPECT_EQ(view->last->opponentFranchiseViewModel->id, kOpponent);
  ASSERT_TRUE(view->last->opponentUserViewModel);
  EXPECT_EQ(view->last->opponentUserViewModel->id, kOpponent + 100);
  EXPECT_EQ(view->last->lastEligibleMatchIndex, 10);
  const auto recent = server.RequestsTo("api/v1/matches/recent");
  // One request is enough for all played slots, as its amount equals the fixture limit of 10.
  ASSERT_EQ(recent.size(), 1u);
  EXPECT_EQ(recent.front().query, "franchiseId=42&amount=10&matchModes=4") << "at most the season's fixtures";

  struct Case {
    const char* what;
    std::function<void()> script;
    Strings calls;
  };
  // An empty pending list is a valid answer and gives "no data", while a failed pending read gives
  // "failed". The season's failure takes a third way and reaches neither the view nor the toasts.
  const Case cases[] = {
      {"no pending opponent", [this] { Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "[]"); }, {"no data"}},
      {"the pending read fails", [this] { Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "", 500); }, {"failed"}},
      // Read outside the policy: logged, no view call and no toast.
      {"the season read fails", [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); }, {}},
  };
  auto toasts = std::make_shared<ToastCount>();
  // The default bus outlives this test, so the counter is unsubscribed at the end.
  Orvex::Core::MessageBus::Default()->Subscribe(toasts);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script(54000, R"([{"id": 915, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 16}])", c.script);
    view->calls.clear();
    toasts->count = 0;
    Engine::ConsoleCapture log;
    // Await hands back the finished task instead of its result, so its state can be checked. The
    // load completes successfully even when a read fails, because the failure ends in the view or
    // in the log and not in the task.
    auto load = Await(presenter->LoadDataAsync(kTokens));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(view->calls, c.calls);
    // Neither an empty nor a failed load clears or replaces the view model, so taps are still
    // judged against the slots on screen.
    EXPECT_EQ(presenter->viewModel(), view->last) << "the last good load stays";
    if (c.calls.empty()) {
      EXPECT_EQ(toasts->count, 0);
      const auto logged = log.Texts(Engine::LogType::Exception);
      EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) { return line.find("seasons/4") != std::string::npos; }))
          << "the season's failure is logged";
    }
  }
  Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
}

TEST_F(CalendarTest, TapsOpenTheReportOfAPlayedSlotOrTheComparisonWithTheNextOpponent) {
  Bind();
  // Before the first load there is nothing to judge a tap against.
  presenter->HandleOnDidSelectItem(nullptr, Orvex::CollectionView::IndexPath{0, 4});
  // A tap before any load must do nothing, even at row 4, which becomes the next slot once the
  // season is loaded.
  EXPECT_TRUE(router->routes.empty());

  Result(presenter->LoadDataAsync(kTokens));
  // A reference into the view's last view model. It stays valid because nothing in this test loads
  // again.
  const auto& slots = view->last->matchViewModels;
  struct Case {
    const char* what;
    std::int32_t row;
    VNT::Match::MatchViewModelPtr model;
    Strings routes;
  };
  // The next slot is row 4. Rows 5 and 9 lie behind it and open nothing, row 1 is a played match
  // and opens the report of 58 + 1 = 59, and row 4 itself opens the comparison of 42 with the
  // pending opponent 16.
  const Case cases[] = {
      {"a slot after the next", 5, slots[5], {}},
      {"the last slot", 9, slots[9], {}},
      {"a played slot", 1, slots[1], {"IMatchReportView match=59 replay=true"}},
      {"the next slot", 4, slots[4], {"IFranchiseLeagueCompareView franchiseId=42 otherFranchiseId=16 matchType=4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The router keeps adding to its list, so it is emptied before each tap.
    router->routes.clear();
    presenter->HandleOnDidSelectItem(c.model, Orvex::CollectionView::IndexPath{0, c.row});
    EXPECT_EQ(router->routes, c.routes);
  }
}

TEST_F(CalendarTest, OnlyABalanceChangeOfItsCurrencyReloadsTheCalendar) {
  Bind();
  Result(presenter->LoadDataAsync(kTokens));
  struct Case {
    const char* what;
    std::int64_t currency;
    bool reloads;
  };
  const Case cases[] = {{"qualification points", kQualificationPoints, false}, {"league tokens", kTokens, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view->calls.clear();
    server.ClearRecord();
    // With the season still cached, a wrong reload could run without a request and the request
    // check below would prove nothing.
    cache->DeleteAll();
    Orvex::Economy::BalanceChangedMessage changed;
    changed.before = std::make_shared<Orvex::Economy::Balance>(70, c.currency);
    // Before and after are the same object, so the amount does not change. What decides the reload
    // is the currency alone, not a difference in tokens.
    changed.after = changed.before;
    Orvex::Core::MessageBus::Default()->Publish(changed);
    if (c.reloads) {
      // Publishing returns before the reload is done and gives no task to wait for, so the engine
      // is pumped until the view hears something.
      EXPECT_TRUE(engine.PumpUntil([&] { return !view->calls.empty(); }));
      EXPECT_EQ(view->calls, Strings{"loaded next 4, 10 slots"});
    } else {
      // Something that must not happen cannot be waited for. A few frames give a wrongly started
      // load the chance to show itself.
      engine.RunFrames(5);
      EXPECT_TRUE(view->calls.empty());
      EXPECT_TRUE(server.RequestsTo("api/v1/franchises/42/seasons/4").empty());
    }
  }
}

TEST(WeekendLeagueRegistrators, TheDataRegistratorAddsNothingAndThePresentationOneTheScreens) {
  // A container of its own, because the shared instance may already hold these types from another
  // test and the first check would then fail.
  Orvex::Core::DependencyContainer container;
  VNTModesWeekendLeagueDependencyRegistrator().Register(container);
  for (Engine::TypeId type : {Engine::TypeOf<IWeekendLeagueCalendarViewModelMapper>(), Engine::TypeOf<IWeekendLeagueCalendarPresenter>(),
                              Engine::TypeOf<IWeekendLeagueCalendarTilePresenter>()})
    EXPECT_FALSE(container.IsRegistered(type)) << type->ShortName();
  // The same three types are looked up before and after, so it is this call that adds them.
  VNTModesWeekendLeaguePresentationDependencyRegistrator().Register(container);
  for (Engine::TypeId type : {Engine::TypeOf<IWeekendLeagueCalendarViewModelMapper>(), Engine::TypeOf<IWeekendLeagueCalendarPresenter>(),
                              Engine::TypeOf<IWeekendLeagueCalendarTilePresenter>()})
    EXPECT_TRUE(container.IsRegistered(type)) << type->ShortName();
}

}  // namespace
}  // namespace VNT::Modes

// The game's badge task types against scripted reads: after each step the type's task is present
// or absent in the store, franchise 42, server and device clocks at t.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "game/notifications/badges/GameTaskNotifications.h"
#include "game/notifications/badges/SeasonAndRosterTaskNotifications.h"
#include "game/players/data/Player.h"

namespace VNT::Notifications {
namespace {

// Expiries are written as offsets from this second, so boundary cases such as t + 90 against t +
// 91 are exact and do not depend on the real date.
constexpr std::int64_t t = 1'700'000'000;

// Stands in for an action without input. Each run returns a finished task holding whatever value
// is at that moment, so a step changes the next answer by assigning value; calls lets a step prove
// that no run took place.
template <class I, class TOut>
struct OutputStub final : I {
  TOut value{};
  int calls = 0;
  Engine::Task<TOut> ProcessAsync() override {
    ++calls;
    return Engine::Task<TOut>::FromResult(value);
  }
};

// Stands in for an action with input. The answer function sees the input of each run, so the rows
// put their checks on the input inside it. It must be set before the first run: an empty
// std::function throws, and that too arrives as a faulted task.
template <class I, class TIn, class TOut>
struct InputStub final : I {
  std::function<TOut(const TIn&)> answer;
  int calls = 0;
  Engine::Task<bool> ValidateAsync(TIn) override { return Engine::CompletedTask(true); }
  Engine::Task<TOut> ProcessAsync(TIn input) override {
    ++calls;
    // An exception from the answer becomes a faulted task rather than leaving the call itself, as
    // a failing asynchronous action would report it.
    try {
      return Engine::Task<TOut>::FromResult(answer(input));
    } catch (...) {
      return Engine::Task<TOut>::FromException(std::current_exception());
    }
  }
};

// Hands out the same shared list on each read, so a step can edit the packs in place. Opening and
// picking throw at the call, since evaluating a badge should need neither.
struct PackStub final : Orvex::Content::IUserPackDataSource {
  Orvex::Content::UserPackList packs = std::make_shared<std::vector<Orvex::Content::UserPackPtr>>();
  Engine::Task<Orvex::Content::UserPackList> GetAllAsync() override { return Engine::Task<Orvex::Content::UserPackList>::FromResult(packs); }
  Engine::Task<Orvex::Content::UserEntityReferenceList> OpenPackAsync(std::int64_t) override { throw Engine::NotImplementedException(); }
  Engine::Task<Orvex::Content::UserEntityReferencePtr> PickOptionAsync(std::int64_t, std::int64_t) override {
    throw Engine::NotImplementedException();
  }
};

// Plays both the reward source and the mapper, which is why the collection book row passes the one
// object twice.
struct RewardStub final : Orvex::Content::IUserRewardDataSource, Orvex::Content::IUserRewardViewModelMapper {
  Orvex::Content::UserRewardList rewards = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>();
  std::map<std::int64_t, Orvex::Content::TagList> tags;  // by reward content id
  Engine::Task<Orvex::Content::UserRewardList> GetAllAsync() override {
    return Engine::Task<Orvex::Content::UserRewardList>::FromResult(rewards);
  }
  Engine::Task<Orvex::Content::UserEntityReferenceList> ClaimAsync(std::vector<std::int64_t>) override {
    throw Engine::NotImplementedException();
  }
  std::vector<Orvex::Content::UserRewardViewModelPtr> MapMany(const std::vector<Orvex::Content::UserRewardPtr>& list) override {
    std::vector<Orvex::Content::UserRewardViewModelPtr> out;
    for (const auto& r : list) out.push_back(MapSingle(r));
    return out;
  }
  Orvex::Content::UserRewardViewModelPtr MapSingle(const Orvex::Content::UserRewardPtr& r) override {
    auto vm = std::make_shared<Orvex::Content::UserRewardViewModel>();
    vm->id = r->id;
    vm->content = std::make_shared<Orvex::Content::RewardViewModel>();
    // The content takes the id of the reward it refers to, not the id of the user's own entry; the
    // tags are looked up by that same id.
    vm->content->id = r->rewardId;
    // The index operator gives an id without an entry an empty tag list instead of failing.
    vm->content->tags = tags[r->rewardId];
    return vm;
  }
};

// Maps each roster card; it can upgrade when its id is listed.
struct RosterMapper final : Players::IUserPlayerViewModelMapper {
  // Emptying this set makes the next evaluation find nothing to upgrade, without touching the
  // players themselves.
  std::set<std::int64_t> upgradable;
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& p, const Players::UserPlayersByPosition*) override {
    auto vm = std::make_shared<Players::UserPlayerViewModel>();
    vm->id = p->id;
    vm->canUpgrade = upgradable.contains(p->id);
    return vm;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                       const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& p : players) out.push_back(MapSingle(p, all));
    return out;
  }
  // These two overloads take plain players instead of owned ones; they complete the interface and
  // map nothing.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// The fixture limit is a server setting the real mapper reads: here the test sets it.
struct SeasonMapper final : Modes::ISeasonViewModelMapper {
  // Stays 0 until the season match row sets it to 3.
  std::int32_t maxFixtures = 0;
  // Copies the season's own figures and ignores the settings passed in; the view model's limit
  // comes from the field above.
  Modes::SeasonViewModelPtr MapSingle(const Modes::SeasonSettingsPtr&, const Modes::SeasonPtr& season) override {
    auto vm = std::make_shared<Modes::SeasonViewModel>();
    vm->id = season->id;
    vm->wins = season->wins;
    vm->startTimestamp = season->startTimestamp;
    vm->endTimestamp = season->endTimestamp;
    vm->settingViewModel = std::make_shared<Modes::SeasonSettingViewModel>();
    vm->settingViewModel->maxFixtures = maxFixtures;
    return vm;
  }
  Modes::SeasonViewModelList MapMany(const std::vector<Modes::SeasonSettingsPtr>&, const std::vector<Modes::SeasonPtr>&) override {
    return {};
  }
};

// Keeps the registered listeners but never ticks them: the friend request row calls Tick itself
// with the second it wants, and reads the list to see who is registered.
struct Ticker final : Orvex::Core::ITimestampTicker {
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> l) override {
    EXPECT_EQ(mode, Orvex::Core::TimestampTickerUpdateMode::Always);
    listeners.push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& l) override {
    // Removing a listener that is not in the list does nothing.
    auto at = std::find(listeners.begin(), listeners.end(), l);
    if (at != listeners.end()) listeners.erase(at);
  }
};

class BadgeTypes : public ::testing::Test {
 public:
  // The server clock is a shared instance, so an offset left by another test would carry over;
  // zero lines it up with the device clock. The members are built before this body runs, so the
  // device clock already stands at t. The franchise id 42 is what the rows' stubs expect as input.
  BadgeTypes() {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto franchiseModel = std::make_shared<Account::FranchiseViewModel>();
    franchiseModel->id = 42;
    franchise->SetCurrent(franchiseModel);
  }

  // Performs the base half of the injection. The base Constructor is called by its qualified name
  // because a type's own Constructor hides it; the row must still call that one before scheduling.
  // All types share the fixture's store and the default bus, which are the ones Present and
  // Publish use.
  template <class T>
  std::shared_ptr<T> Make(const char* id) {
    auto type = std::make_shared<T>();
    type->identifier = std::make_shared<Orvex::UI::UITaskNotificationIdentifier>(id);
    type->Orvex::UI::TaskNotificationDefinition::Constructor(std::make_shared<Orvex::Presentation::ContentRestrictionHandler>(),
                                                             store, Orvex::Core::MessageBus::Default());
    return type;
  }
  // Asks the store afresh on each call and looks for the identifier given to Make.
  bool Present(const char* id) {
    const auto all = store->GetAll();
    return std::any_of(all->begin(), all->end(), [&](const auto& task) { return task.identifier == id; });
  }
  void Settle() { engine.RunFrames(1); }
  template <class M>
  void Publish(const M& message) {
    // A frame follows each message, so work that a handler leaves to the engine loop can finish
    // before the next expectation.
    Orvex::Core::MessageBus::Default()->Publish(message);
    Settle();
  }
  // Takes pairs of currency and amount: {{5, 4}} gives one balance, 4 of currency 5. A currency
  // left out has no balance at all, which the season match row tells apart from a balance of 0.
  static Orvex::Economy::BalanceList Balances(std::vector<std::pair<std::int64_t, std::int64_t>> currencyAmounts) {
    auto list = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>();
    for (auto [currency, amount] : currencyAmounts) {
      auto b = std::make_shared<Orvex::Economy::Balance>(currency, currency);
      b->amount = amount;
      list->push_back(b);
    }
    return list;
  }
  // Fills in just the earlier balance, with no amount; that is enough to say which currency
  // changed.
  static Orvex::Economy::BalanceChangedMessage BalanceChanged(std::int64_t currency) {
    Orvex::Economy::BalanceChangedMessage m;
    m.before = std::make_shared<Orvex::Economy::Balance>(currency, currency);
    return m;
  }
  static std::shared_ptr<Orvex::Economy::CurrencyDefinition> Currency(std::int64_t id) {
    auto c = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    c->id = id;
    return c;
  }

  // Declared first and so destroyed last: the engine outlives the clock, the store and the
  // franchise variable below.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(t, Engine::DateTimeKind::Utc)};
  // The real cached store over an in-memory cache, new for each fixture, so the rows observe tasks
  // as the store reports them and not through a stub.
  std::shared_ptr<Orvex::UI::TaskNotificationCachedDataSource> store = std::make_shared<Orvex::UI::TaskNotificationCachedDataSource>(
      std::make_shared<Orvex::UI::TaskNotificationDataSource>(), std::make_shared<Orvex::Core::InMemoryCache>());
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
};

// All rows run in one fixture and share its store, franchise and bus. They stay apart because each
// uses its own task identifiers, and a row that changes the franchise has to put it back.
TEST_F(BadgeTypes, EachTypeRaisesAndRemovesItsTaskByItsRule) {
  struct Row {
    const char* type;
    std::function<void(BadgeTypes&)> steps;
  };
  const Row rows[] = {
      {"formations",
       [](BadgeTypes& f) {
         // The active ids 7 and 8 have to match the preset ids returned below, so that each type
         // finds its active preset in the list.
         auto active = std::make_shared<InputStub<Playbook::IActiveTacticsIdsGetAction, std::int64_t, Playbook::ActiveTacticsPtr>>();
         active->answer = [](std::int64_t franchiseId) {
           EXPECT_EQ(franchiseId, 42);
           auto ids = std::make_shared<Playbook::ActiveTactics>();
           ids->defenseTacticsId = 7;
           ids->offenseTacticsId = 8;
           return ids;
         };
         // Captured by reference in the answers, so assigning a new count changes what the next
         // evaluation reads. Both start at 3, one below the 4 at which the task is expected to go.
         std::size_t defenseCount = 3, offenseCount = 3;
         auto defense = std::make_shared<InputStub<Playbook::IDefenseTacticsGetAllByFranchiseAction, std::int64_t,
                                                   Playbook::TacticsList<Playbook::DefenseTactics>>>();
         defense->answer = [&defenseCount](std::int64_t) {
           auto preset = std::make_shared<Playbook::DefenseTactics>();
           preset->id = 7;
           // Only the number of formations varies between steps; each entry is the same 1.
           preset->formations = std::vector<std::int32_t>(defenseCount, 1);
           return std::make_shared<std::vector<std::shared_ptr<Playbook::DefenseTactics>>>(1, preset);
         };
         auto offense = std::make_shared<InputStub<Playbook::IOffenseTacticsGetAllByFranchiseAction, std::int64_t,
                                                   Playbook::TacticsList<Playbook::OffenseTactics>>>();
         offense->answer = [&offenseCount](std::int64_t) {
           auto preset = std::make_shared<Playbook::OffenseTactics>();
           preset->id = 8;
           preset->formations = std::vector<std::int32_t>(offenseCount, 1);
           return std::make_shared<std::vector<std::shared_ptr<Playbook::OffenseTactics>>>(1, preset);
         };
         auto d = f.Make<DefensiveFormationTaskNotification>("def");
         d->Constructor(active, defense, f.franchise);
         auto o = f.Make<OffensiveFormationTaskNotification>("off");
         o->Constructor(active, offense, f.franchise);
         // No frame is run before the expectation: the stubs return finished tasks, so the whole
         // pass is expected to end within the call.
         d->ScheduleAsync();
         o->ScheduleAsync();
         EXPECT_TRUE(f.Present("def") && f.Present("off")) << "3 formations";
         // Only the defense count changes, so the offense task has to survive the message that
         // removes the defense one.
         defenseCount = 4;
         f.Publish(Playbook::ActiveTacticsChangedMessage{});
         EXPECT_FALSE(f.Present("def")) << "4 formations";
         EXPECT_TRUE(f.Present("off"));
         offenseCount = 4;
         f.Publish(Playbook::OffenseTacticsUpdatedMessage{});
         EXPECT_FALSE(f.Present("off"));
         EXPECT_EQ(d->GetDeeplinkData()->At("Platoon").As<Players::Platoon>(), Players::Platoon::Defense);
         // Read as a plain number, which ties the expectation to the value 1 and not to an
         // enumerator's name.
         EXPECT_EQ(o->GetDeeplinkData()->At("Platoon").As<std::int32_t>(), 1);
         // The count goes back to 3, which raised the task at the start of the row, so its absence
         // now can come only from the missing franchise.
         f.franchise->SetCurrent(nullptr);
         defenseCount = 3;
         f.Publish(Playbook::ActiveTacticsChangedMessage{});
         EXPECT_FALSE(f.Present("def")) << "no franchise: no task";
         // Later rows check for franchise 42 in their inputs, so it has to be current again before
         // this row ends.
         auto back = std::make_shared<Account::FranchiseViewModel>();
         back->id = 42;
         f.franchise->SetCurrent(back);
       }},
      {"friend requests",
       [](BadgeTypes& f) {
         auto received = std::make_shared<OutputStub<Friends::IFriendRequestGetReceivedAction, Friends::FriendRequestList>>();
         auto request = [](std::int64_t expiry) {
           auto r = std::make_shared<Friends::FriendRequest>();
           r->expirationTimestamp = expiry;
           return r;
         };
         // Two different expiries, so the row can show that the later one, t + 90, is the one
         // remembered.
         received->value = std::make_shared<std::vector<Friends::FriendRequestPtr>>(
             std::vector<Friends::FriendRequestPtr>{request(t + 30), request(t + 90)});
         auto ticker = std::make_shared<Ticker>();
         auto type = f.Make<FriendRequestPendingTaskNotification>("friends");
         type->Constructor(received, ticker, Orvex::Core::ServerDateTime::Instance());
         EXPECT_EQ(ticker->listeners.size(), 1u) << "the watch starts with the injection";
         type->ScheduleAsync();
         // With the message after it this makes three evaluations, which must not add a second
         // listener.
         type->ScheduleAsync();
         f.Publish(Friends::FriendCreatedMessage{});
         EXPECT_TRUE(f.Present("friends"));
         EXPECT_EQ(type->LastExpiringTimestamp(), t + 90);
         EXPECT_EQ(ticker->listeners.size(), 1u) << "registered once whatever the runs";
         // At t + 90 the request that ended at t + 30 is long over, yet the task stays: it goes
         // once the time is past the latest expiry, so the first second without it is t + 91.
         type->Tick(t + 90);
         EXPECT_TRUE(f.Present("friends")) << "the latest expiry equal to now";
         type->Tick(t + 91);
         EXPECT_FALSE(f.Present("friends"));
         EXPECT_TRUE(ticker->listeners.empty()) << "unregistered";
         // An empty list must also clear the remembered expiry; otherwise t + 90 would linger from
         // the earlier evaluation.
         received->value = std::make_shared<std::vector<Friends::FriendRequestPtr>>();
         f.Publish(Friends::FriendRequestRejectedMessage{});
         EXPECT_FALSE(f.Present("friends")) << "none received";
         EXPECT_EQ(type->LastExpiringTimestamp(), 0);
       }},
      {"league",
       [](BadgeTypes& f) {
         auto league = std::make_shared<Leagues::LeagueSessionVariable>();
         auto type = f.Make<LeagueAvailableTaskNotification>("league");
         type->Constructor(league);
         type->ScheduleAsync();
         EXPECT_TRUE(f.Present("league")) << "no league";
         // The variable is set before the message, so the evaluation it sets off already finds a
         // league.
         league->SetCurrent(std::make_shared<Leagues::LeagueViewModel>());
         f.Publish(Leagues::LeagueJoinedMessage{});
         EXPECT_FALSE(f.Present("league"));
         // Clears the variable without publishing anything; the frame gives a mistaken reaction
         // the chance to show.
         league->SetCurrent(nullptr);
         f.Settle();
         EXPECT_FALSE(f.Present("league")) << "leaving brings nothing back";
       }},
      {"market",
       [](BadgeTypes& f) {
         auto listings = std::make_shared<OutputStub<Market::IMarketPlayerGetAllByFranchiseAction, Market::MarketPlayerList>>();
         auto listing = std::make_shared<Market::MarketPlayer>();
         // One second in the future counts as active. Moving the expiry to t itself makes the
         // listing expired, so the boundary second belongs to the expired side.
         listing->expirationTimestamp = t + 1;
         listings->value = std::make_shared<std::vector<Market::MarketPlayerPtr>>(1, listing);
         auto expired = f.Make<MarketPlayerExpiredTaskNotification>("expired");
         expired->Constructor(listings);
         expired->ScheduleAsync();
         EXPECT_FALSE(f.Present("expired")) << "still active";
         // Edited through the shared pointer: the stub's list holds this same listing, so the next
         // read sees the new expiry.
         listing->expirationTimestamp = t;  // the device's second now
         f.Publish(Market::MarketPlayersRelistedMessage{});
         EXPECT_TRUE(f.Present("expired"));

         auto results = std::make_shared<OutputStub<Market::IMarketPlayerResultGetAllAction, Market::MarketPlayerResultList>>();
         // A result with default fields is enough, since the row varies only whether the list has
         // an entry.
         results->value = std::make_shared<std::vector<Market::MarketPlayerResultPtr>>(1, std::make_shared<Market::MarketPlayerResult>());
         auto sold = f.Make<MarketPlayerSoldTaskNotification>("sold");
         sold->Constructor(results);
         sold->ScheduleAsync();
         EXPECT_TRUE(f.Present("sold")) << "one waiting result";
         results->value = std::make_shared<std::vector<Market::MarketPlayerResultPtr>>();
         f.Publish(Market::MarketPlayerDeletedMessage{});
         EXPECT_FALSE(f.Present("sold"));
       }},
      {"quick game",
       [](BadgeTypes& f) {
         auto balances = std::make_shared<OutputStub<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>>();
         // The amount equals the maximum of 4 that the setting returns below, the case in which
         // the task is due; 3 of 4 is the case in which it is not.
         balances->value = Balances({{5, 4}});
         bool hasSetting = true;
         auto settings = std::make_shared<InputStub<Orvex::Content::IBaseSettingGetAction, std::string, Orvex::Content::BaseSettingPtr>>();
         settings->answer = [&hasSetting](const std::string& name) -> Orvex::Content::BaseSettingPtr {
           // The setting's name ends in the tracked currency's id, here 5.
           EXPECT_EQ(name, "BalanceReplenishmentMaximum_5");
           if (!hasSetting) return nullptr;
           auto s = std::make_shared<Orvex::Content::BaseSetting>();
           s->value = 4;
           return s;
         };
         auto type = f.Make<QuickGameAvailableTaskNotification>("quick");
         type->_trackedCurrency = Currency(5);
         type->Constructor(balances, settings);
         type->ScheduleAsync();
         EXPECT_TRUE(f.Present("quick")) << "amount 4 of 4";
         balances->value = Balances({{5, 3}});
         f.Publish(BalanceChanged(5));
         EXPECT_FALSE(f.Present("quick")) << "amount 3";
         // The count is noted before the other currency's message. The amount is also put back to
         // 4, so a mistaken evaluation would raise the task as well as add a call.
         const int runs = balances->calls;
         balances->value = Balances({{5, 4}});
         f.Publish(BalanceChanged(6));
         EXPECT_EQ(balances->calls, runs) << "another currency: no run";
         // The amount is still 4, so a pass that got through would raise the task. The stub
         // answers null without throwing, so the fault comes from the type's own handling of the
         // absent setting.
         hasSetting = false;
         auto failed = type->ScheduleAsync();
         f.Settle();
         EXPECT_EQ(failed.Status(), Engine::TaskStatus::Faulted) << "no setting ends the pass there";
         EXPECT_FALSE(f.Present("quick"));
       }},
      {"roster",
       [](BadgeTypes& f) {
         auto players = std::make_shared<OutputStub<Players::IUserPlayerGetAllWithContentAction, Players::UserPlayerWithContentList>>();
         auto owned = std::make_shared<Players::UserPlayer>();
         owned->id = 3;
         owned->location = Players::UserPlayer::Location::Roster;
         players->value = {{owned, std::make_shared<Players::Player>()}};
         auto mapper = std::make_shared<RosterMapper>();
         // Holds the id of the one owned player, so the first evaluation finds an upgrade.
         mapper->upgradable = {3};
         auto type = f.Make<RosterUpgradeAvailableTaskNotification>("roster");
         type->Constructor(players, mapper);
         type->ScheduleAsync();
         EXPECT_TRUE(f.Present("roster"));
         // Emptied before the messages, so an evaluation would remove the task. That it stays
         // after the market move shows that none was made, and that it goes after the collection
         // move shows that one was.
         mapper->upgradable.clear();
         Players::UserPlayerLocationChangedMessage moved;
         moved.players = {{owned, Players::UserPlayer::Location::Market}};
         f.Publish(moved);
         EXPECT_TRUE(f.Present("roster")) << "only to the market: nothing re-evaluated";
         moved.players = {{owned, Players::UserPlayer::Location::Collection}};
         f.Publish(moved);
         EXPECT_FALSE(f.Present("roster")) << "into the collection";
       }},
      {"collection book",
       [](BadgeTypes& f) {
         auto rewards = std::make_shared<RewardStub>();
         auto reward = [](std::int64_t id, std::int64_t rewardId) {
           auto r = std::make_shared<Orvex::Content::UserReward>();
           r->id = id;
           r->rewardId = rewardId;
           return r;
         };
         rewards->rewards->assign({reward(1, 101), reward(2, 102), reward(3, 103)});
         // Two of the three rewards carry the points tag. For 102 it is second in the list, so the
         // whole list has to be searched; 103 has another tag and must not be counted.
         rewards->tags = {{101, {"CollectionBookType:Points"}}, {102, {"Other", "CollectionBookType:Points"}}, {103, {"Season"}}};
         auto type = f.Make<ScrapbookRewardsAvailableTaskNotification>("book");
         type->Constructor(rewards, rewards);
         type->ScheduleAsync();
         EXPECT_TRUE(f.Present("book"));
         EXPECT_EQ(type->TrackedRewards()->size(), 2u) << "two tracked points rewards";
         // The claimed entry has id 9, which none of the listed rewards has, so it can be matched
         // only by its reward id. The stub's list is left as it was: the task must go by counting
         // off the tracked rewards, from two to one to none, since a fresh read would find both
         // again.
         auto claimed = [&](std::int64_t rewardId) {
           Orvex::Content::UserRewardsClaimedMessage m;
           m.rewards = std::make_shared<std::vector<Orvex::Content::UserRewardPtr>>(1, reward(9, rewardId));
           f.Publish(m);
         };
         claimed(101);
         EXPECT_TRUE(f.Present("book")) << "one claimed of two";
         claimed(102);
         EXPECT_FALSE(f.Present("book")) << "the last claimed";
       }},
      {"season match",
       [](BadgeTypes& f) {
         // Feeds the season's wins in the answer below, so raising it stands for matches played.
         int played = 0;
         auto mapper = std::make_shared<SeasonMapper>();
         auto seasons = std::make_shared<InputStub<Modes::ISeasonGetAction, Modes::SeasonGetInput, Modes::SeasonWithSettings>>();
         seasons->answer = [&played](const Modes::SeasonGetInput& input) {
           EXPECT_EQ(std::get<0>(input), 42);
           EXPECT_EQ(std::get<1>(input), Modes::MatchMode::League);
           auto season = std::make_shared<Modes::Season>();
           season->id = 5;
           season->wins = played;
           // The season runs from t - 100 to t + 100, so the present second lies well inside it
           // and the dates never decide the outcome in this row.
           season->startTimestamp = t - 100;
           season->endTimestamp = t + 100;
           return Modes::SeasonWithSettings{std::make_shared<Modes::SeasonSettings>(), season};
         };
         auto balances = std::make_shared<OutputStub<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>>();
         balances->value = Balances({{5, 0}});
         auto type = f.Make<SeasonMatchAvailableTaskNotification>("match");
         type->_trackedCurrency = Currency(5);
         type->_matchMode = Modes::MatchMode::League;
         type->Constructor(f.franchise, Orvex::Core::ServerDateTime::Instance(), balances, seasons, mapper);
         type->ScheduleAsync();
         EXPECT_FALSE(f.Present("match")) << "balance 0";
         // The list now holds currency 6 alone, while the message names the tracked currency 5 so
         // that the type evaluates again. Wins and limit are both still 0 here, and the task is
         // expected all the same.
         balances->value = Balances({{6, 0}});
         f.Publish(BalanceChanged(5));
         EXPECT_TRUE(f.Present("match")) << "no balance of the currency counts as enough";
         // Three wins against a limit of 3. The balances are those of the step before, which
         // allowed the task, so the limit is what takes it away.
         played = 3;
         mapper->maxFixtures = 3;
         f.Publish(Modes::SeasonUpdatedMessage{});
         EXPECT_FALSE(f.Present("match")) << "at the fixture limit";
       }},
      {"season rewards",
       [](BadgeTypes& f) {
         // Captured by reference, so the season can be moved from ending in ten seconds to ending
         // at t.
         std::int64_t end = t + 10;
         auto seasons = std::make_shared<InputStub<Modes::ISeasonGetAction, Modes::SeasonGetInput, Modes::SeasonWithSettings>>();
         seasons->answer = [&end](const Modes::SeasonGetInput&) {
           auto season = std::make_shared<Modes::Season>();
           season->id = 5;
           season->endTimestamp = end;
           return Modes::SeasonWithSettings{std::make_shared<Modes::SeasonSettings>(), season};
         };
         auto type = f.Make<SeasonRewardsAvailableTaskNotification>("rewards");
         type->_matchMode = Modes::MatchMode::League;
         type->Constructor(seasons, Orvex::Core::ServerDateTime::Instance(), f.franchise);
         type->ScheduleAsync();
         EXPECT_FALSE(f.Present("rewards")) << "before the end";
         // The end is moved before the other mode's message, so the task is already due by time
         // and its absence shows that the mode was compared.
         end = t;
         Modes::SeasonEndedMessage ended;
         ended.matchMode = Modes::MatchMode::QuickGame;
         f.Publish(ended);
         EXPECT_FALSE(f.Present("rewards")) << "another mode's end: nothing";
         ended.matchMode = Modes::MatchMode::League;
         f.Publish(ended);
         EXPECT_TRUE(f.Present("rewards")) << "now at the season's end";
         // Here the mode is carried by the settings, not by the message itself as in the ended
         // message. The stub still answers with the same ended season, so the removal must come
         // from the claim and not from a new look at the dates.
         Modes::SeasonClaimedMessage claimed;
         claimed.settings = std::make_shared<Modes::SeasonSettings>();
         claimed.settings->matchMode = Modes::MatchMode::League;
         f.Publish(claimed);
         EXPECT_FALSE(f.Present("rewards")) << "claimed";
       }},
      {"training",
       [](BadgeTypes& f) {
         auto timers = std::make_shared<InputStub<Training::ITimerGetByTypeAction, Training::TimerGetByTypeInput, Training::TimerArray>>();
         // Seconds remaining from t for each timer: 3600 gives an end an hour away, 0 an end at
         // the present second, which already counts as complete.
         std::vector<std::int64_t> left = {3600, 0};
         timers->answer = [&left](const Training::TimerGetByTypeInput& input) {
           EXPECT_EQ(input.franchiseId, 42);
           EXPECT_EQ(input.types, std::vector<Training::Timer::Type>{Training::Timer::Type::Training});
           auto list = std::make_shared<std::vector<Training::TimerPtr>>();
           for (auto seconds : left) {
             auto timer = std::make_shared<Training::Timer>();
             timer->endTimestamp = t + seconds;
             list->push_back(timer);
           }
           return list;
         };
         auto type = f.Make<TrainingPlayerCompleteTaskNotification>("training");
         type->Constructor(timers, f.franchise);
         type->ScheduleAsync();
         EXPECT_TRUE(f.Present("training")) << "one of 3600 s and 0 s is claimable";
         // Takes out the finished timer and leaves the running one, so the task has to go although
         // the list is not empty.
         left = {3600};
         f.Publish(Training::PlayerTrainingClaimedMessage{});
         EXPECT_FALSE(f.Present("training"));
       }},
      {"packs",
       [](BadgeTypes& f) {
         auto packs = std::make_shared<PackStub>();
         auto pack = std::make_shared<Orvex::Content::UserPack>();
         pack->baseId = 13613;
         packs->packs->push_back(pack);
         auto type = f.Make<UnopenedPackTaskNotification>("packs");
         type->Constructor(packs);
         type->ScheduleAsync();
         EXPECT_FALSE(f.Present("packs")) << "base id 13613";
         // The list holds this same pack, so the change shows at the next read. Nothing but the
         // base id differs between the two evaluations, which makes it the deciding value.
         pack->baseId = 13612;
         f.Publish(Orvex::Content::UserPackOpenedMessage{});
         EXPECT_TRUE(f.Present("packs")) << "base id 13612, re-evaluated by an opening";
       }},
  };
  for (const auto& row : rows) {
    // Names the row in each failure message, needed because all rows belong to one test. The rows
    // use EXPECT checks, so a failed one does not stop those after it.
    SCOPED_TRACE(row.type);
    row.steps(*this);
  }
}

}  // namespace
}  // namespace VNT::Notifications

// The profile screen's presenters, resolved through the game's presentation registrator over the
// account's real session variables, the real server clock on a fixed device clock, and scripted
// actions and mappers whose answers the tests hold back or give.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/bootstrap/ProfileModule.h"
#include "game/profile/presentation/UserProfilePresenter.h"
#include "game/profile/presentation/UserProfileTiersTilePresenter.h"
#include "game/profile/presentation/UserStrengthPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Profile {
namespace {


using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Lines = std::vector<std::string>;

// Remote config that knows one variable, the product track dictionary. Tests swap that dictionary
// or edit it in place before asking a presenter to read it.
class RemoteTrack final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> productTrack = std::make_shared<Dictionary>();
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Both the name and the exact stored type must match, else the answer is null. The address of
  // the member itself is returned, so a dictionary assigned to productTrack later is what the next
  // lookup sees.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &productTrack : nullptr;
  }
};

// Writes "none" for a null model, so a missing user or franchise shows up as text in the log
// instead of being dereferenced: "Ana/Bears" with both, "Ana/none" without a franchise.
std::string Named(const std::shared_ptr<Account::UserViewModel>& user,
                  const std::shared_ptr<Account::FranchiseViewModel>& franchise) {
  return (user ? user->name : "none") + "/" + (franchise ? franchise->name : "none");
}

// Turns each callback into one line of text, so a single comparison of the log checks which
// callbacks came, in what order, how often and, where the names are logged, with which models.
class ProfileView final : public IUserProfileView {
 public:
  Lines log;
  void DidLoadData(UserViewModelPtr user, FranchiseViewModelPtr franchise) override {
    log.push_back("DidLoadData " + Named(user, franchise));
  }
  void DidChangeFranchiseStyle(UserViewModelPtr, FranchiseViewModelPtr) override { log.push_back("DidChangeFranchiseStyle"); }
  void DidFailToChangeFranchiseStyle() override { log.push_back("DidFailToChangeFranchiseStyle"); }
  void DidChangeFranchiseName(UserViewModelPtr user, FranchiseViewModelPtr franchise) override {
    log.push_back("DidChangeFranchiseName " + Named(user, franchise));
  }
  void DidChangeUserName(UserViewModelPtr user, FranchiseViewModelPtr franchise) override {
    log.push_back("DidChangeUserName " + Named(user, franchise));
  }
  // DailyRewardAt compares this line literally with "DidLoadDailyReward true", so the wording here
  // and there must change together.
  void DidLoadDailyReward(bool isEnabled) override { log.push_back(std::string("DidLoadDailyReward ") + (isEnabled ? "true" : "false")); }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

class TiersView final : public IUserProfileTiersTileView {
 public:
  Lines log;
  // Appends " id:level" for each tier in the order received, which makes the order itself part of
  // the compared text, as in "DidLoadData Bears 14:4 11:3".
  void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchise, Orvex::Content::TierViewModelList tiers) override {
    std::string text = "DidLoadData " + (franchise ? franchise->name : "none");
    for (const auto& tier : tiers) text += " " + std::to_string(tier->id) + ":" + std::to_string(tier->level);
    log.push_back(text);
  }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

// Logs only how many players arrived. Tests give answers of different sizes so that the number
// tells which request a line belongs to.
class StrengthView final : public IUserStrengthStatsView {
 public:
  Lines log;
  void DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) override {
    log.push_back("DidLoadData " + std::to_string(players.size()));
  }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

// Answers each run with the next held answer the test gives (a completion source per run).
class HeldTiersAction final : public Orvex::Content::IBaseTierGetAllAction {
 public:
  std::vector<Engine::TaskCompletionSource<Orvex::Content::BaseTierList>> runs;
  // Returns a task that stays pending until the test completes the matching source in runs. Since
  // a source is added per call, the size of runs is also the number of requests made.
  Engine::Task<Orvex::Content::BaseTierList> ProcessAsync() override {
    runs.emplace_back();
    return runs.back().Task();
  }
};

// Copies only id and level into the model and notes the points it was given, so a test can check
// what the presenter passed on.
class RecordingTierMapper final : public Orvex::Content::ITierViewModelMapper {
 public:
  std::vector<std::pair<std::int32_t, std::int32_t>> points;  // (current, highest) of each MapMany
  Orvex::Content::TierViewModelPtr MapSingle(const Orvex::Content::BaseTierPtr& tier, std::int32_t, std::int32_t) override {
    auto model = std::make_shared<Orvex::Content::TierViewModel>();
    model->id = tier->id;
    model->level = tier->level;
    return model;
  }
  // Keeps the order of the incoming list, so any reordering the view sees was done by the
  // presenter. The list pointer is dereferenced and must not be null, while an empty list gives an
  // empty result.
  Orvex::Content::TierViewModelList MapMany(const Orvex::Content::BaseTierList& tiers, std::int32_t current,
                                            std::int32_t highest) override {
    points.emplace_back(current, highest);
    Orvex::Content::TierViewModelList models;
    for (const auto& tier : *tiers) models.push_back(MapSingle(tier, current, highest));
    return models;
  }
};

// Records the franchise id of each request and holds its answer back. Both vectors grow in the
// same call, so franchiseIds[i] is the franchise asked for by runs[i].
class HeldPlayersAction final : public Players::IUserPlayerGetAllByFranchiseAction {
 public:
  std::vector<std::int64_t> franchiseIds;
  // Growing the vector may move the sources, yet tests still complete runs[0] after runs[1]
  // exists. The tasks already handed out must therefore stay tied to their moved source.
  std::vector<Engine::TaskCompletionSource<Players::UserPlayerList>> runs;
  // Answers at once, so only ProcessAsync can keep a load waiting.
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Players::UserPlayerList> ProcessAsync(std::int64_t franchiseId) override {
    franchiseIds.push_back(franchiseId);
    runs.emplace_back();
    return runs.back().Task();
  }
};

class CountingPlayerMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Counts the calls that came with a non-null position list; the strength test expects none.
  int withContentList = 0;
  // Gives one model per player without reading the player, so the count in the view's log equals
  // the size of the list the test answered with.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                       const Players::UserPlayersByPosition* allPlayers) override {
    if (allPlayers) ++withContentList;
    std::vector<Players::UserPlayerViewModelPtr> models;
    for (std::size_t i = 0; i < players.size(); ++i)
      models.push_back(std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true));
    return models;
  }
  // The strength tests expect counts from the user-player overload above. Mapping through this one
  // would show the view an empty list.
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&,
                                                       const Players::UserPlayersByPosition*) override {
    return {};
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr&, const Players::UserPlayersByPosition*) override {
    return nullptr;
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override {
    return nullptr;
  }
};

// Builds count players with ids from 1 upwards: PlayersOf(3) holds ids 1, 2 and 3, and
// PlayersOf(0) is empty.
Players::UserPlayerList PlayersOf(std::size_t count) {
  Players::UserPlayerList players;
  for (std::size_t i = 0; i < count; ++i) {
    players.push_back(std::make_shared<Players::UserPlayer>());
    players.back()->id = static_cast<std::int64_t>(i + 1);
  }
  return players;
}

// Registers the fixture's own objects in the process-wide container before a test resolves a
// presenter, so test and presenter share the same bus, session variables, mappers and actions.
// Tests then drive the presenter through those members and read the outcome from a view's log.
class ProfilePresenterTest : public ::testing::Test {
 protected:
  // Creation time of the account in Unix seconds. The track's bounds are offsets from it: 3600 and
  // 90000 give a window from 1'003'600 to 1'090'000.
  static constexpr std::int64_t kCreated = 1'000'000;

  ProfilePresenterTest() {
    // The container outlives the fixture, so whatever is registered here has to be cleared in the
    // destructor, or the next test could resolve objects of this one. The members being registered
    // already exist, since they are initialised before this body runs.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Account::IUserStrength>(strength);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Content::ITierViewModelMapper>(tierMapper);
    container.RegisterSingleton<Orvex::Content::IBaseTierGetAllAction>(tiersAction);
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(playerMapper);
    container.RegisterSingleton<Players::IUserPlayerGetAllByFranchiseAction>(playersAction);
    ProfileModule().RegisterPresentation(container);
    // The server clock is a process-wide instance and could carry an offset from elsewhere. With
    // 0, server time equals the device clock that the tests fix.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);

    auto current = std::make_shared<Account::UserViewModel>();
    current->name = "Ana";
    current->createdTimestamp = kCreated;
    user->SetCurrent(current);
    // Franchise 5 is the player's own. The strength tests use 77 for someone else's, so a recorded
    // id tells which of the two was requested.
    franchise->SetCurrent(Franchise(5, "Bears"));
  }
  // Cancelling comes before clearing the container. Runs that a test has already answered are
  // included too, which is why the Try form is used: it leaves a finished run as it is.
  ~ProfilePresenterTest() override {
    // An answer still held keeps its waiting presenter (and so the action) alive: end them all.
    for (auto& run : tiersAction->runs) run.TrySetCanceled();
    for (auto& run : playersAction->runs) run.TrySetCanceled();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Leaves the tier points at their defaults; a test that needs them sets them on the returned
  // model before making it current.
  static std::shared_ptr<Account::FranchiseViewModel> Franchise(std::int64_t id, std::string name) {
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->id = id;
    model->name = std::move(name);
    return model;
  }
  template <class T>
  std::shared_ptr<T> Resolve() {
    return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
  }

  // {"31": {"ProductTrack": track}}
  void SetTrack(std::shared_ptr<Dictionary> track) {
    // Builds new dictionaries on each call, so edits an earlier case made to the outer dictionary
    // or to the entry are gone.
    auto entry = std::make_shared<Dictionary>();
    entry->Set("ProductTrack", Value(std::move(track)));
    remote->productTrack = std::make_shared<Dictionary>();
    remote->productTrack->Set("31", Value(entry));
  }
  // An empty optional leaves the key out altogether, which is a different case from a key holding
  // a null value. The default bounds open the window one hour after the account's creation.
  static std::shared_ptr<Dictionary> Track(std::optional<Value> isEnabled, std::optional<Value> start = Value(std::int64_t{3600}),
                                           std::optional<Value> end = Value(std::int64_t{90000})) {
    auto track = std::make_shared<Dictionary>();
    if (isEnabled) track->Set("isEnabled", *isEnabled);
    if (start) track->Set("startTimestamp", *start);
    if (end) track->Set("endTimestamp", *end);
    return track;
  }
  // LoadDailyReward(31) at `now`; the view's answer, or none when it heard nothing.
  std::optional<bool> DailyRewardAt(std::int64_t now, const std::shared_ptr<ProfileView>& view) {
    // The fixed clock lasts until this function returns, so the presenter has to read the time and
    // answer the view within the LoadDailyReward call.
    Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc)};
    view->log.clear();
    profile->LoadDailyReward(31);
    // No callback at all is reported as nullopt, which keeps silence apart from an answer of
    // false. The unbound case relies on this.
    if (view->log.empty()) return std::nullopt;
    // A second callback fails the test here, even if the last line would have been the expected
    // one.
    EXPECT_EQ(view->log.size(), 1u);
    return view->log.back() == "DidLoadDailyReward true";
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserStrengthSessionVariable> strength = std::make_shared<Account::UserStrengthSessionVariable>();
  std::shared_ptr<RemoteTrack> remote = std::make_shared<RemoteTrack>();
  std::shared_ptr<RecordingTierMapper> tierMapper = std::make_shared<RecordingTierMapper>();
  std::shared_ptr<HeldTiersAction> tiersAction = std::make_shared<HeldTiersAction>();
  std::shared_ptr<CountingPlayerMapper> playerMapper = std::make_shared<CountingPlayerMapper>();
  std::shared_ptr<HeldPlayersAction> playersAction = std::make_shared<HeldPlayersAction>();
  // Null until a test resolves it. DailyRewardAt calls through it, so a test must resolve and bind
  // it first.
  std::shared_ptr<IUserProfilePresenter> profile;
};

// --- profile ---

TEST_F(ProfilePresenterTest, TheDailyRewardWindowCountsFromTheAccountsCreationWithBothBoundsIncluded) {
  profile = Resolve<IUserProfilePresenter>();
  auto view = std::make_shared<ProfileView>();
  profile->Bind(view);
  struct Case {
    const char* name;
    Value isEnabled;
    std::int64_t now;
    bool shown;
  };
  // With the account created at 1'000'000, both 1'003'600 and 1'090'000 lie inside the window and
  // their outer neighbours do not. Only a boolean false switches the reward off: the text "false"
  // and the number 0 both leave the decision to the window.
  const Case cases[] = {
      {"one second early", Value(true), 1'003'599, false},
      {"the first second", Value(true), 1'003'600, true},
      {"the last second", Value(true), 1'090'000, true},
      {"one second late", Value(true), 1'090'001, false},
      {"switched off inside the window", Value(false), 1'003'600, false},
      {"switched off, last second", Value(false), 1'090'000, false},
      {"the text false leaves it to the window", Value("false"), 1'003'600, true},
      {"the text false, outside", Value("false"), 1'003'599, false},
      {"a number is no boolean false", Value(std::int64_t{0}), 1'050'000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetTrack(Track(c.isEnabled));
    EXPECT_EQ(DailyRewardAt(c.now, view), c.shown);
  }
  // Switched off, the window is not even read.
  SetTrack(Track(Value(false), std::nullopt, std::nullopt));
  // With the switch on, a missing start raises KeyNotFoundException. A plain false here therefore
  // shows that the switch is checked before either bound is looked up.
  EXPECT_EQ(DailyRewardAt(1'003'600, view), false);
}

TEST_F(ProfilePresenterTest, AnIncompleteTrackRaisesToTheCallerAndTheViewHearsNothing) {
  profile = Resolve<IUserProfilePresenter>();
  auto view = std::make_shared<ProfileView>();
  profile->Bind(view);
  struct Case {
    const char* name;
    // Damages the valid track, or the user, that the loop has just prepared. Each case so has one
    // thing wrong with it.
    std::function<void()> arrange;
    std::function<void()> expectRaise;
  };
  // The exception type is deduced from a typed null pointer, which is never dereferenced. This
  // lets one lambda produce a check for any exception type.
  auto raises = [this, view]<class E>(E*) {
    return [this, view] {
      // The first second of the window, where a complete track would show the reward; the raise
      // thus comes from the damaged data and not from the time.
      Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'003'600, Engine::DateTimeKind::Utc)};
      EXPECT_THROW(profile->LoadDailyReward(31), E);
    };
  };
  auto* keyNotFound = static_cast<Engine::KeyNotFoundException*>(nullptr);
  auto* invalidCast = static_cast<Engine::InvalidCastException*>(nullptr);
  // The exception tells the kinds of damage apart: a missing key raises KeyNotFoundException, a
  // value of the wrong kind InvalidCastException, text that is no number FormatException, and a
  // missing user InvalidOperationException.
  const Case cases[] = {
      {"no entry of the currency", [this] { remote->productTrack->Remove("31"); }, raises(keyNotFound)},
      {"the entry is no dictionary", [this] { remote->productTrack->Set("31", Value(std::int64_t{5})); }, raises(invalidCast)},
      {"a null entry", [this] { remote->productTrack->Set("31", Value()); }, raises(invalidCast)},
      {"no \"ProductTrack\"", [this] { SetTrack(Track(Value(true))); remote->productTrack->At("31").As<std::shared_ptr<Dictionary>>()->Remove("ProductTrack"); }, raises(keyNotFound)},
      {"keys are exact", [this] {
         // The entry is complete except that the key differs in letter case, so a lookup that
         // ignored case would find the track and not raise.
         auto entry = std::make_shared<Dictionary>();
         entry->Set("producttrack", Value(Track(Value(true))));
         remote->productTrack->Set("31", Value(entry));
       }, raises(keyNotFound)},
      {"no \"isEnabled\"", [this] { SetTrack(Track(std::nullopt)); }, raises(keyNotFound)},
      {"no start", [this] { SetTrack(Track(Value(true), std::nullopt)); }, raises(keyNotFound)},
      {"no end", [this] { SetTrack(Track(Value("yes"), Value(std::int64_t{0}), std::nullopt)); }, raises(keyNotFound)},
      {"a start that is no number", [this] { SetTrack(Track(Value(true), Value("soon"))); },
       raises(static_cast<Engine::FormatException*>(nullptr))},
      {"a track that is a list", [this] {
         auto entry = std::make_shared<Dictionary>();
         entry->Set("ProductTrack", Value(std::make_shared<Orvex::Core::List>()));
         remote->productTrack->Set("31", Value(entry));
       }, raises(invalidCast)},
      {"no current user", [this] { SetTrack(Track(Value(true))); user->Reset(); },
       raises(static_cast<Engine::InvalidOperationException*>(nullptr))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the track before each case, but nothing restores the user that the last case
    // resets. A new case that needs a current user has to stand before that one.
    SetTrack(Track(Value(true)));
    c.arrange();
    c.expectRaise();
    // The log is not cleared between cases, so a line written in one case also fails the ones
    // after it.
    EXPECT_TRUE(view->log.empty());
  }
}

TEST_F(ProfilePresenterTest, RemoteNumbersAtTheEdgesOfSixtyFourBitsNeverOverflowTheWindow) {
  profile = Resolve<IUserProfilePresenter>();
  auto view = std::make_shared<ProfileView>();
  profile->Bind(view);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t start, end;
    bool shown;
  };
  // Adding 1'000'000 to kMax goes past the 64-bit range. In {0, kMax} an end that wrapped round
  // would land far before now and give false, where true is expected. {kMin, kMin} is a window
  // that closed long ago, and {kMax, kMax} one that has not opened.
  for (const Case c : {Case{kMax, kMax, false}, Case{kMin, kMax, true}, Case{kMin, kMin, false}, Case{0, kMax, true}}) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    SetTrack(Track(Value(true), Value(c.start), Value(c.end)));
    EXPECT_EQ(DailyRewardAt(1'003'600, view), c.shown);
  }
  // Numeric texts read as the platform's conversion reads them.
  SetTrack(Track(Value(true), Value("3600"), Value(" 90000 ")));
  // The time is exactly the first second, so a start text read as more than 3600 would give false.
  EXPECT_EQ(DailyRewardAt(1'003'600, view), true);
}

TEST_F(ProfilePresenterTest, RenamesReachTheViewOnlyWhileBound) {
  profile = Resolve<IUserProfilePresenter>();
  auto view = std::make_shared<ProfileView>();
  // The expected log starts with DidLoadData, so a rename callback caused by this notification
  // would break the comparison.
  user->NotifyListeners();  // not bound yet
  profile->Bind(view);
  // A second subscription would log each rename twice and could also leave a listener behind,
  // which the counts at the end of the test would show.
  profile->Bind(view);  // binding again follows once
  profile->LoadData();

  auto renamed = std::make_shared<Account::UserViewModel>();
  renamed->name = "Bea";
  user->SetCurrent(renamed);
  franchise->SetCurrent(Franchise(5, "Lions"));
  // Each rename callback carries both current models, so the franchise rename already shows the
  // new user name: "Bea/Lions".
  EXPECT_EQ(view->log, (Lines{"DidLoadData Ana/Bears", "DidChangeUserName Bea/Bears", "DidChangeFranchiseName Bea/Lions"}));

  view->log.clear();
  profile->Unbind();
  user->NotifyListeners();
  franchise->NotifyListeners();
  // Loading while unbound must neither fail nor reach the old view; the daily reward is checked
  // the same way, where nullopt means no callback.
  profile->LoadData();
  SetTrack(Track(Value(true)));
  EXPECT_EQ(DailyRewardAt(1'003'600, view), std::nullopt);
  EXPECT_TRUE(view->log.empty());
  EXPECT_EQ(user->onUpdated().Count(), 0u) << "both subscriptions dropped";
  EXPECT_EQ(franchise->onUpdated().Count(), 0u);
}

// --- tiers tile ---

TEST_F(ProfilePresenterTest, TheTiersTileListsTheBottomTierFirstAndTheTopTierLast) {
  auto presenter = Resolve<IUserProfileTiersTilePresenter>();
  auto view = std::make_shared<TiersView>();
  presenter->Bind(view);
  auto current = Franchise(5, "Bears");
  // Two different values, so the pair recorded by the mapper shows that current and highest points
  // were not swapped.
  current->tierPoints = 120;
  current->highestTierPoints = 480;
  franchise->SetCurrent(current);

  auto load = presenter->LoadDataAsync();
  auto tiers = std::make_shared<std::vector<Orvex::Content::BaseTierPtr>>();
  // id:level, in the server's order; 12 and 13 share a level and keep their order.
  for (auto [id, level] : {std::pair{10, 1}, {11, 3}, {12, 2}, {13, 2}, {14, 4}}) {
    tiers->push_back(std::make_shared<Orvex::Content::BaseTier>());
    tiers->back()->id = id;
    tiers->back()->level = level;
  }
  // Must hold before runs[0] is touched, since indexing an empty vector is undefined.
  ASSERT_EQ(tiersAction->runs.size(), 1u);
  tiersAction->runs[0].TrySetResult(tiers);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  // Tiers are ordered by falling level, so level 4 comes first and level 1 last. The sort must be
  // stable: 12 and 13 both have level 2 and stay in the order they were sent.
  EXPECT_EQ(view->log, Lines{"DidLoadData Bears 14:4 11:3 12:2 13:2 10:1"});
  // One recorded pair also means the mapper ran once for the whole list.
  EXPECT_EQ(tierMapper->points, (std::vector<std::pair<std::int32_t, std::int32_t>>{{120, 480}}));
}

TEST_F(ProfilePresenterTest, TheTiersTileFailsWithoutTiersOrFranchiseAndLateAnswersReachNoView) {
  auto presenter = Resolve<IUserProfileTiersTilePresenter>();
  auto view = std::make_shared<TiersView>();
  presenter->Bind(view);

  auto failed = presenter->LoadDataAsync();
  // The failure ends in the view's callback. The returned task still completes successfully, so a
  // caller does not see the exception through it.
  tiersAction->runs.back().TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("no tiers")));
  EXPECT_TRUE(failed.IsCompletedSuccessfully()) << "the task policy handles it";

  // The load that follows runs with no current franchise and adds the second DidFailToLoadData to
  // the log.
  franchise->Reset();
  auto unmarked = presenter->LoadDataAsync();
  tiersAction->runs.back().TrySetResult(std::make_shared<std::vector<Orvex::Content::BaseTierPtr>>());
  EXPECT_EQ(view->log, (Lines{"DidFailToLoadData", "DidFailToLoadData"}));

  view->log.clear();
  franchise->SetCurrent(Franchise(5, "Bears"));
  auto late = presenter->LoadDataAsync();
  // Unbinding between request and answer is the point of this step: the answer below completes the
  // task, but the presenter no longer has a view to tell.
  presenter->Unbind();
  tiersAction->runs.back().TrySetResult(std::make_shared<std::vector<Orvex::Content::BaseTierPtr>>());
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_TRUE(view->log.empty());
}

// --- strength ---

TEST_F(ProfilePresenterTest, EveryRosterOrLineupEventReloadsTheFranchiseOnScreen) {
  auto presenter = Resolve<IUserStrengthPresenter>();
  auto view = std::make_shared<StrengthView>();
  presenter->Bind(view);
  // Loading a franchise also makes it the tracked one, which later events reload.
  presenter->LoadDataAsync(Franchise(77, "Wolves"));  // another franchise's strength
  playersAction->runs.back().TrySetResult(PlayersOf(3));

  bus->Publish(Players::UserPlayerSubstitutedMessage{});
  Playbook::LineupPositionChangedMessage lineup;
  // Differs from the tracked 77 on purpose. The reload still asks for 77, so the id in the message
  // does not choose which franchise is loaded.
  lineup.franchiseId = 5;  // the player's own line-up
  bus->Publish(lineup);
  strength->UpdateStrength(71.5f);
  // One request from the explicit load, then one each for the substitution, the line-up change and
  // the strength update.
  EXPECT_EQ(playersAction->franchiseIds, (std::vector<std::int64_t>{77, 77, 77, 77}));
  // Starts at 1 because run 0 is already answered. Run i gets i players, so the log goes on with
  // 1, 2 and 3 in the order the events were published.
  for (std::size_t i = 1; i < playersAction->runs.size(); ++i) playersAction->runs[i].TrySetResult(PlayersOf(i));
  EXPECT_EQ(view->log, (Lines{"DidLoadData 3", "DidLoadData 1", "DidLoadData 2", "DidLoadData 3"}));
  EXPECT_EQ(playerMapper->withContentList, 0) << "mapped without a content list";

  // Takes the current franchise, id 5, and tracks it in place of 77.
  presenter->LoadOwnDataAsync();
  EXPECT_EQ(playersAction->franchiseIds.back(), 5);
  strength->UpdateStrength(70);
  EXPECT_EQ(playersAction->franchiseIds.back(), 5) << "the own franchise is tracked now";
}

TEST_F(ProfilePresenterTest, StrengthLoadsWithoutPlayersFailuresAndNoFranchise) {
  auto presenter = Resolve<IUserStrengthPresenter>();
  auto view = std::make_shared<StrengthView>();
  presenter->Bind(view);

  // Before any load there is nothing to reload.
  strength->UpdateStrength(60);
  bus->Publish(Players::UserPlayerSubstitutedMessage{});
  EXPECT_TRUE(playersAction->franchiseIds.empty());

  presenter->LoadDataAsync(Franchise(77, "Wolves"));
  // An empty list is a successful answer without content, reported as DidLoadNoData and not as a
  // failure.
  playersAction->runs.back().TrySetResult({});
  presenter->LoadDataAsync(Franchise(77, "Wolves"));
  playersAction->runs.back().TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("down")));
  // With no current franchise the own load fails before any request, so the request count stays at
  // 2.
  franchise->Reset();
  presenter->LoadOwnDataAsync();
  EXPECT_EQ(view->log, (Lines{"DidLoadNoData", "DidFailToLoadData", "DidFailToLoadData"}));
  EXPECT_EQ(playersAction->franchiseIds.size(), 2u) << "no request for no franchise";
  // Had the failed own load left 77 tracked, this update would have made a third request.
  strength->UpdateStrength(61);
  EXPECT_EQ(playersAction->franchiseIds.size(), 2u) << "none tracked: nothing to reload";
}

TEST_F(ProfilePresenterTest, OverlappingReloadsEachEndInTheirOwnCallbackAndNothingArrivesAfterUnbind) {
  auto presenter = Resolve<IUserStrengthPresenter>();
  auto view = std::make_shared<StrengthView>();
  presenter->Bind(view);
  presenter->LoadDataAsync(Franchise(77, "Wolves"));
  bus->Publish(Players::UserPlayerSubstitutedMessage{});
  ASSERT_EQ(playersAction->runs.size(), 2u);
  // Answers are given in reverse order of the requests. The older one is neither cancelled nor
  // dropped, so the view hears 2 and then 5.
  playersAction->runs[1].TrySetResult(PlayersOf(2));  // the later request answers first
  playersAction->runs[0].TrySetResult(PlayersOf(5));
  EXPECT_EQ(view->log, (Lines{"DidLoadData 2", "DidLoadData 5"})) << "the last answer wins";

  view->log.clear();
  auto late = presenter->LoadDataAsync(Franchise(77, "Wolves"));
  presenter->Unbind();
  // The request was sent while bound and is answered after Unbind, so its task completes without a
  // callback.
  playersAction->runs.back().TrySetResult(PlayersOf(1));
  bus->Publish(Players::UserPlayerSubstitutedMessage{});
  bus->Publish(Playbook::LineupPositionChangedMessage{});
  strength->UpdateStrength(50);
  EXPECT_TRUE(late.IsCompleted());
  EXPECT_TRUE(view->log.empty());
  // Two requests from the first half and one from the late load; the three events after Unbind add
  // none.
  EXPECT_EQ(playersAction->runs.size(), 3u) << "no event is received while unbound";
  EXPECT_EQ(strength->onUpdated().Count(), 0u);
}

}  // namespace
}  // namespace VNT::Profile

// The season reward track: the steps built from the tagged rewards of the current tier and mode,
// and the presenter that loads and claims them against the stand-in (franchise 42, tier 4, the
// weekend league).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/presentation/navigation/IRouter.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Orvex::Content::RewardViewModel;
using Orvex::Content::RewardViewModelCollection;
using Orvex::Presentation::IRouter;
using Testing::Strings;

// The server time, in seconds, at which the weekend league tests run. Season starts and ends are
// written as offsets from it, so whether a season is ahead, running or over follows from plain
// arithmetic and not from the machine's clock.
constexpr std::int64_t kNow = 1'736'337'600;
const char* const kSettingsPath = "api/v1/configuration/season/settings";
const char* const kSeasonPath = "api/v1/franchises/42/seasons/4";
// The 311 must stay equal to the default id in Season(): the claim goes to the season that was
// loaded, so with another id the scripted answer would never be asked for.
const char* const kClaimPath = "api/v1.6/franchises/42/seasons/311/claim";

// Stores the listeners it is given and never ticks them. No load in these tests can come from time
// passing; the ones counted below come from a call, a change of state or a published message.
class HeldTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Compares the pointers, so just the listener that was handed in goes, along with any second
    // entry of it. An unknown listener leaves the list as it is.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
};

// Hands the grants to nobody, at once.
class InstantAssignment final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferencesAssignInput>,
                                public Orvex::Content::IUserEntityReferencesAssignAction {
 protected:
  // The task is already finished when it is returned, so a claim with grants goes on to its
  // presentation without waiting, and nothing is stored for the user.
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferencesAssignInput) override { return Engine::CompletedTask(); }
};

// Writes each notification as text into one list, so a test can check what came, how often and in
// which order with one comparison. Tests clear the list after loading when they want the claim's
// notifications alone.
class TrackView final : public ISeasonRewardTrackView {
 public:
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(const SeasonRewardTrackViewModelPtr& track) override {
    calls.push_back("loaded");
    // Keeps the pointer, not a copy. DidClaim looks at this same track later and so sees the flags
    // that the presenter has changed since.
    last = track;
  }
  void WillClaim() override { calls.push_back("will claim"); }
  void DidClaim() override {
    // Looks at the track at the moment of the call. If the claimable flag were cleared after this
    // notification, the entry would read "did claim (still claimable)" and the exact comparisons
    // in the claim tests would fail. Without a track the suffix is left out.
    calls.push_back(std::string("did claim") + (last && last->GetClaimable() ? " (still claimable)" : ""));
  }
  void DidFailToClaim() override { calls.push_back("did fail to claim"); }
  // Counts successful loads; a load that ends in "no data" or "failed" is in the list but not in
  // this number.
  std::size_t Loads() const { return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "loaded")); }
  Strings calls;
  SeasonRewardTrackViewModelPtr last;
};

class WeekendTrackPresenter final : public SeasonRewardTrackPresenter<TrackView> {
 public:
  using SeasonRewardTrackPresenter::SeasonRewardTrackPresenter;

 protected:
  // The base presenter takes its mode from here. The weekend league is number 4 in the answers, so
  // this presenter looks for the settings with matchMode 4 and reacts to season updates of that
  // mode.
  MatchMode GetMatchMode() override { return MatchMode::WeekendLeague; }
};

// Routing requests run on a router that writes down removals; reward requests are kept.
class RoutingLog final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                         public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage> {
 public:
  // Removals are the one thing it writes down. The other routing calls return the router itself,
  // so a chained builder can run on, and the overlay calls give finished, empty results.
  class Router final : public IRouter {
   public:
    IRouter& Force() override { return *this; }
    IRouter& Route(std::string_view) override { return *this; }
    IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
      return *this;
    }
    IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
    IRouter& RemoveViewType(ViewTest, bool animated, Completion completion) override {
      // The completion is noted but not run. Because its presence changes the text, an expected
      // "remove animated" also says that no completion was passed.
      lines->push_back(std::string("remove") + (animated ? " animated" : "") + (completion ? " with completion" : ""));
      return *this;
    }
    IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
    Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
      return Engine::Task<std::int32_t>::FromResult(0);
    }
    Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                           Engine::CancellationToken) override {
      return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
          std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
    }
    // Borrowed from the log for the length of one message. It has to be set before a builder runs,
    // since RemoveViewType writes through it without a null check.
    Strings* lines = nullptr;
  };

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // A routing request carries a builder, which does nothing until it is given a router. It runs
    // here at once on a local one, so the lines are in the log as soon as the message has been
    // delivered.
    Router router;
    router.lines = &lines;
    if (m.builder) m.builder(router);
  }
  void OnMessage(const Progression::RoutingRewardRequestMessage& m) override {
    lines.push_back("reward request of " + std::to_string(m.entityReferences ? m.entityReferences->size() : 0));
    // The whole message is kept, because its onComplete is what a test calls by hand to play the
    // end of the reward presentation. A message without references is logged as 0.
    rewardRequests.push_back(m);
  }
  Strings lines;
  std::vector<Progression::RoutingRewardRequestMessage> rewardRequests;
};

class RewardTrackTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    // The collection and the tier registered here are the fixture's own objects. A test can
    // therefore switch the tier after set-up, and the mapper it gets from the container works with
    // the new one.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(std::make_shared<InstantAssignment>());
    VNTModesCorePresentationDependencyRegistrator().Register(container);

    // Out of threshold order; one of another mode and one of another tier are left out.
    AddReward(4, 20, "MatchMode:4");
    AddReward(1, 5, "MatchMode:4");
    // For tier 4 and mode 4 the thresholds 5, 12, 12 and 20 remain, which makes three steps:
    // reward 1, rewards 2 and 3 together, and reward 4. Reward 5 is added between 2 and 3, so
    // keeping equal thresholds in order is tested across an entry that is left out.
    AddReward(2, 12, "MatchMode:4");
    AddReward(5, 12, "MatchMode:2");
    AddReward(3, 12, "MatchMode:4");
    AddReward(6, 12, "MatchMode:4", "Tier:3");
    auto level = std::make_shared<Orvex::Content::TierViewModel>();
    level->level = 4;
    tier->SetCurrent(level);

    visual->SetName("WeekendLeagueTrackTexts");
    // The function captures the fixture, so it must not run after the test is over. It hands out
    // the same object each time, which lets a test compare a step's visual definition by pointer.
    Engine::AssetRegistry::Register<SeasonRewardTrackVisualDefinition>("weekend-track-texts", [this] { return visual; });
    definition->matchMode = MatchMode::WeekendLeague;
    definition->visualDefinition = std::make_shared<SeasonRewardTrackVisualDefinitionAssetReference>("weekend-track-texts");
    fallback->matchMode = MatchMode::Unknown;
    definitions->GetAll().push_back(definition);
    // The fallback is not in the list itself, so a lookup can reach it through this field alone.
    definitions->_fallbackDefinition = fallback;

    auto user = std::make_shared<Account::UserViewModel>();
    user->id = 5501;
    userVariable->SetCurrent(user);
    SetServerNow(kNow);
    // Settings 21 belong to mode 4, and there are no pending fixtures. Most tests add just the
    // season to these two answers; one that clears the scripts has to give both again.
    Answer("GET", kSettingsPath, R"([{"id": 21, "matchMode": 4, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "[]");
    bus->Subscribe(routing);
    // Comes last, so that no request made during set-up shows up when a test counts its own.
    server.ClearRecord();
  }
  void TearDown() override {
    // The bus is the shared default one, so a presenter or log left on it could hear the messages
    // of the next test. Both are taken off before the base class tears down. The presenter is null
    // in tests that never made one.
    if (presenter) presenter->Unbind();
    bus->Unsubscribe(routing);
    Engine::ContentDelivery::ResetAssets();
    ModesTest::TearDown();
  }

  void AddReward(std::int64_t id, std::int32_t result, const std::string& mode, const std::string& tierTag = "Tier:4") {
    auto reward = std::make_shared<RewardViewModel>();
    // The result is the number of points at which the reward is reached. The tags do the
    // selecting: a reward joins the track when its tier tag fits the current tier and its mode tag
    // fits the season's mode.
    reward->id = id;
    reward->result = result;
    reward->tags = {tierTag, "Season:Points", mode};
    rewards->Add(id, reward);
  }
  static std::string Season(std::int32_t points, std::int64_t start, std::int64_t end, std::int64_t id = 311) {
    // Start and end are free so that a caller can place the season around kNow. The case without a
    // season passes id 0 and zero times.
    return R"({"id": )" + std::to_string(id) + R"(, "franchiseId": 42, "points": )" + std::to_string(points) +
           R"(, "startTimestamp": )" + std::to_string(start) + R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 4})";
  }
  // Gives the mapper its input directly, with no request or cache involved. The start lies a day
  // before kNow, so the end alone decides whether the season is over.
  static SeasonWithSettings Record(std::int32_t points, std::int64_t end) {
    auto settings = std::make_shared<SeasonSettings>();
    settings->id = 21;
    settings->matchMode = MatchMode::WeekendLeague;
    settings->startSchedule = "0 0 * * 1";
    settings->endSchedule = "0 0 * * 6";
    auto season = std::make_shared<Modes::Season>();
    season->id = 311;
    season->franchiseId = 42;
    season->points = points;
    season->startTimestamp = kNow - 86400;
    season->endTimestamp = end;
    season->matchMode = MatchMode::WeekendLeague;
    return {settings, season};
  }
  // "rank:min..max" and the step's flags, then its style state.
  static std::string Describe(const SeasonRewardTrackRewardViewModel& step) {
    // A step of rank 2 from 12 to 20 that is current, claimable and the display target, in state
    // 3, becomes "2:12..20 current claimable target s3". The flags follow the order of the table
    // below, so an expected text must name them in that order too.
    std::string line = std::to_string(step.rank) + ":" + std::to_string(step.minProgress) + ".." + std::to_string(step.maxProgress);
    const std::pair<bool, const char*> flags[] = {{step.isCurrent, "current"}, {step.isPrevious, "previous"}, {step.isNext, "next"},
                                                  {step.isUnlocked, "unlocked"}, {step.isClaimable, "claimable"}, {step.isLast, "last"},
                                                  {step.isDisplayTarget, "target"}};
    for (const auto& [on, name] : flags)
      if (on) line += std::string(" ") + name;
    return line + " s" + std::to_string(static_cast<int>(step.GetState()));
  }
  static Strings Describe(const SeasonRewardTrackViewModelPtr& track) {
    Strings lines;
    // A null track gives an empty list, the same as a track without steps.
    if (track)
      for (const auto& step : track->seasonRewardTrackRewardViewModels) lines.push_back(Describe(*step));
    return lines;
  }

  std::shared_ptr<WeekendTrackPresenter> MakePresenter() {
    // Replaces the pointer without unbinding what it held, so a test that makes a second presenter
    // unbinds the first one beforehand.
    presenter = std::make_shared<WeekendTrackPresenter>(bus, ticker, serverClock, userVariable, franchise, Get<ISeasonGetAction>(),
                                                        Get<ISeasonViewModelMapper>(), Get<IFixtureGetPendingAction>(), Get<ISeasonClaimAction>(),
                                                        Get<ISeasonRewardTrackViewModelMapper>(), definitions);
    presenter->Bind(view);
    return presenter;
  }
  // Binds, loads the season the stand-in answers and waits until the view has it.
  void LoadSeason(std::int32_t points, std::int64_t start, std::int64_t end) {
    Answer("GET", kSeasonPath, Season(points, start, end));
    MakePresenter();
    Result(presenter->LoadDataAsync());
  }

  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<HeldTicker> ticker = std::make_shared<HeldTicker>();
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<SeasonRewardTrackVisualDefinition> visual = std::make_shared<SeasonRewardTrackVisualDefinition>();
  std::shared_ptr<SeasonRewardTrackDefinition> definition = std::make_shared<SeasonRewardTrackDefinition>();
  std::shared_ptr<SeasonRewardTrackDefinition> fallback = std::make_shared<SeasonRewardTrackDefinition>();
  std::shared_ptr<SeasonRewardTrackDefinitionCollection> definitions = std::make_shared<SeasonRewardTrackDefinitionCollection>();
  std::shared_ptr<Account::UserSessionVariable> userVariable = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<TrackView> view = std::make_shared<TrackView>();
  std::shared_ptr<RoutingLog> routing = std::make_shared<RoutingLog>();
  std::shared_ptr<WeekendTrackPresenter> presenter;
};

// ---- Building the steps ---------------------------------------------------------------------------------

TEST_F(RewardTrackTest, StepsFollowThePointsTheEndAndTheClaimSwitch) {
  struct Case {
    const char* name;
    std::int32_t points;
    bool ended;
    bool canClaimInTrack;
    Strings steps;
  };
  // Thresholds 5, 12 and 20 give the steps 0..12, 12..20 and 20..20. Each runs from its own
  // threshold to the next one, except that the first is pulled down to 0 and the last ends where
  // it begins. Ranks count down to 1. At 12 points the middle step is current, the one before it
  // previous and unlocked, the one after it next. Exactly 5 points give the same as 0, because the
  // first step already starts at 0.
  const Case cases[] = {
      {"12 points, running", 12, false, true,
       {"3:0..12 previous unlocked s0", "2:12..20 current s2", "1:20..20 next last target s1"}},
      {"12 points, ended, claiming on the track", 12, true, true,
       {"3:0..12 previous unlocked s0", "2:12..20 current claimable target s3", "1:20..20 next last s1"}},
      {"12 points, ended, claiming elsewhere", 12, true, false,
       {"3:0..12 previous unlocked s0", "2:12..20 current s2", "1:20..20 next last target s1"}},
      {"25 points: the last step", 25, false, true,
       {"3:0..12 unlocked s0", "2:12..20 previous unlocked s0", "1:20..20 current last target s1"}},
      {"0 points: below the first threshold", 0, false, true, {"3:0..12 current s2", "2:12..20 next target s1", "1:20..20 last s1"}},
      {"exactly the first threshold", 5, false, true, {"3:0..12 current s2", "2:12..20 next target s1", "1:20..20 last s1"}},
  };
  auto mapper = Get<ISeasonRewardTrackViewModelMapper>();
  for (const auto& c : cases) {
    // The switch matters once the season has ended: the current step then becomes claimable and
    // takes the display target from the next one. With claiming elsewhere the target stays on the
    // next step. At 25 points there is no next step, so the current one is the target.
    definition->canClaimInTrack = c.canClaimInTrack;
    // Both sides of the boundary are used: an end equal to the present second counts as ended, an
    // end one second later as still running.
    const auto track = mapper->MapSingle(Record(c.points, c.ended ? kNow : kNow + 1), definition);
    EXPECT_EQ(Describe(track), c.steps) << c.name;
    ASSERT_EQ(track->seasonRewardTrackRewardViewModels.size(), 3u) << c.name;
    EXPECT_EQ(track->GetClaimable() != nullptr, c.ended && c.canClaimInTrack) << c.name;
    // Finds the flagged step independently and compares pointers, so the getter has to return the
    // track's own step and not an equal copy.
    EXPECT_EQ(track->GetDisplayTarget(), *std::find_if(track->seasonRewardTrackRewardViewModels.begin(),
                                                       track->seasonRewardTrackRewardViewModels.end(),
                                                       [](const auto& step) { return step->isDisplayTarget; }))
        << c.name;
    EXPECT_EQ(track->seasonViewModel->points, c.points);
  }
}

TEST_F(RewardTrackTest, StepsGroupEqualThresholdsOfTheTierAndModeWithTheirTexts) {
  const auto track = Get<ISeasonRewardTrackViewModelMapper>()->MapSingle(Record(12, kNow + 100), definition);
  ASSERT_EQ(track->seasonRewardTrackRewardViewModels.size(), 3u);
  // One list of reward ids for each step checks the grouping, the order of the steps and the order
  // inside a step in a single comparison.
  std::vector<std::vector<std::int64_t>> ids;
  for (const auto& step : track->seasonRewardTrackRewardViewModels) {
    ids.emplace_back();
    for (const auto& reward : step->rewardViewModels) ids.back().push_back(reward->id);
    EXPECT_EQ(step->visualDefinition, visual) << "loaded through the definition's reference";
    EXPECT_EQ(step->progress, 12);
  }
  EXPECT_EQ(ids, (std::vector<std::vector<std::int64_t>>{{1}, {2, 3}, {4}})) << "mode 2 and tier 3 left out, equal results kept in order";
  EXPECT_EQ(track->rewardTrackDefinition, definition);
  // A step includes its lower bound and excludes its upper one: 12 lies in 12..20, while 20
  // belongs to the step after it. By that rule 20..20 would hold nothing, so the last step is open
  // upwards.
  EXPECT_TRUE(track->GetCurrent()->ContainsProgress(12));
  EXPECT_FALSE(track->GetCurrent()->ContainsProgress(20));
  EXPECT_TRUE(track->seasonRewardTrackRewardViewModels.back()->ContainsProgress(25)) << "the last step holds everything above";

  // Another tier has its own steps; a tier without rewards gives an empty track.
  auto three = std::make_shared<Orvex::Content::TierViewModel>();
  three->level = 3;
  tier->SetCurrent(three);
  const auto other = Get<ISeasonRewardTrackViewModelMapper>()->MapSingle(Record(12, kNow + 100), definition);
  // Tier 3 has reward 6 at 12 and nothing else. A single step is first and last at once, so it
  // starts at 0, has rank 1 and ends at its own threshold.
  EXPECT_EQ(Describe(other), Strings{"1:0..12 current last target s1"});
  // Changes the level inside the object that the tier already holds, without setting it again. No
  // reward is tagged for tier 9, and on the empty track the getters must answer null.
  three->level = 9;
  const auto none = Get<ISeasonRewardTrackViewModelMapper>()->MapSingle(Record(12, kNow + 100), definition);
  EXPECT_TRUE(none->seasonRewardTrackRewardViewModels.empty());
  EXPECT_EQ(none->GetDisplayTarget(), nullptr);
  EXPECT_EQ(none->GetCurrent(), nullptr);
}

TEST_F(RewardTrackTest, DefinitionsByModeFallBack) {
  EXPECT_EQ(definitions->GetByMatchMode(MatchMode::WeekendLeague), definition);
  EXPECT_EQ(definitions->GetByMatchMode(MatchMode::QuickGame), fallback);
}

// ---- Loading ------------------------------------------------------------------------------------------------

TEST_F(RewardTrackTest, LoadsFollowPreAndPostSeasonAndTheModesUpdates) {
  struct Case {
    const char* name;
    std::string season;
    std::size_t loads;  // the view load and the one its state change asks for
  };
  // The times are set against kNow. A start 500 seconds ahead is pre-season, an end 5 seconds back
  // is post-season, and kNow between the two is an active season. Entering pre- or post-season
  // asks for a load of its own, hence two loads there and one in the other cases.
  const Case cases[] = {
      {"pre-season", Season(0, kNow + 500, kNow + 9000), 2},
      {"post-season", Season(12, kNow - 9000, kNow - 5), 2},
      {"active season", Season(12, kNow - 9000, kNow + 9000), 1},
      {"no season", Season(0, 0, 0, 0), 1},
  };
  for (const auto& c : cases) {
    // Without an empty cache the season of the previous case could be served again, and the new
    // answer would go unused. Clearing the scripts also drops the answers from set-up, so they are
    // given once more.
    cache->DeleteAll();
    server.ClearScripts();
    Answer("GET", kSettingsPath, R"([{"id": 21, "matchMode": 4, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "[]");
    Answer("GET", kSeasonPath, c.season);
    // A new view starts the count at zero for each case. The old presenter is unbound before it is
    // replaced, so that it no longer reacts to what happens on the shared bus.
    view = std::make_shared<TrackView>();
    if (presenter) presenter->Unbind();
    MakePresenter();
    EXPECT_TRUE(view->calls.empty()) << c.name << ": binding enters NoSeason without a load";
    Result(presenter->LoadDataAsync());
    // The second load is started by the change of state and not by the awaited call, so it may
    // still be under way here. Waiting for the expected number and then running a few more frames
    // finds a missing load as well as one too many.
    EXPECT_TRUE(engine.PumpUntil([&] { return !view->calls.empty() && view->Loads() >= c.loads; })) << c.name;
    engine.RunFrames(5);  // room for a load that should not come
    EXPECT_EQ(view->Loads(), c.loads) << c.name;
  }

  // Without settings of the mode there is nothing to show.
  cache->DeleteAll();
  server.ClearScripts();
  // Mode 2 alone has settings now, while the season answer would be usable, so the failure comes
  // from the settings. The presenter and view of the last case are still bound.
  Answer("GET", kSettingsPath, R"([{"id": 20, "matchMode": 2}])");
  Answer("GET", kSeasonPath, Season(12, kNow - 9000, kNow + 9000));
  view->calls.clear();
  Result(presenter->LoadDataAsync());
  EXPECT_EQ(view->calls, Strings{"failed"});

  // Own-mode updates load again; other modes' do not.
  const auto before = view->calls.size();
  SeasonUpdatedMessage other;
  other.season = std::make_shared<Modes::Season>();
  other.season->matchMode = MatchMode::QuickGame;
  // The foreign update goes out first. If it caused a load as well, the list would grow by two and
  // the exact count at the end would show it. Which notification the load ends in does not matter
  // here.
  bus->Publish(other);
  SeasonUpdatedMessage own;
  own.settings = Record(3, kNow + 100).settings;
  own.season = Record(3, kNow + 100).season;
  bus->Publish(own);
  EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() > before; }));
  engine.RunFrames(5);
  EXPECT_EQ(view->calls.size(), before + 1) << "one load for the own mode's update only";
}

// ---- Claiming -----------------------------------------------------------------------------------------------

TEST_F(RewardTrackTest, NothingClaimableSendsNothing) {
  MakePresenter();
  // No track has been loaded, so the claim has to end quietly, without even a "will claim".
  Result(presenter->ClaimAsync());
  EXPECT_TRUE(view->calls.empty()) << "a claim before any load";

  // With claiming on the track switched on, the one thing that keeps the current step from being
  // claimable is the season's end, still 9000 seconds away.
  definition->canClaimInTrack = true;
  Answer("GET", kSeasonPath, Season(12, kNow - 9000, kNow + 9000));
  Result(presenter->LoadDataAsync());
  view->calls.clear();
  Result(presenter->ClaimAsync());
  EXPECT_TRUE(view->calls.empty()) << "a running season";
  EXPECT_TRUE(server.RequestsTo(kClaimPath).empty());
}

TEST_F(RewardTrackTest, AClaimWithoutGrantsClosesTheTrackAtOnce) {
  definition->canClaimInTrack = true;
  LoadSeason(12, kNow - 9000, kNow - 5);
  // Taken before the claim, because the presenter clears the flag on this very step and
  // GetClaimable would no longer lead to it afterwards.
  const auto claimable = presenter->trackedViewModel()->GetClaimable();
  ASSERT_NE(claimable, nullptr);
  Answer("PUT", kClaimPath, "[]");
  view->calls.clear();
  Result(presenter->ClaimAsync());
  EXPECT_EQ(view->calls, (Strings{"will claim", "did claim"})) << "cleared before the view hears of it";
  EXPECT_FALSE(claimable->isClaimable);
  EXPECT_EQ(server.RequestsTo(kClaimPath).size(), 1u);
  // An empty grant list leaves nothing to present, so there is no reward request and the removal
  // is the only entry.
  EXPECT_EQ(routing->lines, Strings{"remove animated"});
}

TEST_F(RewardTrackTest, AClaimWithGrantsClosesAfterThePresentation) {
  definition->canClaimInTrack = true;
  LoadSeason(12, kNow - 9000, kNow - 5);
  Answer("PUT", kClaimPath, R"([{"id": 650, "entity": {"id": 5, "typeId": 2}}, {"id": 651, "entity": {"id": 79, "typeId": 1}}])");
  Result(presenter->ClaimAsync());
  ASSERT_EQ(routing->rewardRequests.size(), 1u);
  // These are the ids of the granted references, not of the entities 5 and 79 inside them, in the
  // order of the answer.
  EXPECT_EQ(Testing::Ids(routing->rewardRequests[0].entityReferences), (std::vector<std::int64_t>{650, 651}));
  EXPECT_EQ(routing->lines, Strings{"reward request of 2"}) << "not removed yet";
  ASSERT_TRUE(routing->rewardRequests[0].onComplete);
  // Plays the end of the reward presentation by hand. The removal must come from this call and not
  // earlier, so that the track stays in place while the rewards are shown.
  routing->rewardRequests[0].onComplete();
  EXPECT_EQ(routing->lines, (Strings{"reward request of 2", "remove animated"}));
}

TEST_F(RewardTrackTest, ARefusedClaimRestoresTheTrack) {
  definition->canClaimInTrack = true;
  LoadSeason(12, kNow - 9000, kNow - 5);
  Answer("PUT", kClaimPath, R"({"code": "season-alreadyclaimed"})", 400);
  view->calls.clear();
  Result(presenter->ClaimAsync());
  EXPECT_EQ(view->calls, (Strings{"will claim", "did fail to claim"}));
  // The step is found through GetClaimable again, so a second attempt is possible, and with no
  // routing logged the track is still open for it.
  EXPECT_TRUE(presenter->trackedViewModel()->GetClaimable()->isClaimable) << "still claimable";
  EXPECT_TRUE(routing->lines.empty());
}

// ---- The stand-in's own data set ------------------------------------------------------------------------

class QuickTrackPresenter final : public SeasonRewardTrackPresenter<TrackView> {
 public:
  using SeasonRewardTrackPresenter::SeasonRewardTrackPresenter;

 protected:
  MatchMode GetMatchMode() override { return MatchMode::QuickGame; }
};

// The ready player's running quick-game season (6 points) on the stand-in's routes, the reward
// catalogue and tier ladder it serves, and the franchise's tier points: nothing scripted.
class StandInRewardTrackTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    own = OwnFranchiseId();
    // A failed ASSERT in SetUp makes gtest skip the test body but still run TearDown, where the
    // presenter is then null.
    ASSERT_NE(own, 0);
    SetFranchise(own);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Orvex::Content::IUserEntityReferencesAssignAction>(std::make_shared<InstantAssignment>());
    VNTModesCorePresentationDependencyRegistrator().Register(container);

    // Copies the id, the threshold and the tags of each served reward, the same fields that
    // AddReward fills by hand in the other fixture.
    for (const auto& item : Result(client->GetAsync<nlohmann::ordered_json>("api/v2/content/rewards"))) {
      auto reward = std::make_shared<RewardViewModel>();
      reward->id = item["id"].get<std::int64_t>();
      reward->result = item["result"].get<std::int32_t>();
      for (const auto& tag : item["tags"]) reward->tags.push_back(tag.get<std::string>());
      rewards->Add(reward->id, reward);
    }
    const auto franchiseRecord = Result(client->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(own)));
    const std::int32_t tierPoints = franchiseRecord["tierPoints"].get<std::int32_t>();
    // A tier includes its minPoints and excludes its maxPoints, so a franchise exactly on a border
    // belongs to the upper tier. If no entry fits, the tier stays unset and the check after the
    // loop stops the test.
    for (const auto& entry : Result(client->GetAsync<nlohmann::ordered_json>("api/v1/content/tiers")))
      if (entry["minPoints"].get<std::int32_t>() <= tierPoints && tierPoints < entry["maxPoints"].get<std::int32_t>()) {
        auto level = std::make_shared<Orvex::Content::TierViewModel>();
        level->level = entry["level"].get<std::int32_t>();
        tier->SetCurrent(level);
      }
    ASSERT_NE(tier->current(), nullptr);

    definition->matchMode = MatchMode::QuickGame;
    definition->canClaimInTrack = true;
    definitions->GetAll().push_back(definition);
    definitions->_fallbackDefinition = std::make_shared<SeasonRewardTrackDefinition>();
    auto user = std::make_shared<Account::UserViewModel>();
    user->id = 5501;
    userVariable->SetCurrent(user);
    bus->Subscribe(routing);
  }
  void TearDown() override {
    if (presenter) presenter->Unbind();
    bus->Unsubscribe(routing);
    ModesTest::TearDown();
  }
  // Both clocks at the device time plus `offset` seconds.
  void MoveClocksBy(std::int64_t offset) {
    const std::int64_t at = Engine::DeviceClock::UtcNow().UnixMicroseconds() / 1'000'000 + offset;
    server.SetServerTime(at);
    SetServerNow(at);
  }
  void LoadTrack() {
    // With a new view, its last track is null until this load delivers, so a track from an earlier
    // call cannot pass for the new one. The method returns void because gtest's ASSERT macros
    // require it.
    view = std::make_shared<TrackView>();
    if (presenter) presenter->Unbind();
    presenter = std::make_shared<QuickTrackPresenter>(bus, ticker, serverClock, userVariable, franchise, Get<ISeasonGetAction>(),
                                                      Get<ISeasonViewModelMapper>(), Get<IFixtureGetPendingAction>(), Get<ISeasonClaimAction>(),
                                                      Get<ISeasonRewardTrackViewModelMapper>(), definitions);
    presenter->Bind(view);
    Result(presenter->LoadDataAsync());
    ASSERT_NE(view->last, nullptr) << "the track did not load";
  }
  static std::vector<std::vector<std::int64_t>> RewardIds(const SeasonRewardTrackViewModelPtr& track) {
    std::vector<std::vector<std::int64_t>> ids;
    for (const auto& step : track->seasonRewardTrackRewardViewModels) {
      ids.emplace_back();
      for (const auto& reward : step->rewardViewModels) ids.back().push_back(reward->id);
    }
    return ids;
  }

  std::int64_t own = 0;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<HeldTicker> ticker = std::make_shared<HeldTicker>();
  std::shared_ptr<RewardViewModelCollection> rewards = std::make_shared<RewardViewModelCollection>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<SeasonRewardTrackDefinition> definition = std::make_shared<SeasonRewardTrackDefinition>();
  std::shared_ptr<SeasonRewardTrackDefinitionCollection> definitions = std::make_shared<SeasonRewardTrackDefinitionCollection>();
  std::shared_ptr<Account::UserSessionVariable> userVariable = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<TrackView> view = std::make_shared<TrackView>();
  std::shared_ptr<RoutingLog> routing = std::make_shared<RoutingLog>();
  std::shared_ptr<QuickTrackPresenter> presenter;
};

TEST_F(StandInRewardTrackTest, TheReachedStepOfTheDataSetIsWhatTheClaimGrants) {
  MoveClocksBy(0);
  LoadTrack();
  EXPECT_EQ(tier->current()->level, 3) << "310 tier points";
  EXPECT_EQ(RewardIds(view->last), (std::vector<std::vector<std::int64_t>>{{17}, {18, 19}, {20}}))
      << "tier 3's quick-game steps; the weekend league's and tier 5's left out";
  ASSERT_NE(view->last->GetCurrent(), nullptr);
  EXPECT_EQ(view->last->GetCurrent()->rank, 2) << "6 points: the 6..12 step";
  EXPECT_EQ(view->last->GetClaimable(), nullptr) << "the season runs";

  // A week on the season has ended: the current step is claimable and the claim grants its rewards.
  MoveClocksBy(7 * 86400);
  // Moving the clocks does not touch a track that is already loaded. The claimable flag is set
  // when the steps are built, so the track has to be loaded again.
  LoadTrack();
  const auto claimable = view->last->GetClaimable();
  ASSERT_NE(claimable, nullptr);
  // The same object is expected, not just the same rank: the step reached at the end is the one
  // that can be claimed.
  EXPECT_EQ(claimable, view->last->GetCurrent());
  view->calls.clear();
  Result(presenter->ClaimAsync());
  EXPECT_EQ(view->calls, (Strings{"will claim", "did claim"}));
  ASSERT_EQ(routing->rewardRequests.size(), 1u);
  // Pairs of entity id and type say what was granted, in the order of the claim's answer, so a
  // swapped or extra grant fails too.
  std::vector<std::pair<std::int64_t, std::int32_t>> granted;
  for (const auto& reference : *routing->rewardRequests[0].entityReferences) granted.emplace_back(reference->entity->id, reference->entity->typeId);
  EXPECT_EQ(granted, (std::vector<std::pair<std::int64_t, std::int32_t>>{{5, 2}, {11, 15}})) << "step 6's coin stack and fixture ticket";
  EXPECT_EQ(server.RequestsTo("api/v1.6/franchises/" + std::to_string(own) + "/seasons/311/claim").size(), 1u);
}

}  // namespace
}  // namespace VNT::Modes

// The quick game's tiles: the two presenters against the stand-in (answers scripted for franchise
// 42, the season of mode 2), and the reward tile's looks and win-count animations on engine
// components.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/quickgame/QuickGameTiles.h"
#include "game/modes/quickgame/tests/QuickGameTestSupport.h"
#include "game/modes/tests/ModesTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

constexpr std::int64_t kStart = 1736121600;  // the server's season start; the view model's is one later
// 432000 seconds, five days, after kStart. That fits the schedules in Rescript, which run from
// Monday midnight to Saturday midnight.
constexpr std::int64_t kEnd = 1736553600;

class OpponentTileView final : public IQuickGameNextOpponentTileView {
 public:
  Strings calls;
  void DidLoadData(const std::shared_ptr<Account::FranchiseViewModel>& homeFranchise, const std::shared_ptr<Account::FranchiseViewModel>& awayFranchise,
                   const std::shared_ptr<Account::UserViewModel>& homeUser, const std::shared_ptr<Account::UserViewModel>& awayUser) override {
    // All four models are read without a check, so the presenter has to supply every one of them.
    // A load with a side missing is expected to arrive as "no data" instead.
    calls.push_back("loaded " + std::to_string(homeFranchise->id) + " v " + std::to_string(awayFranchise->id) + ", users " +
                    std::to_string(homeUser->id) + " v " + std::to_string(awayUser->id));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class RewardTileView final : public IQuickGameRewardTileView {
 public:
  Strings calls;
  void DidLoadData(const SeasonViewModelPtr& season, const SeasonRewardTrackRewardViewModelPtr& reward, bool isClaimable) override {
    // A null season is written as 0 and a null reward as "none", so an incomplete load shows up as
    // a readable mismatch rather than a crash.
    calls.push_back("loaded season " + std::to_string(season ? season->id : 0) + " step " +
                    (reward ? std::to_string(reward->minProgress) + ".." + std::to_string(reward->maxProgress) : "none") +
                    (isClaimable ? " claimable" : ""));
  }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class TileTest : public Testing::ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The reward collection, tier and user are registered as the fixture's own instances, so a
    // change made through the fields reaches whatever the container hands out.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(std::make_shared<Orvex::Content::SettingViewModelCollection>());
    container.RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);
    container.RegisterSingleton<Orvex::Content::ITier>(tier);
    container.RegisterSingleton<Account::IUser>(user);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    VNTModesCorePresentationDependencyRegistrator().Register(container);
    container.RegisterSingleton<Orvex::Content::IVersionDataSource>(std::make_shared<Orvex::Content::VersionDataSource>(client));
    Orvex::Content::OrvexRewardsDependencyRegistrator().Register(container);
    auto level = std::make_shared<Orvex::Content::TierViewModel>();
    level->level = 4;
    tier->SetCurrent(level);
    // The results are points thresholds, and neighbouring ones bound a step: rewards 2 and 3, with
    // 20 and 28, give the step 20..28 that the tests expect.
    for (auto [id, result] : {std::pair{1, 12}, std::pair{2, 20}, std::pair{3, 28}}) {
      auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
      reward->id = id;
      reward->result = result;
      // The tier tag repeats the level set on the current tier above, and the mode tag the mode of
      // the scripted season. Keep them in step when one changes.
      reward->tags = {"Tier:4", "Season:Points", "MatchMode:2"};
      rewards->Add(id, reward);
    }
    definition->matchMode = MatchMode::QuickGame;
    definition->canClaimInTrack = true;
    definitions->GetAll().push_back(definition);
    // Places the server's clock 1000 seconds into the season, so tests start in the active season
    // unless they move it.
    SetServerNow(kStart + 1000);
    Rescript(11, kEnd);
  }
  void TearDown() override {
    // The presenters listen on the process-wide default bus, so they are unbound before the base
    // class tears down. Either may be null, since a test can bind just one tile.
    if (opponentPresenter) opponentPresenter->Unbind();
    if (rewardPresenter) rewardPresenter->Unbind();
    ModesTest::TearDown();
  }
  // Scripts go first come first served: a change starts over. The season has `points` and ends at
  // `end`; 42 plays 15 at home in fixture 913.
  void Rescript(int points, std::int64_t end, const std::function<void()>& first = {}) {
    server.ClearScripts();
    // Without emptying the cache, an answer kept from the previous case could hide the newly
    // scripted one.
    cache->DeleteAll();
    // A case's own answers have to go in before the defaults, because the earlier script wins. A
    // 404 for the opponent's user added after the loop below would not be reached.
    if (first) first();
    Answer("GET", "api/v1/configuration/season/settings",
           R"([{"id": 20, "matchMode": 2, "startSchedule": "0 0 * * 1", "endSchedule": "0 0 * * 6"}])");
    Answer("GET", "api/v1/franchises/42/seasons/2",
           R"({"id": 311, "franchiseId": 42, "points": )" + std::to_string(points) + R"(, "startTimestamp": )" + std::to_string(kStart) +
               R"(, "endTimestamp": )" + std::to_string(end) + R"(, "matchMode": 2})");
    Answer("GET", "api/v2/franchises/42/fixtures/2/pending", R"([{"id": 913, "matchMode": 2, "homeFranchiseId": 42, "awayFranchiseId": 15}])");
    // A user's id is the franchise's id plus 100, so 42 belongs to user 142 and 15 to user 115. A
    // mix-up of franchise and user therefore shows in the logged line.
    for (int id : {42, 15}) {
      const std::string path = "api/v1/franchises/" + std::to_string(id);
      Answer("GET", path, R"({"id": )" + std::to_string(id) + R"(, "userId": )" + std::to_string(id + 100) + "}");
      Answer("GET", path + "/user", R"({"id": )" + std::to_string(id + 100) + "}");
    }
    Answer("GET", "api/v2/user/rewards", "[]");
  }
  // Replaces the held presenter without unbinding it, so a test that binds more than once has to
  // unbind the old one first.
  void BindOpponent() {
    opponentPresenter = std::make_shared<QuickGameNextOpponentTilePresenter>(
        Orvex::Core::MessageBus::Default(), ticker, serverClock, user, franchise, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
        Get<IFixtureGetPendingAction>(), Get<Account::IFranchiseGetByIdAction>(), Get<Account::IUserGetByFranchiseAction>(),
        Get<Account::IFranchiseViewModelMapper>(), Get<Account::IUserViewModelMapper>());
    opponentPresenter->Bind(opponentView);
  }
  void BindReward() {
    // The track definitions are passed in directly, while the actions and mappers come from the
    // container that SetUp filled.
    rewardPresenter = std::make_shared<QuickGameRewardTilePresenter>(
        Orvex::Core::MessageBus::Default(), ticker, serverClock, user, franchise, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
        Get<IFixtureGetPendingAction>(), Get<Orvex::Content::IUserRewardGetAllAction>(), Get<ISeasonRewardTrackViewModelMapper>(), definitions);
    rewardPresenter->Bind(rewardView);
  }
  // The season of mode 2 as an update would carry it.
  static SeasonUpdatedMessage Update() {
    SeasonUpdatedMessage update;
    update.settings = std::make_shared<SeasonSettings>();
    update.settings->id = 20;
    update.settings->matchMode = MatchMode::QuickGame;
    update.settings->startSchedule = "0 0 * * 1";
    update.settings->endSchedule = "0 0 * * 6";
    update.season = std::make_shared<Modes::Season>();
    update.season->id = 311;
    update.season->startTimestamp = kStart;
    update.season->endTimestamp = kEnd;
    update.season->matchMode = MatchMode::QuickGame;
    return update;
  }

  std::shared_ptr<Testing::DrivenTicker> ticker = std::make_shared<Testing::DrivenTicker>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Orvex::Content::Tier> tier = std::make_shared<Orvex::Content::Tier>();
  std::shared_ptr<SeasonRewardTrackDefinition> definition = std::make_shared<SeasonRewardTrackDefinition>();
  std::shared_ptr<SeasonRewardTrackDefinitionCollection> definitions = std::make_shared<SeasonRewardTrackDefinitionCollection>();
  std::shared_ptr<OpponentTileView> opponentView = std::make_shared<OpponentTileView>();
  std::shared_ptr<RewardTileView> rewardView = std::make_shared<RewardTileView>();
  std::shared_ptr<QuickGameNextOpponentTilePresenter> opponentPresenter;
  std::shared_ptr<QuickGameRewardTilePresenter> rewardPresenter;
};

// ---- next opponent --------------------------------------------------------------------------------------

TEST_F(TileTest, TheNextOpponentTileShowsBothSidesOfTheFirstPendingFixture) {
  BindOpponent();
  opponentView->calls.clear();
  // Drops whatever binding may have requested, so that the counts below belong to the direct load
  // alone.
  server.ClearRecord();
  Result(opponentPresenter->LoadDataAsync());
  EXPECT_EQ(opponentView->calls, Strings{"loaded 42 v 15, users 142 v 115"});
  for (const char* path : {"api/v1/franchises/15", "api/v1/franchises/42", "api/v1/franchises/15/user", "api/v1/franchises/42/user"})
    EXPECT_EQ(server.RequestsTo(path).size(), 1u) << path;

  struct Case {
    const char* what;
    std::function<void()> script;
    Strings calls;
  };
  // A 404 on a side counts as absent and ends in "no data", while a 500 is an error and ends in
  // "failed". The pending read differs: when it fails during a direct load, the view gets no call
  // at all, so the expected list is empty.
  const Case cases[] = {
      {"nothing pending", [this] { Answer("GET", "api/v2/franchises/42/fixtures/2/pending", "[]"); }, {"no data"}},
      {"the opponent's owner missing", [this] { Answer("GET", "api/v1/franchises/15/user", "", 404); }, {"no data"}},
      {"the own franchise missing", [this] { Answer("GET", "api/v1/franchises/42", "", 404); }, {"no data"}},
      {"a side's read fails", [this] { Answer("GET", "api/v1/franchises/15", "", 500); }, {"failed"}},
      {"the direct pending read fails: the tile stays as it was", [this] { Answer("GET", "api/v2/franchises/42/fixtures/2/pending", "", 500); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rescript(11, kEnd, c.script);
    opponentView->calls.clear();
    Result(opponentPresenter->LoadDataAsync());
    EXPECT_EQ(opponentView->calls, c.calls);
  }
}

TEST_F(TileTest, TheNextOpponentTileReloadsOnItsTriggersOnly) {
  // The presenter listens on the same default bus the triggers below publish to, so no direct call
  // to LoadDataAsync is needed.
  BindOpponent();
  // A load ends in one view call; a trigger that should not load is followed by one that does, so
  // the count shows whether the first one loaded without waiting on a guess.
  auto loads = [this] { return opponentView->calls.size(); };
  auto resultOf = [](MatchMode mode) {
    MatchShowResultMessage shown;
    shown.matchMode = mode;
    Orvex::Core::MessageBus::Default()->Publish(shown);
  };
  struct Case {
    const char* what;
    std::function<void()> trigger;
    bool reloads;
  };
  const Case cases[] = {
      {"franchise updated", [this] { SetFranchise(42); }, true},
      {"user updated", [this] { user->SetCurrent(std::make_shared<Account::UserViewModel>()); }, true},
      {"a quick-game result shown", [&] { resultOf(MatchMode::QuickGame); }, true},
      {"a weekend-league result shown", [&] { resultOf(MatchMode::WeekendLeague); }, false},
      {"a quick-game claim", [] {
         SeasonClaimedMessage claimed;
         claimed.settings = std::make_shared<SeasonSettings>();
         claimed.settings->matchMode = MatchMode::QuickGame;
         Orvex::Core::MessageBus::Default()->Publish(claimed);
       }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = loads();
    c.trigger();
    // Say the count stands at 1. The weekend-league result should leave it there and this
    // quick-game result should raise it to 2; had the first one loaded too, the count would reach
    // 3 and the check below would fail.
    if (!c.reloads) resultOf(MatchMode::QuickGame);
    ASSERT_TRUE(engine.PumpUntil([&] { return loads() >= before + 1; }));
    // PumpUntil stops as soon as one load is seen. The extra frames give an unwanted second load
    // time to show.
    engine.RunFrames(3);
    EXPECT_EQ(loads(), before + 1);
  }
}

TEST_F(TileTest, BothTilesReloadOnEnteringPreSeasonOrPostSeasonOnly) {
  struct Case {
    const char* what;
    std::int64_t now;
    bool reloads;
  };
  const Case cases[] = {
      {"PreSeason", kStart - 100, true},
      {"ActiveSeason", kStart + 1000, false},
      {"PostSeason", kEnd + 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both presenters are made anew for each case, so none starts in the season state the previous
    // case left behind.
    BindOpponent();
    BindReward();
    opponentView->calls.clear();
    rewardView->calls.clear();
    const SeasonUpdatedMessage update = Update();
    Orvex::Core::MessageBus::Default()->Publish(update);
    // The reward tile loads after every update; let that load end before the state changes.
    ASSERT_TRUE(engine.PumpUntil([&] { return rewardView->calls.size() == 1; }));
    // The clock moves before the tick, so the presenters see the same time whether they use the
    // server clock or the tick's timestamp.
    SetServerNow(c.now);
    ticker->Tick(c.now);
    if (c.reloads) {
      // The opponent tile's one call comes from the state change. The reward tile has two: one
      // from the update, already waited for, and one from the state change.
      EXPECT_TRUE(engine.PumpUntil([&] { return opponentView->calls.size() == 1 && rewardView->calls.size() == 2; }));
    } else {
      // A later franchise update loads the opponent tile once; the state change must not have.
      SetFranchise(42);
      ASSERT_TRUE(engine.PumpUntil([&] { return !opponentView->calls.empty(); }));
      engine.RunFrames(3);
      EXPECT_EQ(opponentView->calls.size(), 1u);
      EXPECT_EQ(rewardView->calls.size(), 1u);
    }
    // Unbound before the next round replaces them; otherwise the old presenters could go on
    // hearing the bus and add calls to the shared views.
    opponentPresenter->Unbind();
    rewardPresenter->Unbind();
    // Puts the clock back inside the season, so the next case binds and takes its update there
    // before moving to its own time.
    SetServerNow(kStart + 1000);
  }
}

// ---- reward ---------------------------------------------------------------------------------------------

TEST_F(TileTest, TheRewardTileNeedsTheSeasonAndTheUserRewardsAndShowsTheDisplayTarget) {
  BindReward();
  // Cleared after binding, so the single rewards request counted below is the one this load sends.
  server.ClearRecord();
  Result(rewardPresenter->LoadDataAsync());
  // 11 points lie in the first step: the next one is the target.
  EXPECT_EQ(rewardView->calls, Strings{"loaded season 311 step 20..28"});
  EXPECT_EQ(server.RequestsTo("api/v2/user/rewards").size(), 1u);

  struct Case {
    const char* what;
    int points;
    std::int64_t end;
    std::function<void()> script;
    Strings calls;
  };
  // In the last case the season ends at kStart + 500 while the server's clock stands at kStart +
  // 1000, so it has been over for 500 seconds. Its 21 points have passed 20 but not 28, which
  // makes 20..28 the step to claim. With 11 points in a running season the same step is shown
  // without being claimable.
  const Case cases[] = {
      {"the user rewards fail", 11, kEnd, [this] { Answer("GET", "api/v2/user/rewards", "", 500); }, {"failed"}},
      {"the season fails", 11, kEnd, [this] { Answer("GET", "api/v1/franchises/42/seasons/2", "", 500); }, {"failed"}},
      {"an ended season with 21 points: its step can be claimed", 21, kStart + 500, {}, {"loaded season 311 step 20..28 claimable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rescript(c.points, c.end, c.script);
    rewardView->calls.clear();
    // Loads directly rather than through a message, so the first view call after the clear is the
    // answer to this request.
    Result(rewardPresenter->LoadDataAsync());
    // An ended season also enters PostSeason, which loads once more: the first load is the one asked.
    ASSERT_FALSE(rewardView->calls.empty());
    EXPECT_EQ(rewardView->calls.front(), c.calls.front());
  }
}

TEST_F(TileTest, ClaimedOrGrantedRewardsReloadTheRewardTile) {
  BindReward();
  const Orvex::Content::UserRewardsClaimedMessage claimed;
  const Progression::UserRewardGrantedMessage granted;
  Orvex::Core::MessageBus::Default()->Publish(claimed);
  // Each message is waited for on its own. If both were published together, one message that
  // loaded twice would look the same as two that loaded once.
  ASSERT_TRUE(engine.PumpUntil([&] { return rewardView->calls.size() == 1; }));
  Orvex::Core::MessageBus::Default()->Publish(granted);
  ASSERT_TRUE(engine.PumpUntil([&] { return rewardView->calls.size() == 2; }));
  EXPECT_EQ(rewardView->calls.back(), "loaded season 311 step 20..28");
}

// ---- reward tile view -----------------------------------------------------------------------------------

class RewardTileViewTest : public ::testing::Test {
 protected:
  RewardTileViewTest() {
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
    fill = Ui<Engine::Image>("Fill");
    countdown = Ui<Engine::CanvasGroup>("Countdown");
    claim = Ui<Engine::CanvasGroup>("Claim");
    addWin = Animation("AddWin", "add win");
    // The animations, the fill and the two groups must exist before NewTile, which hands their raw
    // pointers to the tile.
    newReward = Animation("NewReward", "new reward");
    NewTile();
  }
  // A tile that has not appeared yet, its fill empty.
  void NewTile() {
    // Destroys the old tile at once, so that two tiles do not react to the shared animations and
    // write to the same fill. On the first call there is none yet.
    if (tile) Engine::DestroyImmediate(tile->GetGameObject());
    // The fill outlives the tile. Without this reset, a case that expects no animation would end
    // on the previous case's value instead of 0.
    fill->SetFillAmount(0.0f);
    auto object = Engine::GameObject::Create("Tile", root.get());
    // The object stays inactive until every field is set, so whatever the view does on activation
    // already finds its references.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Engine::CanvasGroup>();
    tile = object->AddComponent<QuickGameRewardTileView>();
    // The view gets plain pointers; the fixture's shared pointers have to keep these components
    // alive while the tile uses them.
    tile->_amountsOfWinSliderFill = fill.get();
    tile->_statusCountdownContentCanvasGroup = countdown.get();
    tile->_statusClaimContentCanvasGroup = claim.get();
    tile->_addWinAnimation = addWin.get();
    tile->_newRewardAnimation = newReward.get();
    // Switches on the queueing under test: a load after the first appearance waits instead of
    // showing at once.
    tile->_shouldQueueAndAnimate = true;
    object->SetActive(true);
  }
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }
  // An editor-made animation: its marker, the win count, a second, then the end.
  std::shared_ptr<Engine::AnimationSequenceController> Animation(const std::string& name, const std::string& marker) {
    auto controller = Ui<Engine::AnimationSequenceController>(name);
    // Steps field by field: gcc warns on designated initializers that leave members out.
    auto step = [](Engine::AnimationStep::Kind kind, std::string target, float duration) {
      Engine::AnimationStep made;
      made.kind = kind;
      made.target = std::move(target);
      made.duration = duration;
      return made;
    };
    Engine::AnimationSequenceDefinition definition;
    definition.steps.push_back(step(Engine::AnimationStep::Kind::Callback, marker, 0));
    definition.steps.push_back(step(Engine::AnimationStep::Kind::Callback, QuickGameRewardTileView::kAnimateAmountOfWinsEvent, 0));
    // This interval must outlast the win count. The longest count is two fills of half a second,
    // about one second, so 1.5 seconds brings the completed event after the fill has settled.
    definition.steps.push_back(step(Engine::AnimationStep::Kind::Interval, "", 1.5f));
    definition.steps.push_back(step(Engine::AnimationStep::Kind::Callback, QuickGameRewardTileView::kAnimationCompletedEvent, 0));
    controller->SetDefinition(definition);
    // The list takes just this animation's own marker, so it tells which of the two was played;
    // the win-count and completed events are there for the tile. The handler refers to the
    // fixture, so the controller must not play after the fixture is gone.
    controller->onStepEvent().Add([this, marker](const std::string& event) {
      if (event == marker) played.push_back(marker);
    });
    return controller;
  }
  // The tile measures progress against min, not against the span from min to max: Step(20, 28, 13)
  // stands for 13 of 20 wins, a fill of 0.65. A progress below min is therefore a normal input.
  static SeasonRewardTrackRewardViewModelPtr Step(std::int32_t min, std::int32_t max, std::int32_t progress, bool isLast = false) {
    auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
    step->minProgress = min;
    step->maxProgress = max;
    step->progress = progress;
    step->isLast = isLast;
    return step;
  }
  // Runs the animations to their end, writing down the fill after every frame.
  std::vector<float> RunAnimation() {
    std::vector<float> fills;
    // 150 frames of 1/60 second make 2.5 seconds, enough for the 1.5 second animation to finish.
    // Entry i of the result is the fill after (i + 1) / 60 seconds.
    for (int frame = 0; frame < 150; ++frame) {
      engine.RunFrames(1, 1.0 / 60);
      fills.push_back(fill->fillAmount());
    }
    return fills;
  }

  // Declared first, so the engine is running before any object is created and outlives them all on
  // destruction.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::Image> fill;
  std::shared_ptr<Engine::CanvasGroup> countdown, claim;
  std::shared_ptr<Engine::AnimationSequenceController> addWin, newReward;
  std::shared_ptr<QuickGameRewardTileView> tile;
  Strings played;
};

TEST_F(RewardTileViewTest, AClaimableStepShowsAtOnceInTheClaimableLookAndNeverQueues) {
  tile->DidLoadData(nullptr, Step(0, 12, 4), false);
  // From here on an ordinary load would only be queued, which is what makes the claimable load
  // below a real test of the exception.
  tile->DidAppear();
  const auto step = Step(12, 20, 15);
  tile->DidLoadData(nullptr, step, true);
  EXPECT_EQ(tile->currentReward(), step) << "shown at once although the tile has appeared";
  EXPECT_EQ(tile->nextReward(), nullptr);
  EXPECT_EQ(countdown->alpha(), 0.0f);
  EXPECT_EQ(claim->alpha(), 1.0f);
  // Another appearance would play a queued step. With nothing queued, no marker is logged.
  tile->DidAppear();
  engine.RunFrames(5);
  EXPECT_TRUE(played.empty());
  Orvex::Core::Value claimable;
  ASSERT_TRUE(tile->GetDeeplinkParameters()->TryGetValue("isClaimable", claimable));
  EXPECT_TRUE(claimable.As<bool>());

  // The same step, no longer claimable: the look changes with the load itself, without an
  // appearance or a frame in between.
  tile->DidLoadData(nullptr, step, false);
  EXPECT_EQ(countdown->alpha(), 1.0f) << "the default look";
  EXPECT_EQ(claim->alpha(), 0.0f);
}

TEST_F(RewardTileViewTest, ALoadAfterTheFirstAppearanceWaitsForTheNextOneAndPlaysTheFittingAnimation) {
  struct Case {
    const char* what;
    SeasonRewardTrackRewardViewModelPtr shown, queued;
    Strings played;
    float endFill;
  };
  // A queued step whose min equals the shown max counts as a new reward: 12..20 is followed by
  // 20..28. The last step would pass that test against itself, since its min and max are both 20,
  // so isLast has to steer it to "add win". The final fills are progress over min: 13/20 = 0.65,
  // 10/12, and 26/20 capped at 1. The unchanged step leaves the fill at 0.
  const Case cases[] = {
      {"the next step starts where the shown one ends", Step(12, 20, 11), Step(20, 28, 13), {"new reward"}, 0.65f},
      {"more points within the step", Step(12, 20, 9), Step(12, 20, 10), {"add win"}, 10.0f / 12.0f},
      {"nothing changed", Step(12, 20, 9), Step(12, 20, 9), {}, 0.0f},
      {"the shown step is the last", Step(20, 20, 25, true), Step(20, 20, 26, true), {"add win"}, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    played.clear();
    NewTile();
    tile->DidLoadData(nullptr, c.shown, false);
    tile->DidAppear();
    // Before the first appearance a load is shown directly, without going through the queue.
    EXPECT_EQ(tile->currentReward(), c.shown);
    tile->DidLoadData(nullptr, c.queued, false);
    EXPECT_EQ(tile->currentReward(), c.shown) << "only queued";
    EXPECT_EQ(tile->nextReward(), c.queued);
    tile->DidAppear();
    const std::vector<float> fills = RunAnimation();
    EXPECT_EQ(played, c.played);
    EXPECT_NEAR(fill->fillAmount(), c.endFill, 1e-4);
    // The step change and the emptied queue come from the animation's end, so they are checked
    // where an animation played.
    if (c.played.empty()) continue;
    EXPECT_EQ(tile->currentReward(), c.queued);
    EXPECT_EQ(tile->nextReward(), nullptr) << "the animation's end clears the queue";
  }
}

TEST_F(RewardTileViewTest, TheNewRewardAnimationFillsToFullThenRestartsFromZero) {
  tile->DidLoadData(nullptr, Step(12, 20, 11), false);
  tile->DidAppear();
  const auto next = Step(20, 28, 13);
  tile->DidLoadData(nullptr, next, false);
  tile->DidAppear();
  const std::vector<float> fills = RunAnimation();
  // The frame that reaches 1 also shows the next step and starts again from 0.
  std::size_t restart = 0;
  // Finds the first drop from above 0.9 to below 0.1 between two frames. Index 0 can't be such a
  // drop, so restart doubles as the "not found" mark and ends the loop once it is set.
  for (std::size_t i = 1; i < fills.size() && !restart; ++i)
    if (fills[i - 1] > 0.9f && fills[i] < 0.1f) restart = i;
  ASSERT_NE(restart, 0u) << "it fills towards 1, then restarts from 0";
  // The frame at index restart ends at (restart + 1) / 60 seconds: index 29 is exactly 0.5. The
  // tolerance allows three frames either way.
  EXPECT_NEAR(static_cast<double>(restart + 1) / 60.0, 0.5, 0.05) << "the first fill takes half a second";
  // With restart at 29 this reads entry 58, the fill 59/60 of a second into the run, when the
  // second fill has reached 13/20.
  EXPECT_NEAR(fills[restart + 29], 0.65f, 1e-3) << "and the second half a second more";
  EXPECT_NEAR(fills.back(), 0.65f, 1e-4);
  EXPECT_EQ(tile->currentReward(), next);
}

TEST(QuickGameWinCountFill, IsTheShareOfTheThresholdAndFullWithoutOne) {
  EXPECT_FLOAT_EQ(WinCountFill(13, 20), 0.65f);
  EXPECT_FLOAT_EQ(WinCountFill(10, 12), 10.0f / 12.0f);
  // A threshold of 0 must not be divided by and counts as full. In the next check 30/20 would be
  // 1.5 and is capped at 1.
  EXPECT_FLOAT_EQ(WinCountFill(5, 0), 1.0f) << "a threshold of 0";
  EXPECT_FLOAT_EQ(WinCountFill(30, 20), 1.0f);
}

}  // namespace
}  // namespace VNT::Modes

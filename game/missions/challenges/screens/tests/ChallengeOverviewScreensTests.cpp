// The overview's sections through loads and ticks, its states and first tab; the group screen's
// claim button; the tile's texts. The server clock is moved to a fixed second for each case.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {

using G = ChallengeGroupingIndex;

Engine::LocalizedString Text(const std::string& key) { return Engine::LocalizedString("Challenges", key); }

class RecordingTicker final : public Orvex::Core::ITimestampTicker {
 public:
  std::vector<std::pair<Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.emplace_back(mode, std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    std::erase_if(listeners, [&](const auto& l) { return l.second == listener; });
  }
};

class ChallengeOverviewScreenTest : public Testing::ChallengeScreenTest {
 protected:
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    SetServerNow(8000);
  }
  void TearDown() override {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    ChallengeScreenTest::TearDown();
  }
  static void SetServerNow(std::int64_t now) {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(now - Orvex::Core::ServerDateTime::CurrentTimestamp());
  }
  std::shared_ptr<ChallengeOverViewView> Overview() {
    auto view = root->AddComponent<ChallengeOverViewView>();
    view->_contentCanvasGroup = Add<Engine::CanvasGroup>("Content").get();
    view->_failedLoadDataCanvasgroup = Add<Engine::CanvasGroup>("Failed").get();
    view->_statusTextView = Add<Orvex::UI::UITextView>("Status").get();
    view->_emptyStateLocalizedString = Text("empty");
    view->_failedToLoadDataLocalizedString = Text("failed");
    view->_eventGroupIndexLocalization = Text("event");
    view->_dailyGroupIndexLocalization = Text("daily");
    view->_weeklyGroupIndexLocalization = Text("weekly");
    view->_repeatableGroupIndexLocalization = Text("repeatable");
    view->_careerGroupIndexLocalization = Text("career");
    view->_tierGroupIndexLocalization = Text("tier");
    return view;
  }
  static std::vector<std::string> Titles(const ChallengeOverViewView& view) {
    std::vector<std::string> out;
    for (const auto& s : view.sections())
      out.push_back(s.header().TableEntryReference() + (s.usesRepeatableTemplate() ? "/repeatable" : "/base") + (s.isActive ? "" : " hidden") +
                    (s.isTabShown ? "" : " no-tab") + " " + std::to_string(s.rows().size()));
    return out;
  }
};

TEST_F(ChallengeOverviewScreenTest, SectionsFollowGroupingsTicksAndReloads) {
  auto view = Overview();
  root->SetActive(true);
  auto e1 = Challenge(1, 0, true), e2 = Challenge(2), d1 = Challenge(3, 9000);
  view->DidLoadData({{G::Event, {e1, e2}}, {G::Daily, {d1}}}, {});
  EXPECT_EQ(Titles(*view), (std::vector<std::string>{"event/repeatable 2", "daily/base 1"}));
  for (G other : {G::None, static_cast<G>(12345)}) EXPECT_EQ(view->TitleFor(other).TableEntryReference(), "event");

  view->Tick(9000);
  EXPECT_EQ(Titles(*view), (std::vector<std::string>{"event/repeatable 2", "daily/base hidden no-tab 0"}));
  view->Tick(9001);
  EXPECT_EQ(Titles(*view)[1], "daily/base hidden no-tab 0") << "stays hidden";

  // A reload bringing an open daily shows the section and its tab again.
  SetServerNow(9500);
  view->DidLoadData({{G::Event, {e1, e2}}, {G::Daily, {Challenge(4, 20000)}}}, {});
  EXPECT_EQ(Titles(*view), (std::vector<std::string>{"event/repeatable 2", "daily/base 1"}));
}

TEST_F(ChallengeOverviewScreenTest, AGroupingWithoutChallengesGetsNoSection) {
  auto view = Overview();
  root->SetActive(true);
  view->DidLoadData({{G::Event, {}}, {G::Daily, {Challenge(3, 9000)}}}, {});
  EXPECT_EQ(Titles(*view), (std::vector<std::string>{"daily/base 1"}));
}

TEST_F(ChallengeOverviewScreenTest, TheFirstLoadOpensTheFirstOpenGroupingAndLaterLoadsKeepTheTab) {
  auto expired = Challenge(1, 100), daily = Challenge(2, 9000), weekly = Challenge(5, 9000);
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {expired}}, {G::Weekly, {weekly}}, {G::Daily, {daily}}}, 8000), 1)
      << "the open grouping itself, not the one before it";
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {expired}}}, 8000), 0);
  EXPECT_EQ(ChallengeOverviewInitialTab({}, 8000), 0);
  EXPECT_EQ(ChallengeOverviewInitialTab({{G::Event, {}}, {G::Weekly, {expired}}, {G::Daily, {daily}}}, 8000), 1) << "empty groupings hold no tab";

  auto view = Overview();
  root->SetActive(true);
  view->DidLoadData({{G::Event, {expired}}, {G::Weekly, {weekly}}, {G::Daily, {daily}}}, {});
  EXPECT_FALSE(view->hasAppeared()) << "the tab is chosen at the end of the frame";
  engine.RunFrames(1);
  EXPECT_TRUE(view->hasAppeared());
  EXPECT_EQ(view->selectedTab(), 1);
  view->SelectTab(2);
  view->DidLoadData({{G::Event, {Challenge(7)}}, {G::Weekly, {weekly}}}, {});
  engine.RunFrames(1);
  EXPECT_EQ(view->selectedTab(), 2) << "the tab stays where the player left it";
}

TEST_F(ChallengeOverviewScreenTest, SpinnerAfterAFifthOfASecondAndTheStatusTexts) {
  auto view = Overview();
  root->SetActive(true);
  EXPECT_FLOAT_EQ(view->_contentCanvasGroup->alpha(), 0.0f);
  engine.Advance(0.1);
  EXPECT_FALSE(view->isIndicatorShown());
  engine.Advance(0.15);
  EXPECT_TRUE(view->isIndicatorShown());
  view->DidLoadNoData();
  EXPECT_EQ(view->statusText().TableEntryReference(), "empty");
  EXPECT_FLOAT_EQ(view->_failedLoadDataCanvasgroup->alpha(), 1.0f);
  view->DidFailToLoadData();
  EXPECT_EQ(view->statusText().TableEntryReference(), "failed");
  EXPECT_TRUE(view->sections().empty());
}

TEST_F(ChallengeOverviewScreenTest, TheOverviewTicksInMainMenuModeUntilDestroyed) {
  auto view = Overview();
  root->SetActive(true);
  auto ticker = std::make_shared<RecordingTicker>();
  view->Constructor(ticker);
  ASSERT_EQ(ticker->listeners.size(), 1u);
  EXPECT_EQ(ticker->listeners[0].first, Orvex::Core::TimestampTickerUpdateMode::MainMenu);
  Engine::DestroyImmediate(root.get());
  root.reset();
  EXPECT_TRUE(ticker->listeners.empty());
}

class ChallengeGroupScreenTest : public Testing::ChallengeScreenTest {
 protected:
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    view = root->AddComponent<ChallengeGroupView>();
    view->claimButton = Button("Claim").get();
    view->_claimButtonEffectTweener = Add<Engine::UIEffectTweener>("Effect").get();
    root->SetActive(true);
  }
  std::string Claim() const {
    auto* claim = view->claimButton.get();
    if (!claim->GetGameObject()->ActiveInHierarchy()) return "hidden";
    return std::string(claim->interactable() ? "live" : "off") + (view->_claimButtonEffectTweener->isPlaying() ? " effect" : "");
  }
  std::shared_ptr<ChallengeGroupView> view;
};

TEST_F(ChallengeGroupScreenTest, TheClaimRuleAndItsOutcomes) {
  EXPECT_EQ(Claim(), "off");
  struct Case {
    std::int64_t progress, claimed;
    const char* shown;
  };
  for (const auto& c : std::vector<Case>{{1, 0, "live effect"}, {0, 0, "off"}, {1, 1700000000, "hidden"}}) {
    view->DidLoadData(Challenge(318, 0, false, 5, c.progress, c.claimed));
    EXPECT_EQ(Claim(), c.shown) << c.progress << "/" << c.claimed;
  }
  view->DidLoadData(Challenge(318, 0, false, 5, 1, 0));
  view->DidUpdateChallenge(Challenge(319, 0, false, 5, 0, 0));
  EXPECT_EQ(Claim(), "live effect") << "another group's update is ignored";
  EXPECT_EQ(view->model()->mission->id, 318);
  view->DidUpdateChallenge(nullptr);
  EXPECT_EQ(Claim(), "live effect");
  for (bool claimed : {true, false}) {
    view->DidLoadData(Challenge(318, 0, false, 5, 1, 0));
    view->WillClaim();
    EXPECT_TRUE(view->isClaimBusy());
    if (claimed) view->DidClaimGroupChallenge();
    else view->DidFailToClaimGroupChallenge();
    EXPECT_FALSE(view->isClaimBusy());
    EXPECT_EQ(Claim(), "off");
  }
}

class ChallengeTileScreenTest : public Testing::ChallengeScreenTest {};

TEST_F(ChallengeTileScreenTest, TheTileTextFollowsTheFirstMatchingState) {
  auto tile = root->AddComponent<ChallengeTileView>();
  tile->_defaultTitleLocalizedString = Text("default");
  tile->_temporaryTitleLocalizedString = Text("temporary");
  tile->_claimTitleLocalizedString = Text("claim");
  tile->_emptyTitleLocalizedString = Text("empty");
  root->SetActive(true);
  using S = ChallengeTileView::TileState;
  struct Case {
    bool temporary, claimable, empty;
    const char* text;
    S state;
  };
  for (const auto& c : std::vector<Case>{{true, true, true, "empty", S::Default},
                                         {true, true, false, "claim", S::Claimable},
                                         {true, false, false, "temporary", S::Default},
                                         {false, false, false, "default", S::Default}}) {
    tile->DidLoadData(c.temporary, c.claimable, c.empty);
    EXPECT_EQ(tile->title().TableEntryReference(), c.text);
    EXPECT_EQ(tile->state(), c.state) << c.text;
  }
}

}  // namespace
}  // namespace VNT::Missions

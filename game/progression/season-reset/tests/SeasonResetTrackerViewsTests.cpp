// The tracker screen's lists, cells, bars, texts and the step column's layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerCollectionViews.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerMappers.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Orvex::CollectionView::IndexPath;
using Testing::Reward;

// Trackers mapped from the catalogue as the screen gets them.
class TrackerViews : public ::testing::Test {
 protected:
  // Three trackers for three cell kinds: TierPoints with levels at 400, 900 and 1500, RosterOVR at
  // 68 and 74 (stored times one hundred), and Wins with a single level at 3. The third argument of
  // a definition is the minimum at which its bar starts.
  void SetUp() override {
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    tierPoints = definitions->Add("TierPoints", 1, 0);
    roster = definitions->Add("RosterOVR", 2, 62.5);
    definitions->Add("Wins", 3, 0);
    rewards->Add(1, Reward(1, Testing::SeasonReset("TierPoints"), 400));
    rewards->Add(2, Reward(2, Testing::SeasonReset("TierPoints"), 900, {{2, 31, 2}}));
    rewards->Add(3, Reward(3, Testing::SeasonReset("TierPoints"), 1500, {{2, 32, 1}}));
    rewards->Add(4, Reward(4, Testing::SeasonReset("RosterOVR"), 6800, {{2, 31, 3}}));
    rewards->Add(5, Reward(5, Testing::SeasonReset("RosterOVR"), 7400));
    rewards->Add(6, Reward(6, Testing::SeasonReset("Wins"), 3));
  }
  // Maps a single tracker through the real mapper, reading the rewards as they are at the time of
  // the call. A test can therefore change the catalogue and call this again. Returns null when the
  // mapper yields nothing.
  SeasonResetTrackerViewModelPtr Tracker(const std::string& key, double progress) {
    auto list = std::make_shared<std::vector<SeasonResetTrackerPtr>>();
    list->push_back(std::make_shared<SeasonResetTracker>(SeasonResetTracker{key, progress}));
    auto mapped = mapper.MapMany(list);
    return mapped.empty() ? nullptr : mapped.front();
  }

  // Must stay declared above the mapper: members are initialised in declaration order, and the
  // mapper's initialiser takes rewards and definitions.
  std::shared_ptr<Orvex::Content::RewardViewModelCollection> rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  std::shared_ptr<Testing::Definitions> definitions = std::make_shared<Testing::Definitions>();
  SeasonResetTrackerViewModelMapper mapper{rewards, std::make_shared<SeasonResetRewardViewModelMapper>(std::make_shared<Testing::IconTiers>()),
                                           definitions};
  // Handles to the definitions that the mapper uses, so a test can alter one after the trackers
  // have been mapped.
  SeasonResetTrackerVisualDataDefinitionPtr tierPoints, roster;
};

TEST_F(TrackerViews, TextsShowProgressAgainstTheNextLevelAndTheCurrentRewardOnlyAtTheTop) {
  Engine::LocalizationSettings::Reset();
  auto table = std::make_shared<Engine::StringTable>("SeasonResetTracker", "en");
  // The bare pattern leaves only the two formatted numbers to compare.
  table->AddEntry("Progress", "{0}/{1}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::Locale::CreateLocale("en"));
  const Engine::LocalizedString progress("SeasonResetTracker", "Progress");

  struct Case {
    const char* key;
    double progress;
    const char* text;
    // True only once the last level is reached: 1500 points or a rating of 75, but not 73.99,
    // although that is displayed as 74.0.
    bool currentReward;
  };
  // Together the cases cover the formatting and the choice of target. Whole numbers get no decimal
  // and others get one, so 70.37 becomes 70.4. Below the first level the target is that level
  // (60/68), and past the last one it stays there (75/74).
  const Case cases[] = {
      {"TierPoints", 900, "900/1,500", false},  // the target is the next level's minimum
      {"TierPoints", 1500, "1,500/1,500", true},
      {"RosterOVR", 70.37, "70.4/74", false},
      {"RosterOVR", 75, "75/74", true},       // the last level is current and its maximum reached
      {"RosterOVR", 73.99, "74.0/74", false},  // a fraction keeps its decimal, even rounded to a whole
      {"RosterOVR", 60, "60/68", false},
  };
  for (const Case& c : cases) {
    auto tracker = Tracker(c.key, c.progress);
    ASSERT_TRUE(tracker);
    EXPECT_EQ(SeasonResetTrackerProgressTextBinding::GetText(*tracker, progress), c.text) << c.key << " " << c.progress;
    EXPECT_EQ(SeasonResetTrackerRewardIndicatorTextBinding::ShowsCurrentReward(*tracker), c.currentReward) << c.key << " " << c.progress;
  }
  // The localization settings are global and this fixture has no TearDown, so the test restores
  // them itself.
  Engine::LocalizationSettings::Reset();
}

// The roster target is the next threshold divided by one hundred, kept within 55 to 99: 5200 gives
// 52 and becomes 55, 10400 gives 104 and becomes 99, and 7400 stays 74.
TEST_F(TrackerViews, TheRosterCellsTargetIsClampedAndTheIconFallsBackToTheNextLevel) {
  struct Case {
    std::int32_t nextThreshold;
    double expected;
  };
  for (const Case& c : {Case{5200, 55}, Case{10400, 99}, Case{7400, 74}}) {
    rewards->Clear();
    // A first level at 30 lies below the progress of 40, so the level under test is always the
    // next one, even at 52.
    rewards->Add(4, Reward(4, Testing::SeasonReset("RosterOVR"), 3000));
    rewards->Add(5, Reward(5, Testing::SeasonReset("RosterOVR"), c.nextThreshold));
    auto tracker = Tracker("RosterOVR", 40);
    ASSERT_TRUE(tracker);
    EXPECT_DOUBLE_EQ(SeasonResetTrackerRosterCollectionViewCell::ClampedTarget(*tracker), c.expected) << c.nextThreshold;
  }
  // The loop left only roster rewards behind, so the levels needed for the icons are put back.
  rewards->Clear();
  rewards->Add(2, Reward(2, Testing::SeasonReset("TierPoints"), 900));
  rewards->Add(3, Reward(3, Testing::SeasonReset("TierPoints"), 1500));
  rewards->Add(6, Reward(6, Testing::SeasonReset("Wins"), 3));
  auto tiers = Tracker("TierPoints", 900);
  EXPECT_EQ(Testing::SpriteName(TrackerSprite(*tiers)), "tier1") << "the next level's tier icon";
  // Set after the tracker was mapped and seen by it all the same: the view model shares the
  // definition, and the definition's own icon goes before the level's.
  tierPoints->icon = Engine::Sprite::Create({.name = "own"});
  EXPECT_EQ(Testing::SpriteName(TrackerSprite(*tiers)), "own");
  // Wins also has a next level, but gets no tier icon from it.
  EXPECT_EQ(Testing::SpriteName(TrackerSprite(*Tracker("Wins", 1))), "-");
}

// The range runs from the current level to the next. Without a current level, or on the last one,
// it starts at the definition's minimum. The value is the larger of the progress and lowest /
// width x range, a share that keeps a short bar visible.
TEST_F(TrackerViews, BarsTakeTheCurrentLevelsRangeOrRunFromTheDefinitionsMinimum) {
  struct Case {
    const char* key;
    double progress;
    float width, lowest;
    ProgressBarSetting expected;
  };
  const Case cases[] = {
      {"TierPoints", 900, 300, 12, {900, 1500, 900}},
      {"RosterOVR", 60, 300, 12, {62.5f, 68, 60}},          // no current level
      {"TierPoints", 1500, 300, 12, {0, 1500, 1500}},       // the last level starts at the definition's minimum
      {"TierPoints", 100, 10, 12, {0, 400, 480}},           // the lowest width's share of the range wins
  };
  for (const Case& c : cases) {
    auto tracker = Tracker(c.key, c.progress);
    auto setting = SeasonResetTrackerProgressBarBinding::GetSetting(*tracker, c.width, c.lowest);
    EXPECT_FLOAT_EQ(setting.min, c.expected.min) << c.key << " " << c.progress;
    EXPECT_FLOAT_EQ(setting.max, c.expected.max) << c.key << " " << c.progress;
    EXPECT_FLOAT_EQ(setting.value, c.expected.value) << c.key << " " << c.progress;
  }

  auto tracker = Tracker("TierPoints", 900);
  ASSERT_EQ(tracker->totalRewardCount, 3);
  // The index counts from zero: 900 points reach the second of three levels.
  ASSERT_EQ(tracker->currentRewardIndex, 1);
  auto step = SeasonResetTrackerStepProgressBarBinding::GetSetting(*tracker, 200, 30);
  EXPECT_FLOAT_EQ(step.min, 0);
  EXPECT_FLOAT_EQ(step.max, 3);
  // The filled steps are the index plus one, so 2 of 3. The lowest share, 30 / 200 x 3 = 0.45, is
  // smaller and has no effect.
  EXPECT_FLOAT_EQ(step.value, 2);
  // With 10 points no step is filled, and the share of 30 / 20 x 3 = 4.5 becomes the value, again
  // beyond the maximum of 3.
  auto below = SeasonResetTrackerStepProgressBarBinding::GetSetting(*Tracker("TierPoints", 10), 20, 30);
  EXPECT_FLOAT_EQ(below.value, 4.5f) << "no level reached: the lowest width's share";
}

// Creates a UI object with a RectTransform, under the given parent or, with null, at the root.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// A scroll view with its content on a canvas, inactive until the list is set up.
struct ListFixture {
  // Declared first because the next two members are created as its children.
  std::shared_ptr<Engine::GameObject> canvas = Ui("Canvas", nullptr);
  std::shared_ptr<Engine::GameObject> templates = Ui("Templates", canvas.get());
  std::shared_ptr<Engine::GameObject> scrollObject = Ui("Scroll", canvas.get());
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  ListFixture() {
    canvas->AddComponent<Engine::Canvas>();
    // The cells to copy live under an inactive parent, so the originals themselves are never
    // shown.
    templates->SetActive(false);
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 1});
    // Far taller than the three rows the tests use (at most 3 x 120 = 360), so no row is left out
    // for being outside the view.
    viewport.SetSizeDelta({600, 3000});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
    // Stretches across the viewport's width and hangs from its top edge, with a height that starts
    // at 0.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
  }
  // Everything in the fixture sits under the canvas, so this one call removes it all before the
  // next fixture is built.
  ~ListFixture() { Engine::DestroyImmediate(canvas.get()); }
};

// Wraps a real cell class and notes each Configure call, which shows which cell kind was chosen
// for which tracker and whether animation was asked for.
template <class Base>
class LoggingCell : public Base {
 public:
  // Held by pointer so that several cells can write into one list, which also records the order
  // between different kinds.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::string kind;
  void Configure(SeasonResetTrackerViewModelPtr model, IndexPath path, bool animate) override {
    // Logged before the base call, since the model is moved away there and its key could no longer
    // be read.
    log->push_back(kind + " " + (model ? model->key : "-") + (animate ? " animated" : " still"));
    Base::Configure(std::move(model), path, animate);
  }
};

TEST_F(TrackerViews, EachTrackerTakesTheCellOfItsObjectiveWithoutAnimation) {
  Engine::Testing::EngineHarness engine;
  ListFixture f;
  auto log = std::make_shared<std::vector<std::string>>();
  auto rosterCell = Ui("Roster", f.templates.get())->AddComponent<LoggingCell<SeasonResetTrackerRosterCollectionViewCell>>();
  auto tierCell = Ui("Tier", f.templates.get())->AddComponent<LoggingCell<SeasonResetTrackerSpriteTierCollectionViewCell>>();
  auto plainCell = Ui("Plain", f.templates.get())->AddComponent<LoggingCell<SeasonResetTrackerSpriteCollectionViewCell>>();
  // All three kinds share one log; the kind string tells them apart.
  rosterCell->log = log, rosterCell->kind = "roster";
  tierCell->log = log, tierCell->kind = "tier";
  plainCell->log = log, plainCell->kind = "sprite";
  auto list = f.scrollObject->AddComponent<SeasonResetTrackerCollectionView>();
  list->scrollView = f.scroll.get();
  list->_cellHeight = 120;
  list->_initialCellsPerFrameInstantiateLimit = 100;
  list->Register<SeasonResetTrackerRosterCollectionViewCell>(rosterCell, 2);
  list->Register<SeasonResetTrackerSpriteTierCollectionViewCell>(tierCell, 2);
  list->Register<SeasonResetTrackerSpriteCollectionViewCell>(plainCell, 2);
  // The scroll object is activated only after the list has its scroll view, cell height and
  // registered cells.
  f.scrollObject->SetActive(true);
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());

  auto rows = std::make_shared<std::vector<SeasonResetTrackerViewModelPtr>>();
  // One tracker per kind, in the order in which the log is expected to list them.
  for (auto [key, progress] : {std::pair<const char*, double>{"RosterOVR", 70}, {"TierPoints", 900}, {"Wins", 1}}) rows->push_back(Tracker(key, progress));
  list->SetDataSource(rows);
  engine.RunFrames(3);
  ASSERT_TRUE(engine.RunUntil([&] { return log->size() >= 3; }, 600));
  // The exact list also proves that each row was configured once and without animation.
  EXPECT_EQ(*log, (std::vector<std::string>{"roster RosterOVR still", "tier TierPoints still", "sprite Wins still"}));
}

TEST_F(TrackerViews, TheStepColumnIsLaidOutOnceAfterTheFirstRenderPass) {
  // 10 extra + 8 + 8 insets + 3 x 70 for the cells + 2 x 6 between them = 248.
  EXPECT_FLOAT_EQ(SeasonResetTrackerStepsLayouter::RequiredHeight(10, 8, 8, 0, 0, 6, 70, 3), 248);
  // 10 + 8 + 8 + 2 + 3 = 31. Counting the gaps as cells minus one would give -6 here and a height
  // of 25, so zero cells needs its own handling.
  EXPECT_FLOAT_EQ(SeasonResetTrackerStepsLayouter::RequiredHeight(10, 8, 8, 2, 3, 6, 70, 0), 31) << "no spacing without cells";

  struct Case {
    // The space the column may take: the content's height plus the reference's lower offset of 20.
    float available;
    bool scrolls;
    float height;
    bool dataFirst;
  };
  // The column needs 248. With 240 available it is cut to 240 and scrolls; with 260 it takes its
  // 248 and scrolling is off. The cases also swap the order of the two signals, because either may
  // come first.
  for (const Case& c : {Case{240, true, 240, false}, Case{260, false, 248, true}}) {
    Engine::Testing::EngineHarness engine;
    ListFixture f;
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    // The insets, spacing, cell height and extra height repeat the numbers of the first
    // RequiredHeight check, so 248 applies here as well.
    layout->contentInsets.top = 8;
    layout->contentInsets.bottom = 8;
    layout->itemSpacing = 6;
    auto stepCell = Ui("Step", f.templates.get())->AddComponent<SeasonResetTrackerStepCollectionViewCell>();
    auto steps = f.scrollObject->AddComponent<SeasonResetTrackerStepCollectionView>();
    steps->scrollView = f.scroll.get();
    steps->_cellHeight = 70;
    steps->Register<SeasonResetTrackerStepCollectionViewCell>(stepCell, 3);
    f.scrollObject->SetActive(true);
    steps->SetLayoutEngine(layout);
    auto rows = std::make_shared<std::vector<SeasonResetTrackerViewModelPtr>>();
    for (const char* key : {"RosterOVR", "TierPoints", "Wins"}) rows->push_back(Tracker(key, 1));
    steps->SetDataSource(rows);
    ASSERT_EQ(steps->GetDataSourceCount(), 3);

    auto holder = Ui("Layouter", f.canvas.get());
    // Stays inactive until all the layouter's references are set, so it never becomes active half
    // wired.
    holder->SetActive(false);
    auto content = Ui("Area", holder.get());
    Engine::RectTransform::Of(content.get())->SetSizeDelta({100, c.available - 20});
    auto reference = Ui("Reference", holder.get());
    Engine::RectTransform::Of(reference.get())->SetOffsetMin({0, 20});
    auto target = Ui("Target", holder.get());
    // Marker values: y must be replaced by the computed height, while x has to remain 7.
    Engine::RectTransform::Of(target.get())->SetOffsetMax({7, 1});
    auto layouter = holder->AddComponent<SeasonResetTrackerStepsLayouter>();
    layouter->seasonResetTrackerStepCollectionView = steps;
    layouter->_contentRectTransform = Engine::RectTransform::Of(content.get());
    layouter->_referenceRectTransform = Engine::RectTransform::Of(reference.get());
    layouter->_targetRectTransform = Engine::RectTransform::Of(target.get());
    layouter->_additionalHeight = 10;
    holder->SetActive(true);

    if (c.dataFirst) {
      // The test runs no frames and raises both signals by hand, so it controls which one the
      // layouter gets first. One alone must not lay out anything.
      steps->OnDidReloadData.Raise();
      EXPECT_FALSE(layouter->didLayoutStepCollectionView()) << "waits for the render pass";
      Engine::Canvas::willRenderCanvases().Raise();
    } else {
      Engine::Canvas::willRenderCanvases().Raise();
      EXPECT_FALSE(layouter->didLayoutStepCollectionView()) << "waits for the data";
      steps->OnDidReloadData.Raise();
    }
    EXPECT_TRUE(layouter->didLayoutStepCollectionView());
    EXPECT_EQ(f.scroll->vertical, c.scrolls);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(target.get())->offsetMax().y, c.height);
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(target.get())->offsetMax().x, 7) << "x unchanged";

    // Puts the marker back and reloads again. Had the layouter run a second time, y would be the
    // height once more instead of 1.
    Engine::RectTransform::Of(target.get())->SetOffsetMax({7, 1});
    steps->OnDidReloadData.Raise();
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(target.get())->offsetMax().y, 1) << "laid out once";
  }
}

}  // namespace
}  // namespace VNT::SeasonReset

// The reward-progress screen: cell widths, the bar's sections, markers and fill on a real strip,
// the level cells' styles and texts, the last background's sequences and the presenter against
// the stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerRewardProgressScreen.h"
#include "game/progression/season-reset/tests/SeasonResetTestSupport.h"

namespace VNT::SeasonReset {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using State = Orvex::UI::StyleBootstrap::State;
using Testing::Reward;

// The strip has a single section, so the overall index equals the row.
IndexPath Cell(std::int32_t row) { return IndexPath{.section = 0, .row = row, .index = row, .type = UICollectionViewCellType::Cell}; }

// A level with `coinStacks` coin-stack rewards and one ticket.
SeasonResetRewardViewModelPtr Level(std::int32_t number, int coinStacks, float min, float max, double progress) {
  auto level = std::make_shared<SeasonResetRewardViewModel>();
  level->level = number;
  level->minProgress = min;
  level->maxProgress = max;
  level->progress = progress;
  // Ids from 100 mark the coin stacks and 200 marks the ticket. Only the coin stacks count towards
  // a cell's width.
  for (int i = 0; i < coinStacks; ++i) level->rewardViewModels.push_back(Reward(100 + i, {}, 0, {{2, 5, 1}}));
  // The ticket goes in last, so the first reward of a level is a coin stack whenever it has one.
  level->rewardViewModels.push_back(Reward(200, {}, 0, {{15, 11, 1}}));
  return level;
}

// Levels 1 (one coin stack, 300..900), 2 (three, 900..1500), 3 (one, last, 1500..1500) at `progress`.
SeasonResetTrackerViewModelPtr Tracker(double progress, int currentIndex) {
  auto tracker = std::make_shared<SeasonResetTrackerViewModel>();
  tracker->key = "TierPoints";
  tracker->progress = progress;
  tracker->rewardViewModels = {Level(1, 1, 300, 900, progress), Level(2, 3, 900, 1500, progress), Level(3, 1, 1500, 1500, progress)};
  // No mapper runs here, so the flags it would set are written by hand.
  tracker->rewardViewModels.back()->isLast = true;
  // An index of -1 leaves every level unflagged and the current level null, the state of a player
  // below the first threshold.
  if (currentIndex >= 0) {
    tracker->rewardViewModels[currentIndex]->isCurrent = true;
    tracker->currentRewardViewModel = tracker->rewardViewModels[currentIndex];
  }
  tracker->currentRewardIndex = currentIndex;
  tracker->totalRewardCount = 3;
  return tracker;
}

class RewardProgressViews : public ::testing::Test {
 protected:
  // Localization is global state, so it is reset before the English table is added and again in
  // the destructor. Otherwise texts from one test could reach the next.
  RewardProgressViews() {
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Progress", "en");
    // Every entry keeps its key as a visible word, so "Next 900" shows both which string was
    // chosen and which number was filled in.
    for (const char* key : {"Previous", "Current", "Next", "Future"}) table->AddEntry(key, std::string(key) + " {0}");
    table->AddEntry("Value", "[{0}]");
    table->AddEntry("Header", "Level {0}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  ~RewardProgressViews() override {
    // The objects made by the helpers hang under the root, so destroying it takes them along.
    Engine::Destroy(root.get());
    Engine::LocalizationSettings::Reset();
  }
  // Without a parent the object goes under the root, so the fixture's clean-up reaches it.
  std::shared_ptr<Engine::GameObject> Object(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto object = Engine::GameObject::Create(name, parent ? parent : root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
    return Object(name, parent)->AddComponent<T>();
  }
  // A horizontal strip 420 high: content insets 10 above and below and 30 on the left, item spacing 24.
  std::shared_ptr<SeasonResetTrackerRewardProgressCollectionView> Strip() {
    auto object = Object("Strip");
    // The object stays inactive until its scroll view, content and layout are wired, so the
    // components do not wake half set up.
    object->SetActive(false);
    auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
    // The height of 420 is what the cell widths are worked out from.
    Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({1000, 420});
    auto content = Object("Content", object.get());
    auto& rect = Engine::RectTransform::GetOrAdd(*content);
    scroll->content = &rect;
    auto strip = object->AddComponent<SeasonResetTrackerRewardProgressCollectionView>();
    strip->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    // The left inset of 30 is the gap between the bar's section values and the markers' positions
    // in the tests below.
    layout->contentInsets = {.top = 10, .right = 0, .bottom = 10, .left = 30};
    layout->itemSpacing = 24;
    strip->SetLayoutEngine(layout);
    object->SetActive(true);
    rect.SetSizeDelta({3000, 0});
    return strip;
  }
  Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Progress", key); }

  // Declared before the root, so it is built first and torn down last and is alive while the
  // constructor and destructor create and destroy objects.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(RewardProgressViews, ALevelIsAsWideAsItsCoinStacks) {
  // The padding acts on the width in two ways: left and right are added as they are, while top and
  // bottom shrink the stack's height and, through the ratio, its width.
  const Orvex::CollectionView::UICollectionViewInset padding{.top = 20, .right = 100, .bottom = 20, .left = 100};
  const Orvex::CollectionView::UICollectionViewInset insets{.top = 10, .right = 0, .bottom = 10, .left = 0};
  // The height of 420 less insets of 20 and padding of 40 leaves 360, and 360 × 0.6 makes a stack
  // 216 wide. Three stacks with two gaps of 40 and 200 of side padding give 648 + 80 + 200 = 928;
  // one stack gives 216 + 200 = 416.
  EXPECT_FLOAT_EQ(SeasonResetTrackerRewardProgressCollectionView::CellWidth(3, 420, 40, padding, 0.6f, insets), 928);
  EXPECT_FLOAT_EQ(SeasonResetTrackerRewardProgressCollectionView::CellWidth(1, 420, 40, padding, 0.6f, insets), 416);
  EXPECT_FLOAT_EQ(SeasonResetTrackerRewardProgressCollectionView::CellWidth(0, 420, 40, padding, 0.6f, insets), 160)
      << "no coin stack: 40 × (0 − 1) + 200";

  auto strip = Strip();
  auto tracker = Tracker(1100, 1);
  // The strip's own spacing, padding and ratio are left at their defaults, so the sizes below also
  // pin those to the values passed by hand above.
  strip->SetDataSource(std::make_shared<std::vector<SeasonResetRewardViewModelPtr>>(tracker->rewardViewModels));
  EXPECT_FLOAT_EQ(strip->GetSizeForItemAtIndexPath(Cell(0)).x, 416) << "the defaults; the ticket is no coin stack";
  EXPECT_FLOAT_EQ(strip->GetSizeForItemAtIndexPath(Cell(1)).x, 928);
  EXPECT_FLOAT_EQ(strip->GetSizeForItemAtIndexPath(Cell(1)).y, 400) << "the strip less its insets";
}

TEST_F(RewardProgressViews, TheBarsMarkersSitUnderTheCellCentresAndItsFillFollowsTheCurrentLevel) {
  auto strip = Strip();
  auto bar = Ui<SeasonResetTrackerRewardProgressBarView>("Bar");
  auto slider = Ui<Orvex::UI::UISlider>("Slider", bar->GetGameObject());
  auto markers = Object("Markers", bar->GetGameObject());
  auto markerTemplate = Ui<SeasonResetRewardBindableView>("Marker", markers.get());
  // The markers are copies of this template, which stays hidden itself and remains a child of the
  // container.
  markerTemplate->GetGameObject()->SetActive(false);
  auto trackerView = Ui<SeasonResetTrackerBindableView>("Tracker", bar->GetGameObject());
  bar->_progressBar = slider.get();
  bar->_collectionView = strip.get();
  bar->_rankContainerParentRectTransform = &Engine::RectTransform::GetOrAdd(*markers);
  bar->_rankImageViewTemplateReference = markerTemplate.get();
  bar->_seasonResetTrackerBindableView = trackerView.get();

  struct Case {
    const char* name;
    double progress;
    int current;
    float value;
  };
  // The bar runs through the cell centres. Progress 1100 is a third of the way from 900 to 1500,
  // so the fill is 904 + (1600 − 904) / 3 = 1136. At the last level there is no next centre to
  // move towards, so 1700 stays at 1600.
  const Case cases[] = {
      {"the middle level current over 900..1500 at 1100", 1100, 1, 1136},
      {"the last level current: the last marker", 1700, 2, 1600},
      {"no level current: the first marker", 100, -1, 208},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tracker = Tracker(c.progress, c.current);
    // The strip gets its levels before the bar is configured, as the bar's positions follow from
    // the strip's cell sizes.
    strip->SetDataSource(std::make_shared<std::vector<SeasonResetRewardViewModelPtr>>(tracker->rewardViewModels));
    // Configured twice, as a reload does: the second starts from no section and no marker.
    for (int load = 0; load < 2; ++load) bar->Configure(tracker);
    ASSERT_EQ(bar->progressSections().size(), 3u);
    // Cells of 416, 928 and 416 with gaps of 24 start at 0, 440 and 1392, which puts their centres
    // at 208, 904 and 1600. The left inset is not part of these values.
    const float starts[] = {208, 904, 1600};
    // A section ends where the next one starts. The last has no successor and keeps 0, so its end
    // must not be used as a position.
    const float ends[] = {904, 1600, 0};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(bar->progressSections()[i].start, starts[i]) << i;
      EXPECT_FLOAT_EQ(bar->progressSections()[i].end, ends[i]) << i;
    }
    ASSERT_EQ(bar->markers().size(), 3u);
    // The markers do include the strip's left inset of 30: 208 + 30 = 238, and so on.
    const float markerX[] = {238, 934, 1630};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(bar->markers()[i]->rectTransform().anchoredPosition().x, markerX[i]) << i;
      EXPECT_EQ(bar->markers()[i]->model, tracker->rewardViewModels[i]);
    }
    // The slider's range goes from the first centre to the last, so its value is a position along
    // the strip and not the progress itself.
    EXPECT_FLOAT_EQ(slider->minValue(), 208);
    EXPECT_FLOAT_EQ(slider->maxValue(), 1600);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    // The third case follows one with a current level, so it also shows that the earlier level
    // does not linger when there is none.
    EXPECT_EQ(bar->currentLevel(), tracker->currentRewardViewModel);
    EXPECT_EQ(trackerView->model, tracker);
  }
  // Destroyed markers leave at the end of a frame. Six loads made 18 of them; after one frame the
  // last three and the template remain.
  engine.RunFrames(1);
  EXPECT_EQ(markers->ChildCount(), 4u) << "the template and the last load's three markers";
}

TEST_F(RewardProgressViews, TheBarIsHiddenUntilATrackerLoadsThenFadesIn) {
  auto object = Object("Screen");
  // Kept inactive until the canvas groups are assigned, because waking is what sets their alpha to
  // 0.
  object->SetActive(false);
  auto view = object->AddComponent<SeasonResetTrackerRewardProgressView>();
  auto strip = Strip();
  auto group = Ui<Engine::CanvasGroup>("BarGroup", object.get());
  auto background = Ui<Engine::CanvasGroup>("LastBackground", object.get());
  view->collectionView = strip.get();
  view->_seasonResetTrackerRewardProgressBarCanvasGroup = group.get();
  view->_lastRewardBackgroundCanvasGroup = background.get();
  object->SetActive(true);
  EXPECT_FLOAT_EQ(group->alpha(), 0) << "hidden at once from the wake";
  EXPECT_FLOAT_EQ(background->alpha(), 0);
  auto tracker = Tracker(1700, 2);
  view->DidLoadData(tracker);
  // DidLoadData hands the levels to the strip as well as starting the fade; the same objects come
  // back out.
  EXPECT_EQ(strip->GetValue(Cell(2)), tracker->rewardViewModels[2]) << "the levels are the strip's data";
  // A tenth of a second in, the fade is under way, and at 0.3 s in total it has to be done. A
  // longer fade would break the last check.
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0);
  EXPECT_LT(group->alpha(), 1);
  engine.Advance(0.2);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(RewardProgressViews, CellsTakeTheirLevelsStyleAndOnlyTheNextLevelIsFullSize) {
  struct Case {
    bool current, next, unlocked;
    State state;
  };
  // Current wins over next and next wins over unlocked: a level that is all three is Selected. An
  // unlocked level that is neither is Inactive, and a locked one is Default.
  const Case cases[] = {
      {true, false, true, State::Selected}, {false, true, false, State::Highlighted}, {true, true, true, State::Selected},
      {false, false, true, State::Inactive}, {false, false, false, State::Default},
  };
  for (const auto& c : cases) {
    SeasonResetRewardViewModel level;
    level.isCurrent = c.current;
    level.isNext = c.next;
    level.isUnlocked = c.unlocked;
    EXPECT_EQ(BaseSeasonResetTrackerRewardProgressCollectionViewCell::StateOf(level), c.state) << c.current << c.next << c.unlocked;
  }

  auto cell = Ui<SeasonResetTrackerRewardProgressCollectionViewCell>("Cell");
  auto content = Object("Content", cell->GetGameObject());
  auto reward = Ui<Orvex::Content::RewardBindableView>("Reward", cell->GetGameObject());
  cell->_contentRectTransform = &Engine::RectTransform::GetOrAdd(*content);
  cell->_rewardBindableView = reward.get();
  cell->_nonTargetScale = {0.8f, 0.8f, 0.8f};
  auto tracker = Tracker(1100, 1);
  // Level 2 is current and level 3 is next, so the two Configure calls can tell which of the flags
  // gives full size.
  tracker->rewardViewModels[2]->isNext = true;
  cell->Configure(tracker->rewardViewModels[2], Cell(2), false);
  EXPECT_FLOAT_EQ(Engine::RectTransform::GetOrAdd(*content).localScale().x, 1) << "the next level";
  // The cell's single reward view shows the first reward of the level.
  EXPECT_EQ(reward->model, tracker->rewardViewModels[2]->rewardViewModels.front());
  // The same cell is configured again, as happens when cells are reused, so the full size left by
  // the next level has to be taken back.
  cell->Configure(tracker->rewardViewModels[1], Cell(1), false);
  EXPECT_FLOAT_EQ(Engine::RectTransform::GetOrAdd(*content).localScale().x, 0.8f) << "the current level";
}

TEST_F(RewardProgressViews, LevelTexts) {
  // Unlocked with progress 72.34 and a range of 70 to 75. The text rounds the progress to 72.3 and
  // sets it against one end of that range.
  auto level = Level(4, 1, 70, 75, 72.34);
  level->isUnlocked = true;
  EXPECT_EQ(SeasonResetRewardProgressValueTextBinding::GetValueText(*level), "72.3/70") << "one decimal; the minimum";
  level->isLast = true;
  // The minimum stays at 70, so a text ending in 1,234.5 can only come from the maximum.
  level->maxProgress = 1234.5f;
  EXPECT_EQ(SeasonResetRewardProgressValueTextBinding::GetValueText(*level), "72.3/1,234.5") << "the last level: the maximum";

  SeasonResetRewardProgressCellFooterTitleTextBinding footer;
  footer._previousLocalizedString = Text("Previous");
  footer._currentLocalizedString = Text("Current");
  footer._nextLocalizedString = Text("Next");
  footer._futureLocalizedString = Text("Future");
  struct Case {
    bool current, next, unlocked;
    const char* text;
  };
  // The strings are tried in the order current, next, unlocked and then future, so the first row
  // with every flag set reads "Current". The number is the level's maximum of 900.
  const Case cases[] = {
      {true, true, true, "Current 900"}, {false, true, true, "Next 900"}, {false, false, true, "Previous 900"}, {false, false, false, "Future 900"}};
  for (const auto& c : cases) {
    SeasonResetRewardViewModel model;
    model.maxProgress = 900;
    model.isCurrent = c.current;
    model.isNext = c.next;
    model.isUnlocked = c.unlocked;
    EXPECT_EQ(footer.GetText(model), c.text);
  }

  auto text = Ui<Orvex::UI::UITextView>("Text");
  SeasonResetRewardProgressCellHeaderTitleTextBinding header;
  header._localizedString = Text("Header");
  header.Bind(text, level);
  EXPECT_EQ(text->text(), "Level 4");
  // Bound to the same text view, so this replaces "Level 4" with the bare number.
  SeasonResetRewardLevelTextBinding number;
  number.Bind(text, level);
  EXPECT_EQ(text->text(), "4");

  auto sprites = std::make_shared<SeasonResetRewardLevelSpriteCollection>();
  sprites->_rankIconSprite = Engine::Sprite::Create({.name = "rank"});
  sprites->_highestRankIconSprite = Engine::Sprite::Create({.name = "highest"});
  SeasonResetRewardLevelSpriteBinding sprite;
  // The collection is put in place directly, so the binding has its sprites without loading an
  // asset.
  sprite._loadedCollection = sprites;
  auto image = Ui<Orvex::UI::UIImageView>("Image");
  SeasonResetRewardLevelRectTransformBinding scale;
  scale._defaultScale = {1, 1, 1};
  scale._lastScale = {1.2f, 1.2f, 1.2f};
  auto rect = Engine::RectTransform::GetOrAdd(*Object("Rect")).SharedAs<Engine::RectTransform>();
  // The last level comes first so that the second pass has something to undo: the binding must put
  // back the normal sprite and scale on the same objects, not just set the special ones.
  for (bool last : {true, false}) {
    level->isLast = last;
    sprite.Bind(image, level);
    scale.Bind(rect, level);
    EXPECT_EQ(Testing::SpriteName(image->sprite()), last ? "highest" : "rank");
    EXPECT_FLOAT_EQ(rect->localScale().x, last ? 1.2f : 1.f);
  }
}

class TimedSequences final : public Engine::Testing::SequenceControllerStub {
 public:
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    // Five seconds are long enough that a sequence is still playing when the test looks at it, as
    // no time passes in between.
    sequence.AppendInterval(5);
    return sequence;
  }
  // Counts the sequences asked for, which tells whether the appearing or the disappearing
  // animation was started.
  int generated = 0;
};

TEST_F(RewardProgressViews, TheFinalRewardPointerSwapsTheLastBackgroundsSequence) {
  auto object = Object("Screen");
  auto view = object->AddComponent<SeasonResetTrackerRewardProgressView>();
  auto appear = std::make_shared<TimedSequences>();
  auto disappear = std::make_shared<TimedSequences>();
  view->_appearLastRewardBackgroundAnimation = appear;
  view->_disappearLastRewardBackgroundAnimation = disappear;

  // The directions are opposite: when the pointer appears the background disappears, and the other
  // way round.
  view->HandleOnRewardIndicatorAppear();
  EXPECT_EQ(disappear->generated, 1) << "the pointer shows: the background leaves";
  // A handle to the first sequence is kept, since the view replaces its own when the pointer goes
  // away.
  auto leaving = view->lastRewardBackgroundSequence();
  EXPECT_TRUE(leaving.IsPlaying());
  view->HandleOnRewardIndicatorDisappear();
  EXPECT_EQ(appear->generated, 1);
  // Without this the two animations would run together on the same background.
  EXPECT_FALSE(leaving.IsActive()) << "the running one is killed";
  EXPECT_TRUE(view->lastRewardBackgroundSequence().IsPlaying());
}

class KeyPresenter final : public ISeasonResetTrackerRewardProgressPresenter {
 public:
  void Bind(std::shared_ptr<ISeasonResetTrackerRewardProgressView>) override {}
  void Unbind() override {}
  // Records the key and finishes at once without calling the view, so the test sees only what the
  // screen passes on.
  Engine::Task<void> LoadDataAsync(std::optional<std::string> key) override {
    keys.push_back(key.value_or("(none)"));
    return Engine::CompletedTask();
  }
  std::vector<std::string> keys;
};

TEST_F(RewardProgressViews, TheScreenLoadsTheRoutesKeyAndHearsTheFinalRewardPointer) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The container is shared by the process, so it is emptied before the recording presenter goes
  // in and again at the end.
  container.ClearAll();
  auto presenter = std::make_shared<KeyPresenter>();
  container.RegisterSingleton<ISeasonResetTrackerRewardProgressPresenter>(presenter);
  for (bool withKey : {true, false}) {
    auto object = Object("Screen");
    // The context and the view must be set before the object wakes, as activating it is what leads
    // to the load with the route's key.
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto view = object->AddComponent<SeasonResetTrackerRewardProgressView>();
    auto pointer = Ui<UI::FocusOnFinalRewardView>("Pointer", object.get());
    auto appear = std::make_shared<TimedSequences>();
    auto disappear = std::make_shared<TimedSequences>();
    view->focusOnFinalRewardView = pointer.get();
    view->_appearLastRewardBackgroundAnimation = appear;
    view->_disappearLastRewardBackgroundAnimation = disappear;
    auto controller = object->AddComponent<SeasonResetTrackerRewardProgressViewController>();
    controller->view = view;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // Without the entry the context is present but has no "key", which must reach the presenter as
    // no value and not as an empty text.
    if (withKey) context->Set("key", Orvex::Core::Value(std::string("RosterOVR")));
    controller->SetContext(context);
    object->SetActive(true);
    // Gives the activated screen its first frames, in which it starts and connects to the pointer.
    engine.RunFrames(2);
    pointer->OnAppear.Raise();
    EXPECT_EQ(disappear->generated, 1) << "the pointer shows: the last background leaves";
    pointer->OnDisappear.Raise();
    EXPECT_EQ(appear->generated, 1);
    // Destroyed at once and not at the end of the frame, so the view is already gone at the next
    // Raise. The test still holds the pointer, so its event can be raised.
    Engine::DestroyImmediate(object.get());
    pointer->OnAppear.Raise();
    EXPECT_EQ(disappear->generated, 1) << "the screen's listeners left with it";
  }
  // One presenter serves both rounds, so this also shows that each screen loads exactly once.
  EXPECT_EQ(presenter->keys, (std::vector<std::string>{"RosterOVR", "(none)"}));
  container.ClearAll();
}

// ---- Presenter at the stand-in ------------------------------------------------------------------------

class ProgressView : public ISeasonResetTrackerRewardProgressView {
 public:
  // Every callback adds an entry, so comparing the whole list also catches a second or
  // contradictory callback.
  std::vector<std::string> heard;
  void DidLoadData(SeasonResetTrackerViewModelPtr tracker) override { heard.push_back("tracker " + (tracker ? tracker->key : "-")); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

class RewardProgressPresenter : public Testing::SeasonResetServerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the definitions and rewards filled below belong to that
    // fixture.
    SeasonResetServerTest::SetUp();
    definitions->Add("TierPoints", 1, 0);
    definitions->Add("RosterOVR", 2, 60);
    rewards->Add(1, Reward(1, Testing::SeasonReset("TierPoints"), 400));
    // In hundredths, so the tracker at 71 points used below is past this threshold of 70.
    rewards->Add(2, Reward(2, Testing::SeasonReset("RosterOVR"), 7000));
  }
  std::vector<std::string> Load(std::optional<std::string> key) {
    auto presenter = Get<ISeasonResetTrackerRewardProgressPresenter>();
    auto view = std::make_shared<ProgressView>();
    // The view has to be bound before loading, since the outcome is delivered through its
    // callbacks.
    presenter->Bind(view);
    Run(presenter->LoadDataAsync(std::move(key)));
    presenter->Unbind();
    // Trackers are kept for five seconds and the clock does not move here. Without emptying the
    // cache, the later answers, "[]" and the 500, would never be asked for.
    cache->DeleteAll();
    return view->heard;
  }
};

TEST_F(RewardProgressPresenter, TheRoutesKeyPicksItsTracker) {
  // RosterOVR comes first, so a presenter that simply took the first tracker would fail the first
  // check.
  server.SetSeasonTrackers("coach", R"([{"key": "RosterOVR", "progress": 71}, {"key": "TierPoints", "progress": 500}])");
  EXPECT_EQ(Load("TierPoints"), std::vector<std::string>{"tracker TierPoints"});
  EXPECT_EQ(Load("Wins"), std::vector<std::string>{"failed"}) << "a key no tracker has";
  EXPECT_EQ(Load(std::nullopt), std::vector<std::string>{"failed"}) << "the route gave no key";
  // An empty list counts as no data although the key is missing from it too, whereas an unknown
  // key among existing trackers counts as a failure.
  server.SetSeasonTrackers("coach", "[]");
  EXPECT_EQ(Load("TierPoints"), std::vector<std::string>{"no data"});
  // The script covers a single request, which the next Load uses up. The failure reaches the view
  // through its callback.
  server.Script("GET", "api/v1/user/seasontrackers", {.status = 500, .times = 1});
  EXPECT_EQ(Load("TierPoints"), std::vector<std::string>{"failed"});
}

}  // namespace
}  // namespace VNT::SeasonReset

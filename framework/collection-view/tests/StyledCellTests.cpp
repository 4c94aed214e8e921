/*
 * Checks how a styled cell animates its scale and picks its background. The fixture sets up a
 * screen, a canvas and an engine that the tests advance in frames of a chosen length; the scale
 * tests drive single cells through configuring, pressing, releasing and reuse, reading the scale
 * between steps. The last test builds a whole list from a styled template, reloads it and then
 * reads the sprite and colour on each cell. Screen size is shared state that the press results
 * depend on, so it is set before the cells are made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/UICollectionViewExtensions.h"

namespace Orvex::CollectionView::Testing {
namespace {

using Type = UICollectionViewCellType;

// A styled cell that takes the image of its own child as its background, so every pooled copy
// styles its own image.
class StyledCell : public BaseCollectionViewCell<int> {
 protected:
  void Awake() override {
    BaseCollectionViewCell::Awake();
    _backgroundImageView = GetGameObject()->GetComponentInChildren<UI::UIImageView>().get();
  }
};

// Reads x alone, so a scale that differed between the axes would go unnoticed.
float Scale(const StyledCell& cell) { return cell.rectTransform().localScale().x; }

class StyledCellTest : public ::testing::Test {
 protected:
  StyledCellTest() {
    Engine::Screen::SetSize(1080, 1920);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
  }
  // The screen size is set through static calls and outlives the fixture, so it is reset here,
  // including after the test that picks its own size.
  ~StyledCellTest() override { Engine::Screen::Reset(); }

  // The default size is half the 1080 × 1920 screen in both directions, which is what the 0.975
  // press scale in the tests relies on.
  std::shared_ptr<StyledCell> MakeCell(float width = 540, float height = 960) {
    auto object = Engine::GameObject::Create("Cell", canvas.get());
    Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({width, height});
    return object->AddComponent<StyledCell>();
  }

  // Declared before the canvas, so it is destroyed after the fixture's reference to the canvas is
  // dropped.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas;
};

TEST_F(StyledCellTest, AppearPopsInAfterTheRunningIndexDelayFromItsStartScale) {
  auto cell = MakeCell();
  // Row and index differ on purpose: a delay taken from row 8 would end at 0.24 s and fail the
  // check at 0.29 s, while index 10 gives 0.3 s.
  cell->Configure(7, IndexPath{.section = 0, .row = 8, .index = 10, .type = Type::Cell}, true);
  EXPECT_FLOAT_EQ(Scale(*cell), 0);  // at once
  engine.RunFrames(29, 0.01);         // 0.29 s: still waiting for 10 × 0.03 s
  EXPECT_FLOAT_EQ(Scale(*cell), 0);
  engine.RunFrames(2, 0.01);  // 0.01 s into the tween: 1.05 applied at its start, easing down
  EXPECT_GT(Scale(*cell), 1.0f);
  EXPECT_LT(Scale(*cell), 1.05f);
  engine.RunFrames(15, 0.01);  // 0.16 s into it: ease-out back dips below the end value
  EXPECT_LT(Scale(*cell), 1.0f);
  engine.RunFrames(10, 0.01);
  EXPECT_FLOAT_EQ(Scale(*cell), 1);
}

TEST_F(StyledCellTest, WithoutTheFlagTheScaleIsUntouchedAndReuseDoesNotStopTheAppear) {
  auto still = MakeCell();
  // 0.7 is neither the start nor the end scale of an appear, so any write to the scale would show.
  still->rectTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
  still->Configure(1, IndexPath{.section = 0, .row = 0, .index = 0, .type = Type::Cell}, false);
  engine.RunFrames(10, 0.05);
  EXPECT_FLOAT_EQ(Scale(*still), 0.7f);

  auto reused = MakeCell();
  reused->Configure(1, IndexPath{.section = 0, .row = 3, .index = 3, .type = Type::Cell}, true);
  reused->PrepareForReuse();  // completes press and release tweens only
  EXPECT_FLOAT_EQ(Scale(*reused), 0);
  // Index 3 waits 0.09 s; the 0.5 s run here covers that delay and the whole tween.
  engine.RunFrames(10, 0.05);
  EXPECT_FLOAT_EQ(Scale(*reused), 1);
}

TEST_F(StyledCellTest, PressAndReleaseDipRelativeToTheScreen) {
  struct Case {
    const char* name;
    float width, height;
    std::function<void(StyledCell&)> act;
    float atOnce;   // right after the calls
    float settled;  // after both durations
  };
  // A new press or release first completes the one that is running. Press then release therefore
  // jumps to 0.975 at once and grows back to 1, while release then press starts from 1 and
  // shrinks. Reuse completes the press too, but starts nothing after it, so the cell stays at
  // 0.975. A cell as large as the screen does not shrink at all.
  const Case cases[] = {
      {"press", 540, 960, [](StyledCell& c) { c.Press(); }, 1, 0.975f},
      {"press then release", 540, 960, [](StyledCell& c) { c.Press(); c.Release(); }, 0.975f, 1},
      {"release then press", 540, 960, [](StyledCell& c) { c.Release(); c.Press(); }, 1, 0.975f},
      {"reuse mid-press", 540, 960, [](StyledCell& c) { c.Press(); c.PrepareForReuse(); }, 0.975f, 0.975f},
      {"screen-sized press", 1080, 1920, [](StyledCell& c) { c.Press(); }, 1, 1},
  };
  for (const Case& c : cases) {
    auto cell = MakeCell(c.width, c.height);
    c.act(*cell);
    EXPECT_FLOAT_EQ(Scale(*cell), c.atOnce) << c.name;
    engine.RunFrames(5, 0.05);
    EXPECT_FLOAT_EQ(Scale(*cell), c.settled) << c.name;
  }

  // A release takes the cell's own duration to grow back from the press end scale.
  auto cell = MakeCell();
  cell->Press();
  cell->Release();
  // 0.1 s falls inside the release, so the scale must lie strictly between both ends; a release
  // that snapped to 1 would fail here.
  engine.RunFrames(1, 0.1);
  EXPECT_GT(Scale(*cell), 0.975f);
  EXPECT_LT(Scale(*cell), 1.0f);
  cell->PrepareForReuse();  // mid-release: scale 1
  EXPECT_FLOAT_EQ(Scale(*cell), 1);
}

// A list over two sections whose header and item cells are styled.
class StyledListView : public ListView {
 protected:
  // Headers have no item, so they are configured with -1 and GetValue is asked for item paths
  // only. The false flag keeps the appear animation out, and a failed dequeue is passed on as
  // null.
  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& path) override {
    auto cell = Dequeue<StyledCell>(path);
    if (cell) cell->Configure(path.type == Type::Cell ? GetValue(path) : -1, path, false);
    return cell;
  }
};

TEST_F(StyledCellTest, OddAndEvenFollowTheRunningIndexAcrossHeadersAndSections) {
  Engine::Screen::SetSize(600, 1000);
  auto scrollObject = Engine::GameObject::Create("Scroll", canvas.get());
  auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
  // With both anchors on the same point the size delta is the actual size, giving a 600 × 1000
  // viewport.
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({600, 1000});
  auto scroll = scrollObject->AddComponent<UIScrollView>();
  auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
  auto* content = &Engine::RectTransform::GetOrAdd(*contentObject);
  // Anchored along the viewport's top edge with a top-left pivot, so the content takes the
  // viewport's width and extends downwards.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  scroll->content = content;

  auto odd = std::make_shared<UI::SpriteStyleDefinition>();
  odd->color = {1, 0, 0, 1};
  odd->sprite = Engine::Sprite::Create({.name = "odd"});
  auto even = std::make_shared<UI::SpriteStyleDefinition>();
  even->color = {0, 0, 1, 1};
  even->sprite = Engine::Sprite::Create({.name = "even"});
  auto templates = Engine::GameObject::Create("Templates", canvas.get());
  templates->SetActive(false);
  auto templateObject = Engine::GameObject::Create("StyledCell", templates.get());
  Engine::RectTransform::GetOrAdd(*templateObject);
  // The image child is added before the StyledCell component, because Awake looks it up among the
  // children and would otherwise have nothing to find.
  auto background = Engine::GameObject::Create("Background", templateObject.get());
  Engine::RectTransform::GetOrAdd(*background);
  background->AddComponent<UI::UIImageView>();
  auto cellTemplate = templateObject->AddComponent<StyledCell>();
  cellTemplate->_hasOddEvenBackground = true;
  cellTemplate->_oddSpriteStyleDefinition = odd;
  cellTemplate->_evenSpriteStyleDefinition = even;

  auto viewObject = Engine::GameObject::Create("List", canvas.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  // Kept inactive until the scroll view, layout and cell template are assigned, so that the view
  // is activated fully set up.
  viewObject->SetActive(false);
  auto view = viewObject->AddComponent<StyledListView>();
  view->scrollView = scroll.get();
  view->_layout = std::make_shared<UICollectionViewVerticalLayout>();
  view->_cells.push_back({.template_ = cellTemplate, .initialBufferCapacity = 8});
  view->headers = true;
  viewObject->SetActive(true);
  auto data = std::make_shared<ListView::DataSource>();
  data->Add(0, std::make_shared<std::vector<int>>(std::vector<int>{10, 11}));
  data->Add(1, std::make_shared<std::vector<int>>(std::vector<int>{20, 21}));
  view->SetDataSource(data);
  bool reloaded = false;
  // Subscribed before the reload is requested so the event cannot be missed; the wait below gives
  // up after a bounded run instead of hanging.
  view->OnDidReloadData.Add([&] { reloaded = true; });
  view->ReloadData(false);
  ASSERT_TRUE(engine.RunUntil([&] { return reloaded; }, 50));

  // h0 (0) r0 (1) r1 (2) h1 (3) r0 (4) r1 (5)
  struct Case {
    IndexPath path;
    const char* style;
  };
  // The expected styles tell the counting rules apart. If headers were not counted, section 0's
  // first row would have index 0 and be even; if counting restarted in each section, section 1's
  // first row would have index 1 and be odd.
  const Case cases[] = {
      {{.section = 0, .row = -1, .type = Type::Header}, "even"}, {{.section = 0, .row = 0, .type = Type::Cell}, "odd"},
      {{.section = 0, .row = 1, .type = Type::Cell}, "even"},    {{.section = 1, .row = -1, .type = Type::Header}, "odd"},
      {{.section = 1, .row = 0, .type = Type::Cell}, "even"},    {{.section = 1, .row = 1, .type = Type::Cell}, "odd"},
  };
  for (const Case& c : cases) {
    // Nothing is configured again in this loop, so the style read is the one applied when the list
    // configured its cells.
    auto cell = view->template Dequeue<StyledCell>(c.path);
    ASSERT_TRUE(cell) << c.path.ToString();
    UI::UIImageView* image = cell->_backgroundImageView.get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite()->name(), c.style) << c.path.ToString();
    EXPECT_EQ(image->color(), std::string(c.style) == "odd" ? odd->color : even->color) << c.path.ToString();
  }
}

}  // namespace
}  // namespace Orvex::CollectionView::Testing

// Speed lines: where runs start and end, the lanes across the direction of travel, runs that loop
// with fresh values, and the collection's single start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/effects/SpeedLines.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {
namespace {

// Builds views from a chosen size, pivot, edge and pool so that positions can be compared with
// values worked out by hand. The created objects are held in a member declared after the harness,
// so they are released before the engine is torn down.
class SpeedLinesTest : public ::testing::Test {
 protected:
  // The object stays inactive until its rect, pool size, edge and optional setup are in place,
  // because the view prepares itself on activation: _axis is already right when this returns,
  // without a Play. Activating earlier would prepare it from default values.
  std::shared_ptr<SpeedLinesView> Lines(Engine::Vector2 size, Engine::Vector2 pivot, int edge, int pool,
                                        const std::function<void(SpeedLinesView&)>& setup = {}) {
    auto object = Engine::GameObject::Create("lines");
    object->SetActive(false);
    auto& rect = Engine::RectTransform::GetOrAdd(*object);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    auto view = object->AddComponent<SpeedLinesView>();
    view->_poolSize = pool;
    view->_moveFromEdge = edge;
    if (setup) setup(*view);
    object->SetActive(true);
    objects.push_back(object);
    return view;
  }
  static float X(const SpeedLinesView& view, int i) {
    return view._data[static_cast<std::size_t>(i)].view->rectTransform().anchoredPosition().x;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// Each bound is half the view plus the whole line along the direction of travel: 800 / 2 + 120 =
// 520 sideways, 600 / 2 + 80 = 380 up or down. Edges 0 and 1 move along x, 2 and 3 along y, for
// which _axis is true.
TEST_F(SpeedLinesTest, RunsCrossFromOutsideOneEdgeToOutsideTheOther) {
  struct Case {
    std::string name;
    Engine::Vector2 viewSize, lineSize;
    int edge;
    float start, end;
  };
  for (const auto& c : {Case{"from the left", {800, 600}, {120, 50}, 0, -520, 520},
                        Case{"from the right", {800, 600}, {120, 50}, 1, 520, -520},
                        Case{"from the top", {800, 600}, {50, 80}, 2, 380, -380},
                        Case{"from the bottom", {800, 600}, {50, 80}, 3, -380, 380}}) {
    SCOPED_TRACE(c.name);
    auto view = Lines(c.viewSize, {0.5f, 0.5f}, c.edge, 1);
    EXPECT_EQ(view->_axis, c.edge >= 2);
    EXPECT_FLOAT_EQ(view->GetStartPosition(c.lineSize), c.start);
    EXPECT_FLOAT_EQ(view->GetEndPosition(c.lineSize), c.end);
  }
  // Edges run from 0 to 3. A view can be built with edge 4; the error comes when a position is
  // asked for, from the field as well as from a value passed in.
  auto view = Lines({800, 600}, {0.5f, 0.5f}, 4, 1);
  EXPECT_THROW(view->GetEndPosition({1, 1}), Engine::ArgumentException);
  EXPECT_THROW(view->GetPosition(-1, {1, 1}), Engine::ArgumentException);
}

TEST_F(SpeedLinesTest, EachLineKeepsToItsOwnLane) {
  // Lane i starts at size × pivot − i × lane size, and the free room is the lane less the line.
  // Here lanes are 1000 / 5 = 200 wide, so lane 0 spans 1000 × 0.2 = 200 to 200 + 200 − 60 = 340.
  auto vertical = Lines({1000, 600}, {0.2f, 0.5f}, 2, 5, [](SpeedLinesView& v) { v._widthRange = {60, 60}; });
  const float lanes[5][2] = {{200, 340}, {0, 140}, {-200, -60}, {-400, -260}, {-600, -460}};
  auto horizontal = Lines({800, 400}, {0.5f, 0.5f}, 0, 4, [](SpeedLinesView& v) { v._heightRange = {50, 50}; });
  const float rows[4][2] = {{200, 250}, {100, 150}, {0, 50}, {-100, -50}};
  // Offsets are drawn at random inside the lane, so one call proves little; the bounds are checked
  // over repeated draws.
  for (int draw = 0; draw < 50; ++draw) {
    for (int i = 0; i < 5; ++i) {
      const float offset = vertical->GetOffsetPosition(i);
      EXPECT_GE(offset, lanes[i][0]);
      EXPECT_LE(offset, lanes[i][1]);
    }
    for (int i = 0; i < 4; ++i) {
      const float offset = horizontal->GetOffsetPosition(i);
      EXPECT_GE(offset, rows[i][0]);
      EXPECT_LE(offset, rows[i][1]);
    }
  }
  // A line wider than its lane: min + (max − min) × u, so the offset lies below the lane's top.
  auto crowded = Lines({100, 600}, {0.5f, 0.5f}, 2, 2, [](SpeedLinesView& v) { v._widthRange = {80, 80}; });
  // Lanes are 100 / 2 = 50 wide and the line is 80, so for lane 0 min is 50 and max is 50 + 50 −
  // 80 = 20: the range is reversed and draws fall from 50 down to 20.
  for (int draw = 0; draw < 20; ++draw) {
    const float offset = crowded->GetOffsetPosition(0);
    EXPECT_LE(offset, 50);
    EXPECT_GE(offset, 20);
  }
}

TEST_F(SpeedLinesTest, LinesLoopWithFreshValuesAndEveryColourIsDrawn) {
  auto view = Lines({800, 600}, {0.5f, 0.5f}, 0, 3, [](SpeedLinesView& v) {
    v._widthRange = {120, 120};
    v._durationRange = {0.5f, 0.5f};
    v._fadeRange = {0.2f, 0.8f};
    v._colors = {Engine::Color(1, 0, 0, 1), Engine::Color(0, 1, 0, 1)};
  });
  view->Play();
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(X(*view, i), -520);
    EXPECT_LE(X(*view, i), 520);
  }
  bool sawGreen = false, sawRed = false;
  // Fades are drawn from 0.2 to 0.8, so −1 can't be a real alpha and marks that no frame has been
  // seen yet.
  float lastAlpha = -1;
  bool alphaChanged = false;
  for (int frame = 0; frame < 240; ++frame) {
    engine.RunFrames(1);
    const auto& image = *view->_data[0].view->_imageView.get();
    sawRed = sawRed || image.color().r == 1;
    sawGreen = sawGreen || image.color().g == 1;
    if (lastAlpha >= 0 && image.color().a != lastAlpha) alphaChanged = true;
    lastAlpha = image.color().a;
    EXPECT_GE(X(*view, 0), -520);
    EXPECT_LE(X(*view, 0), 520);
  }
  EXPECT_TRUE(sawRed && sawGreen) << "the last colour is drawn too";
  EXPECT_TRUE(alphaChanged) << "each run draws its own alpha";
  EXPECT_FALSE(view->_data[0].isInitial);

  view->SetColors({Engine::Color(0, 0, 1, 1)});
  engine.Advance(0.6);
  EXPECT_EQ(view->_data[0].view->_imageView->color().b, 1) << "the next run takes the new colours";
}

TEST_F(SpeedLinesTest, ACollectionStartedOnItsOwnIgnoresPlay) {
  // A run of one second is still going after the single frame below, so its tween can be counted.
  auto view = Lines({800, 600}, {0.5f, 0.5f}, 0, 1, [](SpeedLinesView& v) { v._durationRange = {1, 1}; });
  auto object = Engine::GameObject::Create("collection");
  objects.push_back(object);
  object->SetActive(false);
  auto collection = object->AddComponent<SpeedLinesViewCollection>();
  collection->_playOnStart = true;
  collection->_speedLinesViews.emplace_back(view.get());
  object->SetActive(true);
  engine.RunFrames(1);
  EXPECT_TRUE(collection->_isPlaying);
  const int running = Engine::Tweening::TotalActiveTweens();
  EXPECT_EQ(running, 1);
  collection->Play();
  EXPECT_EQ(Engine::Tweening::TotalActiveTweens(), running) << "no second set of runs";
}

}  // namespace
}  // namespace VNT::Effects

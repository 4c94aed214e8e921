// The bracket line renderer and its linked and 2-to-1 lines: identifiers, mesh order, joins,
// following moved boxes, and boxes or transitions that would break the geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/VertexHelper.h"
#include "framework/ui/bracket/BracketLine2To1Linked.h"
#include "framework/ui/bracket/BracketLineLinked.h"
#include "framework/ui/bracket/BracketLineRenderer.h"
#include "framework/ui/bracket/BracketLineStatic.h"
#include "framework/ui/bracket/example/BracketLine2To1Example.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::Vector2;

// Supplies a canvas with a renderer whose origin is the world origin, so mesh positions can be
// compared directly with world coordinates. Boxes are placed by their world centre.
class BracketLineRendererTest : public Testing::UiComponentFixture {
 protected:
  std::shared_ptr<Engine::GameObject> canvas = MakeCanvas();
  std::shared_ptr<Engine::GameObject> rendererObject = MakeUi("Renderer", canvas.get());
  std::shared_ptr<BracketLineRenderer> renderer = rendererObject->AddComponent<BracketLineRenderer>();

  BracketLineRendererTest() {
    // The renderer fills the screen with its pivot at the bottom left: world position (0, 0).
    auto& rt = RT(*rendererObject);
    // Anchors at opposite corners and a zero size delta stretch the rectangle over the whole
    // canvas, 1080 units wide.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({0, 0});
  }

  // A 40 × 20 box centred on the world point `p`.
  Engine::RectTransform& Box(const std::string& name, Vector2 p) {
    auto o = MakeUi(name, canvas.get());
    // The caller only gets a reference to the transform; this list holds on to the object behind
    // it for the length of the test.
    boxes.push_back(o);
    auto& rt = RT(*o);
    rt.SetSizeDelta({40, 20});
    // The anchored position counts from the canvas centre (540, 960), so the world point (120,
    // 400) becomes (-420, -560).
    rt.SetAnchoredPosition({p.x - 540, p.y - 960});
    return rt;
  }
  Engine::RectTransform& rendererRect() { return RT(*rendererObject); }
  std::shared_ptr<BracketLineStatic> StaticLine(Vector2 s, Vector2 e) {
    return std::make_shared<BracketLineStatic>(&rendererRect(), 10, 0.5f, true, Engine::Color::white(), s, e);
  }

  std::vector<std::shared_ptr<Engine::GameObject>> boxes;
};

// Identifiers start at 0 and keep counting: a gets 0, b 1, c 2 and d 3. Once a is removed, b, c
// and d are left with 1, 2 and 3. An id taken from the list's length would have given c the 1 that
// b still holds.
TEST_F(BracketLineRendererTest, IdentifiersAreNeverReused) {
  auto a = StaticLine({0, 0}, {100, 50}), b = StaticLine({0, 0}, {100, 50});
  auto c = StaticLine({0, 0}, {100, 50}), d = StaticLine({0, 0}, {100, 50});
  renderer->AddLineRender(a);
  renderer->AddLineRender(b);
  EXPECT_TRUE(renderer->RemoveLineRenderer(a.get()));
  renderer->AddLineRender(c);
  renderer->AddLineRender(d);
  std::vector<float> ids;
  for (const auto& l : renderer->bracketLines()) ids.push_back(l->id);
  EXPECT_EQ(ids, (std::vector<float>{1, 2, 3}));

  engine.RunFrames(1);
  // With continuous updates off, only an explicit change may rebuild the mesh, so the count read
  // after one more frame is a stable base.
  renderer->_continuousUpdates = false;
  engine.RunFrames(1);
  const int builds = renderer->meshRebuildCount();
  // The line a has been removed already; removing it again reports false and must not mark the
  // vertices dirty, or the next frame would rebuild for nothing.
  EXPECT_FALSE(renderer->RemoveLineRenderer(a.get()));
  EXPECT_FALSE(renderer->verticesDirty());
  engine.RunFrames(1);
  EXPECT_EQ(renderer->meshRebuildCount(), builds);
}

TEST_F(BracketLineRendererTest, MeshIsTheImageQuadThenEachLine) {
  auto first = StaticLine({0, 0}, {100, 50});
  auto second = StaticLine({200, 0}, {300, 80});
  renderer->AddLineRender(first);
  renderer->AddLineRender(second);
  engine.RunFrames(1);
  const auto& mesh = renderer->mesh();
  // Four vertices for the image, then three bars of four vertices for each line. The first line
  // therefore starts at vertex 4 and the second at 16, each with its bar 3 in front.
  ASSERT_EQ(mesh.vertices.size(), 4u + 12u + 12u);
  EXPECT_NEAR(mesh.vertices[2].position.x, 1080, 1e-3);  // the image's top-right corner
  EXPECT_TRUE(Engine::Vector4::Exactly(mesh.vertices[4].uv0, first->line3()[0].uv0));
  EXPECT_TRUE(Engine::Vector4::Exactly(mesh.vertices[16].uv0, second->line3()[0].uv0));
  EXPECT_EQ(mesh.triangleCount(), 2u + 6u + 6u);
  // A static line's quads keep the id they were generated with until it is regenerated.
  EXPECT_EQ(mesh.vertices[16].uv0.w, 0);
  // Animating regenerates the quads, and these pick up the id 1 that the renderer assigned after
  // the line was constructed.
  second->AnimateLine(1);
  engine.RunFrames(1);
  EXPECT_EQ(renderer->mesh().vertices[16].uv0.w, 1);
}

TEST_F(BracketLineRendererTest, TwoToOneJoinMeetsBetweenItsBoxes) {
  // Right edges of the left boxes at (140, 400) and (160, 200); left edge of the right one at (460, 300).
  auto& topLeft = Box("TopLeft", {120, 400});
  auto& bottomLeft = Box("BottomLeft", {140, 200});
  auto& middleRight = Box("MiddleRight", {480, 300});
  auto join = std::make_shared<BracketLine2To1Linked>(&rendererRect(), 10, 0.5f, 0.5f, true, Engine::Color::white(),
                                                      &topLeft, &bottomLeft, &middleRight);
  const auto anchors = join->GetAnchorPoints();
  ASSERT_TRUE(anchors.has_value());
  EXPECT_TRUE(Vector2::Exactly(anchors->anchorPointBoxTopLeft, {140, 400}));
  EXPECT_TRUE(Vector2::Exactly(anchors->anchorPointBoxBottomLeft, {160, 200}));
  EXPECT_TRUE(Vector2::Exactly(anchors->anchorPointBoxMiddleRight, {460, 300}));
  // The x of 310 lies halfway between 160, the larger of the two left edges, and 460. The mean of
  // the left edges, 150, would have given 305 instead.
  EXPECT_TRUE(Vector2::Exactly(anchors->middlePoint, {310, 300}));

  join->lerp = 0.25f;  // the outgoing line before its phase: progress −0.5, every bar at its start
  // With the transition at 0.5, the feeds have run 0.25 / 0.5 = 0.5 of their phase and the
  // outgoing line is at (0.25 - 0.5) / 0.5 = -0.5.
  EXPECT_EQ(join->PhaseProgress(), (std::pair{0.5f, -0.5f}));
  const auto waiting = join->GenerateQuads({310, 300}, {460, 300}, 0.5f, -0.5f);
  // Before its phase the outgoing line carries the same values as a line at progress 0: the front
  // of bar 1 is at 1, and bars 2 and 3 have their show flag at 0.
  EXPECT_FLOAT_EQ(waiting[0][0].uv1.x, 1);
  EXPECT_EQ(waiting[1][0].uv1.z, 0);
  EXPECT_EQ(waiting[2][0].uv1.z, 0);

  join->lerp = 0.75f;
  const auto [feeds, outgoing] = join->PhaseProgress();
  EXPECT_FLOAT_EQ(feeds, 1.5f);
  EXPECT_FLOAT_EQ(outgoing, 0.5f);

  Engine::VertexHelper vh;
  join->AddLineToVertexHelper(vh);
  // Two feeds and one outgoing line, each of three bars with four vertices.
  ASSERT_EQ(vh.currentVertCount(), 36);
  // The feeds use a change point of 1, so they turn only at the join's middle point, where the
  // outgoing line begins.
  const auto feed1 = join->GenerateQuads({140, 400}, {310, 300}, 1, 1.5f);
  const auto feed2 = join->GenerateQuads({160, 200}, {310, 300}, 1, 1.5f);
  const auto out = join->GenerateQuads({310, 300}, {460, 300}, 0.5f, 0.5f);
  // A join adds its bars first to last, feeds before the outgoing line. A single line adds its
  // bars in the opposite order, so the two vertex layouts must not be mixed up.
  const BracketLine::Quad* expected[] = {&feed1[0], &feed1[1], &feed1[2], &feed2[0], &feed2[1],
                                         &feed2[2], &out[0],   &out[1],   &out[2]};
  for (int q = 0; q < 9; ++q)
    for (int k = 0; k < 4; ++k) {
      const auto v = vh.PopulateUIVertex(q * 4 + k);
      EXPECT_TRUE(Engine::Vector3::Exactly(v.position, (*expected[q])[static_cast<size_t>(k)].position)) << q;
      EXPECT_TRUE(Engine::Vector4::Exactly(v.uv1, (*expected[q])[static_cast<size_t>(k)].uv1)) << q;
    }
  EXPECT_EQ(vh.PopulateUIVertex(0).uv1.w, 1.5f);  // feeds get their progress unclamped
  // Vertex 24 is the first of the outgoing line, after the six feed quads.
  EXPECT_EQ(vh.PopulateUIVertex(24).uv1.w, 0.5f);
}

// A transition of 0 or 1 gives a phase no time; dividing by it gave an infinite or NaN progress.
TEST_F(BracketLineRendererTest, TransitionAtEitherEndKeepsProgressFinite) {
  auto& topLeft = Box("TopLeft", {120, 400});
  auto& bottomLeft = Box("BottomLeft", {140, 200});
  auto& middleRight = Box("MiddleRight", {480, 300});
  struct Case {
    float transition, lerp, feeds, outgoing;
  };
  // With a transition of 0 the feeds count as finished from the start and the outgoing progress
  // equals lerp. With 1 the feeds follow lerp and the outgoing line stays at 0 until lerp reaches
  // 1, where it jumps to 1 so that the finished join is fully shown.
  const Case cases[] = {
      {0, 0, 1, 0}, {0, 0.5f, 1, 0.5f}, {0, 1, 1, 1}, {1, 0, 0, 0}, {1, 0.5f, 0.5f, 0}, {1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    auto join = std::make_shared<BracketLine2To1Linked>(&rendererRect(), 10, c.transition, 0.5f, true,
                                                        Engine::Color::white(), &topLeft, &bottomLeft, &middleRight);
    join->lerp = c.lerp;
    const auto [feeds, outgoing] = join->PhaseProgress();
    EXPECT_EQ(feeds, c.feeds) << c.transition << " @ " << c.lerp;
    EXPECT_EQ(outgoing, c.outgoing) << c.transition << " @ " << c.lerp;
    Engine::VertexHelper vh;
    join->AddLineToVertexHelper(vh);
    for (const auto& v : vh.vertices())
      for (int i = 0; i < 4; ++i) ASSERT_TRUE(std::isfinite(v.uv0[i]) && std::isfinite(v.uv1[i]));
  }
}

TEST_F(BracketLineRendererTest, LinkedLineFollowsMovedBoxes) {
  auto& start = Box("Start", {100, 400});
  auto& end = Box("End", {400, 600});
  auto line = std::make_shared<BracketLineLinked>(&rendererRect(), 10, 0.5f, true, Engine::Color::white(), &start, &end);
  const auto ends = line->GetStartEndPos();
  ASSERT_TRUE(ends.has_value());
  // The line runs between the facing edges of the boxes: 100 + 20 = 120 and 400 - 20 = 380, each
  // at the height of its box.
  EXPECT_TRUE(Vector2::Exactly(ends->first, {120, 400}));
  EXPECT_TRUE(Vector2::Exactly(ends->second, {380, 600}));
  EXPECT_TRUE(Vector2::Exactly(line->GetCurrentLineEndPosition(1), {380, 600}));
  renderer->AddLineRender(line);
  engine.RunFrames(1);
  // Bar 3 ends at the end box's left edge (bar 3 is the first quad after the image's).
  auto barThreeEnd = [&] { return renderer->mesh().vertices.at(5).position.x; };
  EXPECT_NEAR(barThreeEnd(), 380, 1e-3);

  start.SetAnchoredPosition(start.anchoredPosition() + Vector2{0, 10});
  // No update is requested here: while continuous updates are on, the next frame reads the boxes
  // again and the end moves from 380 to 430.
  end.SetAnchoredPosition(end.anchoredPosition() + Vector2{50, 0});
  engine.RunFrames(1);
  EXPECT_NEAR(barThreeEnd(), 430, 1e-3);

  // From here on a moved box is not noticed by itself. The end stays at 430 over two frames and
  // reaches 480 only after UpdateVertices.
  renderer->_continuousUpdates = false;
  end.SetAnchoredPosition(end.anchoredPosition() + Vector2{50, 0});
  engine.RunFrames(2);
  EXPECT_NEAR(barThreeEnd(), 430, 1e-3);
  renderer->UpdateVertices();
  engine.RunFrames(1);
  EXPECT_NEAR(barThreeEnd(), 480, 1e-3);
}

TEST_F(BracketLineRendererTest, LinesOfDestroyedBoxesDrawNothing) {
  auto& start = Box("Start", {100, 400});
  auto& end = Box("End", {400, 600});
  auto& other = Box("Other", {140, 200});
  auto linked = std::make_shared<BracketLineLinked>(&rendererRect(), 10, 0.5f, true, Engine::Color::white(), &start, &end);
  // The box End serves both lines, as the end of the linked one and as the right box of the join,
  // so destroying it affects both.
  auto join = std::make_shared<BracketLine2To1Linked>(&rendererRect(), 10, 0.5f, 0.5f, true, Engine::Color::white(),
                                                      &start, &other, &end);
  renderer->AddLineRender(linked);
  renderer->AddLineRender(join);
  engine.RunFrames(1);
  EXPECT_EQ(renderer->mesh().vertices.size(), 4u + 12u + 36u);

  Engine::DestroyImmediate(end.GetGameObject());
  engine.RunFrames(1);
  // Only the image's quad is left. One missing box is enough to drop the whole join, including the
  // feeds whose left boxes still exist.
  EXPECT_EQ(renderer->mesh().vertices.size(), 4u);
  EXPECT_FALSE(linked->GetStartEndPos().has_value());
  // Without both boxes there is no tip to report, and the zero vector is returned.
  EXPECT_TRUE(Vector2::Exactly(linked->GetCurrentLineEndPosition(1), {0, 0}));
  EXPECT_FALSE(join->GetAnchorPoints().has_value());
}

}  // namespace
}  // namespace Orvex::UI

namespace Orvex::UI {
namespace {

TEST_F(BracketLineRendererTest, JoinExampleCirclesItsBoxesAndRevealsBackAndForth) {
  auto& topLeft = Box("TopLeft", {120, 400});
  auto& bottomLeft = Box("BottomLeft", {140, 200});
  auto& middleRight = Box("MiddleRight", {480, 300});
  auto holder = MakeUi("Example", canvas.get());
  // The holder stays inactive until the fields below are set, so the example starts with its boxes
  // and renderer in place; activating it creates the line and adds it to the renderer.
  holder->SetActive(false);
  auto example = holder->AddComponent<Example::BracketLine2To1Example>();
  example->_startBox = &topLeft;
  example->_startBox2 = &bottomLeft;
  example->_endBox = &middleRight;
  example->_bracketLineRenderer = renderer.get();
  example->_transitionPoint = 0.5f;
  holder->SetActive(true);
  ASSERT_NE(example->line(), nullptr);
  ASSERT_EQ(renderer->bracketLines().size(), 1u);

  engine.RunFrames(1, 0.5f);
  const float t = Engine::Time::time();
  // A triangle wave with a period of two seconds: 1 at t = 0, 0 at t = 1 and 1 again at t = 2.
  EXPECT_NEAR(example->line()->lerp, std::fabs(std::fmod(t, 2.0f) - 1), 1e-5);
  const Engine::Vector3 p = middleRight.position();
  // The right box circles its original centre (480, 300) at a radius of 100, half a turn out of
  // phase with t.
  EXPECT_NEAR(p.x, 480 + std::cos(t + 3.14159265f) * 100, 1e-2);
  EXPECT_NEAR(p.y, 300 + std::sin(t + 3.14159265f) * 100, 1e-2);
  EXPECT_EQ(renderer->mesh().vertices.size(), 4u + 36u);
}

}  // namespace
}  // namespace Orvex::UI

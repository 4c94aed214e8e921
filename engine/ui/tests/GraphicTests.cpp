/*
 * Checks how a Graphic builds its mesh, answers raycasts, is ordered within its canvas and is
 * tinted, and ends with short checks of Material properties and Texture2D sampling. The fixture
 * gives each test its own canvas; a test hangs graphics below it, changes properties that queue
 * them for rebuilding, and runs a frame so that the queue is worked off before the mesh is read.
 * Raycasts and canvas lists are asked for directly, with no frame run first. The expected numbers
 * rest on a canvas centre at (500, 1000) and on new rects being 100 × 100 with a central pivot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/content/Texture2D.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

class GraphicTest : public UiTest::UiFixture {
 protected:
  // Built by a member initialiser, which runs once the base fixture is constructed, so MakeCanvas
  // can use what that fixture sets up. GoogleTest creates a fresh fixture object for every test,
  // so this canvas is not shared between them.
  std::shared_ptr<GameObject> canvas = MakeCanvas();

  // The parent passed and the order of calls decide the place in the hierarchy, and with it the
  // drawing order and the groups that apply. The result is the component; the object is reached
  // through GetGameObject().
  std::shared_ptr<Graphic> MakeGraphic(GameObject& parent, const std::string& name = "Graphic") {
    auto o = MakeChild(parent, name);
    return o->AddComponent<Graphic>();
  }
};

// Shifts the vertices in place through the helper's own list. Running it twice on the same mesh
// would add 10 instead of 5, so the result also shows that it ran once per build.
class ShiftModifier : public Component, public IMeshModifier {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    for (auto& v : vh.vertices()) v.position.x += 5;
  }
};

// Throws from inside mesh building, the point where one graphic's failure could keep later ones
// from being rebuilt.
class FailingGraphic : public Graphic {
 protected:
  void OnPopulateMesh(VertexHelper&) override { throw InvalidOperationException("no mesh today"); }
};

class HalfFilter : public Component, public ICanvasRaycastFilter {
 public:
  // Only the screen's left half counts.
  bool IsRaycastLocationValid(Vector2 p) override { return p.x < 500; }
};

// Fixes the vertex order as bottom-left, top-left, top-right, bottom-right, with two triangles
// sharing the diagonal from 0 to 2. With the pivot at (0, 0) local positions run from zero to the
// size. Colour channels round to the nearest byte: 0.5 × 255 = 127.5 becomes 128 and 0.25 × 255 =
// 63.75 becomes 64.
TEST_F(GraphicTest, DefaultMeshIsOneQuadOverTheRect) {
  auto g = MakeGraphic(*canvas);
  auto& t = RT(*g->GetGameObject());
  t.SetPivot({0, 0});
  t.SetSizeDelta({100, 50});
  g->SetColor({1, 0.5f, 0, 0.25f});
  engine.RunFrames(1);

  const Mesh& m = g->mesh();
  ASSERT_EQ(m.vertices.size(), 4u);
  const std::vector<Vector3> positions = {{0, 0}, {0, 50}, {100, 50}, {100, 0}};
  const std::vector<Vector4> uvs = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
  for (size_t i = 0; i < 4; ++i) {
    ExpectNear(m.vertices[i].position, positions[i]);
    EXPECT_EQ(m.vertices[i].uv0, uvs[i]);
    EXPECT_EQ(m.vertices[i].color, Color32(255, 128, 0, 64));
  }
  EXPECT_EQ(m.indices, (std::vector<std::int32_t>{0, 1, 2, 2, 3, 0}));
}

// Snapping happens in world space but the mesh is stored relative to the unsnapped pivot, which is
// why the corner at the pivot can end up off zero.
TEST_F(GraphicTest, PixelPerfectCanvasSnapsTheMeshToWholePixels) {
  auto g = MakeGraphic(*canvas);
  auto& t = RT(*g->GetGameObject());
  t.SetPivot({0, 0});
  t.SetAnchoredPosition({0.4f, 0.6f});
  t.SetSizeDelta({10.3f, 20.5f});
  engine.RunFrames(1);
  ExpectNear(g->mesh().vertices[2].position, {10.3f, 20.5f});  // not snapped by default
  canvas->GetComponent<Canvas>()->SetPixelPerfect(true);
  // Marked by hand, so the check does not depend on SetPixelPerfect queueing the canvas's
  // graphics.
  g->SetVerticesDirty();
  engine.RunFrames(1);
  // World x 500.4..510.7 snaps to 500..511, y 1000.6..1021.1 to 1001..1021: local −0.4..10.6, 0.4..20.4.
  ExpectNear(g->mesh().vertices[0].position, {-0.4f, 0.4f});
  ExpectNear(g->mesh().vertices[2].position, {10.6f, 20.4f});
}

// The rebuild count is cumulative: colour and size changes cost one rebuild each, idle frames and
// a pure move cost none. Each expectation builds on the one before, so a step cannot be moved or
// added without adjusting those after it.
TEST_F(GraphicTest, MeshIsRebuiltOnlyAfterSomethingMarkedIt) {
  auto g = MakeGraphic(*canvas);
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 1);
  engine.RunFrames(3);
  EXPECT_EQ(g->meshRebuildCount(), 1);
  EXPECT_EQ(CanvasUpdateRegistry::PendingGraphicCount(), 0u);

  g->SetColor(Color::red());
  g->SetColor(Color::red());
  g->SetColor(Color::green());  // marked three times, rebuilt once
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 2);
  EXPECT_EQ(g->mesh().vertices[0].color, Color32(0, 255, 0, 255));

  RT(*g->GetGameObject()).SetAnchoredPosition({50, 0});  // moving keeps the local mesh
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 2);

  RT(*g->GetGameObject()).SetSizeDelta({10, 10});
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 3);
  // Half of the new 10 × 10 size, because the pivot is in the centre.
  ExpectNear(g->mesh().vertices[2].position, {5, 5});

  // An inactive graphic does not queue; enabling marks it again.
  g->GetGameObject()->SetActive(false);
  g->SetColor(Color::blue());
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 3);
  g->GetGameObject()->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(g->meshRebuildCount(), 4);
}

// Creates a graphic that throws, one that is destroyed while queued and one that must still be
// built. The queue must also end empty: the failing graphic is dropped, not kept for another try
// in the next frame.
TEST_F(GraphicTest, AFailingOrDestroyedGraphicDoesNotStopTheOthers) {
  auto failing = MakeChild(*canvas, "Failing")->AddComponent<FailingGraphic>();
  auto doomed = MakeGraphic(*canvas, "Doomed");
  auto fine = MakeGraphic(*canvas, "Fine");
  // Capturing has to start before the frame, since the exception is logged while the queue is
  // worked off.
  ConsoleCapture console;
  DestroyImmediate(doomed->GetGameObject());
  doomed.reset();  // nobody holds it: the queue must not touch it
  engine.RunFrames(1);
  EXPECT_EQ(fine->meshRebuildCount(), 1);
  // The failure is logged with the failing graphic as its context.
  bool logged = false;
  // Text and context must match in the same entry; the message logged against another object does
  // not count.
  for (const auto& e : console.Entries())
    logged = logged || (e.text.find("no mesh today") != std::string::npos && e.context == failing.get());
  EXPECT_TRUE(logged);
  EXPECT_EQ(CanvasUpdateRegistry::PendingGraphicCount(), 0u);
}

// The graphic is resized by a listener in the middle of a frame, and the mesh must have the new
// size when that frame ends: half of 20 × 30 is (10, 15). This needs the rebuild to come after the
// listeners, or to run again for what they marked.
TEST_F(GraphicTest, WillRenderListenersChangesLandInTheSameFrame) {
  auto g = MakeGraphic(*canvas);
  engine.RunFrames(1);
  bool first = true;
  // The lambda refers to locals of this test, so its token has to be removed before the test
  // returns.
  auto token = Canvas::willRenderCanvases().Add([&] {
    if (!first) return;
    first = false;
    RT(*g->GetGameObject()).SetSizeDelta({20, 30});
  });
  engine.RunFrames(1);
  Canvas::willRenderCanvases().Remove(token);
  ExpectNear(g->mesh().vertices[2].position, {10, 15});
}

// The first vertex is built at x −50 and the modifier brings it to −45. The second rebuild is back
// at −50, so a disabled modifier is skipped and an earlier shift does not linger in the mesh.
TEST_F(GraphicTest, MeshModifiersRewriteTheBuiltMesh) {
  auto g = MakeGraphic(*canvas);
  auto modifier = g->GetGameObject()->AddComponent<ShiftModifier>();
  engine.RunFrames(1);
  ExpectNear(g->mesh().vertices[0].position, {-45, -50});
  modifier->SetEnabled(false);
  g->SetVerticesDirty();
  engine.RunFrames(1);
  ExpectNear(g->mesh().vertices[0].position, {-50, -50});
}

// Padding is left, bottom, right, top, and positive values move the edges inwards: the left edge
// at 450 moves to 460, so 455 misses. The non-blocking group and the filter sit on the holder, so
// a hit depends on the ancestors as well as on the graphic itself.
TEST_F(GraphicTest, RaycastHonoursTargetsPaddingGroupsAndFilters) {
  // Graphic 100 × 100 centred at (500, 1000) under a holder with an optional group and filter.
  struct Case {
    std::string name;
    Vector2 point;
    bool raycastTarget = true;
    Vector4 padding{};
    bool holderBlocks = true;
    bool leafGroupIgnoresParents = false;
    bool filter = false;
    bool hit;
  };
  const std::vector<Case> cases = {
      {.name = "inside", .point = {470, 1010}, .hit = true},
      {.name = "outside", .point = {560, 1010}, .hit = false},
      {.name = "not a target", .point = {470, 1010}, .raycastTarget = false, .hit = false},
      {.name = "padding cuts the left edge", .point = {455, 1010}, .padding = {10, 0, 0, 0}, .hit = false},
      {.name = "negative padding grows it", .point = {545, 1010}, .padding = {0, 0, -10, 0}, .hit = true},
      {.name = "a group that does not block", .point = {470, 1010}, .holderBlocks = false, .hit = false},
      {.name = "a nearer group that ignores its parents",
       .point = {470, 1010},
       .holderBlocks = false,
       .leafGroupIgnoresParents = true,
       .hit = true},
      {.name = "filter accepts", .point = {470, 1010}, .filter = true, .hit = true},
      {.name = "filter refuses", .point = {520, 1010}, .filter = true, .hit = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = MakeChild(*canvas, "Holder");
    // Anchors at opposite corners with no size delta stretch the holder over the whole canvas,
    // which keeps the graphic's centre on the canvas centre.
    RT(*holder).SetAnchorMin({0, 0});
    RT(*holder).SetAnchorMax({1, 1});
    RT(*holder).SetSizeDelta({0, 0});
    holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(c.holderBlocks);
    if (c.filter) holder->AddComponent<HalfFilter>();
    auto g = MakeGraphic(*holder);
    // This group sits on the graphic itself and takes the holder's non-blocking group out of the
    // decision.
    if (c.leafGroupIgnoresParents) g->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    g->SetRaycastTarget(c.raycastTarget);
    g->SetRaycastPadding(c.padding);
    EXPECT_EQ(g->Raycast(c.point), c.hit);
    // Takes the group, filter and graphic along with the holder, so the next case starts from a
    // bare canvas.
    DestroyImmediate(holder.get());
  }
}

// The bounds a raycast tests first span the padded rect's four world corners, whether or not the
// graphic is turned or mirrored (an axis-aligned one is spanned from two corners).
TEST_F(GraphicTest, RaycastBoundsSpanTheWorldCornersTurnedOrMirrored) {
  auto holder = MakeChild(*canvas, "Holder");
  RT(*holder).SetAnchoredPosition({40, -30});
  auto graphic = MakeGraphic(*holder);
  auto& t = RT(*graphic.get()->GetGameObject());
  t.SetSizeDelta({120, 60});
  t.SetPivot({0.25f, 0.75f});
  graphic->SetRaycastPadding({4, 3, 2, 1});
  struct Case {
    const char* name;
    Vector3 euler, scale;
  };
  const Case cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}},   {"mirrored in x", {0, 0, 0}, {-1, 1, 1}}, {"mirrored in both", {0, 0, 0}, {-2, -0.5f, 1}},
      {"turned 90°", {0, 0, 90}, {1, 1, 1}}, {"turned 30° and scaled", {0, 0, 30}, {1.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RT(*holder).SetLocalEulerAngles(c.euler);
    t.SetLocalScale(c.scale);
    const Rect r = t.rect();
    const Vector4 pad = graphic->raycastPadding();
    // Starts inside out, so the first corner sets all four limits. A running minimum and maximum
    // is needed because mirroring or turning changes which corner is the lowest or leftmost.
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (Vector3 corner : {Vector3{r.xMin() + pad.x, r.yMin() + pad.y, 0}, Vector3{r.xMin() + pad.x, r.yMax() - pad.w, 0},
                           Vector3{r.xMax() - pad.z, r.yMax() - pad.w, 0}, Vector3{r.xMax() - pad.z, r.yMin() + pad.y, 0}}) {
      const Vector3 p = t.TransformPoint(corner);
      xMin = std::min(xMin, p.x);
      yMin = std::min(yMin, p.y);
      xMax = std::max(xMax, p.x);
      yMax = std::max(yMax, p.y);
    }
    const Graphic::RaycastBounds b = graphic->raycastBounds();
    // Compared exactly, without a tolerance: raycastBounds has to round just as TransformPoint
    // does on these corners, so a mere reordering of its arithmetic can fail here.
    EXPECT_EQ(b.xMin, xMin);
    EXPECT_EQ(b.yMin, yMin);
    EXPECT_EQ(b.xMax, xMax);
    EXPECT_EQ(b.yMax, yMax);
    // The padded rect's centre stays the centre of its bounds under these turns and scales, so it
    // must hit even when the corners of the bounds lie outside the turned rect.
    EXPECT_TRUE(graphic->Raycast({(xMin + xMax) / 2, (yMin + yMax) / 2}));
  }
}

// Parents come before their children and siblings follow in sequence, hence B, a child of A,
// precedes C. Each canvas counts depth from 0: C is third in the outer one with 2, N is first in
// the nested one with 0, and an inactive graphic gets −1.
TEST_F(GraphicTest, CanvasListsItsGraphicsInDrawingOrderWithoutNestedCanvases) {
  auto a = MakeGraphic(*canvas, "A");
  auto b = MakeGraphic(*a->GetGameObject(), "B");
  auto nested = MakeChild(*canvas, "Nested");
  nested->AddComponent<Canvas>();
  auto n = MakeGraphic(*nested, "N");
  auto c = MakeGraphic(*canvas, "C");
  auto hidden = MakeGraphic(*canvas, "Hidden");
  hidden->GetGameObject()->SetActive(false);

  auto names = [](const std::vector<Graphic*>& gs) {
    std::vector<std::string> out;
    for (auto* g : gs) out.push_back(g->GetGameObject()->Name());
    return out;
  };
  EXPECT_EQ(names(GraphicRegistry::GetGraphicsForCanvas(*canvas->GetComponent<Canvas>())),
            (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(names(GraphicRegistry::GetGraphicsForCanvas(*nested->GetComponent<Canvas>())),
            (std::vector<std::string>{"N"}));
  EXPECT_EQ(c->depth(), 2);
  EXPECT_EQ(n->depth(), 0);
  EXPECT_EQ(hidden->depth(), -1);

  // Switching the nested canvas off hides its subtree: drawn by neither canvas, hit by nothing.
  RT(*n->GetGameObject()).SetSizeDelta({2000, 4000});
  EXPECT_TRUE(n->Raycast({500, 1000}));
  nested->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(names(GraphicRegistry::GetGraphicsForCanvas(*canvas->GetComponent<Canvas>())),
            (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(GraphicRegistry::GetGraphicsForCanvas(*nested->GetComponent<Canvas>()).empty());
  EXPECT_FALSE(n->Raycast({500, 1000}));
}

TEST_F(GraphicTest, InheritedAlphaIsTheGroupsProduct) {
  auto group = canvas->AddComponent<CanvasGroup>();
  auto g = MakeGraphic(*canvas);
  group->SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(g->inheritedAlpha(), 0.4f);
}

// At half time red is 0.5 and alpha is (1 + 0.5) / 2 = 0.75, within a small tolerance. After 0.5 +
// 0.6 seconds the one-second fade is over and the target must be met exactly. A duration of 0
// applies at once, with no frame needed.
TEST_F(GraphicTest, CrossFadeTintsOverTimeAndCanKeepChannels) {
  auto g = MakeGraphic(*canvas);
  EXPECT_EQ(g->canvasRendererColor(), Color::white());
  g->CrossFadeColor({0, 0, 0, 0.5f}, 1.0f, false, true);
  engine.Advance(0.5);
  Color half = g->canvasRendererColor();
  EXPECT_NEAR(half.r, 0.5f, 0.02f);
  EXPECT_NEAR(half.a, 0.75f, 0.02f);
  engine.Advance(0.6);
  EXPECT_EQ(g->canvasRendererColor(), (Color{0, 0, 0, 0.5f}));
  // Alpha only: the colour channels stay.
  g->CrossFadeAlpha(1, 0, true);
  EXPECT_EQ(g->canvasRendererColor(), (Color{0, 0, 0, 1}));
  // Colour only: alpha stays; the mesh colours are not touched by a tint.
  g->CrossFadeColor({1, 0, 0, 0}, 0, true, false);
  EXPECT_EQ(g->canvasRendererColor(), (Color{1, 0, 0, 1}));
  engine.RunFrames(1);
  EXPECT_EQ(g->mesh().vertices[0].color, Color32(255, 255, 255, 255));
}

// A missing name is not an error: HasProperty is false and the getters return zero values. A copy
// holds its own values, so setting 3 on it leaves the original at 2.
TEST(MaterialTest, NamedPropertiesReadBackAndUnsetOnesAreZero) {
  Material m;
  m.SetFloat("_Stencil", 2);
  m.SetColor("_TintColor", {0.1f, 0.2f, 0.3f, 0.4f});
  m.SetVector("_ClipRect", {1, 2, 3, 4});
  EXPECT_FLOAT_EQ(m.GetFloat("_Stencil"), 2);
  EXPECT_EQ(m.GetColor("_TintColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(m.GetVector("_ClipRect"), (Vector4{1, 2, 3, 4}));
  EXPECT_TRUE(m.HasProperty("_ClipRect"));
  EXPECT_FALSE(m.HasProperty("_Missing"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0);
  EXPECT_EQ(m.GetColor("_Missing"), Color{});
  Material copy(m);
  copy.SetFloat("_Stencil", 3);
  EXPECT_FLOAT_EQ(m.GetFloat("_Stencil"), 2);
}

TEST(TextureTest, PixelsCountFromTheBottomAndSampleBilinearly) {
  // 2 × 2: stored top row first: top-left red, top-right green, bottom-left blue, bottom-right white.
  std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
  Texture2D t(2, 2, rgba);
  t.SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_EQ(t.GetPixel(0, 0), Color::blue());
  EXPECT_EQ(t.GetPixel(0, 1), Color::red());
  EXPECT_EQ(t.GetPixel(5, -3), (Color{1, 1, 1, 0}));  // clamped to the bottom-right
  struct Case {
    float u, v;
    Color expected;
  };
  const std::vector<Case> cases = {
      {0.25f, 0.25f, Color::blue()},                  // a texel centre
      {0.5f, 0.25f, Color{0.5f, 0.5f, 1, 0.5f}},     // between blue and white
      {0.5f, 0.5f, Color{0.5f, 0.5f, 0.5f, 0.75f}},  // the four averaged
      {0, 1, Color::red()},                           // clamped at the corner
  };
  for (const auto& c : cases) {
    Color s = t.GetPixelBilinear(c.u, c.v);
    EXPECT_NEAR(s.r, c.expected.r, 1e-5);
    EXPECT_NEAR(s.g, c.expected.g, 1e-5);
    EXPECT_NEAR(s.b, c.expected.b, 1e-5);
    EXPECT_NEAR(s.a, c.expected.a, 1e-5);
  }
  // Repeating textures blend across the edge: left of the first texel centre lies the last column.
  t.SetWrapMode(TextureWrapMode::Repeat);
  Color wrapped = t.GetPixelBilinear(0, 0.25f);  // halfway between bottom-right (white, clear) and blue
  EXPECT_NEAR(wrapped.r, 0.5f, 1e-5);
  EXPECT_NEAR(wrapped.a, 0.5f, 1e-5);
  // Sampling an unreadable texture throws, whereas an Image with an alpha threshold logs an error
  // for such a texture and counts a hit.
  t.SetReadable(false);
  EXPECT_THROW(t.GetPixelBilinear(0.5f, 0.5f), InvalidOperationException);
}

}  // namespace

// What transforms and canvases keep between queries (derived geometry, the drawing order) must follow
// every change it is derived from. Each case asks once, so the value is kept, then changes one thing
// and asks again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Engine::UiTest::ExpectNear;

namespace {

class KeptStateTest : public UiTest::UiFixture {};

// ---- Drawing order -------------------------------------------------------------------------------

struct Tree {
  std::shared_ptr<GameObject> canvas, a, b, c, row, d, e;
};

std::vector<std::string> DrawnNames(const GameObject& canvas) {
  std::vector<std::string> out;
  for (auto* g : GraphicRegistry::GetGraphicsForCanvas(*canvas.GetComponent<Canvas>()))
    out.push_back(g->GetGameObject()->Name());
  return out;
}

TEST_F(KeptStateTest, DrawingOrderFollowsEveryChangeOfTheHierarchy) {
  using Names = std::vector<std::string>;
  struct Case {
    std::string name;
    std::function<void(Tree&)> change;
    Names drawn;
  };
  auto graphicOn = [](GameObject& parent, const std::string& name) {
    auto o = MakeChild(parent, name);
    o->AddComponent<Graphic>();
    return o;
  };
  const std::vector<Case> cases = {
      {.name = "nothing", .change = [](Tree&) {}, .drawn = {"A", "B", "C", "D", "E"}},
      {.name = "reorder", .change = [](Tree& t) { t.c->SetAsFirstSibling(); }, .drawn = {"C", "A", "B", "D", "E"}},
      {.name = "reorder inside a row",
       .change = [](Tree& t) { t.e->SetSiblingIndex(0); },
       .drawn = {"A", "B", "C", "E", "D"}},
      {.name = "move out", .change = [](Tree& t) { t.d->SetParent(nullptr); }, .drawn = {"A", "B", "C", "E"}},
      {.name = "move within",
       .change = [](Tree& t) { t.b->SetParent(t.row.get()); },
       .drawn = {"A", "C", "D", "E", "B"}},
      {.name = "move in",
       .change =
           [&](Tree& t) {
             auto outside = graphicOn(*t.canvas, "X");
             outside->SetParent(nullptr);
             DrawnNames(*t.canvas);
             outside->SetParent(t.a.get());
           },
       .drawn = {"A", "B", "X", "C", "D", "E"}},
      {.name = "new child", .change = [&](Tree& t) { graphicOn(*t.row, "F"); }, .drawn = {"A", "B", "C", "D", "E", "F"}},
      {.name = "deactivate a container", .change = [](Tree& t) { t.row->SetActive(false); }, .drawn = {"A", "B", "C"}},
      {.name = "activate again",
       .change =
           [](Tree& t) {
             t.row->SetActive(false);
             DrawnNames(*t.canvas);
             t.row->SetActive(true);
           },
       .drawn = {"A", "B", "C", "D", "E"}},
      {.name = "disable a graphic",
       .change = [](Tree& t) { t.b->GetComponent<Graphic>()->SetEnabled(false); },
       .drawn = {"A", "C", "D", "E"}},
      {.name = "destroy an object now", .change = [](Tree& t) { DestroyImmediate(t.a.get()); }, .drawn = {"C", "D", "E"}},
      {.name = "destroy a graphic now",
       .change = [](Tree& t) { DestroyImmediate(t.c->GetComponent<Graphic>().get()); },
       .drawn = {"A", "B", "D", "E"}},
      {.name = "add a graphic to a container",
       .change = [](Tree& t) { t.row->AddComponent<Graphic>(); },
       .drawn = {"A", "B", "C", "Row", "D", "E"}},
      {.name = "a nested canvas takes its subtree",
       .change = [](Tree& t) { t.row->AddComponent<Canvas>(); },
       .drawn = {"A", "B", "C"}},
      {.name = "instantiate",
       .change = [](Tree& t) { Instantiate(*t.d, t.row.get()); },
       .drawn = {"A", "B", "C", "D", "E", "D(Clone)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    t.canvas = MakeCanvas();
    t.a = graphicOn(*t.canvas, "A");
    t.b = graphicOn(*t.a, "B");
    t.c = graphicOn(*t.canvas, "C");
    t.row = MakeChild(*t.canvas, "Row");
    t.d = graphicOn(*t.row, "D");
    t.e = graphicOn(*t.row, "E");
    EXPECT_EQ(DrawnNames(*t.canvas), (Names{"A", "B", "C", "D", "E"}));
    c.change(t);
    EXPECT_EQ(DrawnNames(*t.canvas), c.drawn);
    DestroyImmediate(t.canvas.get());
  }
}

TEST_F(KeptStateTest, DrawingOrderDropsADestroyedGraphicAtTheEndOfTheFrame) {
  auto canvas = MakeCanvas();
  auto a = MakeChild(*canvas, "A");
  auto graphic = a->AddComponent<Graphic>();
  auto b = MakeChild(*canvas, "B");
  b->AddComponent<Graphic>();
  EXPECT_EQ(graphic->depth(), 0);
  Destroy(graphic.get());
  EXPECT_EQ(DrawnNames(*canvas), (std::vector<std::string>{"A", "B"}));
  engine.RunFrames(1);
  EXPECT_EQ(DrawnNames(*canvas), (std::vector<std::string>{"B"}));
  EXPECT_EQ(b->GetComponent<Graphic>()->depth(), 0);
}

// A graphic that asks for the drawing order while it is being destroyed (its own hooks run before it
// counts as destroyed): the list kept then must not outlive the destroy.
class AskingGraphic : public Graphic {
 public:
  int depthAtDestroy = -2;

 protected:
  void OnDestroy() override { depthAtDestroy = depth(); }
};

TEST_F(KeptStateTest, DrawingOrderAskedWhileAGraphicIsDestroyedIsNotKeptAfterwards) {
  auto canvas = MakeCanvas();
  auto a = MakeChild(*canvas, "A");
  auto asking = a->AddComponent<AskingGraphic>();
  MakeChild(*canvas, "B")->AddComponent<Graphic>();
  DestroyImmediate(asking.get());
  EXPECT_EQ(asking->depthAtDestroy, 0);
  asking.reset();
  EXPECT_EQ(DrawnNames(*canvas), (std::vector<std::string>{"B"}));

  // The same for a whole object.
  auto c = MakeChild(*canvas, "C");
  auto kept = c->AddComponent<AskingGraphic>();
  DestroyImmediate(c.get());
  EXPECT_EQ(kept->depthAtDestroy, 1);
  EXPECT_EQ(DrawnNames(*canvas), (std::vector<std::string>{"B"}));
}

// ---- Derived geometry ----------------------------------------------------------------------------

TEST_F(KeptStateTest, GeometryFollowsTransformsAddedOrDestroyedAbove) {
  auto canvas = MakeCanvas();
  auto parent = MakeChild(*canvas, "Parent");
  RT(*parent).SetAnchoredPosition({100, 0});
  auto child = MakeChild(*parent);
  RT(*child).SetAnchorMin({0, 0});
  RT(*child).SetAnchorMax({1, 1});
  RT(*child).SetSizeDelta({-10, -10});
  EXPECT_FLOAT_EQ(RT(*child).rect().width, 90);
  ExpectNear(RT(*child).position(), {600, 1000, 0});

  // Without the parent's transform the child is a root: its rect is its size delta.
  DestroyImmediate(RectTransform::Of(parent.get()));
  EXPECT_EQ(RT(*child).parent(), nullptr);
  EXPECT_FLOAT_EQ(RT(*child).rect().width, -10);
  ExpectNear(RT(*child).position(), {0, 0, 0});

  // Giving the parent a transform again places the child inside it.
  auto& again = RectTransform::GetOrAdd(*parent);
  EXPECT_EQ(RT(*child).parent(), &again);
  EXPECT_FLOAT_EQ(RT(*child).rect().width, 90);
  ExpectNear(RT(*child).position(), {500, 1000, 0});
}

TEST_F(KeptStateTest, GeometryFollowsDepthChangesAndAnAncestorsRotation) {
  auto canvas = MakeCanvas();
  auto grand = MakeChild(*canvas, "Grand");
  auto parent = MakeChild(*grand, "Parent");
  auto child = MakeChild(*parent);
  ExpectNear(RT(*child).InverseTransformPoint({550, 1000, 0}), {50, 0, 0});

  // Only z changes: the anchored position's x and y stay equal.
  RT(*child).SetAnchoredPosition3D({0, 0, 5});
  EXPECT_FLOAT_EQ(RT(*child).localPosition().z, 5);
  EXPECT_FLOAT_EQ(RT(*child).position().z, 5);
  RT(*child).SetLocalPosition({0, 0, 7});
  EXPECT_FLOAT_EQ(RT(*child).position().z, 7);
  RT(*child).SetLocalPosition({0, 0, 0});

  // Two levels up: the world-to-local matrix follows the grandparent's quarter turn.
  RT(*grand).SetLocalEulerAngles({0, 0, 90});
  ExpectNear(RT(*child).InverseTransformPoint({550, 1000, 0}), {0, -50, 0});
  ExpectNear(RT(*child).GetWorldCorners()[0], {550, 950, 0});
}

// A stored change stamps the changed transform and those below it, never its siblings or parents;
// below a transform that is stale already it need not go, and what lies there still follows.
TEST_F(KeptStateTest, AChangeReachesEveryTransformBelowItAndNoOther) {
  auto canvas = MakeCanvas();
  auto grand = MakeChild(*canvas, "Grand");
  auto parent = MakeChild(*grand, "Parent");
  auto child = MakeChild(*parent);
  auto sibling = MakeChild(*grand, "Sibling");
  auto graphic = sibling->AddComponent<Graphic>();
  ExpectNear(RT(*child).position(), {500, 1000, 0});
  EXPECT_TRUE(graphic->Raycast({500, 1000}));
  const auto stamps = [&] {
    return std::vector<std::uint64_t>{RT(*grand).geometryStamp(), RT(*parent).geometryStamp(), RT(*child).geometryStamp(),
                                      RT(*sibling).geometryStamp()};
  };

  const auto before = stamps();
  RT(*child).SetAnchoredPosition({1, 0});
  auto now = stamps();
  EXPECT_EQ(now[0], before[0]);
  EXPECT_EQ(now[1], before[1]);
  EXPECT_NE(now[2], before[2]) << "the moved one";
  EXPECT_EQ(now[3], before[3]) << "a sibling's geometry is kept";

  // The child is stale (not asked since); the parent is kept. A move of the grandparent stamps the
  // parent and the sibling, and the child still follows both moves.
  RT(*grand).SetAnchoredPosition({0, 20});
  now = stamps();
  EXPECT_NE(now[1], before[1]);
  EXPECT_NE(now[3], before[3]);
  ExpectNear(RT(*child).position(), {501, 1020, 0});
  EXPECT_TRUE(graphic->Raycast({500, 1020}));
  EXPECT_FALSE(graphic->Raycast({500, 960})) << "the sibling's kept bounds followed the grandparent";

  // A stale parent between: two changes above the child, none asked in between.
  RT(*parent).SetAnchoredPosition({10, 0});
  RT(*grand).SetLocalScale({2, 2, 1});
  ExpectNear(RT(*child).position(), {522, 1020, 0});
  RT(*grand).SetAnchoredPosition({0, 0});
  RT(*parent).SetLocalEulerAngles({0, 0, 90});
  ExpectNear(RT(*child).position(), {520, 1002, 0});
}

// An instantiated transform belongs to its copy: it is placed in the copy's parent, not the original's.
TEST_F(KeptStateTest, InstantiatedTransformIsPlacedInItsOwnParent) {
  auto canvas = MakeCanvas();
  auto small = MakeChild(*canvas, "Small");
  RT(*small).SetSizeDelta({200, 200});
  auto source = MakeChild(*small, "Source");
  RT(*source).SetAnchorMin({0, 0});
  RT(*source).SetAnchorMax({1, 1});
  RT(*source).SetSizeDelta({0, 0});
  EXPECT_FLOAT_EQ(RT(*source).rect().width, 200);
  auto large = MakeChild(*canvas, "Large");
  RT(*large).SetSizeDelta({400, 400});
  RT(*large).SetAnchoredPosition({200, 0});

  auto copy = Instantiate(*source, large.get());
  EXPECT_EQ(RT(*copy).GetGameObject(), copy.get());
  EXPECT_EQ(RT(*copy).parent(), &RT(*large));
  EXPECT_FLOAT_EQ(RT(*copy).rect().width, 400);
  ExpectNear(RT(*copy).position(), {700, 1000, 0});
  ExpectNear(RT(*source).position(), {500, 1000, 0});
}

// A raycaster keeps its graphics' screen bounds side by side between casts: every change that
// moves a graphic, reorders the drawing, switches a graphic or its raycast settings, or happens
// inside a hit test of the same cast must reach the hits, which stay in drawing order.
namespace {
// A raycast filter that runs `during` the first time it is asked.
class ChangeDuringHitTest : public Component, public ICanvasRaycastFilter {
 public:
  std::function<void()> during;
  bool IsRaycastLocationValid(Vector2) override {
    if (auto f = std::move(during)) f();
    during = nullptr;
    return true;
  }
};
}  // namespace

TEST_F(KeptStateTest, RaycasterHitsFollowEveryChangeBetweenAndDuringCasts) {
  struct Scene {
    std::shared_ptr<GameObject> canvas, a, b, c, far;
    std::shared_ptr<GraphicRaycaster> raycaster;
  };
  struct Case {
    std::string name;
    std::function<void(Scene&)> change;
    std::vector<std::string> hits;
  };
  // A, B and C cover the canvas centre (500, 1000), drawn in that order; Far sits at (800, 1000).
  const std::vector<Case> cases = {
      {"nothing", [](Scene&) {}, {"A", "B", "C"}},
      {"moved away", [](Scene& s) { RT(*s.b).SetAnchoredPosition({200, 0}); }, {"A", "C"}},
      {"moved in", [](Scene& s) { RT(*s.far).SetAnchoredPosition({0, 0}); }, {"A", "B", "C", "Far"}},
      {"parent moved", [](Scene& s) { RT(*s.c->Parent()).SetAnchoredPosition({0, 300}); }, {"A", "B"}},
      // So many stamps after Far's that the raycaster can no longer learn from the recent ones
      // which graphics moved: it must find Far by its stamp.
      {"moved in, then more moves than are remembered",
       [](Scene& s) {
         RT(*s.far).SetAnchoredPosition({0, 0});
         for (int i = 1; i <= 200; ++i) RT(*s.b).SetAnchoredPosition({static_cast<float>(i % 2), 0});
       },
       {"A", "B", "C", "Far"}},
      {"raycast target off", [](Scene& s) { s.b->GetComponent<Graphic>()->SetRaycastTarget(false); }, {"A", "C"}},
      {"padding shrinks it off the point",
       [](Scene& s) { s.a->GetComponent<Graphic>()->SetRaycastPadding({60, 0, 0, 0}); }, {"B", "C"}},
      {"padding grows it onto the point",
       [](Scene& s) { s.far->GetComponent<Graphic>()->SetRaycastPadding({-400, 0, 0, 0}); }, {"A", "B", "C", "Far"}},
      {"disabled", [](Scene& s) { s.c->GetComponent<Graphic>()->SetEnabled(false); }, {"A", "B"}},
      {"deactivated", [](Scene& s) { s.a->SetActive(false); }, {"B", "C"}},
      {"reordered", [](Scene& s) { s.a->SetAsLastSibling(); }, {"B", "C", "A"}},
      {"a graphic added", [](Scene& s) { MakeChild(*s.canvas, "D")->AddComponent<Graphic>(); }, {"A", "B", "C", "D"}},
      // A's hit test moves B away and Far onto the point: the rest of the same cast sees both.
      {"moved during the cast",
       [](Scene& s) {
         s.a->AddComponent<ChangeDuringHitTest>()->during = [&s] {
           RT(*s.b).SetAnchoredPosition({200, 0});
           RT(*s.far).SetAnchoredPosition({0, 0});
         };
       },
       {"A", "C", "Far"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.canvas = MakeCanvas();
    s.raycaster = s.canvas->AddComponent<GraphicRaycaster>();
    s.a = MakeChild(*s.canvas, "A");
    s.b = MakeChild(*s.canvas, "B");
    auto holder = MakeChild(*s.canvas, "Holder");
    s.c = MakeChild(*holder, "C");
    s.far = MakeChild(*s.canvas, "Far");
    RT(*s.far).SetAnchoredPosition({300, 0});
    for (auto* o : {s.a.get(), s.b.get(), s.c.get(), s.far.get()}) o->AddComponent<Graphic>();
    const auto cast = [&] {
      PointerEventData data;
      data.position = {500, 1000};
      std::vector<RaycastResult> results;
      s.raycaster->Raycast(data, results);
      std::vector<std::string> names;
      for (std::size_t i = 0; i < results.size(); ++i) {
        names.push_back(results[i].gameObject->Name());
        EXPECT_EQ(results[i].index, static_cast<int>(i));
        if (i > 0) {
          EXPECT_GT(results[i].depth, results[i - 1].depth);
        }
      }
      return names;
    };
    ASSERT_EQ(cast(), (std::vector<std::string>{"A", "B", "C"}));
    c.change(s);
    EXPECT_EQ(cast(), c.hits);
    if (c.name == "moved during the cast") {
      EXPECT_EQ(cast(), (std::vector<std::string>{"A", "C", "Far"})) << "and the next";
    }
    DestroyImmediate(s.canvas.get());
  }
}

}  // namespace

// ---- Hit tests -------------------------------------------------------------------------------------

// A graphic keeps its screen bounds between hit tests to reject misses early; every change of its
// place, size, padding or of a transform above must reach the next test, in both directions.
TEST_F(KeptStateTest, HitTestsFollowEveryChangeOfTheGraphicsPlace) {
  struct Case {
    std::string name;
    std::function<void(GameObject& parent, GameObject& child, Graphic& graphic)> change;
    bool centreStillHit;
  };
  // The graphic is 100 × 100 at the canvas centre (450–550, 950–1050 on screen); each change
  // brings (700, 1000) inside it.
  const std::vector<Case> cases = {
      {"moved", [](GameObject&, GameObject& c, Graphic&) { RT(c).SetAnchoredPosition({200, 0}); }, false},
      {"parent moved", [](GameObject& p, GameObject&, Graphic&) { RT(p).SetAnchoredPosition({200, 0}); }, false},
      {"resized", [](GameObject&, GameObject& c, Graphic&) { RT(c).SetSizeDelta({420, 100}); }, true},
      {"scaled", [](GameObject&, GameObject& c, Graphic&) { RT(c).SetLocalScale({5, 1, 1}); }, true},
      {"padding grown", [](GameObject&, GameObject&, Graphic& g) { g.SetRaycastPadding({0, 0, -200, 0}); }, true},
      {"parent turned",
       [](GameObject& p, GameObject& c, Graphic&) {
         RT(c).SetAnchoredPosition({0, -200});
         RT(p).SetLocalEulerAngles({0, 0, 90});
       },
       false},
      {"reparented",
       [](GameObject& p, GameObject& c, Graphic&) {
         auto far = MakeChild(*p.Parent(), "Far");
         RT(*far).SetAnchoredPosition({200, 0});
         c.SetParent(far.get());
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto canvas = MakeCanvas();
    auto parent = MakeChild(*canvas, "Parent");
    auto child = MakeChild(*parent);
    auto graphic = child->AddComponent<Graphic>();
    EXPECT_TRUE(graphic->Raycast({500, 1000}));
    EXPECT_FALSE(graphic->Raycast({700, 1000}));
    c.change(*parent, *child, *graphic);
    EXPECT_TRUE(graphic->Raycast({700, 1000}));
    EXPECT_EQ(graphic->Raycast({500, 1000}), c.centreStillHit);
    DestroyImmediate(canvas.get());
  }
}

// Kept geometry lives as long as no transform stores a changed field: setters given the value a
// field already holds (a root canvas re-applies its placement every frame) must not count.
TEST_F(KeptStateTest, StoringEqualValuesKeepsTheGeometryVersion) {
  auto canvas = MakeCanvas();
  auto child = MakeChild(*canvas);
  RectTransform& t = RT(*child);
  t.SetLocalEulerAngles({0, 0, 30});
  const std::uint64_t before = RectTransform::geometryVersion();
  t.SetLocalRotation(t.localRotation());
  t.SetLocalScale(t.localScale());
  t.SetAnchoredPosition3D(t.anchoredPosition3D());
  t.SetSizeDelta(t.sizeDelta());
  engine.RunFrames(1);
  EXPECT_EQ(RectTransform::geometryVersion(), before);
  t.SetLocalEulerAngles({0, 0, 31});
  EXPECT_NE(RectTransform::geometryVersion(), before);
}

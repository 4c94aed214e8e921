// The page curl on an 800 x 500 book panel: its critical points, the corner clamps, the fold and
// the leaf poses it gives, which leaves show at rest, the guards of a turn's start, and the
// automatic flipper's curve and timing (harness frames of fixed length).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"

namespace VNT::Progression {
namespace {

using Engine::Vector3;

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float w = 100, float h = 100) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta(Engine::Vector2(w, h));
  return object;
}

// An angle in degrees in (-180, 180].
float Signed(float degrees) {
  // fmod keeps the sign of its input and stays within a full turn, so one correction is enough:
  // 323.13 becomes -36.87, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
// Folding the angle lets the tests expect a small negative tilt whether the transform reports it
// as -36.87 or as 323.13.
float LocalZ(const Engine::Component* component) { return Signed(Engine::RectTransform::Of(component->GetGameObject())->localEulerAngles().z); }

// A live book around the origin: with a panel of 800 x 500 the spine is at x = 0 and the bottom
// corners are at (-400, -250) and (400, -250). The expected numbers in the tests follow from these
// sizes.
class ScrapbookCurlTest : public ::testing::Test {
 protected:
  explicit ScrapbookCurlTest(std::size_t leaves = 4) {
    root = Ui("Book", nullptr, 2000, 2000);
    // The root stays inactive while the parts are wired together, so that the view and the flipper
    // become active with their fields already set.
    root->SetActive(false);
    panelObject = Ui("Panel", root.get(), 800, 500);
    auto left = Ui("LeftPose", root.get(), 400, 500);
    // Two poses of 400 x 500 centred at -200 and 200 fill the panel and meet at the spine.
    Engine::RectTransform::Of(left.get())->SetLocalPosition(Vector3(-200, 0, 0));
    auto right = Ui("RightPose", root.get(), 400, 500);
    Engine::RectTransform::Of(right.get())->SetLocalPosition(Vector3(200, 0, 0));
    auto plane = Ui("Clip", root.get());
    view = Ui("Curl", root.get())->AddComponent<ScrapbookAnimationView>();
    view->_bookPanel = Engine::RectTransform::Of(panelObject.get());
    view->leftPageTransform = Engine::RectTransform::Of(left.get());
    view->rightPageTransform = Engine::RectTransform::Of(right.get());
    clip = plane->AddComponent<Engine::Image>();
    view->clippingPlane = clip.get();
    for (std::size_t i = 0; i < leaves; ++i) {
      Paper paper;
      // A leaf is two separate page objects, front and back, and both start as children of the
      // panel.
      for (bool front : {true, false}) {
        auto page = Ui(front ? "Front" : "Back", panelObject.get(), 400, 500);
        auto canvas = page->AddComponent<Engine::CanvasGroup>();
        auto image = page->AddComponent<Engine::Image>();
        // The paper is given raw pointers, so the shared ones are kept here for as long as the
        // fixture needs the components.
        keep.push_back(canvas);
        keep.push_back(image);
        (front ? paper.Front : paper.Back) = Engine::RectTransform::Of(page.get());
        (front ? paper.FrontCanvas : paper.BackCanvas) = canvas.get();
        (front ? paper.FrontImage : paper.BackImage) = image.get();
      }
      view->papers.push_back(paper);
    }
    flipper = Ui("Flipper", root.get())->AddComponent<ScrapbookAnimationPageFlipper>();
    flipper->book = view.get();
    root->SetActive(true);
    // This frame also leaves 0.25 s as the current frame time, which the flipper takes off the
    // first turn a test asks for.
    engine.RunFrames(1, 0.25);
  }
  // The destructor's body runs before the members are destroyed, so the harness still exists while
  // the objects are taken down.
  ~ScrapbookCurlTest() override {
    keep.clear();
    Engine::DestroyImmediate(root.get());
  }

  Engine::RectTransform& Transform(const Engine::Component* c) { return *Engine::RectTransform::Of(c->GetGameObject()); }
  float Alpha(const Engine::ComponentRef<Engine::CanvasGroup>& canvas) { return canvas.get()->alpha(); }

  // Declared first, so it is constructed before the objects below and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::GameObject> panelObject;
  std::shared_ptr<ScrapbookAnimationView> view;
  std::shared_ptr<ScrapbookAnimationPageFlipper> flipper;
  std::shared_ptr<Engine::Image> clip;
  std::vector<std::shared_ptr<Engine::Component>> keep;
};

TEST_F(ScrapbookCurlTest, CriticalPointsAndTheCornerClamps) {
  // The first radius is half the panel's width; the second is the diagonal of one page, the root
  // of 400² + 500², about 640.31.
  EXPECT_FLOAT_EQ(view->radius1(), 400);
  EXPECT_NEAR(view->radius2(), 640.3124f, 1e-3);
  EXPECT_EQ(Transform(clip.get()).sizeDelta().x, 1300);
  EXPECT_EQ(Transform(clip.get()).sizeDelta().y, 1500);
  EXPECT_EQ(view->EndBottomRight(), Vector3(400, -250, 0));
  EXPECT_EQ(view->EndBottomLeft(), Vector3(-400, -250, 0));
  EXPECT_FLOAT_EQ(view->Height(), 500);

  struct Case {
    Vector3 follow;
    Vector3 corner;
    const char* why;
  };
  // The first circle is centred on the spine's bottom (0, -250), the second on its top (0, 250),
  // and they apply in that order. For (0, -900) the first gives (0, -650), which is still 900 from
  // the top, so the second gives 250 - 640.3124 = -390.3124. For (300, 200) the distance 540.83
  // from the bottom is scaled to 400, which gives (221.88, 82.82), well inside the second circle.
  const std::vector<Case> cases = {
      {{900, -250, 0}, {400, -250, 0}, "onto the spine bottom's circle"},
      {{0, -900, 0}, {0, -390.3124f, 0}, "by both clamps"},
      {{300, 200, 0}, {221.8801f, 82.8201f, 0}, "onto the first circle only"},
      {{100, -100, 0}, {100, -100, 0}, "inside both: kept"},
  };
  for (const auto& c : cases) {
    const Vector3 corner = view->Calc_C_Position(c.follow);
    EXPECT_NEAR(corner.x, c.corner.x, 1e-2) << c.why;
    EXPECT_NEAR(corner.y, c.corner.y, 1e-2) << c.why;
    // The raw point is stored, not the clamped one, so (900, -250) stays readable although the
    // corner stops at x = 400.
    EXPECT_EQ(view->followPoint(), c.follow) << "stored";
  }
}

TEST_F(ScrapbookCurlTest, TheFoldLineAndTheLeafPosesOfARightToLeftTurn) {
  Vector3 t0, t1;
  // t0 is the midpoint between the dragged corner and the page's resting corner. The fold is
  // perpendicular to the line joining them and meets the bottom edge at t1: 300 - 75 * 75 / 100 =
  // 243.75. The returned angle is the direction from t0 to t1, (-56.25, -75), hence about -126.87
  // degrees.
  const float angle = view->Calc_T0_T1_Angle(Vector3(200, -100, 0), view->EndBottomRight(), t0, t1);
  EXPECT_EQ(t0, Vector3(300, -175, 0));
  EXPECT_NEAR(t1.x, 243.75f, 1e-3);
  EXPECT_FLOAT_EQ(t1.y, -250);
  EXPECT_NEAR(angle, -126.8699f, 1e-3);
  // Here the midpoint is (5, -175) and the fold would meet the bottom edge at 5 - 75 * 75 / 395,
  // about -9.24, which is left of the spine.
  view->Calc_T0_T1_Angle(Vector3(-390, -100, 0), view->EndBottomRight(), t0, t1);
  EXPECT_FLOAT_EQ(t1.x, 0) << "a fold point beyond the spine is moved onto it";

  ASSERT_TRUE(view->DragRightPageToPoint(Vector3(200, -100, 0)));
  EXPECT_EQ(view->right(), view->papers[1].BackImage.get()) << "the leaf turning is the one now behind currentPaper";
  EXPECT_EQ(view->left(), view->papers[1].FrontImage.get());
  // The plane's tilt is the fold's angle plus 90 degrees: -126.87 + 90 = -36.87. The plane itself
  // is placed at t1.
  EXPECT_NEAR(LocalZ(clip.get()), -36.8699f, 1e-2);
  EXPECT_NEAR(Transform(clip.get()).position().x, 243.75f, 1e-2);
  EXPECT_NEAR(Transform(clip.get()).position().y, -250, 1e-2);
  EXPECT_NEAR(LocalZ(view->right()), -36.8699f, 1e-2);
  EXPECT_NEAR(Transform(view->right()).position().x, 200, 1e-2) << "the back is drawn at the corner";
  EXPECT_NEAR(Transform(view->right()).position().y, -100, 1e-2);
  // Both faces hang under the clipping plane during the turn; at rest the fronts are expected
  // under the book panel again.
  EXPECT_EQ(Transform(view->right()).parent(), &Transform(clip.get()));
  EXPECT_EQ(Transform(view->left()).parent(), &Transform(clip.get()));
  EXPECT_EQ(Transform(view->left()).GetGameObject()->GetSiblingIndex(), 0u) << "the front first under the plane";
  EXPECT_TRUE(clip->GetGameObject()->ActiveSelf());
}

TEST_F(ScrapbookCurlTest, AtRestTheLeftLeafShowsItsBackAndTheRightOneItsFront) {
  // With current paper 1, leaf 0 lies on the left with its back up and leaf 1 on the right with
  // its front up; the remaining faces are hidden through their alpha.
  view->SetCurrentPaper(1);
  view->UpdatePages();
  const auto& papers = view->papers;
  EXPECT_EQ(Alpha(papers[0].BackCanvas), 1);
  EXPECT_EQ(Transform(papers[0].Back.get()).position(), view->leftPageTransform.get()->position());
  EXPECT_EQ(Alpha(papers[1].FrontCanvas), 1);
  EXPECT_EQ(Transform(papers[1].Front.get()).position(), view->rightPageTransform.get()->position());
  EXPECT_EQ(papers[1].Front.get()->GetGameObject()->GetSiblingIndex(), 3u) << "0 + 4 leaves - paper 1";
  for (std::size_t i = 0; i < papers.size(); ++i) {
    if (i != 1) {
      EXPECT_EQ(Alpha(papers[i].FrontCanvas), 0) << "front " << i;
    }
    if (i != 0) {
      EXPECT_EQ(Alpha(papers[i].BackCanvas), 0) << "back " << i;
    }
    EXPECT_EQ(Transform(papers[i].Front.get()).parent(), view->_bookPanel.get());
  }
}

TEST_F(ScrapbookCurlTest, ATurnTheGuardsRefuseChangesNothingAndRaisesNothing) {
  std::vector<FlipMode> started;
  view->onStartFlip.Add([&](FlipMode mode) { started.push_back(mode); });
  view->SetCurrentPaper(2);
  EXPECT_FALSE(view->DragRightPageToPoint(Vector3(300, -200, 0))) << "2 is past EndFlippingPaper 1";
  EXPECT_EQ(view->currentPaper(), 2);
  // At the first allowed paper there is no leaf to turn back, so the left drag is refused just as
  // the right one was at the other end.
  view->SetCurrentPaper(view->StartFlippingPaper);
  EXPECT_FALSE(view->DragLeftPageToPoint(Vector3(-300, -200, 0)));
  EXPECT_EQ(view->currentPaper(), 0);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(view->pageDragging());

  // The flipper does not time a refused turn: its completion runs at once, nothing turns.
  int completed = 0;
  flipper->FlipPage(1.0f, FlipMode::LeftToRight, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(flipper->isFlipping());
  // Eight frames make 2 s, longer than the 1 s asked for, so a timer that had been started after
  // all would show up as a second completion.
  engine.RunFrames(8, 0.25);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(view->currentPaper(), 0);
  EXPECT_TRUE(started.empty());
}

TEST_F(ScrapbookCurlTest, AutomaticTurnsFollowTheParabolaAndEndOnTime) {
  // Switched off because an interactable view eases a running turn toward the pointer, which would
  // pull the corner off the flipper's curve.
  view->interactable = false;
  std::vector<FlipMode> started;
  view->onStartFlip.Add([&](FlipMode mode) { started.push_back(mode); });
  std::vector<std::string> order;
  view->SetCurrentPaper(1);
  // The recorded text depends on whether the view is still dragging, so it shows that the turn was
  // released before the completion ran.
  flipper->FlipPage(1.0f, FlipMode::RightToLeft, [&] { order.push_back(view->pageDragging() ? "completed while dragging" : "completed"); });
  EXPECT_EQ(started, std::vector<FlipMode>{FlipMode::RightToLeft});
  // The turn starts at 99% of the half width, 0.99 * 400 = 396. The height follows a parabola with
  // its top at the panel's middle: -250 * (396 / 400)² = -245.025.
  EXPECT_NEAR(view->cornerPage().x, 396, 1e-3);
  EXPECT_NEAR(view->cornerPage().y, -245.025f, 1e-2);
  EXPECT_EQ(view->currentPaper(), 2) << "a right-to-left turn advances when it starts";
  EXPECT_FLOAT_EQ(flipper->duration, 0.75f) << "less the frame time of the frame it was asked in";
  engine.RunFrames(2, 0.25);
  EXPECT_TRUE(order.empty()) << "0.5 s of 0.75";
  EXPECT_TRUE(view->pageDragging());
  engine.RunFrames(1, 0.25);
  EXPECT_EQ(order, std::vector<std::string>{"completed"}) << "Flip runs before the completion, in the third frame";
  EXPECT_FALSE(clip->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(flipper->Enabled());
  // Two more frames after the end show that the completion is not called again.
  engine.RunFrames(2, 0.25);
  EXPECT_EQ(order.size(), 1u);

  // Halfway through a backward turn the corner is at the panel's middle.
  engine.RunFrames(1, 0.2);
  flipper->FlipPage(1.0f, FlipMode::LeftToRight, {});
  EXPECT_NEAR(view->cornerPage().x, -396, 1e-3);
  engine.RunFrames(2, 0.2);
  EXPECT_NEAR(view->cornerPage().x, 0, 1e-2);
  EXPECT_NEAR(view->cornerPage().y, 0, 1e-2);
  engine.RunFrames(2, 0.2);
  EXPECT_FALSE(flipper->isFlipping());
  EXPECT_EQ(view->currentPaper(), 1) << "a left-to-right turn steps back when it ends";
}

TEST_F(ScrapbookCurlTest, WhileInteractableARunningTurnEasesTowardThePointer) {
  ASSERT_TRUE(view->DragRightPageToPoint(Vector3(300, -200, 0)));
  // The follow point moves from (300, -200) toward the pointer by frame time x 10, limited to 1. A
  // frame of 0.05 s covers half the way, to (200, -150); one of 0.25 s would give 2.5 and so lands
  // on the pointer.
  Engine::Input::QueuePointerDown(0, Engine::Vector2(100, -100));
  engine.RunFrames(1, 0.05);
  EXPECT_NEAR(view->followPoint().x, 200, 1e-3) << "halfway at frame time x 10 = 0.5";
  EXPECT_NEAR(view->followPoint().y, -150, 1e-3);
  EXPECT_NEAR(view->cornerPage().x, 200, 1e-3) << "and the turn is placed there";
  engine.RunFrames(1, 0.25);
  EXPECT_NEAR(view->followPoint().x, 100, 1e-3) << "a long frame goes all the way";
  view->interactable = false;
  Engine::Input::QueuePointerMove(0, Engine::Vector2(350, -240));
  engine.RunFrames(1, 0.25);
  EXPECT_NEAR(view->followPoint().x, 100, 1e-3) << "not interactable: the pointer is ignored";
}

}  // namespace
}  // namespace VNT::Progression

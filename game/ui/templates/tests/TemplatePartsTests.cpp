#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "engine/ui/tests/InputTestSupport.h"
#include "framework/ui/components/UIButton.h"
#include "game/ui/templates/TemplateParts.h"

using namespace Engine;
using namespace Engine::UiTest;

namespace {

// A screen as the template makers make one: a column of buttons in a container, a field, and a
// text over the whole screen drawn after them, embedded in the 1000 × 2000 canvas as the
// navigation does.
class MakeTouchableTest : public InputFixture {
 protected:
  MakeTouchableTest() {
    screen = VNT::UI::Templates::MakeScreenObject("Screen");
    screen->SetParent(canvas.get());
    auto choices = VNT::UI::Templates::Part("Choices", screen.get());
    for (const char* name : {"First", "Second", "Third"}) {
      auto object = VNT::UI::Templates::Part(name, choices.get());
      object->AddComponent<Orvex::UI::UIButton>();
      VNT::UI::Templates::Part("Label", object.get())->AddComponent<TextGraphic>()->SetText(name);
      buttons.push_back(object.get());
    }
    VNT::UI::Templates::Part("Version", screen.get())->AddComponent<TextGraphic>()->SetText("1.0.0");
    VNT::UI::Templates::MakeTouchable(*screen);
    screen->SetActive(true);
    engine.RunFrames(1);
  }
  // The front-most object a pointer at `point` hits, or null.
  GameObject* HitAt(Vector2 point) {
    PointerEventData data(eventSystem.get());
    data.position = point;
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  static Vector2 Centre(GameObject& object) {
    const auto corners = RectTransform::Of(&object)->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  std::shared_ptr<GameObject> screen;
  std::vector<GameObject*> buttons;
};

}  // namespace

TEST_F(MakeTouchableTest, TheScreenFillsTheCanvasAndEachButtonTakesTouchesAtItsCentreTopDown) {
  const auto corners = RectTransform::Of(screen.get())->GetWorldCorners();
  EXPECT_FLOAT_EQ(corners[0].x, 0);
  EXPECT_FLOAT_EQ(corners[0].y, 0);
  EXPECT_FLOAT_EQ(corners[2].x, 1000);
  EXPECT_FLOAT_EQ(corners[2].y, 2000);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i]->Name());
    // The full-screen text drawn last covers none of them.
    GameObject* hit = HitAt(Centre(*buttons[i]));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(buttons[i])) << hit->Name();
    if (i > 0) {
      EXPECT_GT(Centre(*buttons[i - 1]).y, Centre(*buttons[i]).y);
    }
  }
}

TEST_F(MakeTouchableTest, ATouchBesideTheButtonsHitsNothing) {
  // The left margin of the column: only the texts and containers are there.
  EXPECT_EQ(HitAt({20, Centre(*buttons[1]).y}), nullptr);
}

namespace {

// A pager made in code: its viewport the canvas's upper half, its pages added to the content the
// way a tab screen adds them (no size of their own).
class SizePagesTest : public InputFixture {
 protected:
  SizePagesTest() {
    auto pager = VNT::UI::Templates::Part("Pages", canvas.get());
    auto* rect = RectTransform::Of(pager.get());
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    scroll = pager->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->content = RectTransform::Of(VNT::UI::Templates::Part("Content", pager.get()).get());
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->isPaginated = true;
    VNT::UI::Templates::SizePages(*scroll, [this] { ++resized; });
  }
  GameObject* AddPage(const char* name) { return VNT::UI::Templates::Part(name, scroll->content->GetGameObject()).get(); }

  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  int resized = 0;
};

}  // namespace

TEST_F(SizePagesTest, EachPageIsOneViewportAndTheContentAsLongAsThePagesOnceEachTimeTheyChange) {
  for (const char* name : {"Home", "Team", "Friends"}) AddPage(name);
  engine.RunFrames(2);
  EXPECT_EQ(resized, 1) << "one change, one call";
  EXPECT_FLOAT_EQ(scroll->content->pivot().x, 0) << "the pages' positions are read from the content's left edge";
  EXPECT_FLOAT_EQ(scroll->content->sizeDelta().x, 3000);
  for (const auto& page : scroll->content->GetGameObject()->Children()) {
    SCOPED_TRACE(page->Name());
    EXPECT_FLOAT_EQ(RectTransform::Of(page.get())->rect().width, 1000);
    EXPECT_FLOAT_EQ(RectTransform::Of(page.get())->rect().height, 1000);
  }
  AddPage("Store");
  engine.RunFrames(2);
  EXPECT_EQ(resized, 2);
  EXPECT_FLOAT_EQ(scroll->content->sizeDelta().x, 4000);
  engine.RunFrames(3);
  EXPECT_EQ(resized, 2) << "nothing changed";
}

TEST(FadeSequenceTest, AllGroupsFadeTogetherToTheAlphaAndAGoneGroupIsLeftOut) {
  Engine::Testing::EngineHarness engine;
  auto root = VNT::UI::Templates::Part("Grid", nullptr);
  auto first = VNT::UI::Templates::Part("First", root.get())->AddComponent<CanvasGroup>();
  auto second = VNT::UI::Templates::Part("Second", root.get())->AddComponent<CanvasGroup>();
  auto gone = VNT::UI::Templates::Part("Gone", root.get());
  auto goneGroup = gone->AddComponent<CanvasGroup>();
  first->SetAlpha(0);
  second->SetAlpha(0.5f);
  auto appear = VNT::UI::Templates::FadeSequence(root.get(), "Appear", 0.2f, {first.get(), goneGroup.get(), second.get()}, 1);
  DestroyImmediate(gone.get());
  goneGroup.reset();
  bool done = false;
  appear->Play([&] { done = true; });
  engine.RunUntil([&] { return done; }, 120);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(first->alpha(), 1);
  EXPECT_FLOAT_EQ(second->alpha(), 1);
  DestroyImmediate(root.get());
}

// The tap indicator: one per tap at release, none while a finger rests, and back to the pool
// after its growth.
#include <gtest/gtest.h>

#include <memory>

#include "startup/effects/TapIndicatorManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {
namespace {

// The harness is the first member, so it exists before the constructor body creates any object and
// goes last, after the pointers to those objects.
class TapIndicatorTest : public ::testing::Test {
 protected:
  TapIndicatorTest() {
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    auto rootCanvas = canvas->AddComponent<Engine::Canvas>();
    // The template gets no parent, so Copies() counts just what the manager puts under the canvas.
    auto templateObject = Engine::GameObject::Create("Indicator");
    Engine::RectTransform::GetOrAdd(*templateObject);
    templateObject->SetActive(false);
    auto image = templateObject->AddComponent<Orvex::UI::UIImageView>();
    templates.push_back(templateObject);
    managerObject = Engine::GameObject::Create("Taps");
    // Held inactive while the two fields are filled, so the component is first activated with both
    // references in place.
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<TapIndicatorManager>();
    manager->_rootCanvas = rootCanvas.get();
    manager->_tapIndicator = image.get();
    managerObject->SetActive(true);
  }
  ~TapIndicatorTest() override { Engine::Destroy(managerObject.get()); }

  // The copies under the canvas, and how many of them show.
  size_t Copies() const { return Engine::RectTransform::Of(canvas.get())->childCount(); }
  // Counts the active children of the canvas, so an indicator waiting in the pool adds to Copies()
  // but not here.
  int Showing() const {
    int showing = 0;
    auto* rect = Engine::RectTransform::Of(canvas.get());
    for (size_t i = 0; i < rect->childCount(); ++i)
      if (rect->GetChild(i)->GetGameObject()->ActiveSelf()) ++showing;
    return showing;
  }
  Engine::RectTransform& Copy(size_t i) const { return *Engine::RectTransform::Of(canvas.get())->GetChild(i); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, managerObject;
  std::vector<std::shared_ptr<Engine::GameObject>> templates;
  std::shared_ptr<TapIndicatorManager> manager;
};

TEST_F(TapIndicatorTest, OneIndicatorPerTapAtReleaseThatGrowsAndGoesBack) {
  Engine::Input::QueuePointerDown(0, {100, 200});
  engine.RunFrames(1);
  engine.RunFrames(10);
  EXPECT_EQ(Showing(), 0) << "none while the finger rests";
  Engine::Input::QueuePointerUp(0, {100, 200});
  engine.RunFrames(1);
  EXPECT_EQ(Showing(), 1);
  ASSERT_EQ(Copies(), 1u);
  // One frame after the release the growth has barely begun; a copy shown at its full size would
  // fail here.
  EXPECT_LT(Copy(0).localScale().x, 1.5f);
  engine.RunFrames(5);
  EXPECT_EQ(Showing(), 1) << "one per tap, not one per frame";
  engine.Advance(0.4);
  EXPECT_EQ(Showing(), 0);
  EXPECT_FLOAT_EQ(Copy(0).localScale().x, 1) << "returned with scale 1";

  // Press and release are both queued before one frame, so a tap shorter than a frame must still
  // show its indicator.
  Engine::Input::QueuePointerDown(0, {300, 400});
  Engine::Input::QueuePointerUp(0, {300, 400});
  engine.RunFrames(1);
  EXPECT_EQ(Showing(), 1);
  EXPECT_EQ(Copies(), 1u) << "the pooled indicator is reused";
  // 0.2 s lands inside the growth and another 0.2 s lands past its end, which brackets the
  // duration without fixing it.
  engine.Advance(0.2);
  EXPECT_GT(Copy(0).localScale().x, 1);
  engine.Advance(0.2);
  EXPECT_EQ(Showing(), 0);
}

}  // namespace
}  // namespace VNT::Effects

// The replay screen's template: its pause and skip take a finger's tap where the screen reader
// shows them, through the event system, and drive the view as the player's taps would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/TouchScreen.h"
#include "engine/ui/reader/ScreenReader.h"
#include "engine/ui/tests/UiTestSupport.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/UIImageView.h"
#include "game/match/presentation/MatchExperienceTemplate.h"
#include "game/match/presentation/MatchExperienceView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Match {
namespace {

// The template's screen in a full-screen canvas without a raycaster of its own, as the navigation
// embeds a screen: only what the template sets up can take a touch.
class MatchExperienceTemplateTest : public Engine::UiTest::UiFixture {
 protected:
  MatchExperienceTemplateTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::PointerInputModule>();
    canvas = MakeCanvas();
    engine.RunFrames(1);
    screen = MakeMatchExperienceTemplate();
    screen->SetParent(canvas.get());
    view = screen->GetComponent<MatchExperienceView>().get();
    engine.RunFrames(1);
  }
  ~MatchExperienceTemplateTest() override {
    Engine::DestroyImmediate(screen.get());
    Engine::DestroyImmediate(canvas.get());
    Engine::DestroyImmediate(system.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Where the reader tells a player the element at `path` is; fails the case when it shows none.
  Engine::Vector2 ShownAt(const std::string& path) {
    screens = Engine::Reader::Read({{.name = "", .root = screen}});
    const auto found = Engine::Reader::Find(screens, path);
    EXPECT_NE(found.element, nullptr) << found.error;
    return found.element ? Engine::Vector2{found.element->x, found.element->y} : Engine::Vector2{-1, -1};
  }
  Engine::GameObject* HitAt(Engine::Vector2 point) {
    Engine::PointerEventData data(Engine::EventSystem::current());
    data.position = point;
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::current()->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
  void Tap(const std::string& path) {
    Engine::TouchScreen::Current()->Tap(ShownAt(path));
    engine.RunFrames(3);
  }
  std::string PauseIcon() const {
    auto* image = view->_pauseResumeButton->_iconImageView.get();
    return image && image->sprite() ? image->sprite()->name() : "";
  }

  std::shared_ptr<Engine::GameObject> system, canvas, screen;
  MatchExperienceView* view = nullptr;
  std::vector<Engine::Reader::Screen> screens;
};

TEST_F(MatchExperienceTemplateTest, EachControlTakesTheTouchWhereTheReaderShowsItOverTheFullScreenParts) {
  ASSERT_NE(view, nullptr);
  const struct {
    const char* path;
    UI::BaseButton* button;
  } controls[] = {{"MatchExperience/Controls/Pause", view->_pauseResumeButton},
                  {"MatchExperience/Controls/Skip", view->_skipButton}};
  for (const auto& control : controls) {
    SCOPED_TRACE(control.path);
    ASSERT_NE(control.button, nullptr);
    Engine::GameObject* hit = HitAt(ShownAt(control.path));
    ASSERT_NE(hit, nullptr) << "nothing takes a touch there";
    EXPECT_TRUE(hit == control.button->GetGameObject() || hit->IsChildOf(control.button->GetGameObject())) << hit->Name();
  }
  // The field's, scoreboard's and list's parts let a touch beside the controls through.
  EXPECT_EQ(HitAt({500, 1000}), nullptr);
}

TEST_F(MatchExperienceTemplateTest, TappedThePauseHoldsAndResumesTheReplayAndTheSkipAsksForTheEndOnce) {
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->isPaused());
  EXPECT_EQ(PauseIcon(), "Replay pause");
  Tap("MatchExperience/Controls/Pause");
  EXPECT_TRUE(view->isPaused());
  EXPECT_EQ(PauseIcon(), "Replay resume");
  Tap("MatchExperience/Controls/Pause");
  EXPECT_FALSE(view->isPaused());
  EXPECT_EQ(PauseIcon(), "Replay pause");

  int skips = 0;
  view->onSkip.Add([&] { ++skips; });
  Tap("MatchExperience/Controls/Skip");
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(view->isPaused()) << "a skip holds the drive on screen";
  EXPECT_FALSE(view->_skipButton->interactable());
  Tap("MatchExperience/Controls/Skip");
  EXPECT_EQ(skips, 1) << "a second tap asks nothing more";
}

}  // namespace
}  // namespace VNT::Match

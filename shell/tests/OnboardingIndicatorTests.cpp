/*
 * Drives the mission button's onboarding indicator from its first fade-in to the press that
 * retires it, with the flag kept in a real preference store. SetUp opens that store and registers
 * the counting wrapper in the container before Make builds the button, so the view finds both when
 * it is activated. The tests then raise clicks, advance the harness's time and read the alpha, the
 * pulse's completions and the stored integer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/overlays/BaseOnboardingIndicatorDeeplink.h"
#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Shell::Testing {
namespace {

// The real stored preferences, counting the writes.
class CountingPrefs final : public Orvex::Core::PlayerPrefWrapper {
 public:
  int boolWrites = 0;
  void SetBool(const std::string& key, bool value) override {
    // Counts first and then passes the write on, because the tests also read the stored integer
    // straight from Engine::PlayerPrefs.
    ++boolWrites;
    PlayerPrefWrapper::SetBool(key, value);
  }
};

// A long pulse that counts its completions.
class Pulse final : public Engine::Testing::SequenceControllerStub {
 public:
  int completed = 0;
  Engine::Sequence GenerateSequence() override {
    auto sequence = Engine::Tweening::Sequence();
    // Far longer than the 0.5 s the pulse test advances in total, so a counted completion can only
    // come from the view ending the sequence early.
    sequence.AppendInterval(30);
    sequence.OnComplete([this] { ++completed; });
    return sequence;
  }
};

class OnboardingIndicator : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::PlayerPrefs::Open(engine.PersistentPath() + "/playerprefs.sqlite");
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
  }
  void TearDown() override {
    // The container is reached through a shared Instance(), so a registration left in place would
    // carry over into the next test.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::PlayerPrefs::Close();
  }
  std::shared_ptr<MissionOnboardingIndicatorDeeplink> Make() {
    button = Engine::GameObject::Create("Missions");
    Engine::RectTransform::GetOrAdd(*button);
    // The view is wired while its button is inactive. SetActive(true) comes last, so the view
    // starts with its button, canvas group, indicator and pulse in place.
    button->SetActive(false);
    indicator = Engine::GameObject::Create("Indicator", button.get());
    Engine::RectTransform::GetOrAdd(*indicator);
    auto view = button->AddComponent<MissionOnboardingIndicatorDeeplink>();
    view->_button = button->AddComponent<Orvex::UI::UIButton>().get();
    group = indicator->AddComponent<Engine::CanvasGroup>();
    view->_indicatorCanvasGroup = group.get();
    view->_indicatorObject = indicator;
    view->_indicatorAnimation = pulse;
    button->SetActive(true);
    return view;
  }
  void Press() { button->GetComponent<Orvex::UI::UIButton>()->onClick.Raise(); }

  // Declared first and therefore destroyed last: the game objects and preferences below are
  // released while the harness still exists.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<CountingPrefs> prefs = std::make_shared<CountingPrefs>();
  std::shared_ptr<Pulse> pulse = std::make_shared<Pulse>();
  std::shared_ptr<Engine::GameObject> button, indicator;
  std::shared_ptr<Engine::CanvasGroup> group;
};

TEST_F(OnboardingIndicator, AStoredFalseStillCountsAsSeenAndTheIndicatorGoesWithoutFlashing) {
  // The qualified call goes round the counting override, so boolWrites is still 0 when the view
  // starts and the single write counted at the end is the view's own.
  prefs->PlayerPrefWrapper::SetBool(VNTOnboardingConstants::missionsOpened, false);
  auto view = Make();
  EXPECT_TRUE(view->indicatorOpened());
  EXPECT_FALSE(view->isPulsing());
  EXPECT_EQ(group->alpha(), 0.0f);  // hidden before the preference was read
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt(VNTOnboardingConstants::missionsOpened), 1);  // rewritten as true
  engine.RunFrames(1);
  EXPECT_TRUE(Engine::IsNullOrDestroyed(indicator.get()));
  Press();
  EXPECT_EQ(prefs->boolWrites, 1);  // no listener: the press writes nothing
}

TEST_F(OnboardingIndicator, ItFadesInPulsesAndTheFirstPressRetiresItOnce) {
  auto view = Make();
  EXPECT_FALSE(view->indicatorOpened());
  EXPECT_TRUE(view->isPulsing());
  EXPECT_EQ(group->alpha(), 0.0f);
  engine.Advance(0.1);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  engine.Advance(0.15);
  EXPECT_EQ(group->alpha(), 1.0f);  // 0.2 s in

  Press();
  EXPECT_TRUE(view->indicatorOpened());
  EXPECT_FALSE(view->isPulsing());
  EXPECT_EQ(pulse->completed, 1);  // killed completing
  EXPECT_TRUE(Engine::PlayerPrefs::TryGetInt(VNTOnboardingConstants::missionsOpened) == 1);
  engine.Advance(0.25);
  EXPECT_EQ(group->alpha(), 0.0f);  // faded out, still in the scene
  EXPECT_FALSE(Engine::IsNullOrDestroyed(indicator.get()));

  // The first press has already stored the flag and ended the pulse; two more must leave both
  // counts at 1.
  Press();
  Press();
  EXPECT_EQ(prefs->boolWrites, 1);
  EXPECT_EQ(pulse->completed, 1);
  Engine::Destroy(button.get());
  engine.RunFrames(1);
  EXPECT_EQ(pulse->completed, 1);  // nothing left running to complete
}

TEST_F(OnboardingIndicator, EachIndicatorNamesItsOwnKey) {
  EXPECT_EQ(MatchExperienceModeOnboardingIndicatorDeeplink().playerPrefString(),
            "com.quorvane.onboarding.matchexperiencemodechanged");
  EXPECT_EQ(MissionOnboardingIndicatorDeeplink().playerPrefString(), "com.quorvane.onboarding.missionsopened");
}

}  // namespace
}  // namespace VNT::Shell::Testing

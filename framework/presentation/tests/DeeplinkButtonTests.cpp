// The deep-link button on a real navigation stack: a tap opens its definition with its data
// dictionary and raises onClick, also while another transition keeps the stack from opening at once;
// a button that is not interactable does neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/ui/components/UIButton.h"

namespace Orvex::Presentation {
namespace {

using Testing::Lines;
using Testing::MakeScreen;

class DeeplinkButtonTest : public Testing::NavigationFixture {
 protected:
  DeeplinkButtonTest() {
    Core::DependencyContainer::Instance().RegisterSingleton<UINavigationController>(stack);
    Start();
    stack->Add(MakeScreen("Home"), false, UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
    // The button sits on no screen: it reaches the stack through the container.
    auto object = Engine::GameObject::Create("Link");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    button = object->AddComponent<UI::UIButton>();
    link = object->AddComponent<BaseDeeplinkButton>();
    link->_button = button.get();
    link->SetDeeplink(Definition("Details"));
    link->onClick.Add([this] { ++clicks; });
    object->SetActive(true);
    objects.push_back(object);
  }
  // A left click on the button, as the event system delivers it.
  void Tap() {
    Engine::PointerEventData click;
    click.button = Engine::PointerEventData::InputButton::Left;
    button->OnPointerClick(click);
  }
  std::shared_ptr<UIViewController> Top() const { return stack->topViewController(); }

  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<UI::UIButton> button;
  std::shared_ptr<BaseDeeplinkButton> link;
  int clicks = 0;
};

TEST_F(DeeplinkButtonTest, ATapOpensTheDefinitionWithTheDictionaryAsItIsThen) {
  auto data = std::make_shared<Core::Dictionary>();
  link->SetData(data);
  data->Set("player", Core::Value(std::int64_t{42}));  // written after SetData: the same object travels
  Tap();
  EXPECT_EQ(clicks, 1);
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (Lines{"Home", "Details"}));
  ASSERT_TRUE(Top()->context());
  EXPECT_EQ(Top()->context()->At("player").As<std::int64_t>(), 42);
}

TEST_F(DeeplinkButtonTest, ATapDuringATransitionRaisesOnClickBeforeAnythingOpens) {
  stack->Add(MakeScreen("Sliding"), true, UIViewControllerPresentationMode::FullScreen);
  ASSERT_TRUE(stack->isRoutineActive());
  Tap();
  EXPECT_EQ(clicks, 1) << "raised whether or not a screen opened";
  EXPECT_EQ(created["Details"], 0) << "nothing opens during the transition";
  // This stack keeps an open asked for meanwhile and carries it out once the transition ends.
  engine.Advance(2);
  EXPECT_EQ(Names(), (Lines{"Home", "Sliding", "Details"}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DeeplinkButtonTest, ANonInteractableButtonNeitherOpensNorRaises) {
  link->SetButtonInteractable(false);
  Tap();
  engine.RunFrames(5);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Names(), (Lines{"Home"}));
  link->SetButtonInteractable(true);
  Tap();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Orvex::Presentation

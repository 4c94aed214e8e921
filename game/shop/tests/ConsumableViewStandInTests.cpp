// The consumable count view and apply button over the stand-in server: the application's
// presenter registration, the real owned-units read, the ready player's two fitness refills.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "game/shop/VNTShopRegistrators.h"
#include "game/shop/presentation/BaseConsumableView.h"
#include "game/shop/presentation/ConsumableButtons.h"

namespace VNT::Shop {
namespace {

// Builds the view and the button under one inactive root, so a test can fill their fields first
// and then start both together by activating the root.
class ConsumableStandInTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    // Must come before the root is activated, since the components need a presenter registered by
    // then.
    VNTConsumablesPresentationDependencyRegistrator().Register(Orvex::Core::DependencyContainer::Instance());
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
  }
  void TearDown() override {
    // The components go first, while the server and the container set up by the base class are
    // still there.
    Engine::DestroyImmediate(root.get());
    InventoryServerTest::TearDown();
  }
  // The root owns the new object through the parent link, so destroying the root also removes
  // every child.
  template <class T>
  std::shared_ptr<T> Child(const char* name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>();
  }

  std::shared_ptr<Engine::GameObject> root;
};

TEST_F(ConsumableStandInTest, TheReadyPlayersFitnessRefillsAreCountedAndEnableTheApplyButton) {
  auto view = Child<BaseConsumableView>("Count");
  auto amount = Child<Orvex::UI::UITextView>("Amount");
  view->_amountTextView = amount.get();
  view->_items.resize(1);
  view->_items[0].identifier = 61;
  auto button = Child<BaseConsumableApplyButton>("Apply");
  button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {UI::BaseButton::ButtonColor::Green, nullptr}};
  button->consumableIdentifier.identifier = 61;
  // Starts off, so that ending up on can only come from the load. Its applicability is left at the
  // default.
  button->SetInteractable(false);
  // Drops the requests made during set-up, so the number checked at the end covers only what
  // activation causes.
  server.ClearRecord();
  root->SetActive(true);

  // The read goes through the server and takes an unknown number of frames, so the test pumps
  // until the text changes instead of running a fixed count.
  EXPECT_TRUE(engine.PumpUntil([&] { return amount->text() == "2"; })) << amount->text();
  EXPECT_TRUE(engine.PumpUntil([&] { return button->interactable(); })) << "applicable, and two owned";
  // The view and the button each have their own presenter and do not share a read, even for the
  // same base 61.
  EXPECT_EQ(server.RequestsTo("api/v2/user/consumables").size(), 2u) << "one read per bound presenter";
}

}  // namespace
}  // namespace VNT::Shop

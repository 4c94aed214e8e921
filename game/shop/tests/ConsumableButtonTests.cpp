// The apply button, the buy button and the count view over the real consumable presenter and a
// scripted list of owned units: the apply button's interactable rule, the buy button's currency
// check, the view's count text and its deep link to the consumables section.
#include <gtest/gtest.h>

#include <memory>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "game/shop/presentation/BaseConsumableView.h"
#include "game/shop/presentation/ConsumableButtons.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {
namespace {

using Orvex::Content::UserConsumable;
using Orvex::Content::UserConsumablePtr;

// The owned units as the test sets them. Every presenter the fixture creates shares this one
// object, so calls counts the reads of all of them together.
class OwnedUnits final : public Orvex::Content::IUserConsumableGetAllAction {
 public:
  std::vector<UserConsumablePtr> units;
  bool fail = false;
  int calls = 0;
  Engine::Task<Orvex::Content::UserConsumableList> ProcessAsync() override {
    ++calls;
    // The failure arrives as a faulted task and not as a throw from the call itself; it still
    // counts as a call.
    if (fail) return Engine::Task<Orvex::Content::UserConsumableList>::FromException(std::runtime_error("offline"));
    // Each answer is a new vector, so a later push or pop on units does not change a list already
    // handed out. The unit objects themselves are shared.
    return Engine::Task<Orvex::Content::UserConsumableList>::FromResult(std::make_shared<std::vector<UserConsumablePtr>>(units));
  }
};

UserConsumablePtr Unit(std::int64_t id, std::int32_t type, std::int64_t baseId) {
  auto unit = std::make_shared<UserConsumable>();
  unit->id = id;
  unit->type = type;
  unit->baseId = baseId;
  return unit;
}

// The presenter is resolved per view, as the application registers it.
class ConsumableButtonTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  // The factory captures the shared pointer by value. The member initializer of owned has already
  // run when this body starts, so the pointer is set.
  ConsumableButtonTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterFactory<IConsumablePresenter>(
        [owned = owned] { return std::make_shared<ConsumablePresenter>(Orvex::Core::MessageBus::Default(), owned); },
        Orvex::Core::DependencyScope::PerResolve);
  }
  // Destroys the objects while the fixture's members still exist, since members are destroyed only
  // after this body.
  ~ConsumableButtonTest() override {
    for (auto& object : objects) Engine::DestroyImmediate(object.get());
  }

  // Builds a component on an inactive object, lets setUp fill its fields, and activates it last.
  // Whatever the component does on activation, such as its first load, therefore sees the finished
  // configuration. The object is kept in objects for the destructor.
  template <class T>
  std::shared_ptr<T> Add(const std::string& name, const std::function<void(T&)>& setUp = nullptr) {
    auto object = MakeUi(name);
    object->SetActive(false);
    auto component = object->AddComponent<T>();
    // Only buttons have styles, so the branch is dropped at compile time for other component
    // types.
    if constexpr (std::is_base_of_v<UI::BaseButton, T>)
      component->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {UI::BaseButton::ButtonColor::Green, nullptr}};
    if (setUp) setUp(*component);
    objects.push_back(object);
    object->SetActive(true);
    return component;
  }
  // Both flags are set before activation, so the first load already meets the given applicability
  // and starting state.
  std::shared_ptr<BaseConsumableApplyButton> ApplyButton(bool applicable, bool interactable) {
    return Add<BaseConsumableApplyButton>("Apply", [&](BaseConsumableApplyButton& button) {
      button.consumableIdentifier.identifier = 61;
      button.SetApplicability(applicable);
      button.SetInteractable(interactable);
    });
  }
  // Changes the owned list first and then publishes, because the reload that follows reads the
  // list again. The delete branch takes the last unit whatever baseId says, so the list must not
  // be empty and the unit to delete must have been added last.
  void Publish(bool created, std::int64_t baseId) {
    if (created) {
      // Ids start at 100, away from the small ids the tests write by hand.
      owned->units.push_back(Unit(100 + static_cast<std::int64_t>(owned->units.size()), 2, baseId));
      Orvex::Content::UserConsumableCreatedMessage message;
      message.consumable = owned->units.back();
      Orvex::Core::MessageBus::Default()->Publish(message);
    } else {
      Orvex::Content::UserConsumableDeletedMessage message;
      message.consumable = owned->units.back();
      owned->units.pop_back();
      Orvex::Core::MessageBus::Default()->Publish(message);
    }
    // One frame lets the reload started by the message reach the button or view before the caller
    // checks it.
    engine.RunFrames(1);
  }

  std::shared_ptr<OwnedUnits> owned = std::make_shared<OwnedUnits>();
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(ConsumableButtonTest, AtOneOwnedTheApplyButtonFollowsItsApplicabilityAndItsCurrentState) {
  struct Case {
    const char* name;
    std::vector<UserConsumablePtr> units;
    bool applicable;
    bool interactableBefore;
    bool interactableAfter;
  };
  // With one unit owned the result is "applicable or already on": off and false stays off, while
  // either one being true gives on. With a count of 0 the button goes off even if both are true.
  // The last case owns two units but counts 0, because one has the wrong type and the other the
  // wrong base.
  const std::vector<Case> cases = {
      {"one owned, not applicable, off: stays off", {Unit(1, 2, 61)}, false, false, false},
      {"one owned, applicable, off: on", {Unit(1, 2, 61)}, true, false, true},
      {"one owned, not applicable, on: stays on", {Unit(1, 2, 61)}, false, true, true},
      {"none owned, applicable, on: off", {}, true, true, false},
      {"only another type or base owned: off", {Unit(1, 1, 61), Unit(2, 2, 62)}, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the button is created, since activating the button starts its load. Buttons of
    // earlier cases stay alive until the fixture ends, but no message is published here to make
    // them reload.
    owned->units = c.units;
    auto button = ApplyButton(c.applicable, c.interactableBefore);
    engine.RunFrames(1);
    EXPECT_EQ(button->interactable(), c.interactableAfter);
  }
}

TEST_F(ConsumableButtonTest, TheApplyButtonFollowsTrackedChangesAndAFailedLoadLeavesItOff) {
  auto button = ApplyButton(true, false);
  engine.RunFrames(1);
  EXPECT_FALSE(button->interactable()) << "none owned";
  // The list grows to one unit of base 62, then to 62 and 61, and the delete below pops the 61
  // again. The count for base 61 thus runs 0, 1, 0.
  Publish(true, 62);
  EXPECT_FALSE(button->interactable()) << "another base";
  Publish(true, 61);
  EXPECT_TRUE(button->interactable()) << "one of its base created";
  Publish(false, 61);
  EXPECT_FALSE(button->interactable()) << "the last one deleted";

  // A matching unit is present, so a load that succeeded would turn the button on; staying off
  // comes from the failure alone.
  owned->units = {Unit(1, 2, 61)};
  owned->fail = true;
  auto failed = ApplyButton(true, false);
  engine.RunFrames(1);
  EXPECT_FALSE(failed->interactable());
  // Turns the button on by hand so that the failure, and after it the empty result, each have
  // something to turn off.
  failed->DidLoadItems(1);
  ASSERT_TRUE(failed->interactable());
  failed->DidFailToLoadData();
  EXPECT_FALSE(failed->interactable());
  failed->DidLoadItems(1);
  failed->DidLoadNoData();
  EXPECT_FALSE(failed->interactable());

  // Destroyed, the button is no longer told anything.
  owned->fail = false;
  const int calls = owned->calls;
  Engine::DestroyImmediate(objects.front().get());
  // Removed from the list too, so the fixture's destructor does not destroy the same object a
  // second time.
  objects.erase(objects.begin());
  Publish(true, 61);
  // Both buttons used base 61, so two live presenters would have added two calls.
  EXPECT_EQ(owned->calls, calls + 1) << "only the second button's presenter reloads";
}

TEST_F(ConsumableButtonTest, TheBuyButtonChecksItsEditorCurrencyOnceItsOwnerGivesThePrice) {
  // The currency is set before activation, and validation and currencyId are checked before any
  // price is configured, so both must come from the editor field.
  auto button = Add<BaseConsumableBuyButton>("Buy", [](BaseConsumableBuyButton& b) { b._currency.identifier = 2; });
  EXPECT_EQ(button->validation(), UI::BaseButton::OnClickValidation::Currency);
  EXPECT_EQ(button->currencyId(), 2);
  button->ConfigureAsCurrency(2, 40, [] {}, false);
  EXPECT_EQ(button->amount(), 40);
  EXPECT_EQ(button->currencyId(), 2);
}

TEST_F(ConsumableButtonTest, TheCountViewShowsTheOwnedUnitsOfItsItemsAndLinksToTheConsumablesSection) {
  // Units 1 and 2 count. Unit 3 has base 63, which the view does not list, and unit 4 has base 61
  // but type 1.
  owned->units = {Unit(1, 2, 61), Unit(2, 2, 62), Unit(3, 2, 63), Unit(4, 1, 61)};
  std::shared_ptr<Orvex::UI::UITextView> amount;
  std::shared_ptr<Orvex::Presentation::BaseDeeplinkButton> store;
  // The children are made inside the set-up step, while the parent is inactive, because the view
  // needs its text and link pointers before it starts. The view stores raw pointers; the outer
  // shared pointers let the test read the children afterwards.
  auto view = Add<BaseConsumableView>("Count", [&](BaseConsumableView& v) {
    amount = MakeUi("Amount", v.GetGameObject())->AddComponent<Orvex::UI::UITextView>();
    store = MakeUi("Store", v.GetGameObject())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
    v._amountTextView = amount.get();
    v._storeDeeplink = store.get();
    v._items.resize(2);
    v._items[0].identifier = 61;
    v._items[1].identifier = 62;
  });
  engine.RunFrames(1);
  EXPECT_EQ(amount->text(), "2") << "types other than 2 and untracked bases do not count";
  ASSERT_TRUE(store->data());
  // The link carries exactly one entry, the section as a 32-bit integer and not as the enum type,
  // so the reader must ask for std::int32_t.
  const auto* location = store->data()->Find("ShopLocation");
  ASSERT_TRUE(location);
  EXPECT_EQ(location->As<std::int32_t>(), static_cast<std::int32_t>(ShopLocation::Consumables));
  EXPECT_EQ(store->data()->Count(), 1u);

  Publish(true, 62);
  EXPECT_EQ(amount->text(), "3");
  // The count on screen is 3 at this point, so "0" shows that a failure clears the old number
  // instead of leaving it.
  view->DidFailToLoadData();
  EXPECT_EQ(amount->text(), "0");
  // Puts a number other than zero on the view first; otherwise the "0" left by the failure would
  // hide a missing reset in DidLoadNoData.
  view->DidLoadItems(5);
  view->DidLoadNoData();
  EXPECT_EQ(amount->text(), "0");
}

}  // namespace
}  // namespace VNT::Shop

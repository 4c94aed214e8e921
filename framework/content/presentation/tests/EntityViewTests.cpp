/*
 * Tests the views that display entity references, from a single slot up to rows, owned entities
 * and copied reward cells. A slot receives a reference, shows the kind view whose type id matches
 * and hides the others; that kind view looks its content up by id and passes the amount on to
 * amount-aware bindings. Rows spread a list over slots, optionally grouping by id, and owned and
 * reward views pass their entities down to the slot or row they hold. The coin-stack types defined
 * here write to a shared log so that the order of binding calls can be checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/presentation/consumables/ConsumableBindings.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/packs/PackBindings.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Content::Testing {
namespace {

// A kind of our own for the coin-stack slot view (type 2), with amount-aware bindings that log.
struct CoinStackViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::string label;
};
// The kind view is parameterized on this interface, and the fixture registers the collection under
// it. The inheritance is virtual so that a class reaching the same base through another virtual
// path holds a single copy of it.
class ICoinStackCollection : public virtual IViewModelCollection<std::int64_t, CoinStackViewModel> {};
class CoinStackCollection : public OrvexViewModelCollection<std::int64_t, CoinStackViewModel>, public ICoinStackCollection {};
// The using-declaration makes _bindings public so that MakeSlot can fill the list directly.
class CoinStackKindView : public BaseEntityReferenceBindableView<CoinStackViewModel, ICoinStackCollection> {
 public:
  using BaseEntityReferenceBindableView::_bindings;
};

// Non-owning pointer to the running fixture's log. The fixture clears it on destruction, and the
// bindings test it before writing, so a late bind cannot touch a vector that no longer exists.
std::vector<std::string>* gLog = nullptr;
// Records its tag, the amount and the model's label, for example "a:7:five". The using-declaration
// keeps the base's other Bind overloads visible, which the override would otherwise hide. The
// model must not be null, as its label is read directly.
class AmountLogBinding : public BaseEntityReferenceBinding<UI::UITextView, CoinStackViewModel> {
 public:
  explicit AmountLogBinding(std::string tag) : tag_(std::move(tag)) {}
  using BaseEntityReferenceBinding::Bind;
  void Bind(std::shared_ptr<UI::UITextView>, std::int64_t amount, std::shared_ptr<CoinStackViewModel> model) override {
    if (gLog) gLog->push_back(tag_ + ":" + std::to_string(amount) + ":" + model->label);
  }

 private:
  std::string tag_;
};
class CoinAmountWrapper
    : public BaseEntityReferenceBindingWrapper<CoinStackViewModel, BaseEntityReferenceBinding<UI::UITextView, CoinStackViewModel>,
                                               UI::UITextView> {};
// A plain binding component between them: not amount-aware, skipped by the amount pass.
class LabelBinding : public Presentation::TextBinding<CoinStackViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<CoinStackViewModel> model) override {
    text->SetText(model->label);
    if (gLog) gLog->push_back("label:" + model->label);
  }
};
class CoinLabelWrapper : public Presentation::TextBindingWrapper<CoinStackViewModel> {};

std::shared_ptr<CoinStackViewModel> Coin(std::int64_t id, std::string label) {
  auto viewModel = std::make_shared<CoinStackViewModel>();
  viewModel->id = id;
  viewModel->label = std::move(label);
  return viewModel;
}

// Registers the three content collections by interface before a test body runs, so they are in
// place when the kind views bind. The pack collection stays empty.
class EntityViewTest : public SceneTest {
 protected:
  EntityViewTest() {
    gLog = &log;
    auto& container = Core::DependencyContainer::Instance();
    coins->Add(5, Coin(5, "five"));
    coins->Add(4, Coin(4, "four"));
    coins->Add(11, Coin(11, "eleven"));
    // Returned for ids the collection does not hold, such as 99 in the first test.
    coins->SetFallback(Coin(0, "fallback"));
    auto ticket = std::make_shared<ConsumableViewModel>();
    // Id 11 also exists among the coin stacks, so an id alone does not identify content; the
    // reference's type decides which collection it is looked up in.
    ticket->id = 11;
    consumables->Add(11, ticket);
    container.RegisterSingleton<ICoinStackCollection>(coins);
    container.RegisterSingleton<IConsumableViewModelCollection>(consumables);
    container.RegisterSingleton<IPackViewModelCollection>(packs);
  }
  ~EntityViewTest() override { gLog = nullptr; }

  // Adds a view of the given class to a child of the slot, with its own canvas group for showing
  // and hiding and the type id it answers to.
  template <class TView>
  std::shared_ptr<TView> KindView(const std::string& name, std::int32_t typeId, Engine::GameObject* slot) {
    auto* object = Object(name, slot);
    auto view = object->AddComponent<TView>();
    view->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    view->_bindableType.typeId = typeId;
    return view;
  }

  // Keeps the concrete view types at hand, so that tests can reach their models and canvas groups
  // without casting from the slot's list.
  struct Slot {
    std::shared_ptr<EntityReferenceBindableView> view;
    std::shared_ptr<CoinStackKindView> coin;
    std::shared_ptr<ConsumableBindableView> consumable;
    std::shared_ptr<PackBindableView> pack;
  };
  // A slot with a coin-stack (2), a consumable (15) and a pack (1) view, and a plain view that is
  // no kind view; the coin-stack view carries amount binding "a", a label binding, amount binding "b".
  Slot MakeSlot(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto* object = Object(name, parent);
    Slot slot;
    slot.view = object->AddComponent<EntityReferenceBindableView>();
    slot.coin = KindView<CoinStackKindView>(name + "/Coin", 2, object);
    slot.consumable = KindView<ConsumableBindableView>(name + "/Consumable", 15, object);
    slot.pack = KindView<PackBindableView>(name + "/Pack", 1, object);
    auto plain = Object(name + "/Plain", object)->AddComponent<UI::UIView>();
    // The label sits between the two amount bindings so the log can show that the amount pass
    // skips it and still reaches "b". The order here becomes the order of _bindings.
    for (const char* tag : {"a", "label", "b"}) {
      auto* part = Object(name + "/" + tag, slot.coin->GetGameObject());
      // The two wrapper classes share this base, which is what lets them go into one list.
      std::shared_ptr<Presentation::BaseBindingWrapper<CoinStackViewModel>> wrapper;
      if (std::string(tag) == "label") {
        auto label = part->AddComponent<CoinLabelWrapper>();
        label->component = part->AddComponent<UI::UITextView>();
        label->binding = std::make_shared<LabelBinding>();
        wrapper = label;
      } else {
        auto amount = part->AddComponent<CoinAmountWrapper>();
        amount->component = part->AddComponent<UI::UITextView>();
        amount->binding = std::make_shared<AmountLogBinding>(tag);
        wrapper = amount;
      }
      slot.coin->_bindings.push_back(wrapper);
    }
    // The plain view stands second, so the slot has to pass over a view that is no kind view and
    // carry on to those behind it.
    slot.view->_bindableViews = {slot.coin, plain, slot.consumable, slot.pack};
    return slot;
  }

  // A kind view is shown or hidden through its canvas group: alpha and both input flags change
  // together, so a hidden view does not block the one that is visible.
  static void ExpectShown(const Engine::CanvasGroup& group, bool shown) {
    EXPECT_EQ(group.alpha(), shown ? 1.0f : 0.0f);
    EXPECT_EQ(group.interactable(), shown);
    EXPECT_EQ(group.blocksRaycasts(), shown);
  }

  std::vector<std::string> log;
  std::shared_ptr<CoinStackCollection> coins = std::make_shared<CoinStackCollection>();
  std::shared_ptr<ConsumableViewModelCollection> consumables = std::make_shared<ConsumableViewModelCollection>();
  std::shared_ptr<PackViewModelCollection> packs = std::make_shared<PackViewModelCollection>();
};

TEST_F(EntityViewTest, ASlotShowsOnlyTheKindViewOfItsTypeAndHandsItTheAmount) {
  Slot slot = MakeSlot("Slot");
  // Binding a consumable first gives that view a model, so the test can later see what remains of
  // it once the slot switches to another kind.
  slot.view->Bind(Reference(11, 15));
  ASSERT_NE(slot.consumable->model, nullptr);
  auto ticket = slot.consumable->model;
  ExpectShown(*slot.consumable->_canvasGroup, true);

  // Emptied so that the comparison below covers just the coin-stack bind.
  log.clear();
  auto coinStack = Reference(5, 2);
  // A value other than the default 1, so the log shows that the reference's amount travelled
  // through the slot to the bindings.
  coinStack->amount = 7;
  slot.view->Bind(coinStack);

  EXPECT_TRUE(slot.view->GetGameObject()->ActiveSelf());
  EXPECT_EQ(slot.view->model, coinStack);
  ExpectShown(*slot.coin->_canvasGroup, true);
  EXPECT_EQ(slot.coin->model->label, "five");
  ExpectShown(*slot.consumable->_canvasGroup, false);
  ExpectShown(*slot.pack->_canvasGroup, false);
  EXPECT_EQ(slot.consumable->model, ticket);  // hidden, it keeps its previous model
  // The base binding first, then the amount to the amount-aware components in list order.
  EXPECT_EQ(log, (std::vector<std::string>{"label:five", "a:7:five", "b:7:five"}));

  slot.view->Bind(Reference(99, 2));
  EXPECT_EQ(slot.coin->model->label, "fallback");  // an id the kind's collection does not hold

  // Without a reference the whole slot object is deactivated, not merely the canvas groups of its
  // kind views.
  slot.view->Bind(EntityReferenceViewModelPtr());
  EXPECT_FALSE(slot.view->GetGameObject()->ActiveSelf());

  slot.coin->Bind(std::int64_t{4});  // by content id: the canvas group stays as it was
  EXPECT_EQ(slot.coin->model->label, "four");
}

TEST_F(EntityViewTest, ASlotHandsTheBehaviourToItsBehaviourViewsInOrder) {
  Slot slot = MakeSlot("Slot");
  auto first = Object("First", slot.view->GetGameObject())->AddComponent<BehaviourBindableView>();
  auto second = Object("Second", slot.view->GetGameObject())->AddComponent<BehaviourBindableView>();
  slot.view->_behaviourBindableViews = {first, second};
  auto reference = Reference(5, 2);
  reference->behaviour = std::make_shared<BehaviourViewModel>();
  reference->behaviour->id = 8;
  slot.view->Bind(reference);
  // These compare pointers: both views hold the reference's own behaviour object, not copies.
  EXPECT_EQ(first->model, reference->behaviour);
  EXPECT_EQ(second->model, reference->behaviour);
}

TEST_F(EntityViewTest, AGroupingRowCountsByIdWritesTheCountAndHidesLeftOverSlots) {
  auto* rowObject = Object("Row");
  auto row = rowObject->AddComponent<EntityReferencesBindableView>();
  std::vector<Slot> slots;
  for (int i = 0; i < 3; ++i) slots.push_back(MakeSlot("Slot" + std::to_string(i), rowObject));
  for (const auto& slot : slots) row->_bindableViews.push_back(slot.view);
  // From here the row merges references by id, keeping the order in which ids first appear.
  row->_shouldGroupEntities = true;
  rowObject->SetActive(true);

  // Ids 4, 4, 11, 4 form two groups: 4 with a count of 3, then 11 with a count of 1. Two slots are
  // used and the third is left over.
  auto bound = References({Reference(4, 2), Reference(4, 2), Reference(11, 2), Reference(4, 2)});
  // The second pass binds the same view models, whose first one already carries amount 3. Adding
  // to that amount would give more than 3 this time.
  for (int pass = 0; pass < 2; ++pass) {  // the count is written, not added
    row->Bind(bound);
    EXPECT_EQ(row->model, bound);
    ASSERT_TRUE(slots[0].view->model && slots[1].view->model);
    EXPECT_EQ(slots[0].view->model, (*bound)[0]);  // the group's first view model itself
    // The count goes into the caller's own view model, so (*bound)[0] reads 3 after the bind. Code
    // that shares these objects sees the change.
    EXPECT_EQ(slots[0].view->model->amount, 3);
    EXPECT_EQ(slots[1].view->model->id, 11);
    EXPECT_EQ(slots[1].view->model->amount, 1);
    EXPECT_FALSE(slots[2].view->GetGameObject()->ActiveSelf());
  }

  // By id alone: a pack and a coin stack of id 5 are one slot, the pack's.
  row->Bind(References({Reference(5, 1), Reference(5, 2)}));
  EXPECT_EQ(slots[0].view->model->typeId, 1);
  // Two references with one id give a count of 2, although their types differ.
  EXPECT_EQ(slots[0].view->model->amount, 2);
  EXPECT_FALSE(slots[1].view->GetGameObject()->ActiveSelf());

  // No grouping: element i in slot i, the ones past the slots not shown; none hides every slot.
  row->_shouldGroupEntities = false;
  row->Bind(References({Reference(1, 2), Reference(2, 2), Reference(3, 2), Reference(4, 2)}));
  EXPECT_EQ(slots[2].view->model->id, 3);
  // This slot was inactive after the grouped binds, so filling it must also activate it again.
  EXPECT_TRUE(slots[2].view->GetGameObject()->ActiveSelf());
  // A null list is accepted and treated as nothing to show.
  row->Bind(nullptr);
  for (const auto& slot : slots) EXPECT_FALSE(slot.view->GetGameObject()->ActiveSelf());
}

TEST_F(EntityViewTest, AnOwnedViewShowsItsEntityAndHidesItsSlotWhenUnbound) {
  auto* object = Object("Owned");
  auto owned = object->AddComponent<UserEntityReferenceBindableView>();
  Slot slot = MakeSlot("Slot", object);
  // The owned view has no display of its own in this test; it passes the entity to the slot it
  // refers to.
  owned->_entityReferenceBindableView = slot.view;

  auto viewModel = std::make_shared<UserEntityReferenceViewModel>();
  viewModel->id = 70;
  viewModel->entity = Reference(5, 2);
  owned->Bind(viewModel);
  // The slot receives the owned view model's entity object itself.
  EXPECT_EQ(slot.view->model, viewModel->entity);
  EXPECT_TRUE(slot.view->GetGameObject()->ActiveSelf());

  // Unbinding must reach the slot as well, or it would go on showing the previous entity.
  owned->Bind(UserEntityReferenceViewModelPtr());
  EXPECT_FALSE(slot.view->GetGameObject()->ActiveSelf());
}

// A reward cell is a copy of its template: the copy's user reward binds its own reward view, whose
// row takes the entities, and the template's row keeps none.
TEST_F(EntityViewTest, ACopiedUserRewardViewBindsItsEntitiesIntoTheCopysOwnRow) {
  auto* cell = Object("Cell");
  auto userReward = cell->AddComponent<UserRewardBindableView>();
  auto* rewardObject = Object("Reward", cell);
  auto reward = rewardObject->AddComponent<RewardBindableView>();
  auto row = Object("Entities", rewardObject)->AddComponent<EntityReferencesBindableView>();
  // These two references point from one component of the template to another. Copying has to
  // redirect them to the matching components inside the copy.
  reward->_entityReferencesBindableView = row;
  userReward->_rewardBindableView = reward;

  auto copy = Engine::Instantiate(*cell);
  copy->SetActive(true);
  auto copied = copy->GetComponent<UserRewardBindableView>();
  ASSERT_TRUE(copied);
  auto model = std::make_shared<UserRewardViewModel>();
  model->content = std::make_shared<RewardViewModel>();
  auto gems = std::make_shared<EntityReferenceViewModel>();
  gems->id = 6;
  gems->typeId = 2;
  // The row has no slot views here, so the test looks at the model it stores rather than at
  // anything displayed.
  model->content->entities = std::make_shared<std::vector<EntityReferenceViewModelPtr>>(std::vector<EntityReferenceViewModelPtr>{gems});
  copied->Bind(model);

  ASSERT_TRUE(copied->_rewardBindableView);
  // If the copy still pointed at the template's reward view, binding one cell would write into the
  // template, and cells made from it would overwrite one another.
  EXPECT_NE(copied->_rewardBindableView, reward) << "the copy's own reward view";
  // The reward view must also sit directly under the copied cell, which ties it to this copy and
  // not to some other object.
  EXPECT_EQ(copied->_rewardBindableView->GetGameObject()->Parent(), copy.get());
  auto copiedRow = copied->_rewardBindableView->_entityReferencesBindableView;
  ASSERT_TRUE(copiedRow);
  EXPECT_NE(copiedRow, row) << "the copy's own row";
  ASSERT_TRUE(copiedRow->model);
  EXPECT_EQ(copiedRow->model->size(), 1u);
  // Either no model or an empty one is accepted; what matters is that the gems did not reach the
  // template.
  EXPECT_FALSE(row->model && !row->model->empty()) << "the template's row is not bound";
  // The copy was made by Instantiate and not through the Object helper, so the test destroys it
  // itself.
  Engine::DestroyImmediate(copy.get());
}

}  // namespace
}  // namespace Orvex::Content::Testing

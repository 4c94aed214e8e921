// The button binding bases closed over the product view model: the wrapper hands its own button and
// the product to its asset, the asset is initialized once, and a destroyed button is not written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/ui/tests/UiComponentTestSupport.h"
#include "game/shop/presentation/ButtonBindings.h"

namespace VNT::Shop {
namespace {

using Orvex::Economy::ProductViewModel;

// Shows the model's id in the title, so the text tells which product was bound last.
class ProductTitleBinding final : public BaseButtonBinding<ProductViewModel> {
 public:
  int initialized = 0;
  void Initialize() override {
    BaseButtonBinding::Initialize();
    ++initialized;
  }
  void Bind(std::shared_ptr<UI::BaseButton> button, std::shared_ptr<ProductViewModel> model) override {
    button->SetTitle("product " + std::to_string(model->id));
  }
};

class ProductInteractableBinding final : public Orvex::Presentation::ButtonBinding<ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Button> button, std::shared_ptr<ProductViewModel> model) override {
    button->SetInteractable(model->id % 2 == 0);
  }
};

class ButtonBindingTest : public Orvex::UI::Testing::UiComponentFixture {};

TEST_F(ButtonBindingTest, TheWrappersHandTheirButtonAndProductToTheirAssetAndSkipADestroyedButton) {
  auto object = MakeUi("Button");
  auto button = object->AddComponent<UI::BaseButton>();
  // The title is a child of the button's object and the button holds only a raw pointer to it; the
  // local keeps it readable after the button is destroyed.
  auto title = MakeUi("Title", object.get())->AddComponent<Orvex::UI::UITextView>();
  button->_titleTextView = title.get();
  button->_hasTitle = true;
  auto wrapper = object->AddComponent<BaseButtonBindingWrapper<ProductViewModel>>();
  // Kept in a typed local because the wrapper's field does not give access to the counter.
  auto binding = std::make_shared<ProductTitleBinding>();
  wrapper->component = button;
  wrapper->binding = binding;

  auto product = std::make_shared<ProductViewModel>();
  product->id = 401;
  wrapper->Initialize();
  wrapper->Bind(product);
  EXPECT_EQ(title->text(), "product 401");
  // Still one after Initialize and then Bind, so binding does not initialize the asset again.
  EXPECT_EQ(binding->initialized, 1);

  auto engineButton = MakeUi("Plain")->AddComponent<Engine::Button>();
  auto productWrapper = engineButton->GetGameObject()->AddComponent<ProductButtonBindingWrapper>();
  productWrapper->component = engineButton;
  productWrapper->binding = std::make_shared<ProductInteractableBinding>();
  productWrapper->Bind(product);
  // 401 % 2 is 1, so the button goes off; with 402 below the remainder is 0 and it goes back on,
  // which shows that a second Bind takes effect.
  EXPECT_FALSE(engineButton->interactable());
  product->id = 402;
  productWrapper->Bind(product);
  EXPECT_TRUE(engineButton->interactable());

  // Only the button component goes. Its object, the wrapper and the title stay alive, so a write
  // for product 403 would show up as "product 403".
  Engine::DestroyImmediate(button.get());
  product->id = 403;
  wrapper->Bind(product);
  EXPECT_EQ(title->text(), "product 401") << "a destroyed button is not written";
  Engine::DestroyImmediate(object.get());
  Engine::DestroyImmediate(engineButton->GetGameObject());
}

}  // namespace
}  // namespace VNT::Shop

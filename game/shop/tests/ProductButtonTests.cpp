/*
 * Drives a product button from template identifiers to a tap, using real collections, cache and
 * bus registered in the global dependency container. The fixture fills these stores first, then
 * Make creates a button that looks up its product and price as it wakes. A tap is then simulated
 * by calling the pointer handler, and the result is read from the click event. The order matters:
 * the container and the template data must be complete before the button's object becomes active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "game/shop/presentation/ShopButtons.h"

namespace VNT::Shop {
namespace {

using namespace Orvex::Economy;

class ProductButtonTest : public ::testing::Test {
 protected:
  ProductButtonTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is process-wide, so registrations left by other tests are dropped before this
    // fixture adds its own.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<IProductViewModelCollection>(products);
    for (std::int64_t id : {1, 2}) {
      auto currency = std::make_shared<CurrencyViewModel>();
      currency->id = id;
      currency->definition = std::make_shared<CurrencyDefinition>();
      currency->definition->format = id == 1 ? "{0} Gold" : "{0} Tickets";
      currencies->Add(id, currency);
    }
    auto product = std::make_shared<ProductViewModel>();
    product->id = 77;
    // Two prices in different currencies force the button to choose by currency: 401 belongs to
    // currency 1 and 402 to currency 2.
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(std::vector<ProductViewModel::PriceViewModel>{
        {.id = 401, .amount = 500, .currency = currencies->GetByIdentifier(1)},
        {.id = 402, .amount = 40, .currency = currencies->GetByIdentifier(2)}});
    products->Add(77, product);
    auto balance = std::make_shared<Balance>(5, 2);
    // Equal to the price of 40 that the first test taps on, so that test covers a balance that is
    // just enough.
    balance->amount = 40;
    // The balance is supplied through the cache under this key, with a lifetime long enough not to
    // expire during a test.
    cache->AddOrUpdate("Balance", std::make_shared<std::vector<BalancePtr>>(std::vector<BalancePtr>{balance}),
                       std::chrono::hours(1));
  }
  ~ProductButtonTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // A button made inactive so that the template data is in place before it wakes.
  std::shared_ptr<ProductButton> Make(std::int64_t productId, std::int64_t currencyId) {
    // Each call replaces `object` and `title`, so after several calls the fixture refers only to
    // the latest button.
    object = Engine::GameObject::Create("Ticket");
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    auto button = object->AddComponent<ProductButton>();
    title = Engine::GameObject::Create("Title", object.get())->AddComponent<Orvex::UI::UITextView>();
    button->_titleTextView = title.get();
    button->_hasTitle = true;
    button->_product.identifier = productId;
    button->_currency.identifier = currencyId;
    object->SetActive(true);
    return button;
  }

  // Declared first, so the harness exists before the other members are built and is destroyed
  // after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<CurrencyViewModelCollection> currencies = std::make_shared<CurrencyViewModelCollection>();
  std::shared_ptr<ProductViewModelCollection> products = std::make_shared<ProductViewModelCollection>();
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::UITextView> title;
};

TEST_F(ProductButtonTest, ThePriceInTheButtonsCurrencyTitlesItAndAPassingTapRaisesProductAndPrice) {
  auto button = Make(77, 2);
  // The amount 40 goes through currency 2's format, "{0} Tickets".
  EXPECT_EQ(title->text(), "40 Tickets");
  EXPECT_EQ(button->currencyId(), 2);
  EXPECT_EQ(button->amount(), 40);
  std::vector<std::pair<std::int64_t, std::int64_t>> raised;
  button->onCurrencyClick.Add([&raised](std::int64_t product, std::int64_t price) { raised.emplace_back(product, price); });
  Engine::PointerEventData tap;
  button->OnPointerClick(tap);
  ASSERT_EQ(raised.size(), 1u);
  // The second value is the price's id, 402, and not its amount of 40.
  EXPECT_EQ(raised[0], std::make_pair(std::int64_t{77}, std::int64_t{402}));
}

TEST_F(ProductButtonTest, AnUnknownProductOrOneWithoutAPriceInTheCurrencyLeavesTheButtonUnconfigured) {
  // The first pair names a product that is not in the collection. The second names a known product
  // that has no price in currency 3.
  for (auto [product, currency] : {std::pair<std::int64_t, std::int64_t>{99, 2}, {77, 3}}) {
    auto button = Make(product, currency);
    // An unconfigured button performs no validation, but the tap below must still raise nothing.
    EXPECT_EQ(button->validation(), UI::BaseButton::OnClickValidation::None);
    EXPECT_EQ(title->text(), "");
    int raised = 0;
    button->onCurrencyClick.Add([&raised](std::int64_t, std::int64_t) { ++raised; });
    Engine::PointerEventData tap;
    button->OnPointerClick(tap);
    EXPECT_EQ(raised, 0);
  }
}

}  // namespace
}  // namespace VNT::Shop

/*
 * Binds product and balance view models to real UI components and checks the text, alpha and
 * active state that result. The base fixture registers the clock, purchases and a small string
 * table, then hands out initialized bindings, and each case binds one to a fresh view model. A
 * second part covers how store cells appear over time, using a container with empty hooks. The
 * last part adds a fake store provider to test store prices and product variants.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSequenceDefinition.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceBindings.h"
#include "framework/economy/presentation/ProductBindings.h"
#include "framework/economy/presentation/StoreProductViews.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

using ShowMode = BalanceReplenishmentCanvasGroupBinding::ShowMode;

// Shared ground for the binding tests. The constructor fills the static localization settings and
// the dependency container, so services are registered before a test body asks for a binding.
class EconomyBindingTest : public UI::Testing::UiComponentFixture {
 protected:
  EconomyBindingTest() {
    // The localization settings are static, so whatever an earlier test left is dropped before the
    // locale and table are added.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto shop = std::make_shared<Engine::StringTable>("Shop", "en");
    // The entry prints both arguments in brackets, which keeps an empty or negative argument
    // visible: "[][]" or "[-1][3]".
    shop->AddEntry("limit_left", "[{0}][{1}]");
    Engine::LocalizationSettings::StringDatabase().AddTable(shop);
    auto& container = Core::DependencyContainer::Instance();
    Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Core::IServerDateTime>(Core::ServerDateTime::Instance());
    container.RegisterSingleton<IUserProductPurchases>(purchases);
    canvas = MakeCanvas();
  }
  // Resets again so that the test locale and table do not reach tests outside this fixture.
  ~EconomyBindingTest() override { Engine::LocalizationSettings::Reset(); }

  std::shared_ptr<Engine::CanvasGroup> Group(const std::string& name) {
    auto group = MakeUi(name, canvas.get())->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.5f);  // neither shown nor hidden yet
    return group;
  }
  // Reports a state only when alpha, interactable and raycast blocking all agree. A group with
  // alpha 1 that is not interactable comes out as "alpha 1.000000" and so matches neither expected
  // word.
  static std::string State(const Engine::CanvasGroup& group) {
    if (group.alpha() == 1 && group.interactable() && group.blocksRaycasts()) return "enabled";
    if (group.alpha() == 0 && !group.interactable() && !group.blocksRaycasts()) return "disabled";
    return "alpha " + std::to_string(group.alpha());
  }
  ProductViewModelPtr Product(std::optional<std::int32_t> limit, int bought) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = 1105;
    product->settings.limit = limit;
    // The purchases object is shared by all cases of a test, so it is emptied first. Otherwise the
    // two purchases of one case would add to the three of the next.
    purchases->Clear();
    for (int i = 0; i < bought; ++i) purchases->AddPurchase(std::make_shared<UserProductPurchaseViewModel>(UserProductPurchaseViewModel{product, 100}));
    return product;
  }
  // Creates the binding and runs Initialize before handing it out. The tests keep one binding for
  // all their cases and change only its options and what it is bound to.
  template <class TBinding>
  std::shared_ptr<TBinding> Injected() {
    auto binding = std::make_shared<TBinding>();
    binding->Initialize();
    return binding;
  }
  BalanceViewModelPtr Balance(std::int64_t amount, std::int32_t maxAmount, std::int64_t ceiling = 0) {
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = 1;
    currency->definition = std::make_shared<CurrencyDefinition>();
    // This pattern groups thousands, so 1234 reads "1,234". The format below it wraps the finished
    // number text and is used only when a binding asks for it.
    currency->definition->numberFormat = "{0:N0}";
    currency->definition->format = "{0} coins";
    currency->settings.maxAmount = maxAmount;
    currency->settings.replenishmentMaximum = ceiling;
    auto balance = std::make_shared<BalanceViewModel>(9, currency);
    balance->amount = amount;
    return balance;
  }

  // Initialized before the constructor body runs, which is why the body can already register it in
  // the container.
  std::shared_ptr<UserProductPurchases> purchases = std::make_shared<UserProductPurchases>(Core::ServerDateTime::Instance());
  std::shared_ptr<Engine::GameObject> canvas;
};

TEST_F(EconomyBindingTest, ThePurchaseLimitGroupFollowsTheLimitAndTheCountedPurchases) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> limit;
    int bought;
    const char* group;  // the limit group's alpha
    const char* notReached;
    const char* reached;
    const char* text;  // "(untouched)" when the text is left as it was
  };
  // The text shows limit minus counted purchases, then the limit: 3 - 2 gives "[1][3]", and 3 - 4
  // gives "[-1][3]" because the rest is not clamped at zero. Limit 0 leaves the text alone and
  // enables both groups. Without a limit both arguments are empty and both groups are disabled.
  const Case cases[] = {
      {"limit 3, 2 counted", 3, 2, "shown", "enabled", "disabled", "[1][3]"},
      {"limit 3, 3 counted", 3, 3, "shown", "disabled", "enabled", "[0][3]"},
      {"limit 3, 4 counted", 3, 4, "shown", "disabled", "enabled", "[-1][3]"},
      {"limit 0", 0, 0, "hidden", "enabled", "enabled", "(untouched)"},
      {"limit -1", -1, 0, "hidden", "disabled", "enabled", "[-1][-1]"},
      {"no limit", std::nullopt, 2, "hidden", "disabled", "disabled", "[][]"},
  };
  auto limitGroup = Injected<ProductSettingsLimitCanvasGroupBinding>();
  auto notReached = Injected<ProductSettingsLimitNotReachedCanvasGroupBinding>();
  auto reached = Injected<ProductSettingsLimitReachedCanvasGroupBinding>();
  auto amount = Injected<ProductSettingsLimitAmountTextBinding>();
  amount->_purchaseLimitNotReachedLocalizedString = Engine::LocalizedString("Shop", "limit_left");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto product = Product(c.limit, c.bought);
    // New groups for every case, each starting at alpha 0.5, so a binding that did nothing cannot
    // pass on the result of the case before.
    auto group = Group("limit"), notReachedGroup = Group("not reached"), reachedGroup = Group("reached");
    auto text = MakeUi("text", canvas.get())->AddComponent<UI::UITextView>();
    // The marker shows whether Bind wrote to the text at all, which the limit 0 case relies on.
    text->SetText("(untouched)");
    limitGroup->Bind(group, product);
    notReached->Bind(notReachedGroup, product);
    reached->Bind(reachedGroup, product);
    amount->Bind(text, product);
    // Only alpha is compared here; the other two groups are checked for interaction and raycasts
    // as well.
    EXPECT_EQ(group->alpha(), std::string(c.group) == "shown" ? 1.0f : 0.0f);
    EXPECT_EQ(State(*notReachedGroup), c.notReached);
    EXPECT_EQ(State(*reachedGroup), c.reached);
    EXPECT_EQ(text->text(), c.text);
  }
}

// With cap 5, an amount of 7 shows as 5 and -3 shows as 0. A cap of 0 or below drops the slash and
// the cap, and the amount appears unclamped.
TEST_F(EconomyBindingTest, TheAmountWithItsCapIsClampedIntoTheCapAndANegativeCapIsNone) {
  struct Case {
    std::int64_t amount;
    std::int32_t maxAmount;
    bool useFormat;
    const char* shown;
  };
  const Case cases[] = {
      {1234, 5000, false, "1,234/5,000"}, {7, 5, false, "5/5"},         {-3, 5, false, "0/5"},
      {1234, 0, false, "1,234"},          {1234, -2, false, "1,234"},   {7, 5, true, "5/5 coins"},
  };
  auto binding = Injected<BalanceAmountWithMaxAmountTextBinding>();
  auto text = MakeUi("text", canvas.get())->AddComponent<UI::UITextView>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + " of " + std::to_string(c.maxAmount));
    // Set before Bind, since the text is checked straight after it. The one text view is reused,
    // so each Bind must replace the previous text completely.
    binding->_useFormat = c.useFormat;
    binding->Bind(text, Balance(c.amount, c.maxAmount));
    EXPECT_EQ(text->text(), c.shown);
  }
}

// Each balance gets maxAmount 0 and a replenishment maximum of 5, so the modes must measure "max"
// against the replenishment maximum and not against the balance cap.
TEST_F(EconomyBindingTest, TheRefillGroupIsEnabledWhileItsModesTestHolds) {
  struct Case {
    ShowMode mode;
    std::int64_t amount;
    bool enabled;
  };
  // The combined mode holds strictly between the ends: 3 passes, 0 and 5 fail. Under max passes at
  // 4 and fails at 5.
  const Case cases[] = {
      {ShowMode::ShowWhenNotZeroOrMax, 0, false}, {ShowMode::ShowWhenNotZeroOrMax, 3, true},
      {ShowMode::ShowWhenNotZeroOrMax, 5, false}, {ShowMode::ShowWhenUnderMax, 4, true},
      {ShowMode::ShowWhenUnderMax, 5, false},     {ShowMode::ShowWhenZero, 0, true},
      {ShowMode::ShowWhenZero, 1, false},         {ShowMode::ShowWhenNotZero, 1, true},
      {ShowMode::ShowWhenNotZero, 0, false},
  };
  auto binding = Injected<BalanceReplenishmentCanvasGroupBinding>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " at " + std::to_string(c.amount));
    auto group = Group("refill");
    binding->_showMode = c.mode;
    binding->Bind(group, Balance(c.amount, 0, 5));
    EXPECT_EQ(State(*group), c.enabled ? "enabled" : "disabled");
  }
  // A value outside the known modes must raise an error and not silently show or hide the group.
  binding->_showMode = static_cast<ShowMode>(4);
  auto group = Group("refill");
  EXPECT_THROW(binding->Bind(group, Balance(3, 0, 5)), Engine::ArgumentOutOfRangeException);
}

// Fills in the abstract hooks with empty bodies, so that the tests exercise the base class's own
// Appear and UpdateProduct.
class StoreContainer final : public BaseStoreContainerView {
 public:
  void InitializeSection(StoreSectionDefinitionPtr, Engine::LayoutGroup*) override {}
  void AddProduct(std::int32_t, std::int32_t, ProductViewModelPtr, OrvexProductPurchaseActionsView::VirtualPurchaseCallback,
                  OrvexProductPurchaseActionsView::InAppPurchaseCallback) override {}
  void RemoveProduct(ProductViewModelPtr) override {}
  void SetIndicatorsEnabled(bool) override {}
  void CalculateLayoutConstraints() override {}
  bool IsScrollTarget(std::int64_t) override { return false; }
  // Puts the cell straight into the base class's list of visible cells, in the order in which
  // Appear will stagger them.
  void Show(std::shared_ptr<StoreProductView> cell) { _visibleCells.push_back(std::move(cell)); }
};

TEST_F(EconomyBindingTest, CellsAppearStaggeredAndAnAnimatedAppearShowsItsEndStateAtOnce) {
  // A single step that brings the value named "fade" to 1 over 0.3 seconds. Each cell binds that
  // name to the alpha of its own root group.
  Engine::AnimationSequenceDefinition fadeIn;
  Engine::AnimationStep step;
  step.target = "fade";
  step.to.x = 1;
  step.duration = 0.3f;
  fadeIn.steps.push_back(step);

  auto container = MakeUi("section", canvas.get())->AddComponent<StoreContainer>();
  std::vector<std::shared_ptr<StoreProductView>> cells;
  std::vector<std::shared_ptr<Engine::CanvasGroup>> roots;
  for (int i = 0; i < 4; ++i) {
    auto cellObject = MakeUi("cell" + std::to_string(i), canvas.get());
    // Kept inactive while the components are added and wired, so the cell wakes only once its
    // group and sequence pointers are set.
    cellObject->SetActive(false);
    auto root = cellObject->AddComponent<Engine::CanvasGroup>();
    auto appear = cellObject->AddComponent<Engine::AnimationSequenceController>();
    appear->SetDefinition(fadeIn);
    // The lambdas capture a raw pointer and therefore do not own the group. It stays alive through
    // the shared pointer kept in the roots list.
    Engine::CanvasGroup* group = root.get();
    appear->BindValue<float>("fade", [group] { return group->alpha(); }, [group](float alpha) { group->SetAlpha(alpha); });
    auto cell = cellObject->AddComponent<StoreProductView>();
    cell->_rootCanvasGroup = root.get();
    cell->_appearSequence = appear.get();
    // Made visible on purpose, so that alpha 0 after activation can only come from the cell hiding
    // itself as it wakes.
    root->SetAlpha(1);
    cellObject->SetActive(true);
    EXPECT_EQ(root->alpha(), 0) << "hidden when it wakes";
    container->Show(cell);
    cells.push_back(cell);
    roots.push_back(root);
  }

  container->Appear(false, 0.2f);
  // The base delay is 0.2 and each further cell waits 0.05 longer, so cell 3 starts at 0.2 + 3 *
  // 0.05 = 0.35.
  const float expected[] = {0.2f, 0.25f, 0.3f, 0.35f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(cells[i]->lastSequence().Delay(), expected[i]);
    EXPECT_TRUE(cells[i]->lastSequence().IsPlaying());
    EXPECT_EQ(roots[i]->alpha(), 0) << "it plays over its duration";
  }
  // One frame of 0.22 seconds passes the first delay of 0.2 but not the second of 0.25, so only
  // cell 0 may have elapsed time.
  engine.RunFrames(1, 0.22);
  EXPECT_GT(cells[0]->lastSequence().Elapsed(), 0);
  EXPECT_EQ(cells[1]->lastSequence().Elapsed(), 0) << "not yet started";
  // Another 2 seconds, well beyond the last cell's end at 0.35 + 0.3 = 0.65.
  engine.RunFrames(40, 0.05);
  for (const auto& root : roots) EXPECT_FLOAT_EQ(root->alpha(), 1);

  // Back to hidden, so that the alpha of 1 checked below must come from the second Appear.
  for (const auto& root : roots) root->SetAlpha(0);
  // No frames run after this call. The end state has to be there when it returns, even though a
  // delay of 1 second is passed.
  container->Appear(true, 1.0f);
  for (int i = 0; i < 4; ++i) {
    // A sequence taken straight to its end may be complete or already inactive, and both are
    // accepted.
    EXPECT_TRUE(cells[i]->lastSequence().IsComplete() || !cells[i]->lastSequence().IsActive());
    EXPECT_FLOAT_EQ(roots[i]->alpha(), 1) << "the end state at once";
  }
}

// The container has no visible cells, so the update finds nothing to refresh and must throw
// instead of ignoring the product.
TEST_F(EconomyBindingTest, UpdatingAProductNoVisibleCellShowsIsAnError) {
  auto container = MakeUi("section", canvas.get())->AddComponent<StoreContainer>();
  auto product = std::make_shared<ProductViewModel>();
  product->id = 7;
  EXPECT_THROW(container->UpdateProduct(product), Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Orvex::Economy::Testing

namespace Orvex::Economy::Testing {
namespace {

// A store provider that offers the products it was given, with their localized price texts.
class OfferingStore final : public IStoreProvider {
 public:
  // Keyed by product id and doubling as the catalog: an id missing here is a product the store
  // does not offer.
  std::map<std::int64_t, std::string> prices;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t) override {
    // A purchase always ends as canceled, as these tests only read prices.
    return Engine::Task<UserEntityReferenceList>::FromCanceled();
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t productId) const override {
    auto found = prices.find(productId);
    // Null is how the bindings learn that a product is not offered, which leads to an empty price
    // text.
    if (found == prices.end()) return nullptr;
    auto product = std::make_shared<Engine::StoreProduct>();
    product->metadata.localizedPriceString = found->second;
    return product;
  }
};

class ProductPriceBindingTest : public EconomyBindingTest {
 protected:
  // The base constructor has already registered the other services, and the store member is
  // initialized before this body runs.
  ProductPriceBindingTest() { Core::DependencyContainer::Instance().RegisterSingleton<IStoreProvider>(store); }
  static ProductViewModelPtr Priced(std::int64_t id, std::vector<std::int64_t> amounts) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    // The list is created even without amounts, so "no currency prices" means an empty list and
    // not a null pointer.
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
    // Price ids count up from 70, so amounts {90, 40} become prices 70 and 71. They carry no
    // currency view model.
    for (std::size_t i = 0; i < amounts.size(); ++i) product->prices->push_back({static_cast<std::int64_t>(70 + i), amounts[i], nullptr});
    return product;
  }
  std::shared_ptr<OfferingStore> store = std::make_shared<OfferingStore>();
};

TEST_F(ProductPriceBindingTest, TheStoreButtonShowsOnlyWithoutCurrencyPricesAndSaysWhenTheStoreLacksTheProduct) {
  store->prices = {{2001, "€0.99"}};
  auto binding = Injected<ProductIAPButtonBinding>();
  auto priceText = Injected<ProductIAPPriceTextBinding>();
  struct Case {
    const char* name;
    ProductViewModelPtr product;
    bool active;
    bool interactable;
    const char* price;
  };
  // Currency prices alone decide whether the button is active. It loses interaction only when it
  // is shown and the store lacks the product, as with 2002. The price text follows the store in
  // every case, even next to a hidden button.
  const Case cases[] = {
      {"a currency price, offered", Priced(2001, {40}), false, true, "€0.99"},
      {"a currency price, not offered", Priced(1101, {40}), false, true, ""},
      {"store only, offered", Priced(2001, {}), true, true, "€0.99"},
      {"store only, not offered", Priced(2002, {}), true, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = MakeUi("store", canvas.get());
    auto button = object->AddComponent<UI::OrvexButton>();
    auto text = MakeUi("price", canvas.get())->AddComponent<UI::UITextView>();
    binding->Bind(button, c.product);
    priceText->Bind(text, c.product);
    EXPECT_EQ(object->ActiveSelf(), c.active);
    EXPECT_EQ(button->interactable(), c.interactable);
    EXPECT_EQ(text->text(), c.price);
  }
}

TEST_F(ProductPriceBindingTest, AVariantShowsOnlyWhereItsMainProductDiffers) {
  store->prices = {{1, "€1.99"}, {2, "€0.99"}, {3, "€1.99"}};
  struct Case {
    const char* name;
    std::vector<std::int64_t> own, main;
    std::int64_t ownId, mainId;
    bool price;
    bool storePrice;
  };
  // Currency prices are compared at index 0: 90 against 100 differs, and the equal 40s behind them
  // do not matter. A main product without a price there counts as no difference. Store prices go
  // by id: 2 and 1 differ, 3 and 1 match.
  const Case cases[] = {
      {"cheaper at 0, dearer store price", {90, 40}, {100, 40}, 2, 1, true, true},
      {"same at 0, same store price", {100}, {100}, 3, 1, false, false},
      {"no main price at the index", {100}, {}, 3, 1, false, false},
  };
  auto priceGroup = Injected<ProductHasMainVirtualCurrencyCanvasGroupBinding>();
  auto priceRect = Injected<ProductHasMainVirtualCurrencyRectTransformBinding>();
  auto storeGroup = Injected<ProductHasMainIAPCanvasGroupBinding>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto product = Priced(c.ownId, c.own);
    product->main = Priced(c.mainId, c.main);
    auto group = Group("differs"), storeDiffers = Group("store differs");
    auto rectObject = MakeUi("rect", canvas.get());
    priceGroup->Bind(group, product);
    priceRect->Bind(rectObject->GetComponent<Engine::RectTransform>(), product);
    storeGroup->Bind(storeDiffers, product);
    EXPECT_EQ(group->alpha(), c.price ? 1.0f : 0.0f);
    // This binding switches the whole object on or off, whereas the group bindings only set alpha.
    EXPECT_EQ(rectObject->ActiveSelf(), c.price);
    EXPECT_EQ(storeDiffers->alpha(), c.storePrice ? 1.0f : 0.0f);
  }
  // Without a main product there is nothing to differ from, so the group is hidden.
  auto alone = Priced(4, {100});
  auto group = Group("no main");
  priceGroup->Bind(group, alone);
  EXPECT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace Orvex::Economy::Testing

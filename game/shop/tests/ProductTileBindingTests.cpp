/*
 * Checks the bindings that write one aspect of a product into a text, canvas group, button, view
 * or image. Each test builds products with entities, prices and promotion metadata, hands any
 * needed collections to the binding through Constructor, then calls Bind and reads the target. The
 * fixture's text and group are reused from case to case, so a case must restore whatever it
 * depends on. Texts start from the marker "before", which tells a binding that wrote nothing from
 * one that wrote an empty result. Locale, device clock and server offset are global, and the tests
 * put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/ProductTileBindings.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using namespace Testing;
using Orvex::Economy::CurrencyDefinition;
using Orvex::Economy::CurrencyViewModel;
using Orvex::Economy::ProductViewModelPtr;

// Time stands still at `now`, in Unix seconds, and changes only when a test assigns it.
class FixedClock final : public Engine::IDeviceClockSource {
 public:
  Engine::DateTime UtcNow() override { return Engine::DateTime::FromUnixMicroseconds(now * 1'000'000, Engine::DateTimeKind::Utc); }
  int64_t LocalOffsetSeconds() override { return 0; }
  std::int64_t now = 0;
};

// Looks definitions up by id in a plain list. There is no fallback: an unknown id gives null from
// both lookups.
class Currencies final : public Orvex::Economy::ICurrencyDefinitionCollection {
 public:
  std::vector<Orvex::Economy::CurrencyDefinitionPtr> all;
  std::vector<Orvex::Economy::CurrencyDefinitionPtr>& GetAll() override { return all; }
  Orvex::Economy::CurrencyDefinitionPtr GetById(std::int64_t id) override {
    for (auto& c : all)
      if (c->id == id) return c;
    return nullptr;
  }
  Orvex::Economy::CurrencyDefinitionPtr GetByIdOrFallback(std::int64_t id) override { return GetById(id); }
  Orvex::Economy::CurrencyDefinitionPtr GetFallback() override { return nullptr; }
};

// The same kind of lookup for pack definitions, again with null for an unknown id.
class PackDefinitions final : public Orvex::Content::IPackDefinitionCollection {
 public:
  std::vector<Orvex::Content::PackDefinitionPtr> all;
  std::vector<Orvex::Content::PackDefinitionPtr>& GetAll() override { return all; }
  Orvex::Content::PackDefinitionPtr GetById(std::int64_t id) override {
    for (auto& p : all)
      if (p->id == id) return p;
    return nullptr;
  }
  Orvex::Content::PackDefinitionPtr GetByIdOrFallback(std::int64_t id) override { return GetById(id); }
  Orvex::Content::PackDefinitionPtr GetFallback() override { return nullptr; }
};

class ProductTileBindingTest : public ::testing::Test {
 protected:
  ProductTileBindingTest() {
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Shop", "en");
    table->AddEntry("Left", "left:{0}");
    table->AddEntry("Guarantee", "at least {0}");
    table->AddEntry("Available", "only {0}");
    table->AddEntry("Coins", "{0:N0} coins");
    table->AddEntry("GoldPack", "Gold Pack");
    table->AddEntry("Value", "more");
    table->AddEntry("Discount", "off");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    text = Make<Orvex::UI::UITextView>("Text", nullptr);
    // The marker that lets a test see that a binding left the text alone.
    text->SetText("before");
    group = Make<Engine::CanvasGroup>("Group", nullptr);
  }
  ~ProductTileBindingTest() override {
    // Removes a test's fixed clock even when an assertion ended that test early.
    Engine::DeviceClock::SetSource(nullptr);
    Engine::LocalizationSettings::Reset();
  }

  static std::shared_ptr<ProductDefinitionPromotionMetadata> Promotion(const ProductViewModelPtr& product) {
    return product->definition->metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>();
  }
  // Sets the store price as a number and as a separate text. The metadata object is created once
  // per product, so a second call overwrites the earlier price.
  static std::shared_ptr<ProductDefinitionIAPMetadata> Store(const ProductViewModelPtr& product, double price,
                                                             std::string priceText) {
    auto store = product->definition->metadata.GetOrCreateMetadata<ProductDefinitionIAPMetadata>();
    store->isIAP = true;
    store->iapData.localizedPrice = price;
    store->iapData.localizedPriceString = std::move(priceText);
    return store;
  }
  // A product priced in currency 22 ("{0} G") at `amounts`, granting one entity per type.
  ProductViewModelPtr Priced(std::vector<std::int64_t> amounts, std::vector<std::int32_t> types = {1}) {
    // Every product gets a new id, so purchases recorded for one case are not counted for another.
    auto product = Product(next++, std::move(types));
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    for (auto amount : amounts) product->prices->push_back({1, amount, gold});
    return product;
  }
  void Discounted(const ProductViewModelPtr& product, const ProductViewModelPtr& original, DiscountType type) {
    Promotion(product)->originalProduct = original;
    Promotion(product)->discountType = type;
    // Most callers pass an original created inside the call, which would be destroyed before Bind
    // if nothing else held it.
    keep.push_back(original);
  }
  bool Shown() const { return text->GetGameObject()->ActiveSelf(); }
  // A group counts as enabled only if it is opaque, interactable and blocks raycasts. One of the
  // three alone is not enough.
  bool Enabled() const { return group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Engine::CanvasGroup> group;
  std::shared_ptr<CurrencyViewModel> gold = [] {
    auto c = std::make_shared<CurrencyViewModel>();
    c->id = 22;
    c->definition = std::make_shared<CurrencyDefinition>();
    c->definition->format = "{0} G";
    return c;
  }();
  std::vector<ProductViewModelPtr> keep;  // originals are held weakly by the promotion
  std::int64_t next = 1;
};

TEST_F(ProductTileBindingTest, TheDiscountTextComparesPricesOrStorePricesOrEntitiesAndStaysWithoutAnAnswer) {
  struct Case {
    const char* name;
    std::function<ProductViewModelPtr()> make;
    std::string expected;
  };
  // The lambdas run inside the loop below, so each product is built just before it is bound. With
  // 5 against 8 the price is 62.5 % of the original, rounded to the even 62, hence "-38%"; 7
  // against 8 rounds 87.5 up to 88, hence "-12%".
  const std::vector<Case> cases = {
      {"5 against 8", [&] { auto p = Priced({5}); Discounted(p, Priced({8}), DiscountType::PercentageDiscount); return p; }, "-38%"},
      {"7 against 8", [&] { auto p = Priced({7}); Discounted(p, Priced({8}), DiscountType::PercentageDiscount); return p; }, "-12%"},
      {"1 against 3", [&] { auto p = Priced({1}); Discounted(p, Priced({3}), DiscountType::PercentageDiscount); return p; }, "-67%"},
      {"store prices",
       [&] {
         auto p = Priced({5});
         auto o = Priced({5});
         Discounted(p, o, DiscountType::PercentageDiscount);
         // Both products cost 5 in the virtual currency, which would mean no discount. "-50%" can
         // therefore come only from the store prices: 4.99 of 9.99 is 49.95 %, rounded to 50.
         Promotion(p)->isIAP = Promotion(o)->isIAP = true;
         Store(p, 4.99, "$4.99");
         Store(o, 9.99, "$9.99");
         return p;
       },
       "-50%"},
      {"value 7 against 4",
       [&] {
         auto p = Priced({5});
         auto o = Priced({5});
         // The prices are equal here, so the result rests on the entity amounts: 7 against 4 is
         // 175 %, shown as "+75%".
         p->entities->at(0)->amount = 7;
         o->entities->at(0)->amount = 4;
         Discounted(p, o, DiscountType::PercentageValue);
         return p;
       },
       "+75%"},
      {"value 5 against 3",
       [&] {
         auto p = Priced({5});
         auto o = Priced({5});
         p->entities->at(0)->amount = 5;
         o->entities->at(0)->amount = 3;
         Discounted(p, o, DiscountType::PercentageValue);
         return p;
       },
       "+67%"},
      {"None", [&] { auto p = Priced({5}); Discounted(p, Priced({8}), DiscountType::None); return p; }, "before"},
      {"no original", [&] { auto p = Priced({5}); Promotion(p)->discountType = DiscountType::PercentageDiscount; return p; }, "before"},
      {"original price 0", [&] { auto p = Priced({5}); Discounted(p, Priced({0}), DiscountType::PercentageDiscount); return p; }, "before"},
      {"original amount 0",
       [&] {
         auto p = Priced({5});
         auto o = Priced({5});
         // A zero amount cannot serve as the base of a percentage, so the text must stay as it
         // was.
         o->entities->at(0)->amount = 0;
         Discounted(p, o, DiscountType::PercentageValue);
         return p;
       },
       "before"},
  };
  // One binding serves all cases, which also shows that no result carries over from one product to
  // the next.
  ProductDiscountedValueTextBinding binding;
  for (const auto& c : cases) {
    text->SetText("before");
    binding.Bind(text, c.make());
    EXPECT_EQ(text->text(), c.expected) << c.name;
  }
}

TEST_F(ProductTileBindingTest, OriginalPricesShowOnlyWhereTheyDiffer) {
  ProductOriginalVirtualPriceTextBinding price;
  auto cheaper = Priced({80});
  Discounted(cheaper, Priced({100}), DiscountType::PercentageDiscount);
  price.Bind(text, cheaper);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->text(), "100 G");

  auto same = Priced({100});
  Discounted(same, Priced({100}), DiscountType::PercentageDiscount);
  price.Bind(text, same);
  EXPECT_FALSE(Shown()) << "equal amounts";
  // The previous Bind hid the text. Without showing it again, the next check would pass even if
  // the binding did nothing.
  text->GetGameObject()->SetActive(true);
  price.Bind(text, Priced({80}));
  EXPECT_FALSE(Shown()) << "no original product";

  ProductOriginalIAPPriceTextBinding store;
  // Neither product has a virtual price, so only the store prices can decide whether the text
  // shows.
  auto sale = Priced({});
  auto full = Priced({});
  Discounted(sale, full, DiscountType::PercentageDiscount);
  Store(sale, 4.99, "$4.99");
  Store(full, 9.99, "$9.99");
  store.Bind(text, sale);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(text->text(), "$9.99");
  // Overwrites the original's price with the sale's own, which turns the same pair into the case
  // without a difference.
  Store(full, 4.99, "$4.99");
  store.Bind(text, sale);
  EXPECT_FALSE(Shown()) << "the same store price";

  auto currencies = std::make_shared<Currencies>();
  auto coins = std::make_shared<CurrencyDefinition>();
  coins->id = 1000;  // the entity id Product gives the first entity
  coins->writtenFormat = Engine::LocalizedString("Shop", "Coins");
  currencies->all.push_back(coins);
  auto packs = std::make_shared<PackDefinitions>();
  auto gold = std::make_shared<Orvex::Content::PackDefinition>();
  // Pack and currency share the id 1000, so the binding must use the entity's type to choose the
  // collection.
  gold->id = 1000;
  gold->localizedName = Engine::LocalizedString("Shop", "GoldPack");
  packs->all.push_back(gold);
  ProductEntityOriginalNameTextBinding name;
  name.Constructor(currencies, packs);

  struct Case {
    std::int32_t type;
    std::int64_t amount, originalAmount;
    bool shown;
    std::string expected;
  };
  // A pack, type 1, shows its original amount even when it is equal: 3 and 3 still give "3x Gold
  // Pack". A currency, type 8, shows it only when it differs and is not 0. For type 7 the text
  // stays visible but unwritten.
  for (const Case& c : {Case{1, 2, 3, true, "3x Gold Pack"}, Case{1, 3, 3, true, "3x Gold Pack"},
                        Case{8, 400, 500, true, "500 coins"}, Case{8, 500, 500, false, ""}, Case{8, 400, 0, false, ""},
                        Case{7, 1, 2, true, "before"}}) {
    text->SetText("before");
    // An earlier case may have hidden the text, so each case starts with it visible.
    text->GetGameObject()->SetActive(true);
    auto product = Priced({1}, {c.type});
    auto original = Priced({1}, {c.type});
    product->entities->at(0)->amount = c.amount;
    original->entities->at(0)->amount = c.originalAmount;
    Discounted(product, original, DiscountType::PercentageValue);
    name.Bind(text, product);
    EXPECT_EQ(Shown(), c.shown) << c.type << " " << c.originalAmount;
    // A hidden text may hold anything, so its content is compared only when it is shown.
    if (c.shown) {
      EXPECT_EQ(text->text(), c.expected) << c.type << " " << c.originalAmount;
    }
  }
}

TEST_F(ProductTileBindingTest, PurchaseLimitsCountTheUsersPurchases) {
  // One record of purchases is shared by the three bindings and all cases. The fresh product in
  // each round keeps the counts apart.
  auto purchases = std::make_shared<Orvex::Economy::UserProductPurchases>(Orvex::Core::ServerDateTime::Instance());
  ProductPurchaseLimitAmountTextBinding amount;
  amount._purchaseLimitNotReachedLocalizedString = Engine::LocalizedString("Shop", "Left");
  ProductPurchaseLimitNotReachedCanvasGroupBinding notReached;
  ProductPurchaseLimitReachedCanvasGroupBinding reached;
  amount.Constructor(purchases);
  notReached.Constructor(purchases);
  reached.Constructor(purchases);
  auto reachedGroup = Make<Engine::CanvasGroup>("Reached", nullptr);

  struct Case {
    std::optional<std::int32_t> limit;
    int purchases;
    std::string text;
    bool notReachedOn, reachedOn;
  };
  // A limit of 3 leaves 2 after one purchase and 0 after three, when the two groups swap. A limit
  // of 0 is never reached and writes no text. An absent limit is not reached either, but writes
  // "left:" with nothing in the placeholder.
  for (const Case& c : {Case{3, 1, "left:2", true, false}, Case{3, 3, "left:0", false, true},
                        Case{0, 2, "before", true, false}, Case{std::nullopt, 2, "left:", true, false}}) {
    auto product = Priced({5});
    product->settings.limit = c.limit;
    // One record is added per purchase, so the remaining amount depends on how many records name
    // the product.
    for (int i = 0; i < c.purchases; ++i) {
      auto purchase = std::make_shared<Orvex::Economy::UserProductPurchaseViewModel>();
      purchase->product = product;
      purchases->AddPurchase(purchase);
    }
    text->SetText("before");
    amount.Bind(text, product);
    notReached.Bind(group, product);
    reached.Bind(reachedGroup, product);
    const std::string limit = c.limit ? std::to_string(*c.limit) : "none";
    EXPECT_EQ(text->text(), c.text) << limit;
    EXPECT_EQ(Enabled(), c.notReachedOn) << limit;
    EXPECT_EQ(reachedGroup->alpha() == 1.0f, c.reachedOn) << limit;
  }
}

TEST_F(ProductTileBindingTest, TheAvailabilityCounterFallsOnTheDeviceClockInAMonospaceRun) {
  auto clock = std::make_shared<FixedClock>();
  Engine::DeviceClock::SetSource(clock);
  // The server clock is an hour ahead: the counter must not read it.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(3600);
  auto product = Priced({5});
  Promotion(product)->startTimestamp = 1'000'000;
  Promotion(product)->endTimestamp = 1'003'600;
  Promotion(product)->maxAvailableAmount = 40;
  ProductAmountAvailableTimerTextBinding binding;
  binding._amountAvailableLocalizedString = Engine::LocalizedString("Shop", "Available");
  // Three quarters through the 3600-second window the count is 26 rather than 10, because it falls
  // slowly at first and fast at the end. It stays at 0 after the window closes.
  for (const auto& [now, n] : std::vector<std::pair<std::int64_t, int>>{
           {1'000'000, 40}, {1'002'700, 26}, {1'003'240, 17}, {1'003'600, 0}, {1'010'000, 0}}) {
    clock->now = now;
    binding.Bind(text, product);
    EXPECT_EQ(text->text(), "only <mspace=0.6em>" + std::to_string(n) + "</mspace>") << now;
  }
  // The server clock is a shared instance, so its offset is taken back before other tests read it.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);

  text->SetText("before");
  // The window is still set, so the missing amount alone must keep the counter from being written.
  Promotion(product)->maxAvailableAmount = 0;
  binding.Bind(text, product);
  EXPECT_EQ(text->text(), "before") << "no counter without an available amount";
}

TEST_F(ProductTileBindingTest, TheGuaranteeTextNamesTheHighestCertainRatingOf65) {
  auto packs = std::make_shared<Orvex::Content::PackViewModelCollection>();
  auto pack = std::make_shared<Orvex::Content::PackViewModel>();
  // Matches the id that Product gives the first entity, which is how the binding finds this pack's
  // odds.
  pack->id = 1000;
  // The map stays shared with the pack, so assigning to it further down changes the odds the
  // binding reads next, without building a new pack.
  auto ratings = std::make_shared<std::map<std::int64_t, double>>(std::map<std::int64_t, double>{{68, 100}, {71, 100}, {74, 50}});
  pack->odds.push_back({4, ratings, nullptr});
  packs->Add(1000, pack);
  ProductMinRatingGuaranteeTextBinding binding;
  binding._minRatingGuaranteeLocalizedString = Engine::LocalizedString("Shop", "Guarantee");
  binding.Constructor(packs);

  auto product = Priced({5});
  Promotion(product)->hasMinimumRatingGuarantee = true;
  binding.Bind(text, product);
  // 74 stands at 50, so the highest certain rating is 71.
  EXPECT_EQ(text->text(), "at least 71");

  *ratings = {{68, 80}, {74, 50}};
  binding.Bind(text, product);
  EXPECT_EQ(text->text(), "at least 65") << "none at 100";

  text->SetText("before");
  // The guarantee flag is set, but the only entity is a currency, so there are no odds to read and
  // no text to write.
  auto coins = Priced({5}, {8});
  Promotion(coins)->hasMinimumRatingGuarantee = true;
  binding.Bind(text, coins);
  EXPECT_EQ(text->text(), "before") << "no pack entity";
}

TEST_F(ProductTileBindingTest, TheSimpleMembersReadEntitiesSettingsAndPromotion) {
  // The odds button, the bundle group and the no-pack group.
  auto button = Make<Engine::Button>("Odds", nullptr);
  ProductOddsButtonBinding odds;
  ProductIsBundleCanvasGroupBinding bundle;
  ProductNoPackCanvasGroupBinding noPack;
  struct Entities {
    std::vector<std::int32_t> types;
    bool oddsShown, bundled, withoutPack;
  };
  // The odds button needs a pack somewhere among the entities, not necessarily first, as {8, 1}
  // shows. The bundle group needs more than one entity. The no-pack group is also enabled for a
  // product without entities.
  for (const Entities& c : {Entities{{1}, true, false, false}, Entities{{8, 1}, true, true, false},
                            Entities{{8}, false, false, true}, Entities{{}, false, false, true}}) {
    auto product = Priced({5}, c.types);
    odds.Bind(button, product);
    EXPECT_EQ(button->GetGameObject()->ActiveSelf(), c.oddsShown) << c.types.size();
    bundle.Bind(group, product);
    EXPECT_EQ(Enabled(), c.bundled) << c.types.size();
    noPack.Bind(group, product);
    EXPECT_EQ(Enabled(), c.withoutPack) << c.types.size();
  }

  // Entity components over [A, A, B]: two distinct entities.
  auto view = Make<Orvex::UI::UIView>("Entity", nullptr);
  auto repeated = Priced({5}, {1, 1, 8});
  // Giving the second entity the first one's id, with the same type, makes it a repeat.
  repeated->entities->at(1)->id = repeated->entities->at(0)->id;
  ProductEntityComponentBinding component;
  // The index counts distinct entities: 0 is A and 1 is B. Index 2 is therefore out of range,
  // although the product lists three entries.
  for (const auto& [index, active] : std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, false}}) {
    component._entityIndex = index;
    component.Bind(view, repeated);
    EXPECT_EQ(view->GetGameObject()->ActiveSelf(), active) << index;
  }

  // Raw amounts: a pack's is written, a coin stack's not.
  ProductEntityRawAmountTextBinding raw;
  auto mixed = Priced({5}, {1, 2});
  mixed->entities->at(0)->amount = 12000;
  mixed->entities->at(1)->amount = 500;
  raw.Bind(text, mixed);
  // The amount is written with a thousands separator.
  EXPECT_EQ(text->text(), "12,000");
  raw._entityIndex = 1;
  raw.Bind(text, mixed);
  // The text still holds the pack's amount, which shows that nothing was written for the entity at
  // index 1.
  EXPECT_EQ(text->text(), "12,000") << "a coin stack's amount is not written";

  // The header for best buy, most popular or an available amount.
  ProductHeaderCanvasGroupBinding header;
  struct Header {
    bool bestBuy, mostPopular;
    std::int32_t available;
    bool shown;
  };
  // Each of the three conditions is enough by itself, and only the last case, with none of them,
  // hides the header.
  for (const Header& c : {Header{true, false, 0, true}, Header{false, true, 0, true}, Header{false, false, 1, true},
                          Header{false, false, 0, false}}) {
    auto product = Priced({5});
    Promotion(product)->isBestBuy = c.bestBuy;
    Promotion(product)->isMostPopular = c.mostPopular;
    Promotion(product)->maxAvailableAmount = c.available;
    header.Bind(group, product);
    EXPECT_EQ(group->alpha(), c.shown ? 1.0f : 0.0f) << c.bestBuy << c.mostPopular << c.available;
  }

  // The purchase-period group is enabled without schedules, the temporary timer hidden unless
  // both times are set.
  ProductNotInPurchasePeriodCanvasGroupBinding period;
  period.Constructor(Orvex::Core::ServerDateTime::Instance());
  // The product has no purchase schedules, so there is no period it could be outside of in a way
  // that disables the group.
  period.Bind(group, Priced({5}));
  EXPECT_TRUE(Enabled());
  ProductTemporaryTimerTextBinding timer;
  timer.Constructor(Orvex::Core::ServerDateTime::Instance());
  ProductTemporaryTimerTextCanvasGroupBinding timerGroup;
  struct Times {
    std::int64_t start, end;
    bool shown;
  };
  // Zero means that a time is not set. Either one missing hides the timer, and the end of
  // 4,000,000,000 lies far enough ahead to count as still running.
  for (const Times& c : {Times{0, 0, false}, Times{1, 0, false}, Times{0, 4'000'000'000, false}, Times{1, 4'000'000'000, true}}) {
    auto product = Priced({5});
    Promotion(product)->startTimestamp = c.start;
    Promotion(product)->endTimestamp = c.end;
    // A case before this one may have hidden the text.
    text->GetGameObject()->SetActive(true);
    timer.Bind(text, product);
    EXPECT_EQ(Shown(), c.shown) << c.start << "-" << c.end;
    timerGroup.Bind(group, product);
    EXPECT_EQ(Enabled(), c.shown) << c.start << "-" << c.end;
  }
  // A product without promotion metadata leaves the group enabled, whereas metadata with both
  // times at 0 disables it in the loop above.
  timerGroup.Bind(group, Product(99, {1}));
  EXPECT_TRUE(Enabled()) << "no promotion metadata";
}

TEST_F(ProductTileBindingTest, SpritesComeFromTheRemotePictureTheMetadataOrTheCurrency) {
  auto image = Make<Orvex::UI::UIImageView>("Image", nullptr);
  auto remote = Engine::Sprite::Create({});
  auto own = Engine::Sprite::Create({});
  auto large = Engine::Sprite::Create({});
  auto background = Engine::Sprite::Create({});
  auto currencies = std::make_shared<Currencies>();
  auto coins = std::make_shared<CurrencyDefinition>();
  // The id of the first entity, so that the currency product below resolves to this definition and
  // its large icon.
  coins->id = 1000;
  coins->largeIcon = large;
  currencies->all.push_back(coins);
  ProductSpriteBinding binding;
  binding.Constructor(currencies);
  const Engine::Color white{1, 1, 1, 1}, clear{0, 0, 0, 0};
  // Creates the metadata on first use, so calling it without assigning anything gives a product
  // with empty visual data.
  auto visual = [](const ProductViewModelPtr& p) {
    return p->definition->metadata.GetOrCreateMetadata<ProductDefinitionVisualDataMetadata>();
  };

  auto cached = Priced({5}, {1});
  visual(cached)->remoteTextureUrl = "https://images.invalid/a.png";
  visual(cached)->cachedRemoteSprite = remote;
  // Set as well as the cached remote picture, to show that the remote one takes precedence.
  visual(cached)->sprite = own;
  // Starts transparent, so the white checked below must come from the binding.
  image->SetColor(clear);
  binding.Bind(image, cached);
  EXPECT_EQ(image->sprite(), remote);
  EXPECT_EQ(image->color(), white);

  auto currency = Priced({5}, {8});
  visual(currency);
  binding.Bind(image, currency);
  EXPECT_EQ(image->sprite(), large) << "a currency without a sprite of its own";
  EXPECT_EQ(image->color(), white);

  auto bare = Priced({5}, {1});
  visual(bare);
  binding.Bind(image, bare);
  EXPECT_EQ(image->sprite(), nullptr);
  // The image was white after the previous Bind, so the binding itself makes it transparent when
  // it finds no sprite.
  EXPECT_EQ(image->color(), clear);

  auto styled = Priced({5}, {1});
  visual(styled)->colorDefinition = std::make_shared<Orvex::Economy::StoreStyleDefinition>();
  visual(styled)->colorDefinition->backgroundSprite = background;
  // The same binding instance now reads the background from the style definition instead of the
  // product's own picture.
  binding.type = ProductSpriteBinding::Type::BackgroundSmall;
  binding.Bind(image, styled);
  EXPECT_EQ(image->sprite(), background);
}

}  // namespace
}  // namespace VNT::Shop

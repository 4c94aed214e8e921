// The remote product settings: gathering them from "Event" and "Shop", and laying them onto the
// product view models' promotion and visual metadata.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shell/liveops/CleverTapProductOverrides.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigDictionaryVariableEventShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariableShop.h"
#include "engine/base/Console.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"

namespace VNT::LiveOps {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Economy::ProductViewModel;
using Shop::DiscountType;
using Shop::ProductDefinitionPromotionMetadata;
using Shop::ProductDefinitionVisualDataMetadata;

// Reads test data with the converter's own reader, so nested entries carry the value kinds it
// produces and the casts under test act on those.
std::shared_ptr<Dictionary> Json(const char* text) { return NestedDictionaryConverter::ReadDictionary(text); }

// Keeps order and repeats, because both are part of what gathering promises: a product named twice
// stays in the list twice.
std::vector<std::int64_t> Ids(const std::vector<ProductOverride>& overrides) {
  std::vector<std::int64_t> ids;
  for (const auto& entry : overrides) ids.push_back(entry.productId);
  return ids;
}

// Collects the message of each logged exception and skips other entries as well as those without
// an exception object. The text can be read only by rethrowing.
std::vector<std::string> ExceptionTexts(const Engine::ConsoleCapture& console) {
  std::vector<std::string> texts;
  for (const auto& entry : console.Entries()) {
    if (entry.type != Engine::LogType::Exception || !entry.exception) continue;
    try {
      std::rethrow_exception(entry.exception);
    } catch (const std::exception& e) {
      texts.push_back(e.what());
    }
  }
  return texts;
}

TEST(CleverTapOverrideGathering, EventShopsStopAtTheFirstShopWithoutProductsAndSectionsFollow) {
  Engine::ConsoleCapture console;
  // Event 16 has a Shop but no products, and that ends the walk over the events, so 103 under
  // event 21 is not gathered.
  const auto events = Json(R"({
    "15": {"Shop": {"products": {"101": {"isBestBuy": true}, "102": {}}}},
    "16": {"Shop": {"isEnabled": true}},
    "21": {"Shop": {"products": {"103": {}}}}})");
  // Sections behave differently from events: "rewards" has no products and is merely passed over,
  // and "packs" after it still counts.
  const auto shop = Json(R"({
    "free": {"isEnabled": true, "products": {"201": {}}},
    "rewards": {"isEnabled": true},
    "packs": {"products": {"202": {}, "101": {"isBestBuy": false}}}})");

  const auto overrides = GatherProductOverrides(events, shop);

  // Product 101 appears twice, first from event 15 and last from "packs". Gathering does not merge
  // them; the order lets a section's settings be laid over those of an event.
  EXPECT_EQ(Ids(overrides), (std::vector<std::int64_t>{101, 102, 201, 202, 101}));
  EXPECT_TRUE(overrides[0].data->At("isBestBuy").As<bool>());
  EXPECT_FALSE(overrides[4].data->At("isBestBuy").As<bool>()) << "the section's entry comes last";
  EXPECT_TRUE(ExceptionTexts(console).empty()) << "a shop without products is no failure";
}

// One malformed input: the two JSON texts, the ids that must survive, and the beginning of the
// message. The part before the colon tells whether the events or the sections failed.
struct MalformedCase {
  const char* name;
  const char* events;
  const char* shop;
  std::vector<std::int64_t> ids;
  const char* logged;  // the start of the one exception line
};

TEST(CleverTapOverrideGathering, AMalformedKindKeepsWhatWasGatheredAndTheOtherKindStillCounts) {
  // A failure ends its own kind at that point and keeps what came before. With keys "5", "x6" and
  // "7", product 5 stays, 7 is lost, and product 9 from the sections is still gathered. A key of
  // twenty nines is beyond the 64-bit range and fails the same way. A product entry that is a text
  // fails before it is added, so the list stays empty there.
  const MalformedCase cases[] = {
      {"event that is no dictionary", R"({"1": {"Shop": {"products": {"5": {}}}}, "2": 7})", R"({"s": {"products": {"9": {}}}})",
       {5, 9}, "Failed to parse clevertap data: Unable to cast"},
      {"event without Shop", R"({"1": {"Shop": {"products": {"5": {}}}}, "2": {"shop": {}}})", R"({"s": {"products": {"9": {}}}})",
       {5, 9}, "Failed to parse clevertap data: The given key 'Shop'"},
      {"product key that is no number", R"({"1": {"Shop": {"products": {"5": {}, "x6": {}, "7": {}}}}})",
       R"({"s": {"products": {"9": {}}}})", {5, 9}, "Failed to parse clevertap data: The input string 'x6'"},
      {"product key beyond 64 bits", R"({"1": {"Shop": {"products": {"99999999999999999999": {}}}}})", R"({})", {},
       "Failed to parse clevertap data: Value was either too large"},
      {"section that is no dictionary", R"({})", R"({"a": {"products": {"8": {}}}, "b": "x", "c": {"products": {"9": {}}}})",
       {8}, "Failed to parse leanplum data: Unable to cast"},
      {"products that are no dictionary", R"({})", R"({"a": {"products": [1, 2]}, "c": {"products": {"9": {}}}})", {},
       "Failed to parse leanplum data: Unable to cast"},
      {"product entry of another kind", R"({"1": {"Shop": {"products": {"5": "text", "6": {}}}}})", R"({})", {},
       "Failed to parse clevertap data: Unable to cast"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case makes the check for exactly one exception line hold.
    Engine::ConsoleCapture console;
    EXPECT_EQ(Ids(GatherProductOverrides(Json(c.events), Json(c.shop))), c.ids);
    const auto texts = ExceptionTexts(console);
    ASSERT_EQ(texts.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The rest of the message is left open.
    EXPECT_EQ(texts[0].rfind(c.logged, 0), 0u) << texts[0];
  }
}

TEST(CleverTapOverrideGathering, ANullEntryIsGatheredWithoutData) {
  // Null is treated differently from a text entry: it passes, but without data, so whoever uses
  // the list has to check the pointer. A null shop dictionary simply adds no products.
  const auto overrides = GatherProductOverrides(Json(R"({"1": {"Shop": {"products": {"5": null}}}})"), nullptr);
  ASSERT_EQ(overrides.size(), 1u);
  EXPECT_EQ(overrides[0].productId, 5);
  EXPECT_EQ(overrides[0].data, nullptr);
}

TEST(CleverTapOverrideGathering, TheBuiltInDictionariesGiveEveryEventAndSectionProduct) {
  const auto events = RemoteConfigDictionaryVariableEventShop().CreateDefaultDictionary();
  const auto shop = RemoteConfigDictionaryVariableShop().CreateDefaultDictionary();
  const auto overrides = GatherProductOverrides(events, shop);
  // Stops the test before front() would be called on an empty list.
  ASSERT_FALSE(overrides.empty());
  EXPECT_EQ(overrides.front().productId, 1279) << "the first event shop's first product";
  for (const auto& entry : overrides) ASSERT_NE(entry.data, nullptr);
}

class CleverTapOverrideParsing : public ::testing::Test {
 protected:
  // Also puts the product into the collection, because a baseId is looked up there. Each call
  // returns a new view model, even for an id used before.
  std::shared_ptr<ProductViewModel> Product(std::int64_t id) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    product->definition->id = id;
    products.Add(id, product);
    return product;
  }
  std::shared_ptr<ProductDefinitionPromotionMetadata> Promotion(ProductViewModel& product) {
    return product.definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  }
  // Applies the data and returns the product's promotion metadata. The metadata object is kept
  // between calls, so a pointer from an earlier Parse shows the values of a later one.
  std::shared_ptr<ProductDefinitionPromotionMetadata> Parse(ProductViewModel& product, const char* json) {
    ParsePromotionData(product, *Json(json), products, prefs);
    return Promotion(product);
  }

  // Declared before the engine harness, so capturing is already on while the harness is built and
  // lasts until after it is torn down.
  Engine::ConsoleCapture console;
  Engine::Testing::EngineHarness engine;
  Orvex::Core::PlayerPrefWrapper prefs;
  Orvex::Economy::ProductViewModelCollection products;
};

TEST_F(CleverTapOverrideParsing, ABaseNamingItsOwnProductOrAPairNamingEachOtherKeepsNothingAlive) {
  // A product owns its definition and, through it, the promotion metadata that points to the
  // original product. If that pointer owned its target, 50 would hold itself and 51 and 52 each
  // other, and none would ever be freed.
  std::weak_ptr<ProductViewModel> self, first, second;
  {
    auto product = Product(50);
    Parse(*product, R"({"baseId": 50, "isBestBuy": true})");
    EXPECT_EQ(Promotion(*product)->originalProduct.lock(), product);
    auto a = Product(51);
    auto b = Product(52);
    Parse(*a, R"({"baseId": 52})");
    Parse(*b, R"({"baseId": 51})");
    self = product;
    first = a;
    second = b;
  }
  // The block has dropped the local pointers and this drops those of the collection, so anything
  // still alive would be held by a promotion.
  products.Clear();
  EXPECT_TRUE(self.expired());
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(second.expired());
}

TEST_F(CleverTapOverrideParsing, EntriesSetEveryPromotionField) {
  auto base = Product(40);
  auto product = Product(41);
  // Covers both spellings of a timestamp, one as text and one as a number, and the renaming of
  // productStreakId to the field productTrackId.
  const auto promotion = Parse(*product, R"({"isBestBuy": true, "discountType": 2, "isMostPopular": true,
      "hasMinimumRatingGuarantee": true, "startTimestamp": "1700000000", "endTimestamp": 1800000000,
      "maxAvailableAmount": 3, "promotionUrl": "https://shop.example/offer", "productStreakId": 22, "baseId": 40})");
  ASSERT_NE(promotion, nullptr);
  EXPECT_TRUE(promotion->isBestBuy);
  EXPECT_EQ(promotion->discountType, DiscountType::PercentageValue);
  EXPECT_TRUE(promotion->isMostPopular);
  EXPECT_TRUE(promotion->hasMinimumRatingGuarantee);
  EXPECT_EQ(promotion->startTimestamp, 1700000000) << "a numeric text is converted";
  EXPECT_EQ(promotion->endTimestamp, 1800000000);
  EXPECT_EQ(promotion->maxAvailableAmount, 3);
  EXPECT_EQ(promotion->promotionUrl, "https://shop.example/offer");
  EXPECT_EQ(promotion->productTrackId, 22);
  EXPECT_EQ(promotion->originalProduct.lock(), base);
  EXPECT_TRUE(promotion->hasPromotion);

  // A second pass over the same product treats missing keys unevenly: the start falls back to 0,
  // while the track keeps its 22. The baseId of 0 removes the link to product 40.
  Parse(*product, R"({"baseId": 0, "isBestBuy": true})");
  EXPECT_EQ(promotion->originalProduct.lock(), nullptr) << "baseId 0 names no product";
  EXPECT_EQ(promotion->productTrackId, 22) << "no productStreakId keeps the track";
  EXPECT_EQ(promotion->startTimestamp, 0);
}

TEST_F(CleverTapOverrideParsing, HasPromotionFollowsTheWindowTheFlagsAndTheLink) {
  Product(40);
  struct Case {
    const char* data;
    bool hasPromotion;
    std::int64_t end;
  };
  // A start above 0 makes a promotion, and with no end given the end becomes 2147483647, the
  // largest signed 32-bit number. A start of 0 or -5 does not count, whatever the end. A limit
  // counts from 1, so -1 does not, and a baseId counts only if that product exists. Key names are
  // tried as written and then in all lower case.
  const Case cases[] = {
      {R"({"startTimestamp": 1700000000})", true, 2147483647},  // an open end
      {R"({"startTimestamp": 0, "endTimestamp": 1800000000})", false, 1800000000},
      {R"({"startTimestamp": -5, "endTimestamp": 1800000000})", false, 1800000000},
      {R"({"isBestBuy": false, "baseId": 0})", false, 0},
      {R"({"baseId": 40})", true, 0},
      {R"({"baseId": 999})", false, 0},  // no such product: no original
      {R"({"maxAvailableAmount": 1})", true, 0},
      {R"({"maxAvailableAmount": -1})", false, 0},
      {R"({"isMostPopular": true})", true, 0},
      {R"({"hasMinimumRatingGuarantee": true})", true, 0},
      {R"({"isBestBuy": true})", true, 0},
      {R"({"startTimestamp": "", "discountType": 1})", true, 0},  // an empty text is absent
      {R"({"promotionUrl": "https://shop.example/x"})", true, 0},
      {R"({"promotionUrl": ""})", false, 0},
      {R"({"STARTTIMESTAMP": 1, "startTimestamp": 5})", true, 2147483647},
      {R"({"starttimestamp": 7, "endTimestamp": 9})", true, 9},  // then the key in lower case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    auto product = Product(41);
    product->definition->metadata.Clear();
    const auto promotion = Parse(*product, c.data);
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(promotion->hasPromotion, c.hasPromotion);
    EXPECT_EQ(promotion->endTimestamp, c.end);
  }
}

TEST_F(CleverTapOverrideParsing, DataWithoutPromotionKeysLeavesTheMetadataAsItWas) {
  auto product = Product(41);
  auto designerSet = std::make_shared<ProductDefinitionPromotionMetadata>();
  designerSet->hasPromotion = true;
  designerSet->startTimestamp = 10;
  designerSet->discountType = DiscountType::PercentageValue;
  product->definition->metadata.AddMetadata(designerSet);

  // None of these three keys starts the promotion parsing, so the discount type and the streak id
  // are not applied either. The same discountType does take effect once a promotion key stands
  // beside it, even a startTimestamp with an empty text.
  const auto promotion = Parse(*product, R"({"discountType": 1, "productStreakId": 9, "color": "Blue"})");

  EXPECT_EQ(promotion, designerSet);
  EXPECT_TRUE(promotion->hasPromotion);
  EXPECT_EQ(promotion->startTimestamp, 10);
  EXPECT_EQ(promotion->discountType, DiscountType::PercentageValue);
  EXPECT_EQ(promotion->productTrackId, 0);

  auto bare = Product(42);
  EXPECT_NE(Parse(*bare, R"({})"), nullptr) << "the metadata is created all the same";
}

TEST_F(CleverTapOverrideParsing, AStoredLimitUnderIdAndStartWins) {
  auto product = Product(880);
  // The key is the product id followed directly by the start, so 880 and 1700000000 give
  // "8801700000000". A start one second later gives another key, finds no stored limit and uses
  // the remote 5. Without a start the key is "880" plus "0".
  prefs.SetInt("8801700000000", 2);  // id 880, start 1700000000
  EXPECT_EQ(Parse(*product, R"({"startTimestamp": 1700000000, "maxAvailableAmount": 5})")->maxAvailableAmount, 2);
  EXPECT_EQ(Parse(*product, R"({"startTimestamp": 1700000001, "maxAvailableAmount": 5})")->maxAvailableAmount, 5);
  prefs.SetInt("8800", 1);
  EXPECT_EQ(Parse(*product, R"({"maxAvailableAmount": 5})")->maxAvailableAmount, 1) << "no start reads id and 0";
}

TEST_F(CleverTapOverrideParsing, AFailureKeepsTheFieldsSetSoFarAndClearsHasPromotion) {
  auto product = Product(41);
  auto promotion = Parse(*product, R"({"isBestBuy": true, "startTimestamp": 5})");
  ASSERT_TRUE(promotion->hasPromotion);
  // Drops anything logged so far, so the single exception counted below belongs to the next parse.
  console.Clear();

  // Fields are set one after another: best buy and discount type are done before the text "yes"
  // fails as a flag. The start comes later in that order, so it keeps 5 from the first parse and
  // never becomes 99.
  promotion = Parse(*product, R"({"isBestBuy": true, "discountType": 1, "isMostPopular": "yes", "startTimestamp": 99})");

  EXPECT_TRUE(promotion->isBestBuy);
  EXPECT_EQ(promotion->discountType, DiscountType::PercentageDiscount);
  EXPECT_EQ(promotion->startTimestamp, 5) << "fields after the failure stay as they were";
  EXPECT_FALSE(promotion->hasPromotion);
  EXPECT_EQ(ExceptionTexts(console).size(), 1u);

  // Each text breaks one conversion: a word for a number, 1e30 beyond 64 bits, 3000000000 beyond
  // the 32-bit limit field, a number for a text, and a dictionary for an id.
  const char* failing[] = {R"({"startTimestamp": "soon"})", R"({"endTimestamp": 1e30})", R"({"maxAvailableAmount": 3000000000})",
                           R"({"promotionUrl": 5})", R"({"baseId": {"id": 1}})"};
  for (const char* data : failing) {
    SCOPED_TRACE(data);
    // Turns the promotion on again before each case, so a false result comes from the failure and
    // is not left over from the previous one.
    Parse(*product, R"({"isBestBuy": true})");
    EXPECT_FALSE(Parse(*product, data)->hasPromotion);
  }
}

TEST_F(CleverTapOverrideParsing, VisualDataTakesNonEmptyTextsAndTheStyleByExactName) {
  Orvex::Economy::StoreStyleDefinitionCollection styles;
  auto blue = std::make_shared<Orvex::Economy::StoreStyleDefinition>();
  blue->colorName = "Blue";
  styles.GetAll().push_back(blue);
  // The fallback is a separate object from the blue style, which lets the last check tell a
  // fallback from a style that was merely kept.
  styles._fallbackDefinition = std::make_shared<Orvex::Economy::StoreStyleDefinition>();
  auto product = Product(41);

  ParseVisualData(*product, *Json(R"({"remoteTextureUrl": "https://cdn.example/a.png", "color": "Blue"})"), &styles);
  auto visual = product->definition->metadata.GetMetadata<ProductDefinitionVisualDataMetadata>();
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(visual->remoteTextureUrl, "https://cdn.example/a.png");
  EXPECT_EQ(visual->colorDefinition, blue);

  ParseVisualData(*product, *Json(R"({"remoteTextureUrl": "", "color": ""})"), &styles);
  EXPECT_EQ(visual->remoteTextureUrl, "https://cdn.example/a.png") << "empty entries change nothing";
  EXPECT_EQ(visual->colorDefinition, blue);

  // An unknown name is not the same as an empty one. An empty color keeps the blue style, while
  // "blue" with a small b matches nothing and replaces it with the fallback.
  ParseVisualData(*product, *Json(R"({"color": "blue"})"), &styles);
  EXPECT_EQ(visual->colorDefinition, styles._fallbackDefinition) << "names compare exactly";
}

}  // namespace
}  // namespace VNT::LiveOps

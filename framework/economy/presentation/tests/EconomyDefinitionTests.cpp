/*
 * Checks the economy definitions in two ways. The first tests build them in memory and cover web
 * shop addresses, the time windows of stores and entries, and lookups by tag and name. The last
 * one loads the project's own configuration through the asset registry, with its fixture pointing
 * the content path there and restoring it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetReader.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/content/presentation/core/DefinitionFields.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/EconomyPresentationAssetTypes.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"

namespace Orvex::Economy::Testing {
namespace {

TEST(WebShopAddress, IsBuiltOnTheProductionBaseWithTheSkuAndRedirectEscaped) {
  OrvexEconomyStoreConfiguration configuration;
  // The two bases differ, so the expected addresses also show that the production one was taken.
  configuration.stagingExternalStoreBaseUrl = "https://staging.shop.invalid/buy";
  configuration.productionExternalStoreBaseUrl = "https://shop.example/buy";
  configuration.externalStoreRedirectDeeplink = std::make_shared<Presentation::DeeplinkDefinition>();
  configuration.externalStoreRedirectDeeplink->url = "vnt://shop?tab=2";
  struct Case {
    const char* name;
    std::int64_t userId, productId;
    std::string sku;
    std::string expected;
  };
  // A product id of 0 and an empty sku leave their parameters out. The order is user, sku,
  // product, redirect. Escaping works per byte: a space becomes %20, & becomes %26, and the two
  // UTF-8 bytes of the accented letter become %C3%A9.
  const Case cases[] = {
      {"sku with query characters", 7, 0, "gold pack&x=1",
       "https://shop.example/buy?user_id=7&sku=gold%20pack%26x%3D1&redirect_url=vnt%3A%2F%2Fshop%3Ftab%3D2"},
      {"user alone", 7, 0, "", "https://shop.example/buy?user_id=7&redirect_url=vnt%3A%2F%2Fshop%3Ftab%3D2"},
      {"product and sku", 42, 7, "S1", "https://shop.example/buy?user_id=42&sku=S1&product_id=7&redirect_url=vnt%3A%2F%2Fshop%3Ftab%3D2"},
      {"utf-8 sku", 1, 0, "gemme\xC3\xA9", "https://shop.example/buy?user_id=1&sku=gemme%C3%A9&redirect_url=vnt%3A%2F%2Fshop%3Ftab%3D2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(configuration.GetExternalShopUrl(c.userId, c.productId, c.sku), c.expected);
  }
  // Leaving out the product and sku must give the same address as passing 0 and an empty sku.
  EXPECT_EQ(configuration.GetExternalShopUrl(7), cases[1].expected);
  // With an empty link the redirect parameter stays in the address and just has no value.
  configuration.externalStoreRedirectDeeplink->url.clear();
  EXPECT_EQ(configuration.GetExternalShopUrl(7), "https://shop.example/buy?user_id=7&redirect_url=");
}

std::shared_ptr<StoreSpecialPeriodMetadata> Period(std::int32_t duration) {
  auto period = std::make_shared<StoreSpecialPeriodMetadata>();
  period->spendingPeriodDuration = duration;
  return period;
}

// A special period covers the last seconds of the store's window. With the end at 10,000, the 3600
// period starts at 6,400 and the 600 one at 9,400, and where both hold the shorter wins.
TEST(StoreDefinitions, TheShortestSpecialPeriodHoldingNowWinsAndNoneWithoutAWindow) {
  StoreDefinition store;
  auto longer = Period(3600), shorter = Period(600);
  store.metadata.AddMetadata(longer);
  store.metadata.AddMetadata(shorter);
  // Starts out non-null, so the null check below proves that a failed search clears the output
  // argument.
  std::shared_ptr<StoreSpecialPeriodMetadata> found = longer;
  EXPECT_FALSE(store.TryGetActiveSpecialPeriod(9400, found));  // no window
  EXPECT_EQ(found, nullptr);

  auto window = std::make_shared<IsTemporarilyAvailableStoreMetadata>();
  window->startTimestamp = 0;
  window->endTimestamp = 10'000;
  store.metadata.AddMetadata(window);
  struct Case {
    std::int64_t now;
    std::shared_ptr<StoreSpecialPeriodMetadata> expected;
  };
  // The values sit on both sides of each edge. A period includes its first second, and the
  // window's end at 10,000 is already outside.
  const Case cases[] = {{6'399, nullptr}, {6'400, longer}, {9'399, longer}, {9'400, shorter}, {9'999, shorter}, {10'000, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(store.TryGetActiveSpecialPeriod(c.now, found), c.expected != nullptr);
    EXPECT_EQ(found, c.expected);
  }
}

TEST(StoreDefinitions, StoresByTagIgnoreCaseStylesByNameDoNotAndEntriesFollowTheirWindow) {
  StoreDefinitionCollection stores;
  auto off = std::make_shared<StoreDefinition>();
  off->tag = "shop";
  auto shop = std::make_shared<StoreDefinition>();
  shop->tag = "shop";
  shop->isEnabled = true;
  // Both stores share this window, so the enabled flag alone explains why the search by time skips
  // the first one.
  auto window = std::make_shared<IsTemporarilyAvailableStoreMetadata>();
  window->startTimestamp = 100;
  window->endTimestamp = 200;
  off->metadata.AddMetadata(window);
  shop->metadata.AddMetadata(window);
  stores.GetAll() = {off, shop};
  EXPECT_EQ(stores.GetByTag("SHOP"), off);  // the first, enabled or not
  EXPECT_EQ(stores.GetByTag("market"), nullptr);
  // The end second still counts here, unlike for special periods: 200 finds the store and 201 does
  // not.
  EXPECT_EQ(stores.GetActiveWithPrimaryCurrency(200), shop);
  EXPECT_EQ(stores.GetActiveWithPrimaryCurrency(201), nullptr);

  StoreStyleDefinitionCollection styles;
  auto blue = std::make_shared<StoreStyleDefinition>();
  blue->colorName = "Blue";
  styles._fallbackDefinition = std::make_shared<StoreStyleDefinition>();
  styles.GetAll() = {blue};
  EXPECT_EQ(styles.GetByName("Blue"), blue);
  // Style names must match exactly, and a miss yields the fallback where a missing store tag
  // yields null.
  EXPECT_EQ(styles.GetByName("blue"), styles._fallbackDefinition);

  StoreProductDefinition entry;
  entry.isTemporarilyAvailable = true;
  entry.startTimestamp = 10;
  entry.endTimestamp = 20;
  // Time 15 lies inside the window of 10 to 20, so only the disabled flag can make this false.
  EXPECT_FALSE(entry.IsActive(15));  // disabled
  entry.isEnabled = true;
  EXPECT_TRUE(entry.IsActive(10));
  EXPECT_TRUE(entry.IsActive(20));
  EXPECT_FALSE(entry.IsActive(21));
}

// The project's definition data (data/config) against the stand-in's default content.
class EconomyDefinitionData : public EconomyPresentationTest {
 protected:
  void SetUp() override {
    EconomyPresentationTest::SetUp();
    // Saved before the path is replaced, because TearDown needs the old value.
    previousContentPath = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    RegisterEconomyPresentationAssetTypes();
    // The products' app-store entries are the shop's metadata, above this library; any entry stands in.
    Content::RegisterMetadataType("ProductDefinitionIAPMetadata", [](const Engine::AssetReader&) {
      struct Store : Core::IOrvexMetadata {};
      return std::static_pointer_cast<Core::IOrvexMetadata>(std::make_shared<Store>());
    });
  }
  void TearDown() override {
    // The content path is static, so without this step later tests would read the project's data.
    Engine::ConfigAssetFiles::SetContentPath(previousContentPath);
    EconomyPresentationTest::TearDown();
  }
  std::string previousContentPath;
};

TEST_F(EconomyDefinitionData, EveryCurrencyOfTheDataSetHasItsOwnDefinitionAndTheWebShopHasItsAddress) {
  // Load returns a general asset pointer, and the cast gives null for any other type, so the
  // ASSERT covers both a missing and a mistyped asset.
  auto currencies = std::dynamic_pointer_cast<CurrencyDefinitionCollection>(Core::ConfigAssetRegistry::Load("CurrencyDefinitionCollection"));
  ASSERT_TRUE(currencies);
  ASSERT_TRUE(currencies->GetFallback());
  for (std::int64_t id : {1, 2, 3, 4}) {
    SCOPED_TRACE(id);
    auto definition = currencies->GetById(id);
    ASSERT_TRUE(definition);
    EXPECT_FALSE(definition->localizedName.TableEntryReference().empty());
    EXPECT_TRUE(definition->smallIcon);
  }
  EXPECT_TRUE(currencies->GetById(2)->isPurchasable);
  EXPECT_TRUE(currencies->GetById(4)->requiresVideo);
  auto products = std::dynamic_pointer_cast<ProductDefinitionCollection>(Core::ConfigAssetRegistry::Load("ProductDefinitionCollection"));
  ASSERT_TRUE(products);
  EXPECT_TRUE(products->GetFallback());
  auto styles = std::dynamic_pointer_cast<StoreStyleDefinitionCollection>(Core::ConfigAssetRegistry::Load("StoreStyleDefinitionCollection"));
  ASSERT_TRUE(styles);
  EXPECT_TRUE(styles->_fallbackDefinition);
  auto shop = OrvexEconomyStoreConfiguration::instance();
  ASSERT_TRUE(shop);
  ASSERT_TRUE(shop->externalStoreRedirectDeeplink);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. It
  // fixes the base, the user and the link's scheme, and leaves the rest of the deeplink free to
  // change in the data.
  EXPECT_EQ(shop->GetExternalShopUrl(7).rfind(shop->productionExternalStoreBaseUrl + "?user_id=7&redirect_url=vnt%3A%2F%2F", 0), 0u);
}

}  // namespace
}  // namespace Orvex::Economy::Testing

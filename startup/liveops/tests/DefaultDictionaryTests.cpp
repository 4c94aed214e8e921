/*
 * Pins the default dictionaries that the remote config variables build, so that a changed key,
 * value or order fails a test. The first tests call CreateDefaultDictionary on plain variables,
 * step into nested dictionaries with At and compare names with Keys. Tiles and community missions
 * depend on settings, so the asset tests write those settings first and load the variable from
 * them. The last test puts seven variables through the text converter to show that every call
 * builds its own dictionary.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigDictionaryVariableCommunityMissions.h"
#include "startup/liveops/RemoteConfigDictionaryVariableEventShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariablePackRewardedVideo.h"
#include "startup/liveops/RemoteConfigDictionaryVariableProductTrack.h"
#include "startup/liveops/RemoteConfigDictionaryVariableShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTiles.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTriggeredOffers.h"
#include "startup/liveops/tests/LiveOpsTestSupport.h"
#include "engine/base/Exceptions.h"

namespace VNT::LiveOps {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

// The result shares the nested dictionary with its parent and is no copy. Because it also holds
// ownership, calls can be nested without keeping the dictionaries in between.
std::shared_ptr<Dictionary> At(const Dictionary& dictionary, std::string_view key) {
  return dictionary.At(key).As<std::shared_ptr<Dictionary>>();
}

// Returns the keys in iteration order, so comparing the result checks the order of the entries as
// well as their presence.
std::vector<std::string> Keys(const Dictionary& dictionary) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dictionary) keys.push_back(key);
  return keys;
}

// Both ends are included: Ids(465, 476) gives twelve ids. If `first` is greater than `last` the
// result is empty.
std::vector<std::string> Ids(std::int32_t first, std::int32_t last) {
  std::vector<std::string> ids;
  for (std::int32_t id = first; id <= last; ++id) ids.push_back(std::to_string(id));
  return ids;
}

// Joins runs and single ids in the order given, without sorting or removing duplicates.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(DefaultDictionaries, TheShopHasItsTenSectionsWithTheirPrioritiesAndProducts) {
  const auto shop = RemoteConfigDictionaryVariableShop().CreateDefaultDictionary();
  struct Section {
    const char* name;
    bool isEnabled;
    std::int32_t priority;
    std::size_t products;  // 0: no "products" entry
    std::vector<std::string> enabled;
  };
  // Listed in the dictionary's own order, which is not the order of priority: "consumables" has 7
  // but follows "energy" with 8, and shares its 7 with "goldbars".
  const Section sections[] = {
      {"free", true, 0, 2, {"480"}},
      {"free_multistep", true, 2, 25, {"239", "309", "489", "488"}},
      {"rewards", true, 3, 0, {}},
      {"promotions", true, 4, 52, {}},
      {"packs", true, 5, 14, {"293", "294", "295"}},
      {"premiumpacks", true, 6, 91, {"300", "301"}},
      {"goldbars", true, 7, 18, {"250", "251", "252", "253", "254", "255"}},
      {"energy", true, 8, 2, {"288", "289"}},
      {"consumables", true, 7, 2, {"492", "493"}},
      {"externalshop", false, 9, 0, {}},
  };
  // Has to stop the test on failure, because the loop below takes one element of `sections` for
  // each entry and would read past the array's end if the shop had more than ten.
  ASSERT_EQ(shop->Count(), 10u);
  std::size_t index = 0;
  for (const auto& [name, value] : *shop) {
    const Section& expected = sections[index++];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(name, expected.name);
    const auto section = value.As<std::shared_ptr<Dictionary>>();
    EXPECT_EQ(section->At("isEnabled").As<bool>(), expected.isEnabled);
    EXPECT_EQ(section->At("priority").As<std::int32_t>(), expected.priority);
    // Applies to "rewards" and "externalshop". Their full key list is compared, so an empty
    // "products" entry would fail too.
    if (expected.products == 0) {
      EXPECT_EQ(Keys(*section), (std::vector<std::string>{"isEnabled", "priority"})) << "no products key at all";
      continue;
    }
    const auto products = At(*section, "products");
    EXPECT_EQ(products->Count(), expected.products);
    // Collected in the dictionary's order, so the expected lists pin that order as well; in
    // "free_multistep", 489 comes before 488.
    std::vector<std::string> enabled;
    for (const auto& [id, product] : *products)
      if (product.As<std::shared_ptr<Dictionary>>()->At("isEnabled").As<bool>()) enabled.push_back(id);
    EXPECT_EQ(enabled, expected.enabled);
  }

  const auto promotions = At(*At(*shop, "promotions"), "products");
  // The runs and single ids add up to the 52 products expected above: 12 + 4 + 4 + 4 + 5 + 4 + 6 +
  // 7 + 6.
  EXPECT_EQ(Keys(*promotions),
            Concat({Ids(465, 476), Ids(607, 610), Ids(735, 738), Ids(753, 756), {"761", "784", "785", "833", "834"},
                    Ids(872, 875), Ids(955, 960), Ids(1373, 1379), {"1292", "1382", "1631", "1635", "1749", "1750"}}));
  EXPECT_EQ(At(*promotions, "1379")->At("priority").As<std::int32_t>(), 46);
  // 1379 is the 46th key and has priority 46. The next four keys are the track entries, each with
  // priority 1, and they are left out of the count: 1750 is the 52nd key but has 48.
  EXPECT_EQ(At(*promotions, "1750")->At("priority").As<std::int32_t>(), 48);
  const std::vector<std::string> shopEntry{"isEnabled",      "priority",           "isBestBuy",  "discountType",
                                           "isMostPopular",  "hasMinimumRatingGuarantee", "startTimestamp",
                                           "endTimestamp",   "maxAvailableAmount", "baseId",     "color",
                                           "remoteTextureUrl", "promotionUrl"};
  EXPECT_EQ(Keys(*At(*promotions, "465")), shopEntry);
  std::vector<std::string> trackEntry = shopEntry;
  // Index 10 is the place of "color", so the streak id lands between "baseId" and "color". Track
  // entries differ from the others by this one key.
  trackEntry.insert(trackEntry.begin() + 10, "productStreakId");
  const std::pair<const char*, std::int32_t> tracks[] = {{"1292", 23}, {"1382", 30}, {"1631", 33}, {"1635", 34}};
  for (const auto& [id, streak] : tracks) {
    const auto entry = At(*promotions, id);
    EXPECT_EQ(Keys(*entry), trackEntry) << id;
    EXPECT_EQ(entry->At("productStreakId").As<std::int32_t>(), streak);
    EXPECT_EQ(entry->At("priority").As<std::int32_t>(), 1);
  }
  const auto premium = At(*At(*shop, "premiumpacks"), "products");
  EXPECT_EQ(At(*premium, "818")->At("priority").As<std::int32_t>(), 49);
  EXPECT_EQ(At(*premium, "1123")->At("priority").As<std::int32_t>(), 35);
  EXPECT_EQ(At(*premium, "1647")->At("priority").As<std::int32_t>(), 34);
  // Checks that the last premium pack is in place; together with the count of 91 this notices
  // entries appended or lost at the end.
  EXPECT_EQ(Keys(*premium).back(), "1739");
  // "free" has two products and 480 is the enabled one, so this is its disabled entry, read for
  // its default values.
  const auto entry = At(*At(*At(*shop, "free"), "products"), "781");
  EXPECT_EQ(entry->At("discountType").As<std::int32_t>(), 0);
  EXPECT_EQ(entry->At("color").As<std::string>(), "");
}

TEST(DefaultDictionaries, EventShopsAreDisabledWithEnabledProductsInTheirPositionsAndFiveDeepLinks) {
  const auto events = RemoteConfigDictionaryVariableEventShop().CreateDefaultDictionary();
  EXPECT_EQ(Keys(*events), (std::vector<std::string>{"15", "16", "21", "29", "31", "37"}));
  // One list for each event, in the order of the keys above, since the loop pairs them by index. A
  // product may be in several shops: 1605 is in the first and the fourth.
  const std::vector<std::string> products[] = {
      {"1279", "1283", "1249", "1250", "1251", "1252", "1253", "1597", "1598", "1599", "1600", "1254", "1255", "1256",
       "1257", "1605"},
      Concat({{"801"}, Ids(1293, 1305), {"1604"}}),
      Ids(1508, 1521),
      Concat({Ids(1351, 1364), {"1605"}}),
      Concat({{"941", "1383"}, Ids(1400, 1405), {"1399", "1395", "1255", "1257", "1604"}}),
      Ids(1680, 1689),
  };
  std::size_t index = 0;
  for (const auto& [currency, value] : *events) {
    SCOPED_TRACE(currency);
    // Each event wraps its content in a single nested dictionary under "Shop".
    const auto shop = At(*value.As<std::shared_ptr<Dictionary>>(), "Shop");
    EXPECT_EQ(Keys(*shop), (std::vector<std::string>{"isEnabled", "currency", "startTimestamp", "earnTimestamp",
                                                      "endTimestamp", "name", "description", "promoImage", "products",
                                                      "deeplinks"}));
    EXPECT_FALSE(shop->At("isEnabled").As<bool>());
    // The shop's own currency field is 0 and does not repeat the outer key, such as "15".
    EXPECT_EQ(shop->At("currency").As<std::int32_t>(), 0);
    const auto entries = At(*shop, "products");
    EXPECT_EQ(Keys(*entries), products[index++]);
    std::int32_t position = 0;
    for (const auto& [id, product] : *entries) {
      const auto entry = product.As<std::shared_ptr<Dictionary>>();
      EXPECT_TRUE(entry->At("isEnabled").As<bool>());
      // Priorities start at 0 and follow the position in the list, not the id: in the first shop
      // 1279 has 0, 1283 has 1 and 1249 has 2.
      EXPECT_EQ(entry->At("priority").As<std::int32_t>(), position++);
      // The entries of the main shop end with "promotionUrl"; here that key is absent and
      // "description" comes last.
      EXPECT_FALSE(entry->ContainsKey("promotionUrl"));
      EXPECT_EQ(Keys(*entry).back(), "description");
      EXPECT_EQ(entry->At("description").As<std::string>(), "product");
    }
    const auto deeplinks = At(*shop, "deeplinks");
    EXPECT_EQ(Keys(*deeplinks), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(deeplinks->At("4").As<std::string>(), "vnt://producttrack?currencyIdentifier=22");
  }
}

TEST(DefaultDictionaries, ProductTracksPacksAndTriggeredOffersHoldTheirValues) {
  const auto tracks = RemoteConfigDictionaryVariableProductTrack().CreateDefaultDictionary();
  EXPECT_EQ(Keys(*tracks), (std::vector<std::string>{"22", "23", "28", "30", "33", "34"}));
  // The outer key names the track, and the track's content lies one level down under
  // "ProductTrack".
  const auto track28 = At(*At(*tracks, "28"), "ProductTrack");
  EXPECT_EQ(track28->At("currency").As<std::int64_t>(), 23) << "track 28 is of currency 23";
  EXPECT_EQ(track28->At("style").As<std::string>(), "default");
  const auto products22 = At(*At(*At(*tracks, "22"), "ProductTrack"), "products");
  EXPECT_EQ(Keys(*products22), Concat({Ids(1161, 1167), Ids(1694, 1721)}));
  // 1167 ends the first run of ids and 1694 starts the second, so these two checks sit on both
  // sides of the change from enabled to disabled.
  EXPECT_TRUE(At(*products22, "1167")->At("isEnabled").As<bool>());
  EXPECT_FALSE(At(*products22, "1694")->At("isEnabled").As<bool>());
  // Seven ids, 1161 to 1167, come before this one, so its position counted from 0 is 7.
  EXPECT_EQ(At(*products22, "1694")->At("priority").As<std::int32_t>(), 7) << "positions run on across the runs";

  const auto packs = RemoteConfigDictionaryVariablePackRewardedVideo().CreateDefaultDictionary();
  // This dictionary is flat, with a number directly under each id. Its keys are not sorted: 13711
  // stands before 13613.
  EXPECT_EQ(Keys(*packs), (std::vector<std::string>{"11", "12", "13", "65", "116", "13711", "13613", "13614", "13615",
                                                     "13671"}));
  EXPECT_EQ(packs->At("65").As<std::int32_t>(), 567);
  EXPECT_EQ(packs->At("13613").As<std::int32_t>(), 481);

  const auto offers = RemoteConfigDictionaryVariableTriggeredOffers().CreateDefaultDictionary();
  EXPECT_EQ(Keys(*At(*offers, "currency")), (std::vector<std::string>{"878", "879"}));
  EXPECT_EQ(Keys(*At(*offers, "tier")), (std::vector<std::string>{"880", "881", "882", "883", "884"}));
  for (const char* kind : {"currency", "tier"}) {
    // The pointer returned by At is a temporary; `offers` is what keeps the nested dictionary
    // alive while the loop runs.
    for (const auto& [id, offer] : *At(*offers, kind)) {
      const auto entry = offer.As<std::shared_ptr<Dictionary>>();
      EXPECT_EQ(entry->At("offerCooldown").As<std::int32_t>(), 86400) << id;
    }
  }
  EXPECT_EQ(At(*At(*offers, "currency"), "879")->At("exclusiveAmountThreshold").As<std::int32_t>(), 300);
  const auto top = At(*At(*offers, "tier"), "884");
  EXPECT_EQ(top->At("discountPercentage").As<std::int32_t>(), 5);
  // The lower and the upper bound are both 1, so this offer covers a single tier level.
  EXPECT_EQ(top->At("minTierLevel").As<std::int32_t>(), 1);
  EXPECT_EQ(top->At("maxTierLevel").As<std::int32_t>(), 1);
}

// Takes WriteVariable and Load from its base: the first stores settings under a name, the second
// reads a variable back from them.
class DefaultDictionaryAssetTest : public Testing::LiveOpsTest {};

TEST_F(DefaultDictionaryAssetTest, TilesAndCommunityMissionsTakeTheirImageAddressesFromTheirSettings) {
  WriteVariable("Promotions", "RemoteConfigDictionaryVariableTiles",
                R"("_amount": 3, "_imageUrl": "https://assets.example.invalid/tile.png")");
  const auto tiles = Load<RemoteConfigDictionaryVariableTiles>("Promotions")->value;
  EXPECT_EQ(Keys(*tiles), (std::vector<std::string>{"0", "1", "2"}));
  for (std::int32_t i = 0; i < 3; ++i) {
    const auto tile = At(*tiles, std::to_string(i));
    // The keys count from 0 but the priorities from 1, so tile "0" has priority 1 and tile "2" has
    // priority 3.
    EXPECT_EQ(tile->At("priority").As<std::int32_t>(), i + 1);
    EXPECT_FALSE(tile->At("isEnabled").As<bool>());
    EXPECT_EQ(tile->At("url").As<std::string>(), "https://assets.example.invalid/tile.png");
    EXPECT_EQ(tile->At("deeplink").As<std::string>(), "vnt://shop");
  }
  // Without any settings there are no tiles, and the value is an empty dictionary rather than
  // null.
  WriteVariable("NoTiles", "RemoteConfigDictionaryVariableTiles");
  EXPECT_EQ(Load<RemoteConfigDictionaryVariableTiles>("NoTiles")->value->Count(), 0u);

  WriteVariable("CommunityMissions", "RemoteConfigDictionaryVariableCommunityMissions",
                R"("_promoImageUrl": "https://assets.example.invalid/missions.png")");
  const auto missions = At(*At(*Load<RemoteConfigDictionaryVariableCommunityMissions>("CommunityMissions")->value, "1"),
                           "communityMissions");
  EXPECT_EQ(missions->At("promoImage").As<std::string>(), "https://assets.example.invalid/missions.png");
  EXPECT_EQ(missions->At("currency").As<std::int64_t>(), 22);
  EXPECT_EQ(missions->At("claimTimestamp").As<std::int32_t>(), 2);
  EXPECT_EQ(Keys(*At(*missions, "products")), (std::vector<std::string>{"1470", "1471", "1472", "1473"}));
  // The fourth product has priority 3, which counts from 0, unlike the tiles above.
  EXPECT_EQ(At(*At(*missions, "products"), "1473")->At("priority").As<std::int32_t>(), 3);

  // Two addresses have a scheme other than https and the third has no host. Each one already fails
  // while the asset loads, before a dictionary is asked for.
  for (const char* address : {"http://assets.example.invalid/tile.png", "file:///etc/passwd", "https://"}) {
    // The raw string ends with an opening quote, so the address follows it directly and the last
    // piece closes the quote.
    WriteVariable("Bad", "RemoteConfigDictionaryVariableTiles", std::string(R"("_imageUrl": ")") + address + "\"");
    EXPECT_THROW(Orvex::Core::ConfigAssetRegistry::Load("Bad"), Engine::FormatException) << address;
  }
}

TEST_F(DefaultDictionaryAssetTest, EachCallBuildsAnEqualNewDictionaryThatChangesLeaveAlone) {
  // An amount above 0 is needed here, because the loop below takes the first entry of each
  // dictionary and an empty one has none.
  WriteVariable("Promotions", "RemoteConfigDictionaryVariableTiles", R"("_amount": 2, "_imageUrl": "https://a.invalid/t.png")");
  WriteVariable("CommunityMissions", "RemoteConfigDictionaryVariableCommunityMissions");
  const std::shared_ptr<RemoteConfigDictionaryVariable> variables[] = {
      std::make_shared<RemoteConfigDictionaryVariableShop>(),
      std::make_shared<RemoteConfigDictionaryVariableEventShop>(),
      std::make_shared<RemoteConfigDictionaryVariableProductTrack>(),
      Load<RemoteConfigDictionaryVariableCommunityMissions>("CommunityMissions"),
      std::make_shared<RemoteConfigDictionaryVariablePackRewardedVideo>(),
      std::make_shared<RemoteConfigDictionaryVariableTriggeredOffers>(),
      Load<RemoteConfigDictionaryVariableTiles>("Promotions"),
  };
  for (const auto& variable : variables) {
    const auto first = variable->CreateDefaultDictionary();
    // Written before the changes, so this text stands for the untouched defaults.
    const std::string text = NestedDictionaryConverter::Write(*first);
    // Change the first one, at the top and deep inside.
    const auto& [key, value] = *first->begin();
    // The rewarded video packs hold plain numbers, so for them only the top-level change below
    // applies. For a nested value, this change would show up in `second` if two calls shared the
    // inner dictionary.
    if (value.Kind() == ValueKind::Dictionary) value.As<std::shared_ptr<Dictionary>>()->Set("changed", Value(true));
    first->Set("changed", Value(1));
    const auto second = variable->CreateDefaultDictionary();
    EXPECT_EQ(NestedDictionaryConverter::Write(*second), text) << key;
    // Shows that the changes do reach the written text. Without this, the comparison above would
    // also pass if the converter left them out.
    EXPECT_NE(NestedDictionaryConverter::Write(*first), text);
  }
}

}  // namespace
}  // namespace VNT::LiveOps

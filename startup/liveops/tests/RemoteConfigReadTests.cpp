/*
 * Checks how a RemoteConfigCollection answers reads by name and type and by dotted key path, and
 * then that the game's own configuration carries the names and types the features ask for. The
 * first fixture writes small variable files and one stored dictionary, then loads a collection
 * over them, since variables take their stored values while loading. The second starts with no
 * files of its own and points the loader at the real content directory. An unknown name or a wrong
 * variable type yields an empty value or the caller's default, while a key path that meets a value
 * of the wrong type inside a dictionary throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "startup/liveops/tests/LiveOpsTestSupport.h"
#include "engine/base/Exceptions.h"

namespace VNT::LiveOps {
namespace {

using Engine::PlayerPrefs;
using Orvex::Core::Dictionary;

class RemoteConfigReadTest : public Testing::LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    // The items name asset files, while readers ask by variable name. "Twin" and "Twin.Text" are
    // two items with one name, so their order here decides which of them answers.
    WriteAsset("Collection", "RemoteConfigCollection",
               R"({"items": ["Twin", "Twin.Text", "Shop", "Paths", "Indexes", "Flag"]})");
    WriteVariable("Twin", "RemoteConfigIntVariable", R"("defaultValue": 12)");
    // A second variable of the same name and another type.
    WriteAsset("Twin.Text", "RemoteConfigStringVariable", R"({"variableName": "Twin", "defaultValue": "second"})");
    WriteVariable("Shop", "RemoteConfigDictionaryVariableShop");
    WriteVariable("Paths", "RemoteConfigDictionaryVariableTiles");
    WriteVariable("Indexes", "RemoteConfigDictionaryToIntListVariable", R"("defaultValue": [4])");
    WriteVariable("Flag", "RemoteConfigBoolVariable", R"("defaultValue": true)");
    // Stored before the load below. It holds an empty key, a text and a null, one for each special
    // step of the key path test.
    PlayerPrefs::SetString("Paths", R"({"a": {"": {"b": 1}, "b": 2, "text": "x", "none": null}})");
    collection = Load<RemoteConfigCollection>("Collection");
  }
  std::shared_ptr<RemoteConfigCollection> collection;
};

TEST_F(RemoteConfigReadTest, OnlyTheFirstVariableOfANameAnswersAndOnlyInItsOwnType) {
  EXPECT_EQ(collection->GetValue<std::int32_t>("Twin"), 12);
  // Had the search gone on to the next variable of that name, this would read "second".
  EXPECT_EQ(collection->GetValue<std::string>("Twin"), "") << "the second Twin is never asked";
  EXPECT_EQ(collection->GetValue<std::int64_t>("Twin"), 0) << "a 32-bit variable read as 64-bit";
  EXPECT_EQ(collection->GetValue<float>("Twin"), 0.0f);
  EXPECT_FALSE(collection->GetValue<bool>("twin")) << "names compare case-sensitively";
  EXPECT_TRUE(collection->GetValue<bool>("Flag"));
  // A true flag is not turned into 1.
  EXPECT_EQ(collection->GetValue<std::int32_t>("Flag"), 0);
  EXPECT_EQ(collection->GetValue<std::shared_ptr<Dictionary>>("Flag"), nullptr);
  EXPECT_EQ(collection->GetValue<std::vector<std::int32_t>>("Indexes"), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(collection->GetValue<std::string>("Nobody"), "");
  // Comparing shared pointers compares addresses, so this asks for the same object and not for
  // equal contents.
  EXPECT_EQ(collection->GetValue<std::shared_ptr<Dictionary>>("Shop"), collection->GetValue<std::shared_ptr<Dictionary>>("Shop"))
      << "readers share the variable's dictionary";
}

TEST_F(RemoteConfigReadTest, KeyPathsWalkTheDictionaryVariables) {
  // The default passed is the opposite of the stored value here and in the next line, so a pass
  // proves a real read. In the lines after it the default is true, which an empty bool could not
  // give.
  EXPECT_TRUE(collection->GetValueByKeyPath<bool>("Shop", "free.isEnabled", false));
  EXPECT_FALSE(collection->GetValueByKeyPath<bool>("Shop", "externalshop.isEnabled", true));
  EXPECT_TRUE(collection->GetValueByKeyPath<bool>("Shop", "free.nothing", true)) << "an unknown last segment";
  EXPECT_TRUE(collection->GetValueByKeyPath<bool>("Nobody", "free.isEnabled", true)) << "an unknown variable";
  EXPECT_TRUE(collection->GetValueByKeyPath<bool>("Flag", "free.isEnabled", true)) << "no dictionary variable";
  EXPECT_TRUE(collection->GetValueByKeyPath<bool>("Shop", "nothing.isEnabled", true)) << "an unknown intermediate";
  EXPECT_EQ(collection->GetValueByKeyPath<std::int32_t>("Shop", "free.products.480.priority", 0), 1);
  // The path splits into "a", "" and "b" and ends at 1. If the empty segment were dropped it would
  // be "a.b", which is 2.
  EXPECT_EQ(collection->GetValueByKeyPath<std::int64_t>("Paths", "a..b", 0), 1) << "the empty segment is a key";
  EXPECT_EQ(collection->GetValueByKeyPath<std::int64_t>("Paths", "a.b", 0), 2);
  EXPECT_EQ(collection->GetValueByKeyPath<std::int64_t>("Paths", "a.none.b", 5), 5) << "a null intermediate";
  EXPECT_THROW(collection->GetValueByKeyPath<bool>("Paths", "a.text.b", false), Engine::InvalidCastException)
      << "a text intermediate";
  // Whole numbers in stored JSON are read as 64-bit, so asking for 32 bits is a type mismatch even
  // though 2 would fit.
  EXPECT_THROW(collection->GetValueByKeyPath<std::int32_t>("Paths", "a.b", 0), Engine::InvalidCastException)
      << "no conversion of the last value";
  EXPECT_EQ(collection->GetValueByKeyPath<std::string>("Paths", "a.text", ""), "x");
}

}  // namespace
}  // namespace VNT::LiveOps

namespace VNT::LiveOps {
namespace {

class RemoteConfigDataFileTest : public Testing::LiveOpsTest {};

TEST_F(RemoteConfigDataFileTest, TheGamesCollectionCarriesEveryNameTheFeaturesReadWithItsType) {
  // Has to precede the load, which looks for its asset in this directory.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  auto collection = Load<RemoteConfigCollection>("RemoteConfigCollection");
  ASSERT_TRUE(collection);
  // The first variable of each name the features read, by its value type.
  const auto typeOf = [&](const std::string& name) -> std::optional<Engine::TypeId> {
    // Stops at the first match, as GetValue does, so a later variable of the same name cannot hide
    // a wrong type. A name that is not found gives nullopt, which equals no type and fails the
    // comparison.
    for (const auto& variable : collection->GetAll())
      if (variable && variable->variableName == name) return variable->ValueType();
    return std::nullopt;
  };
  for (const char* name : {"RV.Energy.isEnabled", "Season.WeekendLeague.Active", "AB.PackExperienceEnabled",
                           "Roster.SumRating", "SeasonReset.Trackers.Active", "PlayerDetails.City"})
    EXPECT_EQ(typeOf(name), Engine::TypeOf<bool>()) << name;
  for (const char* name : {"ShopExternal.Background", "ShopSection.Order", "PTC.Order", "Missions.Order",
                           "Missions.ExcludedCollectionsForEventIndicator", "Market.Filters", "SeasonReset.Timer",
                           "AllowedExternalPurchaseCountries"})
    EXPECT_EQ(typeOf(name), Engine::TypeOf<std::string>()) << name;
  for (const char* name : {"Shop", "Event", "ProductTrack", "CommunityMissions", "PackRewardedVideo", "Promotions"})
    EXPECT_EQ(typeOf(name), Engine::TypeOf<std::shared_ptr<Dictionary>>()) << name;
  EXPECT_EQ(collection->GetValue<std::string>("ShopSection.Order").substr(0, 5), "free,");
  // The type alone does not show that there is a dictionary; the pointer could still be null.
  for (const char* name : {"Shop", "Event", "ProductTrack", "CommunityMissions", "PackRewardedVideo", "Promotions"})
    EXPECT_TRUE(collection->GetValue<std::shared_ptr<Dictionary>>(name)) << name;
  EXPECT_EQ(collection->GetValueByKeyPath<std::int32_t>("PackRewardedVideo", "65", 0), 567);
  EXPECT_EQ(collection->GetValue<std::shared_ptr<Dictionary>>("Promotions")->Count(), 3u);
  // rfind from position 0 can match only at the start, so 0 means the text begins with the prefix.
  // A missing path gives the empty default and fails.
  EXPECT_EQ(collection->GetValueByKeyPath<std::string>("CommunityMissions", "1.communityMissions.promoImage", "").rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace VNT::LiveOps

// The rating badge's levels and the card rarity definitions: the style lookup by limit, the badge's
// sprite and text, the five rarity lookups, and both assets read from their data files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/ui/UIKitAssetTypes.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "game/ui/rating/RatingView.h"

namespace VNT::UI {
namespace {

using Orvex::Content::Quality;
using Orvex::Content::Rarity;
using Size = RatingSpriteDefinition::Size;

// The sprite's name serves as its identity: the tests compare names instead of sprite pointers.
std::shared_ptr<Orvex::UI::SpriteStyleDefinition> Style(const std::string& sprite, Engine::Color color) {
  auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
  style->sprite = Engine::Sprite::Create({.name = sprite});
  style->color = color;
  return style;
}

// Limits listed out of order: 75, 0, 85, 65.
std::shared_ptr<RatingSpriteCollection> Levels() {
  auto collection = std::make_shared<RatingSpriteCollection>();
  for (int limit : {75, 0, 85, 65}) {
    RatingSpriteDefinition entry;
    entry.limit = limit;
    // Size and limit both go into the name, so "small 75" shows which entry was picked and which
    // of its two styles was returned.
    entry.smallDefinition = Style("small " + std::to_string(limit), {1, 0, 0, 1});
    entry.largeDefinition = Style("large " + std::to_string(limit), {0, 1, 0, 1});
    collection->_sprites.push_back(entry);
  }
  return collection;
}

// A null style and a style without a sprite both become "none", so a lookup that finds nothing can
// stand in the tables as an ordinary expected text.
std::string SpriteName(const std::shared_ptr<Orvex::UI::SpriteStyleDefinition>& style) {
  return style && style->sprite ? style->sprite->name() : "none";
}

TEST(RatingSpriteCollectionTest, TheHighestLimitReachedGivesTheStyle) {
  const auto levels = Levels();
  // A limit is inclusive and holds up to the next higher one: 74.99 is still below 75 and gets 65,
  // while 75 itself gets 75. 99 passes every limit and stays at 85. -0.5 lies under the lowest
  // limit, 0, and NaN compares false with any number, so neither reaches a level.
  const struct {
    double value;
    Size size;
    const char* expected;
  } cases[] = {
      {74.99, Size::Small, "small 65"},
      {75, Size::Small, "small 75"},
      {85, Size::Large, "large 85"},
      {99, Size::Small, "small 85"},
      {0, Size::Large, "large 0"},
      {-0.5, Size::Small, "none"},
      {std::numeric_limits<double>::quiet_NaN(), Size::Small, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpriteName(levels->GetStyle(c.value, c.size)), c.expected) << c.value;
}

// 71 reaches both entries of limit 70, so only their place in the list can decide, and the earlier
// one wins. Any sorting by limit must therefore be stable, or the style shown for a tie could
// change.
TEST(RatingSpriteCollectionTest, EqualLimitsKeepTheirListOrder) {
  auto levels = std::make_shared<RatingSpriteCollection>();
  for (const char* name : {"first", "second"}) {
    RatingSpriteDefinition entry;
    entry.limit = 70;
    entry.smallDefinition = Style(name, {1, 1, 1, 1});
    levels->_sprites.push_back(entry);
  }
  EXPECT_EQ(SpriteName(levels->GetStyle(71, Size::Small)), "first");
}

// A badge with a background and a text as its children, wired by hand to the unordered levels. The
// tests call Configure and read the result from the two child views.
class RatingViewTest : public ::testing::Test {
 protected:
  RatingViewTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    auto object = Engine::GameObject::Create("Badge");
    Engine::RectTransform::GetOrAdd(*object);
    badge = object->AddComponent<RatingView>();
    auto backgroundObject = Engine::GameObject::Create("Background", object.get());
    Engine::RectTransform::GetOrAdd(*backgroundObject);
    background = backgroundObject->AddComponent<Orvex::UI::UIImageView>();
    auto textObject = Engine::GameObject::Create("Value", object.get());
    Engine::RectTransform::GetOrAdd(*textObject);
    text = textObject->AddComponent<Orvex::UI::UITextView>();
    badge->_collection = Levels();
    badge->_background = background.get();
    badge->_value = text.get();
    // A colour and a sprite name that no level uses, so a test can tell a background that was left
    // alone from one that was written.
    background->SetColor({0.2f, 0.3f, 0.4f, 1});
    background->SetSprite(Engine::Sprite::Create({.name = "before"}));
    objects.push_back(object);
  }
  // Members are destroyed in reverse order, so the engine, declared first, goes last, after the
  // objects and components below it.
  Engine::Testing::EngineHarness engine;
  // The expected texts need a fixed culture: en-US gives the point in "81.3" and the comma in
  // "1,234.5", whatever the machine is set to.
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<RatingView> badge;
  std::shared_ptr<Orvex::UI::UIImageView> background;
  std::shared_ptr<Orvex::UI::UITextView> text;
};

// 81.26 passes 75 but not 85, so the small sprite of 75 is shown, and the text is rounded to 81.3.
// 1234.5 lies above every limit and takes the highest level; the text is not capped with it.
TEST_F(RatingViewTest, ConfigureSetsOnlyTheLevelsSpriteAndTheRatingWithOneDecimal) {
  badge->Configure(81.26);
  EXPECT_EQ(background->sprite()->name(), "small 75");
  EXPECT_EQ(background->color(), (Engine::Color{0.2f, 0.3f, 0.4f, 1})) << "the style's colour is not applied";
  EXPECT_EQ(text->text(), "81.3");
  // The size is read when Configure runs, so the change shows with the next call.
  badge->_size = Size::Large;
  badge->Configure(1234.5);
  EXPECT_EQ(background->sprite()->name(), "large 85");
  EXPECT_EQ(text->text(), "1,234.5");
}

// -3 is below the lowest limit and NaN reaches none, so the lookup gives no style in either case.
// The background must then keep its sprite instead of being cleared, while the text is written
// regardless of the lookup.
TEST_F(RatingViewTest, AValueWithoutAStyleKeepsTheBackgroundAndStillWritesTheText) {
  badge->Configure(-3);
  EXPECT_EQ(background->sprite()->name(), "before");
  EXPECT_EQ(text->text(), "-3.0");
  badge->Configure(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(background->sprite()->name(), "before");
  EXPECT_EQ(text->text(), "NaN");
}

// ---- Card rarity definitions ------------------------------------------------------------------------

BasePlayerCardRarityDefinitionPtr Definition(const std::string& identifier, Quality quality, Rarity rarity, int min = 0,
                                             int max = 0) {
  // The bounds default to 0, so a definition made without them has the range 0 to 0, as the team
  // of the week entry does.
  auto definition = std::make_shared<BasePlayerCardRarityDefinition>();
  definition->identifier = identifier;
  definition->quality = quality;
  definition->rarity = rarity;
  definition->minRating = min;
  definition->maxRating = max;
  return definition;
}

class Rarities : public PlayerRarityDefinitionCollection {
 public:
  // The list order is part of the test data, because the lookups return the first match. Two
  // entries are Normal and two are Gold; "gold normal" stands before the other one in both cases
  // and is the one expected when only rarity or only quality decides.
  Rarities() {
    _items = {Definition("silver halloween", Quality::Silver, Rarity::Halloween, 70, 79),
              Definition("gold normal", Quality::Gold, Rarity::Normal, 80, 89),
              Definition("bronze normal", Quality::Bronze, Rarity::Normal, 0, 69),
              Definition("gold team of the week", Quality::Gold, Rarity::TeamOfTheWeek)};
  }
};

std::string Named(const BasePlayerCardRarityDefinitionPtr& definition) { return definition ? definition->identifier : "none"; }

// An entry that matches both comes first, then the first of the rarity, then the first of the
// quality. Bronze with Halloween shows that rarity outranks quality: "bronze normal" has the right
// quality, yet "silver halloween" is returned. If neither part occurs in the list, the result is
// null.
TEST(PlayerRarityDefinitionCollectionTest, QualityAndRarityFallBackToTheRarityThenTheQuality) {
  Rarities rarities;
  const struct {
    Quality quality;
    Rarity rarity;
    const char* expected;
  } cases[] = {
      {Quality::Bronze, Rarity::Halloween, "silver halloween"},  // the rarity's first
      {Quality::Gold, Rarity::Christmas, "gold normal"},         // no such rarity: the quality's first
      {Quality::Bronze, Rarity::Normal, "bronze normal"},        // both
      {Quality::Unknown, Rarity::Christmas, "none"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Named(rarities.GetByQualityAndRarity(c.quality, c.rarity)), c.expected)
        << static_cast<int>(c.quality) << "/" << static_cast<int>(c.rarity);
}

// The rating lookup wants the rarity and both bounds equal; it does not ask whether a rating falls
// inside a range. Halloween with 80 and 89 fails although "gold normal" has those bounds. The tag
// is compared with the rarity's member name, letter case included. The lookup by quality has no
// fallback, so GoldRare does not settle for a Gold entry.
TEST(PlayerRarityDefinitionCollectionTest, RatingBoundsAndTagsMatchExactly) {
  Rarities rarities;
  EXPECT_EQ(Named(rarities.GetByRating(Rarity::Normal, 80, 89)), "gold normal");
  EXPECT_EQ(Named(rarities.GetByRating(Rarity::Normal, 81, 89)), "none") << "a range inside is no match";
  EXPECT_EQ(Named(rarities.GetByRating(Rarity::Normal, 0, 100)), "none") << "nor one around";
  EXPECT_EQ(Named(rarities.GetByRating(Rarity::Halloween, 80, 89)), "none");
  EXPECT_EQ(Named(rarities.GetByRarityTag("TeamOfTheWeek")), "gold team of the week");
  EXPECT_EQ(Named(rarities.GetByRarityTag("teamoftheweek")), "none") << "case-sensitive";
  EXPECT_EQ(Named(rarities.GetByRarity(Rarity::Normal)), "gold normal");
  EXPECT_EQ(Named(rarities.GetByQuality(Quality::Silver)), "silver halloween");
  EXPECT_EQ(Named(rarities.GetByQuality(Quality::GoldRare)), "none");
}

TEST(PlayerRarityDefinitionCollectionTest, ReadsFromItsDataFileWithMemberNames) {
  // The asset types have to be registered first, since the registry is asked for the collection by
  // its type name.
  RegisterUIKitAssetTypes();
  // Some fields are left out on purpose, so that their defaults can be checked: shouldPlayTween,
  // sideBackground and namesTextColor. mainStatsTextColor has no alpha, which must come out as 1.
  const auto fields = Engine::AssetReader::Parse(R"({"items": [
      {"identifier": "gold halloween", "rarity": "Halloween", "quality": "Gold", "minRating": 80, "maxRating": 89,
       "shouldPlayShine": true, "background": "card_gold", "profilePlaceholder": "portrait",
       "packOpenBackgroundSpriteAssetReference": "walkout_gold", "overrideBackgroundMaterial": "glow",
       "mainStatsTextColor": {"r": 1, "g": 0, "b": 0},
       "qualityLocalization": {"table": "Players", "key": "quality.Gold"}}]})",
                                                 "Rarities");
  // The cast also checks the created type: an asset of another class gives null and stops the test
  // at the assertion below.
  auto asset = std::dynamic_pointer_cast<PlayerRarityDefinitionCollection>(
      Orvex::Core::ConfigAssetRegistry::Create("PlayerRarityDefinitionCollection", fields, "Rarities"));
  ASSERT_TRUE(asset);
  const auto definition = asset->GetByRarityTag("Halloween");
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->quality, Quality::Gold);
  EXPECT_EQ(definition->minRating, 80);
  EXPECT_TRUE(definition->shouldPlayShine);
  EXPECT_FALSE(definition->shouldPlayTween);
  EXPECT_EQ(definition->background->name(), "card_gold");
  EXPECT_EQ(definition->sideBackground, nullptr);
  ASSERT_TRUE(definition->packOpenBackgroundSpriteAssetReference);
  EXPECT_EQ(definition->packOpenBackgroundSpriteAssetReference->RuntimeKey(), "walkout_gold");
  EXPECT_EQ(definition->overrideBackgroundMaterial->name(), "glow");
  EXPECT_EQ(definition->mainStatsTextColor, (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(definition->namesTextColor, (Engine::Color{1, 1, 1, 1})) << "white when not given";
  EXPECT_EQ(definition->qualityLocalization.TableReference(), "Players");

  // A misspelt member must fail the load instead of falling back to a default rarity; here only
  // the first letter's case differs.
  const auto wrong = Engine::AssetReader::Parse(R"({"items": [{"rarity": "halloween"}]})", "Rarities");
  EXPECT_THROW(Orvex::Core::ConfigAssetRegistry::Create("PlayerRarityDefinitionCollection", wrong, "Rarities"),
               Engine::FormatException)
      << "member names are exact";
}

// The level is chosen by limit alone and its style is taken afterwards. 79 reaches only the entry
// of limit 0, which has no large style, so the large lookup returns null and does not borrow
// "high_large" from the level of 80. As with the rarity colours, a missing alpha is read as 1.
TEST(RatingSpriteCollectionTest, ReadsItsLevelsFromTheDataFile) {
  RegisterUIKitAssetTypes();
  const auto fields = Engine::AssetReader::Parse(R"({"_sprites": [
      {"limit": 0, "smallDefinition": {"sprite": "low"}},
      {"limit": 80, "smallDefinition": {"sprite": "high", "color": {"r": 0, "g": 0, "b": 1}}, "largeDefinition": {"sprite": "high_large"}}]})",
                                                 "Levels");
  auto levels = std::dynamic_pointer_cast<RatingSpriteCollection>(
      Orvex::Core::ConfigAssetRegistry::Create("RatingSpriteCollection", fields, "Levels"));
  ASSERT_TRUE(levels);
  EXPECT_EQ(SpriteName(levels->GetStyle(79, Size::Small)), "low");
  EXPECT_EQ(levels->GetStyle(79, Size::Large), nullptr) << "an entry without its large style";
  const auto high = levels->GetStyle(80, Size::Small);
  EXPECT_EQ(SpriteName(high), "high");
  EXPECT_EQ(high->color, (Engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(SpriteName(levels->GetStyle(80, Size::Large)), "high_large");
}

}  // namespace
}  // namespace VNT::UI

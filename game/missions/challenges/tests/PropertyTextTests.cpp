// The texts of rule properties and values, over a string table of the current language and the
// designers' definitions (rarities, positions, franchises) as small collections of their own.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"
#include "game/missions/challenges/logic/EntityPropertyLocalizationResolvers.h"
#include "game/players/presentation/PlayerViewModel.h"

namespace VNT::Missions {
namespace {

// The key goes into the "Challenges" table that SetUp fills, so a definition's text is found there
// under the same spelling.
Engine::LocalizedString Text(std::string key) { return Engine::LocalizedString("Challenges", std::move(key)); }

// One definition is told apart by its rarity, 4, and five share rarity 100 and differ by quality,
// 0 to 4. Value "4" of property 3 can thus match just the first entry, while value "3" of property
// 5 has to be matched on quality to reach "quality.3".
struct Rarities : UI::PlayerRarityDefinitionCollection {
  Rarities() {
    auto rarity = std::make_shared<UI::BasePlayerCardRarityDefinition>();
    rarity->rarity = static_cast<Orvex::Content::Rarity>(4);
    rarity->rarityLocalization = Text("rarity.GoldRare");
    _items.push_back(rarity);
    for (int quality = 0; quality <= 4; ++quality) {
      auto definition = std::make_shared<UI::BasePlayerCardRarityDefinition>();
      definition->rarity = static_cast<Orvex::Content::Rarity>(100);
      definition->quality = static_cast<Orvex::Content::Quality>(quality);
      definition->qualityLocalization = Text("quality." + std::to_string(quality));
      _items.push_back(definition);
    }
  }
};
// The key carries the position's number, so a text proves which position was asked for: 9 gives
// "position.9", "Cornerback" in the table.
struct Positions : Players::IPlayerPositionCollection {
  Engine::LocalizedString GetPositionLocalization(Players::Player::Position position, Players::PlayerLocalizationType) override {
    return Text("position." + std::to_string(static_cast<int>(position)));
  }
};
struct Franchises : Account::IFranchiseDefinitionCollection {
  Account::BaseFranchiseDefinitionPtr GetById(std::int32_t id) override {
    // Null for every other id lets the tests show that an unknown franchise reads as an empty text
    // and does not fail.
    if (id != 12) return nullptr;
    auto definition = std::make_shared<Account::BaseFranchiseDefinition>();
    definition->localizedName = Text("franchise.12");
    return definition;
  }
};

class PropertyTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The localization settings are static, so what an earlier test left in them is dropped before
    // this test adds its own locale and table.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("Challenges", "en");
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"rarity.GoldRare", "Gold Rare"}, {"quality.3", "Gold"}, {"position.9", "Cornerback"}, {"franchise.12", "Delta"},
             {"offense", "Offense"}, {"defense", "Defense"}, {"special", "Special Teams"}, {"overall", "Overall rating"}})
      table->AddEntry(key, value);
    Engine::LocalizationSettings::StringDatabase().AddTable(table);

    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto card = std::make_shared<Players::PlayerViewModel>();
    card->id = 3054;
    card->fullName = "Quinn Archer";
    players->Add(3054, card);
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(players);
    container.RegisterSingleton<UI::IPlayerRarityDefinitionCollection>(std::make_shared<Rarities>());
    container.RegisterSingleton<Players::IPlayerPositionCollection>(std::make_shared<Positions>());
    container.RegisterSingleton<Account::IFranchiseDefinitionCollection>(std::make_shared<Franchises>());

    values._offensePlatoonLocalizedString = Text("offense");
    values._defensePlatoonLocalizedString = Text("defense");
    values._specialPlatoonLocalizedString = Text("special");
    // The resolver is a member and so exists before SetUp runs. It is initialized last, when the
    // four collections are registered and the three platoon texts are set.
    values.Initialize();
  }
  void TearDown() override {
    // The container is one instance for the process. Clearing it keeps this test's collections
    // from being resolved by the next one.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Declared first, so it is constructed before the collection and the resolver below and
  // destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Players::PlayerViewModelCollection> players = std::make_shared<Players::PlayerViewModelCollection>();
  EntityPropertyValueLocalizationResolver values;
};

TEST_F(PropertyTextTest, AValueReadsAsTheTextOfWhatItNames) {
  // Properties 10, 2 and 13 give the value back unchanged, even "x7" or an empty one. The others
  // parse it and look the number up: {7, "12"} becomes id 12, finds the franchise and reads
  // "Delta", while {7, "13"} finds none and reads "". Properties 1 and 9 both name a player card
  // by its id.
  const std::tuple<std::int64_t, const char*, const char*> cases[] = {
      {10, "188", "188"},      {2, "x7", "x7"},         {13, "", ""},              {3, "4", "Gold Rare"},  {3, "5", ""},
      {5, "3", "Gold"},        {6, "1", "Offense"},     {6, "2", "Defense"},       {6, "3", "Special Teams"},
      {7, "12", "Delta"},      {7, "13", ""},           {8, "9", "Cornerback"},    {1, "3054", "Quinn Archer"},
      {9, "3054", "Quinn Archer"}, {1, "77", ""},
  };
  for (const auto& [property, value, text] : cases) EXPECT_EQ(values.Resolve(property, value), text) << property << " of " << value;
}

TEST_F(PropertyTextTest, AValueThatIsNoNumberOfItsRangeOrNoPlatoonFails) {
  // Platoons run from 1 to 3, so 0 and 4 are the nearest values outside on either side. Unlike an
  // unknown rarity, franchise or card, an unknown platoon is an error.
  EXPECT_THROW(values.Resolve(6, "4"), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(values.Resolve(6, "0"), Engine::ArgumentOutOfRangeException);
  // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and pass for another id, so the parse
  // has to reject it.
  EXPECT_THROW(values.Resolve(7, "4294967297"), Engine::OverflowException) << "a 32-bit franchise id";
  EXPECT_THROW(values.Resolve(3, "99999999999999999999"), Engine::OverflowException);
  // These are the properties whose values are parsed as numbers. The empty value fails for them,
  // though property 13 in the test above accepts it.
  for (std::int64_t property : {1, 3, 5, 6, 7, 8, 9}) {
    EXPECT_THROW(values.Resolve(property, "abc"), Engine::FormatException) << property;
    EXPECT_THROW(values.Resolve(property, ""), Engine::FormatException) << property;
  }
}

TEST_F(PropertyTextTest, APropertyNameIsItsFirstEntryOrEmpty) {
  EntityPropertyLocalizationResolver names;
  // Property 4 is listed twice to show that the first entry wins: "overall" is read and "special"
  // is never reached.
  names._propertyLocalizations = {{4, Text("overall")}, {4, Text("special")}, {6, Engine::LocalizedString()}};
  EXPECT_EQ(names.Resolve(4), "Overall rating");
  EXPECT_EQ(names.Resolve(6), "") << "an entry without a text";
  EXPECT_EQ(names.Resolve(5), "") << "no entry";
}

}  // namespace
}  // namespace VNT::Missions

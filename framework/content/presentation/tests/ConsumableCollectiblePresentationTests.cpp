/*
 * Checks how consumable and collectible content turns into view models, and how a consumable's
 * amount and name become text. The text test runs on a fixture that loads a small "en" string
 * table and one text view, then binds two text bindings to that view in turn. The mapper tests
 * build a definition or view-model collection in memory, map records against it, and check which
 * definition or content object each result points to. A consumable whose id is not found gets the
 * fallback definition, while an owned collectible whose content is not found gets null content.
 */
#include <gtest/gtest.h>

#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/content/presentation/collectibles/CollectibleBindings.h"
#include "framework/content/presentation/consumables/ConsumableBindings.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

class ConsumableTextTest : public SceneTest {
 protected:
  ConsumableTextTest() {
    // These settings are reached through static calls and outlive the fixture, so they are reset
    // here and again in the destructor; otherwise the table and locale would carry over into later
    // tests.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Texts", "en");
    table->AddEntry("Multiplier", "x{0}");
    table->AddEntry("Empty", "");
    table->AddEntry("FixtureTicket", "Fixture Ticket");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    text = Object("Text")->AddComponent<UI::UITextView>();
    // The ticket is already allocated by its member initializer, which runs before this body,
    // whereas text stays null until the line above sets it.
    ticket->definition = std::make_shared<ConsumableDefinition>();
    ticket->definition->nameLocalizedString = {"Texts", "FixtureTicket"};
  }
  ~ConsumableTextTest() override { Engine::LocalizationSettings::Reset(); }

  std::shared_ptr<UI::UITextView> text;
  std::shared_ptr<ConsumableViewModel> ticket = std::make_shared<ConsumableViewModel>();
};

TEST_F(ConsumableTextTest, AmountTextsReadAsTheMultiplierAndTheNameSay) {
  struct Case {
    const char* multiplier;
    std::int64_t amount;
    const char* amountAndName;
    const char* amountOnly;
  };
  // For amount 3, "x{0}" gives "x3" and the name follows after a space. The second case expects
  // that space to stay even with no multiplier text before it, and 25000 must appear without digit
  // grouping or shortening.
  for (const Case& c : {Case{"Multiplier", 3, "x3 Fixture Ticket", "3"}, Case{"Empty", 1, " Fixture Ticket", "1"},
                        Case{"Multiplier", 25000, "x25000 Fixture Ticket", "25000"}}) {
    SCOPED_TRACE(c.amount);
    ConsumableAmountAndNameTextBinding amountAndName;
    amountAndName._multiplicativeLocalizedString = {"Texts", c.multiplier};
    amountAndName.Bind(text, c.amount, ticket);
    EXPECT_EQ(text->text(), c.amountAndName);
    // This binding writes to the same text view, so it must replace the longer text left by the
    // one before.
    ConsumableAmountTextBinding amountOnly;
    amountOnly.Bind(text, c.amount, ticket);
    EXPECT_EQ(text->text(), c.amountOnly);
  }
}

TEST(ConsumablePresentation, MappersTakeTheDefinitionOfTheirIdOrTheFallback) {
  auto definitions = std::make_shared<ConsumableDefinitionCollection>();
  auto ticketDefinition = std::make_shared<ConsumableDefinition>();
  ticketDefinition->id = 11;
  definitions->definitions() = {ticketDefinition};
  // The fallback is a separate object, so the pointer comparisons below can tell it from the
  // ticket's definition.
  definitions->_fallbackDefinition = std::make_shared<ConsumableDefinition>();
  auto consumable = std::make_shared<Consumable>(Consumable{.id = 11, .name = "FixtureTicket", .type = 6, .value = 1, .tags = {"Ticket:Fixture"}});
  auto viewModel = ConsumableViewModelMapper(definitions).MapSingle(consumable);
  EXPECT_EQ(viewModel->definition, ticketDefinition);
  EXPECT_EQ(viewModel->tags, consumable->tags);

  UserConsumableViewModelMapper owned(definitions);
  // The owned units 1 and 2 both refer to base id 11, which is defined. Base id 99 is not, so the
  // third unit must take the fallback.
  auto units = owned.MapMany({std::make_shared<UserConsumable>(UserConsumable{.id = 1, .baseId = 11, .type = 6, .value = 1}),
                              std::make_shared<UserConsumable>(UserConsumable{.id = 2, .baseId = 11, .type = 6, .value = 1}),
                              std::make_shared<UserConsumable>(UserConsumable{.id = 3, .baseId = 99, .type = 6, .value = 1})});
  ASSERT_EQ(units.size(), 3u);
  EXPECT_NE(*units[0], *units[1]);
  units[1]->id = 1;
  EXPECT_EQ(*units[0], *units[1]);  // two units of a kind differ only in id
  EXPECT_EQ(units[2]->definition, definitions->GetFallback());
}

// ---- collectibles ---------------------------------------------------------------------------------

CollectibleViewModelPtr CollectibleOf(std::int64_t id, std::int32_t type) {
  auto viewModel = std::make_shared<CollectibleViewModel>();
  viewModel->id = id;
  viewModel->type = type;
  return viewModel;
}

TEST(CollectiblePresentation, LookupsByTypeKeepContentOrderAndOwnedOnesOfAbsentContentHaveNone) {
  auto collection = std::make_shared<CollectibleViewModelCollection>();
  // The ids of type 4 are added as 43, 41, 42 with another type in between, so the result would
  // differ if the lookup sorted by id.
  for (auto [id, type] : std::vector<std::pair<std::int64_t, std::int32_t>>{{43, 4}, {7, 2}, {41, 4}, {42, 4}})
    collection->Add(id, CollectibleOf(id, type));
  std::vector<std::int64_t> logos;
  for (const auto& logo : collection->GetByType(4)) logos.push_back(logo->id);
  EXPECT_EQ(logos, (std::vector<std::int64_t>{43, 41, 42}));
  EXPECT_TRUE(collection->GetByType(9).empty());

  CollectibleDefinitionCollection definitions;
  auto logo = std::make_shared<CollectibleDefinition>();
  logo->type = 4;
  // The null entry comes first, so GetByType has to step over it to reach the logo.
  definitions.definitions() = {nullptr, logo};
  EXPECT_EQ(definitions.GetByType(4), (std::vector<CollectibleDefinitionPtr>{logo}));
  EXPECT_TRUE(definitions.GetByType(9).empty());

  UserCollectibleViewModelMapper owned(collection);
  // Base id 1234 is not in the collection; the mapper still returns a view model with its own id
  // 5.
  auto absent = owned.MapSingle(std::make_shared<UserCollectible>(UserCollectible{.id = 5, .baseId = 1234, .type = 4}));
  EXPECT_EQ(absent->id, 5);
  EXPECT_EQ(absent->content, nullptr);
  EXPECT_EQ(owned.MapSingle(std::make_shared<UserCollectible>(UserCollectible{.id = 6, .baseId = 41, .type = 4}))->content->id, 41);
}

}  // namespace
}  // namespace Orvex::Content::Testing

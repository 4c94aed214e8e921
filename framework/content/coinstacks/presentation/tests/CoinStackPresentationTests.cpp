/*
 * Tests how coin stacks become view models and how bindings put their amounts, names and sprites
 * into text and image views. The fixture builds one currency, one stack definition with its own
 * sprite and a fallback without one, and maps stacks against them. The binding tests reuse one
 * text and one image component, so an expectation reads what the latest effective bind left there.
 * A last test, without the fixture, loads the definitions from the config directory.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetReader.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Sprite.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Content::Testing {
namespace {

using Economy::CurrencyDefinition;
using Economy::CurrencyViewModel;

// Stack id 2 finds the definition with its own sprite and stack id 1 gets the fallback; currency 9
// is the only one added, so 404 is unknown.
class CoinStackBindingTest : public ::testing::Test {
 protected:
  CoinStackBindingTest() {
    // The localization settings are static and outlive a test, so they are reset here and in the
    // destructor; otherwise one test's table and locale would reach the next.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Texts", "en");
    table->AddEntry("GoldBars", "Gold Bars");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    auto definition = std::make_shared<CurrencyDefinition>();
    definition->id = 9;
    definition->format = "{0:N0} coins";
    definition->numberFormat = "{0:N0}";
    // Names the table and key added above; the selected locale has to be the table's "en" for
    // "Gold Bars" to be found.
    definition->localizedName = {"Texts", "GoldBars"};
    definition->largeIcon = Engine::Sprite::Create({.name = "bars-large"});
    definition->smallIcon = Engine::Sprite::Create({.name = "bars-small"});
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = 9;
    currency->definition = definition;
    currencies->Add(9, currency);
    stackDefinitions->_fallbackDefinition = std::make_shared<CoinStackDefinition>();
    auto own = std::make_shared<CoinStackDefinition>();
    own->id = 2;
    own->sprite = Engine::Sprite::Create({.name = "pile"});
    stackDefinitions->definitions() = {own};

    objects.push_back(Engine::GameObject::Create("Parts"));
    text = objects.back()->AddComponent<UI::UITextView>();
    image = objects.back()->AddComponent<UI::UIImageView>();
  }
  ~CoinStackBindingTest() override {
    objects.clear();
    Engine::LocalizationSettings::Reset();
  }

  CoinStackViewModelPtr Map(std::int64_t id, std::int64_t currencyId, std::int64_t size) {
    return mapper.MapSingle(std::make_shared<CoinStack>(CoinStack{.id = id, .currencyId = currencyId, .stackSize = size, .tags = {"Shop"}}));
  }

  Engine::Testing::EngineHarness engine;
  // The N0 formats take their group separator from the culture; en-US gives the comma in "25,000".
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Economy::CurrencyViewModelCollection> currencies = std::make_shared<Economy::CurrencyViewModelCollection>();
  std::shared_ptr<CoinStackDefinitionCollection> stackDefinitions = std::make_shared<CoinStackDefinitionCollection>();
  // Members are built in declaration order, so both collections must stand above the mapper that
  // receives them. The constructor body fills them afterwards.
  CoinStackViewModelMapper mapper{currencies, stackDefinitions};
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
  std::shared_ptr<UI::UITextView> text;
  std::shared_ptr<UI::UIImageView> image;
};

TEST_F(CoinStackBindingTest, AmountsReadInTheCurrencysFormats) {
  auto stack = Map(1, 9, 25000);
  CoinStackAmountTextBinding amount;
  // With the flag on, the currency's format turns 25000 into "25,000 coins"; with it off,
  // numberFormat gives only "25,000".
  amount._userFormat = true;
  amount.Bind(text, stack);
  EXPECT_EQ(text->text(), "25,000 coins");
  amount._userFormat = false;
  amount.Bind(text, stack);
  EXPECT_EQ(text->text(), "25,000");
  CoinStackNameAndAmountTextBinding nameAndAmount;
  nameAndAmount.Bind(text, stack);
  // The combined binding writes the number without grouping, followed by the localized name.
  EXPECT_EQ(text->text(), "25000 Gold Bars");
}

TEST_F(CoinStackBindingTest, SpritesComeFromTheStackOrItsCurrency) {
  CoinStackLargeSpriteBinding large;
  large.Bind(image, Map(1, 9, 10));  // no own sprite (the fallback definition has none)
  EXPECT_EQ(image->sprite()->name(), "bars-large");
  large.Bind(image, Map(2, 9, 10));
  EXPECT_EQ(image->sprite()->name(), "pile");
  // Stack 2 has its own sprite, yet the currency bindings pass over it and take the icons of
  // currency 9.
  CoinStackLargeCurrencySpriteBinding largeCurrency;
  largeCurrency.Bind(image, Map(2, 9, 10));
  EXPECT_EQ(image->sprite()->name(), "bars-large");
  CoinStackSmallCurrencySpriteBinding smallCurrency;
  smallCurrency.Bind(image, Map(2, 9, 10));
  EXPECT_EQ(image->sprite()->name(), "bars-small");
}

TEST_F(CoinStackBindingTest, AMissingCurrencyWithoutFallbackLeavesTextAndSpriteAsTheyWere) {
  auto orphan = Map(1, 404, 25000);
  EXPECT_EQ(orphan->currency, nullptr);
  text->SetText("before");
  auto before = Engine::Sprite::Create({.name = "before"});
  image->SetSprite(before);
  CoinStackAmountTextBinding amount;
  amount.Bind(text, orphan);
  CoinStackNameAndAmountTextBinding nameAndAmount;
  nameAndAmount.Bind(text, orphan);
  CoinStackLargeSpriteBinding large;
  large.Bind(image, orphan);
  CoinStackSmallCurrencySpriteBinding small;
  small.Bind(image, orphan);
  CoinStackLargeCurrencySpriteBinding largeCurrency;
  largeCurrency.Bind(image, orphan);
  EXPECT_EQ(text->text(), "before");
  EXPECT_EQ(image->sprite(), before);

  // With a fallback currency set, the stack shows the fallback.
  currencies->SetFallback(currencies->GetByIdentifier(9));
  // A new stack is mapped because the currency is looked up during mapping; the orphan above holds
  // null. The binding's default is numberFormat, hence "7" and not "7 coins".
  amount.Bind(text, Map(1, 404, 7));
  EXPECT_EQ(text->text(), "7");
}

TEST_F(CoinStackBindingTest, ViewModelsShareTheEmptyTagsAndCompareByValue) {
  auto a = Map(1, 9, 500);
  auto b = Map(1, 9, 500);
  EXPECT_NE(a, b);
  EXPECT_EQ(*a, *b);
  EXPECT_TRUE(a->Tags().empty());  // the content's "Shop" is not carried
  EXPECT_EQ(a->tags, b->tags);     // the one shared list
  EXPECT_EQ(a->definition, stackDefinitions->GetFallback());
  EXPECT_FALSE(*a == *Map(1, 9, 501));
  // A null entry still takes a place in the output: two entries in, two out.
  EXPECT_EQ(mapper.MapMany({nullptr, std::make_shared<CoinStack>(CoinStack{.id = 3, .currencyId = 0, .stackSize = 0, .tags = {}})}).size(), 2u);
}

TEST(CoinStackDefinitionData, TheProjectsDefinitionsLoadWithAFallback) {
  Engine::Testing::EngineHarness engine;
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  RegisterCoinStackPresentationAssetTypes();
  auto collection = std::dynamic_pointer_cast<CoinStackDefinitionCollection>(Core::ConfigAssetRegistry::Load("CoinStackDefinitionCollection"));
  // The content path is global, so it is put back before the assertion, which leaves the test at
  // once when it fails.
  Engine::ConfigAssetFiles::SetContentPath(previous);
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(collection->GetByIdOrFallback(5)->sprite->name(), "coinstack-coins-large");
  EXPECT_EQ(collection->GetByIdOrFallback(7)->sprite, nullptr);  // the currency's icon shows
  EXPECT_EQ(collection->GetByIdOrFallback(99), collection->GetFallback());
  EXPECT_NE(collection->GetFallback(), nullptr);
}

}  // namespace
}  // namespace Orvex::Content::Testing

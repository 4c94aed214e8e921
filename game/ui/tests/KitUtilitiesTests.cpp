// The game kit's small pieces: price reading, run-time texts, the tier restriction, the reward
// timer on the device clock, and the card looks (rarity lookups, age labels, value styles).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInfo.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/content/presentation/Tiers.h"
#include "game/ui/kit/KitUtilities.h"
#include "game/ui/rarity/CardVisuals.h"

namespace VNT::UI {
namespace {

using Orvex::Content::Quality;
using Orvex::Content::Rarity;

// Fixes which spellings of a price are accepted and which exception each kind of bad input raises,
// first with en-US separators and then with German ones.
TEST(PriceTextTest, WholeNumbersInTheCurrentCultureAndAnythingElseIsAnError) {
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  struct Case {
    std::string text;
    std::int64_t price;
  };
  // Accepted forms include surrounding spaces, a sign on either side, and a fraction as long as it
  // is zero. Empty text counts as 0. The last two rows are the exact limits of a signed 64-bit
  // integer, so parsing through a double would lose digits and fail.
  const Case cases[] = {{"", 0},         {" 2,750 ", 2750}, {"1,500", 1500}, {"-40", -40}, {"40-", -40},
                        {"+7", 7},       {"12.0", 12},      {"12.", 12},     {"0", 0},     {"9,223,372,036,854,775,807", INT64_MAX},
                        {"-9223372036854775808", INT64_MIN}};
  for (const Case& row : cases) EXPECT_EQ(BaseInputViewExtensions::ParsePrice(row.text), row.price) << '"' << row.text << '"';
  // Near misses of the accepted rows: a lone space is an error although empty text is 0, and
  // 9223372036854775808 is one past the largest value.
  for (const std::string text : {"12.5", "abc", "1 2", "-", " ", "--1", "9223372036854775808", "1e3", "12.0x"}) {
    EXPECT_ANY_THROW(BaseInputViewExtensions::ParsePrice(text)) << '"' << text << '"';
  }
  // A readable number that is not whole raises the overflow exception, while text that is no
  // number at all raises the format one; callers can tell the two apart.
  EXPECT_THROW(BaseInputViewExtensions::ParsePrice("12.5"), Engine::OverflowException);
  EXPECT_THROW(BaseInputViewExtensions::ParsePrice("abc"), Engine::FormatException);

  // Nested inside the en-US scope, so the separators swap roles: the dot now groups digits and the
  // comma starts the fraction.
  Engine::ScopedCulture german{Engine::Culture("de-DE")};
  EXPECT_EQ(BaseInputViewExtensions::ParsePrice("2.750"), 2750) << "the group separator of the culture";
  EXPECT_EQ(BaseInputViewExtensions::ParsePrice("12,0"), 12);
}

// Localization settings are global state, so they are reset before loading and again afterwards;
// entries added by a test then do not carry over.
class LocalizationHelpersTest : public ::testing::Test {
 protected:
  LocalizationHelpersTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
  }
  ~LocalizationHelpersTest() override { Engine::LocalizationSettings::Reset(); }
  // Builds a fresh reference on each call, so it shows what the table holds and not what an
  // earlier reference remembers.
  static std::string Text(const std::string& key) { return Engine::LocalizedString("Generic", key).GetLocalizedString(); }
  static std::shared_ptr<Engine::StringTable> Table() {
    const auto& locale = Engine::LocalizationSettings::AvailableLocales().Locales().front();
    return Engine::LocalizationSettings::StringDatabase().GetTable("Generic", locale);
  }
};

// CreateLocalization writes a value only where the table has no text: a missing key is added, an
// empty entry is filled, and an entry with text wins over the value passed in. Each row checks
// both the returned reference and a new one for the same key.
TEST_F(LocalizationHelpersTest, RunTimeTextsAreAddedEmptyOnesFilledAndOthersKeptShowingValuesAsWritten) {
  ASSERT_NE(Table(), nullptr);
  Table()->AddEntry("Mission_Description_Empty", "");
  Table()->AddEntry("Mission_Description_Kept", "Win three matches");
  struct Case {
    std::string key, value, shown;
  };
  // The last row holds placeholder-like braces, a backslash and an unclosed brace. They must come
  // out unchanged, so the value may not be read as a format pattern.
  const Case cases[] = {
      {"Mission_Description_7", "mission_description_7", "mission_description_7"},
      {"Mission_Description_Empty", "filled", "filled"},
      {"Mission_Description_Kept", "ignored", "Win three matches"},
      {"Mission_Description_Braces", "{0} and {name} \\ {", "{0} and {name} \\ {"},
  };
  for (const Case& row : cases) {
    const Engine::LocalizedString reference = LocalizationHelpers::CreateLocalization("Generic", row.key, row.value);
    EXPECT_EQ(reference.GetLocalizedString(), row.shown) << row.key;
    EXPECT_EQ(Text(row.key), row.shown) << row.key << ": any later reference reads it too";
  }
  // A table that does not exist yet is made.
  EXPECT_EQ(LocalizationHelpers::CreateLocalization("RunTimeOnly", "Key", "value").GetLocalizedString(), "value");
}

class TierRestrictionTest : public ::testing::Test {
 protected:
  ~TierRestrictionTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
};

// A smaller level number is a higher tier. With the minimum set to 2, levels 1 and 2 are let in
// and level 3 is not.
TEST_F(TierRestrictionTest, TiersAtOrAboveTheLevelSeeTheContentAndNoCurrentTierFails) {
  auto tier = std::make_shared<Orvex::Content::Tier>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ITier>(tier);
  TierMinimumAllowedContentRestrictionDefinition restriction;
  restriction._inclusiveMinimumTierAllowed = 2;
  // This must come before the loop, since the first SetCurrent ends the state without a tier.
  EXPECT_ANY_THROW(restriction.IsContentAvailableAsync(nullptr).Result()) << "no current tier";
  for (auto [level, open] : {std::pair{1, true}, std::pair{2, true}, std::pair{3, false}}) {
    auto current = std::make_shared<Orvex::Content::TierViewModel>();
    current->level = level;
    tier->SetCurrent(current);
    auto answer = restriction.IsContentAvailableAsync(nullptr);
    ASSERT_TRUE(answer.IsCompleted()) << "answered at once";
    EXPECT_EQ(answer.Result(), open) << "level " << level;
  }
}

// A clock that stands still at a chosen second, so expiration times can be set relative to it and
// the remaining time comes out exact.
class FixedDeviceClock final : public Engine::IDeviceClockSource {
 public:
  // The field holds whole seconds, while the conversion expects microseconds, hence the factor of
  // one million.
  Engine::DateTime UtcNow() override { return Engine::DateTime::FromUnixMicroseconds(now * 1000000, Engine::DateTimeKind::Utc); }
  int64_t LocalOffsetSeconds() override { return 0; }
  std::int64_t now = 1'700'000'000;
};

// Installs the fixed clock and a text formatter in global places, and undoes each in the
// destructor so later tests do not see them.
class RewardTimerTest : public ::testing::Test {
 protected:
  RewardTimerTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    Engine::DeviceClock::SetSource(clock);
    // The server clock is a day ahead: the timer must not read it.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(86400);
  }
  ~RewardTimerTest() override {
    Engine::DeviceClock::SetSource(nullptr);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<FixedDeviceClock> clock = std::make_shared<FixedDeviceClock>();
};

// The expected text comes from the binding's own GetFormatTimer, so the test pins the number of
// seconds, not the wording. The two cases are 3 * 3600 + 5 * 60 = 11100 seconds left and 90
// seconds past expiration; the second must arrive as -90 and not be clamped to 0.
TEST_F(RewardTimerTest, TheRemainingTimeIsCountedOnTheDeviceClockAndMayBeNegative) {
  auto object = Engine::GameObject::Create("Timer");
  Engine::RectTransform::GetOrAdd(*object);
  auto text = object->AddComponent<Orvex::UI::UITextView>();
  auto reward = std::make_shared<Orvex::Content::UserRewardViewModel>();
  RewardTemporaryTimerTextBinding binding;
  for (std::int64_t remaining : {std::int64_t{3 * 3600 + 5 * 60}, std::int64_t{-90}}) {
    reward->expirationTimestamp = clock->now + remaining;
    binding.Bind(text, reward);
    EXPECT_EQ(text->text(), binding.GetFormatTimer(static_cast<std::int32_t>(remaining))) << remaining;
  }
  // A marker text that Bind would overwrite in play mode. Playing is switched back on before the
  // check, so a failed expectation cannot leave the application in edit mode.
  text->SetText("kept");
  Engine::Application::SetPlaying(false);
  binding.Bind(text, reward);
  Engine::Application::SetPlaying(true);
  EXPECT_EQ(text->text(), "kept") << "edit mode writes nothing";
  Engine::DestroyImmediate(object.get());
}

// ---- Card looks ---------------------------------------------------------------------------------

std::shared_ptr<CardRarityDefinition> Look(Quality quality, Rarity rarity, std::int32_t minRating = 0, std::int32_t maxRating = 0) {
  // The rating bounds default to 0 because the lookup by quality and rarity is tested without
  // them; only GetByRating compares them.
  auto definition = std::make_shared<CardRarityDefinition>();
  definition->quality = quality;
  definition->rarity = rarity;
  definition->minRating = minRating;
  definition->maxRating = maxRating;
  return definition;
}

// The lookup goes from strict to loose: quality and rarity together, then the first entry of that
// rarity, then the first entry of that quality, and null when none fits.
TEST(CardRarityLookupTest, ASeriesKeepsItsLookAcrossQualitiesAndFallsBackToTheQualitysFirst) {
  CardRarityDefinitionCollection<CardRarityDefinition> looks;
  auto goldNormal = Look(Quality::Gold, Rarity::Normal, 80, 89);
  auto bronzeWeek = Look(Quality::Bronze, Rarity::TeamOfTheWeek);
  auto silverNormal = Look(Quality::Silver, Rarity::Normal, 70, 79);
  // Order matters, because a fallback takes the first match: goldNormal leads, so Bronze with
  // Normal finds it and not silverNormal.
  looks.GetAll() = {goldNormal, bronzeWeek, silverNormal};
  struct Case {
    const char* name;
    Quality quality;
    Rarity rarity;
    std::shared_ptr<CardRarityDefinition> look;
  };
  const Case cases[] = {
      {"both match", Quality::Silver, Rarity::Normal, silverNormal},
      {"the rarity's first", Quality::Bronze, Rarity::Normal, goldNormal},
      {"the series across qualities", Quality::Silver, Rarity::TeamOfTheWeek, bronzeWeek},
      {"no series entry: the quality's first", Quality::Gold, Rarity::Halloween, goldNormal},
      {"nothing", Quality::GoldRare, Rarity::Halloween, nullptr},
  };
  for (const Case& row : cases) EXPECT_EQ(looks.GetByQualityAndRarity(row.quality, row.rarity), row.look) << row.name;
  EXPECT_EQ(looks.GetByRating(Rarity::Normal, 70, 79), silverNormal);
  EXPECT_EQ(looks.GetByRating(Rarity::Normal, 72, 75), nullptr) << "bounds match exactly, not a rating inside them";
  // The same query fell back to goldNormal in the table above. Once an exact entry exists it wins,
  // even from the end of the list, so a fallback may not be chosen before the whole list has been
  // searched.
  looks.GetAll().push_back(Look(Quality::Gold, Rarity::Halloween));
  EXPECT_EQ(looks.GetByQualityAndRarity(Quality::Gold, Rarity::Halloween), looks.GetAll().back());
}

// A bound of -1 means open on that side. The closed bound is inclusive, so the label shifts it by
// one to read as a strict limit: a maximum of 24 becomes "< 25" and a minimum of 31 becomes "30
// >". With both bounds set, they are shown unshifted.
TEST(PlayerAgeDefinitionTest, OpenRangesReadAsStrictBounds) {
  struct Case {
    std::int32_t minAge, maxAge;
    const char* label;
  };
  const Case cases[] = {{-1, 24, "< 25"}, {31, -1, "30 >"}, {25, 30, "25 - 30"}, {-1, 22, "< 23"}, {30, -1, "29 >"}};
  for (const Case& row : cases) {
    BasePlayerAgeDefinition age;
    age.minAge = row.minAge;
    age.maxAge = row.maxAge;
    EXPECT_EQ(age.GetFormattedRange(), row.label) << row.minAge << ", " << row.maxAge;
  }
}

class RarityValueTest : public ::testing::Test {
 protected:
  RarityValueTest() {
    for (std::int32_t minimum : {60, 0, 88}) {  // not in order: the collection orders them
      auto style = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
      // Each style gets its own gradient object, so comparing pointers is enough to tell which
      // style was applied.
      style->gradient = std::make_shared<Engine::VertexGradient>();
      styles->collection.push_back({minimum, style});
    }
  }
  // Searches by the minimum instead of by index, since the collection may reorder its entries.
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> StyleOf(std::int32_t minimum) const {
    for (const auto& entry : styles->collection) {
      if (entry.minValue == minimum) return entry.definition;
    }
    return nullptr;
  }
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<RarityTextStyleCollection> styles = std::make_shared<RarityTextStyleCollection>();
};

// A minimum belongs to its own style: 88 picks the 88 entry while 87.9 still falls to 60. Values
// are not rounded first, otherwise 59.99 would reach the 60 entry.
TEST_F(RarityValueTest, TheHighestMinimumNotAboveTheValuePicksTheStyle) {
  const std::pair<double, std::int32_t> cases[] = {{87.9, 60}, {88, 88}, {95, 88}, {0, 0}, {59.99, 0}};
  for (auto [value, minimum] : cases) EXPECT_EQ(styles->GetStyle(value), StyleOf(minimum)) << value;
  EXPECT_EQ(styles->GetStyle(-0.5), nullptr) << "below every entry";
}

// The cases build on one view in sequence, so the last value, 88, decides the gradient that the
// later checks expect.
TEST_F(RarityValueTest, TheTextShowsOneDecimalOrADashAndABelowEveryStyleValueKeepsTheGradient) {
  auto object = Engine::GameObject::Create("Value");
  Engine::RectTransform::GetOrAdd(*object);
  auto view = object->AddComponent<RarityValueTextView>();
  view->_textStyleCollection = styles;
  // Switched on beforehand so that the later check for false shows that SetValue turned it off.
  view->SetRichText(true);
  const std::pair<double, const char*> cases[] = {{0, "-"}, {2345.67, "2,345.7"}, {88, "88.0"}};
  for (auto [value, text] : cases) {
    view->SetValue(value);
    EXPECT_EQ(view->text(), text) << value;
  }
  EXPECT_FALSE(view->richText());
  EXPECT_EQ(view->colorGradientPreset(), StyleOf(88)->gradient);
  // The lowest minimum is 0, so -3 matches no style. The text still updates, and only an exact
  // zero is shown as a dash.
  view->SetValue(-3);
  EXPECT_EQ(view->text(), "-3.0");
  EXPECT_EQ(view->colorGradientPreset(), StyleOf(88)->gradient) << "no style: the gradient stays";
  Engine::DestroyImmediate(object.get());
}

}  // namespace
}  // namespace VNT::UI

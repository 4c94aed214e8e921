/*
 * Exercises the language features against loaded localization files: restoring the stored choice
 * at start-up, changing the language through the registered action, and drawing random table
 * entries. The change tests run the module's own registrations, so they cover the whole path from
 * action to message to refreshed duration texts. Settings, message bus, container and random
 * source are process-wide, which is why set-up order and clean-up matter here.
 */
#include <gtest/gtest.h>

#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/IEnumerableExtensions.h"
#include "framework/services/localization/ILanguageChangeAction.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/services/localization/LanguageLocalizedNameMetaData.h"
#include "framework/services/localization/LocalizationStartUpSelector.h"
#include "framework/services/localization/LocalizedStringTableExtensions.h"
#include "framework/services/localization/OrvexLocalizationDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationsScriptableActionHandlerRegistrator.h"
#include "framework/services/localization/tests/LocalizationTestSupport.h"

namespace Orvex::Localization {
namespace {

// Keeps the locale code of each message in order of arrival, so a test sees both how often a
// change was announced and with which locale.
class Recorder : public Core::ISubscriber<LanguageChangedMessage> {
 public:
  std::vector<std::string> codes;
  void OnMessage(const LanguageChangedMessage& message) override {
    // A message without a locale is recorded as "null", so it shows up as a failed comparison
    // rather than a crash.
    codes.push_back(message.locale ? message.locale->Identifier().Code() : "null");
  }
};

class StartUpLocaleTest : public Testing::LocalizationFixture {
 protected:
  std::string StartUp() {
    // The selector has to be in the list before initialization runs. Built without a facade, it
    // creates its own PlayerPrefWrapper, so these tests also rely on that reaching the same stored
    // preferences as prefs.
    Engine::LocalizationSettings::StartupLocaleSelectors().push_back(std::make_shared<LocalizationStartUpSelector>());
    auto run = Engine::LocalizationSettings::InitializationOperation();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    return Selected();
  }
};

TEST_F(StartUpLocaleTest, TheStoredChoiceWinsAndIsStoredAgainWithItsCulture) {
  // "de" is not the locales file's default, so a result of "de" shows that the preference decided.
  prefs.SetString(kSelectedLocalePreferenceKey, "de");
  EXPECT_EQ(StartUp(), "de");
  EXPECT_EQ(prefs.GetString(kSelectedLocalePreferenceKey, ""), "de");
  EXPECT_EQ(Engine::Culture::Current().Name(), "de");
  // The engine's and the framework's culture are checked separately, as formatting code may read
  // either one.
  EXPECT_EQ(Core::CultureInfo::CurrentCulture().Name(), "de");
}

TEST_F(StartUpLocaleTest, WithoutAUsableChoiceTheFacilityDecidesAndThatIsStored) {
  struct Case {
    std::optional<std::string> stored;
  };
  // One case for each way to get no locale: no key, an empty code, and a code that no available
  // locale has.
  for (const Case& c : {Case{.stored = std::nullopt}, Case{.stored = ""}, Case{.stored = "xx"}}) {
    // A round ends with a locale selected and "en" stored, so the next one needs freshly loaded
    // settings and a deleted key.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    prefs.DeleteKey(kSelectedLocalePreferenceKey);
    if (c.stored) prefs.SetString(kSelectedLocalePreferenceKey, *c.stored);
    // Asked directly first, because the "en" from StartUp alone could not show whether this
    // selector or the facility had chosen it.
    LocalizationStartUpSelector selector;
    EXPECT_EQ(selector.GetStartupLocale(Engine::LocalizationSettings::AvailableLocales()), nullptr)
        << c.stored.value_or("(missing)");
    EXPECT_EQ(StartUp(), "en") << "the locales file's default";
    EXPECT_EQ(prefs.GetString(kSelectedLocalePreferenceKey, ""), "en");
  }
}

TEST_F(StartUpLocaleTest, EachLanguageNamesItselfFromTheLocalesFileOrItsOwnMetadata) {
  auto& locales = Engine::LocalizationSettings::AvailableLocales();
  EXPECT_EQ(LanguageLocalizedNameMetaData::Of(*locales.GetLocale("de")), "Deutsch");
  EXPECT_EQ(LanguageLocalizedNameMetaData::Of(*locales.GetLocale("pl")), "Polski");
  // A locale made in code has no entry from the locales file, so the name is empty until typed
  // metadata is added below.
  auto custom = Engine::Locale::CreateLocale("fr", "French");
  EXPECT_EQ(LanguageLocalizedNameMetaData::Of(*custom), "");
  auto name = std::make_shared<LanguageLocalizedNameMetaData>();
  name->localizedName = "Français";
  custom->Metadata().Add(name);
  EXPECT_EQ(LanguageLocalizedNameMetaData::Of(*custom), "Français");
}

class LanguageChangeTest : public Testing::LocalizationFixture {
 protected:
  // The registrations must come before the action is resolved, and the recorder subscribes before
  // a test changes the language, so it misses no announcement.
  void SetUp() override {
    ASSERT_TRUE(settings);
    Select("en");
    auto& container = Core::DependencyContainer::Instance();
    OrvexLocalizationDependencyRegistrator().Register(container);
    OrvexLocalizationsScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Core::MessageBus::Default()->Subscribe(recorder);
    action = container.Resolve<ILanguageChangeAction>();
  }
  // The default bus outlives the test and would otherwise go on delivering to this recorder during
  // later tests.
  void TearDown() override { Core::MessageBus::Default()->Unsubscribe(recorder); }

  std::shared_ptr<Engine::Locale> Change(const std::string& code) {
    auto run = action->ProcessAsync(code);
    // The result is read at once, so the change has to finish within the call; GenerateOutputAsync
    // does so by returning completed tasks.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    return run.Result();
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<ILanguageChangeAction> action;
};

TEST_F(LanguageChangeTest, AnUnknownCodeChangesNothing) {
  // Gives the preference a known value, so that storing "xx" by mistake would show.
  prefs.SetString(kSelectedLocalePreferenceKey, "en");
  auto result = Change("xx");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Identifier().Code(), "en") << "the locale selected now";
  EXPECT_EQ(Selected(), "en");
  EXPECT_EQ(prefs.GetString(kSelectedLocalePreferenceKey, ""), "en");
  // The action returns early for "xx", yet its output is still published: one message, with the
  // unchanged locale.
  EXPECT_EQ(recorder->codes, std::vector<std::string>{"en"}) << "the handler announces the locale in force";
}

TEST_F(LanguageChangeTest, AKnownCodeIsStoredSelectedAnnouncedAndRefreshesTheDurationTexts) {
  auto formatter = Core::DependencyContainer::Instance().Resolve<ITimeSpanFormatter>();
  // These two calls also fill the kept English texts, the hour pattern and the elapsed text.
  // Without them the German checks below would pass even if nothing had been refreshed, since the
  // first lookup would already be in German.
  EXPECT_EQ(formatter->Format(3600, TimeSpanFormatOptions::Truncate), "1 hour");
  EXPECT_EQ(formatter->Format(0), "Ended");

  auto result = Change("de");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Identifier().Code(), "de");
  EXPECT_EQ(Selected(), "de");
  EXPECT_EQ(prefs.GetString(kSelectedLocalePreferenceKey, ""), "de");
  EXPECT_EQ(Engine::Culture::Current().Name(), "de");
  EXPECT_EQ(Core::CultureInfo::CurrentCulture().Name(), "de");
  EXPECT_EQ(recorder->codes, std::vector<std::string>{"de"});
  // The formatter made before the change writes the new language: the message refreshed the settings.
  EXPECT_EQ(formatter->Format(3600, TimeSpanFormatOptions::Truncate), "1 Stunde");
  EXPECT_EQ(formatter->Format(0), "Beendet");
}

TEST_F(LanguageChangeTest, FormattersArePerResolveAndTheActionASingleton) {
  auto& container = Core::DependencyContainer::Instance();
  // Both formatters live until the comparison is done, so different pointers do mean different
  // objects.
  EXPECT_NE(container.Resolve<ITimeSpanFormatter>(), container.Resolve<ITimeSpanFormatter>());
  EXPECT_EQ(container.Resolve<ILanguageChangeAction>(), action);
}

class RandomEntryTest : public Testing::LocalizationFixture {};

TEST_F(RandomEntryTest, DrawsEveryEntryOfTheTableFormattedAndNothingWithoutATable) {
  Select("en");
  auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Tips");
  // The loaded files must have no "Tips" table, so that the two entries added below are the only
  // ones that can be drawn.
  ASSERT_EQ(table, nullptr);
  auto tips = std::make_shared<Engine::StringTable>("Tips", "en");
  tips->AddEntry("a", "Train {0} players");
  tips->AddEntry("b", "Sell {0} cards");
  Engine::LocalizationSettings::StringDatabase().AddTable(tips);
  const Engine::FormatArg three = 3;
  std::set<std::string> seen;
  // A fixed seed makes the draws the same in each run, so the test cannot fail by chance now and
  // then.
  Core::Extensions::SharedRandom::InitState(7);
  // With two equally likely entries, 50 draws miss one of them with a chance of 2 × 0.5^50, about
  // 2 in 10^15.
  for (int i = 0; i < 50; ++i)
    seen.insert(LocalizedStringTableExtensions::GetRandomEntry("Tips", std::span(&three, 1)));
  EXPECT_EQ(seen, (std::set<std::string>{"Train 3 players", "Sell 3 cards"}));

  EXPECT_EQ(LocalizedStringTableExtensions::GetRandomEntry(std::nullopt, std::span(&three, 1)), "");
  // "Missing" stops at the failed table lookup, while "Empty" below is found and stops at the
  // check for entries.
  EXPECT_EQ(LocalizedStringTableExtensions::GetRandomEntry("Missing", {}), "");
  Engine::LocalizationSettings::StringDatabase().AddTable(std::make_shared<Engine::StringTable>("Empty", "en"));
  EXPECT_EQ(LocalizedStringTableExtensions::GetRandomEntry("Empty", {}), "") << "an empty table draws nothing";
}

}  // namespace
}  // namespace Orvex::Localization

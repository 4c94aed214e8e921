/*
 * Exercises string lookup from the selected locale through its fallbacks to the formatted text,
 * mostly against the real data folder. The settings, the locales and the string database are
 * reached through static calls, so the tests share them and the fixture resets and reloads them
 * around each test. Most tests run the initialization operation, which picks the start locale, and
 * then read texts through LocalizedString objects or the database. Tables built at run time cover
 * cases the data folder is not relied on for, such as broken formats and self-reference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"

namespace Engine {
namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resetting before loading as well as in TearDown means a test does not depend on what ran
    // earlier in the same process.
    LocalizationSettings::Reset();
    LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  }
  void TearDown() override { LocalizationSettings::Reset(); }

  static std::shared_ptr<Locale> Get(const std::string& code) { return LocalizationSettings::AvailableLocales().GetLocale(code); }
};

TEST_F(LocalizationTest, DataFolderGivesLocalesTablesAndTheDefaultLocale) {
  // The locales are listed after Load alone; the selected locale is checked only after the
  // initialization operation.
  ASSERT_EQ(LocalizationSettings::AvailableLocales().Locales().size(), 3u);
  auto init = LocalizationSettings::InitializationOperation();
  ASSERT_TRUE(init.IsCompletedSuccessfully());
  ASSERT_EQ(LocalizationSettings::SelectedLocale(), Get("en"));
  const auto* name = Get("de")->Metadata().GetNamed("LanguageLocalizedNameMetaData");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->fields.at("localizedName"), "Deutsch");
  EXPECT_EQ(Get("de")->Fallbacks(), std::vector<std::string>{"en"});

  // One entry serves both counts: its plural form is chosen at the call from the argument, 1
  // giving "day" and 3 giving "days".
  LocalizedString days("Generic", "days");
  EXPECT_EQ(days.GetLocalizedString({1}), "1 day");
  EXPECT_EQ(days.GetLocalizedString({3}), "3 days");
  LocalizedString message("ContentDownload", "ContentDownloadConfirm_Message");
  // Arguments can be stored in the object instead of passed to the call; the next line then
  // formats 1500 with the English group separator.
  message.Arguments() = {1500};
  EXPECT_EQ(message.GetLocalizedString(), "This content needs a download of 1,500 MB. Download it now?");
}

TEST_F(LocalizationTest, SelectedLocaleChangeRaisesOnceAndFallsBack) {
  LocalizationSettings::InitializationOperation();
  std::vector<std::string> changes;
  // The handler is added after initialization, so the start locale is not recorded and the list
  // holds only the changes made below.
  LocalizationSettings::SelectedLocaleChanged().Add(
      [&](const std::shared_ptr<Locale>& locale) { changes.push_back(locale->Identifier().Code()); });
  LocalizationSettings::SetSelectedLocale(Get("de"));
  // Selecting the locale that is already selected must raise nothing, hence a single "de" in the
  // list.
  LocalizationSettings::SetSelectedLocale(Get("de"));
  EXPECT_EQ(changes, std::vector<std::string>{"de"});

  LocalizedString days("Generic", "days");
  LocalizedString title("LoadScreen", "TakingTooLong_Title");
  EXPECT_EQ(days.GetLocalizedString({3}), "3 Tage");
  EXPECT_EQ(title.GetLocalizedString(), "Taking too long");  // only in English: the fallback
  EXPECT_TRUE(title.EntryExists());

  // The same LocalizedString objects are read again after the switch, so they must look up the
  // current locale at each call rather than keep a text or a table.
  LocalizationSettings::SetSelectedLocale(Get("pl"));
  EXPECT_EQ(days.GetLocalizedString({1}), "1 dzie\u0144");
  EXPECT_EQ(days.GetLocalizedString({4}), "4 dni");
  EXPECT_EQ(changes, (std::vector<std::string>{"de", "pl"}));

  LocalizedString missing("Generic", "Nope");
  // A missing entry is not an error: the caller gets a readable text naming the key and the table.
  EXPECT_FALSE(missing.EntryExists());
  EXPECT_EQ(missing.GetLocalizedString(), "No translation found for 'Nope' in Generic");
}

TEST_F(LocalizationTest, FallbacksThatReferToEachOtherEndTheSearch) {
  auto en = Get("en");
  // German already falls back to English, so this closes a loop. A search without a guard would
  // not return here; the expected result is the ordinary missing text.
  en->Fallbacks() = {"de"};  // de -> en -> de
  LocalizationSettings::SetSelectedLocale(Get("de"));
  EXPECT_EQ(LocalizationSettings::StringDatabase().GetLocalizedString("Generic", "Nope"),
            "No translation found for 'Nope' in Generic");
}

// What a run asked for is kept, so a played session can tell a missing text from a real one: the
// missing-entry text and the bare key of a lookup that missed, never a text that only looks alike.
TEST_F(LocalizationTest, AskedLookupsAreKeptAndOnlyMissesShowAsMissing) {
  auto& db = LocalizationSettings::StringDatabase();
  LocalizationSettings::SetSelectedLocale(Get("de"));
  db.GetLocalizedString("Generic", "days", std::vector<FormatArg>{2});
  db.GetLocalizedString("LoadScreen", "TakingTooLong_Title");  // found in the fallback
  db.GetLocalizedString("Generic", "Nope");
  EXPECT_FALSE(db.HasEntry("Generic", "Unasked"));  // a check asks nothing
  using Asked = std::map<std::pair<std::string, std::string>, bool>;
  // The flag is true for a lookup that missed in the whole fallback chain. The LoadScreen title is
  // absent in German but found in English, so it counts as found, and the HasEntry check above
  // leaves no record.
  EXPECT_EQ(db.Asked(), (Asked{{{"Generic", "days"}, false}, {{"LoadScreen", "TakingTooLong_Title"}, false}, {{"Generic", "Nope"}, true}}));

  // The missing-entry sentence counts even for a key that was not asked for and inside a longer
  // text. A bare key, with or without its table, counts only if that lookup was asked and missed,
  // and only as the whole text: "Nope" does, "Nope!" does not.
  const struct {
    std::string text;
    bool missing;
  } cases[] = {
      {"No translation found for 'Nope' in Generic", true},
      {"Title: No translation found for 'Other' in Shop", true},  // within a longer text
      {"Generic/Nope", true},
      {"Nope", true},
      {"Generic/days", false},  // asked and found
      {"Generic/Unasked", false},
      {"Nope!", false},
      {"2 Tage", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(db.ShowsMissingTranslation(c.text), c.missing) << c.text;

  // Clearing forgets the lookups, so "Generic/Nope", reported as missing just above, becomes an
  // ordinary text again.
  db.Clear();
  EXPECT_TRUE(db.Asked().empty());
  EXPECT_FALSE(db.ShowsMissingTranslation("Generic/Nope"));
}

// Returns a preset locale, possibly one that is not available, and counts how often it is told
// that initialization has finished.
struct PickLocale : IStartupLocaleSelector {
  std::shared_ptr<Locale> pick;
  int postInitializations = 0;
  std::shared_ptr<Locale> GetStartupLocale(const LocalesProvider&) override { return pick; }
  void PostInitialization(LocalizationSettings&) override { ++postInitializations; }
};

TEST_F(LocalizationTest, StartupSelectorsChooseInOrderAndUnavailableChoicesAreSkipped) {
  auto stranger = std::make_shared<PickLocale>();
  stranger->pick = Locale::CreateLocale("fr");  // not available
  auto polish = std::make_shared<PickLocale>();
  polish->pick = Get("pl");
  // The list must be in place before the initialization operation, which is when the selectors are
  // consulted. The first offers French, which is skipped, so the second decides.
  LocalizationSettings::StartupLocaleSelectors() = {stranger, polish};
  LocalizationSettings::InitializationOperation();
  EXPECT_EQ(LocalizationSettings::SelectedLocale(), Get("pl"));
  // A selector whose choice was skipped is still notified.
  EXPECT_EQ(stranger->postInitializations, 1);
  EXPECT_EQ(polish->postInitializations, 1);
  // Asking for the operation again must not repeat the initialization, so the count stays at one.
  LocalizationSettings::InitializationOperation();
  EXPECT_EQ(polish->postInitializations, 1);
}

TEST_F(LocalizationTest, EntriesAddedAtRunTimeAndCompositeEntries) {
  LocalizationSettings::InitializationOperation();
  auto& database = LocalizationSettings::StringDatabase();
  auto generic = database.GetTable("Generic");
  ASSERT_NE(generic, nullptr);
  LocalizedString added("Generic", "Added");
  EXPECT_FALSE(added.EntryExists());
  // The LocalizedString was created before its entry existed; adding the entry to the live table
  // is enough for it to be found.
  generic->AddEntry("Added", "{0:N0} coins");
  EXPECT_TRUE(added.EntryExists());
  EXPECT_EQ(added.GetLocalizedString({12000}), "12,000 coins");

  auto table = std::make_shared<StringTable>("Runtime", "en");
  // With false the entry is not a smart one: without arguments its text comes back untouched,
  // braces included, and with arguments {0} is still replaced.
  table->AddEntry("Raw", "100% {0}", false);
  database.AddTable(table);
  LocalizedString raw("Runtime", "Raw");
  EXPECT_EQ(raw.GetLocalizedString(), "100% {0}");
  EXPECT_EQ(raw.GetLocalizedString({"sure"}), "100% sure");
  EXPECT_EQ(LocalizedString().GetLocalizedString(), "");
  EXPECT_TRUE(LocalizedString("Runtime", "").IsEmpty());
}

TEST_F(LocalizationTest, NestedReferencesAndTheirLimit) {
  LocalizationSettings::InitializationOperation();
  auto table = std::make_shared<StringTable>("Runtime", "en");
  table->AddEntry("Title", "{0:plural:Day|Days}");
  table->AddEntry("Line", "{title}: {count}");
  table->AddEntry("Loop", "<{self}>");
  LocalizationSettings::StringDatabase().AddTable(table);

  auto title = std::make_shared<LocalizedString>("Runtime", "Title");
  title->Arguments() = {2};
  LocalizedString line("Runtime", "Line");
  // A local variable may itself be a LocalizedString. Its own text is resolved first, with its own
  // argument 2, giving "Days", and then placed into the outer line.
  line.LocalVariables()["title"] = title;
  line.LocalVariables()["count"] = 2;
  EXPECT_EQ(line.GetLocalizedString(), "Days: 2");

  auto loop = std::make_shared<LocalizedString>("Runtime", "Loop");
  // The entry now contains itself, so only a nesting limit can end the formatting, and it must do
  // so with an exception.
  loop->LocalVariables()["self"] = loop;
  EXPECT_THROW(loop->GetLocalizedString(), FormatException);
  loop->LocalVariables().clear();  // break the cycle for the leak checker
}

TEST_F(LocalizationTest, BadFormatInAnEntryIsAFormatExceptionInTheTask) {
  LocalizationSettings::InitializationOperation();
  auto table = std::make_shared<StringTable>("Runtime", "en");
  table->AddEntry("Broken", "{0:plural:one|other");
  LocalizationSettings::StringDatabase().AddTable(table);
  LocalizedString broken("Runtime", "Broken");
  broken.Arguments() = {1};
  // The malformed entry does not throw here. The failure is held in the task and comes out when
  // Result is called.
  auto task = broken.GetLocalizedStringAsync();
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
    ADD_FAILURE();
  } catch (const FormatException& e) {
    EXPECT_NE(e.Message().find("'{0:plural:one|other'"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(LocalizedString("Generic", "ElapsedTime").GetLocalizedStringAsync().Result(), "Ended");
}

TEST_F(LocalizationTest, TableFilesThatDoNotParseNameTheFile) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("vnt-loc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Bad");
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before anything loads it. The entry's value is a number where a text is needed.
  std::ofstream(folder / "Bad" / "en.json") << R"({"entries": {"a": 5}})";
  EXPECT_THROW(StringTable::Parse(R"({"entries": {"": "x"}})", "T", "en", "T/en.json"), FormatException);
  LocalizationSettings::Reset();
  LocalizationSettings::Load(folder.string());
  // The folder holds nothing but the one bad table, so the test supplies the locale itself.
  LocalizationSettings::AvailableLocales().AddLocale(Locale::CreateLocale("en"));
  LocalizationSettings::InitializationOperation();
  try {
    // Loading and initializing above must get past the bad file; the error appears when the table
    // is first asked for.
    LocalizationSettings::StringDatabase().GetTable("Bad");
    ADD_FAILURE();
  } catch (const FormatException& e) {
    EXPECT_NE(e.Message().find("Bad/en.json"), std::string::npos) << e.Message();
  }
  // A name that climbs out of the folder is refused as an argument, not reported as a file that
  // does not parse.
  EXPECT_THROW(LocalizationSettings::StringDatabase().GetTable("../Bad"), ArgumentException);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Engine

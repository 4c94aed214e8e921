// The tab assets read from data files: a layout's tabs inline or by key, in order, with their
// templates, availability, restrictions and badge tasks; the defaults of missing fields; keys that
// name the wrong kind of asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/TabDefinition.h"
#include "framework/presentation/tabs/LayoutDefinition.h"

namespace Orvex::Presentation {
namespace {

// The tests check that a key leads to this type; they do not ask it for availability.
class DataRestriction final : public ContentRestrictionBase {
 public:
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary>) override { co_return true; }
};

// A content folder of asset files, the registry's types for the tabs known.
class LayoutDataTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running side by side out of each
  // other's files. Tests in one process reuse the path, which the destructor empties.
  LayoutDataTest() : path_(std::filesystem::temp_directory_path() / ("vnt-layout-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    // The path is process-wide, so it is saved before being replaced.
    previous_ = Engine::ConfigAssetFiles::ContentPath();
    Engine::ConfigAssetFiles::SetContentPath(path_.string());
    // Loading goes from the type name in a file to a class, so the types must be known before the
    // first Load.
    Core::ConfigAssetRegistry::RegisterType<LayoutDefinition>();
    Core::ConfigAssetRegistry::RegisterType<TabDefinition>();
    Core::ConfigAssetRegistry::RegisterType<DataRestriction>("DataRestriction");
  }
  ~LayoutDataTest() override {
    // Restored before the folder is deleted, so the content path does not point at a folder that
    // is gone.
    Engine::ConfigAssetFiles::SetContentPath(previous_);
    std::filesystem::remove_all(path_);
  }
  void Write(const std::string& key, const std::string& type, const std::string& fields) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything loads it. Write("Restriction.Roster", "DataRestriction", "{}") makes
    // Restriction.Roster.json with {"type": "DataRestriction", "name": "Restriction.Roster",
    // "fields": {}}. The fields go in unescaped and must be valid JSON themselves, except where a
    // test wants them refused.
    std::ofstream(path_ / (key + ".json")) << R"({"type": ")" << type << R"(", "name": ")" << key << R"(", "fields": )" << fields
                                           << "}";
  }
  std::shared_ptr<LayoutDefinition> Layout(const std::string& fields) {
    // Each call overwrites the same file, and a second call in one test gets the new content.
    // Assets named by key in the fields must have been written before.
    Write("Layout", "LayoutDefinition", fields);
    return std::dynamic_pointer_cast<LayoutDefinition>(Core::ConfigAssetRegistry::Load("Layout"));
  }
  static std::vector<std::string> Identifiers(const TabDefinition& tab) {
    std::vector<std::string> values;
    // A missing identifier shows up as "(none)" in the comparison instead of being dereferenced.
    for (const auto& identifier : tab.taskNotificationIdentifiers) values.push_back(identifier ? identifier->value : "(none)");
    return values;
  }

 private:
  std::filesystem::path path_;
  std::string previous_;
};

TEST_F(LayoutDataTest, TabsInlineAndByKeyKeepTheirOrderTemplatesAvailabilityRestrictionsAndBadgeTasks) {
  Write("Tab.Team", "TabDefinition",
        R"({"viewControllerTemplate": "MainTabTeam", "isAlwaysAvailable": false, "restrictions": ["Restriction.Roster"],
            "taskNotificationIdentifiers": ["Identifier.Formation", {"value": "RosterUpgradeAvailable"}]})");
  Write("Restriction.Roster", "DataRestriction", "{}");
  Write("Identifier.Formation", "UITaskNotificationIdentifier", R"({"value": "DefensiveFormation"})");
  // One identifier below is reached by key and so is an asset of its own; its type must be
  // registered before the layout is loaded.
  Core::ConfigAssetRegistry::RegisterType<UI::UITaskNotificationIdentifier>();
  auto layout = Layout(R"({"initialIndex": 1, "tabs": [
      {"viewControllerTemplate": "MainTabHome", "hasTaskNotification": true, "taskNotificationIdentifiers": [{"value": "LeagueAvailable"}]},
      "Tab.Team"]})");
  ASSERT_NE(layout, nullptr);
  // The file asks for 1, which differs from the default of 0, so the value must have been read.
  EXPECT_EQ(layout->initialIndex, 1);
  ASSERT_EQ(layout->tabs.size(), 2u);
  // Refers to a tab owned by the layout, so layout must stay alive while it is used.
  const auto& home = *layout->tabs[0];
  EXPECT_EQ(home.viewControllerTemplate, "MainTabHome");
  // The inline tab leaves this field out and gets true; the other tab sets it to false in its
  // file.
  EXPECT_TRUE(home.isAlwaysAvailable);
  EXPECT_TRUE(home.restrictions.empty());
  EXPECT_TRUE(home.hasTaskNotification);
  EXPECT_EQ(Identifiers(home), std::vector<std::string>{"LeagueAvailable"});
  const auto& team = *layout->tabs[1];
  EXPECT_EQ(team.viewControllerTemplate, "MainTabTeam");
  EXPECT_FALSE(team.isAlwaysAvailable);
  ASSERT_EQ(team.restrictions.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<DataRestriction>(team.restrictions[0]), nullptr);
  EXPECT_FALSE(team.hasTaskNotification);
  // The first identifier came by key and the second inline, and they keep the order of the file.
  EXPECT_EQ(Identifiers(team), (std::vector<std::string>{"DefensiveFormation", "RosterUpgradeAvailable"}));
}

TEST_F(LayoutDataTest, MissingFieldsTakeTheDefaults) {
  auto empty = Layout("{}");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->tabs.empty());
  EXPECT_EQ(empty->initialIndex, 0);
  // An empty object still counts as a tab, unlike an empty list.
  auto layout = Layout(R"({"tabs": [{}]})");
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->tabs.size(), 1u);
  // The expected values come from a default-constructed tab, so the test follows the class if its
  // defaults change.
  const TabDefinition defaults;
  EXPECT_EQ(layout->tabs[0]->viewControllerTemplate, defaults.viewControllerTemplate);
  EXPECT_EQ(layout->tabs[0]->isAlwaysAvailable, defaults.isAlwaysAvailable);
  EXPECT_EQ(layout->tabs[0]->hasTaskNotification, defaults.hasTaskNotification);
  EXPECT_TRUE(layout->tabs[0]->restrictions.empty());
  EXPECT_TRUE(layout->tabs[0]->taskNotificationIdentifiers.empty());
}

TEST_F(LayoutDataTest, AKeyNamingAnotherKindOfAssetOrAnInlineRestrictionIsAFormatErrorNamingTheKey) {
  // Both files are valid assets, so the errors below come from the wrong kind and not from a
  // missing file.
  Write("Tab.Home", "TabDefinition", R"({"viewControllerTemplate": "MainTabHome"})");
  Write("Restriction.Roster", "DataRestriction", "{}");
  struct Case {
    const char* name;
    std::string fields;
    // Text that the error must contain: the offending key, or the field's name for the inline
    // case, which has no key.
    const char* named;
  };
  const Case cases[] = {
      {"a tab key naming a restriction", R"({"tabs": ["Restriction.Roster"]})", "Restriction.Roster"},
      {"a restriction key naming a tab", R"({"tabs": [{"restrictions": ["Tab.Home"]}]})", "Tab.Home"},
      {"an inline restriction", R"({"tabs": [{"restrictions": [{}]}]})", "restrictions"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Layout(c.fields);
      // Reached when Layout returns normally. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "no FormatException";
    } catch (const Engine::FormatException& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace Orvex::Presentation

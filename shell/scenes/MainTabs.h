#pragma once
// The main screen's tabs as the game's data holds them, and the main window's badge task types:
// the tab screen's layout, each tab's page and the bar's button with its badge, given while the
// main scene's tab screen is built (MainSceneHooks::giveTabs).
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvex::Presentation {
class TabDefinition;
}
namespace Orvex::UI {
class TaskNotificationCollection;
}
namespace VNT::Startup {
class MainTabBarView;
}

namespace VNT::Shell {

class MainTabViewController;

// What the tabs were given: the tabs by name in bar order ("Team" for the page template
// "MainTabTeam") and the bar that shows them.
struct MainTabsGiven {
  std::vector<std::pair<std::string, std::shared_ptr<Orvex::Presentation::TabDefinition>>> tabs;
  std::weak_ptr<VNT::Startup::MainTabBarView> bar;
};

// The tabs from the layout asset "MainTabLayout" (each tab's page template "MainTab<name>" and the
// badge types its button counts): the page is its module's template, or an empty page where the
// module registers none; the bar gets its button template with a badge that fades out while its
// tasks number none, and the screen's parts for touch. Returns what should end the start (empty:
// nothing): a layout missing or unreadable (the screen then gets an empty layout), or badge task
// types that cannot be read (no badge would ever show).
std::string GiveMainTabs(MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar, MainTabsGiven& given);

// The main window's badge task types in the order it schedules them (the notifications module's
// data); none when they cannot be read (GiveMainTabs reports that).
std::shared_ptr<Orvex::UI::TaskNotificationCollection> LoadMainBadgeTasks();

// One line per tab of the bar: "tab <name>: badge (<its stored types>)", "tab <name>: no badge".
std::vector<std::string> MainTabBadgeLines(const MainTabsGiven& given);

}  // namespace VNT::Shell

#pragma once
// The scenes of the start-up as vnt composes them: "Splash", "Session", "LoadScreen", "Main",
// "Deleted" and "Quit"; the routers' screens are the modules' templates, named by key (shell/scenes/SceneLinks.h). Each scene prints its steps and
// ends the run on the failures no player is there to retry.
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::UI {
class TaskNotificationCollection;
}

namespace VNT::Shell {
class MainTabViewController;
}
namespace VNT::Startup {
class MainTabBarView;
}

namespace VNT::Driver {

struct Session;

// The main window's badge task types as the notifications module's data holds them, in the order
// the window schedules them (none when they cannot be read: GiveMainTabs ends the run then).
std::shared_ptr<Orvex::UI::TaskNotificationCollection> MakeBadgeTasks();
// The main screen's tabs from the configuration's layout ("MainTabLayout": each tab's page template
// "MainTab<name>" and the badge types its button counts; a missing layout ends the run naming
// it), its module's page template, or an empty page where the module has none, and the bar's button template with
// its badge; the session keeps the bar and the tabs by name. Unreadable badge task types end the run too.
void GiveMainTabs(Session& session, VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar);
// One line per tab of the bar: "tab <name>: badge (<its stored types>)" or "tab <name>: no badge".
void PrintMainTabBadges(const Session& session);
// One line per notification pending on the recording scheduler: "local notification pending:
// <id> \"<title>\" in <seconds> s".
void PrintPendingLocalNotifications();

// The loading screen's styles (VNT::UI::ReadLoadingScreenStyles) read into the persistent screen;
// the first one not read ends the run naming it (false: the scene's window is not started).
bool GiveLoadingScreenStyles(Session& session);

void RegisterScenes(Session& session);

}  // namespace VNT::Driver

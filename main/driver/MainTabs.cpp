// The main screen's tabs and the main window's badge task types as the shell gives them from the
// game's data (shell/scenes MainTabs.h); the run keeps what was given and prints the tabs' badges.
#include <string>

#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"
#include "shell/scenes/MainTabs.h"

namespace VNT::Driver {

std::shared_ptr<Orvex::UI::TaskNotificationCollection> MakeBadgeTasks() {
  // GiveMainTabs, run before, already ended the run when they cannot be read.
  return VNT::Shell::LoadMainBadgeTasks();
}

void GiveMainTabs(Session& session, VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar) {
  // Headless no one would see a menu without tabs or badges: the run ends naming the problem.
  const std::string problem = VNT::Shell::GiveMainTabs(tabs, bar, session.mainTabs);
  if (!problem.empty()) Fail(session, problem);
}

void PrintMainTabBadges(const Session& session) {
  for (const auto& line : VNT::Shell::MainTabBadgeLines(session.mainTabs)) Print(line);
}

}  // namespace VNT::Driver

#pragma once
// The main tab screen's parts a player's touch needs, editor data the client lacks: a paged scroll
// view whose content holds the pages side by side (only the current one in its viewport) between
// the navigation bar's strip across the top and the tab bar, a band below whose buttons share its
// width, and a raycaster on the screen. Called once the screen has its bar and button template,
// before its pages are added. Main thread.
namespace Orvex::UI {
class BaseTabBarButton;
}
namespace VNT::Startup {
class MainTabBarView;
}

namespace VNT::Shell {

class MainTabViewController;

void GiveMainTabsTouch(MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar, Orvex::UI::BaseTabBarButton& button);

}  // namespace VNT::Shell

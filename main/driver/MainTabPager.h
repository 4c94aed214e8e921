#pragma once
// What the main tab screen's editor template has for paging and touch, made in code: the pages in a
// paging scroll view above the tab bar, and the bar's buttons side by side in a band at the bottom,
// each taking the touch on its part of the band.

namespace VNT::Shell {
class MainTabViewController;
}
namespace VNT::Startup {
class MainTabBarView;
}

namespace VNT::Driver {

// After GiveMainTabs (the bar's tab container and button template are in place).
void GiveMainTabPager(VNT::Shell::MainTabViewController& tabs, VNT::Startup::MainTabBarView& bar);

}  // namespace VNT::Driver

#pragma once
// The main scene's navigation bar as its editor template holds it: a strip across the top of the
// window (kNavigationBarHeight of the screen's height) with the five items of NavigationBar, left
// to right tier (the user item: name, franchise, tier), missions (count or checkmark), season-reset
// tracker, inbox and event shop (its balance), then the profile and settings items (deep-link
// buttons to those screens; what opens them is editor data the Parts leave open, and this is
// vnt's). Each item is a button with its own canvas, canvas
// group and raycaster, faded in and out by short animations of our own; the event shop's item has
// the event-shop rule, the others none. Each item's deep link is the main router's link for the
// view type it opens (ScreenLinks.h), else one of its own naming that type, so the bar routes to
// the screen whichever module registers it. The inbox item carries the inbox's badge ("Badge":
// shown while a badge task of kInboxBadge is stored, that is while a marketing message is unread);
// the badge's presenter comes from the container when the bar wakes. Main thread.
#include <memory>
#include <vector>

#include "framework/presentation/navigation/UINavigationBarItemIdentifier.h"

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class UINavigationController;
}

namespace VNT::Shell {

class NavigationBar;

// The bar's share of the screen's height, from the top.
inline constexpr float kNavigationBarHeight = 0.08f;

// The item identifiers' values.
inline constexpr const char* kTierItem = "Tier";
inline constexpr const char* kMissionsItem = "Missions";
inline constexpr const char* kSeasonResetTrackerItem = "SeasonResetTracker";
inline constexpr const char* kInboxItem = "Inbox";
inline constexpr const char* kEventShopItem = "EventShop";
inline constexpr const char* kProfileItem = "Profile";
inline constexpr const char* kSettingsItem = "Settings";

// The badge task identifier the inbox item's badge counts (the announcement badge task type's,
// data/config/TaskNotification.Announcement.json).
inline constexpr const char* kInboxBadge = "Announcement";

// The bar as a child of `window`, following `navigation`, awake (active) on return when `window`
// is active. Give it to the stack's template (UINavigationController::SetTemplate) as its bar.
std::shared_ptr<NavigationBar> MakeNavigationBar(Engine::GameObject& window,
                                                 std::shared_ptr<Orvex::Presentation::UINavigationController> navigation);

// The identifiers of every item, for the definitions of the screens the bar shows them over (the
// main tab screen's).
std::vector<std::shared_ptr<Orvex::Presentation::UINavigationBarItemIdentifier>> NavigationBarItemIdentifiers();

}  // namespace VNT::Shell

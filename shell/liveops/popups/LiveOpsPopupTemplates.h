#pragma once
// The live-ops popups' templates, made in code where the game has editor templates, registered by
// the live-ops module entry under the keys their deep links name; the marketing bridge opens them
// through those links (GiveLiveOpsPopupLinks, CleverTapApplicationStateListener.h):
//   "LiveOpsCenterPopup"   the background (its content hidden until it is in), title, description
//                          (designer texts: none, the background carries the art), the confirm
//                          button (a kit button with a look for every colour) and its text, and
//                          the close button
//   "LiveOpsPlayersPopup"  the background, title, subtitle, the row of the event's cards
//                          (a horizontal MarketingEventPlayerCollectionView, one card per column,
//                          each showing its player's name), the confirm button and its text, the
//                          close button, short appear and disappear sequences of our own
// Both are modal over the current screen; the close button and the back key ask the stack to
// remove the popup (animated), whose destruction tells the template's dismissal.
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}

namespace VNT::LiveOps {

inline constexpr const char* kLiveOpsCenterPopupTemplate = "LiveOpsCenterPopup";
inline constexpr const char* kLiveOpsPlayersPopupTemplate = "LiveOpsPlayersPopup";

std::shared_ptr<Engine::GameObject> MakeLiveOpsCenterPopupTemplate();
std::shared_ptr<Engine::GameObject> MakeLiveOpsPlayersPopupTemplate();

// The deep links the marketing bridge creates the popups through (over the current screen).
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLiveOpsCenterPopupLink();
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLiveOpsPlayersPopupLink();

// Registers both templates by their keys. The makers return the screens awake: a popup's screen
// wakes when it is created, before the bridge fills it.
void RegisterLiveOpsPopupTemplates();

}  // namespace VNT::LiveOps

#pragma once
// The inbox screen's template, made in code where the game has an editor template, registered by
// the live-ops module entry under "Inbox" with the main router's link for AnnouncementView
// ("vnt://inbox", over the current screen), which the navigation bar's inbox item routes to:
//   Header   the title and the three community buttons (Discord, Reddit, Instagram)
//   List     a row per message (tag, title, age, the unread mark) and the empty-state text
//   Message  the detail pane: picture, tag, title, age and text in its scroll view, the
//            call-to-action button titled with the message's "cta", the claim button titled
//            "Claim" while unread and "Claimed" once read
// A modal screen the back key closes, with short fades of its own.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::LiveOps {

inline constexpr const char* kInboxTemplate = "Inbox";
inline constexpr const char* kInboxLink = "vnt://inbox";

std::shared_ptr<Engine::GameObject> MakeInboxTemplate();

// Makes AnnouncementView routable, adds its main link and registers the template by its key.
void RegisterInboxTemplates();

}  // namespace VNT::LiveOps

#pragma once
// The attribution service's part when the phone hands the app a link: a link the service made
// (its query names "deep_link_value") is also a found deep link, whose parameters the service
// reports as one JSON object of texts, as it reports the parameters of a followed invite link.
// Only with "VNT_ATTRIBUTION" set to "on": without it a run has no attribution service, as before.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AppsFlyer.h"

namespace VNT::Driver {

// The found deep link's parameters of `url` as a JSON object text, or none when its query names no
// "deep_link_value" (or a text of it is not UTF-8). Keys and values as the query holds them.
//
//   DeepLinkOfFollowedLink("vnt://invite?deep_link_value=league_invite&deep_link_sub1=7")
//       // {"deep_link_value":"league_invite","deep_link_sub1":"7"}
std::optional<std::string> DeepLinkOfFollowedLink(std::string_view url);

// The invite link the service makes for a request with `parameters`: "vnt://invite" with the
// request's "deep_link_*" parameters as its query, in request order, each escaped.
//
//   InviteLinkOf({{"channel", "user_invite"}, {"deep_link_value", "league_invite"}, {"deep_link_sub1", "7"}})
//       // "vnt://invite?deep_link_value=league_invite&deep_link_sub1=7"
std::string InviteLinkOf(const Engine::AppsFlyerSdk::Values& parameters);

// Installs the recording attribution service, which makes each invite link asked of it at once
// (printing "attribution service: invite link made <link>"), and has every link handed to the app
// checked by DeepLinkOfFollowedLink, when the run asks for it. Main thread.
void InstallAttributionService();

}  // namespace VNT::Driver

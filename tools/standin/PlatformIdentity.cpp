// Platform identities (Apple, Play Games): their token routes, linking them to the caller's account,
// the caller's links, and the IP-geolocation service's "country".
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::TextMember;

namespace {

// The name is both the path segment of the routes and the key PlatformNumber looks up; the number
// is what a link stores and answers as "platformId". Numbers start at 1 because 0 means "no such
// platform".
constexpr std::pair<const char*, std::int32_t> kPlatforms[] = {{"apple", 1}, {"googleplaygames", 2}};

// Any segment other than "apple" reads "playerId", so a new row in kPlatforms gets that member
// unless it has its own case here.
const char* IdentityKey(const std::string& segment) { return segment == "apple" ? "userIdentity" : "playerId"; }

// The identity named by a credentials body, or "" when the body is not a usable one.
std::string Identity(const std::string& segment, const nlohmann::json& body) {
  // The code only has to be present and non-empty; the identity alone picks the link.
  if (TextMember(body, "authorizationCode").empty()) return {};
  return TextMember(body, IdentityKey(segment));
}

}  // namespace

void StandInServer::Impl::AddPlatformRoutes() {
  for (const auto& [name, platform] : kPlatforms) {
    std::string segment = name;
    // The handlers outlive this loop, so they capture `segment` by value; a reference would dangle
    // after the iteration.
    routes[{"POST", "api/v1/" + segment + "/token"}] = [this, segment](const RecordedRequest& request) {
      return PlatformToken(segment, request);
    };
    routes[{"POST", "api/v1/externalconnections/" + segment}] = [this, segment](const RecordedRequest& request) {
      return LinkIdentity(segment, request);
    };
  }
  routes[{"GET", "api/v1/user/externalconnections"}] = [this](const RecordedRequest& request) { return Links(request); };
  // A prefix route, because the link's id is the tail of the path.
  prefixRoutes.push_back({{"DELETE", "api/v1/user/externalconnections/"},
                          [this](const RecordedRequest& request) { return Unlink(request); }});
  routes[{"GET", "country"}] = [](const RecordedRequest&) {
    ScriptedAnswer answer;
    answer.body = "us\n";
    answer.contentType = "text/plain";
    return answer;
  };
}

std::int32_t StandInServer::Impl::PlatformNumber(const std::string& segment) {
  for (const auto& [name, number] : kPlatforms)
    if (segment == name) return number;
  return 0;
}

// The pointer goes into `links`, so adding or erasing a link can invalidate it: use it before
// changing the list.
const StandInServer::Impl::Link* StandInServer::Impl::FindLink(std::int32_t platformId,
                                                               const std::string& externalUserId) const {
  for (const auto& link : links)
    if (link.platformId == platformId && link.externalUserId == externalUserId) return &link;
  return nullptr;
}

nlohmann::ordered_json StandInServer::Impl::LinkJson(const Link& link) {
  // operator[] would create a missing account, so a link's username must name an existing one;
  // AddPlatformIdentity checks that before it adds a link.
  return {{"id", link.id},
          {"userId", accounts[link.username].id},
          {"platformId", link.platformId},
          {"externalUserId", link.externalUserId}};
}

ScriptedAnswer StandInServer::Impl::PlatformToken(const std::string& segment, const RecordedRequest& request) {
  auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex);
  // The client is checked before the identity, so a wrong client gets its own code even when the
  // credentials are unusable too.
  if (!ValidClient(TextMember(body, "clientId"), TextMember(body, "clientSecret"))) {
    return Code(400, "authentication-invalidclient");
  }
  std::string identity = Identity(segment, body);
  if (identity.empty()) return Code(400, "authentication-invalidgrant");
  const Link* link = FindLink(PlatformNumber(segment), identity);
  // A usable identity that no account has linked answers 404, unlike the 400 of a bad body.
  if (!link) return Empty(404);
  std::string username = link->username;
  Account& account = accounts[username];
  // A suspended account gets its stored body with status 400, and no tokens are issued.
  if (account.suspensionBody) {
    ScriptedAnswer answer;
    answer.status = 400;
    answer.body = *account.suspensionBody;
    return answer;
  }
  auto [access, refresh] = Issue(username, account);
  return Json(200, nlohmann::ordered_json{{"access_token", access}, {"refresh_token", refresh}});
}

ScriptedAnswer StandInServer::Impl::LinkIdentity(const std::string& segment, const RecordedRequest& request) {
  auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex);
  std::string caller = Caller(request);
  if (caller.empty()) return Empty(401);
  std::string identity = Identity(segment, body);
  if (identity.empty()) return Code(400, "externalconnection-invalidcredentials");
  // Linking the same identity twice is harmless for its owner: the existing link is answered with
  // its old id and nothing is added. Under another account it is refused.
  if (const Link* existing = FindLink(PlatformNumber(segment), identity)) {
    if (existing->username != caller) return Code(400, "externalconnection-alreadylinked");
    return Json(200, LinkJson(*existing));
  }
  links.push_back({nextLinkId++, caller, PlatformNumber(segment), identity});
  return Json(200, LinkJson(links.back()));
}

ScriptedAnswer StandInServer::Impl::Links(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  std::string caller = Caller(request);
  if (caller.empty()) return Empty(401);
  // A caller without links gets 200 with an empty array.
  auto list = nlohmann::ordered_json::array();
  for (const auto& link : links)
    if (link.username == caller) list.push_back(LinkJson(link));
  return Json(200, list);
}

ScriptedAnswer StandInServer::Impl::Unlink(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  std::string caller = Caller(request);
  if (caller.empty()) return Empty(401);
  // The id stays text and is compared as text: "12" matches link 12, while "012" or "abc" matches
  // none and ends in the 404.
  std::string id = request.path.substr(std::string_view("api/v1/user/externalconnections/").size());
  for (auto it = links.begin(); it != links.end(); ++it) {
    // Both must match, so the id of another account's link answers 404 just like an unknown id.
    if (it->username == caller && std::to_string(it->id) == id) {
      // erase invalidates `it`, so the loop must not go on after it.
      links.erase(it);
      return Empty(200);
    }
  }
  return Empty(404);
}

void StandInServer::AddPlatformIdentity(const std::string& platform, std::string externalUserId,
                                        const std::string& username) {
  std::int32_t number = Impl::PlatformNumber(platform);
  if (number == 0) throw Engine::ArgumentException("No platform named '" + platform + "'.", "platform");
  std::lock_guard lock(impl_->mutex);
  // count() leaves the map as it is, where operator[] would add an empty account under a mistyped
  // name.
  if (impl_->accounts.count(username) == 0)
    throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  // The link is added and saved under the one lock taken above.
  impl_->links.push_back({impl_->nextLinkId++, username, number, std::move(externalUserId)});
  impl_->SaveStateLocked();
}

std::int32_t StandInServer::AccountId(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return it->second.id;
}

}  // namespace VNT::Tools

/*
 * Turns links into deep-link data and back, and connects both directions to the app when the
 * environment asks for it. The installed service builds its invite links with InviteLinkOf. A
 * handler on activated links passes each URL through DeepLinkOfFollowedLink and raises
 * DeepLinkFound on that same service with the JSON.
 */
#include "main/driver/FollowedLinks.h"

#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/json/JsonException.h"
#include "engine/json/OrderedJson.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/FakeAppsFlyer.h"
#include "framework/core/text/UriExtensions.h"
#include "main/driver/Session.h"

namespace VNT::Driver {

std::optional<std::string> DeepLinkOfFollowedLink(std::string_view url) {
  const auto parameters = Orvex::Core::Extensions::UriExtensions::DecodeQueryParameters(url);
  if (!parameters.Find("deep_link_value")) return std::nullopt;
  nlohmann::ordered_json found = nlohmann::ordered_json::object();
  // Each value is stored as text, so 7 comes out as "7"; the ordered JSON type keeps the order of
  // the query.
  for (const auto& [key, value] : parameters) found[key] = value.ToString();
  try {
    return Engine::Json::Write(found);
  } catch (const Engine::Json::JsonException&) {
    return std::nullopt;
  }
}

namespace {

// Percent-encodes all but the unreserved characters of a query part.
std::string Escaped(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // The byte must be unsigned: a negative char is not valid for isalnum and would give a negative
  // index into kHex.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      // High half first, then the low one: a space (0x20) becomes "%20", and the byte 0xC3 becomes
      // "%C3".
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

}  // namespace

std::string InviteLinkOf(const Engine::AppsFlyerSdk::Values& parameters) {
  std::string link = "vnt://invite";
  char separator = '?';
  for (const auto& [key, value] : parameters) {
    // A search allowed to match at position 0 alone is a prefix test, so "channel" is left out.
    if (key.rfind("deep_link_", 0) != 0) continue;
    link += separator + Escaped(key) + "=" + Escaped(value);
    // The first parameter kept follows '?', later ones '&'; with none kept the link has no query.
    separator = '&';
  }
  return link;
}

namespace {

// The recording service, which also makes each invite link it is asked for at once: the link
// carries the request's deep-link parameters, as a followed link hands them back.
class LinkMakingAttribution final : public Engine::IAppsFlyer {
 public:
  void Start(Engine::AppsFlyerSdk::StartOptions options) override { _recording.Start(std::move(options)); }
  void SetConsentData(Engine::AppsFlyerSdk::AppsFlyerConsent consent) override { _recording.SetConsentData(consent); }
  void SetCustomerUserId(std::string id) override { _recording.SetCustomerUserId(std::move(id)); }
  std::string GetAppsFlyerId() override { return _recording.GetAppsFlyerId(); }
  void SendEvent(std::string eventName, Engine::AppsFlyerSdk::Values values) override {
    _recording.SendEvent(std::move(eventName), std::move(values));
  }
  void LogAdRevenue(Engine::AppsFlyerSdk::AFAdRevenueData data, Engine::AppsFlyerSdk::Values additionalParameters) override {
    _recording.LogAdRevenue(std::move(data), std::move(additionalParameters));
  }
  // Calls onLink before returning, so the caller must be ready for the answer by then. The second
  // callback is not used.
  void GenerateInviteLink(Engine::AppsFlyerSdk::Values parameters, Engine::AppsFlyerSdk::LinkCallback onLink,
                          Engine::AppsFlyerSdk::LinkCallback) override {
    const std::string link = InviteLinkOf(parameters);
    Print("attribution service: invite link made " + link);
    if (onLink) onLink(link);
  }

 private:
  Engine::FakeAppsFlyer _recording;
};

}  // namespace

void InstallAttributionService() {
  const char* wanted = std::getenv("VNT_ATTRIBUTION");
  // The null test comes first because a string_view cannot be built from null. The match is exact:
  // "ON" installs nothing.
  if (!wanted || std::string_view(wanted) != "on") return;
  auto service = std::make_shared<LinkMakingAttribution>();
  Engine::AppsFlyer().Install(service);
  // The handler holds a weak reference, so it does not prolong the service's life; once the
  // service is gone, links are ignored.
  std::weak_ptr<LinkMakingAttribution> weak = service;
  Engine::DeepLinks::deepLinkActivated().Add([weak](const std::string& url) {
    auto installed = weak.lock();
    if (!installed) return;
    if (auto found = DeepLinkOfFollowedLink(url)) {
      Print("attribution service: deep link found " + *found);
      installed->DeepLinkFound.Raise(*found);
    }
  });
}

}  // namespace VNT::Driver

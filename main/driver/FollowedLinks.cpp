#include "main/driver/FollowedLinks.h"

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
  for (const auto& [key, value] : parameters) found[key] = value.ToString();
  try {
    return Engine::Json::Write(found);
  } catch (const Engine::Json::JsonException&) {
    return std::nullopt;
  }
}

void InstallAttributionService() {
  const char* wanted = std::getenv("VNT_ATTRIBUTION");
  if (!wanted || std::string_view(wanted) != "on") return;
  auto service = std::make_shared<Engine::FakeAppsFlyer>();
  Engine::AppsFlyer().Install(service);
  std::weak_ptr<Engine::FakeAppsFlyer> weak = service;
  Engine::DeepLinks::deepLinkActivated().Add([weak](const std::string& url) {
    auto installed = weak.lock();
    if (!installed) return;
    if (auto found = DeepLinkOfFollowedLink(url)) {
      Print("attribution service: deep link found " + *found);
      installed->ReceiveDeepLink(*found);
    }
  });
}

}  // namespace VNT::Driver

#include "startup/account/presentation/SupportLinkActions.h"

#include <utility>
#include <vector>

#include "startup/OrvexSettings.h"
#include "engine/base/Exceptions.h"
#include "engine/core/DeviceFacts.h"

namespace VNT::Account {

namespace {

using Field = std::pair<const char*, std::string>;

std::string Join(const std::string& baseUrl, const std::vector<Field>& fields) {
  std::string address = baseUrl + "&";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) address += "&";
    address += fields[i].first;
    address += "=";
    address += EscapeDataString(fields[i].second);
  }
  return address;
}

Engine::Task<std::string> BuildSupportAddress(Engine::Task<std::string> countryCode,
                                              std::shared_ptr<FranchiseViewModel> franchise,
                                              std::shared_ptr<UserViewModel> user, std::string description) {
  std::string country = co_await countryCode;
  const std::vector<Field> fields{
      {"tf_18130133404689", "in-game_yes"},
      {"tf_22859591", "channel_mobile"},
      {"tf_18289699452049", Engine::DeviceFacts::DeviceModel()},
      {"tf_18198864602897", Engine::Application::version()},
      {"tf_18289813304209", MapPlatformToOSCode(Engine::Application::platform())},
      {"tf_18198822879761", Engine::DeviceFacts::OperatingSystem()},
      {"tf_18199724658577", country},
      {"tf_9861188015121", franchise->name},
      {"tf_9861118174609", user->name},
      {"tf_22867176", std::to_string(user->id)},
      {"tf_description", description},
  };
  co_return Join(Startup::OrvexSettings::instance()->supportUrl, fields);
}

}  // namespace

std::string MapPlatformToOSCode(Engine::RuntimePlatform platform) {
  using Engine::RuntimePlatform;
  switch (platform) {
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WebGLPlayer:
    case RuntimePlatform::XboxOne:
      return "ig_device_computer";
    case RuntimePlatform::IPhonePlayer:
      return "ig_device_ios";
    case RuntimePlatform::Android:
      return "ig_device_android";
    default:
      return "ig_device_other";
  }
}

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                            byte == '-' || byte == '_' || byte == '.' || byte == '~';
    if (unreserved) {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    }
  }
  return escaped;
}

Engine::Task<std::string> SupportURLGetAction::GenerateOutputAsync(std::string description) {
  auto user = _user->current();
  auto franchise = _franchise->current();
  if (!user || !franchise) {
    return Engine::Task<std::string>::FromException(
        Engine::InvalidOperationException("A support request needs the signed-in user and franchise."));
  }
  return BuildSupportAddress(_countryCode->ProcessAsync(), std::move(franchise), std::move(user), std::move(description));
}

Engine::Task<std::string> FeedbackURLGetAction::GenerateOutputAsync(std::string text) {
  try {
    return Engine::Task<std::string>::FromResult(
        Join(Startup::OrvexSettings::instance()->feedbackUrl, {{"tf_description", std::move(text)}}));
  } catch (...) {
    return Engine::Task<std::string>::FromException(std::current_exception());
  }
}

}  // namespace VNT::Account

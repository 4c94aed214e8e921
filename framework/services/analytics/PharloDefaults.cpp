/*
 * Turns the running engine's platform and the client's version and engine name into the short
 * texts that analytics events carry. Platform hands the engine's value to PlatformName, a plain
 * mapping that works without an engine; ClientModuleVersion does not ask for a running engine
 * either.
 */
#include "framework/services/analytics/PharloDefaults.h"

#include <cctype>

#include "engine/platform/Pharlo.h"

namespace Orvex::Analytics::PharloDefaults {

std::string PlatformName(Engine::RuntimePlatform platform) {
  using Engine::RuntimePlatform;
  switch (platform) {
    case RuntimePlatform::OSXEditor:
      return "osx_editor";
    case RuntimePlatform::OSXPlayer:
      return "osx";
    case RuntimePlatform::WindowsPlayer:
      return "windows";
    case RuntimePlatform::WindowsEditor:
      return "windows_editor";
    case RuntimePlatform::IPhonePlayer:
      return "ios";
    case RuntimePlatform::Android:
      return "android";
    case RuntimePlatform::LinuxPlayer:
      return "linux";
    case RuntimePlatform::WebGLPlayer:
      return "webgl";
    case RuntimePlatform::WSAPlayerX86:
      return "win32";
    case RuntimePlatform::WSAPlayerX64:
      return "win64";
    case RuntimePlatform::WSAPlayerARM:
      return "win_arm";
    case RuntimePlatform::PS4:
      return "ps4";
    case RuntimePlatform::XboxOne:
      return "xbox_one";
    case RuntimePlatform::tvOS:
      return "tvos";
    default:
      return "?";
  }
}

std::string Platform() {
  // Answers before the engine is asked for its platform, with the same text PlatformName gives an
  // unlisted one.
  if (!Engine::Runtime::Exists()) return "?";
  return PlatformName(Engine::Application::platform());
}

std::string ClientModuleVersion() {
  std::string engine = Engine::Pharlo::kEngineName;
  // tolower is undefined for negative arguments other than EOF, so each char passes through
  // unsigned char first.
  for (char& c : engine) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(Engine::Pharlo::kClientVersion) + "-" + engine;
}

}  // namespace Orvex::Analytics::PharloDefaults

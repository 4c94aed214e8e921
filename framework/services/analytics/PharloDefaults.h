#pragma once
// What the analytics client knows of the platform it runs on.
//
//   PharloDefaults::Platform()                 // "android" on the phone build
//   PharloDefaults::ClientModuleVersion()      // "1.4.2.0-headless"
//
// Main thread (the platform is the running engine's; "?" when no engine runs).
#include <string>

#include "engine/core/Runtime.h"

namespace Orvex::Analytics::PharloDefaults {

// The running platform's name: the macOS editor "osx_editor", a macOS player "osx", a Windows player
// "windows", the Windows editor "windows_editor", iOS "ios", Android "android", a Linux player
// "linux", WebGL "webgl", Windows Store on x86 "win32", on x64 "win64", on ARM "win_arm",
// PlayStation 4 "ps4", Xbox One "xbox_one", tvOS "tvos", any other "?".
std::string Platform();
std::string PlatformName(Engine::RuntimePlatform platform);

// The client library's version, a hyphen and the lower-case name of the engine it runs on.
std::string ClientModuleVersion();

}  // namespace Orvex::Analytics::PharloDefaults

#pragma once
// Device queries: free functions of Orvex::Core::Extensions (the platform's AndroidExtensions and
// DiskIOExtensions).
//
//   if (GetAndroidSDKLevel() >= 33) RequestNotificationPermission();
//   if (GetAvailableDiskSpace() < download.size) ShowNotEnoughSpace();
//
// GetAndroidSDKLevel: the device's Android API level (Engine::DeviceFacts) on Android, 0 on any
// other platform. Needs the running engine.
//
// GetAvailableDiskSpace: the bytes available to the application on the file system of its
// persistent folder, on Android. Anywhere else, and whenever the query fails (no engine, no such
// folder), it answers the largest 64-bit value, so a caller comparing it with a required size goes
// ahead. Never throws.
#include <cstdint>

namespace Orvex::Core::Extensions {

std::int32_t GetAndroidSDKLevel();

std::int64_t GetAvailableDiskSpace();

}  // namespace Orvex::Core::Extensions

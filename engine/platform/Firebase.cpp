#include "engine/platform/FirebaseAnalytics.h"
#include "engine/platform/FirebaseMessaging.h"

namespace Engine {

namespace Firebase {
const char* ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}
}  // namespace Firebase

PlatformServiceSlot<IFirebaseAnalytics>& FirebaseAnalytics() {
  static PlatformServiceSlot<IFirebaseAnalytics> slot;
  return slot;
}

PlatformServiceSlot<IFirebaseMessaging>& FirebaseMessaging() {
  static PlatformServiceSlot<IFirebaseMessaging> slot;
  return slot;
}

}  // namespace Engine

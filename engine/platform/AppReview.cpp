#include "engine/platform/AppReview.h"

namespace Engine {

std::string NameOf(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
  }
  return "ErrorRequestingFlow";
}

PlatformServiceSlot<IReviewManager>& ReviewService() {
  static PlatformServiceSlot<IReviewManager> slot;
  return slot;
}

}  // namespace Engine

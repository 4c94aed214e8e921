#pragma once
// The store's in-app review service (on Android, Google Play in-app review): a review flow is first
// requested, then launched with the information the request answered.
//
//   auto request = co_await manager->RequestReviewFlow();
//   if (request.error == ReviewErrorCode::NoError) co_await manager->LaunchReviewFlow(request.info);
//
// Both answer an error code rather than failing; what the flow shows, and whether it shows anything,
// is the store's business. Main thread.
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class ReviewErrorCode : std::int32_t { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

// "NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound".
std::string NameOf(ReviewErrorCode code);

// What the store hands from a request to the launch; opaque to the client.
struct ReviewInfo {
  std::string token;
};

struct ReviewFlowRequest {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  ReviewInfo info;
};

class IReviewManager {
 public:
  virtual ~IReviewManager() = default;
  virtual Task<ReviewFlowRequest> RequestReviewFlow() = 0;
  virtual Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// The installed service, or null where the store offers none.
PlatformServiceSlot<IReviewManager>& ReviewService();

}  // namespace Engine

#pragma once
// A recording in-app review service: each request in order ("request", "launch <token>"); the
// error each step answers is the test's. Answers at once.
#include <string>
#include <vector>

#include "engine/platform/AppReview.h"

namespace Engine {

class FakeReviewManager final : public IReviewManager {
 public:
  ReviewErrorCode requestError = ReviewErrorCode::NoError;
  ReviewErrorCode launchError = ReviewErrorCode::NoError;
  std::vector<std::string> calls;

  Task<ReviewFlowRequest> RequestReviewFlow() override {
    calls.push_back("request");
    return Task<ReviewFlowRequest>::FromResult(Answer());
  }
  Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override {
    calls.push_back("launch " + info.token);
    return Task<ReviewErrorCode>::FromResult(launchError);
  }

 private:
  ReviewFlowRequest Answer() const {
    ReviewFlowRequest request{requestError, {}};
    if (requestError == ReviewErrorCode::NoError) request.info.token = "review-" + std::to_string(calls.size());
    return request;
  }
};

}  // namespace Engine

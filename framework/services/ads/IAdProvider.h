#pragma once
// The one service through which the system shows rewarded videos.
//
//   provider->SetUserId(userId);  provider->InitializeAsync().Forget();   // when the user is loaded
//   bool watched = co_await provider->ShowVideoAsync(placement);
//
// ShowVideoAsync answers true when the video was watched to its reward and closed, false when it
// could not be watched (the show failed or no ad loaded in time), and ends as a cancellation when
// it was closed without a reward; other failures are errors.
#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "framework/core/foundation/IDisposable.h"

namespace Orvex::Ads {

enum class AdType : std::int32_t { Video = 0, OfferWall = 1 };

class IAdProvider : public Core::IDisposable {
 public:
  virtual Engine::Task<void> InitializeAsync() = 0;
  virtual void SetUserId(std::int64_t userId) = 0;
  virtual void SetOnApplicationPaused(bool isPaused) = 0;
  virtual Engine::Task<bool> AvailableAsync(AdType type) = 0;
  virtual Engine::Task<bool> ShowVideoAsync(std::string placement) = 0;
};

}  // namespace Orvex::Ads

/*
 * Runs an overlay's completion and keeps anything it throws from leaving, so that HandleDestroy
 * goes on to the modal base's step afterwards.
 */
#include "game/packs/presentation/BaseRewardOverlayViewController.h"

#include <exception>
#include <string>

#include "framework/core/foundation/Log.h"

namespace VNT::Packs::internal {

void RunRewardOverlayCompletion(const std::shared_ptr<RewardOverlayCompletion>& completion, const Engine::Object* screen) {
  // An empty function counts as absent, since calling one would throw std::bad_function_call.
  if (!completion || !*completion) return;
  try {
    (*completion)();
  } catch (const std::exception& error) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, std::string("The reward overlay's \"onComplete\" failed: ") + error.what(), screen);
  } catch (...) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, "The reward overlay's \"onComplete\" failed.", screen);
  }
}

}  // namespace VNT::Packs::internal

/*
 * Configures the tweening library without waiting for anything, so the task it returns is already
 * complete when the caller gets it.
 */
#include "framework/ui/tweening/OrvexTweeningInitializer.h"

#include "engine/anim/Tweening.h"

namespace Orvex::UI {

Engine::Task<void> OrvexTweeningInitializer::InitializeAsync() {
  Engine::Tweening::useSafeMode = true;
  Engine::Tweening::SetTweensCapacity(kTweenCapacity, kSequenceCapacity);
  Engine::Tweening::Init();
  return Engine::CompletedTask();
}

}  // namespace Orvex::UI

/*
 * Puts the audio manager into the container under its own concrete type, so callers ask for
 * AudioManager, not an interface.
 */
#include "framework/services/audio/OrvexAudioDependencyRegistrator.h"

#include "framework/core/container/DependencyContainer.h"
#include "framework/services/audio/AudioManager.h"

namespace Orvex::Services {

void OrvexAudioDependencyRegistrator::Register(Core::DependencyContainer& container) {
  container.Register<AudioManager, AudioManager>(Core::DependencyScope::FromSceneHierarchy);
}

}  // namespace Orvex::Services

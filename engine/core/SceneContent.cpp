/*
 * Starts an asynchronous scene load, applies its activation choice and announces it.
 */
#include "engine/core/SceneContent.h"

namespace Engine::ContentDelivery {

SceneLoad LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, bool activateOnLoad, int priority) {
  SceneLoad load{sceneName, mode, activateOnLoad, priority, SceneManager::LoadSceneAsync(sceneName, mode)};
  // Set before the event is raised, so handlers see the operation with its activation choice
  // applied.
  load.operation->SetAllowSceneActivation(activateOnLoad);
  sceneLoadStarted().Raise(load);
  return load;
}

Event<const SceneLoad&>& sceneLoadStarted() {
  static Event<const SceneLoad&> event;
  return event;
}

}  // namespace Engine::ContentDelivery

#pragma once
// Scenes loaded through the content-delivery system: a scene load with its load priority and
// whether it activates once loaded. Headless there is one loader, so the priority orders nothing;
// it is kept on the load so that callers and tests can see what was asked for.
//
//   auto load = ContentDelivery::LoadSceneAsync("Session", LoadSceneMode::Single, true, 100);
//   co_await load.operation->Completion();
//
// sceneLoadStarted() is raised for each such load when it starts. Main thread.
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Scene.h"

namespace Engine::ContentDelivery {

struct SceneLoad {
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool activateOnLoad = true;
  int priority = 0;
  std::shared_ptr<SceneLoadOperation> operation;
};

// Fails with the scene manager's ArgumentException for a scene that is not registered.
SceneLoad LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, bool activateOnLoad, int priority);

Event<const SceneLoad&>& sceneLoadStarted();

}  // namespace Engine::ContentDelivery

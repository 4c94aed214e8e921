#pragma once
// Scenes, loaded by name. A scene is built by the factory registered under its name; while a
// factory builds, nothing wakes, and afterwards every object of the scene wakes in scene order
// (roots in order, each depth first), so components may find one another when they wake.
//
// Single-mode loads unload every loaded scene first (objects kept with DontDestroyOnLoad
// survive); each unload destroys the scene's objects immediately and then raises
// SceneManager::sceneUnloaded(). The three scene events are process-wide: a subscriber keeps its
// subscription across engine instances (tests create one engine each).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"

namespace Engine {

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const noexcept { return name_; }
  int Handle() const noexcept { return handle_; }
  bool IsLoaded() const noexcept { return loaded_; }
  // Root objects in scene order.
  const std::vector<std::shared_ptr<GameObject>>& GetRootGameObjects() const noexcept {
    if (holes_ != 0) Compact();
    return roots_;
  }
  size_t RootCount() const noexcept { return roots_.size() - holes_; }

 private:
  friend class GameObject;
  friend struct Lifecycle;
  friend class SceneRegistry;

  std::string name_;
  int handle_;
  bool loaded_ = true;
  bool building_ = false;
  // A removed root leaves a hole (each object knows its slot), so removing many roots is linear;
  // the holes are closed before the list is read.
  void Compact() const noexcept;
  mutable std::vector<std::shared_ptr<GameObject>> roots_;
  mutable size_t holes_ = 0;
};

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load: progress reaches 0.9 one frame after the call; the scene is then
// built and activated in the next frame in which activation is allowed, when progress becomes 1.
class SceneLoadOperation {
 public:
  float Progress() const noexcept { return progress_; }
  bool IsDone() const noexcept { return done_; }
  bool AllowSceneActivation() const noexcept { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) noexcept { allowActivation_ = allow; }
  Task<void> Completion() const { return completion_; }

 private:
  friend class SceneRegistry;
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  int framesWaited_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool allowActivation_ = true;
  Task<void> completion_;
  std::function<void()> complete_;
};

namespace SceneManager {
// Registers how the scene `name` is built. A later registration replaces an earlier one.
void RegisterScene(std::string name, std::function<void(Scene&)> build);
bool HasScene(const std::string& name);
// Loads at once. Fails with ArgumentException for a name without a registered scene.
Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
// Unloads a loaded scene by name; false when none is loaded under it.
bool UnloadScene(const std::string& name);

Scene& GetActiveScene();
bool SetActiveScene(Scene& scene);
Scene* GetSceneByName(const std::string& name);
// Loaded scenes in load order, without the scene of objects kept across loads.
std::vector<Scene*> LoadedScenes();
size_t SceneCount();

Event<const Scene&>& sceneUnloaded();
Event<const Scene&, LoadSceneMode>& sceneLoaded();
Event<const Scene&, const Scene&>& activeSceneChanged();
}  // namespace SceneManager

namespace internal {
// Every loaded scene including the one of kept objects, active scene first.
std::vector<Scene*> ScenesForSearch();
}  // namespace internal

template <class T>
std::shared_ptr<T> FindObjectOfType() {
  for (Scene* scene : internal::ScenesForSearch())
    for (const auto& root : scene->GetRootGameObjects())
      if (auto found = root->GetComponentInChildren<T>(false)) return found;
  return nullptr;
}

}  // namespace Engine

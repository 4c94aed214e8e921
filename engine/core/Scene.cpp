/*
 * Keeps the running engine's scenes: a factory registered under a name builds a scene, the
 * registry owns it until it is unloaded, and SceneManager's free functions forward to that
 * registry. A load builds first, then wakes the roots, then raises the events. An asynchronous
 * load is only queued; AdvanceAsync later passes it to the same Load. The registry belongs to the
 * current Runtime, while the three events are function statics that outlive it.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/base/Console.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {
SceneRegistry& Registry() { return Runtime::Current().impl().scenes; }
}  // namespace

// Closes the holes and renumbers every slot: [A, null, C] becomes [A, C] and C's root index drops
// from 2 to 1. The indexes must match the list, since each object finds its slot by them.
void Scene::Compact() const noexcept {
  std::erase_if(roots_, [](const std::shared_ptr<GameObject>& r) { return r == nullptr; });
  for (size_t i = 0; i < roots_.size(); ++i) Lifecycle::RootIndex(*roots_[i]) = i;
  holes_ = 0;
}

// Created on first use and held outside `scenes`, so a Single load, which unloads what `scenes`
// lists, leaves it alone.
Scene& SceneRegistry::Kept() {
  if (!kept) kept = NewScene("DontDestroyOnLoad");
  return *kept;
}

Scene& SceneRegistry::Load(const std::string& name, LoadSceneMode mode) {
  auto factory = factories.find(name);
  if (factory == factories.end())
    throw ArgumentException("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.",
                            "sceneName");
  if (mode == LoadSceneMode::Single) {
    // The pointers are gathered first because Unload erases from `scenes`, which would invalidate
    // a loop over it.
    std::vector<Scene*> old;
    for (auto& s : scenes) old.push_back(s.get());
    for (Scene* s : old) Unload(*s);
  }
  scenes.push_back(NewScene(name));
  Scene& scene = *scenes.back();
  // Read after the unloads, so it cannot point at a scene they destroyed.
  Scene* previous = active;
  if (mode == LoadSceneMode::Single || !active) active = &scene;
  scene.building_ = true;
  try {
    auto build = factory->second;  // the factory may register scenes
    build(scene);
  } catch (...) {
    scene.building_ = false;
    throw;
  }
  scene.building_ = false;
  // Works on a copy of the roots, since components that wake may add or remove roots.
  for (auto& root : std::vector(scene.GetRootGameObjects()))
    if (root->ActiveInHierarchy()) Lifecycle::WakeTree(*root);
  if (active != previous) {
    // Stands for "no previous scene" in the event; handle 0 is never given out because nextHandle
    // starts at 1.
    static const Scene none("", 0);
    SceneManager::activeSceneChanged().Raise(previous ? *previous : none, *active);
  }
  SceneManager::sceneLoaded().Raise(scene, mode);
  return scene;
}

// Destroys the Scene itself at the end, so `scene` and other references to it are dead once this
// returns.
void SceneRegistry::Unload(Scene& scene) {
  scene.loaded_ = false;
  for (auto& root : std::vector(scene.GetRootGameObjects())) Lifecycle::DestroyNow(*root);
  scene.roots_.clear();
  scene.holes_ = 0;
  if (active == &scene) active = nullptr;
  // Raised before the erase below, while the scene that subscribers receive still exists.
  SceneManager::sceneUnloaded().Raise(scene);
  auto it = std::find_if(scenes.begin(), scenes.end(), [&scene](const auto& s) { return s.get() == &scene; });
  if (it != scenes.end()) scenes.erase(it);
  // The oldest remaining scene takes over as active; activeSceneChanged is not raised for this.
  if (!active && !scenes.empty()) active = scenes.front().get();
}

// Unlike Unload, raises no scene events. Objects are destroyed in all scenes, the kept one
// included, before the first Scene is freed.
void SceneRegistry::UnloadAllForShutdown() {
  for (auto& s : scenes)
    for (auto& root : std::vector(s->GetRootGameObjects())) Lifecycle::DestroyNow(*root);
  if (kept)
    for (auto& root : std::vector(kept->GetRootGameObjects())) Lifecycle::DestroyNow(*root);
  scenes.clear();
  kept.reset();
  active = nullptr;
  asyncLoads.clear();
}

std::shared_ptr<SceneLoadOperation> SceneRegistry::StartAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  op->mode_ = mode;
  TaskCompletionSource<void> source;
  op->completion_ = source.Task();
  // Captures the completion source, so the operation can finish its own task from AdvanceAsync.
  op->complete_ = [source] { source.TrySetResult(); };
  asyncLoads.push_back(op);
  return op;
}

void SceneRegistry::AdvanceAsync() {
  // Iterates a copy, because a load run here may start further loads or erase entries.
  auto loads = asyncLoads;
  for (auto& op : loads) {
    // The first pass only reports 0.9. The second pass, or a later one once activation is allowed,
    // builds the scene.
    if (op->framesWaited_++ == 0) {
      op->progress_ = 0.9f;
      continue;
    }
    if (!op->allowActivation_) continue;
    std::erase(asyncLoads, op);
    try {
      Load(op->name_, op->mode_);
    } catch (...) {
      // A failed load is logged and the operation still completes, so code awaiting it resumes.
      Console::LogException(std::current_exception());
    }
    op->progress_ = 1;
    op->done_ = true;
    op->complete_();
  }
}

bool SceneRegistry::StepDue() const {
  for (const auto& op : asyncLoads) {
    if (op->framesWaited_ == 0 || op->allowActivation_) return true;
  }
  return false;
}

namespace SceneManager {

void RegisterScene(std::string name, std::function<void(Scene&)> build) {
  Registry().factories[std::move(name)] = std::move(build);
}

bool HasScene(const std::string& name) { return Registry().factories.count(name) > 0; }

Scene& LoadScene(const std::string& name, LoadSceneMode mode) { return Registry().Load(name, mode); }

std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name))
    throw ArgumentException("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.",
                            "sceneName");
  return Registry().StartAsync(name, mode);
}

bool UnloadScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) return false;
  Registry().Unload(*scene);
  return true;
}

// Never fails for lack of a scene: with none active it adds an empty "Untitled" one, without a
// factory and without events.
Scene& GetActiveScene() {
  auto& registry = Registry();
  if (!registry.active) {
    registry.scenes.push_back(registry.NewScene("Untitled"));
    registry.active = registry.scenes.back().get();
  }
  return *registry.active;
}

bool SetActiveScene(Scene& scene) {
  auto& registry = Registry();
  // Refuses a scene that is being unloaded and the scene of kept objects.
  if (!scene.IsLoaded() || &scene == registry.kept.get()) return false;
  Scene* previous = registry.active;
  registry.active = &scene;
  if (previous != &scene) {
    static const Scene none("", 0);
    activeSceneChanged().Raise(previous ? *previous : none, scene);
  }
  return true;
}

Scene* GetSceneByName(const std::string& name) {
  for (auto& s : Registry().scenes)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& s : Registry().scenes) out.push_back(s.get());
  return out;
}

size_t SceneCount() { return Registry().scenes.size(); }

Event<const Scene&>& sceneUnloaded() {
  static Event<const Scene&> event;
  return event;
}
Event<const Scene&, LoadSceneMode>& sceneLoaded() {
  static Event<const Scene&, LoadSceneMode> event;
  return event;
}
Event<const Scene&, const Scene&>& activeSceneChanged() {
  static Event<const Scene&, const Scene&> event;
  return event;
}

}  // namespace SceneManager

// The order decides which object FindObjectOfType returns when several match: active scene, then
// load order, then kept objects.
std::vector<Scene*> internal::ScenesForSearch() {
  auto& registry = Registry();
  std::vector<Scene*> out;
  if (registry.active) out.push_back(registry.active);
  for (auto& s : registry.scenes)
    if (s.get() != registry.active) out.push_back(s.get());
  if (registry.kept) out.push_back(registry.kept.get());
  return out;
}

}  // namespace Engine

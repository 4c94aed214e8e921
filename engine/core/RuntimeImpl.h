#pragma once
// The engine's private state, shared by the engine's own sources. Not for client code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

// The lifecycle steps, in one place, used by scene objects, scenes and the frame loop.
struct Lifecycle {
  // Wakes and enables the components of `object` and of its active descendants.
  static void WakeTree(GameObject& object);
  static void WakeComponent(Component& component);
  // OnDisable for every enabled component of `object` and its active descendants; stops routines.
  static void DeactivateTree(GameObject& object);
  static void EnableComponent(Component& component);
  static void DisableComponent(Component& component);
  static void DestroyNow(GameObject& object);
  static void DestroyNow(Component& component);
  static void StopRoutines(Component& component);
  static void QueueStart(Component& component);
  static bool IsBuilding(const GameObject& object);
  static void SetScene(GameObject& object, Scene* scene);
  static void AddRoot(Scene& scene, const std::shared_ptr<GameObject>& object);
  static void AddChild(GameObject& parent, const std::shared_ptr<GameObject>& child);
  static void RemoveRoot(Scene& scene, const GameObject& object);
  static void NotifyParentChanged(GameObject& object);
  static void NotifyChildrenChanged(GameObject& object);
  static void DispatchToAll(const std::function<void(Component&)>& call);
  static void Guarded(Component& c, void (*hook)(Component&));
  static void CallPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
  static void CallFocus(Component& c, bool focused) { c.OnApplicationFocus(focused); }
  static void CallQuit(Component& c) { c.OnApplicationQuit(); }
  static void CallStart(Component& c) { c.Start(); }
  static void CallUpdate(Component& c) { c.Update(); }
  static void CallLateUpdate(Component& c) { c.LateUpdate(); }
  // A copy of the tree that has not woken and belongs to no scene yet.
  static std::shared_ptr<GameObject> CloneTree(const GameObject& original, Scene* scene);
  static bool& Started(Component& c) { return c.started_; }
  static bool& PendingDestroy(Component& c) { return c.pendingDestroy_; }
  static bool& PendingDestroy(GameObject& o) { return o.pendingDestroy_; }
};

class SceneRegistry {
 public:
  Scene& Load(const std::string& name, LoadSceneMode mode);
  void Unload(Scene& scene);
  void UnloadAllForShutdown();
  void AdvanceAsync();
  std::shared_ptr<SceneLoadOperation> StartAsync(const std::string& name, LoadSceneMode mode);

  std::map<std::string, std::function<void(Scene&)>> factories;
  std::vector<std::unique_ptr<Scene>> scenes;  // load order
  std::unique_ptr<Scene> kept;                 // objects kept across loads
  Scene* active = nullptr;
  int nextHandle = 1;
  std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads;

  Scene& Kept();
  std::unique_ptr<Scene> NewScene(const std::string& name) { return std::make_unique<Scene>(name, nextHandle++); }
};

struct WaitEntry {
  enum class Kind { Frames, Time, UnscaledTime, Condition, EndOfFrame } kind;
  int dueFrame = 0;
  double dueTime = 0;
  std::function<bool()> condition;
  TaskCompletionSource<void> source;
  CancellationTokenRegistration registration;
};

struct Runtime::Impl {
  RuntimeOptions options;
  // Time
  double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
  float timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFrame = false;
  // Application
  bool playing = true;
  int targetFrameRate = -1;
  bool quitRequested = false;
  // Scenes and lifecycle
  SceneRegistry scenes;
  std::vector<std::weak_ptr<Component>> pendingStarts;
  std::vector<std::shared_ptr<GameObject>> pendingDestroyObjects;
  std::vector<std::shared_ptr<Component>> pendingDestroyComponents;
  // Frame hooks and waits
  struct Handler {
    HandlerToken token;
    FramePhase phase;
    std::function<void()> run;
  };
  std::vector<Handler> handlers;
  HandlerToken lastToken = 0;
  std::vector<std::shared_ptr<WaitEntry>> waits;

  void RunPhase(FramePhase phase);
  void CompleteDueWaits(bool endOfFrame);
  void ProcessPendingDestroys();
  std::vector<std::shared_ptr<Component>> CollectRunning();
};

}  // namespace Engine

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

class CloneRemap;

struct RunEntry;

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
  // Recomputes ActiveInHierarchy of `object` and its descendants from their parents.
  static void RefreshActive(GameObject& object);
  // The frame's update and late-update lists are rebuilt before their next pass: called on every
  // change of what they hold (activity, enabling, starts, components, hierarchy and its order).
  static void MarkRunListsStale() noexcept;
  // Advances GameObject::HierarchyVersion(). MarkRunListsStale does it too; the calls of its own
  // come after changes that are made once the run lists were marked.
  static void HierarchyChanged() noexcept;
  // The first live component of `object` whose type is a transform (ComponentHooks::transform).
  static Component* FindTransform(const GameObject& object) noexcept;
  static size_t& RootIndex(GameObject& o) { return o.rootIndex_; }
  static bool& ActiveInHierarchyFlag(GameObject& o) { return o.activeInHierarchy_; }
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
  // Update (or LateUpdate) of every entry still active and enabled; failures logged.
  template <bool Late>
  static void RunPass(const std::vector<RunEntry>& entries, const bool& stale);
  static void CollectRunning(GameObject& root, std::vector<RunEntry>& updates, std::vector<RunEntry>& lateUpdates);
  // A copy of the tree that has not woken and belongs to no scene yet.
  static std::shared_ptr<GameObject> CloneTree(const GameObject& original, Scene* scene, CloneRemap& remap);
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
  // A load that the next frame moves on (not one parked by its activation).
  bool StepDue() const;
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

// A component of the frame's update or late-update list. `owner` is valid while the component is
// not destroyed: an object leaves its scene only by being destroyed (its components first) or by
// moving, which keeps it alive.
struct RunEntry {
  std::shared_ptr<Component> component;
  GameObject* owner;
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
  int renderFrameInterval = 1;
  bool quitRequested = false;
  // Scenes and lifecycle
  SceneRegistry scenes;
  std::vector<std::weak_ptr<Component>> pendingStarts;
  std::vector<std::weak_ptr<Component>> startsRunning;  // the frame's starts, its storage kept
  std::vector<std::shared_ptr<GameObject>> pendingDestroyObjects;
  std::vector<std::shared_ptr<Component>> pendingDestroyComponents;
  // The components with an Update (LateUpdate), started and enabled, of active objects, in scene
  // order: rebuilt at the start of a pass after a change, reused as they are otherwise.
  std::vector<RunEntry> updaters;
  std::vector<RunEntry> lateUpdaters;
  bool runListsStale = true;
  // Frame hooks and waits
  struct Handler {
    HandlerToken token;
    FramePhase phase;
    std::function<void()> run;
  };
  std::vector<std::shared_ptr<Handler>> handlers;
  std::vector<std::shared_ptr<Handler>> phaseSnapshot;  // reused by RunPhase
  bool inPhase = false;
  HandlerToken lastToken = 0;
  std::vector<std::shared_ptr<WaitEntry>> waits;

  void RunPhase(FramePhase phase);
  void CompleteDueWaits(bool endOfFrame);
  // A wait for the end of a frame is pending: only a frame's end completes it, so one is owed.
  bool EndOfFrameAwaited() const;
  void ProcessPendingDestroys();
  void RebuildRunLists();
};

}  // namespace Engine

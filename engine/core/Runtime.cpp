#include "engine/core/Runtime.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/ThreadCheck.h"
#include "engine/base/Console.h"
#include "engine/base/DamagedFile.h"
#include "engine/content/AssetReader.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/CredentialStore.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/RuntimeImpl.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;

std::string DefaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/vnt";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vnt";
  return (std::filesystem::temp_directory_path() / "vnt-data").string();
}

// The user's own cache folder, never a shared one under the system's temporary folder, where
// another local user could plant files.
std::string DefaultCachePath(const std::string& persistentPath) {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/vnt";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/vnt";
  return (std::filesystem::path(persistentPath).parent_path() / "vnt-cache").string();
}

Runtime::Impl& Current() { return Runtime::Current().impl(); }

// A store that cannot be opened must not lock the player out for good: the damaged file (and the
// files that belong to it) is moved aside, kept under its name with the time, one line says so,
// and the store starts empty as on a fresh folder. When even the move fails, the open's own error
// stands.
template <class Open>
void OpenOrSetAside(const std::string& path, const char* what, std::vector<std::string> companions, Open open) {
  std::string cause;
  try {
    open(path);
    return;
  } catch (const StorageException& failure) {
    cause = failure.Message();
  }
  const auto aside = SetAsideDamagedFile(path, companions);
  if (!aside) {
    open(path);  // nothing was moved: fails again with the store's own message
    return;
  }
  WarnSetAside(what, cause, *aside);
  open(path);
}

std::vector<std::function<void()>>& ShutdownHooks() {
  static auto* hooks = new std::vector<std::function<void()>>();
  return *hooks;
}
}  // namespace

std::string Runtime::DefaultPersistentDataPath() { return DefaultPersistentPath(); }

void Runtime::AddShutdownHook(std::function<void()> hook) { ShutdownHooks().push_back(std::move(hook)); }

Runtime::Runtime(RuntimeOptions options) : impl_(std::make_unique<Impl>()) {
  if (g_current) throw InvalidOperationException("An engine is already running in this process.");
  if (options.persistentDataPath.empty()) options.persistentDataPath = DefaultPersistentPath();
  if (options.temporaryCachePath.empty()) options.temporaryCachePath = DefaultCachePath(options.persistentDataPath);
  std::filesystem::create_directories(options.persistentDataPath);
  std::filesystem::create_directories(options.temporaryCachePath);
  impl_->options = std::move(options);
  OpenOrSetAside(impl_->options.persistentDataPath + "/playerprefs.sqlite", "preferences file", {"-wal", "-shm"},
                 [](const std::string& path) { PlayerPrefs::Open(path); });
  OpenOrSetAside(impl_->options.persistentDataPath + "/credentials.store", "token store", {},
                 [](const std::string& path) { ProtectedCredentials::Open(path); });
  ConfigAssetFiles::SetContentPath(impl_->options.contentPath);
  SetContentCacheRoot(impl_->options.temporaryCachePath);
  ContentDelivery::OpenBundleCache();
  MainThread::Adopt();
  g_current = this;
}

Runtime::~Runtime() {
  Application::quitting().Raise();
  Lifecycle::DispatchToAll([](Component& c) { Lifecycle::CallQuit(c); });
  impl_->scenes.UnloadAllForShutdown();
  impl_->updaters.clear();
  impl_->lateUpdaters.clear();
  impl_->pendingStarts.clear();
  impl_->startsRunning.clear();
  impl_->pendingDestroyObjects.clear();
  impl_->pendingDestroyComponents.clear();
  for (auto& hook : std::vector(ShutdownHooks())) {
    try {
      hook();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  impl_->waits.clear();  // abandons what still waits on them
  MainThread::Clear();
  PlayerPrefs::Close();
  ProtectedCredentials::Close();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (!g_current) throw InvalidOperationException("No engine is running.");
  return *g_current;
}

bool Runtime::Exists() noexcept { return g_current != nullptr; }

Runtime::HandlerToken Runtime::AddFrameHandler(FramePhase phase, std::function<void()> handler) {
  VNT_EXPECT_MAIN_THREAD("Runtime::AddFrameHandler");
  auto token = ++impl_->lastToken;
  impl_->handlers.push_back(std::make_shared<Impl::Handler>(Impl::Handler{token, phase, std::move(handler)}));
  return token;
}

void Runtime::RemoveFrameHandler(HandlerToken token) {
  VNT_EXPECT_MAIN_THREAD("Runtime::RemoveFrameHandler");
  std::erase_if(impl_->handlers, [token](const std::shared_ptr<Impl::Handler>& h) { return h->token == token; });
}

Event<>& Runtime::willRenderCanvases() {
  static Event<> event;
  return event;
}

void Runtime::Impl::RunPhase(FramePhase phase) {
  // The handlers of the phase as they were when it began (a handler may add or remove handlers).
  // The snapshot's storage is reused from frame to frame.
  const bool nested = inPhase;
  std::vector<std::shared_ptr<Handler>> local;
  auto& snapshot = nested ? local : phaseSnapshot;
  for (auto& h : handlers)
    if (h->phase == phase) snapshot.push_back(h);
  if (snapshot.empty()) return;
  inPhase = true;
  for (auto& h : snapshot) {
    try {
      h->run();
    } catch (...) {
      Console::LogException(std::current_exception());
    }
  }
  snapshot.clear();
  inPhase = nested;
}

void Lifecycle::MarkRunListsStale() noexcept {
  HierarchyChanged();
  if (g_current) g_current->impl().runListsStale = true;
}

void Lifecycle::CollectRunning(GameObject& o, std::vector<RunEntry>& updates, std::vector<RunEntry>& lateUpdates) {
  // The scene-order walk of active objects; no hook runs during it, so nothing changes under it.
  for (auto& c : o.components_) {
    if (!c->started_ || !c->enabled_) continue;
    if (c->hooks_.update) updates.push_back({c, &o});
    if (c->hooks_.lateUpdate) lateUpdates.push_back({c, &o});
  }
  for (auto& child : o.children_)
    if (child->activeSelf_ && !child->IsDestroyed()) CollectRunning(*child, updates, lateUpdates);
}

void Runtime::Impl::RebuildRunLists() {
  updaters.clear();  // keeps the storage
  lateUpdaters.clear();
  auto collect = [this](Scene* scene) {
    for (auto& root : scene->GetRootGameObjects())
      if (root->ActiveInHierarchy()) Lifecycle::CollectRunning(*root, updaters, lateUpdaters);
  };
  for (auto& s : scenes.scenes) collect(s.get());
  if (scenes.kept) collect(scenes.kept.get());
  runListsStale = false;
}

template <bool Late>
void Lifecycle::RunPass(const std::vector<RunEntry>& entries, const bool& stale) {
  // By index: the list is not rebuilt during a pass. While nothing has changed since it was built
  // every entry is still active and enabled; once a hook changed something (disabling or destroying
  // a later component, deactivating its object) each remaining entry is checked before its call.
  constexpr size_t kAhead = 8;  // components are scattered on the heap: fetch their lines early
  for (size_t i = 0, n = entries.size(); i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(entries[i + kAhead].component.get());
    Component& c = *entries[i].component;
    if (stale && (!c.enabled_ || c.IsDestroyed() || !entries[i].owner->ActiveInHierarchy())) continue;
    try {
      if constexpr (Late) c.LateUpdate();
      else c.Update();
    } catch (...) {
      Console::LogException(std::current_exception(), &c);
    }
  }
}

void Runtime::Impl::ProcessPendingDestroys() {
  auto objects = std::move(pendingDestroyObjects);
  auto components = std::move(pendingDestroyComponents);
  pendingDestroyObjects.clear();
  pendingDestroyComponents.clear();
  for (auto& c : components) Lifecycle::DestroyNow(*c);
  for (auto& o : objects) Lifecycle::DestroyNow(*o);
}

void Runtime::Step(double deltaSeconds) {
  VNT_EXPECT_MAIN_THREAD("Runtime::Step");
  Impl& s = *impl_;
  s.inFrame = true;
  // 1. time
  ++s.frameCount;
  s.unscaledDeltaTime = deltaSeconds;
  s.unscaledTime += deltaSeconds;
  s.deltaTime = std::min(deltaSeconds, static_cast<double>(s.maximumDeltaTime)) * s.timeScale;
  s.time += s.deltaTime;
  // 2. input
  s.RunPhase(FramePhase::Input);
  // 3. pending starts
  if (!s.pendingStarts.empty()) {
    // The two lists trade storage: a frame's starts allocate nothing once both have grown.
    // Taken out of the runtime, so a frame stepped from a start handler cannot share it.
    auto starts = std::move(s.startsRunning);
    starts.clear();
    starts.swap(s.pendingStarts);
    for (auto& weak : starts) {
      auto c = weak.lock();
      if (!c || c->IsDestroyed() || c->HasStarted() || !c->IsActiveAndEnabled()) continue;
      Lifecycle::Started(*c) = true;
      Lifecycle::MarkRunListsStale();
      Lifecycle::Guarded(*c, &Lifecycle::CallStart);
    }
    starts.clear();
    if (starts.capacity() > s.startsRunning.capacity()) s.startsRunning = std::move(starts);
  }
  // 4. updates
  if (s.runListsStale) s.RebuildRunLists();
  Lifecycle::RunPass<false>(s.updaters, s.runListsStale);
  // 5. routines due
  try {
    MainThread::Pump();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
  s.CompleteDueWaits(false);
  s.scenes.AdvanceAsync();
  // 6. tweens
  s.RunPhase(FramePhase::Tweens);
  // 7. late updates
  if (s.runListsStale) s.RebuildRunLists();
  Lifecycle::RunPass<true>(s.lateUpdaters, s.runListsStale);
  // 8.-10. layouts, canvases will render, graphics
  s.RunPhase(FramePhase::Layout);
  willRenderCanvases().Raise();
  s.RunPhase(FramePhase::Graphics);
  // 11. end of frame
  s.CompleteDueWaits(true);
  // 12. destruction
  s.ProcessPendingDestroys();
  s.inFrame = false;
}

// ---- Time -------------------------------------------------------------------------------------

namespace Time {
float time() { return static_cast<float>(Current().time); }
double timeAsDouble() { return Current().time; }
float deltaTime() { return static_cast<float>(Current().deltaTime); }
float unscaledTime() { return static_cast<float>(Current().unscaledTime); }
double unscaledTimeAsDouble() { return Current().unscaledTime; }
float unscaledDeltaTime() { return static_cast<float>(Current().unscaledDeltaTime); }
float realtimeSinceStartup() { return static_cast<float>(Current().unscaledTime); }
float timeScale() { return Current().timeScale; }
void SetTimeScale(float scale) {
  if (scale < 0) throw ArgumentOutOfRangeException("timeScale", std::to_string(scale));
  Current().timeScale = scale;
}
int frameCount() { return Current().frameCount; }
float maximumDeltaTime() { return Current().maximumDeltaTime; }
void SetMaximumDeltaTime(float seconds) { Current().maximumDeltaTime = seconds; }
}  // namespace Time

// ---- Application ------------------------------------------------------------------------------

namespace Application {
bool isPlaying() { return Current().playing; }
void SetPlaying(bool playing) { Current().playing = playing; }
bool isBatchMode() { return false; }
const std::string& version() { return Current().options.version; }
void SetVersion(std::string version) { Current().options.version = std::move(version); }
const std::string& buildGUID() { return Current().options.buildGUID; }
RuntimePlatform platform() { return Current().options.platform; }
void SetPlatform(RuntimePlatform platform) { Current().options.platform = platform; }
const std::string& persistentDataPath() { return Current().options.persistentDataPath; }
const std::string& temporaryCachePath() { return Current().options.temporaryCachePath; }
int targetFrameRate() { return Current().targetFrameRate; }
void SetTargetFrameRate(int fps) { Current().targetFrameRate = fps; }
int renderFrameInterval() { return Current().renderFrameInterval; }
void SetRenderFrameInterval(int interval) { Current().renderFrameInterval = interval; }
void Quit() { Current().quitRequested = true; }
bool IsQuitRequested() { return Current().quitRequested; }

void NotifyPause(bool isPaused) {
  paused().Raise(isPaused);
  Lifecycle::DispatchToAll([isPaused](Component& c) { Lifecycle::CallPause(c, isPaused); });
}
void NotifyFocus(bool focused) {
  focusChanged().Raise(focused);
  Lifecycle::DispatchToAll([focused](Component& c) { Lifecycle::CallFocus(c, focused); });
}
Event<bool>& paused() {
  static Event<bool> event;
  return event;
}
Event<bool>& focusChanged() {
  static Event<bool> event;
  return event;
}
Event<>& quitting() {
  static Event<> event;
  return event;
}
}  // namespace Application

}  // namespace Engine

#pragma once
// The engine: one Runtime per process (one per test), driving the frame loop on the main thread.
//
// One frame (Step) runs, in this order:
//   1. time advances (scaled, unscaled, frame count)
//   2. input dispatch                        (FramePhase::Input handlers)
//   3. pending starts                        (Start of components enabled since the last frame)
//   4. updates                               (Update)
//   5. routines due                          (the main-thread queue is pumped, then frame and time
//                                             waits that are due complete, scene loads advance)
//   6. tweens                                (FramePhase::Tweens handlers)
//   7. late updates                          (LateUpdate)
//   8. dirty layouts rebuilt                 (FramePhase::Layout handlers)
//   9. the "canvases will render" event      (Runtime::willRenderCanvases())
//  10. dirty graphics rebuilt                (FramePhase::Graphics handlers)
//  11. end-of-frame waits complete
//  12. objects destroyed during the frame are destroyed
//
// Tests drive frames and time deterministically through engine/testing/EngineHarness.h; the `vnt`
// executable runs frames in real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace Engine {

enum class FramePhase { Input, Tweens, Layout, Graphics };

// The engine's platform numbers, as the client reads them.
enum class RuntimePlatform : int {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
  WSAPlayerX86 = 18,
  WSAPlayerX64 = 19,
  WSAPlayerARM = 20,
  PS4 = 25,
  XboxOne = 27,
  tvOS = 31,
};

struct RuntimeOptions {
  // Stored preferences live in <persistentDataPath>/playerprefs.sqlite and protected credentials in
  // <persistentDataPath>/credentials.store, both opened with the engine.
  std::string persistentDataPath;  // empty: $XDG_DATA_HOME/vnt or ~/.local/share/vnt
  std::string temporaryCachePath;  // empty: $XDG_CACHE_HOME/vnt or ~/.cache/vnt (the user's own)
  std::string contentPath;         // configuration asset data files; empty: none
  std::string version = "1.0.0";
  std::string buildGUID = "0";
  RuntimePlatform platform = RuntimePlatform::Android;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The running engine. InvalidOperationException when none runs.
  static Runtime& Current();
  static bool Exists() noexcept;
  // The folder an empty RuntimeOptions::persistentDataPath stands for.
  static std::string DefaultPersistentDataPath();

  // Runs one frame whose unscaled length is `deltaSeconds`.
  void Step(double deltaSeconds);

  using HandlerToken = std::uint64_t;
  HandlerToken AddFrameHandler(FramePhase phase, std::function<void()> handler);
  void RemoveFrameHandler(HandlerToken token);
  static Event<>& willRenderCanvases();

  // Runs `hook` whenever an engine stops, after its scenes are gone and before its main queue is
  // cleared: the layer that registered it (the HTTP client) lets go of work still under way, so
  // nothing of one engine outlives it. Process-wide; main thread.
  static void AddShutdownHook(std::function<void()> hook);

  struct Impl;
  Impl& impl() noexcept { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

namespace Time {
float time();
double timeAsDouble();
float deltaTime();
float unscaledTime();
double unscaledTimeAsDouble();
float unscaledDeltaTime();
float realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
int frameCount();
float maximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
}  // namespace Time

namespace Application {
bool isPlaying();
void SetPlaying(bool playing);  // edit time in tests
bool isBatchMode();
const std::string& version();
void SetVersion(std::string version);
const std::string& buildGUID();
RuntimePlatform platform();
void SetPlatform(RuntimePlatform platform);
const std::string& persistentDataPath();
const std::string& temporaryCachePath();
int targetFrameRate();
void SetTargetFrameRate(int fps);
// One frame drawn in every N frames (1: every frame is drawn). State: nothing renders here.
int renderFrameInterval();
void SetRenderFrameInterval(int interval);

// Asks the frame loop to end after the current frame.
void Quit();
bool IsQuitRequested();

// Platform notifications, raised by the host (and by tests); components hear them too.
void NotifyPause(bool paused);
void NotifyFocus(bool focused);
Event<bool>& paused();
Event<bool>& focusChanged();
Event<>& quitting();
}  // namespace Application

}  // namespace Engine

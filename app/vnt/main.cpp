// vnt: the headless client. Starts the engine, runs the start-up as far as it is built, and runs
// the frame loop in real time until the client asks to quit (or, with --keep-running, until it is
// interrupted).
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/Console.h"
#include "engine/core/Runtime.h"
#include "framework/core/DependencyContainer.h"
#include "framework/core/Log.h"
#include "framework/core/MessageBus.h"

namespace {

std::atomic<bool> g_interrupted{false};

void OnSignal(int) { g_interrupted = true; }

struct Options {
  bool keepRunning = false;
  std::string persistentPath;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keep-running") == 0) {
      options.keepRunning = true;
    } else if (std::strcmp(argv[i], "--persistent-path") == 0 && i + 1 < argc) {
      options.persistentPath = argv[++i];
    } else {
      std::fprintf(stderr, "usage: vnt [--keep-running] [--persistent-path DIR]\n");
      return false;
    }
  }
  return true;
}

// The start-up so far: the container with the process-wide bus, and the log.
void StartUp() {
  using namespace Orvex::Core;
  auto& container = DependencyContainer::Instance();
  container.RegisterSingleton<IMessageBus>(MessageBus::Default());
  Log::Debug(LogChannel::General, "VNT client started");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  try {
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath = options.persistentPath;
    Engine::Runtime runtime(runtimeOptions);
    Engine::Application::SetTargetFrameRate(60);
    StartUp();
    if (!options.keepRunning) Engine::Application::Quit();  // nothing further to run yet

    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::microseconds(1000000 / Engine::Application::targetFrameRate());
    auto last = Clock::now();
    do {
      const auto now = Clock::now();
      runtime.Step(std::chrono::duration<double>(now - last).count());
      last = now;
      if (g_interrupted) Engine::Application::Quit();
      std::this_thread::sleep_until(now + frame);
    } while (!Engine::Application::IsQuitRequested());
    Orvex::Core::Log::Debug(Orvex::Core::LogChannel::General, "VNT client stopped");
  } catch (...) {
    Engine::Console::LogException(std::current_exception());
    return 1;
  }
  return 0;
}

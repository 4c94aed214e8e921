// vnt: the headless client. Starts the engine, then the loopback stand-in server (unless the active
// profile names an endpoint) with the profile pointed at it; the stand-in keeps its state in the
// persistent folder, so a second run finds its accounts and tokens again. Then the real start-up:
// "Splash" and its window's sequence into "Session" (the application state manager with its
// listeners and the session window, whose check completes from the stored tokens), "LoadScreen" (the
// load screen's steps) and "Main" (the main window: the tab screen on the stack, the overlay queue
// "main", the loading screen hidden, the main menu started). The player's part is played by taps:
// with --script FILE or --interactive the commands of a played session (startup/script) act as the
// player, and the run's exit code is theirs; main/journeys/first-start.vnt plays the ready player's
// first start (the sign-in choice's Google Play Games, whose platform fake signs in as the
// stand-in's ready player, then last week's league replay). Without them a run on stored tokens
// goes to the main menu; a session screen that waits for the player (the sign-in choice of a fresh
// folder) ends the run with one line saying so. --standin-delay MS makes the stand-in answer every call MS
// milliseconds late (a distant server); --standin-weekday D (0 Sunday to 6 Saturday) runs its clock
// ahead to that day of the week. Each server call (method, path, status, milliseconds; never
// headers or bodies), each scene change, splash step, session check, load step and main-menu phase
// is printed with its duration, and the screen stack as it changes. It then runs until the main menu
// started (or, with --keep-running, until interrupted). A failure (a check or load that ends without a way on, a route to a screen
// this client lacks) is one error line and a non-zero exit. One vnt runs on a data folder at a time
// (main/DataFolder.h): a second start on a folder in use says so in one line and exits 1. The texts
// come from data/localization; --record-texts FILE writes every text the run asked for at its end.
// The printers, the scenes and the played session's host are the driver's (main/driver/); this
// file parses and runs.
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/core/container/DependencyContainer.h"
#include "main/DataFolder.h"
#include "main/driver/Player.h"
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"
#include "main/driver/Setup.h"
#include "startup/TextRenderingInitializer.h"

#ifndef VNT_CONTENT_DIR
#define VNT_CONTENT_DIR "data/config"
#endif

namespace {

using VNT::Driver::Print;

std::atomic<bool> g_interrupted{false};
void OnSignal(int) { g_interrupted = true; }

bool Parse(int argc, char** argv, VNT::Driver::Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--keep-running") == 0) {
      options.keepRunning = true;
    } else if (std::strcmp(argv[i], "--persistent-path") == 0 && i + 1 < argc) {
      options.persistentPath = argv[++i];
      // An empty folder would silently mean the default one, with another player's data.
      if (options.persistentPath.empty()) {
        std::fprintf(stderr, "vnt: --persistent-path needs a folder, not an empty text\n");
        return false;
      }
    } else if (std::strcmp(argv[i], "--content-path") == 0 && i + 1 < argc) {
      options.contentPath = argv[++i];
    } else if (std::strcmp(argv[i], "--standin-delay") == 0 && i + 1 < argc) {
      char* end = nullptr;
      const long ms = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || ms < 0 || ms > 60000) {
        std::fprintf(stderr, "vnt: --standin-delay needs milliseconds from 0 to 60000\n");
        return false;
      }
      options.standInDelay = std::chrono::milliseconds(ms);
    } else if (std::strcmp(argv[i], "--standin-weekday") == 0 && i + 1 < argc) {
      const char* day = argv[++i];
      if (std::strlen(day) != 1 || day[0] < '0' || day[0] > '6') {
        std::fprintf(stderr, "vnt: --standin-weekday needs a day from 0 (Sunday) to 6 (Saturday)\n");
        return false;
      }
      options.standInWeekday = day[0] - '0';
    } else if (std::strcmp(argv[i], "--marketing-values") == 0 && i + 1 < argc) {
      options.marketingValues = argv[++i];
    } else if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc && !options.interactive) {
      options.script = argv[++i];
      if (options.script.empty()) {
        std::fprintf(stderr, "vnt: --script needs a file\n");
        return false;
      }
    } else if (std::strcmp(argv[i], "--interactive") == 0 && options.script.empty()) {
      options.interactive = true;
    } else if (std::strcmp(argv[i], "--record-texts") == 0 && i + 1 < argc) {
      options.recordTexts = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: vnt [--keep-running] [--persistent-path DIR] [--content-path DIR]"
                   " [--standin-delay MS] [--standin-weekday D]"
                   " [--marketing-values FILE] [--script FILE | --interactive] [--record-texts FILE]\n");
      return false;
    }
  }
  return true;
}

// The frames until the run is done, a failure, an interruption or a quit.
void RunFrames(Engine::Runtime& runtime, VNT::Driver::Session& session) {
  VNT::Driver::Printers printers(session);
  VNT::Driver::PrintSceneChanges(session);
  // Frames owed run at once; an idle loop sleeps until work is posted or the next tick.
  Engine::FrameLoop loop(runtime);
  Engine::SceneManager::LoadScene("Splash");
  if (!session.options->script.empty() || session.options->interactive) {
    session.scriptExit = VNT::Driver::PlayScript(session, loop, g_interrupted);
    return;
  }
  while (!session.failure && session.failureText.empty() && !g_interrupted && !Engine::Application::IsQuitRequested()) {
    if (VNT::Driver::DriveMainMenu(session)) break;
    loop.RunFrame();
    VNT::Driver::HookLoadScreen(session);
    loop.WaitForNextFrame();
  }
}

// The run's last line and its exit code.
int Finish(const VNT::Driver::Session& session) {
  if (session.scriptExit && !session.failure && session.failureText.empty()) return *session.scriptExit;
  if (session.failure) {
    Engine::Console::LogError("Start-up failed: " + VNT::Driver::ErrorText(session.failure));
    return 1;
  }
  if (!session.failureText.empty()) {
    Engine::Console::LogError("Start-up failed: " + session.failureText);
    return 1;
  }
  if (session.accountDeleted) {
    Print("account deleted");
  } else if (!session.reachedMain || (!session.mainMenuStarted && !Engine::Application::IsQuitRequested())) {
    Engine::Console::LogError("Start-up failed: interrupted before the main menu started");
    return 1;
  } else if (Engine::Application::IsQuitRequested()) {
    Print("quit from the main menu");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  VNT::Driver::Options options;
  options.contentPath = VNT_CONTENT_DIR;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int exitCode = 0;
  // Everything the client writes (preferences, tokens, the stand-in's accounts, caches) is the
  // user's alone.
  ::umask(S_IRWXG | S_IRWXO);
  try {
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.persistentDataPath =
        options.persistentPath.empty() ? Engine::Runtime::DefaultPersistentDataPath() : options.persistentPath;
    // Before the engine opens the folder's stores: a second client must not touch them.
    if (!VNT::ClaimDataFolder(runtimeOptions.persistentDataPath)) {
      std::fprintf(stderr, "vnt: the data folder %s is in use by another vnt; one client per data folder\n",
                   runtimeOptions.persistentDataPath.c_str());
      return 1;
    }
    runtimeOptions.contentPath = options.contentPath;
    Engine::Runtime runtime(runtimeOptions);
    Engine::Application::SetTargetFrameRate(60);
    Print("VNT client started");
    VNT::Driver::InstallPhoneFakes();
    VNT::Driver::LoadTexts(VNT_LOCALIZATION_DIR);
    VNT::Driver::Session session(options);
    VNT::Driver::PrepareServer(session);
    VNT::Driver::InstallMarketingService(session);
    VNT::Driver::RegisterScenes(session);
    VNT::Startup::TextRenderingInitializer::InitializeRuntime();
    RunFrames(runtime, session);
    exitCode = Finish(session);
    if (!options.recordTexts.empty() && !VNT::Driver::WriteAskedTexts(options.recordTexts)) {
      Engine::Console::LogError("vnt: cannot write the texts asked for to " + options.recordTexts);
      exitCode = 1;
    }
    Print("VNT client stopped");
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  } catch (...) {
    Engine::Console::LogError("Start-up failed: " + VNT::Driver::ErrorText(std::current_exception()));
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    return 1;
  }
  return exitCode;
}

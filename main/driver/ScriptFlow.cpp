#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/base/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "main/driver/Player.h"
#include "main/driver/Printers.h"
#include "main/driver/Scenes.h"
#include "main/driver/Session.h"
#include "startup/script/ScriptRunner.h"
#include "tools/standin/StandInControl.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Driver {

namespace {

// vnt's frames in real time, as the unscripted run has them: the script plays where vnt would act
// as the player, so the player's own flows stay off; the printers print as in any run (the main
// menu's state once it started).
class VntHost final : public VNT::Script::ScriptHost {
 public:
  VntHost(Session& session, Engine::FrameLoop& loop, const std::atomic<bool>& interrupted)
      : session_(session), loop_(loop), interrupted_(interrupted) {}
  void RunFrame() override {
    loop_.RunFrame();
    HookLoadScreen(session_);
    WatchSignIn(session_);
    ReportMainMenu(session_);
    PrintOpenedAddresses();
    loop_.WaitForNextFrame();
  }
  double Now() override { return Engine::Time::unscaledTimeAsDouble(); }
  bool Ended() override {
    return session_.failure || !session_.failureText.empty() || interrupted_ || Engine::Application::IsQuitRequested();
  }
  // What the trip left with the platform, printed before the return clears the tray.
  void SetBackground(bool away) override {
    if (!away) PrintPendingLocalNotifications();
    ScriptHost::SetBackground(away);
  }
  void Print(const std::string& line) override {
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  void Error(const std::string& line) override { Engine::Console::LogError("vnt: " + line); }
  // The run's own stand-in, told over its loopback control route as any harness would tell it.
  std::string TellServer(const std::string& words) override {
    if (!session_.standIn) return ScriptHost::TellServer(words);
    const auto told = VNT::Tools::TellStandIn(session_.standIn->Port(), session_.standIn->ControlKey(), words);
    if (!told.ok) return told.line;
    Print("stand-in: " + told.line);
    return {};
  }

 private:
  Session& session_;
  Engine::FrameLoop& loop_;
  const std::atomic<bool>& interrupted_;
};

}  // namespace

int PlayScript(Session& session, Engine::FrameLoop& loop, const std::atomic<bool>& interrupted) {
  VntHost host(session, loop, interrupted);
  VNT::Script::ScriptRunner runner(host);
  const Options& options = *session.options;
  if (options.interactive)
    return runner.Run(std::cin, VNT::Script::ScriptRunner::Mode::Interactive, ::isatty(STDIN_FILENO) == 1);
  std::ifstream file(options.script);
  if (!file) {
    host.Error("cannot read the script " + options.script);
    return 1;
  }
  return runner.Run(file, VNT::Script::ScriptRunner::Mode::Script);
}

}  // namespace VNT::Driver

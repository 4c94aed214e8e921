#pragma once
// Plays the client as a player would, from commands (ScriptCommands.h): the screen reader shows what
// is on screen, gestures reach it through the headless touch screen (engine/ui/TouchScreen.h), and
// waits run the client's frames until what was asked for holds.
//
//   MyHost host;                       // runs the client's frames, says what is on screen
//   ScriptRunner runner(host);
//   int exitCode = runner.Run(file, ScriptRunner::Mode::Script);
//
// Time: every SECONDS is the client's own clock (host.Now(), the engine's unscaled time), so a
// host whose frames are scripted (tests) runs a 60 s background in 3600 frames at once, and a host
// in real time (vnt) waits as long as a player would. The runner itself never sleeps.
// Errors: a line that does not parse, a target that names nothing, a wait that runs out: one error
// line; a script ends there with exit 1, an interactive session goes on. A failed expectation (expect,
// expect-not, wait-for) prints the screen and ends either with exit 1. A client that ended (its host
// says so) ends the run with exit 1. End of input or quit: exit 0. Main thread only.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/reader/ScreenReader.h"
#include "startup/script/ScriptCommands.h"

namespace Engine::Firebase {
struct FirebaseMessage;
}

namespace VNT::Script {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // One frame of the client.
  virtual void RunFrame() = 0;
  // The client's clock in seconds.
  virtual double Now() = 0;
  // The client has ended (a failure, a quit): nothing more can be played.
  virtual bool Ended() { return false; }
  // The screens, top down (default: the navigation stacks' visible screens).
  virtual std::vector<Engine::Reader::ScreenRoot> Screens();
  // What keeps the client busy, empty when idle (default: BusyWith()).
  virtual std::string Busy();
  // Sends the application to the background and back.
  virtual void SetBackground(bool away);
  // The phone's system hands the running application a link, as a tap on it elsewhere does
  // (default: engine/platform's DeepLinks::Activate).
  virtual void OpenLink(const std::string& url);
  // Carries out a harness command for the stand-in (`server WORDS`): empty when done, else the
  // error line. Default: there is no stand-in to tell.
  virtual std::string TellServer(const std::string& words);
  // The phone's report of the internet (`network on|off`). Default: the engine's reachability
  // report is replaced by one that answers what the script set, from the first call on.
  virtual void SetNetwork(bool reachable);
  // The push service delivers a message (`push`): empty when delivered, else the error line.
  // Default: the installed push service's stand-in (engine/platform/FakeFirebase.h) raises it; an
  // error when none is installed or nothing listens to it yet.
  virtual std::string DeliverPush(const Engine::Firebase::FirebaseMessage& message);
  virtual void Print(const std::string& line) = 0;
  virtual void Error(const std::string& line) = 0;
};

class ScriptRunner {
 public:
  enum class Mode { Script, Interactive };
  enum class Outcome { Continue, Quit, Error, Failed };
  static constexpr double kWaitSeconds = 30;
  static constexpr double kWaitForSeconds = 10;

  // Registers the framework's component readers (ClientReaders.h) on first use.
  explicit ScriptRunner(ScriptHost& host);

  // Every line of `in` until its end, quit or a fault; the exit code. `prompt`: "> " before each
  // line (an interactive session on a terminal).
  int Run(std::istream& in, Mode mode, bool prompt = false);
  // One line (numbered for its error lines).
  Outcome RunLine(std::string_view line, int number = 0);

 private:
  Outcome Execute(const Command& command);
  Outcome Fail(const std::string& message);
  Outcome Expectation(const std::string& message);
  // The target on screen now; null with its error printed.
  const Engine::Reader::Element* Resolve(const std::string& target);
  // Frames until every gesture reached the client, and one more for what it set off.
  bool Deliver();
  Outcome Gesture(const Engine::Reader::Element& target);

  ScriptHost& host_;
  std::vector<Engine::Reader::Screen> screens_;
  int line_ = 0;
};

}  // namespace VNT::Script

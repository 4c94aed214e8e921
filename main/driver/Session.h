#pragma once
// What one run of vnt keeps between frames: the options it was started with, the stand-in server
// and what the printers follow. The printers and the played session read and write it; main
// thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/scenes/MainTabs.h"

namespace Engine {
class GameObject;
}
namespace Orvex::Core {
class EnvironmentProfileDefinition;
}
namespace Orvex::Presentation {
class DeeplinkCollection;
class UINavigationController;
class UIViewController;
}  // namespace Orvex::Presentation
namespace VNT::Shell {
class LoadScreenViewController;
}
namespace VNT::Tools {
class StandInServer;
}

namespace VNT::Driver {

using Clock = std::chrono::steady_clock;

// The command line (main.cpp parses it).
struct Options {
  bool keepRunning = false;
  std::string persistentPath;
  std::string contentPath;
  // --standin-delay MS: the stand-in answers every call this much later (a distant server).
  std::chrono::milliseconds standInDelay{0};
  // --standin-weekday D (0 Sunday to 6 Saturday): the stand-in's clock runs ahead to the same time
  // on the next such day (today when it is one), so the weekly schedules stand where a run needs
  // them whatever day it runs on.
  std::optional<int> standInWeekday;
  // --marketing-values FILE: remote values (the seed's form) set over the data set's, as a player
  // the marketing service answers differently would have them.
  std::string marketingValues;
  // --script FILE / --interactive: the commands of a played session (startup/script) from the file
  // or standard input: the player's taps.
  std::string script;
  bool interactive = false;
  // --record-texts FILE: at the end of the run, every localized text the run asked for, one
  // "<table>\t<key>\t<found|missing>" a line.
  std::string recordTexts;
};

struct Session {
  explicit Session(const Options& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::unique_ptr<VNT::Tools::StandInServer> standIn;
  std::shared_ptr<Orvex::Core::EnvironmentProfileDefinition> profile;
  const Options* options = nullptr;
  std::exception_ptr failure;
  std::string failureText;
  bool reachedMain = false;
  // Server calls in flight: id → start.
  std::map<std::string, Clock::time_point> calls;
  Clock::time_point checkStart;
  // When the active scene last changed.
  Clock::time_point sceneSince;
  // The load screen's controller, whose presenter is hooked once the scene woke it.
  std::weak_ptr<VNT::Shell::LoadScreenViewController> loadScreen;
  bool loadHooked = false;
  // The main scene: its navigation, when it became active, whether its main menu started.
  std::weak_ptr<Orvex::Presentation::UINavigationController> mainNavigation;
  // The main tab bar and the tabs it was given, by name (their badges are printed once the main
  // menu started).
  VNT::Shell::MainTabsGiven mainTabs;
  Clock::time_point mainSince;
  bool mainMenuStarted = false;
  bool loadingScreenHidden = false;
  int mainMenuStarts = 0;
  // The main menu's state, printed once it started.
  bool mainMenuReported = false;
  bool accountDeleted = false;
  // The session scene's screens: their stack and their links.
  std::weak_ptr<Orvex::Presentation::UINavigationController> sessionNavigation;
  // The session window's object: switched off when a listener fails as the scene wakes, before the
  // window starts its work.
  std::weak_ptr<Engine::GameObject> sessionWindow;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> sessionLinks;
  // The sign-in choice on top: not yet choosable, choosable, or a choice's sign-in under way (with
  // the crash reporter's count of non-fatal reports when it began).
  enum class SignIn { None, Choosable, UnderWay };
  SignIn signIn = SignIn::None;
  std::size_t signInReports = 0;
  // --script / --interactive: the played session's exit code once it ended.
  std::optional<int> scriptExit;
};

// vnt's own developer output: the framework log is silenced at will start (error lines apart).
void Print(const std::string& line);

// The run ends with this error line unless an earlier one was given.
void Fail(Session& session, std::string text);

// A failure as one line: the transport's status, the server's refusal code, else its message.
std::string ErrorText(const std::exception_ptr& failure);

long Milliseconds(Clock::duration duration);

// The seconds of an option as the clock's duration.
Clock::duration Seconds(double seconds);

}  // namespace VNT::Driver

/*
 * Plays script lines against a host that runs the client's frames. Run reads the lines and turns
 * each outcome into going on or an exit code; RunLine parses one, makes sure taps have an event
 * system, and hands the command to Execute. A gesture is resolved to an element on the current
 * screen, checked for something covering it, queued on the touch screen and then delivered by
 * running frames. Waits run frames in the same way, until their condition or their time limit is
 * met. The last screens read are kept in the runner, and resolved elements point into them, so
 * each new read invalidates the earlier pointers.
 */
#include "startup/script/ScriptRunner.h"

#include <cstdio>
#include <istream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/FakeFirebase.h"
#include "engine/platform/FakeInternetReachability.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TouchScreen.h"
#include "engine/ui/reader/ScreenJson.h"
#include "startup/script/ClientReaders.h"
#include "startup/script/ClientState.h"

namespace VNT::Script {

namespace {

// %g drops trailing zeros, so 30 reads "30 s" and 0.5 reads "0.5 s".
std::string Seconds(double seconds) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g s", seconds);
  return buffer;
}

std::string Point(const Engine::Reader::Element& element) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%g, %g)", static_cast<double>(element.x), static_cast<double>(element.y));
  return buffer;
}

// Climbs from the object to its root and puts each parent's name in front: PlayButton, then
// Home/PlayButton, then MainTab/Home/PlayButton. Null gives an empty path.
std::string NamesUp(const Engine::GameObject* object) {
  std::string path;
  for (; object; object = object->Parent()) path = object->Name() + (path.empty() ? "" : "/" + path);
  return path;
}

// Every shown text a missing translation gave ("path \"text\""), as the string database tells them.
void MissingTranslations(const Engine::Reader::Element& element, std::string& found) {
  // A parent is listed before its children, and the separator depends on `found`, so one string
  // can collect the faults of several screens.
  if (!element.text.empty() && Engine::LocalizationSettings::StringDatabase().ShowsMissingTranslation(element.text))
    found += (found.empty() ? "" : ", ") + element.path + " \"" + element.text + "\"";
  for (const auto& child : element.children) MissingTranslations(child, found);
}

// Whether a command is left in `in` (blank and comment lines are none); reads what is left.
bool HasCommandsLeft(std::istream& in) {
  std::string line;
  while (std::getline(in, line)) {
    const auto parsed = VNT::Script::ParseLine(line);
    // A line that does not parse counts as a command left, so a faulty line after the client's end
    // is not passed over as if the script were complete.
    if (parsed.command || !parsed.error.empty()) return true;
  }
  return false;
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host) : host_(host) { InstallClientReaders(); }

std::vector<Engine::Reader::ScreenRoot> ScriptHost::Screens() { return VisibleScreens(); }
std::string ScriptHost::Busy() { return BusyWith(); }
void ScriptHost::SetBackground(bool away) { Engine::Application::NotifyPause(away); }
void ScriptHost::OpenLink(const std::string& url) { Engine::DeepLinks::Activate(url); }
std::string ScriptHost::TellServer(const std::string&) { return "this client plays against no stand-in to tell"; }
std::string ScriptHost::DeliverPush(const Engine::Firebase::FirebaseMessage& message) {
  // The cast gives null both when no service is installed and when the installed one is of another
  // kind; either way the caller gets an error line instead of a delivery.
  auto service = std::dynamic_pointer_cast<Engine::FakeFirebaseMessaging>(Engine::FirebaseMessaging().Installed());
  if (!service) return "this client has no push service to deliver it";
  // The client subscribes once the player is loaded; a message before that would reach nobody.
  if (service->MessageReceived.Count() == 0) return "nothing listens to the push service yet";
  service->ReceiveMessage(message);
  return {};
}

void ScriptHost::SetNetwork(bool reachable) {
  // One report shared by all hosts for the life of the process. It is installed again only if
  // another one has taken its place; otherwise a call just changes the value it answers.
  static const auto report = std::make_shared<Engine::FakeInternetReachability>();
  if (Engine::InternetReachability().Installed() != report) Engine::InternetReachability().Install(report);
  report->reachability = reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::NetworkReachability::NotReachable;
}

// Returns 0 for quit or the end of the input and 1 for a run that broke off. An Error stops a
// script but not an interactive session, while Failed stops both.
int ScriptRunner::Run(std::istream& in, Mode mode, bool prompt) {
  std::string line;
  int number = 0;
  for (;;) {
    // Checked before the next line is read, so a client that ended during a command is noticed
    // here. The commands themselves may therefore return Continue when they see the end.
    if (host_.Ended()) {
      // A script whose last command ended the client (a quit button, say) was played whole.
      if (mode == Mode::Script && !HasCommandsLeft(in)) return 0;
      host_.Error("the client ended before the script did");
      return 1;
    }
    if (prompt) {
      std::fputs("> ", stdout);
      std::fflush(stdout);
    }
    if (!std::getline(in, line)) return 0;
    // Blank and comment lines are counted too, so the number in an error line matches the line in
    // the file.
    switch (RunLine(line, ++number)) {
      case Outcome::Continue: break;
      case Outcome::Quit: return 0;
      case Outcome::Failed: return 1;
      case Outcome::Error:
        if (mode == Mode::Script) return 1;
        break;
    }
  }
}

ScriptRunner::Outcome ScriptRunner::RunLine(std::string_view line, int number) {
  line_ = number;
  const ParsedLine parsed = ParseLine(line);
  if (!parsed.error.empty()) return Fail(parsed.error);
  if (!parsed.command) return Outcome::Continue;
  // Done before each command rather than once, so a client that has no event system at that point
  // still gets one before a gesture needs it.
  EnsureEventSystem();
  return Execute(*parsed.command);
}

ScriptRunner::Outcome ScriptRunner::Fail(const std::string& message) {
  // Line number 0, the default of RunLine, means the line has no place in a script, and the
  // message goes out without a prefix.
  host_.Error(line_ > 0 ? "script line " + std::to_string(line_) + ": " + message : message);
  return Outcome::Error;
}

// Reads the screen again so that the print shows it as it is at the failure. Fail's own outcome is
// dropped on purpose: returning Failed is what ends an interactive session too.
ScriptRunner::Outcome ScriptRunner::Expectation(const std::string& message) {
  screens_ = Engine::Reader::Read(host_.Screens());
  host_.Print(Engine::Reader::ToText(screens_));
  Fail(message);
  return Outcome::Failed;
}

// The pointer leads into screens_ and holds only until the next read, be it another Resolve or an
// Expectation. Copy what is needed from it before then.
const Engine::Reader::Element* ScriptRunner::Resolve(const std::string& target) {
  screens_ = Engine::Reader::Read(host_.Screens());
  const auto found = Engine::Reader::Find(screens_, target);
  if (!found.element) Fail(found.error);
  return found.element;
}

// Runs a frame even if no gesture is queued. False means the client ended on the way.
bool ScriptRunner::Deliver() {
  const auto screen = Engine::TouchScreen::Current();
  while (!screen->idle()) {
    if (host_.Ended()) return false;
    host_.RunFrame();
  }
  if (host_.Ended()) return false;
  host_.RunFrame();
  return true;
}

// A gesture lands where the event system's raycasters find the target or something inside it in
// front; anything else there would take the touch instead.
ScriptRunner::Outcome ScriptRunner::Gesture(const Engine::Reader::Element& target) {
  // The element holds its object weakly; null here means the object has gone since the screen was
  // read.
  auto object = target.object.lock();
  Engine::EventSystem* system = Engine::EventSystem::current();
  if (!object || !system) return Fail("nothing takes a touch at " + Point(target));
  Engine::PointerEventData data(system);
  data.position = {target.x, target.y};
  std::vector<Engine::RaycastResult> hits;
  system->RaycastAll(data, hits);
  if (hits.empty() || !hits.front().gameObject) return Fail(target.path + ": nothing takes a touch at " + Point(target));
  Engine::GameObject* hit = hits.front().gameObject.get();
  // A hit inside the target counts as well: a touch on a button often meets the label drawn on it
  // first. Any other object in front is named with its full path, so the script's writer can see
  // what is in the way.
  if (hit != object.get() && !hit->IsChildOf(object.get()))
    return Fail(target.path + " is covered at " + Point(target) + " by " + NamesUp(hit));
  return Outcome::Continue;
}

// Verbs that break out of the switch go on to Deliver, which runs the frames their input needs.
// Those that return have run whatever frames they need themselves, or need none, like show and
// expect.
ScriptRunner::Outcome ScriptRunner::Execute(const Command& command) {
  auto screen = Engine::TouchScreen::Current();
  switch (command.verb) {
    case Verb::Show: {
      screens_ = Engine::Reader::Read(host_.Screens());
      if (!command.json) {
        host_.Print(Engine::Reader::ToText(screens_));
      } else {
        for (const auto& s : screens_) host_.Print(Engine::Reader::ToJson(s).dump());
      }
      // A player would read a key or the missing-entry text there: a fault of the client's texts.
      std::string missing;
      for (const auto& s : screens_) MissingTranslations(s.root, missing);
      // The screens are already printed by now, so the fault comes after the text it speaks of. As
      // an Error it ends a script but leaves an interactive session running.
      if (!missing.empty()) return Fail("show: no translation for " + missing);
      return Outcome::Continue;
    }
    case Verb::Tap:
    case Verb::Hold:
    case Verb::Scroll:
    case Verb::Type: {
      const auto* target = Resolve(command.targets[0]);
      if (!target) return Outcome::Error;
      // Gesture only checks the spot; the touch itself is queued below. Its fault is already
      // printed, so it is enough to pass the outcome on.
      if (Gesture(*target) != Outcome::Continue) return Outcome::Error;
      const Engine::Vector2 point{target->x, target->y};
      // Type starts with the same tap as Tap, and its text is queued after it, so the order of
      // these lines matters.
      if (command.verb == Verb::Tap || command.verb == Verb::Type) screen->Tap(point);
      if (command.verb == Verb::Hold) screen->LongPress(point, command.number);
      if (command.verb == Verb::Scroll) screen->Scroll(point, static_cast<float>(command.number));
      if (command.verb == Verb::Type) screen->Type(command.text);
      break;
    }
    case Verb::Drag: {
      const auto* from = Resolve(command.targets[0]);
      if (!from) return Outcome::Error;
      if (Gesture(*from) != Outcome::Continue) return Outcome::Error;
      // Copied before the second Resolve, which replaces screens_ and leaves `from` dangling.
      const Engine::Vector2 start{from->x, from->y};
      const auto* to = Resolve(command.targets[1]);
      if (!to) return Outcome::Error;
      // Only the start was checked for something covering it; the end just has to be on screen.
      screen->Drag(start, {to->x, to->y});
      break;
    }
    case Verb::Back: screen->PressBack(); break;
    case Verb::Wait: {
      const double bound = command.hasNumber ? command.number : kWaitSeconds;
      const double until = host_.Now() + bound;
      // Asked again after each frame. An idle client returns without running any, and "wait 0" on
      // a busy one fails at once, naming what keeps it busy.
      for (std::string busy = host_.Busy(); !busy.empty(); busy = host_.Busy()) {
        if (host_.Ended()) return Outcome::Continue;  // Run reports the end
        if (host_.Now() >= until) return Fail("wait: still busy after " + Seconds(bound) + ": " + busy);
        host_.RunFrame();
      }
      return Outcome::Continue;
    }
    case Verb::WaitFor: {
      const double bound = command.hasNumber ? command.number : kWaitForSeconds;
      const double until = host_.Now() + bound;
      for (;;) {
        // The screen is read before the clock is checked, so "wait-for X 0" still looks once, and
        // a target that appears in the frame that reaches the limit still counts.
        screens_ = Engine::Reader::Read(host_.Screens());
        const auto found = Engine::Reader::Find(screens_, command.targets[0]);
        if (found.element) return Outcome::Continue;
        // Comes before the time limit, so a client that ended is reported by Run as ended and not
        // as a target that never showed.
        if (host_.Ended()) return Outcome::Continue;
        if (host_.Now() >= until)
          return Expectation("wait-for " + command.targets[0] + ": not shown after " + Seconds(bound) + ": " + found.error);
        host_.RunFrame();
      }
    }
    case Verb::Expect:
    case Verb::ExpectNot: {
      screens_ = Engine::Reader::Read(host_.Screens());
      const auto found = Engine::Reader::Find(screens_, command.targets[0]);
      if (command.verb == Verb::Expect && !found.element)
        return Expectation("expect " + command.targets[0] + " failed: " + found.error);
      if (command.verb == Verb::ExpectNot && found.element)
        return Expectation("expect-not " + command.targets[0] + " failed: shown at " + found.element->path);
      return Outcome::Continue;
    }
    case Verb::Background: {
      host_.Print("to the background for " + Seconds(command.number));
      host_.SetBackground(true);
      // The pause is measured from after the notification on the client's clock, and frames go on
      // running during it. With 0 seconds the loop runs none, and the client is paused and resumed
      // directly.
      const double until = host_.Now() + command.number;
      while (host_.Now() < until && !host_.Ended()) host_.RunFrame();
      // Sent even if the client ended meanwhile, so every pause is matched by a return.
      host_.SetBackground(false);
      host_.Print("back from the background");
      if (!host_.Ended()) host_.RunFrame();
      return Outcome::Continue;
    }
    case Verb::Quit: return Outcome::Quit;
    // Queues no gesture, so Deliver just runs out any still pending and adds the one frame in
    // which the client can act on the link.
    case Verb::OpenLink: host_.OpenLink(command.text); break;
    case Verb::Network:
      host_.SetNetwork(command.text == "on");
      host_.Print(command.text == "on" ? "network: the phone reports the internet reachable"
                                       : "network: the phone reports no internet");
      if (!host_.Ended()) host_.RunFrame();
      return Outcome::Continue;
    case Verb::Push: {
      Engine::Firebase::FirebaseMessage message;
      message.messageId = command.text;
      message.data = command.data;
      message.notificationOpened = command.opened;
      const std::string id = command.text.empty() ? std::string("without an id") : "\"" + command.text + "\"";
      if (!command.opened) {
        // Delivered before anything is printed, so "push received" appears only for a message that
        // was handed over.
        const std::string error = host_.DeliverPush(message);
        if (!error.empty()) return Fail("push: " + error);
        host_.Print("push received: " + id);
        if (!host_.Ended()) host_.RunFrame();
        return Outcome::Continue;
      }
      // A tap on the push's notification: the phone pauses the app, hands it the message and brings
      // it back to the front.
      host_.Print("push opened: " + id + ", the app paused for its notification");
      host_.SetBackground(true);
      if (!host_.Ended()) host_.RunFrame();
      // The error is held back until the application is in front again; returning here would leave
      // an interactive session with a paused client.
      const std::string error = host_.DeliverPush(message);
      host_.SetBackground(false);
      if (!host_.Ended()) host_.RunFrame();
      if (!error.empty()) return Fail("push: " + error);
      return Outcome::Continue;
    }
    case Verb::Server: {
      // A host without its own TellServer answers with an error here, so each server command fails
      // on it.
      const std::string error = host_.TellServer(command.text);
      if (!error.empty()) return Fail("server " + command.text + ": " + error);
      // A frame for the client to meet the server's new mode in; it is not waited for.
      if (!host_.Ended()) host_.RunFrame();
      return Outcome::Continue;
    }
  }
  Deliver();  // a client that ended meanwhile: Run reports it
  return Outcome::Continue;
}

}  // namespace VNT::Script

/*
 * Plays small scripts against a sign-in screen built in the test engine and checks what comes
 * back: the exit code, printed lines, error lines and clicks. The fixture's host advances the
 * engine one frame whenever the runner asks, hands it the screen to read and records its output,
 * while the buttons record their names when clicked. The parser is tested on its own, without an
 * engine. Tests that install a push service, a reachability report, an overlay source or a link
 * listener change state that outlives the fixture, so they take it back before they end.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/FakeFirebase.h"
#include "engine/platform/FakeInternetReachability.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/tests/InputTestSupport.h"
#include "startup/script/ClientState.h"
#include "startup/script/ScriptCommands.h"
#include "startup/script/ScriptRunner.h"

using namespace Engine;
using namespace Engine::UiTest;
using VNT::Script::ScriptRunner;

namespace {

// The client in scripted time: frames of 1/60 s, the screen given, what is printed kept.
class HarnessHost : public VNT::Script::ScriptHost {
 public:
  explicit HarnessHost(Testing::EngineHarness& engine) : engine_(engine) {}
  void RunFrame() override {
    engine_.RunFrames(1);
    // Counted after the frame has run, so code called from within a frame still sees the number of
    // frames before it.
    ++frames;
  }
  double Now() override { return Time::unscaledTimeAsDouble(); }
  std::vector<Reader::ScreenRoot> Screens() override {
    // Without readClient the runner sees just the one root in screen, so a test does not depend on
    // the client's own stacks or overlays.
    if (readClient) return ScriptHost::Screens();
    return {{.name = "", .root = screen}};
  }
  void SetBackground(bool away) override {
    ScriptHost::SetBackground(away);
    // The marker goes among the printed lines, so a test can check what happened between going
    // away and coming back.
    printed.push_back(away ? "[away]" : "[back]");
  }
  void Print(const std::string& line) override { printed.push_back(line); }
  void Error(const std::string& line) override { errors.push_back(line); }
  bool Ended() override { return ended; }
  std::string TellServer(const std::string& words) override {
    // With serverTold false the base class answers, and its refusal is what a test checks.
    // Otherwise the words are kept even when the reply is an error.
    if (!serverTold) return ScriptHost::TellServer(words);
    told.push_back(words);
    return serverRefuses;
  }

  std::shared_ptr<GameObject> screen;
  bool serverTold = false;     // false: the runner's default host, with no stand-in
  std::string serverRefuses;   // the error line the stand-in's harness gives, empty when done
  std::vector<std::string> told;
  std::vector<std::string> printed, errors;
  int frames = 0;
  bool ended = false;  // the client has quit
  bool readClient = false;  // the screens as the client's own stacks and overlays give them

 private:
  Testing::EngineHarness& engine_;
};

// A sign-in screen: two buttons with their labels, a name field, a legal text.
class ScriptRunnerTest : public InputFixture {
 protected:
  // Positions and order matter to the tests. Guest spans x 100 to 700 and y 1000 to 1100, so a tap
  // on its middle lands at (400, 1050). An error that lists what SignIn holds names the parts in
  // the order they are added here.
  ScriptRunnerTest() {
    host.screen = Place(*canvas, "SignIn", 0, 0, 1000, 2000);
    guest = AddButton("Guest", 100, 1000, "Continue as guest");
    google = AddButton("PlayGames", 100, 800, "Continue with Play Games");
    auto nameObject = PlaceGraphic(*host.screen, "UserName", 100, 600, 400, 100);
    field = nameObject->AddComponent<InputField>();
    Text(*Place(*host.screen, "Legal", 0, 0, 1000, 100), "Terms");
    engine.RunFrames(1);
  }
  std::shared_ptr<Button> AddButton(const char* name, float x, float y, const char* label) {
    auto object = PlaceGraphic(*host.screen, name, x, y, 600, 100);
    auto button = object->AddComponent<Button>();
    // The handler keeps name as a bare pointer, so callers must pass text that lives as long as
    // the button, such as a literal.
    button->onClick.Add([this, name] { clicks.push_back(name); });
    Text(*Place(*object, "Label", x, y, 600, 100), label);
    return button;
  }
  void Text(GameObject& object, const std::string& text) {
    auto graphic = object.AddComponent<TextGraphic>();
    graphic->SetText(text);
    // Texts take no pointer hits, so a tap on a label lands on the button's graphic behind it.
    graphic->SetRaycastTarget(false);
  }
  // Feeds the whole script through one stream and returns the runner's exit code, 0 for a good end
  // and 1 for a fault. Line numbers in errors start again at 1 with each call, although the runner
  // stays the same object.
  int Run(const std::string& script, ScriptRunner::Mode mode = ScriptRunner::Mode::Script) {
    std::istringstream in(script);
    return runner.Run(in, mode);
  }

  HarnessHost host{engine};
  // Built from host, so host has to be declared above it: members are initialised in the order of
  // their declaration.
  ScriptRunner runner{host};
  std::shared_ptr<Button> guest, google;
  std::shared_ptr<InputField> field;
  std::vector<std::string> clicks;
};

}  // namespace

TEST(ScriptCommands, LinesParseIntoCommandsOrOneClearError) {
  using VNT::Script::Verb;
  struct Case {
    const char* line;
    const char* error;  // empty: parses (or is blank)
  };
  // Errors are compared whole, so a new verb or a changed usage text has to be changed here too.
  // Some rows guard edges. Comparisons with nan are false, so a check for too small or too large
  // alone would let it pass. A quote opened inside a path has to close as well. Where server and
  // push expect a plain word, the same word in quotes is refused. The ID of a push may be an empty
  // quoted text.
  const Case cases[] = {
      {.line = "", .error = ""},
      {.line = "   # a comment", .error = ""},
      {.line = "show", .error = ""},
      {.line = "show json", .error = ""},
      {.line = "tap MainTab/Home/PlayButton", .error = ""},
      {.line = "tap \"Continue \\\"now\\\"\"", .error = ""},
      {.line = "hold Card 1.5", .error = ""},
      {.line = "scroll List -3", .error = ""},
      {.line = "type UserName \"Rookie Rams\"", .error = ""},
      {.line = "wait", .error = ""},
      {.line = "wait-for \"Play\" 5", .error = ""},
      {.line = "dance", .error = "unknown command \"dance\": the commands are show, tap, hold, drag, scroll, type, back, wait, "
                                 "wait-for, expect, expect-not, background, quit, open-link, server, network, push"},
      {.line = "server maintenance on", .error = ""},
      {.line = "network off", .error = ""},
      {.line = "network", .error = "usage: network on|off"},
      {.line = "network down", .error = "network: on or off, not \"down\""},
      {.line = "network on off", .error = "usage: network on|off"},
      {.line = "server", .error = "usage: server WORDS (server maintenance on)"},
      {.line = "server maintenance \"on\"", .error = "server: its words are plain, not the quoted text \"on\""},
      {.line = "tap", .error = "usage: tap PATH"},
      {.line = "tap A B", .error = "usage: tap PATH"},
      {.line = "hold Card", .error = "usage: hold PATH SECONDS"},
      {.line = "hold Card soon", .error = "hold: SECONDS is a number from 0 to 86400, not \"soon\""},
      {.line = "background -1", .error = "background: SECONDS is a number from 0 to 86400, not \"-1\""},
      {.line = "background nan", .error = "background: SECONDS is a number from 0 to 86400, not \"nan\""},
      {.line = "scroll List 0", .error = "scroll: ROWS is a number from -1000 to 1000 other than 0, not \"0\""},
      {.line = "expect \"unclosed", .error = "a quoted text is not closed"},
      {.line = "tap Track/Days/\"Day 1/Claim", .error = "a quoted text is not closed"},
      {.line = "show xml", .error = "usage: show [json]"},
      {.line = "open-link vnt://shop", .error = ""},
      {.line = "open-link", .error = "usage: open-link URL"},
      {.line = "open-link vnt://a vnt://b", .error = "usage: open-link URL"},
      {.line = R"(push received m-1 {"MessageType":"5","TitleLocArgs":"Fay Lindqvist"})", .error = ""},
      {.line = R"(push opened "" "{\"MessageType\": \"5\"}")", .error = ""},
      {.line = R"(push received m-1 {})", .error = ""},
      {.line = "push", .error = "usage: push received|opened ID DATA (push received m-1 {\"MessageType\":\"5\"})"},
      {.line = R"(push received {"MessageType":"5"})", .error = "usage: push received|opened ID DATA (push received m-1 {\"MessageType\":\"5\"})"},
      {.line = R"(push received m-1 {} {})", .error = "usage: push received|opened ID DATA (push received m-1 {\"MessageType\":\"5\"})"},
      {.line = R"(push tapped m-1 {})", .error = "push: received or opened, not \"tapped\""},
      {.line = R"(push "opened" m-1 {})", .error = "push: received or opened, not \"opened\""},
      {.line = R"(push received m-1 {"MessageType":5})", .error = "push: DATA's \"MessageType\" is not a string"},
      {.line = R"(push received m-1 {"a":"1","a":"2"})", .error = "push: DATA names \"a\" twice"},
      {.line = R"(push received m-1 ["5"])", .error = "push: DATA is a JSON object of string values, not [\"5\"]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto parsed = VNT::Script::ParseLine(c.line);
    EXPECT_EQ(parsed.error, c.error);
    // Nothing is asked of command when the error is empty, since a blank or comment line has
    // neither.
    if (*c.error) {
      EXPECT_FALSE(parsed.command.has_value());
    }
  }
  const auto tap = VNT::Script::ParseLine("tap \"Continue \\\"now\\\"\"");
  ASSERT_TRUE(tap.command);
  // The target keeps its outer quotes, which mark it as a text to look for rather than a path,
  // while the escaped inner quotes lose their backslashes.
  EXPECT_EQ(tap.command->targets, (std::vector<std::string>{"\"Continue \"now\"\""}));
  // A quoted segment inside a path stays in the path, its quotes and spaces kept.
  const auto inPath = VNT::Script::ParseLine("wait-for Track/Days/\"Day 1\"/Claim 60");
  ASSERT_TRUE(inPath.command);
  EXPECT_EQ(inPath.command->targets, (std::vector<std::string>{"Track/Days/\"Day 1\"/Claim"}));
  const auto type = VNT::Script::ParseLine("type UserName \"Rookie Rams\"");
  ASSERT_TRUE(type.command);
  EXPECT_EQ(type.command->verb, Verb::Type);
  // Here the quotes are gone, as type takes the words themselves and not a target.
  EXPECT_EQ(type.command->text, "Rookie Rams");
  // A JSON word keeps its quoted segments, spaces and all.
  const auto push = VNT::Script::ParseLine(R"(push opened m-7 {"MessageType":"5","TitleLocArgs":"Fay Lindqvist"})");
  ASSERT_TRUE(push.command);
  EXPECT_EQ(push.command->verb, Verb::Push);
  EXPECT_TRUE(push.command->opened);
  EXPECT_EQ(push.command->text, "m-7");
  EXPECT_EQ(push.command->data, (std::map<std::string, std::string>{{"MessageType", "5"}, {"TitleLocArgs", "Fay Lindqvist"}}));
  const auto server = VNT::Script::ParseLine("server  maintenance\ton");
  ASSERT_TRUE(server.command);
  EXPECT_EQ(server.command->verb, Verb::Server);
  // A run of spaces or a tab between the words becomes one space.
  EXPECT_EQ(server.command->text, "maintenance on");
}

TEST_F(ScriptRunnerTest, AScriptShowsTapsByTextOrPathTypesAndExpects) {
  EXPECT_EQ(Run("show\n"
                "tap \"Continue as guest\"\n"
                "tap SignIn/PlayGames\n"
                "type SignIn/UserName Rookie\n"
                "expect \"Terms\"\n"
                "expect-not \"Welcome\"\n"),
            0);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Guest", "PlayGames"}));
  EXPECT_EQ(field->text(), "Rookie");
  ASSERT_FALSE(host.printed.empty());
  // The line carries the element's path after the @, in the form that tap and expect accept.
  EXPECT_NE(host.printed[0].find("button Guest \"Continue as guest\"  @SignIn/Guest"), std::string::npos);
}

TEST_F(ScriptRunnerTest, AFaultIsOneErrorLineThatEndsAScriptButNotAnInteractiveSession) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The second row fails although Guest's label begins with Continue: a quoted text has to match
  // the whole text shown, not a part of it.
  const Case cases[] = {
      {.line = "tap SignIn/Continue", .error = "script line 1: the path SignIn/Continue names nothing: SignIn holds Guest, "
                                               "PlayGames, UserName, Legal"},
      {.line = "tap \"Continue\"", .error = "script line 1: no element shows \"Continue\""},
      {.line = "jump", .error = "script line 1: unknown command \"jump\": the commands are show, tap, hold, drag, scroll, "
                                "type, back, wait, wait-for, expect, expect-not, background, quit, open-link, server, network, push"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    host.errors.clear();
    clicks.clear();
    EXPECT_EQ(Run(std::string(c.line) + "\ntap \"Continue as guest\"\n"), 1);
    EXPECT_EQ(host.errors, (std::vector<std::string>{c.error}));
    EXPECT_TRUE(clicks.empty());  // the script ended at the fault
    host.errors.clear();
    EXPECT_EQ(Run(std::string(c.line) + "\ntap \"Continue as guest\"\n", ScriptRunner::Mode::Interactive), 0);
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Guest"}));  // the session went on
  }
}

// A tap that quits the client ends a script played whole when nothing but blank or comment lines
// follows it; a command left unplayed is a fault (an interactive session is never whole).
TEST_F(ScriptRunnerTest, AClientThatQuitsAtTheScriptsLastCommandEndsItWhole) {
  // A second handler on the same button, so the client ends in the middle of the tap command,
  // before the runner gets to the next line.
  guest->onClick.Add([this] { host.ended = true; });
  struct Case {
    const char* after;
    ScriptRunner::Mode mode;
    int exit;
  };
  const Case cases[] = {
      {.after = "", .mode = ScriptRunner::Mode::Script, .exit = 0},
      {.after = "\n# the client is gone\n\n", .mode = ScriptRunner::Mode::Script, .exit = 0},
      {.after = "show\n", .mode = ScriptRunner::Mode::Script, .exit = 1},
      {.after = "", .mode = ScriptRunner::Mode::Interactive, .exit = 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.after) + (c.mode == ScriptRunner::Mode::Script ? " (script)" : " (interactive)"));
    // The flag stays set once the button is tapped, so without this reset the next case would
    // start with a client that has already quit.
    host.ended = false;
    host.errors.clear();
    host.printed.clear();
    EXPECT_EQ(Run(std::string("tap \"Continue as guest\"\n") + c.after, c.mode), c.exit);
    if (c.exit == 0) {
      EXPECT_TRUE(host.errors.empty());
    } else {
      // This error carries no line number, unlike a fault in a command.
      EXPECT_EQ(host.errors, (std::vector<std::string>{"the client ended before the script did"}));
    }
    EXPECT_TRUE(host.printed.empty()) << "nothing after the quit was played";
  }
}

// A text a player could not read: the missing-entry text, or the bare key of a lookup that missed.
// A real text, even one that looks like a key, is no fault.
TEST_F(ScriptRunnerTest, ShowOfAMissingTranslationIsOneErrorLine) {
  // The localization settings are shared by the whole process, and resetting them leaves no
  // locale, so the lookups below miss. They have to come before show, as a bare key is a fault
  // only once a lookup of it has missed: ButtonQuit is caught, while Continue/Guest merely has the
  // form of a key and passes.
  LocalizationSettings::Reset();
  auto& db = LocalizationSettings::StringDatabase();
  const std::string missing = db.GetLocalizedString("Generic", "ButtonQuit");  // no locale: a miss
  db.GetLocalizedString("Generic", "QuitTitle");
  struct Case {
    const char* label;
    const char* error;
  } const cases[] = {
      {.label = "Generic/ButtonQuit", .error = "script line 1: show: no translation for SignIn/Guest/Label \"Generic/ButtonQuit\""},
      {.label = "ButtonQuit", .error = "script line 1: show: no translation for SignIn/Guest/Label \"ButtonQuit\""},
      {.label = "Continue/Guest", .error = nullptr},
      {.label = "Continue as guest", .error = nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    host.errors.clear();
    guest->GetGameObject()->GetComponentInChildren<TextGraphic>()->SetText(c.label);
    engine.RunFrames(1);
    // The second line is reached only when show finds no fault, so exit code 0 also proves that
    // the script went on.
    EXPECT_EQ(Run("show\nexpect \"Terms\"\n"), c.error ? 1 : 0);
    // A null error stands for a label that must pass; it is tested first, because a string cannot
    // be built from a null pointer.
    EXPECT_EQ(host.errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
  host.errors.clear();
  // The missing-entry text is found inside a longer text too, as when it has been filled into a
  // sentence.
  guest->GetGameObject()->GetComponentInChildren<TextGraphic>()->SetText("Quit: " + missing);
  engine.RunFrames(1);
  EXPECT_EQ(Run("show\n", ScriptRunner::Mode::Interactive), 0);  // an interactive session goes on
  EXPECT_EQ(host.errors, (std::vector<std::string>{"script line 1: show: no translation for SignIn/Guest/Label \"Quit: No "
                                                   "translation found for 'ButtonQuit' in Generic\""}));
  LocalizationSettings::Reset();
}

// `server` is the harness's, not a player's: its words reach the host as written, and a host that
// cannot carry them out ends the script at that line.
TEST_F(ScriptRunnerTest, AServerCommandReachesTheHostAndItsFailureEndsTheScript) {
  struct Case {
    bool serverTold;
    const char* refuses;
    int exit;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {true, "", 0, {}},
      {true, "the stand-in refused 'maintenance on' with 403", 1,
       {"script line 2: server maintenance on: the stand-in refused 'maintenance on' with 403"}},
      {false, "", 1, {"script line 2: server maintenance on: this client plays against no stand-in to tell"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refuses);
    host.serverTold = c.serverTold;
    host.serverRefuses = c.refuses;
    host.told.clear();
    host.errors.clear();
    clicks.clear();
    EXPECT_EQ(Run("# the stand-in goes into maintenance\nserver maintenance   on\ntap \"Continue as guest\"\n"), c.exit);
    EXPECT_EQ(host.errors, c.errors);
    // The three spaces in the script are one by the time the host gets the words. A refused
    // command was told as well, so told stays empty only where the base class answered.
    EXPECT_EQ(host.told, c.serverTold ? std::vector<std::string>{"maintenance on"} : std::vector<std::string>{});
    EXPECT_EQ(clicks, c.exit == 0 ? std::vector<std::string>{"Guest"} : std::vector<std::string>{});
  }
}

// `push` hands the installed push service's stand-in the message as the phone's service would: a
// received one at once, an opened one while the app is paused for its notification, then the app
// is back; without a service, or before the client listens to it, it is a fault naming that.
TEST_F(ScriptRunnerTest, PushDeliversTheMessageThroughThePushServiceAsThePhoneWould) {
  auto service = std::make_shared<FakeFirebaseMessaging>();
  std::vector<Firebase::FirebaseMessage> delivered;
  // The handler leaves a marker among the printed lines, so the moment of delivery can be placed
  // between the runner's lines and the switches to the background. The token is kept to take the
  // handler off again further down.
  const auto token = service->MessageReceived.Add([&](const Firebase::FirebaseMessage& message) {
    delivered.push_back(message);
    host.printed.push_back("[delivered]");
  });
  FirebaseMessaging().Install(service);
  EXPECT_EQ(Run("push received m-1 {\"MessageType\":\"5\",\"TitleLocArgs\":\"Fay Lindqvist\"}\n"
                "push opened m-2 {\"MessageType\":\"8\"}\n"
                "tap \"Continue as guest\"\n"),
            0);
  EXPECT_TRUE(host.errors.empty());
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0].messageId, "m-1");
  EXPECT_FALSE(delivered[0].notificationOpened);
  EXPECT_EQ(delivered[0].data, (std::map<std::string, std::string>{{"MessageType", "5"}, {"TitleLocArgs", "Fay Lindqvist"}}));
  EXPECT_EQ(delivered[1].messageId, "m-2");
  EXPECT_TRUE(delivered[1].notificationOpened);
  // The order is the point here. A received message is delivered before its line is printed, with
  // no switch to the background. An opened one prints its line first, then the app goes away, the
  // message arrives and the app comes back.
  EXPECT_EQ(host.printed, (std::vector<std::string>{"[delivered]", "push received: \"m-1\"", "push opened: \"m-2\", the app paused for its notification",
                                                    "[away]", "[delivered]", "[back]"}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Guest"}));

  struct Case {
    bool installed;
    const char* error;
  };
  const Case faults[] = {
      {true, "script line 1: push: nothing listens to the push service yet"},
      {false, "script line 1: push: this client has no push service to deliver it"},
  };
  // With the handler gone the service is still installed but has no listener, which is the first
  // fault. The second case then takes away the service itself, and the error changes with it.
  service->MessageReceived.Remove(token);
  for (const auto& c : faults) {
    SCOPED_TRACE(c.error);
    FirebaseMessaging().Install(c.installed ? service : nullptr);
    host.errors.clear();
    clicks.clear();
    EXPECT_EQ(Run("push opened m-3 {}\ntap \"Continue as guest\"\n"), 1);
    EXPECT_EQ(host.errors, (std::vector<std::string>{c.error}));
    EXPECT_TRUE(clicks.empty());
  }
  // The installed service is shared by the whole process, so it is taken out before another test
  // can find it.
  FirebaseMessaging().Install(nullptr);
}

// `network` is the harness's too: from then on the phone reports what the script said, whatever
// report was installed before; the script goes on.
TEST_F(ScriptRunnerTest, NetworkSetsWhatThePhoneReportsOfTheInternet) {
  auto before = std::make_shared<FakeInternetReachability>();
  InternetReachability().Install(before);
  // The command does not write to the report in place: the runner's answer comes from another one,
  // which is why before still holds its first value at the end. Saying off twice is no fault.
  EXPECT_EQ(Run("network off\n"), 0);
  EXPECT_EQ(GetInternetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(Run("network on\n"), 0);
  EXPECT_EQ(GetInternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Run("network off\nnetwork off\n"), 0);
  EXPECT_EQ(GetInternetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(before->reachability.load(), NetworkReachability::ReachableViaLocalAreaNetwork) << "the earlier report is left alone";
  EXPECT_TRUE(host.errors.empty());
  InternetReachability().Install(nullptr);
}

TEST_F(ScriptRunnerTest, AFailedExpectationPrintsTheScreenAndEndsEvenAnInteractiveSession) {
  EXPECT_EQ(Run("expect \"Welcome\"\ntap \"Continue as guest\"\n", ScriptRunner::Mode::Interactive), 1);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "script line 1: expect \"Welcome\" failed: no element shows \"Welcome\"");
  ASSERT_FALSE(host.printed.empty());
  // A search with rfind from position 0 can match only at the very beginning, so this asks that
  // the last printed entry starts with the screen's heading.
  EXPECT_EQ(host.printed.back().rfind("screen SignIn\n", 0), 0u);
  EXPECT_TRUE(clicks.empty());
  host.errors.clear();
  EXPECT_EQ(Run("expect-not \"Terms\"\n"), 1);
  EXPECT_EQ(host.errors, (std::vector<std::string>{"script line 1: expect-not \"Terms\" failed: shown at SignIn/Legal"}));
}

TEST_F(ScriptRunnerTest, ATapOnACoveredElementSaysWhatCoversIt) {
  // The popup spans x 0 to 1000 and y 700 to 1200 and is added after the buttons, so it lies over
  // Guest's middle at (400, 1050). The error gives the popup's path from the canvas down, while
  // the target's path starts at the screen.
  PlaceGraphic(*host.screen, "Popup", 0, 700, 1000, 500);
  engine.RunFrames(1);
  EXPECT_EQ(Run("tap \"Continue as guest\"\n"), 1);
  EXPECT_EQ(host.errors,
            (std::vector<std::string>{"script line 1: SignIn/Guest is covered at (400, 1050) by Canvas/SignIn/Popup"}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScriptRunnerTest, SecondsAdvanceTheClientsOwnClock) {
  const double start = Time::unscaledTimeAsDouble();
  EXPECT_EQ(Run("background 60\nhold SignIn/Guest 2\n"), 0);
  // 60 s away and 2 s of holding make 62. The upper bound leaves half a second, 30 frames of 1/60
  // s, for the frames the commands need around that.
  EXPECT_GE(Time::unscaledTimeAsDouble() - start, 62.0);
  EXPECT_LT(Time::unscaledTimeAsDouble() - start, 62.5);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"to the background for 60 s", "[away]", "[back]", "back from the background"}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Guest"}));  // a long press still clicks
}

// The link reaches the running application as the phone's system hands it one: raised once, whole
// (a quoted text keeps its spaces), and the application's current address after it.
TEST_F(ScriptRunnerTest, OpenLinkHandsTheRunningApplicationTheLink) {
  std::vector<std::string> raised;
  const auto token = DeepLinks::deepLinkActivated().Add([&raised](const std::string& url) { raised.push_back(url); });
  EXPECT_EQ(Run("open-link vnt://externalpurchaseredirect?invoice_id=inv-5521\n"
                "open-link \"vnt://inbox?title=a b\"\n"),
            0);
  // The event is static and the handler refers to the local raised, so it has to come off before
  // the test returns.
  DeepLinks::deepLinkActivated().Remove(token);
  EXPECT_EQ(raised, (std::vector<std::string>{"vnt://externalpurchaseredirect?invoice_id=inv-5521", "vnt://inbox?title=a b"}));
  EXPECT_EQ(DeepLinks::absoluteURL(), "vnt://inbox?title=a b");
  EXPECT_TRUE(host.errors.empty());
  DeepLinks::SetLaunchUrl("");
}

TEST_F(ScriptRunnerTest, WaitReturnsWithinAFrameOfTheClientBecomingIdle) {
  float value = 0;
  bool done = false;
  int framesAtDone = 0;
  // The tween works through references to locals, which must live until it is done. Run plays it
  // to its end, 0.5 s or about 30 frames, before they go out of scope.
  Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).OnComplete([&] {
    done = true;
    framesAtDone = host.frames;
  });
  EXPECT_EQ(Run("wait\n"), 0);
  EXPECT_TRUE(done);
  // framesAtDone is taken inside the frame that ends the tween, before the host has counted that
  // frame. A wait that returns right after it gives a difference of 1; one more frame would give 2
  // and fail.
  EXPECT_LE(host.frames - framesAtDone, 1);
}

TEST_F(ScriptRunnerTest, WaitLetsARoutinePacedByTheEndsOfFramesFinish) {
  // A list's pool filled a cell per frame, shown once it is full: nothing else keeps frames coming.
  struct Filler : Component {};
  auto later = Place(*host.screen, "Welcome", 0, 200, 1000, 100);
  later->SetActive(false);
  Text(*later, "Welcome back");
  // The lambda captures nothing and takes the object as a parameter, since parameters are copied
  // into the coroutine's own frame while captures stay in the lambda object. The weak pointer
  // keeps the routine from holding the text's object alive.
  auto fill = [](std::weak_ptr<GameObject> shown) -> Routine {
    // Three frames have to end before the text appears; a wait that returned sooner would make the
    // expect on the next script line fail.
    for (int cell = 0; cell < 3; ++cell) co_await WaitForEndOfFrame();
    if (auto object = shown.lock()) object->SetActive(true);
  };
  // A coroutine is started on a component, so an empty one is added just to carry it.
  host.screen->AddComponent<Filler>()->StartCoroutine(fill(later));
  EXPECT_EQ(Run("wait\nexpect \"Welcome back\"\n"), 0);
  EXPECT_TRUE(host.errors.empty()) << host.errors.front();
}

TEST_F(ScriptRunnerTest, AWaitOrAWaitForThatRunsOutSaysSo) {
  // This tween lasts 100 s, far beyond the 1 s that wait is given. Its callbacks refer to no
  // locals, because it is still playing when the test returns.
  Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 100.0f);
  EXPECT_EQ(Run("wait 1\n"), 1);
  EXPECT_EQ(host.errors, (std::vector<std::string>{"script line 1: wait: still busy after 1 s: tweens playing"}));
  host.errors.clear();
  // The same tween is still playing, but wait-for looks for its target and not for an idle client,
  // so the error names the absent text and not the tween.
  EXPECT_EQ(Run("wait-for \"Welcome\" 0.5\n"), 1);
  EXPECT_EQ(host.errors, (std::vector<std::string>{
                             "script line 1: wait-for \"Welcome\": not shown after 0.5 s: no element shows \"Welcome\""}));
}

TEST_F(ScriptRunnerTest, WaitForReturnsOnceTheTargetShows) {
  auto later = Place(*host.screen, "Welcome", 0, 200, 1000, 100);
  later->SetActive(false);
  Text(*later, "Welcome back");
  float t = 0;
  // The text appears after 1 s, so a wait-for without a number has to allow for more than that.
  // The expect then finds by path what wait-for found by text.
  Tweening::To<float>([&] { return t; }, [&](float v) { t = v; }, 1.0f, 1.0f).OnComplete([later] { later->SetActive(true); });
  EXPECT_EQ(Run("wait-for \"Welcome back\"\nexpect SignIn/Welcome\n"), 0);
  EXPECT_TRUE(host.errors.empty());
}

// A toast over the screens: read above them from its source while it shows, tapped as any part is,
// and gone from what is read once it hides or its source is removed.
TEST_F(ScriptRunnerTest, AnOverlaySourcesToastIsReadAboveTheScreensAndTakesTaps) {
  host.readClient = true;
  auto toast = Place(*canvas, "MissionToast", 0, 1800, 1000, 200);
  auto open = PlaceGraphic(*toast, "Open", 0, 1800, 1000, 200)->AddComponent<Button>();
  open->onClick.Add([this] { clicks.push_back("Toast"); });
  Text(*Place(*toast, "Title", 0, 1850, 1000, 100), "Win a match");
  engine.RunFrames(1);
  auto screen = host.screen;
  // Sources are registered outside the fixture and keep their objects alive through the captured
  // shared pointers, so each has to be removed by its number before the test ends. The toast's
  // source is added second and its screen is read first.
  const int screenSource = VNT::Script::AddOverlaySource([screen] { return std::vector<Reader::ScreenRoot>{{.name = "", .root = screen}}; });
  const int toastSource = VNT::Script::AddOverlaySource([toast] { return std::vector<Reader::ScreenRoot>{{.name = "", .root = toast}}; });

  // The toast spans y 1800 to 2000 and Guest y 1000 to 1100, so the toast does not cover the
  // button and both taps land.
  EXPECT_EQ(Run("show\nexpect \"Win a match\"\ntap MissionToast/Open\ntap \"Continue as guest\"\n"), 0);
  EXPECT_TRUE(host.errors.empty()) << (host.errors.empty() ? "" : host.errors.front());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Toast", "Guest"}));
  ASSERT_FALSE(host.printed.empty());
  EXPECT_EQ(host.printed[0].rfind("screen MissionToast\n", 0), 0u) << host.printed[0];

  // Hidden first with its source still registered: an inactive root adds nothing to what is read.
  // The toast is then shown again, so that its absence in the next run can come only from the
  // removed source.
  toast->SetActive(false);
  EXPECT_EQ(Run("expect-not \"Win a match\"\nexpect \"Terms\"\n"), 0);
  toast->SetActive(true);
  VNT::Script::RemoveOverlaySource(toastSource);
  EXPECT_EQ(Run("expect-not MissionToast\nexpect \"Terms\"\n"), 0);
  VNT::Script::RemoveOverlaySource(screenSource);
  // The sign-in screen is still active, but with its source gone the runner no longer reads it.
  EXPECT_EQ(Run("expect-not \"Terms\"\n"), 0);
}

#pragma once
// The command language of a played session, one command a line (vnt --script FILE, --interactive):
//
//   show [json]               the screen reader's tree (json: one object per screen, one a line)
//   tap TARGET                hold TARGET SECONDS        drag TARGET TARGET
//   scroll TARGET ROWS        type TARGET TEXT           back
//   wait [SECONDS]            until the client is idle (bounded: 30 s unless given)
//   wait-for TARGET [SECONDS] until the target is shown (10 s unless given)
//   expect TARGET             expect-not TARGET          background SECONDS        quit
//   open-link URL             the platform hands the running app a link (a word or a quoted text)
//   server WORDS              a harness command for the stand-in the client plays against, not a
//                             player's act (server maintenance on|off); the host carries it out
//   network on|off            a harness command for the device: the phone reports the internet
//                             reachable or not from now on (the network itself is left alone)
//   push received|opened ID DATA
//                             the push service delivers a message with id ID (a word or a quoted
//                             text, "" for none) and DATA, a JSON object of string values (one word
//                             or a quoted text: {"MessageType":"5"}); opened: as a tap on its
//                             notification, the app paused and brought back around the delivery
//   # a comment               (blank lines too)
//
// TARGET is a path (MainTab/Home/PlayButton) or a text in double quotes ("Continue"); TEXT is one
// word or a quoted text. Inside quotes \" is a quote and \\ a backslash. SECONDS: 0 to 86400;
// ROWS: -1000 to 1000, not 0. Every fault is one line naming it (ParseLine never throws).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VNT::Script {

enum class Verb { Show, Tap, Hold, Drag, Scroll, Type, Back, Wait, WaitFor, Expect, ExpectNot, Background, Quit, OpenLink, Server, Network, Push };

struct Command {
  Verb verb = Verb::Show;
  std::vector<std::string> targets;  // a text keeps its quotes: "\"Continue\""
  std::string text;                  // type; open-link's URL; server: its words, one space between; network: on/off;
                                     // push: the message id
  std::map<std::string, std::string> data;  // push: the message's data
  bool opened = false;               // push opened
  double number = 0;                 // seconds or rows
  bool hasNumber = false;
  bool json = false;                 // show json
};

struct ParsedLine {
  std::optional<Command> command;  // none with no error: a blank line or a comment
  std::string error;
};

ParsedLine ParseLine(std::string_view line);

}  // namespace VNT::Script

/*
 * Turns one line of a session script into a Command, or into a one-line fault. The line is first
 * cut into tokens that remember whether they were quoted; the first token then picks a row of a
 * table of forms, and that row says how many targets follow and what kind of argument comes after
 * them. A single index moves over the tokens as they are consumed, and the line is accepted only
 * when it ends exactly behind the last one. Nothing is kept between calls.
 */
#include "startup/script/ScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/json/Document.h"

namespace VNT::Script {

namespace {

constexpr const char* kCommands =
    "show, tap, hold, drag, scroll, type, back, wait, wait-for, expect, expect-not, background, quit, open-link, server, network, push";

// The quoted flag outlives the removal of the quotes, since it tells a text from a path and keeps
// a quoted word from being taken as a command, a number or on/off.
struct Token {
  std::string text;
  bool quoted = false;
};

// Words and quoted texts; false with `error` set on an unclosed quote.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  // A token that opens with a quote ends at its closing quote, while a quote further inside a word
  // belongs to the word. So {"MessageType":"5"} is one unquoted token with its quotes kept, which
  // lets push take its JSON without escapes.
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '"') {
      token.quoted = true;
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        // A backslash escapes just a quote or another backslash; before any other character it
        // stays in the text as it is, so "a\n" keeps both the backslash and the n.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          token.text += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          token.text += line[i];
        }
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return false;
      }
    } else {
      // A path may hold a quoted segment (List/"Day 1"/Claim): kept with its quotes, spaces and all.
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] != '"') {
          token.text += line[i++];
          continue;
        }
        const std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) {
          error = "a quoted text is not closed";
          return false;
        }
        // From the opening quote to the closing one inclusive, so blanks in between do not end the
        // word.
        token.text += line.substr(i, close + 1 - i);
        i = close + 1;
      }
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

// Puts the quotes back around a text, because a target travels on as one plain string and the
// quotes are what still tells "Continue" from a path named Continue.
std::string Target(const Token& token) { return token.quoted ? "\"" + token.text + "\"" : token.text; }

// Accepts a token only when strtod consumed it to the end: "5" passes, "5s" stops at the s and
// fails. Both bounds are included, and infinities and NaN are refused. `out` may be overwritten
// even when the result is false.
bool Number(const Token& token, double min, double max, double& out) {
  if (token.quoted || token.text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(token.text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out) && out >= min && out <= max;
}

// A push message's data: a JSON object whose members are all strings, each name once; else the
// fault, one line.
std::string ReadPushData(const std::string& text, std::map<std::string, std::string>& data) {
  try {
    const Engine::Json::Document document = Engine::Json::Parse(text);
    const Engine::Json::Value root = document.Root();
    if (!root.IsObject()) return "DATA is a JSON object of string values, not " + text;
    for (const Engine::Json::Member member : root.Members()) {
      const std::string name(member.name);
      if (!member.value.IsString()) return "DATA's \"" + name + "\" is not a string";
      // emplace leaves an existing name untouched and reports false, which is how a repeated name
      // is noticed.
      if (!data.emplace(name, std::string(member.value.GetString())).second) return "DATA names \"" + name + "\" twice";
    }
  } catch (const std::exception& error) {
    // The parser's exceptions end here as text, which keeps a malformed DATA from throwing out of
    // ParseLine.
    return std::string("DATA is no JSON object: ") + error.what();
  }
  return {};
}

}  // namespace

ParsedLine ParseLine(std::string_view line) {
  ParsedLine parsed;
  std::vector<Token> tokens;
  if (!Tokenize(line, tokens, parsed.error)) return parsed;
  // Neither a command nor an error is set for a blank or comment line; callers rely on that pair
  // to skip it.
  if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) return parsed;
  const std::string& word = tokens[0].text;
  struct Form {
    const char* name;
    Verb verb;
    int targets;       // targets after the word
    int extra;         // 0 none, 1 seconds, 2 optional seconds, 3 rows, 4 text, 5 words, 6 on/off, 7 a push
    const char* usage;
  };
  // A new command needs its row here, its Verb and its name in kCommands; a new kind of `extra`
  // also needs a case in the switch below.
  static constexpr Form kForms[] = {
      {"show", Verb::Show, 0, 0, "show [json]"},
      {"tap", Verb::Tap, 1, 0, "tap PATH"},
      {"hold", Verb::Hold, 1, 1, "hold PATH SECONDS"},
      {"drag", Verb::Drag, 2, 0, "drag PATH PATH"},
      {"scroll", Verb::Scroll, 1, 3, "scroll PATH ROWS"},
      {"type", Verb::Type, 1, 4, "type PATH TEXT"},
      {"back", Verb::Back, 0, 0, "back"},
      {"wait", Verb::Wait, 0, 2, "wait [SECONDS]"},
      {"wait-for", Verb::WaitFor, 1, 2, "wait-for TEXT|PATH [SECONDS]"},
      {"expect", Verb::Expect, 1, 0, "expect TEXT|PATH"},
      {"expect-not", Verb::ExpectNot, 1, 0, "expect-not TEXT|PATH"},
      {"background", Verb::Background, 0, 1, "background SECONDS"},
      {"quit", Verb::Quit, 0, 0, "quit"},
      {"open-link", Verb::OpenLink, 0, 4, "open-link URL"},
      {"server", Verb::Server, 0, 5, "server WORDS (server maintenance on)"},
      {"network", Verb::Network, 0, 6, "network on|off"},
      {"push", Verb::Push, 0, 7, "push received|opened ID DATA (push received m-1 {\"MessageType\":\"5\"})"},
  };
  const Form* form = nullptr;
  for (const auto& f : kForms)
    if (!tokens[0].quoted && word == f.name) form = &f;
  if (!form) {
    parsed.error = "unknown command \"" + word + "\": the commands are " + kCommands;
    return parsed;
  }
  // Only sets the error; `return usage(), parsed` runs it first and then returns the result that
  // carries it.
  const auto usage = [&] { parsed.error = std::string("usage: ") + form->usage; };
  Command command;
  command.verb = form->verb;
  std::size_t at = 1;
  // Any other word after show is left unconsumed, so "show all" reaches the final check with at =
  // 1 and two tokens and gets the usage line.
  if (form->verb == Verb::Show && tokens.size() == 2 && !tokens[1].quoted && tokens[1].text == "json") {
    command.json = true;
    at = 2;
  }
  // Leaves `at` on the first token after the targets: for "drag A B" it goes from 1 to 3, which
  // equals the token count.
  for (int t = 0; t < form->targets; ++t, ++at) {
    if (at >= tokens.size()) return usage(), parsed;
    command.targets.push_back(Target(tokens[at]));
  }
  switch (form->extra) {
    case 1:
    case 2:
      if (at < tokens.size()) {
        if (!Number(tokens[at], 0, 86400, command.number)) {
          parsed.error = std::string(form->name) + ": SECONDS is a number from 0 to 86400, not \"" + tokens[at].text + "\"";
          return parsed;
        }
        command.hasNumber = true;
        ++at;
      } else if (form->extra == 1) {
        return usage(), parsed;
      }
      break;
    case 3:
      if (at >= tokens.size()) return usage(), parsed;
      // Zero lies within the range but would scroll nothing, so it is refused separately.
      if (!Number(tokens[at], -1000, 1000, command.number) || command.number == 0) {
        parsed.error = "scroll: ROWS is a number from -1000 to 1000 other than 0, not \"" + tokens[at].text + "\"";
        return parsed;
      }
      command.hasNumber = true;
      ++at;
      break;
    case 4:
      if (at >= tokens.size()) return usage(), parsed;
      command.text = tokens[at++].text;
      break;
    case 5:
      // Plain words only: what the host hands on is exactly what the line says.
      if (at >= tokens.size()) return usage(), parsed;
      for (; at < tokens.size(); ++at) {
        if (tokens[at].quoted) {
          parsed.error = "server: its words are plain, not the quoted text \"" + tokens[at].text + "\"";
          return parsed;
        }
        // Joined by one space however the words were spaced: "server maintenance   on" gives
        // "maintenance on".
        command.text += (command.text.empty() ? "" : " ") + tokens[at].text;
      }
      break;
    case 6:
      if (at >= tokens.size()) return usage(), parsed;
      if (tokens[at].quoted || (tokens[at].text != "on" && tokens[at].text != "off")) {
        parsed.error = std::string(form->name) + ": on or off, not \"" + tokens[at].text + "\"";
        return parsed;
      }
      command.text = tokens[at++].text;
      break;
    case 7: {
      // A push has no targets, so `at` is 1 here and the unsigned subtraction cannot wrap: a bare
      // "push" gives 0, a complete one gives 3.
      if (tokens.size() - at < 3) return usage(), parsed;
      const Token& how = tokens[at++];
      if (how.quoted || (how.text != "received" && how.text != "opened")) {
        parsed.error = "push: received or opened, not \"" + how.text + "\"";
        return parsed;
      }
      command.opened = how.text == "opened";
      command.text = tokens[at++].text;
      if (const std::string fault = ReadPushData(tokens[at++].text, command.data); !fault.empty()) {
        parsed.error = "push: " + fault;
        return parsed;
      }
      break;
    }
    default: break;
  }
  // Surplus words are a fault: "tap A B" leaves at = 2 of 3 tokens.
  if (at != tokens.size()) return usage(), parsed;
  // The command is stored only once the whole line has passed, so a result with an error never
  // carries a half-filled command.
  parsed.command = std::move(command);
  return parsed;
}

}  // namespace VNT::Script

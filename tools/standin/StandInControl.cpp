/*
 * Splits a two-word command into a mode and a value, sends them as one keyed PUT to the local
 * server, and folds the outcome into a flag and a single printable line. Bad input, transport
 * errors, refusals and exceptions take the same form.
 */
#include "tools/standin/StandInControl.h"

#include <httplib.h>

#include <exception>

namespace VNT::Tools {

namespace {

// A line of at most `limit` characters, without its line breaks: the error line shows a body as sent.
std::string OneLine(std::string text, std::size_t limit = 200) {
  // A break becomes a space so that the words around it stay apart; "\r\n" leaves two.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (text.size() > limit) text = text.substr(0, limit) + "…";
  return text;
}

}  // namespace

ToldStandIn TellStandIn(int port, const std::string& controlKey, std::string_view words) {
  const auto space = words.find(' ');
  const std::string mode(words.substr(0, space));
  const std::string value(space == std::string_view::npos ? std::string_view() : words.substr(space + 1));
  // "maintenance on" splits into "maintenance" and "on". A second space is refused, so a value
  // such as a held path can't contain one.
  if (mode.empty() || value.empty() || value.find(' ') != std::string::npos)
    return {.ok = false, .line = "the stand-in is told a mode and its value (maintenance on), not '" + std::string(words) + "'"};
  if (port <= 0) return {.ok = false, .line = "there is no stand-in to tell"};
  try {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5, 0);
    client.set_read_timeout(10, 0);
    auto result = client.Put("/standin/control/" + mode, {{"StandIn-Control-Key", controlKey}}, value, "text/plain");
    // An empty result means no HTTP answer arrived at all; a refusal by the server has a status
    // and is handled next.
    if (!result) return {.ok = false, .line = "the stand-in did not answer: " + httplib::to_string(result.error())};
    if (result->status != 200)
      return {.ok = false, .line = "the stand-in refused '" + std::string(words) + "' with " + std::to_string(result->status) +
                                   (result->body.empty() ? std::string() : ": " + OneLine(result->body))};
    return {.ok = true, .line = OneLine(result->body)};
  } catch (const std::exception& failure) {
    return {.ok = false, .line = std::string("the stand-in could not be told: ") + failure.what()};
  }
}

}  // namespace VNT::Tools

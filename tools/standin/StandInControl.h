#pragma once
// The harness's side of the stand-in's control routes (StandInServer::ControlKey): one mode change
// sent to a stand-in on this machine's loopback, as a script's `server maintenance on` asks.
//
//   auto told = TellStandIn(server.Port(), server.ControlKey(), "maintenance on");
//   if (!told.ok) error(told.line);      // else told.line is the server's "maintenance on"
#include <string>
#include <string_view>

namespace VNT::Tools {

struct ToldStandIn {
  bool ok = false;
  std::string line;  // the server's answer line, or what went wrong
};

// `words`: a mode and its value ("maintenance on"). Only 127.0.0.1 is ever asked; never throws.
ToldStandIn TellStandIn(int port, const std::string& controlKey, std::string_view words);

}  // namespace VNT::Tools

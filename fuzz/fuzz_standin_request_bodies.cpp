// The stand-in's request-body readers: any body on each route that reads one, sent over loopback
// to one running server as the signed-in ready player. The server keeps answering whatever the
// body (a refusal or an error status included); a crash, a sanitizer report or a hang of a reader
// is a finding. The first byte picks the route, the rest is the body.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "tools/standin/StandInServer.h"

namespace {

struct Route {
  const char* method;
  std::string path;  // "{f}": the ready player's franchise id
  bool control = false;  // a harness's control route, sent with the server's control key
};

std::unique_ptr<VNT::Tools::StandInServer> g_server;
std::string g_token;
std::vector<Route> g_routes;

// One HTTP/1.1 exchange on a fresh connection: the answer's status, 0 when none came.
int Send(const std::string& method, const std::string& path, const std::string& contentType, const std::string& body,
         std::string* answerBody = nullptr, bool control = false) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) Fuzz::Fail("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(g_server->Port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Fuzz::Fail("cannot connect to the stand-in");
  std::string request = method + " /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: " + contentType +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  if (control)
    request += "StandIn-Control-Key: " + g_server->ControlKey() + "\r\n";
  else if (!g_token.empty())
    request += "Authorization: Bearer " + g_token + "\r\n";
  request += "\r\n" + body;
  for (std::size_t at = 0; at < request.size();) {
    const ssize_t sent = ::send(fd, request.data() + at, request.size() - at, MSG_NOSIGNAL);
    if (sent <= 0) break;
    at += static_cast<std::size_t>(sent);
  }
  std::string answer;
  char buffer[8192];
  for (ssize_t got; (got = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return 0;
  if (answerBody) {
    const auto end = answer.find("\r\n\r\n");
    *answerBody = end == std::string::npos ? "" : answer.substr(end + 4);
  }
  return std::stoi(answer.substr(9, 3));
}

nlohmann::json GetJson(const std::string& path) {
  std::string body;
  if (Send("GET", path, "application/json", "", &body) != 200) Fuzz::Fail("GET /" + path + " failed");
  return nlohmann::json::parse(body);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_server = std::make_unique<VNT::Tools::StandInServer>(VNT::Tools::StandInOptions{.clientId = "fuzz", .clientSecret = "fuzz"});
  g_server->AddAccount("ready-player", "pw");
  g_server->Start();
  std::string grant;
  if (Send("POST", "api/token", "application/x-www-form-urlencoded",
           "grant_type=password&username=ready-player&password=pw&client_id=fuzz&client_secret=fuzz", &grant) != 200)
    Fuzz::Fail("the ready player cannot sign in");
  g_token = nlohmann::json::parse(grant).at("access_token").get<std::string>();
  const auto userId = GetJson("api/v1/user").at("id").get<std::int64_t>();
  const std::string f = std::to_string(GetJson("api/v1/users/" + std::to_string(userId) + "/franchises").at(0).at("id").get<std::int64_t>());
  g_routes = {
      {"POST", "api/v1/franchises/" + f + "/defensetactics"},  {"POST", "api/v1/franchises/" + f + "/offensetactics"},
      {"POST", "api/v1/franchises/" + f + "/duels/statistics/filter"},
      {"POST", "api/v1/franchises/" + f + "/playertraining"},  {"PUT", "api/v1/franchises/" + f + "/playertrainings/claim"},
      {"PUT", "api/v1/franchises/" + f + "/lineup"},           {"POST", "api/v1/leaderboards/3/franchiseentries/filter"},
      {"POST", "api/v1/leagues/join"},                         {"PUT", "api/v1/leagues/leave"},
      {"POST", "api/v1/user/devices"},                         {"POST", "api/v1/user/franchise/name/validate"},
      {"POST", "api/v1/user/friends"},                         {"POST", "api/v1/user/friends/receivedrequests/accept"},
      {"POST", "api/v1/user/friends/sentrequests"},            {"POST", "api/v1/user/name/validate"},
      {"POST", "api/v1/user/preferences"},                     {"PUT", "api/v1/user/preferences/1"},
      {"POST", "api/v2/user/payment/sell"},                    {"POST", "api/v3/market/players"},
      {"POST", "api/v3/market/players/filter"},                {"PUT", "api/v3/market/players/relist"},
      {"PUT", "api/v3/user/players/location"},                 {"PUT", "api/v1/user/appsflyeruid"},
      {"PUT", "api/v1.6/franchises/" + f + "/seasons/1/claim"}, {"POST", "api/v2/franchises/" + f + "/fixtures/2/choose"},
      // The harness's modes that read a value: a player's name, a tier level.
      {"PUT", "standin/control/accept", true},                 {"PUT", "standin/control/tier-levels-from", true},
  };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  const Route& route = g_routes[bytes[0] % g_routes.size()];
  const std::string body(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  // A connection the loaded machine dropped is not the reader's fault; a server that stopped
  // answering is.
  if (Send(route.method, route.path, route.control ? "text/plain" : "application/json", body, nullptr, route.control) == 0)
    FUZZ_CHECK(Send("GET", "api/v1/user", "application/json", "") == 200);
  return 0;
}

#pragma once
// Shared by the stand-in server's tests: a fixture with a running server and an HTTP client, a
// raw-socket client for looking at answers byte for byte, and form-body encoding in field order.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "tools/standin/StandInServer.h"

namespace VNT::Tools::Testing {

inline constexpr const char* kClientId = "test-client";
inline constexpr const char* kClientSecret = "test-secret";

class StandInFixture : public ::testing::Test {
 protected:
  StandInFixture() : server({.clientId = kClientId, .clientSecret = kClientSecret}) {
    server.Start();
    client = MakeClient();
  }

  std::unique_ptr<httplib::Client> MakeClient(time_t readTimeoutSeconds = 10) const {
    auto made = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
    made->set_read_timeout(readTimeoutSeconds, 0);
    return made;
  }

  StandInServer server;
  std::unique_ptr<httplib::Client> client;
};

inline std::string FormEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// A form body with the fields in the given order (httplib::Params would sort them).
inline std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += FormEncode(name) + "=" + FormEncode(value);
  }
  return body;
}

// An access token for `username` by the password grant with the fixture's client id and secret;
// empty when the stand-in refuses it.
inline std::string PasswordGrantToken(httplib::Client& client, const std::string& username, const std::string& password = "pw") {
  auto reply = client.Post("/api/token",
                           FormBody({{"username", username},
                                     {"password", password},
                                     {"grant_type", "password"},
                                     {"client_id", kClientId},
                                     {"client_secret", kClientSecret}}),
                           "application/x-www-form-urlencoded");
  if (!reply || reply->status != 200) return {};
  return nlohmann::json::parse(reply->body)["access_token"].get<std::string>();
}

inline httplib::Headers BearerHeaders(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// The id of the first franchise of the user the headers sign in.
inline std::int64_t FirstFranchiseId(httplib::Client& client, const httplib::Headers& headers) {
  const auto user = nlohmann::json::parse(client.Get("/api/v1/user", headers)->body);
  const auto franchises =
      nlohmann::json::parse(client.Get("/api/v1/users/" + std::to_string(user["id"].get<std::int64_t>()) + "/franchises", headers)->body);
  return franchises.at(0)["id"].get<std::int64_t>();
}

struct RawReply {
  std::string bytes;         // everything the server sent
  bool closedByServer = false;  // the server closed the connection (rather than the wait ending)
  std::string Head() const { return bytes.substr(0, bytes.find("\r\n\r\n") + 2); }
  std::string Body() const {
    auto end = bytes.find("\r\n\r\n");
    return end == std::string::npos ? std::string{} : bytes.substr(end + 4);
  }
};

// Sends `request` as it is and reads until the server closes the connection or `limit` passes.
inline RawReply RawExchange(int port, const std::string& request,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  RawReply reply;
  int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(sock);
    ADD_FAILURE() << "could not connect to the stand-in server";
    return reply;
  }
  ::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
  auto until = std::chrono::steady_clock::now() + limit;
  char buffer[16384];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fd{sock, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
    ssize_t n = ::recv(sock, buffer, sizeof(buffer), 0);
    if (n <= 0) {
      reply.closedByServer = true;
      break;
    }
    reply.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(sock);
  return reply;
}

inline std::string RawGet(const std::string& target) {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

}  // namespace VNT::Tools::Testing

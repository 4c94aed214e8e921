// vnt-standin-server: runs the loopback stand-in game server until SIGINT or SIGTERM.
//
//   vnt-standin-server [--port N] --client-id ID [--client-secret SECRET] [--account user:pass]...
//                      [--state-dir DIR] [--delay MS]
//
// With --state-dir the server keeps its accounts and tokens in DIR, so a later run knows them.
// With --delay every answer waits MS milliseconds before it is sent (a distant server on loopback).
// The client secret may come from VNT_STANDIN_CLIENT_SECRET instead of the command line, which
// keeps it out of the process list. It is never printed.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "tools/standin/StandInServer.h"

namespace {

constexpr const char* kUsage =
    "usage: vnt-standin-server [--port N] --client-id ID [--client-secret SECRET] [--account user:pass]...\n"
    "                          [--state-dir DIR] [--delay MS]\n"
    "       the client secret may be given in VNT_STANDIN_CLIENT_SECRET instead\n";

int UsageError(const std::string& problem) {
  std::fprintf(stderr, "vnt-standin-server: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

// A delay in whole milliseconds, up to a minute.
bool ParseDelay(const std::string& text, std::chrono::milliseconds& delay) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const int value = std::stoi(text);
  if (value > 60000) return false;
  delay = std::chrono::milliseconds(value);
  return true;
}

bool ParsePort(const std::string& text, int& port) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  port = std::stoi(text);
  return port <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  VNT::Tools::StandInOptions options;
  std::vector<std::pair<std::string, std::string>> accounts;
  bool haveSecret = false;

  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument != "--port" && argument != "--client-id" && argument != "--client-secret" && argument != "--account" &&
        argument != "--state-dir" && argument != "--delay") {
      return UsageError("unknown argument " + argument);
    }
    if (i + 1 >= argc) return UsageError(argument + " needs a value");
    std::string value = argv[++i];
    if (argument == "--port") {
      if (!ParsePort(value, options.port)) return UsageError("--port needs a number from 0 to 65535");
    } else if (argument == "--delay") {
      if (!ParseDelay(value, options.answerDelay)) return UsageError("--delay needs milliseconds from 0 to 60000");
    } else if (argument == "--state-dir") {
      if (value.empty()) return UsageError("--state-dir needs a folder");
      options.stateDirectory = std::move(value);
    } else if (argument == "--client-id") {
      options.clientId = std::move(value);
    } else if (argument == "--client-secret") {
      options.clientSecret = std::move(value);
      haveSecret = true;
    } else {
      auto colon = value.find(':');
      if (colon == 0 || colon == std::string::npos) return UsageError("--account needs user:pass");
      accounts.emplace_back(value.substr(0, colon), value.substr(colon + 1));
    }
  }
  if (!haveSecret) {
    if (const char* secret = std::getenv("VNT_STANDIN_CLIENT_SECRET")) {
      options.clientSecret = secret;
      haveSecret = true;
    }
  }
  if (options.clientId.empty()) return UsageError("--client-id is required");
  if (!haveSecret) return UsageError("a client secret is required (--client-secret or VNT_STANDIN_CLIENT_SECRET)");

  // Block the stop signals before any server thread exists, so that they all inherit the mask and
  // the signal is taken only by sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    VNT::Tools::StandInServer server(std::move(options));
    for (auto& [username, password] : accounts) server.AddAccount(std::move(username), std::move(password));
    server.Start();
    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "vnt-standin-server: %s\n", failure.what());
    return 1;
  }
  return 0;
}

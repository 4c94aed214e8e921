// The stand-in under load and when a test's script is broken.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <dirent.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Console.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

using Robustness = StandInFixture;

// The accept queue length of this process's socket listening on 127.0.0.1:port (Linux reports a
// listener's queue limit in tcpi_sacked).
std::optional<unsigned> ListenQueueOf(int port) {
  DIR* fds = ::opendir("/proc/self/fd");
  if (!fds) return std::nullopt;
  std::optional<unsigned> found;
  while (dirent* entry = ::readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    // Skips the standard streams, and also "." and "..", which atoi turns into 0.
    if (fd <= 2) continue;
    int listening = 0;
    socklen_t length = sizeof listening;
    // Descriptors that are not sockets fail this call and are passed over like sockets that do not
    // listen.
    if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening) continue;
    sockaddr_in address{};
    socklen_t addressLength = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0 ||
        address.sin_family != AF_INET || ntohs(address.sin_port) != port)
      continue;
    tcp_info info{};
    socklen_t infoLength = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoLength) == 0) found = info.tcpi_sacked;
  }
  ::closedir(fds);
  return found;
}

TEST_F(Robustness, ListensWithTheSystemsLargestQueue) {
  // Linux caps a listener's queue at net.core.somaxconn, so equality needs that setting to be at
  // least SOMAXCONN.
  const auto queue = ListenQueueOf(server.Port());
  ASSERT_TRUE(queue.has_value());
  EXPECT_EQ(*queue, static_cast<unsigned>(SOMAXCONN));
}

TEST_F(Robustness, AFailingHandlerIsLogged) {
  Engine::ConsoleCapture console;
  // An int is no std::exception and carries no message, so this request ends without an answer,
  // while the runtime_error below becomes a 500 with its text.
  server.Script("GET", "api/v1/broken", [](const RecordedRequest&) -> ScriptedAnswer { throw 42; });
  server.Script("GET", "api/v1/thrown", [](const RecordedRequest&) -> ScriptedAnswer {
    throw std::runtime_error("no such fixture");
  });

  EXPECT_FALSE(client->Get("/api/v1/broken"));  // closed unanswered
  ASSERT_TRUE(client->Get("/api/v1/thrown"));   // answered 500 with the reason

  // The client waits for the outcome of each request before it sends the next, so the errors stand
  // in request order. The first is recognised by its method and path, the second by the
  // exception's message.
  const auto errors = console.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("GET /api/v1/broken"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("no such fixture"), std::string::npos) << errors[1];
}

}  // namespace
}  // namespace VNT::Tools::Testing

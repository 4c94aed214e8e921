// Requests are started on the main thread only (the transport's completions come back there);
// Debug and sanitizer builds abort a start on another thread.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/net/HTTPRequest.h"

#ifndef NDEBUG
TEST(HTTPThreadRuleDeathTest, SendOffTheMainThreadAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Engine::MainThread::Adopt();
        auto request = std::make_shared<Engine::HTTPRequest>("http://unreachable.invalid/", Engine::HTTPMethods::Get);
        std::thread([&] { request->Send(); }).join();
      },
      "HTTPRequest::Send called off the main thread");
}
#endif

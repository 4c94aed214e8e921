#pragma once
// The main-thread rule, checked. The frame loop, scene objects and components, the container, the
// bus and the start of HTTP requests are main-thread only; other threads hand work over with
// MainThread::Post or `co_await SwitchToMain()`.
//
//   void GameObject::SetActive(bool active) {
//     VNT_EXPECT_MAIN_THREAD("GameObject::SetActive");
//     ...
//   }
//
// In Debug and sanitizer builds (NDEBUG not defined) a call on another thread writes
// "<entry point> called off the main thread" to stderr and aborts: a thread-rule break is a
// programming error that must not be caught and carried on. Release builds check nothing.
#include "engine/async/MainThread.h"

namespace Engine::internal {
[[noreturn]] void FailOffMainThread(const char* entryPoint) noexcept;
}

#ifdef NDEBUG
#define VNT_EXPECT_MAIN_THREAD(entryPoint) ((void)0)
#else
#define VNT_EXPECT_MAIN_THREAD(entryPoint) \
  (::Engine::MainThread::IsCurrent() ? (void)0 : ::Engine::internal::FailOffMainThread(entryPoint))
#endif

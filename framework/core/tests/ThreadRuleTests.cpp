// The container and the bus are main-thread only; Debug and sanitizer builds abort a call made on
// another thread instead of letting it race with the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/async/MainThread.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"

using namespace Orvex::Core;

namespace {
class IService {
 public:
  virtual ~IService() = default;
};
class Service : public IService {};
struct Ping : IMessage {};
class Listener : public ISubscriber<Ping> {
 public:
  void OnMessage(const Ping&) override {}
};

// Only the death test below uses these, and it exists only where the rule is checked.
#ifndef NDEBUG
void OnAnotherThread(const std::function<void()>& call) { std::thread(call).join(); }

void ResolveOnAnotherThread() {
  Engine::MainThread::Adopt();
  DependencyContainer container;
  container.Register<IService, Service>(DependencyScope::Singleton);
  container.Resolve<IService>();
  OnAnotherThread([&] { container.Resolve<IService>(); });
}

void RegisterOnAnotherThread() {
  Engine::MainThread::Adopt();
  DependencyContainer container;
  OnAnotherThread([&] { container.Register<IService, Service>(); });
}

void PublishOnAnotherThread() {
  Engine::MainThread::Adopt();
  MessageBus bus;
  auto listener = std::make_shared<Listener>();
  bus.Subscribe(listener);
  OnAnotherThread([&] { bus.Publish(Ping{}); });
}
#endif
}  // namespace

#ifndef NDEBUG
TEST(ThreadRuleDeathTest, ContainerAndBusAbortOffTheMainThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ResolveOnAnotherThread(), "DependencyContainer::Resolve called off the main thread");
  EXPECT_DEATH(RegisterOnAnotherThread(), "DependencyContainer::Register called off the main thread");
  EXPECT_DEATH(PublishOnAnotherThread(), "MessageBus::Publish called off the main thread");
}
#endif

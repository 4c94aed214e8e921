#include <gtest/gtest.h>

#include "engine/base/Console.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/core/bus/MessageBus.h"

using namespace Orvex::Core;
using Engine::Testing::EngineHarness;

namespace Orvex::Core::InjectionFixtures {

class ICounter {
 public:
  virtual ~ICounter() = default;
};
class Counter : public ICounter {};
class IMissing {
 public:
  virtual ~IMissing() = default;
};

class BusView : public BaseInjectedComponent {
 public:
  std::shared_ptr<IMessageBus> bus;
  int noParameterCalls = 0;
  void Constructor(std::shared_ptr<IMessageBus> messageBus) { bus = std::move(messageBus); }
  void NoParameters() { ++noParameterCalls; }

 protected:
  void CollectInjectionMethods(InjectionMethods& methods) override {
    BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&BusView::Constructor);
    methods.Add(&BusView::NoParameters);
  }
};

class CounterView : public BusView {
 public:
  std::vector<std::shared_ptr<ICounter>> counters;
  void Constructor(std::shared_ptr<ICounter> counter, std::shared_ptr<ICounter> again) {
    counters = {std::move(counter), std::move(again)};
  }

 protected:
  void CollectInjectionMethods(InjectionMethods& methods) override {
    BusView::CollectInjectionMethods(methods);
    methods.Add(&CounterView::Constructor);
  }
};

class NeedsMissing : public BaseInjectedComponent {
 public:
  bool firstCalled = false, secondCalled = false;
  void First(std::shared_ptr<IMissing>) { firstCalled = true; }
  void Second(std::shared_ptr<IMessageBus>) { secondCalled = true; }

 protected:
  void CollectInjectionMethods(InjectionMethods& methods) override {
    methods.Add(&NeedsMissing::First);
    methods.Add(&NeedsMissing::Second);
  }
};

class Settings : public BaseConfigAsset {
 public:
  std::shared_ptr<IMessageBus> bus;
  void Constructor(std::shared_ptr<IMessageBus> messageBus) { bus = std::move(messageBus); }

 protected:
  void CollectInjectionMethods(InjectionMethods& methods) override { methods.Add(&Settings::Constructor); }
};

class Wired {
 public:
  using Dependencies = Deps<IMessageBus, ICounter>;
  Wired(std::shared_ptr<IMessageBus> b, std::shared_ptr<ICounter> c) : bus(std::move(b)), counter(std::move(c)) {}
  std::shared_ptr<IMessageBus> bus;
  std::shared_ptr<ICounter> counter;
};

}  // namespace Orvex::Core::InjectionFixtures

using namespace Orvex::Core::InjectionFixtures;

namespace {
class InjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& c = DependencyContainer::Instance();
    c.ClearAll();
    c.RegisterSingleton<IMessageBus>(MessageBus::Default());
    c.Register<ICounter, Counter>();
  }
  void TearDown() override { DependencyContainer::Instance().ClearAll(); }
  EngineHarness engine;
};
}  // namespace

TEST_F(InjectionTest, ComponentReceivesTheBusWhenItWakesAndAParameterlessMethodIsNeverCalled) {
  auto first = Engine::GameObject::Create("a")->AddComponent<BusView>();
  auto second = Engine::GameObject::Create("b")->AddComponent<BusView>();
  EXPECT_EQ(first->bus, MessageBus::Default());
  EXPECT_EQ(second->bus, MessageBus::Default());
  EXPECT_EQ(first->noParameterCalls, 0);
}

TEST_F(InjectionTest, BaseAndDerivedMethodsEachRunOnceWithFreshPerResolveArguments) {
  auto view = Engine::GameObject::Create("a")->AddComponent<CounterView>();
  EXPECT_EQ(view->bus, MessageBus::Default());
  ASSERT_EQ(view->counters.size(), 2u);
  EXPECT_NE(view->counters[0], view->counters[1]);
}

TEST_F(InjectionTest, NothingIsInjectedOrCachedWhileNotPlaying) {
  Engine::Application::SetPlaying(false);
  const size_t cached = InjectionUtils::CachedTypeCount();
  struct EditTimeView : BusView {};
  auto view = Engine::GameObject::Create("a")->AddComponent<EditTimeView>();
  EXPECT_EQ(view->bus, nullptr);
  EXPECT_EQ(InjectionUtils::CachedTypeCount(), cached);
}

TEST_F(InjectionTest, UnregisteredParameterStopsInjectionAndTheErrorPassesOut) {
  auto object = Engine::GameObject::Create("a");
  object->SetActive(false);
  auto target = object->AddComponent<NeedsMissing>();
  try {
    InjectionUtils::HandleConstructorInjection(*target);
    FAIL() << "expected an error";
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Dependency of type: IMissing not registered.");
  }
  EXPECT_FALSE(target->firstCalled);
  EXPECT_FALSE(target->secondCalled);
  // In a wake the engine receives the error: logged, the component exists uninjected.
  Engine::ConsoleCapture capture;
  object->SetActive(true);
  EXPECT_EQ(capture.Texts(Engine::LogType::Exception).size(), 1u);
  EXPECT_FALSE(target->secondCalled);
}

TEST_F(InjectionTest, ConfigAssetIsInjectedWhenInitialisedAndCreateInstanceResolvesConstructorParameters) {
  Settings settings;
  EXPECT_EQ(settings.bus, nullptr);
  settings.Init();
  EXPECT_EQ(settings.bus, MessageBus::Default());

  auto wired = InjectionUtils::CreateInstance<Wired>();
  EXPECT_EQ(wired->bus, MessageBus::Default());
  EXPECT_NE(wired->counter, nullptr);
  struct Plain {
    int value = 7;
  };
  EXPECT_EQ(InjectionUtils::CreateInstance<Plain>()->value, 7);
}

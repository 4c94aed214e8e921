/*
 * Checks the delivery rules of MessageBus: matching by exact type, subscription order, pruning of
 * dead subscribers, subscribing during a delivery, and exceptions thrown by a subscriber. Most
 * listeners append a line to one shared log, which makes the order across listeners visible. The
 * fixture points the global g_log at its own vector before each test and clears the pointer
 * afterwards. The bus does not keep subscribers alive, so each test holds the shared pointers
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"

using namespace Orvex::Core;

namespace Orvex::Core::BusFixtures {

struct PingMessage : IMessage {
  int value = 0;
};
struct BaseMessage : IMessage {};
struct DerivedMessage : BaseMessage {};
struct OtherMessage : IMessage {};

// Non-owning, and null outside a running test, so a Listener may receive messages only while the
// fixture is set up.
std::vector<std::string>* g_log = nullptr;

// Takes two message types in one object, which lets a test show that a single Subscribe or
// Unsubscribe call covers both.
class Listener : public ISubscriber<PingMessage>, public ISubscriber<OtherMessage> {
 public:
  explicit Listener(std::string n) : name(std::move(n)) {}
  std::string name;
  void OnMessage(const PingMessage& m) override { g_log->push_back(name + ":ping" + std::to_string(m.value)); }
  void OnMessage(const OtherMessage&) override { g_log->push_back(name + ":other"); }
};

class BaseListener : public ISubscriber<BaseMessage> {
 public:
  int received = 0;
  void OnMessage(const BaseMessage&) override { ++received; }
};

class ComponentListener : public Engine::Component, public ISubscriber<PingMessage> {
 public:
  int received = 0;
  void OnMessage(const PingMessage&) override { ++received; }
};

}  // namespace Orvex::Core::BusFixtures

using namespace Orvex::Core::BusFixtures;

namespace {
class MessageBusTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
};
using Lines = std::vector<std::string>;
}  // namespace

TEST_F(MessageBusTest, DeliversInSubscriptionOrderOnceEvenWhenSubscribedTwice) {
  auto a = std::make_shared<Listener>("a");
  auto b = std::make_shared<Listener>("b");
  bus->Subscribe(b);
  bus->Subscribe(a);
  // The repeated subscription neither adds a second delivery nor moves b behind a.
  bus->Subscribe(b);
  // The empty braces initialise the IMessage base and 1 goes to value.
  bus->Publish(PingMessage{{}, 1});
  bus->Publish(OtherMessage{});
  EXPECT_EQ(log, (Lines{"b:ping1", "a:ping1", "b:other", "a:other"}));
  // One call undoes both subscriptions of b, for both message types.
  bus->Unsubscribe(b);
  log.clear();
  bus->Publish(PingMessage{{}, 2});
  bus->Publish(OtherMessage{});
  EXPECT_EQ(log, (Lines{"a:ping2", "a:other"}));
}

TEST_F(MessageBusTest, OnlyTheExactPublishedTypeIsDelivered) {
  auto base = std::make_shared<BaseListener>();
  bus->Subscribe(base);
  bus->Publish(DerivedMessage{});
  EXPECT_EQ(base->received, 0);
  // The static type of the argument selects the subscribers: the object is still a DerivedMessage,
  // but published as a BaseMessage it arrives. The const reference keeps the temporary alive.
  const BaseMessage& asBase = DerivedMessage{};
  bus->Publish(asBase);
  EXPECT_EQ(base->received, 1);
}

TEST_F(MessageBusTest, ReleasedAndDestroyedSubscribersAreSkippedAndPruned) {
  auto kept = std::make_shared<Listener>("kept");
  auto released = std::make_shared<Listener>("released");
  bus->Subscribe(released);
  bus->Subscribe(kept);
  released.reset();
  bus->Publish(PingMessage{});
  EXPECT_EQ(log, (Lines{"kept:ping0"}));
  // The count is read after a Publish, so the expired entry must be gone and not just skipped.
  EXPECT_EQ(bus->SubscriberCount(Engine::TypeOf<PingMessage>()), 1u);

  Engine::Testing::EngineHarness engine;
  auto component = Engine::GameObject::Create("c")->AddComponent<ComponentListener>();
  bus->Subscribe(component);
  Engine::DestroyImmediate(component.get());  // still in memory, but destroyed
  bus->Publish(PingMessage{});
  // The local shared pointer still owns the component, so checking for expiry alone would deliver
  // to it; the bus has to recognise a destroyed engine object too.
  EXPECT_EQ(component->received, 0);
  EXPECT_EQ(bus->SubscriberCount(Engine::TypeOf<PingMessage>()), 1u);
}

TEST_F(MessageBusTest, SubscriberAddedDuringDeliveryReceivesTheMessageInFlight) {
  struct Adder : ISubscriber<PingMessage> {
    MessageBus* bus;
    std::shared_ptr<Listener> late = std::make_shared<Listener>("late");
    void OnMessage(const PingMessage&) override {
      g_log->push_back("adder");
      // Grows the subscriber list in the middle of its own delivery, which the bus must tolerate
      // and still reach the new entry.
      bus->Subscribe(late);
    }
  };
  auto adder = std::make_shared<Adder>();
  adder->bus = bus.get();
  bus->Subscribe(adder);
  bus->Publish(PingMessage{{}, 5});
  EXPECT_EQ(log, (Lines{"adder", "late:ping5"}));
}

TEST_F(MessageBusTest, ThrowingSubscriberFailsPublishAndStopsThatDeliveryOnly) {
  struct Thrower : ISubscriber<PingMessage> {
    void OnMessage(const PingMessage& m) override {
      if (m.value == 1) throw Engine::InvalidOperationException("subscriber failed");
    }
  };
  auto thrower = std::make_shared<Thrower>();
  auto after = std::make_shared<Listener>("after");
  bus->Subscribe(thrower);
  bus->Subscribe(after);
  EXPECT_THROW(bus->Publish(PingMessage{{}, 1}), Engine::InvalidOperationException);
  // The second subscriber comes after the throwing one, so the exception left Publish before its
  // turn.
  EXPECT_TRUE(log.empty());
  bus->Publish(PingMessage{{}, 2});
  EXPECT_EQ(log, (Lines{"after:ping2"}));
}

TEST_F(MessageBusTest, ObjectWithoutSubscriberInterfacesChangesNothing) {
  struct Plain {};
  bus->Subscribe(std::make_shared<Plain>());
  bus->Unsubscribe(std::make_shared<Listener>("never"));
  bus->Publish(PingMessage{});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(MessageBus::Default(), MessageBus::Default());
}

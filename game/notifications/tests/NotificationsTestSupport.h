/*
 * Surrounds notification definitions with a real message bus, server clock and preferences, and
 * turns what they publish into short lines of text that a test can compare whole. A test builds
 * its definitions, hands them to the fixture's collection so that they listen on the bus, and then
 * runs them or publishes a message; the requests that come out reach the log through the same bus.
 * The bus, container, server clock, crash reporter and scheduler are reached through global
 * accessors, so the fixture fills them before each test and detaches its own objects afterwards.
 */
#pragma once
// What the notification tests share: the engine on a fixed device clock, the server clock at the
// device's time, preferences in the harness's SQLite file, the bus, the serving container (bus,
// server clock, preferences) that definitions are injected from, the fake scheduler and crash
// reporter installed, and one log of everything the notifications publish, in arrival order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FakeCrashReporter.h"
#include "engine/platform/FakeLocalNotificationScheduler.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/notifications/logic/LocalMobileNotificationCollection.h"
#include "game/notifications/logic/LocalMobileNotificationReminderDefinition.h"
#include "game/notifications/logic/MobileNotificationMessages.h"

namespace VNT::Notifications::Testing {

using Lines = std::vector<std::string>;
using Orvex::Core::StringDictionary;

// Unix seconds at which the fixture's device clock stands. Tests write their timestamps relative
// to it, such as kNow - 600 for something that began ten minutes ago.
inline constexpr int64_t kNow = 1'700'000'000;

// A definition whose Create schedules `delay` seconds ahead with `data`, fails, or waits for `gate`.
class ScriptedDefinition : public LocalMobileNotificationDefinition {
 public:
  int32_t delay = 60;
  StringDictionary data;
  // Looked at before the gate, so a definition with both set fails at once and never waits.
  bool fails = false;
  // Left null, the definition schedules right away. It is shared so that the test can hold on to
  // it and complete it when the waiting run should go on.
  std::shared_ptr<Engine::TaskCompletionSource<void>> gate;
  // Counted on entry, so runs that fail or are still waiting at the gate count too.
  int runs = 0;

  using LocalMobileNotificationDefinition::Create;
  // The using declaration above is needed because an override hides all other overloads of the
  // same name in the base class.
  Engine::Task<void> Create() override {
    ++runs;
    // The error travels inside the returned task instead of being thrown from the call, so the
    // caller meets it where it handles the task's result.
    if (fails) return Engine::Task<void>::FromException(Engine::InvalidOperationException("run " + name + " failed"));
    if (gate) return ScheduleAfter(gate->Task());
    Schedule("T" + name, "B" + name, delay, data);
    return Engine::CompletedTask();
  }

 private:
  // A coroutine of its own, which leaves Create a plain function that never suspends when there is
  // no gate. The name, delay and data are read after the wait, so changes made while the gate is
  // closed still count, and the definition has to stay alive until then.
  Engine::Task<void> ScheduleAfter(Engine::Task<void> wait) {
    co_await wait;
    Schedule("T" + name, "B" + name, delay, data);
  }
};

// Uses the shorter form of Schedule, without a delay or data, so the delay comes from the reminder
// base and not from the test.
class TestReminder : public LocalMobileNotificationReminderDefinition<TestReminder> {
 public:
  using LocalMobileNotificationDefinition::Create;
  Engine::Task<void> Create() override {
    Schedule("T" + name, "B" + name);
    return Engine::CompletedTask();
  }
};

// Only creates and fills the definition. It reacts to nothing on the bus until it is put into a
// collection, as CollectionOf does.
template <class T>
std::shared_ptr<T> Definition(int32_t identifier, std::string name, ScheduleType type = ScheduleType::OnForeground) {
  auto definition = std::make_shared<T>();
  definition->identifier = identifier;
  definition->name = std::move(name);
  definition->scheduleType = type;
  return definition;
}

inline std::string Ids(const std::vector<int32_t>& ids) {
  std::string text;
  // The text is empty only before the first id, so the comma goes between ids and never in front:
  // {4, 9} gives "4,9", and an empty list gives "".
  for (const int32_t id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

// Records the two Route forms only. The other calls are accepted and answered with the router
// itself or an empty result but leave no trace, so a test cannot tell from routed whether they
// happened.
class RecordingRouter final : public Orvex::Presentation::IRouter {
 public:
  // Which fields are filled tells the two forms apart: a route by text has a url and null
  // pointers, a route by definition has an empty url.
  struct Routed {
    bool forced = false;
    std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
    std::string url;
  };
  std::vector<Routed> routed;
  bool forceNext = false;

  // Only arms a flag. The next Route takes it and resets it through std::exchange, so
  // Force().Route(a).Route(b) records true for a and false for b.
  IRouter& Force() override {
    forceNext = true;
    return *this;
  }
  IRouter& Route(std::string_view url) override {
    routed.push_back({std::exchange(forceNext, false), nullptr, nullptr, std::string(url)});
    return *this;
  }
  // The completion is left unnamed and is never called, so code that waits for it will not go on
  // under this router.
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink,
                 std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    routed.push_back({std::exchange(forceNext, false), std::move(deeplink), std::move(parameters), {}});
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override {
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

// Lines: "schedule 4 in 120 T4", "cancel 4,9", "opened <id>|<title>|<body>|<source>|<deeplink>",
// "received <id>|<title>|<body>|<source>|<deeplink or (none)>|<show>", "toast", "alert", "route".
class NotificationLog final : public Orvex::Core::ISubscriber<LocalMobileNotificationsRequestScheduleMessage>,
                              public Orvex::Core::ISubscriber<LocalMobileNotificationsRequestCancellationMessage>,
                              public Orvex::Core::ISubscriber<NotificationOpenedMessage>,
                              public Orvex::Core::ISubscriber<NotificationReceivedMessage>,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage>,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayAlertMessage>,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Lines lines;
  // Kept whole beside the lines, because a "schedule" line leaves out the body and the data.
  std::vector<LocalMobileNotificationsRequestScheduleMessage> schedules;
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  std::vector<Orvex::Presentation::DisplayAlertMessage> alerts;
  RecordingRouter router;

  // A request without a delivery time prints "-" in place of the seconds, which keeps it apart
  // from one due in 0 seconds.
  void OnMessage(const LocalMobileNotificationsRequestScheduleMessage& m) override {
    schedules.push_back(m);
    lines.push_back("schedule " + std::to_string(m.identifier) + " in " +
                    (m.deliveryTimeInSeconds ? std::to_string(*m.deliveryTimeInSeconds) : "-") + " " + m.title);
  }
  void OnMessage(const LocalMobileNotificationsRequestCancellationMessage& m) override {
    lines.push_back("cancel " + Ids(m.identifiers));
  }
  void OnMessage(const NotificationOpenedMessage& m) override {
    lines.push_back("opened " + m.identifier + "|" + m.title + "|" + m.body + "|" + m.source + "|" + m.deeplink);
  }
  // An unset deeplink prints "(none)" while an empty one prints nothing between the bars, so a
  // test can tell the two apart.
  void OnMessage(const NotificationReceivedMessage& m) override {
    lines.push_back("received " + m.identifier + "|" + m.title + "|" + m.body + "|" + m.source + "|" +
                    m.deeplink.value_or("(none)") + "|" + (m.shouldShowInGame ? "show" : "quiet"));
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& m) override {
    toasts.push_back(m);
    lines.push_back("toast");
  }
  void OnMessage(const Orvex::Presentation::DisplayAlertMessage& m) override {
    alerts.push_back(m);
    lines.push_back("alert");
  }
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The builder runs against the log's own router, so what the message wanted to route can be
    // read from router.routed. A message without a builder still adds its line.
    if (m.builder) m.builder(router);
    lines.push_back("route");
  }
};

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Cleared before registering, so that nothing an earlier test left in the container can be
    // resolved here.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(prefs);
    // The server clock is a shared instance and keeps its offset between tests; without the reset,
    // a test that moved it by 500 s would shift the next one.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::MessageBus::Default()->Subscribe(log);
    Engine::CrashReporter().Install(crashes);
    Engine::LocalNotificationScheduler().Install(scheduler);
  }
  void TearDown() override {
    // The default bus outlives the fixture, so the log has to leave it here or it could still be
    // subscribed while later tests publish.
    Orvex::Core::MessageBus::Default()->Unsubscribe(log);
    Engine::CrashReporter().Install(nullptr);
    Engine::LocalNotificationScheduler().Install(nullptr);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // A collection of the definitions, each injected (subscribed on the bus).
  std::shared_ptr<LocalMobileNotificationCollection> CollectionOf(
      std::vector<std::shared_ptr<LocalMobileNotificationDefinition>> definitions) {
    auto collection = std::make_shared<LocalMobileNotificationCollection>();
    for (auto& definition : definitions) collection->Add(definition);
    return collection;
  }

  // Declared first, so it is built before the clock, preferences and fakes below and destroyed
  // after them. The preferences rely on that, since their storage belongs to the harness.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::PlayerPrefWrapper> prefs = std::make_shared<Orvex::Core::PlayerPrefWrapper>();
  std::shared_ptr<NotificationLog> log = std::make_shared<NotificationLog>();
  std::shared_ptr<Engine::FakeCrashReporter> crashes = std::make_shared<Engine::FakeCrashReporter>();
  std::shared_ptr<Engine::FakeLocalNotificationScheduler> scheduler = std::make_shared<Engine::FakeLocalNotificationScheduler>();
};

}  // namespace VNT::Notifications::Testing

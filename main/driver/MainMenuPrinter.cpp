/*
 * Prints what the main menu did and what state it left behind. A message bus subscriber times the
 * loaded and started phases and marks the start in the session, which ReportMainMenu waits for
 * before it calls PrintMainMenuState. That function then reads the registered services and prints
 * one line per topic.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/notifications/ITaskNotificationDataSource.h"
#include "main/driver/Printers.h"
#include "shell/scenes/SceneReadings.h"
#include "engine/platform/FakeCleverTap.h"
#include "main/driver/Session.h"
#include "startup/ApplicationMessages.h"

namespace VNT::Driver {

namespace {

using namespace Orvex::Core;

// The main menu's phases with their times since "Main" became active.
class MainMenuPrinter : public ISubscriber<VNT::Startup::ApplicationMainMenuLoadedMessage>,
                        public ISubscriber<VNT::Startup::ApplicationMainMenuStartedMessage> {
 public:
  explicit MainMenuPrinter(Session& session) : _session(session) {}
  void OnMessage(const VNT::Startup::ApplicationMainMenuLoadedMessage&) override { Phase("main menu loaded"); }
  void OnMessage(const VNT::Startup::ApplicationMainMenuStartedMessage&) override {
    _session.mainMenuStarted = true;
    // The count tells a restart from the first start, which the flag cannot; DriveMaintenance
    // waits for it to grow after the retry.
    ++_session.mainMenuStarts;
    Phase("main menu started");
  }

 private:
  void Phase(const std::string& what) {
    // Measured from mainSince, which must hold the moment "Main" became active before either
    // message arrives.
    Print(what + ": " + std::to_string(Milliseconds(Clock::now() - _session.mainSince)) + " ms after \"Main\" became active");
  }
  // Held by reference, so the session must outlive the subscription.
  Session& _session;
};

}  // namespace

Unsubscribe SubscribeMainMenuPrinter(Session& session) {
  auto printer = std::make_shared<MainMenuPrinter>(session);
  MessageBus::Default()->Subscribe(printer);
  // The returned function shares ownership of the printer, so the pointer it unsubscribes is still
  // valid when it is called.
  return [printer] { MessageBus::Default()->Unsubscribe(printer.get()); };
}

void PrintMainMenuState() {
  // Without a registered collection the line is left out; a registered one without "Shop" prints 0
  // sections.
  if (DependencyContainer::Instance().IsRegistered(Engine::TypeOf<IRemoteConfigCollection>())) {
    auto remoteConfig = DependencyContainer::Instance().Resolve<IRemoteConfigCollection>();
    const auto shop = remoteConfig->GetValue<std::shared_ptr<Dictionary>>("Shop");
    Print("remote configuration: \"Shop\" has " + std::to_string(shop ? shop->Count() : 0) + " sections");
  }
  // What the marketing listener has done with the service by now (the fake records every call).
  if (auto marketing = std::dynamic_pointer_cast<Engine::FakeCleverTap>(Engine::CleverTap().Installed())) {
    const auto& calls = marketing->Calls();
    // Counts calls whose whole text is equal, so "RecordEvent MainMenu" does not count events with
    // longer names.
    const auto count = [&calls](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    Print("marketing service: variables fetched " + std::to_string(count("FetchVariables")) + " time(s), inbox " +
          (marketing->InboxInitialized() ? "initialised" : "not initialised") + ", \"MainMenu\" recorded " +
          std::to_string(count("RecordEvent MainMenu")) + " time(s)");
  }
  // The player's missions the content preload put in the session list.
  if (const auto missions = VNT::Shell::UserMissionsLine(); !missions.empty()) Print(missions);
  // The badge tasks stored once the main window's types were scheduled: one entry per identifier,
  // sorted, with its count when a type keeps several.
  if (DependencyContainer::Instance().IsRegistered(Engine::TypeOf<Orvex::UI::ITaskNotificationDataSource>())) {
    std::vector<std::string> identifiers;
    if (auto stored = DependencyContainer::Instance().Resolve<Orvex::UI::ITaskNotificationDataSource>()->GetAll())
      for (const auto& task : *stored) identifiers.push_back(task.identifier);
    // Sorting puts equal identifiers next to each other, which the grouping below depends on.
    std::sort(identifiers.begin(), identifiers.end());
    std::string line;
    for (auto at = identifiers.begin(); at != identifiers.end();) {
      // Finds the end of the run of equal identifiers that starts at `at`: "league", "league",
      // "shop" prints as "league x2, shop".
      const auto end = std::find_if(at, identifiers.end(), [&at](const std::string& other) { return other != *at; });
      line += (line.empty() ? "" : ", ") + *at;
      if (end - at > 1) line += " x" + std::to_string(end - at);
      at = end;
    }
    Print("badges: " + (line.empty() ? std::string("none") : line));
  }
  // Resolved without a registration check, unlike the services above, so the server clock must be
  // registered before this function is called.
  auto clock = DependencyContainer::Instance().Resolve<IServerDateTime>();
  const auto device = DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // Positive when the server is ahead: server 1005 and device 1000 print "5 s".
  Print("server clock offset: " + std::to_string(clock->GetCurrentTimestamp() - device) + " s");
}

}  // namespace VNT::Driver

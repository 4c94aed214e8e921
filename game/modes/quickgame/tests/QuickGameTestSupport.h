/*
 * Turns what presenters ask of the ticker, the router and the message bus into plain data a test
 * can compare. DrivenTicker holds the listeners it is given and calls them when the test calls
 * Tick, so time moves under the test's control. RoutingBus runs the builder of a routing request
 * against its own RoutingLog, which writes one text line per recorded call, and it notes fixture
 * updates in a list of its own.
 */
#pragma once
// What the quick game's screen and tile tests share: a ticker the test drives, and a bus log that
// hands routing requests to a recording router and writes down the messages the screens publish.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/data/MatchMode.h"
#include "game/modes/logic/ModesMessages.h"

namespace VNT::Modes::Testing {

class DrivenTicker final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    // RemoveListener leaves this list alone, so it is a history of requested modes; after a
    // removal its indexes no longer match those of listeners.
    modes.push_back(mode);
    listeners.push_back(std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  void Tick(std::int64_t timestamp) {
    // Walks a copy, so a listener may add or remove listeners during its tick without breaking the
    // loop. One removed halfway through is still alive in the copy and still gets this tick.
    for (auto listener : std::vector(listeners)) listener->Tick(timestamp);
  }
  std::vector<std::shared_ptr<Orvex::Core::ITimestampTickListener>> listeners;
  std::vector<Orvex::Core::TimestampTickerUpdateMode> modes;
};

// "route IFranchiseLeagueCompareView franchiseId=15 otherFranchiseId=42 matchType=2", "route
// IMatchReportView match=61", "remove animated" / "remove".
class RoutingLog final : public Orvex::Presentation::IRouter {
 public:
  std::vector<std::string> routes;
  std::shared_ptr<Orvex::Core::Dictionary> lastParameters;

  IRouter& Force() override {
    routes.push_back("forced");
    return *this;
  }
  // Neither form of Route, nor ReplaceViewType, leaves a line in routes, so an empty log says
  // nothing about them.
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion) override {
    // Keys are appended in a fixed order and an absent key is left out, so a test can compare the
    // whole line.
    std::string line = "route " + type->ShortName();
    // Replaced on every call, with null when the route has no parameters. It lets a test look at
    // values the text line leaves out.
    lastParameters = parameters;
    if (parameters) {
      for (const char* key : {"franchiseId", "otherFranchiseId"}) {
        Orvex::Core::Value value;
        if (parameters->TryGetValue(key, value)) line += std::string(" ") + key + "=" + std::to_string(value.As<std::int64_t>());
      }
      Orvex::Core::Value value;
      if (parameters->TryGetValue("matchType", value)) line += " matchType=" + std::to_string(static_cast<int>(value.As<MatchMode>()));
      if (parameters->TryGetValue("match", value)) {
        auto match = value.As<VNT::Match::MatchViewModelPtr>();
        // A null match under the key gives "match=0", while a missing key gives no "match=" at
        // all.
        line += " match=" + std::to_string(match ? match->id : 0);
      }
    }
    routes.push_back(line);
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool animated, Completion) override {
    routes.push_back(animated ? "remove animated" : "remove");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

class RoutingBus final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                         public Orvex::Core::ISubscriber<FixtureUpdatedMessage> {
 public:
  RoutingLog router;
  std::vector<std::string> heard;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // The builder runs inside this call, so the routes are written by the time OnMessage returns.
    // A message without a builder is ignored.
    if (m.builder) m.builder(router);
  }
  void OnMessage(const FixtureUpdatedMessage& m) override {
    heard.push_back("fixture updated " + std::to_string(m.fixture ? m.fixture->id : 0));
  }
};

}  // namespace VNT::Modes::Testing

/*
 * Turns routing requests into short strings that a test can compare with an expected list. Once
 * subscribed to the message bus, the router passes itself to the builder of a received message,
 * and the builder's call to RouteToViewType appends one string to the shared list. No screen is
 * opened, and the remaining router calls do nothing and leave no trace, so an expectation on the
 * list covers routes by view type alone.
 */
#pragma once
// A router for the mission screens' tests: it runs every RoutingRequestMessage's builder and
// records each route as "<view> <key>=<value>,..." (view models by id, in the parameters' order).
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/missions/screens/IUserMissionPathView.h"
#include "game/missions/screens/MissionOverviewPresenter.h"

namespace VNT::Missions::Testing {

class RecordingRouter final : public Orvex::Presentation::IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  std::vector<std::string> routes;

  // A message without a builder is skipped and adds no entry.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  // A null parameters pointer and an empty dictionary give the same text, the view followed by a
  // space, such as "path ". The completion is noted in the text but not called, so code waiting
  // for it does not continue.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    std::string text = type == Engine::TypeOf<IUserMissionPathView>()   ? "path"
                       : type == Engine::TypeOf<IMissionOverviewView>() ? "overview"
                                                                        : "other";
    std::string entries;
    if (parameters)
      for (const auto& [key, value] : *parameters) {
        // The "?" stays for a value of another type, such as a plain integer id, so the text shows
        // that the key was passed but not its value.
        std::string shown = "?";
        if (value.IsNull()) shown = "none";
        else if (value.Type() == Engine::TypeOf<MissionCollectionViewModel>()) shown = "c" + std::to_string(value.As<MissionCollectionViewModelPtr>()->id);
        else if (value.Type() == Engine::TypeOf<UserMissionViewModel>()) shown = "m" + std::to_string(value.As<UserMissionViewModelPtr>()->id);
        entries += (entries.empty() ? "" : ",") + key + "=" + shown;
      }
    routes.push_back(text + " " + entries + (completion ? " with completion" : ""));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Both overlay calls return finished tasks, so a caller awaiting them is not held up.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

}  // namespace VNT::Missions::Testing

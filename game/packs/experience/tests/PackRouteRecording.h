#pragma once
// The pack tests' recording router: every routing request is written as a line, "route <view type>
// {<keys in order>}" or "remove <view type>[, animated]" (the view type a removal names is found by
// asking its test against the candidate screens the test registers), and the route's parameters are
// kept. Subscribe it to the bus the presenters publish on.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Packs::Testing {

class ViewScreen final : public Orvex::Presentation::UIViewController {
 public:
  std::shared_ptr<Orvex::Presentation::UIViewController::View> shown;
  std::shared_ptr<Orvex::Presentation::UIViewController::View> baseView() const override { return shown; }
};

class RecordingRouter final : public Orvex::Presentation::IRouter,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  using Dictionary = Orvex::Core::Dictionary;
  using UIViewController = Orvex::Presentation::UIViewController;

  std::vector<std::string> heard;
  std::vector<std::shared_ptr<Dictionary>> parameters;
  // Screens a removal's view test is asked about, with the name written for each.
  std::vector<std::pair<std::string, std::shared_ptr<UIViewController>>> screens;

  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> routeParameters, Completion) override {
    std::string keys;
    if (routeParameters)
      for (const auto& entry : *routeParameters) keys += (keys.empty() ? "" : ", ") + entry.first;
    heard.push_back("route " + type->ShortName() + " {" + keys + "}");
    parameters.push_back(std::move(routeParameters));
    return *this;
  }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    std::string name = "?";
    for (const auto& [screenName, screen] : screens)
      if (screen && isView(*screen)) name = screenName;
    heard.push_back("remove " + name + (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

}  // namespace VNT::Packs::Testing

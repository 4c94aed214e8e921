/*
 * Lets a test follow a routing request from the message bus to the call it ends in, with no
 * screens behind it. A message hands its builder this object as the router, and the chaining
 * methods return that same object, so a builder can run through to its last call. The overlay
 * methods answer with tasks that are already finished, and no completion passed in is ever called.
 */
#pragma once
// A router for the friend screens' tests: it runs each routing request's builder on itself and does
// nothing else; a test's router overrides what it records.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Friends::Testing {

class RoutingRequestRunner : public Orvex::Presentation::IRouter,
                             public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& m) override {
    // A message may carry no builder; calling an empty std::function would throw, so it is passed
    // over.
    if (m.builder) m.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    // Finished at once with a count of 0, so a builder that awaits it does not hang.
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

}  // namespace VNT::Friends::Testing

#pragma once
// Router: the scene component behind IRouter (IRouter.h lists the operations). It wakes with the
// base wake step, injection (Constructor: stores the bus and subscribes to RoutingRequestMessage,
// whose builder it runs on itself synchronously) and Init on every overlay collection.
//
// Route(url), for links from outside the client (notifications, remote data):
//   "https://…" (any case), a well-formed web address      opened in the system browser, unchanged
//   the app's own scheme (`appScheme`, "vnt")              a deep link: lower-cased, parsed, query
//                                                          decoded into the context; authority
//                                                          "main" with "tab" publishes
//                                                          DeepLinkMainTabMessage; otherwise the
//                                                          definition found by base URL is routed to
//                                                          (DeepLinkActivatedMessage first)
//   anything else, a malformed link, a "tab" that is no    logged and dropped; nothing is thrown
//   whole number                                           into the caller or the publisher
//
// Force flag: set by Force(), or-ed with the definition's DeeplinkForceRouteMetadata by every route
// that reaches Open, cleared after that Open; routes that open nothing leave it alone. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/RouteAvailability.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::Presentation {

class UINavigationController;

class Router : public UI::BaseComponent,
               public IRouter,
               public IRouteAvailability,
               public Core::ISubscriber<RoutingRequestMessage> {
 public:
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus);
  void OnMessage(const RoutingRequestMessage& message) override;

  IRouter& Force() override;
  IRouter& Route(std::string_view url) override;
  IRouter& Route(std::shared_ptr<UIDeepLinkDefinition> deepLinkDefinition, std::shared_ptr<Core::Dictionary> parameters,
                 Completion completion = {}) override;
  IRouter& RouteToViewType(Engine::TypeId viewType, std::shared_ptr<Core::Dictionary> parameters,
                           Completion completion) override;
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion completion) override;
  IRouter& ReplaceViewType(ViewTest isFromView, Engine::TypeId toViewType, std::shared_ptr<Core::Dictionary> parameters,
                           bool animated) override;
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated,
                                                             Completion onGenerated, Completion onQueueCompleted,
                                                             Engine::CancellationToken cancellationToken = {}) override;
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(
      std::string_view identifier, Engine::CancellationToken cancellationToken = {}) override;
  // A definition of the deep-link collection shows `viewType` (what RouteToViewType opens).
  bool HasRouteToViewType(Engine::TypeId viewType) const override;
  using IRouter::Remove;
  using IRouter::Replace;
  using IRouter::Route;

  bool isNextRouteInvokeForced() const noexcept { return _isNextRouteInvokeForced; }
  // The scheme of the app's own links.
  std::string appScheme = "vnt";

  // Scene data, set before the router's object is first activated.
  void SetParts(std::shared_ptr<DeeplinkCollection> deeplinkCollection,
                std::vector<std::shared_ptr<OverlayCollection>> overlayCollections,
                std::shared_ptr<UINavigationController> navigationController);

 protected:
  void Awake() override;
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    UI::BaseComponent::CollectInjectionMethods(methods);
    methods.Add(&Router::Constructor);
  }

 private:
  void RouteDeepLink(std::string_view url);
  void OpenForced(const std::shared_ptr<UIDeepLinkDefinition>& definition, std::shared_ptr<Core::Dictionary> parameters,
                  Completion completion);
  std::shared_ptr<OverlayCollection> FindCollection(std::string_view identifier) const;

  std::shared_ptr<DeeplinkCollection> _deeplinkCollection;
  std::vector<std::shared_ptr<OverlayCollection>> _overlayCollections;
  std::shared_ptr<UINavigationController> _navigationController;
  std::shared_ptr<Core::IMessageBus> _messageBus;
  bool _isNextRouteInvokeForced = false;
};

}  // namespace Orvex::Presentation

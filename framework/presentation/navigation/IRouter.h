#pragma once
// The router: the one navigation service of the main scene. It turns deep links, screen types and
// routing requests into navigation on the scene's navigation stack. Code that does not hold it
// navigates through RoutingRequestMessage, whose builder receives it. Route operations return the
// router, so calls chain: `router.Force().Route<ShopView>()`.
//
//   Force()                    the next route that reaches the stack's Open is forced
//   Route(url)                 https links go to the system browser; the app's own scheme is a deep
//                              link (see Router.h); anything else is logged and dropped
//   Route(definition, parameters, completion), Route<TView>(...)   open a definition
//   Remove<TView>(animated, completion)                           remove every screen showing a TView
//   Replace<TFromView, TToView>(parameters, animated)             replace the first TFromView screen
//   GenerateAndProcessOverlaysAsync / GenerateOverlaysAsync       run an overlay queue by identifier
//
// `OverlayConstants` names the overlay queues (lists of overlay definitions) that flows run:
//   main                when the main menu starts
//   quickmatch          the quick game that opens the match experience
//   quickmatchSkip      the quick game played at once, without the match experience
//   friendduel          when a friend duel is loaded
//   weekendLeague, seasonReset   named, run by no flow
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TypeName.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Presentation {

class UIDeepLinkDefinition;
class UIViewController;

class IRouter {
 public:
  struct OverlayConstants {
    static constexpr std::string_view main = "main";
    static constexpr std::string_view quickmatch = "quickmatch";
    static constexpr std::string_view quickmatchSkip = "quickmatch_skip";
    static constexpr std::string_view weekendLeague = "weekendleague";
    static constexpr std::string_view friendduel = "friendduel";
    static constexpr std::string_view seasonReset = "season_reset_check";
  };
  using Completion = std::function<void()>;
  // Whether a screen's view is an instance of the view type asked for.
  using ViewTest = std::function<bool(const UIViewController&)>;

  virtual ~IRouter() = default;

  virtual IRouter& Force() = 0;
  virtual IRouter& Route(std::string_view url) = 0;
  virtual IRouter& Route(std::shared_ptr<UIDeepLinkDefinition> deepLinkDefinition,
                         std::shared_ptr<Core::Dictionary> parameters, Completion completion = {}) = 0;
  virtual IRouter& RouteToViewType(Engine::TypeId viewType, std::shared_ptr<Core::Dictionary> parameters,
                                   Completion completion) = 0;
  virtual IRouter& RemoveViewType(ViewTest isView, bool animated, Completion completion) = 0;
  virtual IRouter& ReplaceViewType(ViewTest isFromView, Engine::TypeId toViewType,
                                   std::shared_ptr<Core::Dictionary> parameters, bool animated) = 0;
  virtual Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated,
                                                                     Completion onGenerated, Completion onQueueCompleted,
                                                                     Engine::CancellationToken cancellationToken = {}) = 0;
  virtual Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(
      std::string_view identifier, Engine::CancellationToken cancellationToken = {}) = 0;

  template <class TView>
  IRouter& Route() {
    return RouteToViewType(Engine::TypeOf<TView>(), std::make_shared<Core::Dictionary>(), {});
  }
  template <class TView>
  IRouter& Route(std::shared_ptr<Core::Dictionary> parameters, Completion completion = {}) {
    return RouteToViewType(Engine::TypeOf<TView>(), std::move(parameters), std::move(completion));
  }
  template <class TView>
  IRouter& Remove(bool animated, Completion completion = {}) {
    return RemoveViewType(IsViewOf<TView>(), animated, std::move(completion));
  }
  template <class TFromView, class TToView>
  IRouter& Replace(std::shared_ptr<Core::Dictionary> parameters, bool animated) {
    return ReplaceViewType(IsViewOf<TFromView>(), Engine::TypeOf<TToView>(), std::move(parameters), animated);
  }

 private:
  template <class TView>
  static ViewTest IsViewOf();
};

}  // namespace Orvex::Presentation

#include "framework/presentation/navigation/UIViewController.h"

template <class TView>
Orvex::Presentation::IRouter::ViewTest Orvex::Presentation::IRouter::IsViewOf() {
  return [](const UIViewController& screen) { return dynamic_cast<const TView*>(screen.baseView().get()) != nullptr; };
}

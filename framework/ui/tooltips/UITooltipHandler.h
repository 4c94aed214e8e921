#pragma once
// The base of a screen's tooltip handler: holds its bubbles under identifiers and opens one at a
// time. A subclass adds the bus subscriber interfaces of the messages it answers and calls
// ShowTooltip from them; the injected Constructor subscribes it to the bus.
//
//   class GameTooltips : public UITooltipHandler, public Core::ISubscriber<DisplayTooltipMessage> {
//     void OnMessage(const DisplayTooltipMessage& m) override { ShowTooltip("default", m.target, m.builder); }
//   };
//
// Awake: injection (Constructor), then every bubble is closed at once. ShowTooltip closes every
// bubble, runs the builder at once and, at the end of the frame, points the bubble at `target`
// (replacing a target the builder set) and shows it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "framework/ui/tooltips/UITooltip.h"

namespace Engine {
class RectTransform;
}

namespace Orvex::UI {

class UITooltipHandler : public Core::BaseInjectedComponent {
 public:
  void Constructor(std::shared_ptr<Core::IMessageBus> messageBus);

  // Editor data.
  std::vector<UITooltip> _tooltips;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::BaseInjectedComponent::CollectInjectionMethods(methods);
    methods.Add(&UITooltipHandler::Constructor);
  }
  void Awake() override;

  // An identifier no tooltip has only closes the others.
  void ShowTooltip(const std::string& identifier, std::shared_ptr<Engine::RectTransform> target,
                   const std::function<void(Presentation::ITooltipView&)>& builder);

 private:
  void CloseAll();
};

}  // namespace Orvex::UI

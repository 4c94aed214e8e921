#pragma once
// The fixed registry of dynamic tooltip texts. Code registers a provider under a name; a tooltip's
// TooltipCallbackEvent gets listeners that name a provider and the object it writes for. Names are
// resolved only against this registry: nothing is looked up by a name on an object's type, so no
// name that arrives with data can reach anything that code did not register.
//
//   TooltipTextProviders::Register("stamina", [](Engine::GameObject& owner, ITooltipView& view) {
//     view.SetText(StaminaText(owner));
//   });
//   event->Add(TooltipTextProviders::Listener(ownerObject, "stamina"));
//
// A listener whose object is destroyed does nothing; one that names an unregistered provider logs
// an error once and does nothing. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "framework/ui/contracts/ITooltipView.h"
#include "framework/ui/contracts/TooltipCallbackEvent.h"

namespace Engine {
class GameObject;
}

namespace Orvex::UI::TooltipTextProviders {

using Provider = std::function<void(Engine::GameObject& owner, Presentation::ITooltipView& view)>;
using ListenerFunction = std::function<void(std::shared_ptr<Engine::GameObject>)>;

// Replaces a provider of the same name.
void Register(const std::string& name, Provider provider);
void Unregister(const std::string& name);
bool Contains(const std::string& name);
// A listener for a TooltipCallbackEvent, which is raised with the tooltip view's object.
ListenerFunction Listener(const std::shared_ptr<Engine::GameObject>& owner, std::string providerName);

}  // namespace Orvex::UI::TooltipTextProviders

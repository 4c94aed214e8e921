/*
 * Maps names to functions that write tooltip text, and wraps a name and an owner object in a
 * listener that finds the function when the tooltip event is raised.
 */
#include "framework/ui/tooltips/TooltipTextProviders.h"

#include <map>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/tooltips/UITooltipView.h"

namespace Orvex::UI::TooltipTextProviders {

namespace {
std::map<std::string, Provider, std::less<>>& Providers() {
  // Built on first use, so a provider can be registered during static initialisation.
  static std::map<std::string, Provider, std::less<>> providers;
  return providers;
}
}  // namespace

void Register(const std::string& name, Provider provider) { Providers()[name] = std::move(provider); }
void Unregister(const std::string& name) { Providers().erase(name); }
bool Contains(const std::string& name) { return Providers().contains(name); }

ListenerFunction Listener(const std::shared_ptr<Engine::GameObject>& owner, std::string providerName) {
  std::weak_ptr<Engine::GameObject> weakOwner = owner;
  // The flag is shared because copying a std::function copies its captures; all copies of one
  // listener then log the error once between them.
  auto reported = std::make_shared<bool>(false);
  return [weakOwner, providerName = std::move(providerName), reported](std::shared_ptr<Engine::GameObject> tooltip) {
    auto target = weakOwner.lock();
    if (!target || target->IsDestroyed() || !tooltip || tooltip->IsDestroyed()) return;
    // Looked up at each call, so a provider registered or replaced after the listener was made is
    // still found. An empty function counts as missing.
    auto found = Providers().find(providerName);
    if (found == Providers().end() || !found->second) {
      if (!*reported) Core::Log::Error(Core::LogChannel::UI, "No tooltip text provider named " + providerName + ".", target.get());
      *reported = true;
      return;
    }
    auto view = tooltip->GetComponent<UITooltipView>();
    if (!view) return;
    found->second(*target, *view);
  };
}

}  // namespace Orvex::UI::TooltipTextProviders

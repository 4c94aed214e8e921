#pragma once
// The main router's links that the modules add from their template registrations: each names a
// screen's template by key, the view type routes ask for and how the screen is presented. The
// main scene's router takes them after its own; a link added again under the same key replaces
// the earlier one (the registrations run again on a restart). Main thread.
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/TypeName.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"

namespace VNT::UI::Templates {

// A link to the template `key` at `url` for screens of `viewType`.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> MakeLink(
    const char* key, const char* url, Engine::TypeId viewType,
    std::optional<Orvex::Presentation::UIViewControllerPresentationMode> mode = std::nullopt);

void AddMainLink(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link);
const std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>>& AddedMainLinks();
// Forgets every added link (tests).
void ClearMainLinks();

}  // namespace VNT::UI::Templates

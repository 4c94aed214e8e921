#pragma once
namespace Orvex::Presentation {
class UIViewController;
}

namespace Orvex::Performance {

// Whether a screen asks for the rate to be held up while it is on top: its definition is a
// BaseViewControllerDefinition with shouldContinuousBoost, or its definition's metadata holds a
// ViewControllerContinuousBoostMetadata. No screen, or a screen without a definition, does not ask.
bool ShouldContinuousBoost(const Presentation::UIViewController* screen);

}  // namespace Orvex::Performance

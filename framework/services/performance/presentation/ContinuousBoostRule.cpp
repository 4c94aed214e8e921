/*
 * Decides from a screen's definition alone whether it asks for a lasting boost, trying the flag
 * first and the metadata second.
 */
#include "framework/services/performance/presentation/ContinuousBoostRule.h"

#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/services/performance/ViewControllerContinuousBoostMetadata.h"

namespace Orvex::Performance {

bool ShouldContinuousBoost(const Presentation::UIViewController* screen) {
  if (!screen) return false;
  const auto definition = screen->baseDefinition();
  if (!definition) return false;
  // A definition of another type, or one with the flag off, still has its metadata looked at.
  if (const auto* base = dynamic_cast<const Presentation::BaseViewControllerDefinition*>(definition.get());
      base && base->shouldContinuousBoost)
    return true;
  return definition->metadata.Contains<ViewControllerContinuousBoostMetadata>();
}

}  // namespace Orvex::Performance

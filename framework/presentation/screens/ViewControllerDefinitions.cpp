/*
 * Fills screen definitions from the fields of a data file. Each Deserialize runs its base's first,
 * then reads its own flags and texts; the second argument of a getter is the fallback. The
 * localized texts, help definition, navigation-bar item and tile restrictions are not read here.
 */
#include "framework/presentation/screens/ViewControllerDefinitions.h"

#include "engine/content/AssetReader.h"

namespace Orvex::Presentation {

void BaseViewControllerDefinition::Deserialize(const Engine::AssetReader& fields) {
  UIViewControllerDefinition::Deserialize(fields);
  hasContextTitle = fields.GetBool("hasContextTitle", false);
  isTrackingEnabled = fields.GetBool("isTrackingEnabled", false);
  trackedName = fields.GetString("trackedName", "");
  hasHelpTexts = fields.GetBool("hasHelpTexts", false);
  hasSurfacing = fields.GetBool("hasSurfacing", false);
  hasCustomSurfacingKey = fields.GetBool("hasCustomSurfacingKey", false);
  customSurfacingKey = fields.GetString("customSurfacingKey", "");
  shouldContinuousBoost = fields.GetBool("shouldContinuousBoost", false);
}

void ModalViewControllerDefinition::Deserialize(const Engine::AssetReader& fields) {
  BaseViewControllerDefinition::Deserialize(fields);
  shouldHighlightNavigationBarItem = fields.GetBool("shouldHighlightNavigationBarItem", false);
}

void TileViewControllerDefinition::Deserialize(const Engine::AssetReader& fields) {
  // Goes straight to the common base, so a tile reads no title, tracking or surfacing fields.
  UIViewControllerDefinition::Deserialize(fields);
  // The fallback matches the member's initial value.
  isAlwaysAvailable = fields.GetBool("isAlwaysAvailable", true);
}

}  // namespace Orvex::Presentation

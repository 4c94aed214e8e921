/*
 * Reads a screen definition's back-key setting from its data file, taking true when absent.
 */
#include "framework/presentation/navigation/UIViewControllerDefinition.h"

#include "engine/content/AssetReader.h"

namespace Orvex::Presentation {

void UIViewControllerDefinition::Deserialize(const Engine::AssetReader& fields) {
  respondsToBackButton = fields.GetBool("respondsToBackButton", true);
}

}  // namespace Orvex::Presentation

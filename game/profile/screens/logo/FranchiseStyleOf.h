#pragma once
// The franchise style a logo definition carries (its first CollectibleFranchiseStyleMetadata), as
// the logo screens read it: none for no definition, no such metadata or a metadata without style.
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "game/content/presentation/FranchiseStyles.h"

namespace VNT::Profile {

inline Content::FranchiseStyleDefinitionPtr FranchiseStyleOf(const Orvex::Content::CollectibleDefinition* definition) {
  if (definition == nullptr) return nullptr;
  auto metadata = definition->metaData.GetMetadata<Content::CollectibleFranchiseStyleMetadata>();
  return metadata ? metadata->franchiseStyleDefinition : nullptr;
}

// The style's large logo, or none.
inline std::shared_ptr<Engine::Sprite> LargeLogoOf(const Orvex::Content::CollectibleDefinition* definition) {
  auto style = FranchiseStyleOf(definition);
  return style ? style->largeSprite : nullptr;
}

}  // namespace VNT::Profile

#pragma once
// Makes the catalogue's designer assets loadable from data files: the definitions and definition
// collections of consumables, collectibles, packs and rewards, the entity filter's restriction
// collection and default formatter. A layer above registers its own types after these. Called once
// before the start-up loads the configuration assets; calling it again changes nothing.
namespace Orvex::Content {

void RegisterContentPresentationAssetTypes();

}  // namespace Orvex::Content

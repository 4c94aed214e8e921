#pragma once
// Makes every content asset loadable from data files: first the catalogue's
// (Orvex::Content::RegisterContentPresentationAssetTypes), then the game's franchise styles, item
// definitions and tier definitions, and the collectible metadata "CollectibleFranchiseStyleMetadata"
// that points a logo at its style. Called once before the start-up loads the configuration assets;
// calling it again changes nothing.
namespace VNT::Content {

void RegisterGameContentPresentationAssetTypes();

}  // namespace VNT::Content

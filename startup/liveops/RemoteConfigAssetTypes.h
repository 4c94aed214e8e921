#pragma once
// Makes the remote-configuration asset types known to the configuration-asset loader, so data files
// can name them: the collection, the six variable kinds, the built-in dictionaries and the feature
// toggle restriction. Call once before loading (idempotent).
namespace VNT::LiveOps {

void RegisterRemoteConfigAssetTypes();

}  // namespace VNT::LiveOps

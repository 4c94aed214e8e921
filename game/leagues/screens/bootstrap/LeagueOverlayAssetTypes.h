#pragma once
// Makes the leagues' overlay definitions and league content restrictions known to the
// configuration-asset loader, so data files can name them. Part of the shell's overlay
// registration (RegisterShellOverlayAssetTypes); idempotent.
namespace VNT::Leagues {

void RegisterLeagueOverlayAssetTypes();

}  // namespace VNT::Leagues

#pragma once
// Makes the match overlay definitions (duel and quick-match experience, match report) known to the
// configuration-asset loader, so data files can name them. Part of the shell's overlay
// registration (RegisterShellOverlayAssetTypes); idempotent.
namespace VNT::Match {

void RegisterMatchOverlayAssetTypes();

}  // namespace VNT::Match

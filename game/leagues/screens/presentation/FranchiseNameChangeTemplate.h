#pragma once
// The franchise's rename screen made from the profile's rename template
// (game/profile/screens/namechange/NameChangeTemplate.h) with this module's view and controller,
// registered under "FranchiseNameChange", where the profile's edit button opens it.
namespace VNT::Leagues {

void RegisterFranchiseNameChangeTemplate();

}  // namespace VNT::Leagues

/*
 * Connects the packs feature to the start-up through three separate hooks: the grant table entry,
 * the screen templates and the asset types. The hooks keep no state of their own; what they add
 * goes to the shared container's assign table or through the registration functions of the
 * individual screens.
 */
#include "game/packs/bootstrap/PacksModule.h"
#include "game/packs/bootstrap/PackOverlayAssetTypes.h"

#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/packs/experience/presentation/PackExperienceAssignScreen.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/packs/experience/presentation/PackExperienceScreen.h"
#include "game/packs/presentation/DraftScreen.h"
#include "game/packs/presentation/EntityReferenceClaimViewController.h"
#include "game/packs/presentation/PackAssignScreen.h"
#include "game/packs/presentation/PackOpenScreen.h"
#include "game/packs/presentation/PackOpenSelectScreen.h"
#include "game/packs/presentation/PackScreenTemplates.h"
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"
#include "game/packs/presentation/RewardClaimScreens.h"

namespace VNT::Packs {

void PacksModule::AddTableEntries() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Both the table and the action are resolved at once, so their registrations, the action's in
  // VNTPacksDependencyRegistrator, must have run before this hook. From then on a granted
  // reference of type Pack reaches this action through the table.
  container.Resolve<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(
      Orvex::Content::VNTEntityType::Pack, container.Resolve<IPackAssignFromUserEntityReferenceAction>());
}

void PacksModule::RegisterTemplates() { RegisterPackScreenTemplates(); }

void PacksModule::RegisterAssetTypes() {
  // The same registration is part of the shell's overlay set; running it twice is harmless because
  // it is idempotent.
  RegisterPackOverlayAssetTypes();
  RegisterQuickGameSeasonRewardClaimViewTypes();
  RegisterPackOpenSelectViewTypes();
  RegisterPackExperienceViewTypes();
  RegisterPackExperienceAssignViewTypes();
  RegisterPackAssignViewTypes();

  RegisterDraftViewTypes();
  // The reveal step and the plain pack screen.
  RegisterPackExperienceRevealViewTypes();
  RegisterPackOpenViewTypes();
  RegisterEntityReferenceClaimViewTypes();
  RegisterRewardClaimScreenViewTypes();
}

}  // namespace VNT::Packs

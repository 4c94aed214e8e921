/*
 * Connects tier progression to the start-up and to the message bus. A change of tier points runs
 * as a chain: the new totals go into the current franchise, the tier is updated from the gain, and
 * only a reported tier change publishes the message that makes the rewards refresh. The listeners
 * capture nothing and resolve their services when a message arrives, while the table entries are
 * resolved during start-up itself.
 */
#include "game/progression/bootstrap/ProgressionModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/content/VNTEntityType.h"
#include "game/content/presentation/GameContentPresentationAssetTypes.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/logic/TierPointStackActions.h"
#include "game/progression/presentation/TierPointStackViewModel.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/progression/presentation/RewardClaimScreens.h"
#include "game/progression/presentation/TierMapAction.h"
#include "game/progression/presentation/TierOverview.h"
#include "game/progression/tiers/TierOverviewPresenter.h"
#include "game/content/GameContentActions.h"
#include "startup/ApplicationMessages.h"
#include "game/progression/presentation/templates/TierOverviewTemplate.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/modules/PreloadContributions.h"
#include "startup/modules/Resolve.h"

namespace VNT::Progression {

namespace Content = Orvex::Content;
using Orvex::Actions::CreateScriptableEventListener;
using Startup::ContentPreloadHandler;
using Startup::ContentPreloadMember;

using Startup::Resolve;

void ProgressionModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(ContentPreloadMember::TierPointStackGetAll, Startup::Member<ITierPointStackGetAllAction>());
  // This handler and the get-all action above go into separate lists of the content group, members
  // and handlers; the tier map below goes into the user group instead.
  preloads.contentHandlers.Add(ContentPreloadHandler::TierPointStackViewModels,
                               Startup::Handler<TierPointStackViewModelCollectionMapHandler>());
  preloads.userHandlers.Add(Startup::UserPreloadHandler::TierMap, Startup::Handler<TierMapAction>());
}

void ProgressionModule::RegisterListeners(HandlerRegistrator* self) {
  // With a message of 120 points, a highest of 150 and a gain of 20, the franchise receives 120
  // and 150, while UpdateTier is given only the 20.
  CreateScriptableEventListener<TierPointsChangedMessage>(self, [](const TierPointsChangedMessage& m) {
    auto tier = Resolve<Content::ITier>();
    auto franchise = Resolve<Account::IFranchise>();
    auto bus = Resolve<Orvex::Core::IMessageBus>();
    // There may be no current franchise; then no totals are stored, but the tier update below
    // still runs.
    if (const auto& current = franchise->current()) {
      current->highestTierPoints = static_cast<std::int32_t>(m.highestTierPoints);
      current->tierPoints = static_cast<std::int32_t>(m.tierPoints);
    }
    // Kept after the writes above, so that whoever receives TierChangedMessage finds the new
    // totals already in the franchise. A false result publishes nothing, and the rewards are not
    // fetched again.
    if (tier->UpdateTier(m.tierPointsGained)) bus->Publish(TierChangedMessage{});
  });
  CreateScriptableEventListener<TierChangedMessage>(self, [](const TierChangedMessage&) {
    // The task is not awaited: the listener returns while the refresh may still be running, so
    // code that follows the publish can't count on fresh rewards.
    Resolve<Content::IUserRewardRefreshAllAction>()->ProcessAsync().Forget();
  });
  CreateScriptableEventListener<RewardHandlingStartedMessage>(self, [](const RewardHandlingStartedMessage&) {
    Resolve<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuPausedMessage{});
  });
  // Counterpart of the listener above: each start sends a pause and each stop a resume, with no
  // counting here of overlapping presentations.
  CreateScriptableEventListener<RewardHandlingStoppedMessage>(self, [](const RewardHandlingStoppedMessage&) {
    Resolve<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuResumedMessage{});
  });
}

void ProgressionModule::RegisterAssetTypes() {
  // The tiers, items and franchise styles of the game's content (with the catalogue's own types).
  VNT::Content::RegisterGameContentPresentationAssetTypes();
  RegisterTierPointStackAssetTypes();
}

void ProgressionModule::AddTableEntries() {
  // Both Resolve calls run at once, unlike those in the listeners, so the table and the assign
  // action must be registered in the container before this step.
  Resolve<Content::UserEntityReferenceAssignTable>()->AddAction(Content::VNTEntityType::TierPointStack,
                                                            Resolve<ITierPointStackAssignFromUserEntityReferenceAction>());
}

void ProgressionModule::RegisterPresentation(Container& container) {
  using Orvex::Core::DependencyScope;
  // Per resolve, so the presenter isn't one shared instance kept between uses, as a singleton
  // would be.
  container.Register<Content::ITierOverviewPresenter, TierOverviewPresenter>(DependencyScope::PerResolve);
  // The navigation bar's tier item opens the tier overview by its view type.
  RegisterTierOverviewViewTypes();
  // The tier-up claim presenter is VNTTiersPresentationDependencyRegistrator's; the default claim and the overview
  // presenters are VNTRewardsPresentationDependencyRegistrator's.
}

void ProgressionModule::RegisterTemplates() { RegisterProgressionTemplates(); }

}  // namespace VNT::Progression

#include "game/progression/bootstrap/ProgressionModule.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/MessageBus.h"
#include "game/content/VNTEntityType.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/bootstrap/Placeholders.h"
#include "startup/ApplicationMessages.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Progression {

namespace Content = Orvex::Content;
using Orvex::Actions::CreateScriptableEventListener;
using Startup::ContentPreloadHandler;
using Startup::ContentPreloadMember;

namespace {
template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}
}  // namespace

void ProgressionModule::ContributePreloads(Startup::PreloadContributions& preloads) {
  preloads.contentMembers.Add(ContentPreloadMember::BaseCollectibleGroupGetAll, Startup::Member<IBaseCollectibleGroupGetAllAction>())
      .Add(ContentPreloadMember::TierPointStackGetAll, Startup::Member<ITierPointStackGetAllAction>());
  preloads.contentHandlers
      .Add(ContentPreloadHandler::TierPointStackViewModels, Startup::Handler<TierPointStackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserScrapbook, Startup::Handler<UserScrapbookCollectionMapHandler>());
}

void ProgressionModule::RegisterListeners(HandlerRegistrator* self) {
  CreateScriptableEventListener<TierPointsChangedMessage>(self, [](const TierPointsChangedMessage& m) {
    auto tier = Get<Content::ITier>();
    auto franchise = Get<Account::IFranchise>();
    auto bus = Get<Orvex::Core::IMessageBus>();
    if (const auto& current = franchise->current()) {
      current->highestTierPoints = static_cast<std::int32_t>(m.highestTierPoints);
      current->tierPoints = static_cast<std::int32_t>(m.tierPoints);
    }
    if (tier->UpdateTier(m.tierPointsGained)) bus->Publish(TierChangedMessage{});
  });
  CreateScriptableEventListener<TierChangedMessage>(self, [](const TierChangedMessage&) {
    Get<Content::IUserRewardRefreshAllAction>()->ProcessAsync().Forget();
  });
  CreateScriptableEventListener<RewardHandlingStartedMessage>(self, [](const RewardHandlingStartedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuPausedMessage{});
  });
  CreateScriptableEventListener<RewardHandlingStoppedMessage>(self, [](const RewardHandlingStoppedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuResumedMessage{});
  });
}

void ProgressionModule::AddTableEntries() {
  Get<Content::UserEntityReferenceAssignTable>()->AddAction(Content::VNTEntityType::TierPointStack,
                                                            Get<ITierPointStackAssignFromUserEntityReferenceAction>());
}

}  // namespace VNT::Progression

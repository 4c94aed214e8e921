#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/liveops/inbox/AnnouncementPresenter.h"
#include "startup/ApplicationMessages.h"
#include "startup/TimestampTickerApplicationStateListener.h"
#include "startup/account/logic/AccountGroups.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/handlers/UserCountryCodeActionHandler.h"
#include "startup/liveops/logic/AnnouncementActions.h"
#include "startup/liveops/logic/AnnouncementMessages.h"
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/collectibles/Collectible.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "game/content/GameContentActions.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "game/content/presentation/Events.h"
#include "game/content/presentation/Tiers.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/SellActions.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/ui/notifications/TaskNotification.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "game/friends/bootstrap/LeastForms.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/friends/logic/FriendActions.h"
#include "game/leagues/bootstrap/LeastForms.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/market/bootstrap/LeastForms.h"
#include "game/market/logic/MarketActions.h"
#include "game/missions/bootstrap/LeastForms.h"
#include "game/modes/bootstrap/LeastForms.h"
#include "game/playbook/bootstrap/LeastForms.h"
#include "game/players/bootstrap/LeastForms.h"
#include "game/progression/bootstrap/LeastForms.h"
#include "game/training/bootstrap/LeastForms.h"

namespace VNT::Shell {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

void VNTDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<LiveOps::IAnnouncementGetAllAction, LiveOps::AnnouncementGetAllAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementOpenAction, LiveOps::AnnouncementOpenAction>(DependencyScope::Singleton);
  container.Register<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Friends::ISocialFriendsPreloadAction, Friends::SocialFriendsPreloadAction>(DependencyScope::Singleton);
  container.Register<Market::IMarketPreloadGroup, Market::MarketPreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Leagues::ILeaguePreloadGroup, Leagues::LeaguePreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementViewModelMapper, LiveOps::AnnouncementViewModelMapper>(DependencyScope::Singleton);
  container.Register<LiveOps::IPromotionViewModelMapper, LiveOps::PromotionViewModelMapper>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementPresenter, LiveOps::AnnouncementPresenter>(DependencyScope::PerResolve);
  container.Register<Orvex::Core::ITimestampTicker, Startup::TimestampTickerApplicationStateListener>(
      DependencyScope::FromSceneHierarchy);
  container.Register<Orvex::Presentation::UINavigationController, Orvex::Presentation::UINavigationController>(
      DependencyScope::FromSceneHierarchy);
  container.Register<Orvex::UI::IUISafeAreaProvider, Orvex::UI::UISafeAreaProvider>(DependencyScope::FromSceneHierarchy);
}

namespace {

template <class T>
std::shared_ptr<T> Get() {
  return DependencyContainer::Instance().Resolve<T>();
}

Engine::Task<void> DeleteTrainingSessions(std::vector<Content::UserEntityReferencePtr> references) {
  for (const auto& reference : references) {
    if (!reference || !reference->entity || reference->entity->typeId != static_cast<std::int32_t>(Content::VNTEntityType::Player))
      continue;
    co_await Get<Training::IPlayerTrainingSessionDeleteAction>()->ProcessAsync(reference->id);
  }
}

Engine::Task<void> ChangeLogo(std::int64_t logoId) {
  auto user = Get<Account::IUser>();
  const std::int64_t userId = user->current() ? user->current()->id : 0;
  const Account::UserLogoChangeInput input{userId, logoId};
  auto change = Get<Account::IUserLogoChangeAction>()->ProcessAsync(input);
  auto changed = co_await change;
  if (changed && user->current()) user->current()->logoId = changed->logoId;
}

Engine::Task<void> SaveLanguage(std::string code) {
  Account::UserPreferenceSaveInput input{"lang-code", std::move(code)};
  auto save = Get<Account::IUserPreferenceSaveAction>()->ProcessAsync(std::move(input));
  co_await save;
}

std::string SelectedLocaleCode() {
  auto locale = Engine::LocalizationSettings::SelectedLocale();
  return locale ? locale->Identifier().Code() : std::string();
}

// A sold player's training session goes with it; the deletion's result is dropped.
class SoldPlayerTrainingSessionDelete final : public Actions::IScriptableActionHandler<Players::QuickSellPlayerResult> {
 public:
  using Dependencies = Orvex::Core::Deps<Training::IPlayerTrainingSessionDeleteAction>;
  explicit SoldPlayerTrainingSessionDelete(std::shared_ptr<Training::IPlayerTrainingSessionDeleteAction> deleteAction)
      : _deleteAction(std::move(deleteAction)) {}
  Engine::Task<void> HandleAsync(Players::QuickSellPlayerResult output) override {
    if (!output.userPlayer) return Engine::CompletedTask();
    return _deleteAction->ProcessAsync(output.userPlayer->id);
  }

 private:
  std::shared_ptr<Training::IPlayerTrainingSessionDeleteAction> _deleteAction;
};

}  // namespace

namespace internal {

void RegisterListeners(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  using Actions::CreateScriptableEventListener;
  CreateScriptableEventListener<Missions::UserChallengeCompletedMessage>(self, [](const Missions::UserChallengeCompletedMessage& m) {
    DeleteTrainingSessions(m.references).Forget();
  });
  CreateScriptableEventListener<Progression::TierPointsChangedMessage>(self, [](const Progression::TierPointsChangedMessage& m) {
    auto tier = Get<Content::ITier>();
    auto franchise = Get<Account::IFranchise>();
    auto bus = Get<Orvex::Core::IMessageBus>();
    if (const auto& current = franchise->current()) {
      current->highestTierPoints = static_cast<std::int32_t>(m.highestTierPoints);
      current->tierPoints = static_cast<std::int32_t>(m.tierPoints);
    }
    if (tier->UpdateTier(m.tierPointsGained)) bus->Publish(Progression::TierChangedMessage{});
  });
  CreateScriptableEventListener<Progression::TierChangedMessage>(self, [](const Progression::TierChangedMessage&) {
    Get<Content::IUserRewardRefreshAllAction>()->ProcessAsync().Forget();
  });
  CreateScriptableEventListener<Content::UserCollectibleSetActiveMessage>(self, [](const Content::UserCollectibleSetActiveMessage& m) {
    constexpr std::int32_t kLogo = 4;
    if (!m.collectible || m.collectible->type != kLogo) return;
    ChangeLogo(m.collectible->baseId).Forget();
  });
  CreateScriptableEventListener<Orvex::Presentation::UIViewControllerLoadedMessage>(
      self, [](const Orvex::Presentation::UIViewControllerLoadedMessage& m) {
        if (!std::dynamic_pointer_cast<Players::PlayerListViewController>(m.viewController)) return;
        Get<Orvex::Core::IPlayerPrefWrapper>()->SetLong("com.quorvane.playersLastViewed",
                                                      Get<Orvex::Core::IServerDateTime>()->GetCurrentTimestamp());
      });
  CreateScriptableEventListener<Orvex::Ads::VideoAdOpenedMessage>(self, [](const Orvex::Ads::VideoAdOpenedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationTimeoutDisabledMessage{});
    Orvex::Services::AudioManager::Instance()->MuteAudio();
    Get<Orvex::UI::IUISafeAreaProvider>()->SetSafeAreaRecalculationEnabled(false);
  });
  CreateScriptableEventListener<Orvex::Ads::VideoAdClosedMessage>(self, [](const Orvex::Ads::VideoAdClosedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationTimeoutEnabledMessage{});
    Orvex::Services::AudioManager::Instance()->UnmuteAudio();
    Get<Orvex::UI::IUISafeAreaProvider>()->SetSafeAreaRecalculationEnabled(true);
  });
  CreateScriptableEventListener<Progression::RewardHandlingStartedMessage>(self, [](const Progression::RewardHandlingStartedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuPausedMessage{});
  });
  CreateScriptableEventListener<Progression::RewardHandlingStoppedMessage>(self, [](const Progression::RewardHandlingStoppedMessage&) {
    Get<Orvex::Core::IMessageBus>()->Publish(Startup::ApplicationMainMenuResumedMessage{});
  });
  CreateScriptableEventListener<Startup::ApplicationMainMenuLoadedMessage>(self, [](const Startup::ApplicationMainMenuLoadedMessage&) {
    SaveLanguage(SelectedLocaleCode()).Forget();
  });
  CreateScriptableEventListener<Orvex::Localization::LanguageChangedMessage>(
      self, [](const Orvex::Localization::LanguageChangedMessage& m) {
        SaveLanguage(m.locale ? m.locale->Identifier().Code() : std::string()).Forget();
      });
}

void RegisterActionHandlers(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  Actions::AddHandlers<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction,
                       std::vector<std::string>, bool>(self)
      .AddPublishMessageHandler<LiveOps::AnnouncementReadMessage>();
  Actions::AddHandlers<Orvex::UI::ITaskNotificationDeleteAction, Orvex::UI::TaskNotificationDeleteAction,
                       std::tuple<std::string, std::int32_t>, std::optional<Orvex::UI::TaskNotification>>(self)
      .AddPublishMessageHandler<Orvex::UI::TaskNotificationDeletedMessage>(
          [](Orvex::UI::TaskNotificationDeletedMessage& message, const std::optional<Orvex::UI::TaskNotification>& output) {
            if (output) message.taskNotification = *output;
          });
  Actions::AddHandlers<Players::IUserPlayerSubstituteAction, Players::UserPlayerSubstituteAction>(self)
      .AddHandler<Playbook::UserStrengthUpdateStrengthActionHandler>()
      .AddHandler<Playbook::UserStrengthUpdateFocusActionHandler>();
  Actions::AddHandlers<Playbook::ILineupUpdatePositionAction, Playbook::LineupUpdatePositionAction>(self)
      .AddHandler<Playbook::UserStrengthUpdateStrengthActionHandler>()
      .AddHandler<Playbook::UserStrengthUpdateFocusActionHandler>();
  Actions::AddHandlers<Training::IPlayerTrainingSessionClaimAction, Training::PlayerTrainingSessionClaimAction>(self)
      .AddHandler<Playbook::UserStrengthUpdateFocusActionHandler>();
}

void RegisterQuickSell(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  Actions::AddHandlers<Players::IQuickSellPlayerAction, Players::QuickSellPlayerAction, Players::QuickSellPlayerInput,
                       Players::QuickSellPlayerResult>(self)
      .AddHandler<SoldPlayerTrainingSessionDelete>();
}

void RegisterPreloadGroups(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  auto* const me = self;
  // The content preload group: members together, then the handlers in this order.
  Actions::CreateActionGroup<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(
      me, {Get<Missions::IChallengeGetAllAction>(), Get<Progression::IBaseCollectibleGroupGetAllAction>(),
             Get<Economy::ICurrencyGetAllAction>(), Get<Content::IBaseEventWithScheduleGetAllAction>(),
             Get<Content::IBehaviourGetAllAction>(), Get<Content::IBasePlayerTrainingGetAllAction>(),
             Get<Economy::IProductGetAllAction>(), Get<Content::IBaseSettingGetAllAction>(),
             Get<Content::IBaseQuickSellPriceGetAllAction>(), Get<Content::IBaseTierGetAllAction>(),
             Get<Playbook::IFormationsGetAction>(), Get<Modes::ISeasonSettingsGetAllAction>(),
             Get<Progression::ITierPointStackGetAllAction>(), Get<Economy::IBalanceGetAllAction>(),
             Get<Content::ICoinStackGetAllAction>(), Get<Missions::IMissionCollectionGetAllAction>(),
             Get<Missions::IMissionGetAllAction>()})
      .AddHandler<Economy::CurrencyViewModelCollectionMapHandler>()
      .AddHandler<Content::CollectibleViewModelCollectionMapHandler>()
      .AddHandler<Content::ConsumableViewModelCollectionMapHandler>()
      .AddHandler<Content::BehaviourViewModelCollectionMapHandler>()
      .AddHandler<Content::PackViewModelCollectionMapHandler>()
      .AddHandler<Training::PlayerTrainingCollectionMapHandler>()
      .AddHandler<Players::PlayerViewModelCollectionMapAction>()
      .AddHandler<Economy::ProductViewModelCollectionMapHandler>()
      .AddHandler<Content::RewardViewModelCollectionMapHandler>()
      .AddHandler<Content::SettingViewModelCollectionMapHandler>()
      .AddHandler<Content::EventViewModelCollectionMapHandler>()
      .AddHandler<Missions::MissionCollectionViewModelCollectionMapHandler>()
      .AddHandler<Missions::MissionViewModelCollectionMapHandler>()
      .AddHandler<Content::CoinStackViewModelCollectionMapHandler>()
      .AddHandler<Progression::TierPointStackViewModelCollectionMapHandler>()
      .AddHandler<Economy::UserBalanceMapAction>()
      .AddHandler<Missions::ChallengeViewModelCollectionMapHandler>()
      .AddHandler<Players::UserLineupMapHandler>()
      .AddHandler<Progression::UserScrapbookCollectionMapHandler>()
      .AddHandler<Missions::UserMissionMapAction>();

  Actions::CreateActionGroup<Market::IMarketPreloadGroup, Market::MarketPreloadGroupAction>(
      me, {Get<Market::IMarketPlayerGetAllByFranchiseAction>(), Get<Market::IMarketPlayerCountGetAction>(),
             Get<Market::IMarketPlayerResultGetAllAction>()});

  Actions::CreateActionGroup<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(
      me, {Get<Economy::IBalanceGetAllAction>(), Get<Economy::IBalanceReplenishmentGetAllAction>(),
             Get<Orvex::Authentication::IExternalConnectionGetAllAction>(), Get<Content::IUserPackGetAllAction>(),
             Get<Missions::IUserMissionGetAllAction>(), Get<Content::IUserConsumableGetAllAction>(),
             Get<Content::IUserCollectibleGetAllAction>(), Get<Players::IUserPlayerGetAllAction>(),
             Get<Content::IUserRewardGetAllAction>(), Get<Economy::IUserProductPurchaseGetAllAction>(),
             Get<Account::IUserPreferenceGetAllAction>()})
      // The tier session's map action (the content presentation's) joins first when it is built.
      .AddHandler<Startup::UserCountryCodeActionHandler>()
      .AddHandler<Playbook::UserStrengthUpdateStrengthActionHandler>()
      .AddHandler<Economy::UserProductPurchasesMapAction>()
      .AddHandler<Playbook::UserStrengthUpdateFocusActionHandler>();

  Actions::CreateActionGroup<Leagues::ILeaguePreloadGroup, Leagues::LeaguePreloadGroupAction, std::int64_t>(
      me, {Get<Leagues::IUserGetAllInLeagueAction>(), Get<Leagues::IFranchiseFormatGetAllInLeagueAction>(),
             Get<Leagues::ILeagueMatchGetAllAction>(), Get<Leagues::IStandingGetAllAction>(),
             Get<Leagues::ILeagueRunTimerGetAction>()})
      .AddHandler<Leagues::LeagueMapAction>();

  Actions::AddHandlers<Friends::ISocialFriendsPreloadAction, Friends::SocialFriendsPreloadAction, std::int64_t>(me, true)
      .AddHandler<Friends::FriendLookupMapHandler>();

  Actions::CreateActionGroup<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction, std::int64_t>(
      me, {Get<Playbook::ILineupGetAction>(), Get<Playbook::IActiveTacticsIdsGetAction>(),
             Get<Playbook::IDefenseTacticsGetAllByFranchiseAction>(), Get<Playbook::IOffenseTacticsGetAllByFranchiseAction>()});

}

void RegisterTables() {
  auto consumables = Get<Content::UserConsumableApplyHandlerTable>();
  consumables->AddAction(1, Get<Training::IPlayerTrainingTimerUserConsumableApplyHandler>())
      .AddAction(6, Get<Modes::IFixtureTicketUserConsumableApplyHandler>())
      .AddAction(2, Get<Training::IFitnessTimerUserConsumableApplyHandler>())
      .AddAction(7, Get<Modes::IFixtureChoosePendingOpponentUserConsumableApplyHandler>())
      .AddAction(5, Get<Modes::ISeasonEntryTicketUserConsumableApplyHandler>())
      .AddAction(8, Get<Missions::IMissionCompleteUserConsumableApplyHandler>());

  auto assign = Get<Content::UserEntityReferenceAssignTable>();
  assign->AddAction(16, Get<Shop::ICollectibleAssignFromUserEntityReferenceAction>())
      .AddAction(15, Get<Shop::IConsumableAssignFromUserEntityReferenceAction>())
      .AddAction(3, Get<Players::IPlayerAssignFromUserEntityReferenceAction>())
      .AddAction(1, Get<Packs::IPackAssignFromUserEntityReferenceAction>())
      .AddAction(17, Get<Missions::IUserMissionAssignFromUserEntityReferenceAction>())
      .AddAction(18, Get<Missions::IUserMissionCollectionAssignFromUserEntityReferenceAction>())
      .AddAction(5, Get<Progression::ITierPointStackAssignFromUserEntityReferenceAction>())
      .AddAction(2, Get<Shop::ICoinStackAssignFromUserEntityReferenceAction>());

  Get<Economy::EntityRemoveHandlerTable>()->AddAction(3, Get<Players::IUserPlayerRemoveHandler>());
}

}  // namespace internal

void VNTScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer&) {
  internal::RegisterActionHandlers(this);
  internal::RegisterPreloadGroups(this);
  internal::RegisterQuickSell(this);
  internal::RegisterListeners(this);
  internal::RegisterTables();
}

}  // namespace VNT::Shell

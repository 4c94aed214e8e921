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
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/logic/ProductActions.h"
#include "framework/economy/logic/UserProductPurchaseActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/UserProductPurchases.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/ads/AdsMessages.h"
#include "framework/services/audio/AudioManager.h"
#include "framework/services/authentication/logic/ExternalConnectionGetAllAction.h"
#include "framework/services/localization/LanguageChangedMessage.h"
#include "framework/ui/notifications/TaskNotification.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/safearea/UISafeAreaProvider.h"
#include "startup/modules/GameModules.h"
#include "startup/modules/PreloadContributions.h"

namespace VNT::Shell {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;
namespace Actions = Orvex::Actions;
namespace Content = Orvex::Content;
namespace Economy = Orvex::Economy;

namespace {

template <class T>
std::shared_ptr<T> Get() {
  return DependencyContainer::Instance().Resolve<T>();
}

// The composed game modules; none when the container holds no list (a registrator run on its own).
std::vector<std::shared_ptr<Startup::GameModule>> Modules() {
  auto& container = DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<Startup::GameModules>())) return {};
  return container.Resolve<Startup::GameModules>()->All();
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

// The framework's and start-up's entries of the shared preload groups, at their slots.
void ContributeOwnPreloads(Startup::PreloadContributions& preloads) {
  using Startup::ContentPreloadHandler;
  using Startup::ContentPreloadMember;
  using Startup::Handler;
  using Startup::Member;
  using Startup::UserPreloadHandler;
  using Startup::UserPreloadMember;
  preloads.contentMembers.Add(ContentPreloadMember::CurrencyGetAll, Member<Economy::ICurrencyGetAllAction>())
      .Add(ContentPreloadMember::BaseEventWithScheduleGetAll, Member<Content::IBaseEventWithScheduleGetAllAction>())
      .Add(ContentPreloadMember::BehaviourGetAll, Member<Content::IBehaviourGetAllAction>())
      .Add(ContentPreloadMember::BasePlayerTrainingGetAll, Member<Content::IBasePlayerTrainingGetAllAction>())
      .Add(ContentPreloadMember::ProductGetAll, Member<Economy::IProductGetAllAction>())
      .Add(ContentPreloadMember::BaseSettingGetAll, Member<Content::IBaseSettingGetAllAction>())
      .Add(ContentPreloadMember::BaseQuickSellPriceGetAll, Member<Content::IBaseQuickSellPriceGetAllAction>())
      .Add(ContentPreloadMember::BaseTierGetAll, Member<Content::IBaseTierGetAllAction>())
      .Add(ContentPreloadMember::BalanceGetAll, Member<Economy::IBalanceGetAllAction>())
      .Add(ContentPreloadMember::CoinStackGetAll, Member<Content::ICoinStackGetAllAction>());
  preloads.contentHandlers.Add(ContentPreloadHandler::CurrencyViewModels, Handler<Economy::CurrencyViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CollectibleViewModels, Handler<Content::CollectibleViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ConsumableViewModels, Handler<Content::ConsumableViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::BehaviourViewModels, Handler<Content::BehaviourViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::PackViewModels, Handler<Content::PackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::ProductViewModels, Handler<Economy::ProductViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::RewardViewModels, Handler<Content::RewardViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::SettingViewModels, Handler<Content::SettingViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::EventViewModels, Handler<Content::EventViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::CoinStackViewModels, Handler<Content::CoinStackViewModelCollectionMapHandler>())
      .Add(ContentPreloadHandler::UserBalances, Handler<Economy::UserBalanceMapAction>());
  preloads.userMembers.Add(UserPreloadMember::BalanceGetAll, Member<Economy::IBalanceGetAllAction>())
      .Add(UserPreloadMember::BalanceReplenishmentGetAll, Member<Economy::IBalanceReplenishmentGetAllAction>())
      .Add(UserPreloadMember::ExternalConnectionGetAll, Member<Orvex::Authentication::IExternalConnectionGetAllAction>())
      .Add(UserPreloadMember::UserPackGetAll, Member<Content::IUserPackGetAllAction>())
      .Add(UserPreloadMember::UserConsumableGetAll, Member<Content::IUserConsumableGetAllAction>())
      .Add(UserPreloadMember::UserCollectibleGetAll, Member<Content::IUserCollectibleGetAllAction>())
      .Add(UserPreloadMember::UserRewardGetAll, Member<Content::IUserRewardGetAllAction>())
      .Add(UserPreloadMember::UserProductPurchaseGetAll, Member<Economy::IUserProductPurchaseGetAllAction>())
      .Add(UserPreloadMember::UserPreferenceGetAll, Member<Account::IUserPreferenceGetAllAction>());
  // The tier session's map action (the content presentation's) joins first when it is built.
  preloads.userHandlers.Add(UserPreloadHandler::CountryCode, Handler<Startup::UserCountryCodeActionHandler>())
      .Add(UserPreloadHandler::UserProductPurchases, Handler<Economy::UserProductPurchasesMapAction>());
}

template <class TGroup, class TInterface>
void AppendHandlers(const std::vector<Startup::GroupHandler>& handlers) {
  auto group = std::dynamic_pointer_cast<TGroup>(Get<TInterface>());
  if (!group) throw Engine::InvalidCastException("The preload group is not a " + Engine::TypeName<TGroup>() + ".");
  for (const auto& handler : handlers) group->handlers.push_back(handler);
}

}  // namespace

void VNTDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<LiveOps::IAnnouncementGetAllAction, LiveOps::AnnouncementGetAllAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementMarkAsReadAction, LiveOps::AnnouncementMarkAsReadAction>(DependencyScope::Singleton);
  container.Register<LiveOps::IAnnouncementOpenAction, LiveOps::AnnouncementOpenAction>(DependencyScope::Singleton);
  container.Register<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(DependencyScope::Singleton);
  container.Register<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(DependencyScope::Singleton);
  for (const auto& module : Modules()) module->RegisterDependencies(container);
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

namespace internal {

void RegisterListeners(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  using Actions::CreateScriptableEventListener;
  for (const auto& module : Modules()) module->RegisterListeners(self);
  CreateScriptableEventListener<Content::UserCollectibleSetActiveMessage>(self, [](const Content::UserCollectibleSetActiveMessage& m) {
    if (!m.collectible || m.collectible->type != Content::VNTCollectibleType::Logo) return;
    ChangeLogo(m.collectible->baseId).Forget();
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
  for (const auto& module : Modules()) module->RegisterActionHandlers(self);
}

void RegisterPreloadGroups(Actions::IOrvexScriptableActionHandlerRegistrator* self) {
  const auto modules = Modules();
  Startup::PreloadContributions preloads;
  ContributeOwnPreloads(preloads);
  for (const auto& module : modules) module->ContributePreloads(preloads);

  // Each shared group: its members in slot order (they start together), then its handlers in slot order.
  Actions::CreateActionGroup<Content::IContentPreloadGroup, Content::ContentPreloadGroupAction>(self, preloads.contentMembers.Build());
  AppendHandlers<Content::ContentPreloadGroupAction, Content::IContentPreloadGroup>(preloads.contentHandlers.Build());
  Actions::CreateActionGroup<Account::IUserPreloadGroup, Account::UserPreloadGroupAction>(self, preloads.userMembers.Build());
  AppendHandlers<Account::UserPreloadGroupAction, Account::IUserPreloadGroup>(preloads.userHandlers.Build());
  Actions::CreateActionGroup<Account::IFranchisePreloadGroup, Account::FranchisePreloadGroupAction, std::int64_t>(
      self, preloads.franchiseMembers.Build());

  for (const auto& module : modules) module->RegisterPreloadGroups(self);
}

void RegisterTables() {
  for (const auto& module : Modules()) module->AddTableEntries();
}

}  // namespace internal

void VNTScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer&) {
  internal::RegisterActionHandlers(this);
  internal::RegisterPreloadGroups(this);
  internal::RegisterListeners(this);
  internal::RegisterTables();
}

}  // namespace VNT::Shell

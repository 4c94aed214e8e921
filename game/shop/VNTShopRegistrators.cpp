/*
 * Binds the shop's interfaces to their implementations and hooks one message onto an action's
 * output. The grant steps, the sorter, the type validator and the view model mappers are
 * singletons, while presenters are made per resolve. The dependencies the grant steps take, such
 * as the cache and the content actions, are not bound here, so the container must get them
 * elsewhere before a step is resolved.
 */
#include "game/shop/VNTShopRegistrators.h"

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/GrantedEntitySteps.h"
#include "game/shop/presentation/BalancePresenters.h"
#include "game/shop/presentation/ConsumablePresenter.h"
#include "game/shop/presentation/ProductTrackPresenter.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/EntityReferenceClaim.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/ShopPresenter.h"
#include "game/shop/presentation/TriggeredOffer.h"

namespace VNT::Shop {

using namespace Orvex::Content;

void VNTEntitiesPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  // Neither this class nor the validator below has fields of its own, so one shared instance can
  // answer for every list.
  registrator.Register<IEntityReferenceSorter, VNTEntityReferenceSorter>(Orvex::Core::DependencyScope::Singleton);
  registrator.Register<IEntityReferenceTypeValidator, VNTEntityReferenceTypeValidator>(Orvex::Core::DependencyScope::Singleton);
}

void VNTCoinStacksDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  // The singleton keeps its content and balance actions for its whole lifetime; what differs per
  // grant arrives in the input.
  registrator.Register<ICoinStackAssignFromUserEntityReferenceAction, CoinStackAssignFromUserEntityReferenceAction>(
      Orvex::Core::DependencyScope::Singleton);
}

void VNTCollectiblesDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  // Each step is bound under its own interface, although all three derive from
  // IUserEntityReferenceAssignAction, so they can be resolved separately.
  registrator.Register<ICollectibleAssignFromUserEntityReferenceAction, CollectibleAssignFromUserEntityReferenceAction>(
      Orvex::Core::DependencyScope::Singleton);
}

void VNTConsumablesDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  registrator.Register<IConsumableAssignFromUserEntityReferenceAction, ConsumableAssignFromUserEntityReferenceAction>(
      Orvex::Core::DependencyScope::Singleton);
}

// Handlers are attached through this registrator, so the container argument goes unused. The first
// lambda decides from the action's output whether to publish and the second fills the message, so
// a ConsumableSetActiveMessage published from here carries a non-null collectible.
void VNTConsumablesScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  // A set that gave none has nothing to announce.
  Orvex::Actions::AddHandlers<IUserActiveCollectibleSetByIdAction, UserActiveCollectibleSetByIdAction,
                              UserActiveCollectibleSetByIdInput, UserActiveCollectiblePtr>(this)
      .AddConditionalPublishMessageHandler<ConsumableSetActiveMessage>(
          [](const UserActiveCollectiblePtr& output) { return output != nullptr; },
          [](ConsumableSetActiveMessage& message, const UserActiveCollectiblePtr& output) { message.collectible = output; });
}

void VNTConsumablesPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  // Per resolve, so two views that each resolve a presenter do not share one.
  registrator.Register<IConsumablePresenter, ConsumablePresenter>(Orvex::Core::DependencyScope::PerResolve);
}

void VNTEconomyPresentationDependencyRegistrator::Register(Orvex::Core::DependencyContainer& registrator) {
  using Orvex::Core::DependencyScope;
  registrator.Register<IBalancePresenter, BalancePresenter>(DependencyScope::PerResolve);
  registrator.Register<IBalanceReplenishmentPresenter, BalanceReplenishmentPresenter>(DependencyScope::PerResolve);
  registrator.Register<IShopPresenter, ShopPresenter>(DependencyScope::PerResolve);
  // The daily product track.
  registrator.Register<IProductTrackPresenter, ProductTrackPresenter>(DependencyScope::PerResolve);
  // One mapper serves every product track presenter, so state kept in it would be shared between
  // views.
  registrator.Register<IProductTrackViewModelMapper, ProductTrackViewModelMapper>(DependencyScope::Singleton);

  // The event shop and the triggered offers.
  registrator.Register<IEventShopPresenter, EventShopPresenter>(DependencyScope::PerResolve);
  // Same split of scopes as the product track: a presenter per resolve, one shared mapper.
  registrator.Register<IEventShopViewModelMapper, EventShopViewModelMapper>(DependencyScope::Singleton);
  registrator.Register<ITriggeredOfferPresenter, TriggeredOfferPresenter>(DependencyScope::PerResolve);
  registrator.Register<ITriggeredOfferViewModelMapper, TriggeredOfferViewModelMapper>(DependencyScope::Singleton);

  // The items-received overlay and the web shop's return screen.
  registrator.Register<IEntityReferenceClaimPresenter, EntityReferenceClaimPresenter>(DependencyScope::PerResolve);
  registrator.Register<IExternalPurchaseRedirectPresenter, ExternalPurchaseRedirectPresenter>(DependencyScope::PerResolve);
}

}  // namespace VNT::Shop

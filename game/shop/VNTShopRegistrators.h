#pragma once
// The registrators of the shop's granted-entity modules.
#include "framework/actions/ScriptableAction.h"
#include "framework/content/collectibles/Collectible.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Shop {

// An owned collectible was made the active one of its type.
struct ConsumableSetActiveMessage : Orvex::Core::IMessage {
  Orvex::Content::UserActiveCollectiblePtr collectible;
};

// IEntityReferenceSorter and IEntityReferenceTypeValidator, both singletons.
class VNTEntitiesPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};

// ICoinStackAssignFromUserEntityReferenceAction, singleton.
class VNTCoinStacksDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};
// Attaches nothing.
class VNTCoinStacksScriptableActionHandlerRegistrator final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

// ICollectibleAssignFromUserEntityReferenceAction, singleton.
class VNTCollectiblesDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};
// Attaches nothing.
class VNTCollectiblesScriptableActionHandlerRegistrator final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

// IConsumableAssignFromUserEntityReferenceAction, singleton.
class VNTConsumablesDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};
// Publishes ConsumableSetActiveMessage after a set by id that gave an active collectible.
class VNTConsumablesScriptableActionHandlerRegistrator final : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& registrator) override;
};

// The shop's presenters, each per resolve: IBalancePresenter, IBalanceReplenishmentPresenter and
// IShopPresenter, in that order (the other presenters of the economy screens are not built yet);
// IProductTrackPresenter per resolve and IProductTrackViewModelMapper as a singleton.
// IConsumablePresenter, one per resolve (a presenter per view).
class VNTConsumablesPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};

class VNTEconomyPresentationDependencyRegistrator final : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& registrator) override;
};
// Attaches nothing.
class VNTEconomyPresentationScriptableActionHandlerRegistrator final
    : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {}
};

}  // namespace VNT::Shop

#pragma once
// The shop's steps of the grant assignment: each records one granted reference as owned.
//
//   consumable (type 15): the consumable content of the reference's entity id; none (the content no
//     longer knows it): delete "UserConsumable" then "UserCollectible", so both owned lists are read
//     again on next use, and add nothing; else add {reference id, entity id, type, value}.
//   collectible (type 16): the collectible content of the reference's entity id, then add
//     {reference id, collectible id, type}; content it does not know fails the step.
//   coin stack (type 2): the coin stack content of the reference's entity id, then the balance
//     assignment of (its currency, its size); content it does not know fails the step.
// The owner id is not used.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/coinstacks/CoinStackActions.h"
#include "framework/content/collectibles/CollectibleActions.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/storage/ICache.h"
#include "framework/economy/logic/BalanceActions.h"

namespace VNT::Shop {

using Orvex::Content::UserEntityReferenceAssignInput;

class IConsumableAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class ICollectibleAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class ICoinStackAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};

class ConsumableAssignFromUserEntityReferenceAction
    : public Orvex::Actions::ScriptableActionInputVoid<UserEntityReferenceAssignInput>,
      public IConsumableAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, Orvex::Content::IConsumableGetAction,
                                         Orvex::Content::IUserConsumableAddAction>;
  ConsumableAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Core::ICache> cache,
                                                std::shared_ptr<Orvex::Content::IConsumableGetAction> getAction,
                                                std::shared_ptr<Orvex::Content::IUserConsumableAddAction> addAction)
      : _cache(std::move(cache)), _getAction(std::move(getAction)), _addAction(std::move(addAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferenceAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<Orvex::Core::ICache> cache,
                                   std::shared_ptr<Orvex::Content::IConsumableGetAction> getAction,
                                   std::shared_ptr<Orvex::Content::IUserConsumableAddAction> addAction,
                                   UserEntityReferenceAssignInput input);

  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<Orvex::Content::IConsumableGetAction> _getAction;
  std::shared_ptr<Orvex::Content::IUserConsumableAddAction> _addAction;
};

class CollectibleAssignFromUserEntityReferenceAction
    : public Orvex::Actions::ScriptableActionInputVoid<UserEntityReferenceAssignInput>,
      public ICollectibleAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ICollectibleGetAction, Orvex::Content::IUserCollectibleAddAction>;
  CollectibleAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Content::ICollectibleGetAction> getAction,
                                                 std::shared_ptr<Orvex::Content::IUserCollectibleAddAction> addAction)
      : _getAction(std::move(getAction)), _addAction(std::move(addAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferenceAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<Orvex::Content::ICollectibleGetAction> getAction,
                                   std::shared_ptr<Orvex::Content::IUserCollectibleAddAction> addAction,
                                   UserEntityReferenceAssignInput input);

  std::shared_ptr<Orvex::Content::ICollectibleGetAction> _getAction;
  std::shared_ptr<Orvex::Content::IUserCollectibleAddAction> _addAction;
};

class CoinStackAssignFromUserEntityReferenceAction
    : public Orvex::Actions::ScriptableActionInputVoid<UserEntityReferenceAssignInput>,
      public ICoinStackAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ICoinStackGetAction, Orvex::Economy::IBalanceAssignAction>;
  CoinStackAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Content::ICoinStackGetAction> getAction,
                                               std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction)
      : _getAction(std::move(getAction)), _balanceAssignAction(std::move(balanceAssignAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferenceAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<Orvex::Content::ICoinStackGetAction> getAction,
                                   std::shared_ptr<Orvex::Economy::IBalanceAssignAction> balanceAssignAction,
                                   UserEntityReferenceAssignInput input);

  std::shared_ptr<Orvex::Content::ICoinStackGetAction> _getAction;
  std::shared_ptr<Orvex::Economy::IBalanceAssignAction> _balanceAssignAction;
};

}  // namespace VNT::Shop

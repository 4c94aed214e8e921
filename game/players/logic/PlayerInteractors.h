#pragma once
// The consumable-apply interactor: uses an owned consumable of a kind on one owned card, or first
// earns one with a rewarded video, and gives the card as it then stands in the cache.
//
//   ApplyItemAsync(item, franchise, player)
//     no owned list, no owned unit of content `item`, or a server answer of 0   → none (nothing
//     applied; without a unit nothing is sent)
//     otherwise the first unit is applied (its type's handler changes the cached card), then the
//     cached card with the player id, or none when it is not owned
//   WatchVideoAsync(product, price, placement, franchise, player)
//     the video purchase, then ApplyItemAsync with the content id of its first grant; a purchase
//     that grants nothing fails with InvalidOperationException and applies nothing
//
// Failures of the actions and the server pass unchanged. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/economy/ads/ProductVideoPurchaseAction.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/data/PlayerStatisticsDataSources.h"

namespace VNT::Players {

class IPlayerConsumableApplyInteractor {
 public:
  virtual ~IPlayerConsumableApplyInteractor() = default;
  virtual Engine::Task<UserPlayerPtr> ApplyItemAsync(std::int64_t itemId, std::int64_t franchiseId, std::int64_t playerId) = 0;
  virtual Engine::Task<UserPlayerPtr> WatchVideoAsync(Orvex::Economy::ProductDefinitionPtr product, std::int64_t priceId, std::string placement,
                                                      std::int64_t franchiseId, std::int64_t playerId) = 0;
};

class PlayerConsumableApplyInteractor final : public IPlayerConsumableApplyInteractor {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPlayerDataSource, Orvex::Content::IUserConsumableGetAllAction,
                                         Orvex::Content::IUserConsumableApplyByIdAction, Orvex::Economy::IProductVideoPurchaseAction>;
  PlayerConsumableApplyInteractor(std::shared_ptr<IUserPlayerDataSource> userPlayerDataSource,
                                  std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> consumableGetAllAction,
                                  std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> consumableApplyAction,
                                  std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> videoPurchaseAction)
      : _with{std::move(userPlayerDataSource), std::move(consumableGetAllAction), std::move(consumableApplyAction),
              std::move(videoPurchaseAction)} {}

  Engine::Task<UserPlayerPtr> ApplyItemAsync(std::int64_t itemId, std::int64_t franchiseId, std::int64_t playerId) override;
  Engine::Task<UserPlayerPtr> WatchVideoAsync(Orvex::Economy::ProductDefinitionPtr product, std::int64_t priceId, std::string placement,
                                              std::int64_t franchiseId, std::int64_t playerId) override;

 private:
  struct Collaborators {
    std::shared_ptr<IUserPlayerDataSource> players;
    std::shared_ptr<Orvex::Content::IUserConsumableGetAllAction> consumables;
    std::shared_ptr<Orvex::Content::IUserConsumableApplyByIdAction> apply;
    std::shared_ptr<Orvex::Economy::IProductVideoPurchaseAction> video;
  };
  static Engine::Task<UserPlayerPtr> Apply(Collaborators with, std::int64_t itemId, std::int64_t franchiseId, std::int64_t playerId);
  static Engine::Task<UserPlayerPtr> Watch(Collaborators with, Orvex::Economy::ProductDefinitionPtr product, std::int64_t priceId,
                                           std::string placement, std::int64_t franchiseId, std::int64_t playerId);

  Collaborators _with;
};

}  // namespace VNT::Players

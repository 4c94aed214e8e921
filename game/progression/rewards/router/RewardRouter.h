#pragma once
// RewardRouter: the one subscriber of RoutingRewardRequestMessage, a component of the main scene.
// It turns a request's granted references into screens and effects, one after another:
//
//   one Pack reference       the pack screen at once (experience, plain or draft, by content type);
//                            never busy, so a request meanwhile starts in parallel
//   anything else            busy; stable-sorted by rank (packs and players 0, items/consumables/
//                            collectibles 1, balances 2, missions 3), grouped by type in order of
//                            first member, each group awaited in turn:
//     Pack                   the owned-pack list (every owned pack but the shop's reward pack)
//     Player                 the reveal (or the experience) of the first player
//     Item/Consumable/Collectible  one claim screen per content id, each after the previous ends
//     CoinStack/TierPointStack/Currency  one BalanceAnimateMessage with the request's context
//     MissionCollection      the "Missions"/"Toast_Unlocked" toast for the first collection
//   then idle and CheckQueue: a stop message, or everything queued routed as one batch (no context)
//
// Requests arriving while busy queue their references; their "onComplete" callbacks are kept and
// called in arrival order when their batch ends. A failing route is logged and the request still
// ends: the busy state is cleared, the queue checked, the stop published and "onComplete" called.
// TierChangedMessage runs the overlay queue "tier" without waiting, busy or not. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/ui/components/BaseComponent.h"
#include "game/content/VNTEntityType.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/rewards/RewardMessages.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions {
class IMissionCollectionViewModelCollection;
}

namespace VNT::Progression {

class IRewardRouter {
 public:
  virtual ~IRewardRouter() = default;
};

class RewardRouter final : public Orvex::UI::BaseComponent,
                           public IRewardRouter,
                           public Orvex::Core::ISubscriber<RoutingRewardRequestMessage>,
                           public Orvex::Core::ISubscriber<TierChangedMessage> {
 public:
  using References = std::vector<Orvex::Content::UserEntityReferencePtr>;
  using Context = std::shared_ptr<Orvex::Core::Dictionary>;
  static constexpr std::int64_t kRewardPackId = 13612;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Presentation::IRouter> router,
                   std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                   std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> userPackViewModelMapper,
                   std::shared_ptr<Orvex::Content::IPackViewModelCollection> packViewModelCollection,
                   std::shared_ptr<Missions::IMissionCollectionViewModelCollection> missionCollectionViewModelCollection,
                   std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

  void OnMessage(const RoutingRewardRequestMessage& message) override;
  void OnMessage(const TierChangedMessage& message) override;

  bool isHandling() const noexcept { return _isHandling; }
  std::size_t queuedCount() const noexcept { return _queue.size(); }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  static Engine::Task<void> HandleRequest(std::shared_ptr<RewardRouter> self, References references,
                                          std::function<void()> onComplete, Context context);
  Engine::Task<void> HandleEntityReferencesRouting(References references, Context context);
  Engine::Task<void> HandleEntityReferences(Orvex::Content::VNTEntityType entityType, References references, Context context);
  Engine::Task<void> OpenSinglePack(References references);
  Engine::Task<void> OpenPacks(References references);
  Engine::Task<void> OpenPlayer(References references);
  Engine::Task<void> OpenItems(References references);
  Engine::Task<void> ClaimItems(References references);
  Engine::Task<void> OpenDraftPack(Orvex::Content::UserEntityReferencePtr entityReference, Engine::TaskCompletionSource<> completion);
  Engine::Task<void> HandleMission(References references);
  Engine::Task<void> HandleMissionCollection(References references);
  void CheckQueue();
  static Engine::Task<void> RouteQueued(std::shared_ptr<RewardRouter> self, References references,
                                        std::vector<std::function<void()>> completions);
  bool PackExperienceEnabled() const;
  std::shared_ptr<RewardRouter> Self() { return SharedAs<RewardRouter>(); }

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Orvex::Presentation::IRouter> _router;
  std::shared_ptr<Orvex::Content::IUserPackGetAllAction> _userPackGetAllAction;
  std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> _userPackViewModelMapper;
  std::shared_ptr<Orvex::Content::IPackViewModelCollection> _packViewModelCollection;
  std::shared_ptr<Missions::IMissionCollectionViewModelCollection> _missionCollectionViewModelCollection;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  bool _isHandling = false;
  References _queue;
  std::vector<std::function<void()>> _queuedCompletions;
};

}  // namespace VNT::Progression

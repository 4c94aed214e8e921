#pragma once
// Giving the franchise a granted tier-point stack. The server has already applied the grant, so
// only the client's cached franchise changes; no request is sent.
//
//   IAssignTierPointStackAction (stack content id -> (franchise, points)), synchronous:
//     the stack from the cached content ("BaseTierPointStack", the first of that id), the first
//     franchise of the current user ("User/current", then "User/<id>/Franchise"); tierPoints +=
//     points, highestTierPoints = max(old, new). The franchise is the cached object, changed in
//     place. The sum is taken in 64 bits and kept within the 32-bit range (an overflow was
//     undefined). A stack, user or franchise that is not cached fails before anything changes.
//     Its handlers (VNTTierPointStacksScriptableActionHandlerRegistrator): drop "LeaderboardEntry/1"
//     and "LeaderboardEntry/1/Franchise/<id>", then publish TierPointsChangedMessage.
//   ITierPointStackAssignFromUserEntityReferenceAction ((reference, owner) -> nothing): the step of
//     the grant assignment for entity type 5; runs the action above with the reference's entity id.
//     The owner id is not used; the inner failure passes up unchanged.
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "startup/account/data/Franchise.h"

namespace VNT::Progression {

struct AssignTierPointStackResult {
  Account::FranchisePtr franchise;
  std::int32_t points = 0;
};

class IAssignTierPointStackAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, AssignTierPointStackResult> {};
class ITierPointStackAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};

class AssignTierPointStackAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, AssignTierPointStackResult>,
                                         public IAssignTierPointStackAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache>;
  explicit AssignTierPointStackAction(std::shared_ptr<Orvex::Core::ICache> cache) : _cache(std::move(cache)) {}

  // `total` + `points` within [INT32_MIN, INT32_MAX].
  static std::int32_t AddSaturated(std::int32_t total, std::int32_t points);

 protected:
  Engine::Task<AssignTierPointStackResult> GenerateOutputAsync(std::int64_t tierPointStackId) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

class TierPointStackAssignFromUserEntityReferenceAction final
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>,
      public ITierPointStackAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IAssignTierPointStackAction>;
  explicit TierPointStackAssignFromUserEntityReferenceAction(std::shared_ptr<IAssignTierPointStackAction> assignAction)
      : _assignAction(std::move(assignAction)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<IAssignTierPointStackAction> assignAction, std::int64_t stackId);

  std::shared_ptr<IAssignTierPointStackAction> _assignAction;
};

}  // namespace VNT::Progression

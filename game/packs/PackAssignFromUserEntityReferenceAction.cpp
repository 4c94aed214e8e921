/*
 * Turns a granted reference into an owned pack in two awaited steps: the reference's entity id
 * finds the pack content, then the add action receives the new owned pack.
 */
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"

#include "engine/base/Exceptions.h"

namespace VNT::Packs {

using namespace Orvex::Content;

Engine::Task<void> PackAssignFromUserEntityReferenceAction::GenerateOutputAsync(UserEntityReferenceAssignInput input) {
  // The coroutine takes its own copies of both actions, so it does not touch this object after a
  // suspension.
  return Assign(_packGetAction, _userPackAddAction, std::move(input));
}

Engine::Task<void> PackAssignFromUserEntityReferenceAction::Assign(std::shared_ptr<IPackGetAction> packGetAction,
                                                                   std::shared_ptr<IUserPackAddAction> userPackAddAction,
                                                                   UserEntityReferenceAssignInput input) {
  if (!input.reference || !input.reference->entity) throw Engine::ArgumentNullException("reference");
  const std::int64_t entityId = input.reference->entity->id;
  PackPtr pack = co_await packGetAction->ProcessAsync(entityId);
  if (!pack) throw Engine::InvalidOperationException("The granted pack " + std::to_string(entityId) + " is not in the content.");
  // The owned pack's id is the reference's, not the entity's: reference 900 to entity 12 looks up
  // content 12 and is owned as 900.
  auto owned = std::make_shared<UserPack>(UserPack{input.reference->id, pack->id, pack->type});
  co_await userPackAddAction->ProcessAsync(owned);
}

}  // namespace VNT::Packs

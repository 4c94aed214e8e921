/*
 * Picks an option from a user's pack through the data source, then passes the granted reference to
 * the assign action under the owner's id and returns it.
 */
#include "game/packs/DraftPickOptionPickAction.h"

#include <vector>

namespace VNT::Packs {

Engine::Task<Orvex::Content::UserEntityReferencePtr> DraftPickOptionPickAction::GenerateOutputAsync(DraftPickOptionPickInput input) {
  return Pick(_dataSource, _assignAction, input);
}

// The pointers and the input are taken by value, so the coroutine holds its own copies across both
// awaits.
Engine::Task<Orvex::Content::UserEntityReferencePtr> DraftPickOptionPickAction::Pick(
    std::shared_ptr<Orvex::Content::IUserPackDataSource> dataSource,
    std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assignAction, DraftPickOptionPickInput input) {
  const auto [ownerId, packId, optionId] = input;
  Orvex::Content::UserEntityReferencePtr granted = co_await dataSource->PickOptionAsync(packId, optionId);
  auto one = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, granted);
  Orvex::Content::UserEntityReferencesAssignInput assign{one, ownerId};
  co_await assignAction->ProcessAsync(assign);
  co_return granted;
}

}  // namespace VNT::Packs

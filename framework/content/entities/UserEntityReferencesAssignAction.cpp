#include "framework/content/entities/UserEntityReferencesAssignAction.h"

namespace Orvex::Content {

Engine::Task<void> UserEntityReferencesAssignAction::GenerateOutputAsync(UserEntityReferencesAssignInput input) {
  return Assign(_table, _messageBus, std::move(input));
}

Engine::Task<void> UserEntityReferencesAssignAction::Assign(std::shared_ptr<UserEntityReferenceAssignTable> table,
                                                            std::shared_ptr<Core::IMessageBus> messageBus,
                                                            UserEntityReferencesAssignInput input) {
  if (!input.references) co_return;
  // The list may be the caller's; iterate a copy of the pointers so a step that changes it does not
  // move the loop.
  const std::vector<UserEntityReferencePtr> references = *input.references;
  for (const auto& reference : references) {
    // A null element has no type and no instance: nothing to assign.
    if (!reference || !reference->entity) continue;
    auto step = table->GetAction(reference->entity->typeId);
    if (!step) continue;
    UserEntityReferenceAssignInput assign{reference, input.ownerId};
    co_await step->ProcessAsync(assign);
    UserEntityReferenceAssignedMessage message;
    message.reference = reference;
    messageBus->Publish(message);
  }
}

}  // namespace Orvex::Content

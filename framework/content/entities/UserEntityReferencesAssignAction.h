#pragma once
// The grant assignment: every granting action hands the server's references to
// IUserEntityReferencesAssignAction, which runs, one reference at a time in array order, the step
// the game registered for the reference's entity type, and announces each assignment.
//
//   table->AddAction(15, consumableStep).AddAction(16, collectibleStep);   // the game, at start-up
//   const UserEntityReferencesAssignInput input{references, franchiseId};
//   co_await assign->ProcessAsync(input);   // named: gcc 12 mishandles braced temporaries across co_await
//
// A type without a step is skipped silently. Each step is awaited and its
// UserEntityReferenceAssignedMessage delivered before the next starts. The first step that fails
// ends the run with its very exception: the references before it stay assigned and announced, it is
// not announced, the ones after it never run.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

// The per-type step's input: the reference and the owner the caller named (passed through).
struct UserEntityReferenceAssignInput {
  UserEntityReferencePtr reference;
  std::int64_t ownerId = 0;
};

struct UserEntityReferencesAssignInput {
  UserEntityReferenceList references;
  std::int64_t ownerId = 0;
};

// The step an owning feature implements: completes once the item is recorded in its local state.
class IUserEntityReferenceAssignAction : public virtual Actions::IScriptableActionInputVoid<UserEntityReferenceAssignInput> {};

using UserEntityReferenceAssignTable = Actions::IActionFactory<IUserEntityReferenceAssignAction>;

class IUserEntityReferencesAssignAction
    : public virtual Actions::IScriptableActionInputVoid<UserEntityReferencesAssignInput> {};

class UserEntityReferencesAssignAction : public Actions::ScriptableActionInputVoid<UserEntityReferencesAssignInput>,
                                         public IUserEntityReferencesAssignAction {
 public:
  using Dependencies = Core::Deps<UserEntityReferenceAssignTable, Core::IMessageBus>;
  UserEntityReferencesAssignAction(std::shared_ptr<UserEntityReferenceAssignTable> table,
                                   std::shared_ptr<Core::IMessageBus> messageBus)
      : _table(std::move(table)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserEntityReferencesAssignInput input) override;

 private:
  static Engine::Task<void> Assign(std::shared_ptr<UserEntityReferenceAssignTable> table,
                                   std::shared_ptr<Core::IMessageBus> messageBus, UserEntityReferencesAssignInput input);

  std::shared_ptr<UserEntityReferenceAssignTable> _table;
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

// Implemented by the game for challenge rules; declared here only.
class IEntityPropertyValueResolver {
 public:
  virtual ~IEntityPropertyValueResolver() = default;
  virtual std::int64_t Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) = 0;
};
class IEntityPropertyValuesResolver {
 public:
  virtual ~IEntityPropertyValuesResolver() = default;
  virtual std::vector<std::int64_t> Resolve(std::int64_t entityId, std::int64_t typeId, std::int64_t propertyId) = 0;
};

}  // namespace Orvex::Content

#pragma once
// The consumable actions.
//
//   IConsumableGetAllAction          the content kinds
//   IConsumableGetAction             the first kind with an id, or none (also with no list)
//   IUserConsumableGetAllAction      the owned units as a new array (records shared with the cache)
//   IUserConsumableAddAction         appends a unit to the cached owned list
//   IUserConsumableDeleteAction      removes the first unit equal to the input
//   IUserConsumableApplyAction       applies a unit on the server, removes it, runs its type's handler
//   IUserConsumableApplyByIdAction   finds the owned unit by id and applies it
//
// Add and delete write the cache themselves (the entry keeps its expiry) and output their input;
// the module's handler registrator publishes the created and deleted messages after them. With no
// owned list cached there is nothing to change: add and delete store nothing and still output the
// input (the next read brings the server's list, which already holds the grant).
//
// Apply, each step awaited: the request (a failure ends it here: nothing removed, nothing published),
// the delete action (so UserConsumableDeletedMessage), the handler registered for the unit's type
// in IActionFactory<IUserConsumableApplyHandler> (none: skipped), then the answer unchanged. The
// owner id goes to the handler only, never to the server.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/consumables/ConsumableDataSources.h"
#include "framework/core/storage/ICache.h"

namespace Orvex::Content {

struct UserConsumableApplyInput {
  std::int64_t ownerId = 0;
  UserConsumablePtr consumable;
  std::int64_t subjectId = 0;
};
struct UserConsumableApplyByIdInput {
  std::int64_t ownerId = 0;
  std::int64_t userConsumableId = 0;
  std::int64_t subjectId = 0;
};
struct UserConsumableApplyHandlerInput {
  std::int64_t ownerId = 0;
  UserConsumablePtr consumable;
  std::int64_t subjectId = 0;
  std::int64_t result = 0;  // the apply request's answer
};

// Implemented by the feature that owns a consumable type.
class IUserConsumableApplyHandler : public virtual Actions::IScriptableActionInputVoid<UserConsumableApplyHandlerInput> {};
using UserConsumableApplyHandlerTable = Actions::IActionFactory<IUserConsumableApplyHandler>;

class IConsumableGetAllAction : public virtual Actions::IScriptableActionOutput<ConsumableList> {};
class IConsumableGetAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, ConsumablePtr> {};
class IUserConsumableGetAllAction : public virtual Actions::IScriptableActionOutput<UserConsumableList> {};
class IUserConsumableAddAction : public virtual Actions::IScriptableActionInputOutput<UserConsumablePtr, UserConsumablePtr> {};
class IUserConsumableDeleteAction
    : public virtual Actions::IScriptableActionInputOutput<UserConsumablePtr, UserConsumablePtr> {};
class IUserConsumableApplyAction
    : public virtual Actions::IScriptableActionInputOutput<UserConsumableApplyInput, std::int64_t> {};
class IUserConsumableApplyByIdAction
    : public virtual Actions::IScriptableActionInputOutput<UserConsumableApplyByIdInput, std::int64_t> {};

class ConsumableGetAllAction : public Actions::ScriptableActionOutput<ConsumableList>, public IConsumableGetAllAction {
 public:
  using Dependencies = Core::Deps<IConsumableDataSource>;
  explicit ConsumableGetAllAction(std::shared_ptr<IConsumableDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ConsumableList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IConsumableDataSource> _dataSource;
};

class ConsumableGetAction : public Actions::ScriptableActionInputOutput<std::int64_t, ConsumablePtr>,
                            public IConsumableGetAction {
 public:
  using Dependencies = Core::Deps<IConsumableDataSource>;
  explicit ConsumableGetAction(std::shared_ptr<IConsumableDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ConsumablePtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IConsumableDataSource> _dataSource;
};

class UserConsumableGetAllAction : public Actions::ScriptableActionOutput<UserConsumableList>,
                                   public IUserConsumableGetAllAction {
 public:
  using Dependencies = Core::Deps<IUserConsumableDataSource>;
  explicit UserConsumableGetAllAction(std::shared_ptr<IUserConsumableDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserConsumableList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserConsumableDataSource> _dataSource;
};

class UserConsumableAddAction : public Actions::ScriptableActionInputOutput<UserConsumablePtr, UserConsumablePtr>,
                                public IUserConsumableAddAction {
 public:
  using Dependencies = Core::Deps<Core::ICache>;
  explicit UserConsumableAddAction(std::shared_ptr<Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserConsumablePtr> GenerateOutputAsync(UserConsumablePtr consumable) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
};

class UserConsumableDeleteAction : public Actions::ScriptableActionInputOutput<UserConsumablePtr, UserConsumablePtr>,
                                   public IUserConsumableDeleteAction {
 public:
  using Dependencies = Core::Deps<Core::ICache>;
  explicit UserConsumableDeleteAction(std::shared_ptr<Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserConsumablePtr> GenerateOutputAsync(UserConsumablePtr consumable) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
};

class UserConsumableApplyAction : public Actions::ScriptableActionInputOutput<UserConsumableApplyInput, std::int64_t>,
                                  public IUserConsumableApplyAction {
 public:
  using Dependencies = Core::Deps<IUserConsumableDataSource, IUserConsumableDeleteAction, UserConsumableApplyHandlerTable>;
  UserConsumableApplyAction(std::shared_ptr<IUserConsumableDataSource> dataSource,
                            std::shared_ptr<IUserConsumableDeleteAction> deleteAction,
                            std::shared_ptr<UserConsumableApplyHandlerTable> handlers)
      : _dataSource(std::move(dataSource)), _deleteAction(std::move(deleteAction)), _handlers(std::move(handlers)) {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(UserConsumableApplyInput input) override;

 private:
  static Engine::Task<std::int64_t> Apply(std::shared_ptr<IUserConsumableDataSource> dataSource,
                                          std::shared_ptr<IUserConsumableDeleteAction> deleteAction,
                                          std::shared_ptr<UserConsumableApplyHandlerTable> handlers,
                                          UserConsumableApplyInput input);

  std::shared_ptr<IUserConsumableDataSource> _dataSource;
  std::shared_ptr<IUserConsumableDeleteAction> _deleteAction;
  std::shared_ptr<UserConsumableApplyHandlerTable> _handlers;
};

class UserConsumableApplyByIdAction
    : public Actions::ScriptableActionInputOutput<UserConsumableApplyByIdInput, std::int64_t>,
      public IUserConsumableApplyByIdAction {
 public:
  using Dependencies = Core::Deps<IUserConsumableGetAllAction, IUserConsumableApplyAction>;
  UserConsumableApplyByIdAction(std::shared_ptr<IUserConsumableGetAllAction> getAllAction,
                                std::shared_ptr<IUserConsumableApplyAction> applyAction)
      : _getAllAction(std::move(getAllAction)), _applyAction(std::move(applyAction)) {}

 protected:
  Engine::Task<std::int64_t> GenerateOutputAsync(UserConsumableApplyByIdInput input) override;

 private:
  static Engine::Task<std::int64_t> ApplyById(std::shared_ptr<IUserConsumableGetAllAction> getAllAction,
                                              std::shared_ptr<IUserConsumableApplyAction> applyAction,
                                              UserConsumableApplyByIdInput input);

  std::shared_ptr<IUserConsumableGetAllAction> _getAllAction;
  std::shared_ptr<IUserConsumableApplyAction> _applyAction;
};

}  // namespace Orvex::Content

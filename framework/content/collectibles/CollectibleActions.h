/*
 * Declares the actions through which other code reads collectibles, adds owned ones and sets one
 * active. Callers work with the interfaces and ProcessAsync; the implementations override the
 * protected GenerateOutputAsync and receive their collaborators through the constructor. The
 * actions build on each other: the filters by type use the matching get-all action, and activation
 * by content id uses the owned list and the activation by id. Apart from those injected pointers,
 * the actions keep no state.
 */
#pragma once
// The collectible actions.
//
//   ICollectibleGetAllAction / ICollectibleGetAction / ICollectibleGetAllByTypeAction   the content
//   IUserCollectibleGetAllAction / IUserCollectibleGetAllByTypeAction                 the owned ones,
//       as new arrays (records shared with the cache); none when the list is absent
//   IUserCollectibleAddAction                  appends to the cached owned list (none cached: nothing
//                                              to store, the next read brings the server's list)
//   IUserActiveCollectibleSetByIdAction        (owner, owned collectible id): sets it active through
//       the active source, then runs the handler of IActionFactory<IUserCollectibleApplyHandler> for
//       the answer's type (the game registers none); an answer that is none outputs none and looks
//       up no handler
//   IUserActiveCollectibleSetByBaseIdAction    (owner, content id): the first owned collectible of
//       that content, set by id; none owned: none, nothing sent; no owned list: an error
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/collectibles/CollectibleDataSources.h"
#include "framework/core/storage/ICache.h"

namespace Orvex::Content {

// What a handler is told after an activation: the owner id from the original input and the record
// the source answered with. The activation action builds it only for a non-null answer.
struct UserCollectibleApplyHandlerInput {
  std::int64_t ownerId = 0;
  UserActiveCollectiblePtr collectible;
};
// A handler gives no output; the activation action awaits it and then outputs the same record it
// passed in.
class IUserCollectibleApplyHandler : public virtual Actions::IScriptableActionInputVoid<UserCollectibleApplyHandlerInput> {};
using UserCollectibleApplyHandlerTable = Actions::IActionFactory<IUserCollectibleApplyHandler>;

// Only collectibleId goes to the data source; ownerId is carried along for the handler.
struct UserActiveCollectibleSetByIdInput {
  std::int64_t ownerId = 0;
  std::int64_t collectibleId = 0;  // the owned collectible's id
};
// Differs from the input above in its second id: baseId names the content, which must first be
// matched to an owned collectible.
struct UserActiveCollectibleSetByBaseIdInput {
  std::int64_t ownerId = 0;
  std::int64_t baseId = 0;  // a content id
};

// These interfaces add no members; each is a type of its own that Dependencies lists and
// constructors can name. The inheritance is virtual so that an implementation reaching the same
// base virtually by a second path holds it once and has one set of overrides.
class ICollectibleGetAllAction : public virtual Actions::IScriptableActionOutput<CollectibleList> {};
class ICollectibleGetAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, CollectiblePtr> {};
class ICollectibleGetAllByTypeAction : public virtual Actions::IScriptableActionInputOutput<std::int32_t, CollectibleList> {};
class IUserCollectibleGetAllAction : public virtual Actions::IScriptableActionOutput<UserCollectibleList> {};
class IUserCollectibleGetAllByTypeAction
    : public virtual Actions::IScriptableActionInputOutput<std::int32_t, UserCollectibleList> {};
class IUserCollectibleAddAction
    : public virtual Actions::IScriptableActionInputOutput<UserCollectiblePtr, UserCollectiblePtr> {};
class IUserActiveCollectibleSetByIdAction
    : public virtual Actions::IScriptableActionInputOutput<UserActiveCollectibleSetByIdInput, UserActiveCollectiblePtr> {};
class IUserActiveCollectibleSetByBaseIdAction
    : public virtual Actions::IScriptableActionInputOutput<UserActiveCollectibleSetByBaseIdInput, UserActiveCollectiblePtr> {};

// Passes on the list of the source as it is, without the copy that UserCollectibleGetAllAction
// makes, so changing the returned array changes the one the source handed out.
class CollectibleGetAllAction : public Actions::ScriptableActionOutput<CollectibleList>, public ICollectibleGetAllAction {
 public:
  using Dependencies = Core::Deps<ICollectibleDataSource>;
  explicit CollectibleGetAllAction(std::shared_ptr<ICollectibleDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<CollectibleList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<ICollectibleDataSource> _dataSource;
};

// Goes to the data source directly and not through ICollectibleGetAllAction, so replacing that
// action does not affect lookups by id.
class CollectibleGetAction : public Actions::ScriptableActionInputOutput<std::int64_t, CollectiblePtr>,
                             public ICollectibleGetAction {
 public:
  using Dependencies = Core::Deps<ICollectibleDataSource>;
  explicit CollectibleGetAction(std::shared_ptr<ICollectibleDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<CollectiblePtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<ICollectibleDataSource> _dataSource;
};

// Filters the output of the get-all action into a new array; the records in it are shared with the
// full list.
class CollectibleGetAllByTypeAction : public Actions::ScriptableActionInputOutput<std::int32_t, CollectibleList>,
                                      public ICollectibleGetAllByTypeAction {
 public:
  using Dependencies = Core::Deps<ICollectibleGetAllAction>;
  explicit CollectibleGetAllByTypeAction(std::shared_ptr<ICollectibleGetAllAction> getAllAction)
      : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<CollectibleList> GenerateOutputAsync(std::int32_t type) override;

 private:
  std::shared_ptr<ICollectibleGetAllAction> _getAllAction;
};

// The output is a snapshot, so a list taken earlier does not grow when UserCollectibleAddAction
// appends to the cached one.
class UserCollectibleGetAllAction : public Actions::ScriptableActionOutput<UserCollectibleList>,
                                    public IUserCollectibleGetAllAction {
 public:
  using Dependencies = Core::Deps<IUserCollectibleDataSource>;
  explicit UserCollectibleGetAllAction(std::shared_ptr<IUserCollectibleDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserCollectibleList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserCollectibleDataSource> _dataSource;
};

// Reads through the get-all action and therefore filters its snapshot, not the cached list.
class UserCollectibleGetAllByTypeAction : public Actions::ScriptableActionInputOutput<std::int32_t, UserCollectibleList>,
                                          public IUserCollectibleGetAllByTypeAction {
 public:
  using Dependencies = Core::Deps<IUserCollectibleGetAllAction>;
  explicit UserCollectibleGetAllByTypeAction(std::shared_ptr<IUserCollectibleGetAllAction> getAllAction)
      : _getAllAction(std::move(getAllAction)) {}

 protected:
  Engine::Task<UserCollectibleList> GenerateOutputAsync(std::int32_t type) override;

 private:
  std::shared_ptr<IUserCollectibleGetAllAction> _getAllAction;
};

// Works on the cache alone and sends no request. It uses the key of
// UserCollectibleCachedDataSource, so later reads through that source find the addition; a
// different key would leave them with the old list.
class UserCollectibleAddAction : public Actions::ScriptableActionInputOutput<UserCollectiblePtr, UserCollectiblePtr>,
                                 public IUserCollectibleAddAction {
 public:
  using Dependencies = Core::Deps<Core::ICache>;
  explicit UserCollectibleAddAction(std::shared_ptr<Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserCollectiblePtr> GenerateOutputAsync(UserCollectiblePtr collectible) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
};

// Activates first and applies second: the handler needs the type from the answer, so it cannot be
// picked before the source has replied. A type without a handler still counts as activated and the
// answer is output as usual.
class UserActiveCollectibleSetByIdAction
    : public Actions::ScriptableActionInputOutput<UserActiveCollectibleSetByIdInput, UserActiveCollectiblePtr>,
      public IUserActiveCollectibleSetByIdAction {
 public:
  using Dependencies = Core::Deps<IUserActiveCollectibleDataSource, UserCollectibleApplyHandlerTable>;
  UserActiveCollectibleSetByIdAction(std::shared_ptr<IUserActiveCollectibleDataSource> dataSource,
                                     std::shared_ptr<UserCollectibleApplyHandlerTable> handlers)
      : _dataSource(std::move(dataSource)), _handlers(std::move(handlers)) {}

 protected:
  Engine::Task<UserActiveCollectiblePtr> GenerateOutputAsync(UserActiveCollectibleSetByIdInput input) override;

 private:
  // Static, with shared pointers by value: the coroutine keeps its own references, so the source
  // and the table stay alive during the waits even if the action is destroyed.
  static Engine::Task<UserActiveCollectiblePtr> SetById(std::shared_ptr<IUserActiveCollectibleDataSource> dataSource,
                                                        std::shared_ptr<UserCollectibleApplyHandlerTable> handlers,
                                                        UserActiveCollectibleSetByIdInput input);

  std::shared_ptr<IUserActiveCollectibleDataSource> _dataSource;
  std::shared_ptr<UserCollectibleApplyHandlerTable> _handlers;
};

// Turns a content id into an owned id and leaves the rest to IUserActiveCollectibleSetByIdAction,
// so both ways of activating run the same request and the same handler step. The owner id is
// passed through unchanged.
class UserActiveCollectibleSetByBaseIdAction
    : public Actions::ScriptableActionInputOutput<UserActiveCollectibleSetByBaseIdInput, UserActiveCollectiblePtr>,
      public IUserActiveCollectibleSetByBaseIdAction {
 public:
  using Dependencies = Core::Deps<IUserCollectibleGetAllAction, IUserActiveCollectibleSetByIdAction>;
  UserActiveCollectibleSetByBaseIdAction(std::shared_ptr<IUserCollectibleGetAllAction> getAllAction,
                                         std::shared_ptr<IUserActiveCollectibleSetByIdAction> setByIdAction)
      : _getAllAction(std::move(getAllAction)), _setByIdAction(std::move(setByIdAction)) {}

 protected:
  Engine::Task<UserActiveCollectiblePtr> GenerateOutputAsync(UserActiveCollectibleSetByBaseIdInput input) override;

 private:
  // Takes both actions by value for the same reason as SetById above: it waits twice, and the
  // second action must still exist after the first wait.
  static Engine::Task<UserActiveCollectiblePtr> SetByBaseId(std::shared_ptr<IUserCollectibleGetAllAction> getAllAction,
                                                            std::shared_ptr<IUserActiveCollectibleSetByIdAction> setByIdAction,
                                                            UserActiveCollectibleSetByBaseIdInput input);

  std::shared_ptr<IUserCollectibleGetAllAction> _getAllAction;
  std::shared_ptr<IUserActiveCollectibleSetByIdAction> _setByIdAction;
};

}  // namespace Orvex::Content

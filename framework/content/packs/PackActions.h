#pragma once
// The pack actions (none has validators or handlers of its own).
//
//   IPackGetAction                  the catalogue's first pack with an id, or none
//   IPackGetAllAction               the catalogue
//   IUserPackAddAction              appends a granted pack to the cached owned list (none cached:
//                                   nothing stored, the next read brings it) and returns it
//   IUserPackGetAllAction           the owned packs as a new array, or none
//   IUserPackOpenAction             (owner, owned pack id): the granted references
//   IUserPackPickOptionClaimAction  (owner, owned pack id, option id): the granted reference
//
// Opening: snapshot the owned packs, open on the server, find the pack in the snapshot (missing: an
// error, after the server opened it; nothing assigned or published), assign the references only for
// a `Default` pack, publish UserPackOpenedMessage with the pack as it was, return the references
// (for a `Pick` pack, its options). An absent answer assigns nothing and still publishes.
// Claiming an option assigns that one reference; no message.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/PackDataSources.h"
#include "framework/core/storage/ICache.h"

namespace Orvex::Content {

struct UserPackOpenInput {
  std::int64_t ownerId = 0;
  std::int64_t packId = 0;  // the owned pack's id
};
struct UserPackPickOptionClaimInput {
  std::int64_t ownerId = 0;
  std::int64_t packId = 0;
  std::int64_t optionId = 0;
};

class IPackGetAction : public virtual Actions::IScriptableActionInputOutput<std::int64_t, PackPtr> {};
class IPackGetAllAction : public virtual Actions::IScriptableActionOutput<PackList> {};
class IUserPackAddAction : public virtual Actions::IScriptableActionInputOutput<UserPackPtr, UserPackPtr> {};
class IUserPackGetAllAction : public virtual Actions::IScriptableActionOutput<UserPackList> {};
class IUserPackOpenAction : public virtual Actions::IScriptableActionInputOutput<UserPackOpenInput, UserEntityReferenceList> {};
class IUserPackPickOptionClaimAction
    : public virtual Actions::IScriptableActionInputOutput<UserPackPickOptionClaimInput, UserEntityReferencePtr> {};

class PackGetAction : public Actions::ScriptableActionInputOutput<std::int64_t, PackPtr>, public IPackGetAction {
 public:
  using Dependencies = Core::Deps<IPackDataSource>;
  explicit PackGetAction(std::shared_ptr<IPackDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<PackPtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IPackDataSource> _dataSource;
};

class PackGetAllAction : public Actions::ScriptableActionOutput<PackList>, public IPackGetAllAction {
 public:
  using Dependencies = Core::Deps<IPackDataSource>;
  explicit PackGetAllAction(std::shared_ptr<IPackDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<PackList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IPackDataSource> _dataSource;
};

class UserPackAddAction : public Actions::ScriptableActionInputOutput<UserPackPtr, UserPackPtr>, public IUserPackAddAction {
 public:
  using Dependencies = Core::Deps<Core::ICache>;
  explicit UserPackAddAction(std::shared_ptr<Core::ICache> cache) : _cache(std::move(cache)) {}

 protected:
  Engine::Task<UserPackPtr> GenerateOutputAsync(UserPackPtr pack) override;

 private:
  std::shared_ptr<Core::ICache> _cache;
};

class UserPackGetAllAction : public Actions::ScriptableActionOutput<UserPackList>, public IUserPackGetAllAction {
 public:
  using Dependencies = Core::Deps<IUserPackDataSource>;
  explicit UserPackGetAllAction(std::shared_ptr<IUserPackDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPackList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserPackDataSource> _dataSource;
};

class UserPackOpenAction : public Actions::ScriptableActionInputOutput<UserPackOpenInput, UserEntityReferenceList>,
                           public IUserPackOpenAction {
 public:
  using Dependencies = Core::Deps<IUserPackGetAllAction, IUserPackDataSource, IUserEntityReferencesAssignAction, Core::IMessageBus>;
  UserPackOpenAction(std::shared_ptr<IUserPackGetAllAction> getAllAction, std::shared_ptr<IUserPackDataSource> dataSource,
                     std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                     std::shared_ptr<Core::IMessageBus> messageBus)
      : _getAllAction(std::move(getAllAction)),
        _dataSource(std::move(dataSource)),
        _assignAction(std::move(assignAction)),
        _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<UserEntityReferenceList> GenerateOutputAsync(UserPackOpenInput input) override;

 private:
  static Engine::Task<UserEntityReferenceList> Open(std::shared_ptr<IUserPackGetAllAction> getAllAction,
                                                    std::shared_ptr<IUserPackDataSource> dataSource,
                                                    std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                                                    std::shared_ptr<Core::IMessageBus> messageBus, UserPackOpenInput input);

  std::shared_ptr<IUserPackGetAllAction> _getAllAction;
  std::shared_ptr<IUserPackDataSource> _dataSource;
  std::shared_ptr<IUserEntityReferencesAssignAction> _assignAction;
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

class UserPackPickOptionClaimAction
    : public Actions::ScriptableActionInputOutput<UserPackPickOptionClaimInput, UserEntityReferencePtr>,
      public IUserPackPickOptionClaimAction {
 public:
  using Dependencies = Core::Deps<IUserPackDataSource, IUserEntityReferencesAssignAction>;
  UserPackPickOptionClaimAction(std::shared_ptr<IUserPackDataSource> dataSource,
                                std::shared_ptr<IUserEntityReferencesAssignAction> assignAction)
      : _dataSource(std::move(dataSource)), _assignAction(std::move(assignAction)) {}

 protected:
  Engine::Task<UserEntityReferencePtr> GenerateOutputAsync(UserPackPickOptionClaimInput input) override;

 private:
  static Engine::Task<UserEntityReferencePtr> Claim(std::shared_ptr<IUserPackDataSource> dataSource,
                                                    std::shared_ptr<IUserEntityReferencesAssignAction> assignAction,
                                                    UserPackPickOptionClaimInput input);

  std::shared_ptr<IUserPackDataSource> _dataSource;
  std::shared_ptr<IUserEntityReferencesAssignAction> _assignAction;
};

}  // namespace Orvex::Content

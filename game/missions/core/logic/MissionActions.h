#pragma once
// The mission module's actions. None has validators; the handler registrator attaches the two
// publishing handlers (loaded after every read with content, claimed after every claim).
//
//   IMissionGetAllAction                    the content missions as a new array, or none
//   IMissionGetByIdAction                   the first mission with the id, or none
//   IMissionCollectionGetAllAction          the content collections as the source gives them
//   IUserMissionGetAllAction                the cached user missions not expired at the server time
//                                           read after the list arrived (the very objects), or none;
//                                           missions not started yet stay
//   IUserMissionGetByIdAction               the first of those with the id, or none
//   IUserMissionGetAllWithContentAction     both reads started together; one (user mission, mission)
//                                           pair per user mission in its order, or none without user
//                                           missions. A duplicate mission id fails with
//                                           ArgumentException, a user mission without content with
//                                           KeyNotFoundException
//   IUserMissionGetAllByCollectionTypeAction  the paired user missions whose mission lies in a
//                                           collection of one of the given types, in pair order
//   IUserMissionClaimAction                 (franchise id, user mission id): re-read with content
//                                           (re-binding the trackers), the server claim, the local
//                                           change (repeatable: progress 0; else claimed at the
//                                           server time), the grants assigned, the pair and grants
//                                           returned. An id among no current pair fails with
//                                           NotFoundException before any request
//   IUserMissionAssignFromUserEntityReferenceAction        type 17: "UserMission" deleted, read
//                                           again, UserMissionAddedMessage for the user mission with
//                                           the reference's id (none: nothing)
//   IUserMissionCollectionAssignFromUserEntityReferenceAction  type 18: "UserMission" deleted,
//                                           missions and user missions read together,
//                                           UserMissionCollectionAddedMessage with the user missions
//                                           of the granted collection (also when none)
//
// Failures of the sources pass through ProcessAsync unchanged. A refused claim changes and publishes
// nothing; a failing grant step comes after the local change, which stays, and no claimed message
// follows. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/core/data/MissionDataSources.h"
#include "game/missions/core/logic/MissionMessages.h"

namespace VNT::Missions {

struct UserMissionClaimInput {
  std::int64_t franchiseId = 0;
  std::int64_t userMissionId = 0;
};
struct UserMissionClaimOutput {
  UserMissionPair mission{};
  Orvex::Content::UserEntityReferenceList references{};
};

class IMissionGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<MissionList> {};
class IMissionGetByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, MissionPtr> {};
class IMissionCollectionGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<MissionCollectionList> {};
class IUserMissionGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<UserMissionList> {};
class IUserMissionGetByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserMissionPtr> {};
class IUserMissionGetAllWithContentAction : public virtual Orvex::Actions::IScriptableActionOutput<UserMissionPairList> {};
class IUserMissionGetAllByCollectionTypeAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::vector<std::int32_t>, UserMissionList> {};
class IUserMissionClaimAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserMissionClaimInput, UserMissionClaimOutput> {};
class IUserMissionAssignFromUserEntityReferenceAction : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};
class IUserMissionCollectionAssignFromUserEntityReferenceAction
    : public virtual Orvex::Content::IUserEntityReferenceAssignAction {};

class MissionGetAllAction : public Orvex::Actions::ScriptableActionOutput<MissionList>, public IMissionGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionDataSource>;
  explicit MissionGetAllAction(std::shared_ptr<IMissionDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MissionList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IMissionDataSource> _dataSource;
};

class MissionGetByIdAction : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, MissionPtr>,
                             public IMissionGetByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionGetAllAction>;
  explicit MissionGetByIdAction(std::shared_ptr<IMissionGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<MissionPtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IMissionGetAllAction> _getAll;
};

class MissionCollectionGetAllAction : public Orvex::Actions::ScriptableActionOutput<MissionCollectionList>,
                                      public IMissionCollectionGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMissionCollectionDataSource>;
  explicit MissionCollectionGetAllAction(std::shared_ptr<IMissionCollectionDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MissionCollectionList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IMissionCollectionDataSource> _dataSource;
};

class UserMissionGetAllAction : public Orvex::Actions::ScriptableActionOutput<UserMissionList>,
                                public IUserMissionGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissionDataSource, Orvex::Core::IServerDateTime>;
  UserMissionGetAllAction(std::shared_ptr<IUserMissionDataSource> dataSource,
                          std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _dataSource(std::move(dataSource)), _serverDateTime(std::move(serverDateTime)) {}

 protected:
  Engine::Task<UserMissionList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserMissionDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class UserMissionGetByIdAction : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserMissionPtr>,
                                 public IUserMissionGetByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissionGetAllAction>;
  explicit UserMissionGetByIdAction(std::shared_ptr<IUserMissionGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<UserMissionPtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IUserMissionGetAllAction> _getAll;
};

class UserMissionGetAllWithContentAction : public Orvex::Actions::ScriptableActionOutput<UserMissionPairList>,
                                           public IUserMissionGetAllWithContentAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissionGetAllAction, IMissionGetAllAction>;
  UserMissionGetAllWithContentAction(std::shared_ptr<IUserMissionGetAllAction> userMissions,
                                     std::shared_ptr<IMissionGetAllAction> missions)
      : _userMissions(std::move(userMissions)), _missions(std::move(missions)) {}

 protected:
  Engine::Task<UserMissionPairList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserMissionGetAllAction> _userMissions;
  std::shared_ptr<IMissionGetAllAction> _missions;
};

class UserMissionGetAllByCollectionTypeAction
    : public Orvex::Actions::ScriptableActionInputOutput<std::vector<std::int32_t>, UserMissionList>,
      public IUserMissionGetAllByCollectionTypeAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissionGetAllWithContentAction, IMissionCollectionGetAllAction>;
  UserMissionGetAllByCollectionTypeAction(std::shared_ptr<IUserMissionGetAllWithContentAction> withContent,
                                          std::shared_ptr<IMissionCollectionGetAllAction> collections)
      : _withContent(std::move(withContent)), _collections(std::move(collections)) {}

 protected:
  Engine::Task<UserMissionList> GenerateOutputAsync(std::vector<std::int32_t> types) override;

 private:
  std::shared_ptr<IUserMissionGetAllWithContentAction> _withContent;
  std::shared_ptr<IMissionCollectionGetAllAction> _collections;
};

class UserMissionClaimAction : public Orvex::Actions::ScriptableActionInputOutput<UserMissionClaimInput, UserMissionClaimOutput>,
                               public IUserMissionClaimAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserEntityReferencesAssignAction, IUserMissionGetAllWithContentAction,
                                         IUserMissionDataSource, Orvex::Core::IServerDateTime>;
  UserMissionClaimAction(std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assign,
                         std::shared_ptr<IUserMissionGetAllWithContentAction> withContent,
                         std::shared_ptr<IUserMissionDataSource> dataSource,
                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _assign(std::move(assign)),
        _withContent(std::move(withContent)),
        _dataSource(std::move(dataSource)),
        _serverDateTime(std::move(serverDateTime)) {}

 protected:
  Engine::Task<UserMissionClaimOutput> GenerateOutputAsync(UserMissionClaimInput input) override;

 private:
  std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> _assign;
  std::shared_ptr<IUserMissionGetAllWithContentAction> _withContent;
  std::shared_ptr<IUserMissionDataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class UserMissionAssignFromUserEntityReferenceAction
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>,
      public IUserMissionAssignFromUserEntityReferenceAction {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::ICache, IUserMissionGetAllAction, Orvex::Core::IMessageBus>;
  UserMissionAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Core::ICache> cache,
                                                 std::shared_ptr<IUserMissionGetAllAction> userMissions,
                                                 std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _cache(std::move(cache)), _userMissions(std::move(userMissions)), _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<IUserMissionGetAllAction> _userMissions;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

class UserMissionCollectionAssignFromUserEntityReferenceAction
    : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserEntityReferenceAssignInput>,
      public IUserMissionCollectionAssignFromUserEntityReferenceAction {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::ICache, IUserMissionGetAllAction, IMissionGetAllAction, Orvex::Core::IMessageBus>;
  UserMissionCollectionAssignFromUserEntityReferenceAction(std::shared_ptr<Orvex::Core::ICache> cache,
                                                           std::shared_ptr<IUserMissionGetAllAction> userMissions,
                                                           std::shared_ptr<IMissionGetAllAction> missions,
                                                           std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _cache(std::move(cache)),
        _userMissions(std::move(userMissions)),
        _missions(std::move(missions)),
        _messageBus(std::move(messageBus)) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserEntityReferenceAssignInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
  std::shared_ptr<IUserMissionGetAllAction> _userMissions;
  std::shared_ptr<IMissionGetAllAction> _missions;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace VNT::Missions

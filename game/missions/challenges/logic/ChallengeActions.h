#pragma once
// The challenge module's reads, squad actions and completion. None has validators; the handler
// registrator publishes UserChallengeProgressUpdatedMessage after every save and
// UserChallengeProgressRemoveAllMessage after every clearing.
//
//   IChallengeGetAllAction           the content challenges
//   IChallengeGetByIdAction          the first with the id through the get-all's pipeline, or none
//   IUserChallengeProgressGetAction  the stored squad of a challenge (a new object each call)
//   IUserChallengeProgressGetAllAction  one squad per content challenge, in content order
//   IUserChallengeProgressSaveAction stores and answers the progress
//   IUserChallengeProgressUpdateAction  (challenge, slot): slots of that index or of that owned
//                                    entity dropped, the slot appended, saved (a card placed again
//                                    moves; a slot holds one card)
//   IUserChallengeProgressRemoveAction  (challenge, owned ids): their slots dropped, saved (also
//                                    when nothing changed)
//   IUserChallengeProgressRemoveAllAction  the slots emptied, saved
//   IUserChallengeCompleteAction     (owner, challenge, user mission, squad), in order: the
//                                    challenge and user mission read together; the mission
//                                    content; the POST with the owned ids; the grants assigned to
//                                    the owner; each handed-in entity removed by the remove handler
//                                    of its type (none: skipped); UserChallengeCompletedMessage; the
//                                    user mission marked in place (repeatable: progress and
//                                    claimed 0; else progress = threshold, claimed at the device's
//                                    UTC second); UserMissionClaimedMessage; the squad cleared; the
//                                    grants answered
//
// Completion: a user mission or mission content that cannot be found fails with NotFoundException
// before the POST; a refused POST changes nothing; a failure after the server answered stops the
// remaining local steps, without rollback. Every save runs the save action through its pipeline.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionFactory.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/economy/logic/SellActions.h"
#include "game/missions/challenges/data/ChallengeDataSources.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/core/logic/MissionActions.h"

namespace VNT::Missions {

struct UserChallengeProgressUpdateInput {
  std::int64_t challengeId = 0;
  ChallengeSlot slot{};
};
struct UserChallengeProgressRemoveInput {
  std::int64_t challengeId = 0;
  std::vector<std::int64_t> ownedEntityIds{};
};
struct UserChallengeCompleteInput {
  std::int64_t ownerId = 0;  // the current franchise
  std::int64_t challengeId = 0;
  std::int64_t userMissionId = 0;
  EntityList entities{};
};

using ProgressList = std::vector<UserChallengeProgressPtr>;

class IChallengeGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<ChallengeList> {};
class IChallengeGetByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, ChallengePtr> {};
class IUserChallengeProgressGetAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr> {};
class IUserChallengeProgressGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<ProgressList> {};
class IUserChallengeProgressSaveAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserChallengeProgressPtr, UserChallengeProgressPtr> {};
class IUserChallengeProgressUpdateAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserChallengeProgressUpdateInput, UserChallengeProgressPtr> {};
class IUserChallengeProgressRemoveAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserChallengeProgressRemoveInput, UserChallengeProgressPtr> {};
class IUserChallengeProgressRemoveAllAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr> {};
class IUserChallengeCompleteAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserChallengeCompleteInput, Orvex::Content::UserEntityReferenceList> {};

class ChallengeGetAllAction : public Orvex::Actions::ScriptableActionOutput<ChallengeList>, public IChallengeGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeDataSource>;
  explicit ChallengeGetAllAction(std::shared_ptr<IChallengeDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ChallengeList> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IChallengeDataSource> _dataSource;
};

class ChallengeGetByIdAction : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, ChallengePtr>,
                               public IChallengeGetByIdAction {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeGetAllAction>;
  explicit ChallengeGetByIdAction(std::shared_ptr<IChallengeGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<ChallengePtr> GenerateOutputAsync(std::int64_t id) override;

 private:
  std::shared_ptr<IChallengeGetAllAction> _getAll;
};

class UserChallengeProgressGetAction : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr>,
                                       public IUserChallengeProgressGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressDataSource>;
  explicit UserChallengeProgressGetAction(std::shared_ptr<IUserChallengeProgressDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(std::int64_t id) override { return _dataSource->GetAsync(id); }

 private:
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
};

class UserChallengeProgressGetAllAction : public Orvex::Actions::ScriptableActionOutput<ProgressList>,
                                          public IUserChallengeProgressGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeGetAllAction, IUserChallengeProgressDataSource>;
  UserChallengeProgressGetAllAction(std::shared_ptr<IChallengeGetAllAction> challenges,
                                    std::shared_ptr<IUserChallengeProgressDataSource> dataSource)
      : _challenges(std::move(challenges)), _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ProgressList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IChallengeGetAllAction> _challenges;
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
};

class UserChallengeProgressSaveAction
    : public Orvex::Actions::ScriptableActionInputOutput<UserChallengeProgressPtr, UserChallengeProgressPtr>,
      public IUserChallengeProgressSaveAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressDataSource>;
  explicit UserChallengeProgressSaveAction(std::shared_ptr<IUserChallengeProgressDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(UserChallengeProgressPtr progress) override;

 private:
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
};

class UserChallengeProgressUpdateAction
    : public Orvex::Actions::ScriptableActionInputOutput<UserChallengeProgressUpdateInput, UserChallengeProgressPtr>,
      public IUserChallengeProgressUpdateAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressDataSource, IUserChallengeProgressSaveAction>;
  UserChallengeProgressUpdateAction(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                    std::shared_ptr<IUserChallengeProgressSaveAction> save)
      : _dataSource(std::move(dataSource)), _save(std::move(save)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(UserChallengeProgressUpdateInput input) override;

 private:
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
  std::shared_ptr<IUserChallengeProgressSaveAction> _save;
};

class UserChallengeProgressRemoveAction
    : public Orvex::Actions::ScriptableActionInputOutput<UserChallengeProgressRemoveInput, UserChallengeProgressPtr>,
      public IUserChallengeProgressRemoveAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressDataSource, IUserChallengeProgressSaveAction>;
  UserChallengeProgressRemoveAction(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                    std::shared_ptr<IUserChallengeProgressSaveAction> save)
      : _dataSource(std::move(dataSource)), _save(std::move(save)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(UserChallengeProgressRemoveInput input) override;

 private:
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
  std::shared_ptr<IUserChallengeProgressSaveAction> _save;
};

class UserChallengeProgressRemoveAllAction
    : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr>,
      public IUserChallengeProgressRemoveAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserChallengeProgressDataSource, IUserChallengeProgressSaveAction>;
  UserChallengeProgressRemoveAllAction(std::shared_ptr<IUserChallengeProgressDataSource> dataSource,
                                       std::shared_ptr<IUserChallengeProgressSaveAction> save)
      : _dataSource(std::move(dataSource)), _save(std::move(save)) {}

 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(std::int64_t challengeId) override;

 private:
  std::shared_ptr<IUserChallengeProgressDataSource> _dataSource;
  std::shared_ptr<IUserChallengeProgressSaveAction> _save;
};

class UserChallengeCompleteAction
    : public Orvex::Actions::ScriptableActionInputOutput<UserChallengeCompleteInput, Orvex::Content::UserEntityReferenceList>,
      public IUserChallengeCompleteAction {
 public:
  struct Parts {
    std::shared_ptr<IChallengeGetByIdAction> challenge;
    std::shared_ptr<IUserMissionGetByIdAction> userMission;
    std::shared_ptr<IMissionGetByIdAction> mission;
    std::shared_ptr<IUserChallengeDataSource> dataSource;
    std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assign;
    std::shared_ptr<Orvex::Economy::EntityRemoveHandlerTable> removeHandlers;
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus;
    std::shared_ptr<IUserChallengeProgressRemoveAllAction> removeAll;
  };
  using Dependencies =
      Orvex::Core::Deps<IChallengeGetByIdAction, IUserMissionGetByIdAction, IMissionGetByIdAction, IUserChallengeDataSource,
                        Orvex::Content::IUserEntityReferencesAssignAction, Orvex::Economy::EntityRemoveHandlerTable,
                        Orvex::Core::IMessageBus, IUserChallengeProgressRemoveAllAction>;
  UserChallengeCompleteAction(std::shared_ptr<IChallengeGetByIdAction> challenge, std::shared_ptr<IUserMissionGetByIdAction> userMission,
                              std::shared_ptr<IMissionGetByIdAction> mission, std::shared_ptr<IUserChallengeDataSource> dataSource,
                              std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> assign,
                              std::shared_ptr<Orvex::Economy::EntityRemoveHandlerTable> removeHandlers,
                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<IUserChallengeProgressRemoveAllAction> removeAll)
      : _parts{std::move(challenge), std::move(userMission), std::move(mission), std::move(dataSource),
               std::move(assign),    std::move(removeHandlers), std::move(messageBus), std::move(removeAll)} {}

 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(UserChallengeCompleteInput input) override;

 private:
  Parts _parts;
};

}  // namespace VNT::Missions

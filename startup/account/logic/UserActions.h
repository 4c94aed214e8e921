#pragma once
// The account's user actions. Each one's own work is one call of IUserDataSource (the cached one),
// except the logo change, which is local. Validators and handlers are attached at start-up
// (VNTAccountScriptableActionHandlerRegistrator.h).
#include <cstdint>
#include <memory>
#include <string>

#include "startup/account/data/IUserDataSource.h"
#include "startup/account/logic/AccountActionInputs.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

using Orvex::Actions::IScriptableActionInputOutput;
using Orvex::Actions::IScriptableActionOutput;
using Orvex::Actions::ScriptableActionInputOutput;
using Orvex::Actions::ScriptableActionOutput;

class IUserGetCurrentAction : public virtual IScriptableActionOutput<UserPtr> {};
class IUserGetByIdAction : public virtual IScriptableActionInputOutput<std::int64_t, UserPtr> {};
class IUserGetByFranchiseAction : public virtual IScriptableActionInputOutput<std::int64_t, UserPtr> {};
class IUserCreateAction : public virtual IScriptableActionInputOutput<std::string, UserPtr> {};
class IUserChangeNameAction : public virtual IScriptableActionInputOutput<UserChangeNameInput, UserPtr> {};
class IUserLogoChangeAction : public virtual IScriptableActionInputOutput<UserLogoChangeInput, UserPtr> {};
class IUserDeleteAction : public virtual IScriptableActionOutput<bool> {};

namespace internal {
// The base of the actions whose work is a call of the user source.
class UserSourceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserDataSource>;
  explicit UserSourceAction(std::shared_ptr<IUserDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  std::shared_ptr<IUserDataSource> _dataSource;
};
}  // namespace internal

class UserGetCurrentAction final : public ScriptableActionOutput<UserPtr>,
                                   public IUserGetCurrentAction,
                                   internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync() override { return _dataSource->GetCurrentAsync(); }
};

class UserGetByIdAction final : public ScriptableActionInputOutput<std::int64_t, UserPtr>,
                                public IUserGetByIdAction,
                                internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync(std::int64_t userId) override { return _dataSource->GetAsync(userId); }
};

class UserGetByFranchiseAction final : public ScriptableActionInputOutput<std::int64_t, UserPtr>,
                                       public IUserGetByFranchiseAction,
                                       internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync(std::int64_t franchiseId) override {
    return _dataSource->GetByFranchiseAsync(franchiseId);
  }
};

class UserCreateAction final : public ScriptableActionInputOutput<std::string, UserPtr>,
                               public IUserCreateAction,
                               internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync(std::string name) override { return _dataSource->CreateAsync(std::move(name)); }
};

class UserChangeNameAction final : public ScriptableActionInputOutput<UserChangeNameInput, UserPtr>,
                                   public IUserChangeNameAction,
                                   internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync(UserChangeNameInput input) override {
    return _dataSource->ChangeNameAsync(input.userId, input.franchiseId, std::move(input.name));
  }
};

// Mended: the deletion counts only when the server confirmed it (200 or 204). Anything else fails
// the run with InvalidOperationException, so the handlers do not wipe the preferences or publish
// UserDeletedMessage for an account that still exists, and the settings screen can recover.
class UserDeleteAction final : public ScriptableActionOutput<bool>, public IUserDeleteAction, internal::UserSourceAction {
 public:
  using UserSourceAction::Dependencies;
  using UserSourceAction::UserSourceAction;

 protected:
  Engine::Task<bool> GenerateOutputAsync() override;
};

// Sets `logoId` of the current user (the cached, shared record) to the input's logo and returns that
// user; no request is made and `userId` is not looked at. The server side of a logo change is the
// collectible activation.
class UserLogoChangeAction final : public ScriptableActionInputOutput<UserLogoChangeInput, UserPtr>,
                                   public IUserLogoChangeAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserGetCurrentAction>;
  explicit UserLogoChangeAction(std::shared_ptr<IUserGetCurrentAction> getCurrent) : _getCurrent(std::move(getCurrent)) {}

 protected:
  Engine::Task<UserPtr> GenerateOutputAsync(UserLogoChangeInput input) override;

 private:
  std::shared_ptr<IUserGetCurrentAction> _getCurrent;
};

}  // namespace VNT::Account

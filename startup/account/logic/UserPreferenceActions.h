#pragma once
// The server-stored preferences of the signed-in user. Names compare exactly (case-sensitive).
//   get-all  the cached list as a new array (none stays none);
//   get      runs get-all (its validators and handlers too) and gives the first of that name;
//   save     the first of that name with the same value is returned without a request; with
//            another value it is updated by id; no such name (or no list) adds it.
#include <memory>
#include <string>

#include "startup/account/data/IUserPreferenceDataSource.h"
#include "startup/account/logic/AccountActionInputs.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

class IUserPreferenceGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<UserPreferenceList> {};
class IUserPreferenceGetAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::string, UserPreferencePtr> {};
class IUserPreferenceSaveAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserPreferenceSaveInput, UserPreferencePtr> {};

class UserPreferenceGetAllAction final : public Orvex::Actions::ScriptableActionOutput<UserPreferenceList>,
                                         public IUserPreferenceGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPreferenceDataSource>;
  explicit UserPreferenceGetAllAction(std::shared_ptr<IUserPreferenceDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPreferenceList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IUserPreferenceDataSource> _dataSource;
};

class UserPreferenceGetAction final : public Orvex::Actions::ScriptableActionInputOutput<std::string, UserPreferencePtr>,
                                      public IUserPreferenceGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPreferenceGetAllAction>;
  explicit UserPreferenceGetAction(std::shared_ptr<IUserPreferenceGetAllAction> getAll) : _getAll(std::move(getAll)) {}

 protected:
  Engine::Task<UserPreferencePtr> GenerateOutputAsync(std::string key) override;

 private:
  std::shared_ptr<IUserPreferenceGetAllAction> _getAll;
};

class UserPreferenceSaveAction final
    : public Orvex::Actions::ScriptableActionInputOutput<UserPreferenceSaveInput, UserPreferencePtr>,
      public IUserPreferenceSaveAction {
 public:
  using Dependencies = Orvex::Core::Deps<IUserPreferenceDataSource>;
  explicit UserPreferenceSaveAction(std::shared_ptr<IUserPreferenceDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<UserPreferencePtr> GenerateOutputAsync(UserPreferenceSaveInput input) override;

 private:
  std::shared_ptr<IUserPreferenceDataSource> _dataSource;
};

}  // namespace VNT::Account

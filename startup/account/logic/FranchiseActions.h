/*
 * Offers reading, creating and renaming franchises as actions, each behind its own interface. A
 * run enters GenerateOutputAsync, which passes the input to the data source held by a small common
 * base. Three actions return the source's task unchanged; the lookup by user also has to pick one
 * record from a list, so its body is in AccountActions.cpp. The actions keep no state of their own
 * between runs beyond that shared source.
 */
#pragma once
// The account's franchise actions, each over IFranchiseDataSource (the cached one).
#include <cstdint>
#include <memory>
#include <string>

#include "startup/account/data/IFranchiseDataSource.h"
#include "startup/account/logic/AccountActionInputs.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"

namespace VNT::Account {

class IFranchiseGetByIdAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, FranchisePtr> {};
// Has the same input and output types as the lookup by id, but the number is a user id. The
// compiler cannot catch a mix-up; only the interface type tells the two apart.
class IFranchiseGetByUserAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, FranchisePtr> {};
class IFranchiseCreateAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<FranchiseCreateInput, FranchisePtr> {};
class IFranchiseChangeNameAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<FranchiseChangeNameInput, FranchisePtr> {};

namespace internal {
// The actions inherit this privately, so each one republishes Dependencies with a
// using-declaration. Dependencies names the constructor's parameter type; change the two together.
class FranchiseSourceAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFranchiseDataSource>;
  explicit FranchiseSourceAction(std::shared_ptr<IFranchiseDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  std::shared_ptr<IFranchiseDataSource> _dataSource;
};
}  // namespace internal

class FranchiseGetByIdAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, FranchisePtr>,
                                     public IFranchiseGetByIdAction,
                                     internal::FranchiseSourceAction {
 public:
  using FranchiseSourceAction::Dependencies;
  using FranchiseSourceAction::FranchiseSourceAction;

 protected:
  Engine::Task<FranchisePtr> GenerateOutputAsync(std::int64_t franchiseId) override {
    // The task is returned, not awaited, so no coroutine here has to keep the action alive across
    // a wait.
    return _dataSource->GetAsync(franchiseId);
  }
};

// The first franchise of the user's list; none for an empty or absent list.
class FranchiseGetByUserAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, FranchisePtr>,
                                       public IFranchiseGetByUserAction,
                                       internal::FranchiseSourceAction {
 public:
  using FranchiseSourceAction::Dependencies;
  using FranchiseSourceAction::FranchiseSourceAction;

 protected:
  // The integer argument selects the GetAllAsync overload for one user's list; a vector would
  // select the batch by franchise ids. If user 42's list holds franchises 7 and 9 in that order,
  // the result is 7, as nothing sorts the list.
  Engine::Task<FranchisePtr> GenerateOutputAsync(std::int64_t userId) override;
};

// Creates the franchise with the fixed style kFixedStyleId, whatever `styleId` the input holds:
// account creation applies the chosen style afterwards through the collectible activation.
class FranchiseCreateAction final
    : public Orvex::Actions::ScriptableActionInputOutput<FranchiseCreateInput, FranchisePtr>,
      public IFranchiseCreateAction,
      internal::FranchiseSourceAction {
 public:
  static constexpr std::int32_t kFixedStyleId = 2147483646;

  using FranchiseSourceAction::Dependencies;
  using FranchiseSourceAction::FranchiseSourceAction;

 protected:
  Engine::Task<FranchisePtr> GenerateOutputAsync(FranchiseCreateInput input) override {
    // An input of user 42, "Harbor Hawks" and style 5 calls CreateAsync(42, "Harbor Hawks",
    // 2147483646); the 5 goes no further.
    return _dataSource->CreateAsync(input.userId, std::move(input.name), kFixedStyleId);
  }
};

// No franchise id is taken, only the owner's. Passing franchise id 7 would compile and be treated
// as user 7.
class FranchiseChangeNameAction final
    : public Orvex::Actions::ScriptableActionInputOutput<FranchiseChangeNameInput, FranchisePtr>,
      public IFranchiseChangeNameAction,
      internal::FranchiseSourceAction {
 public:
  using FranchiseSourceAction::Dependencies;
  using FranchiseSourceAction::FranchiseSourceAction;

 protected:
  Engine::Task<FranchisePtr> GenerateOutputAsync(FranchiseChangeNameInput input) override {
    // The input is this call's own copy, so its name can be moved out.
    return _dataSource->ChangeNameAsync(input.userId, std::move(input.name));
  }
};

}  // namespace VNT::Account

#pragma once
// Action groups: an action whose work is to run its member actions together and wait for all of
// them. To callers a group is an ordinary action without output, with its own handlers (and, for
// the input kind, its own validators), which run once after every member has finished.
//
//   class IUserPreloadGroup : public virtual IScriptableActionGroupVoid {};
//   class UserPreloadGroup : public ScriptableActionGroupVoid, public IUserPreloadGroup {};
//   group->innerActions.push_back(container.Resolve<IUserGetAction>());  // the group builder does this
//
// A run calls every member's ProcessAsync in list order, each running until it first has to wait
// before the next is called, then waits for all of them. The first member failure (or
// cancellation) fails the group at once with that very exception, while the other members run on
// to their own end, handlers included; nothing of theirs is reported afterwards. Members' outputs
// are dropped.
//
// Members are held without their types, so each is wrapped when appended: an ActionGroupMember
// converts implicitly from a shared pointer to any action with output (an ActionGroupInputMember
// from any action taking the group's input, with any output) and keeps the call of its run. Other
// shapes (no output, another input type, groups) are refused at compile time.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Actions {

namespace internal {
// Deduce a member's output type from its action interface (derived-to-base deduction, so a feature
// interface or a concrete action works as well as the interface itself). Never called.
template <class TOutput>
TOutput OutputOf(IScriptableActionOutput<TOutput>*);
template <class TInput>
struct InputOutputOf {
  template <class TOutput>
  static TOutput Of(IScriptableActionInputOutput<TInput, TOutput>*);
};

template <class TOutput>
Task<void> DropOutput(Task<TOutput> run) {
  co_await run;
}

// The outcome of an empty member (the builder appends empty elements unchanged).
Task<void> EmptyMemberRun();

// Runs one member without letting it throw at the call: a throw counts as that member's failure,
// so the later members are still started.
template <class Run, class... Args>
Task<void> StartMember(const Run& run, Args&&... args) noexcept {
  if (!run) return EmptyMemberRun();
  try {
    return run(std::forward<Args>(args)...);
  } catch (...) {
    return Task<void>::FromException(std::current_exception());
  }
}
}  // namespace internal

template <class TAction>
concept OutputAction = requires(TAction* action) { internal::OutputOf(action); };

template <class TAction, class TInput>
concept InputOutputAction = requires(TAction* action) { internal::InputOutputOf<TInput>::Of(action); };

// A member of a group without input: an IScriptableActionOutput<TOutput> of any TOutput.
class ActionGroupMember {
 public:
  template <OutputAction TAction>
  ActionGroupMember(std::shared_ptr<TAction> member)  // implicit: members are appended as resolved
      : action_(member) {
    using TOutput = decltype(internal::OutputOf(std::declval<TAction*>()));
    std::shared_ptr<IScriptableActionOutput<TOutput>> typed = std::move(member);
    if (typed) run_ = [typed] { return internal::DropOutput(typed->ProcessAsync()); };
  }

  const std::shared_ptr<IScriptableAction>& Action() const noexcept { return action_; }

  // The member's own ProcessAsync, its output dropped. Never throws at the call.
  Task<void> ProcessAsync() const noexcept { return internal::StartMember(run_); }

 private:
  std::shared_ptr<IScriptableAction> action_;
  std::function<Task<void>()> run_;
};

// A member of a group with input: an IScriptableActionInputOutput<TInput, TOutput> of any TOutput.
template <class TInput>
class ActionGroupInputMember {
 public:
  template <class TAction>
    requires InputOutputAction<TAction, TInput>
  ActionGroupInputMember(std::shared_ptr<TAction> member)  // implicit: members are appended as resolved
      : action_(member) {
    using TOutput = decltype(internal::InputOutputOf<TInput>::Of(std::declval<TAction*>()));
    std::shared_ptr<IScriptableActionInputOutput<TInput, TOutput>> typed = std::move(member);
    if (typed) run_ = [typed](TInput input) { return internal::DropOutput(typed->ProcessAsync(std::move(input))); };
  }

  const std::shared_ptr<IScriptableAction>& Action() const noexcept { return action_; }

  // The member's own ProcessAsync with `input`, its output dropped. Never throws at the call.
  Task<void> ProcessAsync(TInput input) const noexcept { return internal::StartMember(run_, std::move(input)); }

 private:
  std::shared_ptr<IScriptableAction> action_;
  std::function<Task<void>(TInput)> run_;
};

class ScriptableActionGroupVoid : public ScriptableActionVoid, public virtual IScriptableActionGroupVoid {
 public:
  using InnerAction = ActionGroupMember;

  // In run order; filled at start-up and only read afterwards. Duplicates run once per listing.
  std::vector<ActionGroupMember> innerActions;

 protected:
  ScriptableActionGroupVoid() = default;
  // A subclass may override this to do work of its own instead of running members.
  Task<void> GenerateOutputAsync() override;
};

template <class TInput>
class ScriptableActionGroupInputVoid : public ScriptableActionInputVoid<TInput>,
                                       public virtual IScriptableActionGroupInputVoid<TInput> {
 public:
  using InnerAction = ActionGroupInputMember<TInput>;

  // In run order; filled at start-up and only read afterwards. Duplicates run once per listing.
  std::vector<ActionGroupInputMember<TInput>> innerActions;

 protected:
  ScriptableActionGroupInputVoid() = default;

  // Every member receives the group's input unchanged. A subclass may override this to do work of
  // its own instead of running members.
  Task<void> GenerateOutputAsync(TInput input) override {
    // The list as it stands now: a member's run must not be able to disturb this walk.
    const std::vector<ActionGroupInputMember<TInput>> members = innerActions;
    std::vector<Task<void>> runs;
    runs.reserve(members.size());
    for (const auto& member : members) runs.push_back(member.ProcessAsync(input));
    co_await Engine::WhenAll(std::move(runs));
  }
};

}  // namespace Orvex::Actions

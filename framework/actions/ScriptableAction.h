#pragma once
// Actions: every business operation of the client is one action object, reached through its
// feature interface and run with ProcessAsync.
//
//   class IUserCreateAction : public virtual IScriptableActionInputOutput<std::string, std::shared_ptr<User>> {};
//   class UserCreateAction : public ScriptableActionInputOutput<std::string, std::shared_ptr<User>>,
//                            public IUserCreateAction {
//    public:
//     using Dependencies = Core::Deps<IUserDataSource>;
//     explicit UserCreateAction(std::shared_ptr<IUserDataSource> source);
//    protected:
//     Task<std::shared_ptr<User>> GenerateOutputAsync(std::string name) override;  // the action's own work
//   };
//
// Feature interfaces derive *virtually* from their action interface, so that the base's
// implementation serves them. Actions are container singletons; their `validators` and `handlers`
// lists are filled at start-up by the registration builders and only read afterwards.
//
// A run (ProcessAsync): validators in list order (the first false ends the run quietly with the
// default output and no error), then the work, then each handler in list order, each awaited
// before the next. Any failure ends the run and fails the returned Task with the very same
// exception; nothing is thrown at the call. A run whose steps all complete at once has completed
// when ProcessAsync returns. Runs keep no state in the action, so they may overlap.
//
// Cost: steps that complete at once are taken in the call itself, without a coroutine of the run's
// own, and such a run returns its work's own Task. A validator or handler that answers at once
// returns Engine::CompletedTask(bool) or Engine::CompletedTask() and then costs no frame and no
// allocation; only the first step that waits hands the rest of the run to a coroutine.
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace Orvex::Core {
class DependencyContainer;
}

namespace Orvex::Actions {

using Engine::Task;

// Marker of every action interface.
class IScriptableAction {
 public:
  virtual ~IScriptableAction() = default;
};

class IScriptableActionVoid : public virtual IScriptableAction {
 public:
  virtual Task<void> ProcessAsync() = 0;
};

template <class TOutput>
class IScriptableActionOutput : public virtual IScriptableAction {
 public:
  virtual Task<TOutput> ProcessAsync() = 0;
};

template <class TInput>
class IScriptableActionInputVoid : public virtual IScriptableAction {
 public:
  virtual Task<bool> ValidateAsync(TInput input) = 0;
  virtual Task<void> ProcessAsync(TInput input) = 0;
};

template <class TInput, class TOutput>
class IScriptableActionInputOutput : public virtual IScriptableAction {
 public:
  virtual Task<bool> ValidateAsync(TInput input) = 0;
  virtual Task<TOutput> ProcessAsync(TInput input) = 0;
};

class IScriptableActionGroupVoid : public virtual IScriptableActionVoid {};

template <class TInput>
class IScriptableActionGroupInputVoid : public virtual IScriptableActionInputVoid<TInput> {};

// A side effect of a run. IScriptableActionHandler<> receives nothing; IScriptableActionHandler<T>
// receives the run's output (the very value the caller gets), never the input. One class may
// implement several of these contracts.
template <class TOutput = void>
class IScriptableActionHandler {
 public:
  virtual ~IScriptableActionHandler() = default;
  virtual Task<void> HandleAsync(TOutput output) = 0;
};

template <>
class IScriptableActionHandler<void> {
 public:
  virtual ~IScriptableActionHandler() = default;
  virtual Task<void> HandleAsync() = 0;
};

// True lets the run go on; false ends it quietly; a failure (a validation exception carrying a
// reason) ends it as a failure.
template <class TInput>
class IScriptableActionValidator {
 public:
  virtual ~IScriptableActionValidator() = default;
  virtual Task<bool> ValidateAsync(TInput input) = 0;
};

// Marks a long-lived message listener, and the registry that keeps them alive.
class IScriptableEventListener {
 public:
  virtual ~IScriptableEventListener() = default;
};
class IScriptableEventListenerRegistry {
 public:
  virtual ~IScriptableEventListenerRegistry() = default;
};

// A module's wiring of validators, handlers, groups and listeners, called once at start-up with the
// global container after every dependency registrator ran.
class IOrvexScriptableActionHandlerRegistrator {
 public:
  virtual ~IOrvexScriptableActionHandlerRegistrator() = default;
  virtual void RegisterHandlers(Core::DependencyContainer& registrator) = 0;
};

template <class TInput>
using ValidatorList = std::vector<std::shared_ptr<IScriptableActionValidator<TInput>>>;
template <class TOutput>
using HandlerList = std::vector<std::shared_ptr<IScriptableActionHandler<TOutput>>>;

namespace internal {
// Calls one step; a throw at the call becomes the step's failed Task, as it would inside a coroutine.
template <class R, class F>
Task<R> CallStep(F&& call) {
  try {
    return call();
  } catch (...) {
    return Task<R>::FromException(std::current_exception());
  }
}

// Takes validators from `next` on while they answer at once. Nothing when every one passed; else
// the step that ended the walk: pending (the walk goes on at `next`), failed, or false.
template <class TInput>
std::optional<Task<bool>> ValidateNow(const ValidatorList<TInput>& validators, size_t& next, const TInput& input) {
  while (next < validators.size()) {
    Task<bool> step = CallStep<bool>([&] { return validators[next]->ValidateAsync(input); });
    ++next;
    if (!step.IsCompletedSuccessfully() || !step.Result()) return step;
  }
  return std::nullopt;
}

// The rest of a validation whose step before `next` did not complete at once. It takes the list
// by value, so a run that waits does not depend on the action (or its list) outliving it.
template <class TInput>
Task<bool> FinishValidators(ValidatorList<TInput> validators, size_t next, Task<bool> waiting, TInput input) {
  bool passed = co_await waiting;
  if (!passed) co_return false;
  for (size_t i = next; i < validators.size(); ++i) {
    passed = co_await validators[i]->ValidateAsync(input);
    if (!passed) co_return false;
  }
  co_return true;
}

// The validation of every input action: list order, the first false ends it. Steps that complete
// at once are taken here, without a coroutine; the first that waits hands the rest over.
template <class TInput>
Task<bool> RunValidators(const ValidatorList<TInput>& validators, const TInput& input) {
  size_t next = 0;
  std::optional<Task<bool>> stop = ValidateNow(validators, next, input);
  if (!stop) return Engine::CompletedTask(true);
  if (!stop->IsCompleted()) return FinishValidators<TInput>(validators, next, std::move(*stop), input);
  if (!stop->IsCompletedSuccessfully()) return std::move(*stop);  // its failure, unchanged
  return Engine::CompletedTask(false);
}

// Handlers from `next` on while they complete at once. Nothing when all of them succeeded; else
// the step that ended the walk: pending (the walk goes on at `next`) or failed.
template <class TOutput>
std::optional<Task<void>> HandleNow(const HandlerList<TOutput>& handlers, size_t& next, const TOutput& output) {
  while (next < handlers.size()) {
    Task<void> step = CallStep<void>([&] { return handlers[next]->HandleAsync(output); });
    ++next;
    if (!step.IsCompletedSuccessfully()) return step;
  }
  return std::nullopt;
}
std::optional<Task<void>> HandleNow(const HandlerList<void>& handlers, size_t& next);

// The handlers from `next` on, once `waiting` (the one before) is done; then the run's output.
template <class TOutput>
Task<TOutput> AwaitHandlers(const HandlerList<TOutput>* handlers, size_t next, Task<void> waiting, TOutput output) {
  co_await waiting;
  for (size_t i = next; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync(output);
  co_return output;
}

// The work that did not complete at once, then every handler.
template <class TOutput>
Task<TOutput> AwaitWork(const HandlerList<TOutput>* handlers, Task<TOutput> work) {
  TOutput output = co_await work;
  for (size_t i = 0; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync(output);
  co_return output;
}

// What a run returns once its work was called: the handlers run at once as far as they complete at
// once. A run done at once returns the work's own Task, so it costs no frame and no outcome of its own.
template <class TOutput>
Task<TOutput> HandleOutput(const HandlerList<TOutput>* handlers, Task<TOutput> work) {
  if (!work.IsCompleted()) return AwaitWork(handlers, std::move(work));
  if (!work.IsCompletedSuccessfully() || handlers->empty()) return work;
  TOutput output = work.Result();
  size_t next = 0;
  std::optional<Task<void>> stop = HandleNow(*handlers, next, output);
  if (!stop) return work;
  if (stop->IsCompleted()) return Task<TOutput>::FromException(stop->Exception());
  return AwaitHandlers(handlers, next, std::move(*stop), std::move(output));
}
Task<void> HandleOutput(const HandlerList<void>* handlers, Task<void> work);

// A run whose validation waits: the rest of it, as one coroutine.
// gcc 12 takes the frame of this coroutine for a type of external linkage when an action's types live
// in an unnamed namespace (tests' actions), and warns of its fields; the frame is local to the
// instantiation like the function itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
template <class TInput, class TOutput, class Work>
Task<TOutput> AwaitValidation(const ValidatorList<TInput>* validators, const HandlerList<TOutput>* handlers,
                              Work work, size_t next, Task<bool> waiting, TInput input) {
  Task<bool> validation = FinishValidators<TInput>(*validators, next, std::move(waiting), input);
  bool valid = co_await validation;
  if constexpr (std::is_void_v<TOutput>) {
    if (!valid) co_return;
    Task<void> run = work(std::move(input));
    co_await run;
    for (size_t i = 0; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync();
  } else {
    if (!valid) co_return TOutput{};
    Task<TOutput> run = work(std::move(input));
    TOutput output = co_await run;
    for (size_t i = 0; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync(output);
    co_return output;
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A run of an input action: validators, work, handlers, each taken at once while it completes at
// once; the first step that waits hands the rest to a coroutine.
template <class TInput, class TOutput, class Work>
Task<TOutput> ProcessInput(const ValidatorList<TInput>* validators, const HandlerList<TOutput>* handlers, Work work,
                           TInput input) {
  size_t next = 0;
  std::optional<Task<bool>> stop = ValidateNow(*validators, next, input);
  if (stop) {
    if (!stop->IsCompleted())
      return AwaitValidation<TInput, TOutput>(validators, handlers, work, next, std::move(*stop), std::move(input));
    if (!stop->IsCompletedSuccessfully()) return Task<TOutput>::FromException(stop->Exception());
    if constexpr (std::is_void_v<TOutput>) return Engine::CompletedTask();
    else return Task<TOutput>::FromResult(TOutput{});  // a validator said no
  }
  return HandleOutput(handlers, CallStep<TOutput>([&] { return work(std::move(input)); }));
}
}  // namespace internal

// ---- The four bases ------------------------------------------------------------------------------

class ScriptableActionVoid : public virtual IScriptableActionVoid {
 public:
  HandlerList<void> handlers;

  Task<void> ProcessAsync() final {
    return internal::HandleOutput(&handlers, internal::CallStep<void>([this] { return GenerateOutputAsync(); }));
  }

 protected:
  ScriptableActionVoid() = default;
  virtual Task<void> GenerateOutputAsync() = 0;
};

template <class TOutput>
class ScriptableActionOutput : public virtual IScriptableActionOutput<TOutput> {
 public:
  HandlerList<TOutput> handlers;

  Task<TOutput> ProcessAsync() final {
    return internal::HandleOutput(&handlers, internal::CallStep<TOutput>([this] { return GenerateOutputAsync(); }));
  }

 protected:
  ScriptableActionOutput() = default;
  virtual Task<TOutput> GenerateOutputAsync() = 0;
};

template <class TInput>
class ScriptableActionInputVoid : public virtual IScriptableActionInputVoid<TInput> {
 public:
  ValidatorList<TInput> validators;
  HandlerList<void> handlers;

  Task<bool> ValidateAsync(TInput input) final { return internal::RunValidators(validators, input); }

  Task<void> ProcessAsync(TInput input) final {
    return internal::ProcessInput<TInput, void>(&validators, &handlers, GenerateCall{this}, std::move(input));
  }

 protected:
  ScriptableActionInputVoid() = default;
  virtual Task<void> GenerateOutputAsync(TInput input) = 0;

 private:
  struct GenerateCall {
    ScriptableActionInputVoid* action;
    Task<void> operator()(TInput input) const { return action->GenerateOutputAsync(std::move(input)); }
  };
};

template <class TInput, class TOutput>
class ScriptableActionInputOutput : public virtual IScriptableActionInputOutput<TInput, TOutput> {
 public:
  HandlerList<TOutput> handlers;
  ValidatorList<TInput> validators;

  Task<bool> ValidateAsync(TInput input) final { return internal::RunValidators(validators, input); }

  Task<TOutput> ProcessAsync(TInput input) final {
    return internal::ProcessInput<TInput, TOutput>(&validators, &handlers, GenerateCall{this}, std::move(input));
  }

 protected:
  ScriptableActionInputOutput() = default;
  virtual Task<TOutput> GenerateOutputAsync(TInput input) = 0;

 private:
  struct GenerateCall {
    ScriptableActionInputOutput* action;
    Task<TOutput> operator()(TInput input) const { return action->GenerateOutputAsync(std::move(input)); }
  };
};

}  // namespace Orvex::Actions

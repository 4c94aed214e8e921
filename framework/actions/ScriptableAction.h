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
#include <memory>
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
// The rest of a validation whose step `waiting` did not complete at once. It takes the list by
// value, so a run that waits does not depend on the action (or its list) outliving it.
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

// The validation of every input action: list order, by index, the first false ends it. Steps that
// complete at once are taken here, without a coroutine; the first that waits hands the rest over.
template <class TInput>
Task<bool> RunValidators(const ValidatorList<TInput>& validators, const TInput& input) {
  for (size_t i = 0; i < validators.size(); ++i) {
    Task<bool> step = [&]() -> Task<bool> {
      try {
        return validators[i]->ValidateAsync(input);
      } catch (...) {
        return Task<bool>::FromException(std::current_exception());
      }
    }();
    if (!step.IsCompleted()) return FinishValidators<TInput>(validators, i + 1, std::move(step), input);
    if (!step.IsCompletedSuccessfully()) return step;  // its failure, unchanged
    if (!step.Result()) return Task<bool>::FromResult(false);
  }
  return Task<bool>::FromResult(true);
}
}  // namespace internal

// ---- The four bases ------------------------------------------------------------------------------

class ScriptableActionVoid : public virtual IScriptableActionVoid {
 public:
  HandlerList<void> handlers;

  Task<void> ProcessAsync() final {
    co_await GenerateOutputAsync();
    for (size_t i = 0; i < handlers.size(); ++i) co_await handlers[i]->HandleAsync();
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
    TOutput output = co_await GenerateOutputAsync();
    for (size_t i = 0; i < handlers.size(); ++i) co_await handlers[i]->HandleAsync(output);
    co_return output;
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
    bool valid = co_await ValidateAsync(input);
    if (!valid) co_return;
    co_await GenerateOutputAsync(std::move(input));
    for (size_t i = 0; i < handlers.size(); ++i) co_await handlers[i]->HandleAsync();
  }

 protected:
  ScriptableActionInputVoid() = default;
  virtual Task<void> GenerateOutputAsync(TInput input) = 0;
};

template <class TInput, class TOutput>
class ScriptableActionInputOutput : public virtual IScriptableActionInputOutput<TInput, TOutput> {
 public:
  HandlerList<TOutput> handlers;
  ValidatorList<TInput> validators;

  Task<bool> ValidateAsync(TInput input) final { return internal::RunValidators(validators, input); }

  Task<TOutput> ProcessAsync(TInput input) final {
    bool valid = co_await ValidateAsync(input);
    if (!valid) co_return TOutput{};
    TOutput output = co_await GenerateOutputAsync(std::move(input));
    for (size_t i = 0; i < handlers.size(); ++i) co_await handlers[i]->HandleAsync(output);
    co_return output;
  }

 protected:
  ScriptableActionInputOutput() = default;
  virtual Task<TOutput> GenerateOutputAsync(TInput input) = 0;
};

}  // namespace Orvex::Actions

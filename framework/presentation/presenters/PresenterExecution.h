#pragma once
// The machinery behind Presenter::ExecuteAsync: one operation per call, holding everything it
// needs by value (the bus, the callbacks, the presenter kept alive) so that it may outlive the
// caller's frame and the screen. Not for direct use; see Presenter.h for the policy.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Presentation {

using FailureCallback = std::function<void(std::exception_ptr)>;

namespace internal {

// How the error toast of a ValidationException is keyed: by its message (one task), or by the fixed
// text "ValidationException" (several tasks).
enum class ValidationToastId { Message, Fixed };

// The failure dispatch: publishes the error toast of the three validation kinds, or logs any other
// error that is not a cancellation, then calls `failure`. What publishing or `failure` throws
// leaves this function.
void DispatchFailure(Core::IMessageBus& bus, const std::exception_ptr& error, const FailureCallback& failure,
                     ValidationToastId toastId);

// A completion threw `fault`: logs it and hands it to `failure`. Returns what either of them threw
// in turn (to be dispatched as a failure), or null.
std::exception_ptr HandleCompletionFault(const std::exception_ptr& fault, const FailureCallback& failure);

template <class F, class... Args>
std::exception_ptr InvokeCapturingFault(const F& callback, const Args&... args) {
  try {
    callback(args...);
    return nullptr;
  } catch (...) {
    return std::current_exception();  // handed to HandleCompletionFault, which logs it
  }
}

// ---- Results over several tasks: items 8 and later nest in rest tuples of up to seven ----------

template <class... Ts>
struct NestedTupleOf;
template <class... Ts>
  requires(sizeof...(Ts) <= 7)
struct NestedTupleOf<Ts...> {
  using type = std::tuple<Ts...>;
};
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class... Rest>
  requires(sizeof...(Rest) >= 1)
struct NestedTupleOf<T1, T2, T3, T4, T5, T6, T7, Rest...> {
  using type = std::tuple<T1, T2, T3, T4, T5, T6, T7, typename NestedTupleOf<Rest...>::type>;
};
template <class... Ts>
using NestedTuple = typename NestedTupleOf<Ts...>::type;

template <size_t Offset, class Flat, size_t... I>
auto NestFrom(Flat&& flat, std::index_sequence<I...>);

template <size_t Offset, class Flat>
auto NestFrom(Flat&& flat) {
  constexpr size_t remaining = std::tuple_size_v<std::remove_cvref_t<Flat>> - Offset;
  if constexpr (remaining <= 7) {
    return NestFrom<Offset>(std::forward<Flat>(flat), std::make_index_sequence<remaining>{});
  } else {
    return std::tuple_cat(NestFrom<Offset>(std::forward<Flat>(flat), std::make_index_sequence<7>{}),
                          std::make_tuple(NestFrom<Offset + 7>(std::forward<Flat>(flat))));
  }
}

template <size_t Offset, class Flat, size_t... I>
auto NestFrom(Flat&& flat, std::index_sequence<I...>) {
  return std::make_tuple(std::get<Offset + I>(std::forward<Flat>(flat))...);
}

template <class... Ts>
NestedTuple<Ts...> Nest(std::tuple<Ts...> flat) {
  if constexpr (sizeof...(Ts) <= 7) return flat;
  else return NestFrom<0>(std::move(flat));
}

// ---- Settling: steps 2 to 5 on a task that has completed ----------------------------------------

template <class T>
Engine::Task<T> Settle(Core::IMessageBus& bus, const Engine::Task<T>& task, const std::function<void(const T&)>& completion,
                       const FailureCallback& failure) {
  std::exception_ptr error;
  if (task.IsCompletedSuccessfully()) {
    // The call's result is the task's own outcome: hand back the same handle.
    if (!completion) return task;
    std::exception_ptr fault = InvokeCapturingFault(completion, task.Result());
    if (!fault) return task;
    error = HandleCompletionFault(fault, failure);
    if (!error) return Engine::Task<T>::FromResult(T{});
  } else {
    error = task.Exception();
  }
  try {
    DispatchFailure(bus, error, failure, ValidationToastId::Message);
  } catch (...) {
    return Engine::Task<T>::FromException(std::current_exception());
  }
  return Engine::Task<T>::FromResult(T{});
}

// Steps 2 to 5 over several tasks: `values` when every task succeeded, else the failure `error`.
template <class... Ts>
Engine::Task<NestedTuple<Ts...>> SettleAllOutcome(Core::IMessageBus& bus, std::exception_ptr error,
                                                  std::tuple<Ts...>* values,
                                                  const std::function<void(const Ts&...)>& completion,
                                                  const FailureCallback& failure) {
  using Result = NestedTuple<Ts...>;
  if (!error) {
    std::exception_ptr fault;
    if (completion) {
      fault = std::apply([&completion](const auto&... v) { return InvokeCapturingFault(completion, v...); }, *values);
    }
    if (!fault) return Engine::Task<Result>::FromResult(Nest(std::move(*values)));
    error = HandleCompletionFault(fault, failure);
    if (!error) return Engine::Task<Result>::FromResult(Result{});
  }
  try {
    DispatchFailure(bus, error, failure, ValidationToastId::Fixed);
  } catch (...) {
    return Engine::Task<Result>::FromException(std::current_exception());
  }
  return Engine::Task<Result>::FromResult(Result{});
}

template <class... Ts>
Engine::Task<NestedTuple<Ts...>> SettleAll(Core::IMessageBus& bus, const Engine::Task<std::tuple<Ts...>>& all,
                                           const std::function<void(const Ts&...)>& completion,
                                           const FailureCallback& failure) {
  if (!all.IsCompletedSuccessfully()) return SettleAllOutcome<Ts...>(bus, all.Exception(), static_cast<std::tuple<Ts...>*>(nullptr), completion,
                                     failure);
  std::tuple<Ts...> values = all.Result();
  return SettleAllOutcome<Ts...>(bus, nullptr, &values, completion, failure);
}

// Every task has completed at the call: the outcome the wait for all of them would give (the first
// failure in task order, as a fail-fast wait over completed tasks reports it), without the wait.
template <class... Ts>
Engine::Task<NestedTuple<Ts...>> SettleAllCompleted(Core::IMessageBus& bus,
                                                    const std::function<void(const Ts&...)>& completion,
                                                    const FailureCallback& failure, const Engine::Task<Ts>&... tasks) {
  std::exception_ptr error;
  ((error = !error && !tasks.IsCompletedSuccessfully() ? tasks.Exception() : error), ...);
  if (error) return SettleAllOutcome<Ts...>(bus, error, static_cast<std::tuple<Ts...>*>(nullptr), completion, failure);
  std::tuple<Ts...> values(tasks.Result()...);
  return SettleAllOutcome<Ts...>(bus, nullptr, &values, completion, failure);
}

// ---- The waiting form, for a task still running at the call -------------------------------------

// Waits for a task to settle without rethrowing its failure (the settling step reads the outcome
// from the task itself). A waiting frame whose task is abandoned is destroyed, as with co_await.
template <class T>
class SettledAwaiter {
 public:
  explicit SettledAwaiter(const Engine::Task<T>& task) : inner_(task.operator co_await()) {}
  bool await_ready() const noexcept { return inner_.await_ready(); }
  bool await_suspend(std::coroutine_handle<> handle) { return inner_.await_suspend(handle); }
  void await_resume() const noexcept {}

 private:
  decltype(std::declval<const Engine::Task<T>&>().operator co_await()) inner_;
};

template <class T>
Engine::Task<T> AwaitThenSettle(std::shared_ptr<const void> keepAlive, std::shared_ptr<Core::IMessageBus> bus,
                                Engine::Task<T> task, std::function<void(const T&)> completion,
                                FailureCallback failure) {
  co_await SettledAwaiter<T>(task);
  auto settled = Settle(*bus, task, completion, failure);
  co_return settled.Result();
}

template <class... Ts>
Engine::Task<NestedTuple<Ts...>> AwaitAllThenSettle(std::shared_ptr<const void> keepAlive,
                                                    std::shared_ptr<Core::IMessageBus> bus,
                                                    Engine::Task<std::tuple<Ts...>> all,
                                                    std::function<void(const Ts&...)> completion,
                                                    FailureCallback failure) {
  co_await SettledAwaiter<std::tuple<Ts...>>(all);
  auto settled = SettleAll<Ts...>(*bus, all, completion, failure);
  co_return settled.Result();
}

// `keepAlive()` gives the presenter's strong reference, taken only by an operation that waits.
template <class T, class KeepAlive>
Engine::Task<T> ExecuteOne(const KeepAlive& keepAlive, const std::shared_ptr<Core::IMessageBus>& bus,
                           const Engine::Task<T>& task, const std::function<void(const T&)>& completion,
                           const FailureCallback& failure) {
  if (task.IsCompleted()) return Settle(*bus, task, completion, failure);
  return AwaitThenSettle<T>(keepAlive(), bus, task, completion, failure);
}

template <class... Ts, class KeepAlive>
Engine::Task<NestedTuple<Ts...>> ExecuteAll(const KeepAlive& keepAlive, const std::shared_ptr<Core::IMessageBus>& bus,
                                            const std::function<void(const Ts&...)>& completion,
                                            const FailureCallback& failure, const Engine::Task<Ts>&... tasks) {
  if ((tasks.IsCompleted() && ...)) return SettleAllCompleted<Ts...>(*bus, completion, failure, tasks...);
  auto all = Engine::WhenAll(tasks...);
  return AwaitAllThenSettle<Ts...>(keepAlive(), bus, std::move(all), completion, failure);
}

}  // namespace internal
}  // namespace Orvex::Presentation

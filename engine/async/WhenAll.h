#pragma once
// WhenAll: one Task for several. It succeeds when every member has succeeded, with the members'
// values in member order. It is fail-fast: the first member to fail (or be cancelled) fails it at
// once with that member's failure, while the other members run on untouched.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/async/TaskCompletionSource.h"

namespace Engine {

namespace internal {
template <class T>
struct WhenAllVectorContext {
  TaskCompletionSource<std::vector<T>> source;
  std::vector<Task<T>> members;
  size_t remaining;
};
}  // namespace internal

template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  if (tasks.empty()) return Task<std::vector<T>>::FromResult(std::vector<T>{});
  auto context = std::make_shared<internal::WhenAllVectorContext<T>>();
  context->members = std::move(tasks);
  context->remaining = context->members.size();
  auto result = context->source.Task();
  for (size_t i = 0; i < context->members.size(); ++i) {
    context->members[i].OnCompleted([context, i] {
      const auto& member = context->members[i];
      if (!member.IsCompletedSuccessfully()) {
        context->source.TrySetException(member.Exception());
      } else if (--context->remaining == 0) {
        std::vector<T> values;
        values.reserve(context->members.size());
        for (const auto& m : context->members) values.push_back(m.Result());
        context->source.TrySetResult(std::move(values));
      }
    });
  }
  return result;
}

// Members are completed on the main thread in the client, so the counter needs no atomics; the
// callbacks of members completed on workers are serialised by their own states only, so keep
// WhenAll members on one thread.
inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  if (tasks.empty()) return CompletedTask();
  struct Context {
    TaskCompletionSource<void> source;
    size_t remaining;
  };
  auto context = std::make_shared<Context>();
  context->remaining = tasks.size();
  auto result = context->source.Task();
  for (const auto& task : tasks) {
    task.OnCompleted([context, task] {
      if (!task.IsCompletedSuccessfully()) context->source.TrySetException(task.Exception());
      else if (--context->remaining == 0) context->source.TrySetResult();
    });
  }
  return result;
}

// Two to fifteen Tasks of any value types; the result is the tuple of their values. All-void
// member lists have their own overload below.
template <class... Ts>
  requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 15 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
  struct Context {
    TaskCompletionSource<std::tuple<Ts...>> source;
    std::tuple<Task<Ts>...> members;
    size_t remaining = sizeof...(Ts);
  };
  auto context = std::make_shared<Context>();
  context->members = std::make_tuple(tasks...);
  auto result = context->source.Task();
  auto watch = [&context](const auto& task) {
    task.OnCompleted([context, task] {
      if (!task.IsCompletedSuccessfully()) {
        context->source.TrySetException(task.Exception());
      } else if (--context->remaining == 0) {
        context->source.TrySetResult(std::apply([](const auto&... m) { return std::make_tuple(m.Result()...); },
                                                context->members));
      }
    });
  };
  (watch(tasks), ...);
  return result;
}

template <class... Ts>
  requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 15 && (std::is_same_v<Ts, Task<void>> && ...))
Task<void> WhenAll(Ts... tasks) {
  return WhenAll(std::vector<Task<void>>{tasks...});
}

}  // namespace Engine

// The cost of a Task coroutine beside a plain call. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchMain.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

using Engine::Task;

namespace {
Task<int> Trivial(int input) { co_return input + 1; }
Task<int> AwaitTrivial(int input) {
  int value = co_await Trivial(input);
  co_return value + 1;
}
[[gnu::noinline]] int PlainCall(int input) { return input + 1; }
}  // namespace

// Calls a coroutine that completes without waiting and reads its result.
static void TrivialTaskCoroutine(benchmark::State& state) {
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    benchmark::DoNotOptimize(Trivial(input).Result());
  }
}
BENCHMARK(TrivialTaskCoroutine);

// A coroutine awaiting a completed coroutine (two frames).
static void TaskAwaitingTask(benchmark::State& state) {
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    benchmark::DoNotOptimize(AwaitTrivial(input).Result());
  }
}
BENCHMARK(TaskAwaitingTask);

// A waiter parked on a completion source and resumed by it (same thread).
static void AwaitCompletionSourceSameThread(benchmark::State& state) {
  for (auto _ : state) {
    Engine::TaskCompletionSource<int> source;
    auto waiter = [](Task<int> t) -> Task<int> { co_return co_await t; }(source.Task());
    source.TrySetResult(3);
    benchmark::DoNotOptimize(waiter.Result());
  }
}
BENCHMARK(AwaitCompletionSourceSameThread);

static void BaselinePlainCall(benchmark::State& state) {
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    benchmark::DoNotOptimize(PlainCall(input));
  }
}
BENCHMARK(BaselinePlainCall);

static void BaselineStdFunctionCall(benchmark::State& state) {
  std::function<int(int)> call = PlainCall;
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    benchmark::DoNotOptimize(call(input));
  }
}
BENCHMARK(BaselineStdFunctionCall);

VNT_BENCH_RATIOS({
    {"TrivialTaskCoroutine", "BaselinePlainCall"},
    {"TaskAwaitingTask", "BaselinePlainCall"},
    {"AwaitCompletionSourceSameThread", "BaselinePlainCall"},
})

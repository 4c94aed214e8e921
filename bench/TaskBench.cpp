// The cost of a Task coroutine beside a plain call. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <atomic>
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

// What a Task completed on the thread that made it cannot do without: the handle's reference, the
// completion's lock and the coroutine's release of its reference are atomic read-modify-writes.
static void BaselineThreeAtomicReadModifyWrites(benchmark::State& state) {
  std::atomic<long> count{0};
  for (auto _ : state) {
    count.fetch_add(1, std::memory_order_relaxed);
    count.exchange(1, std::memory_order_acquire);
    count.fetch_sub(1, std::memory_order_acq_rel);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BaselineThreeAtomicReadModifyWrites);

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
    {"TrivialTaskCoroutine", "BaselineThreeAtomicReadModifyWrites"},
    {"TaskAwaitingTask", "BaselinePlainCall"},
    {"AwaitCompletionSourceSameThread", "BaselinePlainCall"},
})

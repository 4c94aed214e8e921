// The presenter's task policy over tasks that have already completed (the usual case for loads
// served from the cache) beside calling the completion directly with the same values.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/IView.h"
#include "framework/presentation/presenters/Presenter.h"

using Engine::Task;

namespace {

// Serves only as the view type the presenter template needs; nothing here creates one, and the
// presenter is built from a message bus alone.
struct NullView : Orvex::Presentation::IView {
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// The using declarations take over the base constructors and make ExecuteAsync public here, so
// that the free benchmark functions can call it whatever its access in the base.
class BenchPresenter : public Orvex::Presentation::Presenter<NullView> {
 public:
  using Presenter::Presenter;
  using Presenter::ExecuteAsync;
};

std::shared_ptr<BenchPresenter> MakePresenter() {
  return std::make_shared<BenchPresenter>(std::make_shared<Orvex::Core::MessageBus>());
}

}  // namespace

static void ExecuteAsyncCompletedTask(benchmark::State& state) {
  auto presenter = MakePresenter();
  // Finished before the loop starts, so no iteration waits for a result and the time is that of
  // the policy alone.
  const auto task = Task<int>::FromResult(41);
  long total = 0;
  // Both sides call through the same std::function type, so the indirect call costs the same in
  // each and cancels out of the comparison. It captures total by reference, so total must outlive
  // each call.
  const std::function<void(const int&)> completion = [&total](const int& v) { total += v; };
  // The returned task goes to DoNotOptimize, so making and releasing it stays part of the measured
  // cost.
  for (auto _ : state) benchmark::DoNotOptimize(presenter->ExecuteAsync(task, completion));
  benchmark::DoNotOptimize(total);
}
BENCHMARK(ExecuteAsyncCompletedTask);

static void DirectCompletion(benchmark::State& state) {
  const auto task = Task<int>::FromResult(41);
  long total = 0;
  const std::function<void(const int&)> completion = [&total](const int& v) { total += v; };
  for (auto _ : state) {
    // Result() is read in every iteration, so the baseline also pays for fetching the value from
    // the task.
    completion(task.Result());
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(DirectCompletion);

// The floor of any call that hands back a Task: the direct completion plus one copy of a Task handle
// (a shared reference count, taken and released).
static void DirectCompletionAndTaskHandle(benchmark::State& state) {
  const auto task = Task<int>::FromResult(41);
  long total = 0;
  const std::function<void(const int&)> completion = [&total](const int& v) { total += v; };
  for (auto _ : state) {
    completion(task.Result());
    Task<int> handle = task;
    // Keeps the otherwise unused copy from being optimized away.
    benchmark::DoNotOptimize(handle);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(DirectCompletionAndTaskHandle);

using Eight = std::function<void(const int&, const int&, const int&, const int&, const int&, const int&, const int&,
                                 const int&)>;

static void ExecuteAsyncEightCompletedTasks(benchmark::State& state) {
  auto presenter = MakePresenter();
  std::vector<Task<int>> t;
  // The tasks hold 0 to 7, so each completion adds 28 to total, here and in the direct version.
  for (int i = 0; i < 8; ++i) t.push_back(Task<int>::FromResult(i));
  long total = 0;
  const Eight completion = [&total](const int& a, const int& b, const int& c, const int& d, const int& e,
                                    const int& f, const int& g, const int& h) { total += a + b + c + d + e + f + g + h; };
  // One call takes all eight tasks and hands their values to a single completion, in argument
  // order.
  for (auto _ : state)
    benchmark::DoNotOptimize(presenter->ExecuteAsync(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], completion));
  benchmark::DoNotOptimize(total);
}
BENCHMARK(ExecuteAsyncEightCompletedTasks);

static void DirectCompletionEight(benchmark::State& state) {
  std::vector<Task<int>> t;
  for (int i = 0; i < 8; ++i) t.push_back(Task<int>::FromResult(i));
  long total = 0;
  const Eight completion = [&total](const int& a, const int& b, const int& c, const int& d, const int& e,
                                    const int& f, const int& g, const int& h) { total += a + b + c + d + e + f + g + h; };
  for (auto _ : state) {
    completion(t[0].Result(), t[1].Result(), t[2].Result(), t[3].Result(), t[4].Result(), t[5].Result(),
               t[6].Result(), t[7].Result());
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(DirectCompletionEight);

// The first pair includes the cost of the Task that ExecuteAsync returns; the second allows for it
// by adding a handle copy to the baseline. The eight-task pair has no such allowance, so its ratio
// includes the returned Task.
VNT_BENCH_RATIOS({{"ExecuteAsyncCompletedTask", "DirectCompletion"},
                  {"ExecuteAsyncCompletedTask", "DirectCompletionAndTaskHandle"},
                  {"ExecuteAsyncEightCompletedTasks", "DirectCompletionEight"}})

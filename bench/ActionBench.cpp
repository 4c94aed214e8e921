// The cost of running an action (validators, work, handlers) beside making the same virtual calls
// directly and through std::function. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"

using namespace Orvex::Actions;
using Engine::Task;

namespace {

// The co_return makes each validation a coroutine of its own, a cost that PositiveNow leaves out.
// The benchmarks pass 1, which is accepted; 0 and negative inputs give false.
struct Positive : IScriptableActionValidator<int> {
  Task<bool> ValidateAsync(int input) override { co_return input > 0; }
};
struct Sum : IScriptableActionHandler<int> {
  long total = 0;
  Task<void> HandleAsync(int output) override {
    total += output;
    co_return;
  }
};

// The same steps answering at once without a coroutine of their own, as the standard handlers do.
struct PositiveNow : IScriptableActionValidator<int> {
  Task<bool> ValidateAsync(int input) override { return Engine::CompletedTask(input > 0); }
};
struct SumNow : IScriptableActionHandler<int> {
  long total = 0;
  Task<void> HandleAsync(int output) override {
    total += output;
    return Engine::CompletedTask();
  }
};

// The coroutine action, PlainTriple and the std::function baseline all share this arithmetic, so a
// difference in time comes from how the steps are called. An input of 1 gives 4, and 2 gives 7.
int Work(int input) { return input * 3 + 1; }

// Supplies just the work step; the inherited ProcessAsync is what the benchmarks call. Both
// ProcessAsync benchmarks use this same class, so they differ only in their validators and
// handlers.
class TripleAction : public ScriptableActionInputOutput<int, int> {
 protected:
  Task<int> GenerateOutputAsync(int input) override { co_return Work(input); }
};

}  // namespace

static void ProcessAsyncTwoValidatorsTwoHandlers(benchmark::State& state) {
  TripleAction action;
  action.validators = {std::make_shared<Positive>(), std::make_shared<Positive>()};
  auto h1 = std::make_shared<Sum>(), h2 = std::make_shared<Sum>();
  action.handlers = {h1, h2};
  int input = 1;
  // Setup is finished before the loop, so building the action and its steps isn't timed. Taking
  // Result() inside the loop makes reading the output part of the measured cost.
  for (auto _ : state) benchmark::DoNotOptimize(action.ProcessAsync(input).Result());
}
// The registered name is the function's name, and the ratio table at the end looks it up as a
// string. Rename both together, because RunWithRatios skips a ratio whose names it can't find.
BENCHMARK(ProcessAsyncTwoValidatorsTwoHandlers);

// Validators and handlers that complete at once without coroutines (the action's work still is one).
static void ProcessAsyncStepsAnsweringAtOnce(benchmark::State& state) {
  TripleAction action;
  action.validators = {std::make_shared<PositiveNow>(), std::make_shared<PositiveNow>()};
  action.handlers = {std::make_shared<SumNow>(), std::make_shared<SumNow>()};
  int input = 1;
  for (auto _ : state) benchmark::DoNotOptimize(action.ProcessAsync(input).Result());
}
BENCHMARK(ProcessAsyncStepsAnsweringAtOnce);

namespace {
// The fair baselines: the same steps as plain virtual calls (no Task), and through std::function.
struct PlainValidator {
  // Needed because the baselines own their objects through unique_ptr to the base type and delete
  // them through it.
  virtual ~PlainValidator() = default;
  virtual bool Validate(int input) = 0;
};
// Out of line, as a separately compiled validator, handler or action would be.
struct PlainPositive : PlainValidator {
  [[gnu::noinline]] bool Validate(int input) override { return input > 0; }
};
struct PlainHandler {
  virtual ~PlainHandler() = default;
  virtual void Handle(int output) = 0;
};
struct PlainSum : PlainHandler {
  long total = 0;
  [[gnu::noinline]] void Handle(int output) override { total += output; }
};
struct PlainAction {
  virtual ~PlainAction() = default;
  virtual int Generate(int input) = 0;
};
struct PlainTriple : PlainAction {
  [[gnu::noinline]] int Generate(int input) override { return Work(input); }
};

// After DoNotOptimize the compiler must assume the pointer could refer to any object of type T, so
// it can't work out the concrete class and call the override directly.
template <class T>
T* Opaque(T* pointer) {
  benchmark::DoNotOptimize(pointer);  // keeps the calls virtual
  return pointer;
}
}  // namespace

static void BaselineSameVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainValidator>> validators;
  validators.push_back(std::make_unique<PlainPositive>());
  validators.push_back(std::make_unique<PlainPositive>());
  std::vector<std::unique_ptr<PlainHandler>> handlers;
  handlers.push_back(std::make_unique<PlainSum>());
  handlers.push_back(std::make_unique<PlainSum>());
  PlainTriple triple;
  // T is spelled out because deduction from &triple would pick PlainTriple, and the call should go
  // through the base class.
  PlainAction* action = Opaque<PlainAction>(&triple);
  int input = 1;
  for (auto _ : state) {
    // Makes the input unknown again on every pass; otherwise the comparison and the arithmetic
    // could be folded for the constant 1.
    benchmark::DoNotOptimize(input);
    int output = 0;
    bool passed = true;
    // The first rejection ends the loop, leaving output at 0 and skipping both work and handlers.
    // With input 1 both validators pass, Generate returns 4 and each handler adds 4 to its own
    // total.
    for (auto& v : validators)
      if (!Opaque(v.get())->Validate(input)) {
        passed = false;
        break;
      }
    if (passed) {
      output = action->Generate(input);
      for (auto& h : handlers) Opaque(h.get())->Handle(output);
    }
    benchmark::DoNotOptimize(output);
  }
}
BENCHMARK(BaselineSameVirtualCalls);

static void BaselineSameCallsThroughStdFunction(benchmark::State& state) {
  // Both handler lambdas capture this by reference, so it is declared before them and outlives
  // them. Each iteration adds 4 twice, raising it by 8.
  long total = 0;
  std::vector<std::function<bool(int)>> validators = {[](int i) { return i > 0; }, [](int i) { return i > 0; }};
  std::function<int(int)> work = Work;
  std::vector<std::function<void(int)>> handlers = {[&total](int o) { total += o; }, [&total](int o) { total += o; }};
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    int output = 0;
    bool passed = true;
    for (auto& v : validators)
      if (!v(input)) {
        passed = false;
        break;
      }
    if (passed) {
      output = work(input);
      for (auto& h : handlers) h(output);
    }
    benchmark::DoNotOptimize(output);
  }
  // Uses the sum once after timing, so the handlers' additions can't be dropped as dead code.
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BaselineSameCallsThroughStdFunction);

namespace {
// An action without input whose work is fixed at Work(2), or 7, matching the Generate(2) calls in
// BaselineTenVirtualCalls.
class Member : public ScriptableActionOutput<int> {
 protected:
  Task<int> GenerateOutputAsync() override { co_return Work(2); }
};
class Group : public ScriptableActionGroupVoid {};
}  // namespace

static void GroupOfTenSynchronousActions(benchmark::State& state) {
  Group group;
  // Ten separate members, as in the baseline, so the ratio compares equal amounts of work.
  for (int i = 0; i < 10; ++i) group.innerActions.push_back(std::make_shared<Member>());
  for (auto _ : state) benchmark::DoNotOptimize(group.ProcessAsync().IsCompleted());
}
BENCHMARK(GroupOfTenSynchronousActions);

static void BaselineTenVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainAction>> members;
  for (int i = 0; i < 10; ++i) members.push_back(std::make_unique<PlainTriple>());
  for (auto _ : state) {
    long total = 0;
    // Ten calls returning 7 make 70 per iteration. The sum starts afresh each time and is consumed
    // below, which keeps every call's result in use.
    for (auto& m : members) total += Opaque(m.get())->Generate(2);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BaselineTenVirtualCalls);

VNT_BENCH_RATIOS({{"ProcessAsyncTwoValidatorsTwoHandlers", "BaselineSameVirtualCalls"},
                  {"ProcessAsyncTwoValidatorsTwoHandlers", "BaselineSameCallsThroughStdFunction", 5.0},
                  {"ProcessAsyncStepsAnsweringAtOnce", "BaselineSameVirtualCalls"},
                  {"ProcessAsyncStepsAnsweringAtOnce", "BaselineSameCallsThroughStdFunction"},
                  {"GroupOfTenSynchronousActions", "BaselineTenVirtualCalls"}})

// The cost of running an action (validators, work, handlers) beside calling the same work directly.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"

using namespace Orvex::Actions;
using Engine::Task;

namespace {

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

int Work(int input) { return input * 3 + 1; }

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
  for (auto _ : state) benchmark::DoNotOptimize(action.ProcessAsync(input).Result());
}
BENCHMARK(ProcessAsyncTwoValidatorsTwoHandlers);

static void BaselineDirectWork(benchmark::State& state) {
  long total = 0;
  int input = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(input);
    if (input > 0 && input > 0) {
      int output = Work(input);
      total += output;
      total += output;
      benchmark::DoNotOptimize(output);
    }
  }
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BaselineDirectWork);

namespace {
class Member : public ScriptableActionOutput<int> {
 protected:
  Task<int> GenerateOutputAsync() override { co_return Work(2); }
};
class Group : public ScriptableActionGroupVoid {};
}  // namespace

static void GroupOfTenSynchronousActions(benchmark::State& state) {
  Group group;
  for (int i = 0; i < 10; ++i) group.innerActions.push_back(std::make_shared<Member>());
  for (auto _ : state) benchmark::DoNotOptimize(group.ProcessAsync().IsCompleted());
}
BENCHMARK(GroupOfTenSynchronousActions);

static void BaselineTenDirectCalls(benchmark::State& state) {
  int input = 2;
  for (auto _ : state) {
    long total = 0;
    for (int i = 0; i < 10; ++i) {
      benchmark::DoNotOptimize(input);
      total += Work(input);
    }
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BaselineTenDirectCalls);

VNT_BENCH_RATIOS({{"ProcessAsyncTwoValidatorsTwoHandlers", "BaselineDirectWork"},
                  {"GroupOfTenSynchronousActions", "BaselineTenDirectCalls"}})

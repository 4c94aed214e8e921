// Container and bus costs beside their plain baselines. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <functional>
#include <unordered_map>

#include "bench/BenchMain.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/bus/MessageBus.h"

namespace Orvex::Core::Bench {

// Times container resolves and bus publishes, each beside a hand-written equivalent that does the
// same work with a hash map or a vector of functions. The small types exist only to be resolved or
// notified, so their bodies cost next to nothing and the timings show the machinery around them.
// Each benchmark builds its container, map or bus before the timed loop and shares no state with
// the others.
class IClock {
 public:
  virtual ~IClock() = default;
};
class Clock : public IClock {};
class ICache {
 public:
  virtual ~ICache() = default;
};
class Cache : public ICache {};
class IWallet {
 public:
  virtual ~IWallet() = default;
};
class Wallet : public IWallet {
 public:
  using Dependencies = Deps<IClock, ICache>;
  // Takes its parameters in the order of the types in Dependencies. Both are dropped, so the cost
  // is fetching them and creating the object.
  Wallet(std::shared_ptr<IClock>, std::shared_ptr<ICache>) {}
};

struct Ping : IMessage {
  int value = 0;
};
class Receiver : public ISubscriber<Ping> {
 public:
  int sum = 0;
  void OnMessage(const Ping& m) override { sum += m.value; }
};

}  // namespace Orvex::Core::Bench

using namespace Orvex::Core;
using namespace Orvex::Core::Bench;

// Nothing resolves before the loop, so any work done on first use falls into the first timed
// iteration.
static void ResolveCachedSingleton(benchmark::State& state) {
  DependencyContainer container;
  container.Register<IClock, Clock>(DependencyScope::Singleton);
  for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<IClock>());
}
BENCHMARK(ResolveCachedSingleton);

static void BaselineMapLookup(benchmark::State& state) {
  std::unordered_map<Engine::TypeId, std::shared_ptr<void>> map;
  map[Engine::TypeOf<IClock>()] = std::make_shared<Clock>();
  // The result of find is used unchecked because the key was inserted above. The cast makes a new
  // shared_ptr, so a reference count increment and decrement are part of the baseline.
  for (auto _ : state) benchmark::DoNotOptimize(std::static_pointer_cast<IClock>(map.find(Engine::TypeOf<IClock>())->second));
}
BENCHMARK(BaselineMapLookup);

static void ResolvePerResolveWithTwoDependencies(benchmark::State& state) {
  DependencyContainer container;
  container.Register<IClock, Clock>(DependencyScope::Singleton);
  container.Register<ICache, Cache>(DependencyScope::Singleton);
  // Registered with no scope given, unlike its two dependencies. The baseline builds a new Wallet
  // per iteration, so the pair compares like with like only while the default scope does the same.
  container.Register<IWallet, Wallet>();
  for (auto _ : state) benchmark::DoNotOptimize(container.Resolve<IWallet>());
}
BENCHMARK(ResolvePerResolveWithTwoDependencies);

static void BaselineConstructWithTwoLookups(benchmark::State& state) {
  std::unordered_map<Engine::TypeId, std::shared_ptr<void>> map;
  map[Engine::TypeOf<IClock>()] = std::make_shared<Clock>();
  map[Engine::TypeOf<ICache>()] = std::make_shared<Cache>();
  for (auto _ : state) {
    auto clock = std::static_pointer_cast<IClock>(map.find(Engine::TypeOf<IClock>())->second);
    auto cache = std::static_pointer_cast<ICache>(map.find(Engine::TypeOf<ICache>())->second);
    std::shared_ptr<IWallet> wallet = std::make_shared<Wallet>(clock, cache);
    benchmark::DoNotOptimize(wallet);
  }
}
BENCHMARK(BaselineConstructWithTwoLookups);

static void PublishToSubscribers(benchmark::State& state) {
  MessageBus bus;
  std::vector<std::shared_ptr<Receiver>> receivers;
  for (int i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_shared<Receiver>());
    bus.Subscribe(receivers.back());
  }
  Ping ping;
  ping.value = 1;
  for (auto _ : state) bus.Publish(ping);
  // Reading a sum after the loop keeps the additions observable. It needs at least one receiver,
  // so the argument must not be 0.
  benchmark::DoNotOptimize(receivers.front()->sum);
}
BENCHMARK(PublishToSubscribers)->Arg(1)->Arg(10)->Arg(100);

static void BaselineFunctionLoop(benchmark::State& state) {
  std::vector<std::shared_ptr<Receiver>> receivers;
  std::vector<std::function<void(const Ping&)>> handlers;
  for (int i = 0; i < state.range(0); ++i) {
    receivers.push_back(std::make_shared<Receiver>());
    // Captures a raw pointer; the receivers vector keeps the object alive for as long as the
    // handlers run.
    handlers.push_back([r = receivers.back().get()](const Ping& m) { r->OnMessage(m); });
  }
  Ping ping;
  ping.value = 1;
  for (auto _ : state)
    for (auto& h : handlers) h(ping);
  benchmark::DoNotOptimize(receivers.front()->sum);
}
BENCHMARK(BaselineFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

// Names must match the registered ones, including the "/10" suffix that the library appends for an
// argument.
VNT_BENCH_RATIOS({
    {"ResolveCachedSingleton", "BaselineMapLookup"},
    {"ResolvePerResolveWithTwoDependencies", "BaselineConstructWithTwoLookups"},
    {"PublishToSubscribers/1", "BaselineFunctionLoop/1"},
    {"PublishToSubscribers/10", "BaselineFunctionLoop/10"},
    {"PublishToSubscribers/100", "BaselineFunctionLoop/100"},
})

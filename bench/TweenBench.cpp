// The tween engine beside plain loops doing the same interpolation. Run: scripts/bench
//
// 10,000 live float tweens advanced by one frame (the goal is at most 5 % of an 8.3 ms frame, i.e.
// 415 µs), and one sequence of 1,000 steps advanced by one frame, each beside a plain loop that
// eases and writes 10,000 (or 1,000) values through the same kind of setter. The tweens are
// advanced by Tweening::ManualUpdate, the same step the frame's tween phase runs. The goal for the
// live tweens is at most 2 × their plain loop (printed after the ratios).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/anim/Tweening.h"

namespace {

using namespace Engine;

constexpr int kTweens = 10'000;
constexpr int kSteps = 1'000;
constexpr float kFrame = 1.0f / 120.0f;

std::vector<float>& Values(int n) {
  static std::vector<float> values;
  values.assign(static_cast<size_t>(n), 0.0f);
  return values;
}

}  // namespace

static void AdvanceLiveTweens(benchmark::State& state) {
  auto& values = Values(kTweens);
  std::vector<Tween> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    tweens.push_back(Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + i, 3.0f)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetEase(Ease::OutQuad)
                         .SetUpdate(UpdateType::Manual));
  }
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    Tweening::ManualUpdate(kFrame, kFrame);
  }
  tally.Report(state);
  benchmark::DoNotOptimize(values.data());
  Tweening::KillAll();
  Tweening::ManualUpdate(0, 0);
  state.counters["tweens"] = kTweens;
}
BENCHMARK(AdvanceLiveTweens)->Unit(benchmark::kMicrosecond);

// The same work without the engine: ease, interpolate and write through a std::function.
static void BaselinePlainTweens(benchmark::State& state) {
  auto& values = Values(kTweens);
  struct Plain {
    float start, end;
    double position;
    std::function<void(float)> setter;
  };
  std::vector<Plain> plain;
  plain.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    plain.push_back({0, 100.0f + i, 0, [v](float x) { *v = x; }});
  }
  for (auto _ : state) {
    for (auto& p : plain) {
      p.position += kFrame;
      if (p.position > 3) p.position -= 3;
      double t = p.position / 3;
      double e = EaseManager::Evaluate01(Ease::OutQuad, t);
      p.setter(static_cast<float>(p.start + (p.end - p.start) * e));
    }
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BaselinePlainTweens)->Unit(benchmark::kMicrosecond);

static void AdvanceSequenceOf1000Steps(benchmark::State& state) {
  auto& values = Values(kSteps);
  Sequence sequence = Tweening::Sequence();
  for (int i = 0; i < kSteps; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    sequence.Append(Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.01f));
  }
  sequence.SetLoops(-1).SetUpdate(UpdateType::Manual);
  for (auto _ : state) Tweening::ManualUpdate(kFrame, kFrame);
  benchmark::DoNotOptimize(values.data());
  sequence.Kill();
  Tweening::ManualUpdate(0, 0);
  state.counters["steps"] = kSteps;
}
BENCHMARK(AdvanceSequenceOf1000Steps)->Unit(benchmark::kMicrosecond);

// A plain timeline of 1,000 slots: find each slot's local time and write the slot that is running.
static void BaselinePlainTimeline(benchmark::State& state) {
  auto& values = Values(kSteps);
  std::vector<std::function<void(float)>> setters;
  for (int i = 0; i < kSteps; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    setters.push_back([v](float x) { *v = x; });
  }
  double position = 0;
  const double length = kSteps * 0.01;
  for (auto _ : state) {
    position += kFrame;
    if (position > length) position -= length;
    for (int i = 0; i < kSteps; ++i) {
      double local = position - i * 0.01;
      if (local < 0 || local > 0.01) continue;
      setters[static_cast<size_t>(i)](static_cast<float>(EaseManager::Evaluate01(Ease::OutQuad, local / 0.01)));
    }
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BaselinePlainTimeline)->Unit(benchmark::kMicrosecond);

static void BuildSequenceOf1000Steps(benchmark::State& state) {
  auto& values = Values(kSteps);
  for (auto _ : state) {
    Sequence sequence = Tweening::Sequence();
    for (int i = 0; i < kSteps; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      sequence.Append(Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.01f));
    }
    sequence.Kill();
    Tweening::ManualUpdate(0, 0);
  }
}
BENCHMARK(BuildSequenceOf1000Steps)->Unit(benchmark::kMicrosecond);

// Tweens started and ended frame after frame, as screens do: 1,000 made (setter, getter and an
// OnComplete small enough for std::function's own buffer) and run to their end in one frame.
// Once the engine's slots exist a started tween reuses one: "allocs/tween" is 0 in steady state.
static void StartAndEndTweens(benchmark::State& state) {
  constexpr int kBatch = 1'000;
  auto& values = Values(kBatch);
  int completed = 0;
  auto frame = [&] {
    for (int i = 0; i < kBatch; ++i) {
      float* v = &values[static_cast<size_t>(i)];
      Tweening::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kFrame)
          .SetUpdate(UpdateType::Manual)
          .OnComplete([&completed] { ++completed; });
    }
    Tweening::ManualUpdate(kFrame, kFrame);
  };
  frame();  // the slots and the engine's lists are made here
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    frame();
  }
  tally.steps *= kBatch;
  tally.Report(state, "allocs/tween");
  benchmark::DoNotOptimize(completed);
}
BENCHMARK(StartAndEndTweens)->Unit(benchmark::kMicrosecond);

VNT_BENCH_RATIOS({
    {"AdvanceLiveTweens", "BaselinePlainTweens", 2.0},
    {"AdvanceSequenceOf1000Steps", "BaselinePlainTimeline"},
})

// The boot to the main menu: vnt against its loopback stand-in, from the process start to "main
// menu started", beside the boot's critical path. Run: scripts/bench
//
// Four cases: a fresh persistent folder (the sign-in choice's Play Games tapped by the first-start
// script, main/journeys/first-start-week-replayed.vnt, on preferences that mark the week's league
// replay seen as the journeys' seed has them, so no replay stands between the boot and the main
// menu) and a folder with stored tokens (made by one untimed such run first), each with the
// stand-in answering every call 40 ms late (--standin-delay, a distant server) and at once.
//
// The critical path is what the boot cannot do faster than its server: the round trips it awaits
// one after another, plus the waits the start-up scripts itself. The chain is read from vnt's own
// "server … N ms" lines (from the request's start to its decoded answer): each call's interval ends
// when its line arrives and starts N ms before; the chain is the run of calls, one starting after
// the other ended, with the largest sum (chain_ms, chain_calls). The scripted waits (fixed_ms) are
// the sign-in choice's fade on a fresh folder: the group fades in for 0.2 s after 0.2 s (the
// session screen's template in shell/session/SessionTemplates.cpp). Counters per case: total_ms,
// chain_calls, chain_ms, fixed_ms, critical_ms = chain_ms + fixed_ms, ratio = total / critical
// (goal ≤ 1.3 with the delay), floor_ms = chain_calls × delay + fixed_ms (the same chain if the
// client added nothing to a round trip). vnt's per-call times include whatever the client adds
// before an answer is handed back (frame waits, the hop back from a decode), so chain_ms is only
// as honest as they are.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchMain.h"

#ifndef VNT_BINARY
#error "VNT_BINARY names the vnt executable"
#endif
#ifndef VNT_JOURNEYS_DIR
#error "VNT_JOURNEYS_DIR names main/journeys"
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSignInFadeMs = 400;  // 0.2 s wait, then a 0.2 s fade

struct Call {
  double startMs = 0;
  double endMs = 0;
};

struct Run {
  double totalMs = 0;
  std::vector<Call> calls;
  bool reached = false;
};

std::filesystem::path NewFolder() {
  return std::filesystem::temp_directory_path() / ("vnt-bench-" + std::to_string(std::random_device{}()));
}

// A fresh folder's preferences as the journeys' seed writes them: the week's replay seen
// (main/journeys/run_journey.py's mark_league_replay_seen). Untimed.
bool MarkReplaySeen(const std::filesystem::path& folder) {
  const std::string command = std::string("python3 -B -c 'import sys; sys.path.insert(0, sys.argv[1]); import run_journey; "
                                          "run_journey.mark_league_replay_seen(sys.argv[2])' '") +
                              VNT_JOURNEYS_DIR + "' '" + folder.string() + "'";
  return std::system(command.c_str()) == 0;
}

Run Boot(const std::filesystem::path& folder, int delayMs, bool fresh) {
  Run run;
  if (fresh && !MarkReplaySeen(folder)) return run;
  const auto start = Clock::now();
  const auto since = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  const std::string script = fresh ? std::string(" --script '") + VNT_JOURNEYS_DIR + "/first-start-week-replayed.vnt'" : "";
  const std::string command = std::string("'") + VNT_BINARY + "' --persistent-path '" + folder.string() +
                              "' --standin-delay " + std::to_string(delayMs) + script + " 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return run;
  char line[4096];
  while (std::fgets(line, sizeof line, out)) {
    const double at = since();
    const std::string text = line;
    if (!run.reached && text.rfind("vnt: server ", 0) == 0) {
      const auto comma = text.rfind(", ");
      if (comma != std::string::npos) {
        const double ms = std::strtod(text.c_str() + comma + 2, nullptr);
        run.calls.push_back({at - ms, at});
      }
    }
    if (!run.reached && text.find("main menu started: ") != std::string::npos) {
      run.reached = true;
      run.totalMs = at;
    }
  }
  pclose(out);
  return run;
}

// The heaviest run of calls each starting after the one before ended (whole milliseconds, so a
// millisecond and a half of slack).
std::pair<double, int> Chain(std::vector<Call> calls) {
  std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.endMs < b.endMs; });
  std::vector<double> best(calls.size());
  std::vector<int> count(calls.size());
  double top = 0;
  int topCount = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    double before = 0;
    int beforeCount = 0;
    for (size_t j = 0; j < i; ++j) {
      if (calls[j].endMs <= calls[i].startMs + 1.5 && best[j] > before) {
        before = best[j];
        beforeCount = count[j];
      }
    }
    best[i] = before + (calls[i].endMs - calls[i].startMs);
    count[i] = beforeCount + 1;
    if (best[i] > top) {
      top = best[i];
      topCount = count[i];
    }
  }
  return {top, topCount};
}

void BM_BootToMainMenu(benchmark::State& state) {
  const bool fresh = state.range(0) != 0;
  const int delayMs = static_cast<int>(state.range(1));
  const auto kept = NewFolder();
  if (!fresh && !Boot(kept, delayMs, true).reached) {
    state.SkipWithError("vnt did not reach the main menu (the run that stores the tokens)");
    return;
  }
  const double fixedMs = fresh ? kSignInFadeMs : 0;
  double total = 0, chain = 0, calls = 0;
  int runs = 0;
  for (auto _ : state) {
    const auto folder = fresh ? NewFolder() : kept;
    const Run run = Boot(folder, delayMs, fresh);
    if (fresh) std::filesystem::remove_all(folder);
    if (!run.reached) {
      state.SkipWithError("vnt did not reach the main menu");
      break;
    }
    state.SetIterationTime(run.totalMs / 1000.0);
    const auto [chainMs, chainCalls] = Chain(run.calls);
    total += run.totalMs;
    chain += chainMs;
    calls += chainCalls;
    ++runs;
  }
  std::filesystem::remove_all(kept);
  if (runs == 0) return;
  const double critical = chain / runs + fixedMs;
  state.counters["total_ms"] = total / runs;
  state.counters["chain_calls"] = calls / runs;
  state.counters["chain_ms"] = chain / runs;
  state.counters["fixed_ms"] = fixedMs;
  state.counters["critical_ms"] = critical;
  state.counters["ratio"] = critical > 0 ? (total / runs) / critical : 0;
  state.counters["floor_ms"] = calls / runs * delayMs + fixedMs;
}
BENCHMARK(BM_BootToMainMenu)
    ->ArgNames({"fresh", "delay_ms"})
    ->Args({1, 40})
    ->Args({0, 40})
    ->Args({1, 0})
    ->Args({0, 0})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

VNT_BENCH_RATIOS({VNT::Bench::CounterGoal("BM_BootToMainMenu/fresh:0/delay_ms:0/iterations:5/manual_time", "total_ms", 150)})

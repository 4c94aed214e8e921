// The HTTP client under load against the loopback stand-in server. Run: scripts/bench
//
// Each iteration sends 1,000 GETs at once and pumps the engine until every one has completed.
// Counters: failed requests (must be 0), refresh grants the stand-in saw per iteration, the peak
// resident memory of the process during the iterations and the part of it gained within one, and for the cache run the bytes the response cache holds after
// 1,000 cacheable images of 100 KB. Baselines: the bare transport (HTTPRequest) for the client's
// own cost, and the default connection cap for the same load with one connection per request.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/json/Adapter.h"
#include "engine/net/HTTPRequest.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Bench {
// What every answer decodes into: {"value": N}.
struct Item {
  int value = 0;
};
}  // namespace VNT::Bench

template <>
struct Engine::Json::Adapter<VNT::Bench::Item> {
  static void Read(ObjectReader& object, VNT::Bench::Item& out) { object.Read("value", out.value); }
};

namespace {

using namespace std::chrono_literals;
using ItemPtr = std::shared_ptr<VNT::Bench::Item>;
using Orvex::Core::ApiClient;
using VNT::Tools::RecordedRequest;
using VNT::Tools::ScriptedAnswer;

constexpr int kRequests = 1000;
constexpr int kRefused = 200;

// Resident memory in kB: "VmRSS" now, "VmHWM" the peak since the last reset.
long StatusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// One engine, one stand-in and one signed-in client for the whole program.
struct Rig {
  Rig() {
    server.AddAccount("coach", "pw");
    server.Route("GET", "api/v1/item", [this](const RecordedRequest& request) {
      const int n = std::stoi(request.query.substr(2));
      if (n < refuseBelow && request.Header("Authorization") == refusedBearer) return ScriptedAnswer{.status = 401};
      return ScriptedAnswer{.body = R"({"value": 1})"};
    });
    server.Route("GET", "img", [](const RecordedRequest&) {
      return ScriptedAnswer{.headers = {{"Cache-Control", "max-age=3600"}},
                            .body = std::string(100 * 1024, 'p'),
                            .contentType = "image/png"};
    });
    server.Start();
    client = ApiClient::Create("vnt-test", "test-secret", server.BaseUrl(), 1,
                               std::make_shared<Orvex::Core::TokenDataSource>(
                                   std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
                               std::make_shared<Orvex::Core::ApiRequestFactory>(),
                               std::make_shared<Orvex::Core::MessageBus>(), "u");
    auto token = client->AuthenticateAsync("coach", "pw");
    engine.PumpUntil([&] { return token.IsCompleted(); });
  }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<ApiClient> client;
  std::string refusedBearer;  // written before an iteration's requests, read by the server after
  int refuseBelow = 0;
};

Rig& TheRig() {
  static Rig* rig = new Rig();
  return *rig;
}

size_t RefreshGrants(const Rig& rig) {
  size_t count = 0;
  for (const auto& request : rig.server.RequestsTo("api/token"))
    if (request.Field("grant_type") == "refresh_token") ++count;
  return count;
}

struct Tally {
  double failed = 0;
  double refreshes = 0;
  double peakGainMb = 0;
  double peakMb = 0;
  int iterations = 0;
  void Report(benchmark::State& state) const {
    state.counters["failed"] = failed / iterations;
    state.counters["refreshes"] = refreshes / iterations;
    state.counters["peak_rss_gain_MB"] = peakGainMb / iterations;
    state.counters["peak_rss_MB"] = peakMb;
  }
};

// 1,000 concurrent GETs through the API client; the first `refused` of them are refused once.
void RunApiClient(benchmark::State& state, int refused) {
  Rig& rig = TheRig();
  Tally tally;
  for (auto _ : state) {
    state.PauseTiming();
    rig.server.ClearRecord();
    rig.refusedBearer = "Bearer " + rig.client->CurrentToken().accessToken;
    rig.refuseBelow = refused;
    const long before = StatusKb("VmRSS:");
    ResetPeak();
    state.ResumeTiming();

    std::vector<Engine::Task<ItemPtr>> tasks;
    tasks.reserve(kRequests);
    for (int i = 0; i < kRequests; ++i)
      tasks.push_back(rig.client->GetAsync<ItemPtr>("api/v1/item?n=" +
                                                                                          std::to_string(i)));
    rig.engine.PumpUntil(
        [&] {
          for (const auto& task : tasks)
            if (!task.IsCompleted()) return false;
          return true;
        },
        120s);

    state.PauseTiming();
    tally.peakGainMb += static_cast<double>(StatusKb("VmHWM:") - before) / 1024.0;
    tally.peakMb = std::max(tally.peakMb, static_cast<double>(StatusKb("VmHWM:")) / 1024.0);
    for (const auto& task : tasks) tally.failed += task.IsCompletedSuccessfully() ? 0 : 1;
    tally.refreshes += static_cast<double>(RefreshGrants(rig));
    ++tally.iterations;
    state.ResumeTiming();
  }
  tally.Report(state);
}

// The same 1,000 GETs on the bare transport, with `perHost` connections to the stand-in.
void RunTransport(benchmark::State& state, long perHost) {
  Rig& rig = TheRig();
  Engine::HTTPManager::SetMaxConnectionsPerHost(perHost);
  Tally tally;
  for (auto _ : state) {
    state.PauseTiming();
    rig.refuseBelow = 0;
    const long before = StatusKb("VmRSS:");
    ResetPeak();
    state.ResumeTiming();

    std::vector<std::shared_ptr<Engine::HTTPRequest>> requests;
    int done = 0;
    for (int i = 0; i < kRequests; ++i) {
      auto request = std::make_shared<Engine::HTTPRequest>(rig.server.BaseUrl() + "api/v1/item?n=" + std::to_string(i),
                                                           Engine::HTTPMethods::Get);
      request->Callback = [&done](Engine::HTTPRequest&, Engine::HTTPResponse*) { ++done; };
      request->Send();
      requests.push_back(std::move(request));
    }
    rig.engine.PumpUntil([&] { return done == kRequests; }, 120s);

    state.PauseTiming();
    tally.peakGainMb += static_cast<double>(StatusKb("VmHWM:") - before) / 1024.0;
    tally.peakMb = std::max(tally.peakMb, static_cast<double>(StatusKb("VmHWM:")) / 1024.0);
    for (const auto& request : requests)
      tally.failed += request->State() == Engine::HTTPRequestStates::Finished &&
                              request->Response()->StatusCode == 200
                          ? 0
                          : 1;
    ++tally.iterations;
    state.ResumeTiming();
  }
  Engine::HTTPManager::SetMaxConnectionsPerHost(Engine::HTTPManager::kMaxConnectionsPerHost);
  tally.Report(state);
}

void ApiClient1000Gets(benchmark::State& state) { RunApiClient(state, 0); }
void ApiClient1000Gets200Refused(benchmark::State& state) { RunApiClient(state, kRefused); }
void HTTPRequest1000Gets(benchmark::State& state) { RunTransport(state, Engine::HTTPManager::kMaxConnectionsPerHost); }
void HTTPRequest1000GetsOneConnectionEach(benchmark::State& state) { RunTransport(state, kRequests); }

// 1,000 distinct cacheable images of 100 KB: what the response cache holds afterwards.
void ResponseCache1000Images(benchmark::State& state) {
  Rig& rig = TheRig();
  int round = 0;
  for (auto _ : state) {
    ++round;
    int done = 0;
    std::vector<std::shared_ptr<Engine::HTTPRequest>> requests;
    for (int i = 0; i < kRequests; ++i) {
      auto request = std::make_shared<Engine::HTTPRequest>(
          rig.server.BaseUrl() + "img?r=" + std::to_string(round) + "&n=" + std::to_string(i), Engine::HTTPMethods::Get);
      request->DisableCache = false;
      request->Callback = [&done](Engine::HTTPRequest&, Engine::HTTPResponse*) { ++done; };
      request->Send();
      requests.push_back(std::move(request));
    }
    rig.engine.PumpUntil([&] { return done == kRequests; }, 120s);
  }
  state.counters["cache_MB"] = static_cast<double>(Engine::HTTPCache::GetCacheSize()) / (1024.0 * 1024.0);
  state.counters["cache_limit_MB"] = static_cast<double>(Engine::HTTPCache::MaxBytes()) / (1024.0 * 1024.0);
  state.counters["stored_MB"] = 100.0 * kRequests * round / 1024.0;
}

BENCHMARK(HTTPRequest1000Gets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(HTTPRequest1000GetsOneConnectionEach)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ApiClient1000Gets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ApiClient1000Gets200Refused)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(ResponseCache1000Images)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

#define VNT_NET_RUN(name) #name "/iterations:5/real_time"
VNT_BENCH_RATIOS({{VNT_NET_RUN(ApiClient1000Gets), VNT_NET_RUN(HTTPRequest1000Gets)},
                  {VNT_NET_RUN(ApiClient1000Gets200Refused), VNT_NET_RUN(ApiClient1000Gets)},
                  {VNT_NET_RUN(HTTPRequest1000GetsOneConnectionEach), VNT_NET_RUN(HTTPRequest1000Gets)}})

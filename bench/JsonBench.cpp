// Decoding a large answer (about 12,000 player cards, about 2 MB) through the JSON facade into
// records, beside the bare parse of the same text by nlohmann and by simdjson. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/json/Adapter.h"
#include "engine/json/ListDecode.h"

namespace {

// Builds one JSON array of player records in memory and times how long several parsers take over
// it. The records declared first are the decode targets, and each has an adapter that pairs its
// fields with the keys the text generator writes, so record, adapter and generator have to change
// together. Every benchmark takes the same shared text before its timed loop. Two of them go on to
// make records, while the rest stop at the parsed document and give the baselines the ratios at
// the end refer to.
struct SellValue {
  int32_t min = 0;
  int32_t max = 0;
};

struct Team {
  int64_t id = 0;
  std::string code;
};

struct Contract {
  int32_t salary = 0;
};

// The generator draws 0 to 3 for this key, so every number in the text has an enumerator here.
enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

struct Player {
  int64_t id = 0;
  std::string firstName;
  std::string lastName;
  int64_t birthTimestamp = 0;
  int32_t height = 0;
  int32_t weight = 0;
  SellValue sellValue;
  int32_t quality = 0;
  Rarity rarity = Rarity::Common;
  std::string position;
  std::vector<int32_t> ratings;  // the overall rating first
  Team team;
  // Optional because the text carries the key for only about one player in four and leaves it out
  // entirely otherwise.
  std::optional<Contract> contract;
  bool isLegend = false;
};

}  // namespace

// The unnamed namespace is closed before the adapters and reopened after them: a specialization of
// a template from Engine::Json can't be declared inside it.
template <>
struct Engine::Json::Adapter<SellValue> {
  static void Read(ObjectReader& object, SellValue& out) {
    object.Read("min", out.min);
    object.Read("max", out.max);
  }
};

template <>
struct Engine::Json::Adapter<Team> {
  static void Read(ObjectReader& object, Team& out) {
    object.Read("id", out.id);
    object.Read("code", out.code);
  }
};

template <>
struct Engine::Json::Adapter<Contract> {
  static void Read(ObjectReader& object, Contract& out) {
    object.Read("salary", out.salary);
  }
};

template <>
struct Engine::Json::Adapter<Player> {
  // Keys are read in the order the generator writes them. The nested sellValue, team and contract
  // objects have adapters of their own above.
  static void Read(ObjectReader& object, Player& out) {
    object.Read("id", out.id);
    object.Read("firstName", out.firstName);
    object.Read("lastName", out.lastName);
    object.Read("birthTimestamp", out.birthTimestamp);
    object.Read("height", out.height);
    object.Read("weight", out.weight);
    object.Read("sellValue", out.sellValue);
    object.Read("quality", out.quality);
    object.Read("rarity", out.rarity);
    object.Read("position", out.position);
    object.Read("ratings", out.ratings);
    object.Read("team", out.team);
    object.Read("contract", out.contract);
    object.Read("isLegend", out.isLegend);
  }
};

namespace {

constexpr int kPlayers = 12000;

// The same text on every run: a fixed linear congruential sequence picks every value.
const std::string& PlayersText() {
  // Built once, on the first call, and shared from then on. The benchmarks call this ahead of
  // their loops, so the building isn't timed.
  static const std::string text = [] {
    uint64_t state = 0x2545F4914F6CDD1DULL;
    auto next = [&state](uint64_t bound) {
      // Unsigned arithmetic wraps at 64 bits, which the sequence relies on. The low bits of such a
      // sequence repeat quickly, so the top 31 are used; a bound must therefore be above zero and
      // well under 2^31.
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return (state >> 33) % bound;
    };
    static constexpr std::array<const char*, 12> kFirst = {"Marcus", "DeShawn", "Tyler",  "Jaylen",
                                                           "Cole",   "Andre",   "Bryce",  "Malik",
                                                           "Trevon", "Logan",   "Isaiah", "Nate"};
    static constexpr std::array<const char*, 12> kLast = {"Whitfield", "Okafor", "Brennan", "Castillo",
                                                          "Hargrove",  "Mensah", "Lindqvist", "Baptiste",
                                                          "Kowalski",  "Rhodes", "Delacroix", "Tran"};
    static constexpr std::array<const char*, 10> kPositions = {"QB", "RB", "WR", "TE", "OT",
                                                               "OG", "DE", "LB", "CB", "S"};
    static constexpr std::array<const char*, 8> kTeams = {"HAR", "IRN", "DES", "NOR", "BAY", "RIV", "COA", "PRA"};
    std::string out = "[";
    for (int i = 0; i < kPlayers; ++i) {
      if (i) out += ',';
      // Draws happen in statement order, so adding, removing or moving one changes every value
      // after it, and the text's size with it.
      const std::size_t team = next(kTeams.size());
      // Drawn ahead because max is built on it: min is 500 to 20499 and max adds 0 to 49999, so
      // max is never below min.
      const uint64_t minValue = 500 + next(20000);
      // Ids start above the range of a signed 32-bit integer, and the last one, for i = 11999, is
      // 4095020081, so the field needs 64 bits.
      out += "{\"id\":" + std::to_string(4000000000LL + i * 7919LL);
      out += ",\"firstName\":\"" + std::string(kFirst[next(kFirst.size())]) + '"';
      out += ",\"lastName\":\"" + std::string(kLast[next(kLast.size())]) + '"';
      out += ",\"birthTimestamp\":" + std::to_string(631152000 + next(400000000));
      out += ",\"height\":" + std::to_string(170 + next(40));
      out += ",\"weight\":" + std::to_string(75 + next(80));
      out += ",\"sellValue\":{\"min\":" + std::to_string(minValue);
      out += ",\"max\":" + std::to_string(minValue + next(50000)) + '}';
      out += ",\"quality\":" + std::to_string(next(6));
      out += ",\"rarity\":" + std::to_string(next(4));
      out += ",\"position\":\"" + std::string(kPositions[next(kPositions.size())]) + '"';
      out += ",\"ratings\":[";
      for (int r = 0; r < 5; ++r) {
        if (r) out += ',';
        out += std::to_string(40 + next(60));
      }
      // Id and code come from the same index: 3 gives id 103 and code "NOR".
      out += "],\"team\":{\"id\":" + std::to_string(100 + team);
      out += ",\"code\":\"" + std::string(kTeams[team]) + "\"}";
      // The second draw happens only when the first gives 0, so players with a contract advance
      // the sequence one step further.
      if (next(4) == 0) out += ",\"contract\":{\"salary\":" + std::to_string(1000 + next(100000)) + '}';
      out += ",\"isLegend\":" + std::string(next(50) == 0 ? "true" : "false") + '}';
    }
    out += ']';
    return out;
  }();
  return text;
}

void FacadeDecode(benchmark::State& state) {
  const std::string& text = PlayersText();
  for (auto _ : state) {
    // The vector lives inside the loop, so freeing the records is timed along with making them.
    std::vector<Player> players = Engine::Json::Decode<std::vector<Player>>(text);
    if (players.size() != kPlayers) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(players.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(FacadeDecode)->Unit(benchmark::kMillisecond);

// A list answer far longer than the request's limit, cut while decoding: the parse of the whole
// text stays, the records past the limit are never made (FacadeParse is the parse alone).
void FacadeDecodeFirst25(benchmark::State& state) {
  const std::string& text = PlayersText();
  for (auto _ : state) {
    std::vector<Player> players = Engine::Json::DecodeFirst<std::vector<Player>>(text, 25);
    if (players.size() != 25) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(players.data());
  }
  // Counts the whole text, not the part holding 25 players, since all of it is still parsed.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(FacadeDecodeFirst25)->Unit(benchmark::kMillisecond);

void FacadeParse(benchmark::State& state) {
  const std::string& text = PlayersText();
  for (auto _ : state) {
    Engine::Json::Document document = Engine::Json::Parse(text);
    benchmark::DoNotOptimize(document.Root().Size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(FacadeParse)->Unit(benchmark::kMillisecond);

void NlohmannParse(benchmark::State& state) {
  const std::string& text = PlayersText();
  for (auto _ : state) {
    // Builds a tree that owns its values, and its destruction at the end of each pass is timed
    // too.
    nlohmann::json json = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(json.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(NlohmannParse)->Unit(benchmark::kMillisecond);

// simdjson's DOM parse alone, with the parser reused across runs (as the facade reuses one per
// thread) and the text copied into its padded buffer (as the facade must for a borrowed text).
void SimdjsonParse(benchmark::State& state) {
  const std::string& text = PlayersText();
  // Declared outside the loop so its buffers carry over between passes. The root element points
  // into them and is valid only until the next parse.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SimdjsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

// Benchmarks are named here by strings the compiler doesn't check against the functions above, so
// a rename has to be repeated here.
VNT_BENCH_RATIOS({{"FacadeDecode", "NlohmannParse"}, {"FacadeDecode", "SimdjsonParse"}, {"FacadeDecodeFirst25", "FacadeParse"},
                  {"FacadeDecode", "FacadeDecodeFirst25"}})

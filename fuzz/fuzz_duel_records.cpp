// The friend duels' records through the game-server client's decode path (DecodeJsonAs<T>): duels
// and duel records as lists of shared records and one by one. Decoding fails only with
// JsonException; a shared record decodes to the same value as the plain one, a decoded duel is a
// duel-mode match, and records compare by id and type with the id's hash.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonException.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"
#include "game/modes/data/DuelRecords.h"
#include "game/modes/data/Match.h"

namespace {

using Engine::Json::JsonException;
using namespace VNT;

template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> value;
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  auto plain = Decode<Modes::DuelMatch>(text);
  auto shared = Decode<Modes::DuelMatchPtr>(text);
  if (plain.has_value() != shared.has_value()) Fuzz::Fail("a duel and its shared form decode differently");
  if (plain && *shared) {
    if ((*shared)->id != plain->id || (*shared)->duelType != plain->duelType) Fuzz::Fail("a shared duel decoded other values");
    if (plain->matchMode != Modes::MatchMode::DuelMatch) Fuzz::Fail("a duel of another mode");
  }
  if (auto duels = Decode<Modes::DuelMatchList>(text); duels && *duels)
    for (const auto& duel : **duels)
      if (duel && !(*duel == *duel)) Fuzz::Fail("a duel unequal to itself");

  auto record = Decode<Modes::DuelMatchStatistics>(text);
  auto sharedRecord = Decode<Modes::DuelMatchStatisticsPtr>(text);
  if (record.has_value() != sharedRecord.has_value()) Fuzz::Fail("a record and its shared form decode differently");
  if (record && *sharedRecord && !(**sharedRecord == *record)) Fuzz::Fail("a shared record decoded another record");
  if (auto records = Decode<Modes::DuelMatchStatisticsList>(text); records && *records)
    for (const auto& r : **records) {
      if (!r) continue;
      if (!(*r == *r)) Fuzz::Fail("a record unequal to itself");
      if (std::hash<Modes::DuelMatchStatistics>()(*r) != std::hash<std::int64_t>()(r->id)) Fuzz::Fail("a record's hash is not its id's");
    }
  return 0;
}

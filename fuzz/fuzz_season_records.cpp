// The season modes' records through the game-server client's decode path (DecodeJsonAs<T>): fixtures,
// played matches, seasons, season settings, plays and statistics as lists of shared records and one
// by one, and a claim's grants. Decoding fails only with JsonException; a decoded season's derived
// values never fail (the played count is summed without overflow), a shared record decodes to the
// same value as the plain one, and records compare by id alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonException.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"
#include "game/modes/data/Match.h"
#include "game/modes/data/MatchPlay.h"
#include "game/modes/data/MatchStatistics.h"
#include "game/modes/data/SeasonRecords.h"

namespace {

using Engine::Json::JsonException;
using namespace VNT;

template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> value;
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

template <class TRecord>
Account::RecordList<TRecord> DecodeList(std::string_view text) {
  auto plain = Decode<TRecord>(text);
  auto shared = Decode<std::shared_ptr<TRecord>>(text);
  if (plain.has_value() != shared.has_value()) Fuzz::Fail("a record and its shared form decode differently");
  if (plain && *shared && (*shared)->id != plain->id) Fuzz::Fail("a shared record decoded another id");
  auto list = Decode<Account::RecordList<TRecord>>(text);
  return list ? *list : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  if (auto fixtures = DecodeList<Modes::Fixture>(text))
    for (const auto& fixture : *fixtures)
      if (fixture && !(*fixture == *fixture)) Fuzz::Fail("a fixture unequal to itself");
  (void)DecodeList<Modes::Match>(text);
  if (auto seasons = DecodeList<Modes::Season>(text)) {
    for (const auto& season : *seasons) {
      if (!season) continue;
      const std::int64_t played = season->MatchesPlayed();
      if (played != std::int64_t{season->wins} + season->draws + season->losses) Fuzz::Fail("played is not the sum");
      (void)season->IsActive(season->startTimestamp);
      (void)season->IsEmpty();
    }
  }
  (void)DecodeList<Modes::SeasonSettings>(text);
  (void)Decode<Account::RecordList<Modes::MatchPlay>>(text);
  (void)Decode<Account::RecordList<Modes::MatchStatistics>>(text);
  (void)Decode<Orvex::Content::UserEntityReferenceList>(text);
  return 0;
}

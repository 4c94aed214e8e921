// Decoded plays and owned players through the match presentation: the drive mapper (with the play
// mapper), the score per quarter and the statistics mapper; then the play-text collections read
// from their asset form and asked for every event and called play. The input's parts, separated by
// lines "====", are the plays, the owned players and the text collections' fields. Decoding fails
// only with JsonException and the asset readers only with FormatException; the mappers and the
// lookups never fail, whatever the enumerations, downs, quarters and yards (no undefined behaviour
// under the sanitizers).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/json/JsonException.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchPlayTexts.h"
#include "game/match/presentation/MatchStatisticsViewModel.h"
#include "game/modes/data/MatchPlay.h"
#include "game/players/data/UserPlayer.h"

namespace {

using namespace VNT;
using Engine::Json::JsonException;

// The value is assigned only after the decode returns, so a JsonException leaves the optional
// empty and the caller picks its own fallback.
template <class T>
std::optional<T> Decode(std::string_view text) {
  std::optional<T> value;
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

// Cuts the text at each separator and always returns at least one part, even for empty text, so
// parts[0] may be read unchecked while later indexes need a size check. The parts are views into
// the caller's buffer and live no longer than it does. For example "a\n====\nb" gives "a" and "b",
// but a text that starts with "====\n" is not cut there, as the separator needs its leading
// newline.
std::vector<std::string_view> Parts(std::string_view text) {
  std::vector<std::string_view> parts;
  constexpr std::string_view separator = "\n====\n";
  while (true) {
    const auto at = text.find(separator);
    // Without a further separator at is npos, and substr then takes the whole remainder as the
    // last part.
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    // After a separator that ends the text nothing remains, so the next round adds an empty last
    // part.
    text.remove_prefix(at + separator.size());
  }
  return parts;
}

// Each owned player as a card named after its id, a position from its id.
class CardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Reads the player without a null test; MapMany below drops null entries before it calls this.
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->franchiseId = player->franchiseId;
    auto content = std::make_shared<Players::PlayerViewModel>();
    content->fullName = "P" + std::to_string(player->id);
    // The cast to unsigned comes before the remainder, so a negative id still lands in 0 to 7: -1
    // becomes 2^64 - 1, which gives 7. A signed remainder could be negative.
    content->position = static_cast<Players::Player::Position>(static_cast<std::uint64_t>(player->id) % 8);
    content->ratings = std::vector<std::int32_t>{static_cast<std::int32_t>(player->baseId), 0, 0, 0};
    model->content = content;
    return model;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                      const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& player : players)
      if (player) out.push_back(MapSingle(player, all));
    return out;
  }
  // Only owned players get cards; this overload and the list one below answer plain players with
  // null and an empty list.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // This copy owns the characters that every view in parts refers to, so it has to stay alive and
  // unchanged until the end of the run.
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  Engine::ConsoleCapture quiet;  // the mapper's warnings about players not in the match
  const auto parts = Parts(text);
  // A failed decode becomes an empty list, so the mappers also run with no plays at all. The list
  // itself may hold null entries.
  auto plays = Decode<std::vector<Modes::MatchPlayPtr>>(parts[0]).value_or(std::vector<Modes::MatchPlayPtr>{});
  std::vector<Players::UserPlayerPtr> players;
  // players is still empty when it serves as the fallback, so a failed decode leaves no owned
  // players.
  if (parts.size() > 1) players = Decode<std::vector<Players::UserPlayerPtr>>(parts[1]).value_or(players);

  auto cards = std::make_shared<CardMapper>();
  Match::MatchDriveViewModelMapper drives{std::make_shared<Match::MatchPlayViewModelMapper>(), cards};
  std::size_t given = 0;
  // Counts the non-null plays, the number the mapped drives must account for below.
  for (const auto& play : plays) given += play ? 1 : 0;
  for (const auto mode : {Modes::MatchMode::League, Modes::MatchMode::QuickGame}) {
    Match::MatchViewModel match;
    match.matchMode = mode;
    match.week = mode == Modes::MatchMode::League ? 12 : 0;
    // Taking both sides from the first play makes at least that play belong to the match. With no
    // plays, or a null first one, the ids keep the view model's defaults.
    if (!plays.empty() && plays.front()) {
      match.homeFranchiseId = plays.front()->offensiveFranchiseId;
      match.awayFranchiseId = plays.front()->defensiveFranchiseId;
    }
    match.homeFranchise = std::make_shared<Account::FranchiseViewModel>();
    match.homeFranchise->id = match.homeFranchiseId;
    match.awayFranchise = std::make_shared<Account::FranchiseViewModel>();
    match.awayFranchise->id = match.awayFranchiseId;

    // The empty exception list means that no exception is accepted from the mapper.
    Fuzz::Run<>("MatchDriveViewModelMapper.MapMany", [&] {
      const auto mapped = drives.MapMany(match, plays, players);
      std::vector<Match::MatchPlayViewModelPtr> all;
      for (const auto& drive : mapped) {
        // A drive must hold at least one play and name a primary one, so an empty drive counts as
        // a failure.
        FUZZ_CHECK(drive && !drive->plays.empty() && drive->primaryPlay);
        for (const auto& play : drive->plays) {
          FUZZ_CHECK(play && play->anticipationFactor >= 0 && play->anticipationFactor <= 1);
          FUZZ_CHECK(play->yardSpanDifference >= 0 && play->quarterTimeLeft >= 0);
          FUZZ_CHECK(play->firstDownLine >= 0 && play->firstDownLine <= 100);
          (void)play->GetScoringPlayer();
          (void)play->HasNoneDeclinedPenalty();
          (void)drive->IsPlayHighlight(*play);
          all.push_back(play);
        }
      }
      // No play may be lost or repeated across drives: five decoded entries with one null must
      // give four mapped plays in total.
      FUZZ_CHECK(all.size() == given);
      const auto cumulative = Match::MatchPlayViewModelExtensions::GetCumulativeScoreForQuarters(all);
      const auto perQuarter = Match::MatchPlayViewModelExtensions::GetScorePerQuarter(all);
      // The score lists have a minimum length even when there are no plays, and both sides' lists
      // must be equally long.
      FUZZ_CHECK(cumulative.first.size() >= 5 && cumulative.first.size() == cumulative.second.size());
      FUZZ_CHECK(perQuarter.first.size() == cumulative.first.size());
    });
    // Runs on the raw decoded plays, null entries included, not on the mapped ones.
    Fuzz::Run<>("MatchStatisticsViewModelMapper.Map", [&] {
      const auto stats = Match::MatchStatisticsViewModelMapper().Map(match, match.homeFranchiseId, match.awayFranchiseId, plays,
                                                                     cards->MapMany(players, nullptr));
      FUZZ_CHECK(stats && stats->homeThirdDownEfficiency >= 0 && stats->homeThirdDownEfficiency <= 100);
      FUZZ_CHECK(stats->awayThirdDownEfficiency >= 0 && stats->awayThirdDownEfficiency <= 100);
    });
  }

  if (parts.size() > 2) {
    std::optional<Engine::AssetReader> fields;
    Fuzz::Run<Engine::FormatException>("AssetReader.Parse", [&] { fields = Engine::AssetReader::Parse(std::string(parts[2]), "fuzz"); });
    // Without parsed fields there is nothing to fill the collections from, so the run ends here.
    if (!fields) return 0;
    Match::MatchPlayExplanationTextCollection explanations;
    Match::MatchPlayPenaltyTextCollection penalties;
    Match::MatchPlayCommentatorTextCollection commentator;
    // Each collection reads the same fields in a run of its own, so a FormatException in one does
    // not keep the others from being read. The lookups below follow either way, also on a
    // collection whose read failed.
    Fuzz::Run<Engine::FormatException>("MatchPlayExplanationTextCollection", [&] { explanations.Deserialize(*fields); });
    Fuzz::Run<Engine::FormatException>("MatchPlayPenaltyTextCollection", [&] { penalties.Deserialize(*fields); });
    Fuzz::Run<Engine::FormatException>("MatchPlayCommentatorTextCollection", [&] { commentator.Deserialize(*fields); });
    Fuzz::Run<>("lookups", [&] {
      // The enumerations are cast from plain integers starting at -1, and each of the 20 event
      // values meets each of the 12 strategy values, 240 pairs in all.
      for (std::int32_t event = -1; event <= 18; ++event)
        for (std::int32_t strategy = 0; strategy <= 11; ++strategy) {
          (void)explanations.GetMatchEventExplanationLocalization(static_cast<Match::EventType>(event),
                                                                  static_cast<Match::StrategyType>(strategy));
          (void)commentator.GenerateCustomSequence(static_cast<Match::EventType>(event), static_cast<Match::StrategyType>(strategy));
        }
      for (std::int32_t foul = -1; foul <= 20; ++foul) {
        (void)penalties.GetPenaltyExplanationLocalization(static_cast<Match::FoulType>(foul));
        (void)penalties.GetPenaltyTitleLocalization(static_cast<Match::FoulType>(foul));
        (void)penalties.GetDeclinedPenaltyExplanationLocalization(static_cast<Match::FoulType>(foul));
      }
    });
  }
  return 0;
}

#include "framework/services/analytics/events/Match.h"

namespace Orvex::Analytics::PharloEvents {

namespace {

constexpr PharloFieldInfo kFields[] = {
    {"Duration", "duration", PharloFieldKind::Int64, false, true, 0},
    {"GameMode", "game_mode", PharloFieldKind::Text, true, true, 50},
    {"GameTier", "game_tier", PharloFieldKind::Text, true, true, 50},
    {"GameType", "game_type", PharloFieldKind::Text, true, true, 50},
    {"MatchId", "match_id", PharloFieldKind::Text, false, false, 256},
    {"OpponentId", "opponent_id", PharloFieldKind::Text, false, false, 256},
    {"OpponentIsBot", "opponent_is_bot", PharloFieldKind::Text, true, true, 50},
};

const PharloEventSchema kSchema{"match", kFields};

}  // namespace

Match::Match() : PharloEvent(kSchema) {}

}  // namespace Orvex::Analytics::PharloEvents

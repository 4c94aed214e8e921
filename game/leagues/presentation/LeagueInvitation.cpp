/*
 * Reads ids out of a route context, whose entries may be typed numbers or link texts. An
 * invitation is built from two such reads and exists only when both succeed.
 */
#include <charconv>

#include "framework/core/foundation/Value.h"
#include "game/leagues/presentation/ILeagueJoinView.h"

namespace VNT::Leagues {

std::optional<std::int64_t> ReadContextId(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key) {
  const Orvex::Core::Value* value = context ? context->Find(key) : nullptr;
  if (!value) return std::nullopt;
  switch (value->Kind()) {
    case Orvex::Core::ValueKind::Int32: return value->As<std::int32_t>();
    case Orvex::Core::ValueKind::Int64: return value->As<std::int64_t>();
    case Orvex::Core::ValueKind::String: {
      // A link's entry arrives as text; anything but a whole decimal number is no id.
      const std::string_view text = value->StringView();
      std::int64_t number = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // from_chars stops at the first character that can't belong to the number: "42" gives 42,
      // while "42a" ends early and "+42" or a value beyond 64 bits is an error, so those give no
      // id.
      if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
      return number;
    }
    default: return std::nullopt;
  }
}

std::optional<LeagueInvitation> ReadLeagueInvitation(const std::shared_ptr<Orvex::Core::Dictionary>& context) {
  const auto userId = ReadContextId(context, LeagueJoinKeys::userId);
  const auto leagueId = ReadContextId(context, LeagueJoinKeys::leagueId);
  if (!userId || !leagueId) return std::nullopt;
  return LeagueInvitation{*userId, *leagueId};
}

}  // namespace VNT::Leagues

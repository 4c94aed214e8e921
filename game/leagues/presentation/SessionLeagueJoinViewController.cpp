#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

#include "game/leagues/presentation/ILeagueJoinView.h"

namespace VNT::Leagues {

namespace {
const Orvex::Core::Value* Entry(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key) {
  return context ? context->Find(key) : nullptr;
}
}  // namespace

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitingUserId() const {
  const auto* value = Entry(context(), LeagueJoinKeys::userId);
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

std::optional<std::string> SessionLeagueJoinViewController::FriendToken() const {
  const auto* value = Entry(context(), LeagueJoinKeys::friendToken);
  if (!value || value->Kind() != Orvex::Core::ValueKind::String) return std::nullopt;
  return std::string(value->StringView());
}

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitedLeagueId() const {
  const auto* value = Entry(context(), LeagueJoinKeys::leagueId);
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

}  // namespace VNT::Leagues

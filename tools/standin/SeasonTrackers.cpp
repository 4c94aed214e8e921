// The season-reset trackers of each account: the current season's, GET "api/v1/user/seasontrackers",
// and a past season's by year, GET "api/v1/user/seasontrackers/history/{year}" (also asked with a
// leading slash). A new account has none of either ([]); the tests set them, and a ready player's
// record may bring a history (players.json "seasonHistory"). Not kept in the state folder.
#include <charconv>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::Json;

namespace {
// Both spellings are needed because a path with the leading slash does not start with the bare
// prefix.
constexpr std::string_view kHistory = "api/v1/user/seasontrackers/history/";
constexpr std::string_view kSlashedHistory = "/api/v1/user/seasontrackers/history/";

// The whole text must be one number that fits 32 bits: "2024" gives 2024, while "", "2024/" and
// "2024x" give none. A leading minus is read, a leading plus is not.
std::optional<std::int32_t> Year(std::string_view text) {
  std::int32_t year = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return year;
}

// Looks up with find, so asking for a user without trackers adds no entry to the map.
nlohmann::json ArrayOrEmpty(const std::map<std::string, nlohmann::json>& byUser, const std::string& username) {
  auto found = byUser.find(username);
  return found != byUser.end() ? found->second : nlohmann::json::array();
}
}  // namespace

void StandInServer::Impl::AddSeasonTrackerRoutes() {
  routes[{"GET", "api/v1/user/seasontrackers"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) { return Json(200, ArrayOrEmpty(seasonTrackers, caller)); });
  };
  // Builds one handler per prefix. Each keeps only a view of its prefix, so the text must outlive
  // the routes, as the constants above do.
  auto history = [this](std::string_view prefix) {
    return [this, prefix](const RecordedRequest& request) {
      return WithCaller(request, [&](const std::string& caller, Account&) {
        // The path must be at least as long as the prefix, or substr throws; what follows the
        // prefix is the year.
        const auto year = Year(std::string_view(request.path).substr(prefix.size()));
        // An unreadable year is a 404, but a readable one without trackers is a 200 with [].
        if (!year) return Empty(404);
        auto found = seasonTrackerHistory.find({caller, *year});
        return Json(200, found != seasonTrackerHistory.end() ? found->second : nlohmann::json::array());
      });
    };
  };
  prefixRoutes.push_back({{"GET", std::string(kHistory)}, history(kHistory)});
  prefixRoutes.push_back({{"GET", std::string(kSlashedHistory)}, history(kSlashedHistory)});
}

// Replaces the account's whole list. The checks come before the store, so a throw leaves the
// earlier list in place.
void StandInServer::SetSeasonTrackers(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  // With exceptions off, malformed text comes back as a discarded value and ends in the same
  // ArgumentException as valid JSON that is no array.
  auto list = nlohmann::json::parse(json, nullptr, false);
  if (list.is_discarded() || !list.is_array()) throw Engine::ArgumentException("The season trackers are no JSON array.", "json");
  impl_->seasonTrackers[username] = std::move(list);
}

void StandInServer::SetSeasonTrackerHistory(const std::string& username, std::int32_t seasonYear, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto list = nlohmann::json::parse(json, nullptr, false);
  if (list.is_discarded() || !list.is_array()) throw Engine::ArgumentException("The season tracker history is no JSON array.", "json");
  // The key is name and year together, so setting 2023 leaves 2024 and the current season's list
  // untouched.
  impl_->seasonTrackerHistory[{username, seasonYear}] = std::move(list);
}

}  // namespace VNT::Tools

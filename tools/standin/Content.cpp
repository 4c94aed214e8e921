// The data set's read-only routes: the JSON of get/, the pictures of images/, the live-event windows
// on the server clock, and each account's active content ids.
#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Empty;
using internal::ReadJsonFile;

// Returns the text, not the parsed value, so a route can serve the file byte for byte. The parse
// is only a check: an empty file or broken JSON throws while the routes are being set up, not on a
// later request.
std::string internal::ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened has its fail flag set without end of file, so it throws here
  // and not as "no JSON" below.
  if (!in.good() && !in.eof()) throw Engine::InvalidOperationException("Stand-in data set: cannot read " + file.string());
  std::string body = text.str();
  if (!nlohmann::json::accept(body)) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no JSON");
  return body;
}

namespace {

constexpr std::string_view kThisServer = "{standin}";
// Written as AddContentRoutes derives its paths: relative to get/, forward slashes, no extension.
// The comparison there depends on that form.
constexpr std::string_view kTierLadderPath = "api/v1/content/tiers";

}  // namespace

// Run per request, because the port is read when the answer is made. The mutex is held only for
// that read, not for the replacing.
std::string StandInServer::Impl::WithThisServer(std::string text) const {
  int bound = 0;
  {
    std::lock_guard lock(mutex);
    bound = port;
  }
  const std::string address = "http://127.0.0.1:" + std::to_string(bound) + "/";
  // The search resumes behind the inserted address, so inserted text is never scanned again. The
  // address ends in "/", so what follows the placeholder in a file needs no leading slash.
  for (std::size_t at = text.find(kThisServer); at != std::string::npos; at = text.find(kThisServer, at + address.size()))
    text.replace(at, kThisServer.size(), address);
  return text;
}

// The ladder as stored, or renumbered by the harness's offset (every tier's level moved by it).
void StandInServer::Impl::AddTierLadderRoute(const std::string& body) {
  // Parsed once here; the route keeps both the stored text and this value.
  const nlohmann::json ladder = nlohmann::json::parse(body);
  std::int64_t top = 0;
  bool any = false;
  if (ladder.is_array())
    for (const auto& tier : ladder)
      if (tier.is_object() && tier.contains("level") && tier["level"].is_number_integer()) {
        const auto level = tier["level"].get<std::int64_t>();
        // Despite its name, this ends as the smallest level number: levels 3, 1, 2 give 1. The
        // flag tells "none seen yet" from a real level of 0.
        top = any ? std::min(top, level) : level;
        any = true;
      }
  // A ladder without any integer level counts as starting at 1, so NumberTiersFromLocked still has
  // a base to subtract.
  tierLadderTop = any ? top : 1;
  routes[{"GET", std::string(kTierLadderPath)}] = [this, body, ladder](const RecordedRequest& request) {
    if (!Authorized(request)) return Empty(401);
    std::int64_t offset = 0;
    {
      std::lock_guard lock(mutex);
      // Read on each request, so a changed offset shows in the next answer without registering the
      // route again.
      offset = tierLevelOffset;
    }
    ScriptedAnswer answer;
    // With no offset the stored text goes out untouched; a dump would change its spacing and key
    // order.
    if (offset == 0 || !ladder.is_array()) {
      answer.body = body;
      return answer;
    }
    // A fresh copy each time, so the offset is added to the stored levels and never piles up over
    // requests.
    nlohmann::json renumbered = ladder;
    for (auto& tier : renumbered)
      if (tier.is_object() && tier.contains("level") && tier["level"].is_number_integer())
        tier["level"] = tier["level"].get<std::int64_t>() + offset;
    answer.body = renumbered.dump();
    return answer;
  };
}

StandInServer::Impl::ControlOutcome StandInServer::Impl::NumberTiersFromLocked(const std::string& level) {
  constexpr std::int64_t kHighest = 1000;
  std::int64_t from = 0;
  const auto* end = level.data() + level.size();
  const auto parsed = std::from_chars(level.data(), end, from);
  // The whole text must be a number: "12x" stops before the end, and an empty text, " 5" or "+5"
  // does not parse at all. A refused level leaves the offset as it was.
  if (parsed.ec != std::errc() || parsed.ptr != end || from < 1 || from > kHighest)
    return {false, "tier-levels-from takes a level from 1 to " + std::to_string(kHighest)};
  // Measured from the stored ladder, so a second call replaces the first. With a lowest level of
  // 1, asking for 10 gives offset 9, and levels 1, 2, 3 are served as 10, 11, 12.
  tierLevelOffset = from - tierLadderTop;
  return {true, "tier-levels-from " + std::to_string(from)};
}

// Reads every served file into memory once, so later changes on disk do not show. The schedule and
// active-id routes are assigned last and replace a get/ file of the same path.
void StandInServer::Impl::AddContentRoutes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  fs::path get = root / "get";
  if (fs::is_directory(get)) {
    for (const auto& entry : fs::recursive_directory_iterator(get)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::string body = ReadJsonFile(entry.path());
      // For example, get/api/v1/content/tiers.json becomes "api/v1/content/tiers", with forward
      // slashes on every platform.
      std::string path = fs::relative(entry.path(), get).replace_extension().generic_string();
      if (path == kTierLadderPath) {
        AddTierLadderRoute(body);
        continue;
      }
      // "{standin}" names this server's own address (its port is chosen at start), so a file can
      // give whole picture addresses as a live server does: "{standin}images/portrait-red.png".
      const bool namesThisServer = body.find(kThisServer) != std::string::npos;
      // The placeholder is looked for once, at registration; bodies without it skip the lock and
      // the search.
      routes[{"GET", path}] = [this, body, namesThisServer](const RecordedRequest& request) {
        if (!Authorized(request)) return Empty(401);
        ScriptedAnswer answer;
        answer.body = namesThisServer ? WithThisServer(body) : body;
        return answer;
      };
    }
  }
  // Pictures at absolute addresses, as a CDN serves them: no token asked, the bytes as stored.
  fs::path images = root / "images";
  if (fs::is_directory(images)) {
    for (const auto& entry : fs::recursive_directory_iterator(images)) {
      if (!entry.is_regular_file()) continue;
      std::string extension = entry.path().extension().string();
      // The extension is compared case-sensitively, and a file of another kind gets no route.
      std::string type = extension == ".png" ? "image/png" : (extension == ".jpg" || extension == ".jpeg") ? "image/jpeg" : "";
      if (type.empty()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      if (!in.good() && !in.eof()) throw Engine::InvalidOperationException("Stand-in data set: cannot read " + entry.path().string());
      // Unlike the JSON routes, a picture keeps its extension in the path.
      std::string path = "images/" + fs::relative(entry.path(), images).generic_string();
      routes[{"GET", path}] = [body = bytes.str(), type](const RecordedRequest&) {
        ScriptedAnswer answer;
        answer.body = body;
        answer.contentType = type;
        return answer;
      };
    }
  }
  // Live-event windows relative to the server clock, so one event is open and one later whatever
  // the day the data set is used.
  fs::path eventSchedules = root / "server" / "event-schedules.json";
  if (fs::is_regular_file(eventSchedules)) {
    nlohmann::json file = nlohmann::json::parse(ReadJsonFile(eventSchedules));
    nlohmann::json windows = file.contains("schedules") ? file["schedules"] : nlohmann::json::array();
    routes[{"GET", "api/v1/content/events/schedules"}] = [this, windows](const RecordedRequest& request) {
      if (!Authorized(request)) return Empty(401);
      std::int64_t now = 0;
      {
        std::lock_guard lock(mutex);
        // The lock covers only the clock read; the windows are the route's own copy. One reading
        // serves all windows, so they stay consistent with each other.
        now = NowLocked();
      }
      nlohmann::json schedules = nlohmann::json::array();
      for (const auto& window : windows) {
        // A window without an end offset gets the end 0. At clock 1000, offsets -100 and 500 give
        // start 900 and end 1500.
        const std::int64_t end = window.contains("endOffset") ? now + window["endOffset"].get<std::int64_t>() : 0;
        schedules.push_back({{"id", window.value("id", std::int64_t{0})},
                             {"eventId", window.value("eventId", std::int64_t{0})},
                             {"startTimestamp", now + window.value("startOffset", std::int64_t{0})},
                             {"endTimestamp", end}});
      }
      ScriptedAnswer answer;
      answer.body = schedules.dump();
      return answer;
    };
  }
  fs::path activeIds = root / "accounts" / "contentids-active.json";
  if (fs::is_regular_file(activeIds)) defaultActiveContentIds = ReadJsonFile(activeIds);
  routes[{"GET", "api/v1/contentids/active"}] = [this](const RecordedRequest& request) { return ActiveContentIds(request); };
}

ScriptedAnswer StandInServer::Impl::ActiveContentIds(const RecordedRequest& request) {
  std::lock_guard lock(mutex);
  std::optional<std::string> user = UserOf(request);
  if (!user) return Empty(401);
  auto account = accounts.find(*user);
  // An unknown caller was answered 401 above; a known one without a stored body gets 404.
  if (account == accounts.end() || !account->second.activeContentIds) return Empty(404);
  ScriptedAnswer answer;
  answer.body = *account->second.activeContentIds;
  return answer;
}

// Passing no value makes the route answer 404 for this account. The body is stored as given and
// saved under the same lock.
void StandInServer::SetActiveContentIds(const std::string& username, std::optional<std::string> body) {
  std::lock_guard lock(impl_->mutex);
  auto it = impl_->accounts.find(username);
  if (it == impl_->accounts.end()) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  it->second.activeContentIds = std::move(body);
  impl_->SaveStateLocked();
}

}  // namespace VNT::Tools

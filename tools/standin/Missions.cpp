// Missions: each account's user missions (made on first use from accounts/missions.json, or a
// player's own "missions" of players.json, windows relative to the server clock; "progress" and
// "claimedOffset" as the account starts), GET "api/v2/user/missions" and the claim, PUT
// "api/v2/user/missions/{id}/claim", which grants the mission's rewards as the game server does.
// Missions and collections a purchase grants become user missions too, and applying a
// mission-completion consumable (type 8) completes the user mission it names. A played match
// counts for the missions on "matches_played" and, when won, on "wins".
#include <algorithm>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace {

// The trailing slash keeps this prefix apart from the exact list route "api/v2/user/missions", and
// ClaimedId counts on it when it cuts the id out of the path.
constexpr std::string_view kMissionsPath = "api/v2/user/missions/";

std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The result points into `list`, so it holds only while that list is not changed. The first match
// wins, and a null list gives nullptr, as it has no elements.
const nlohmann::json* ById(const nlohmann::json& list, std::int64_t id) {
  for (const auto& record : list)
    if (Number(record, "id") == id) return &record;
  return nullptr;
}

// "{id}/claim" under "api/v2/user/missions/", or none.
std::optional<std::int64_t> ClaimedId(std::string_view path) {
  constexpr std::string_view suffix = "/claim";
  if (!path.starts_with(kMissionsPath) || !path.ends_with(suffix)) return std::nullopt;
  // For "api/v2/user/missions/42/claim" this is 29 - 21 - 6 = 2 characters from position 21, so
  // "42". In "api/v2/user/missions/claim" prefix and suffix share a slash and the count wraps
  // around; the view is then "claim", which the digit check turns down.
  std::string_view digits = path.substr(kMissionsPath.size(), path.size() - kMissionsPath.size() - suffix.size());
  // Eighteen digits always fit a signed 64-bit integer, so with the digit check below std::stoll
  // can neither overflow nor find nothing to convert.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(std::string(digits));
}

// A claimedTimestamp of 0 means unclaimed: ClaimMission and the match counting test for a value
// above 0.
nlohmann::json UserMission(std::int64_t id, std::int64_t baseId, std::int64_t start, std::int64_t end) {
  return {{"id", id}, {"baseId", baseId}, {"startTimestamp", start}, {"endTimestamp", end}, {"progress", 0}, {"claimedTimestamp", 0}};
}

}  // namespace

// Each of the three files is optional, and a missing one leaves its member as it was; one that is
// there but malformed throws from the parse. The routes capture `this`, so the object must stay in
// place while they can be called.
void StandInServer::Impl::LoadMissionData(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  fs::path content = root / "get" / "api" / "v3" / "content" / "missions.json";
  if (fs::is_regular_file(content)) missionContent = nlohmann::json::parse(ReadJsonFile(content));
  fs::path start = root / "accounts" / "missions.json";
  if (fs::is_regular_file(start)) missionStart = nlohmann::json::parse(ReadJsonFile(start));
  fs::path stacks = root / "get" / "api" / "v1" / "content" / "coinstacks.json";
  if (fs::is_regular_file(stacks)) coinStackContent = nlohmann::json::parse(ReadJsonFile(stacks));

  routes[{"GET", "api/v2/user/missions"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account&) { return Json(200, UserMissionsLocked(caller)); });
  };
  prefixRoutes.push_back({{"PUT", std::string(kMissionsPath)}, [this](const RecordedRequest& request) { return ClaimMission(request); }});
}

// Builds the account's list on the first call and returns the stored one afterwards, which is how
// progress and claims last between requests. The offsets are therefore resolved once, against the
// clock of that first call. Adding to the list invalidates pointers to its records.
nlohmann::json& StandInServer::Impl::UserMissionsLocked(const std::string& username) {
  auto found = userMissions.find(username);
  if (found != userMissions.end()) return found->second;
  const std::int64_t now = NowLocked();
  nlohmann::json list = nlohmann::json::array();
  const auto own = missionStartOf.find(username);
  // An account's own list replaces the common one; the two are not merged.
  for (const auto& entry : own != missionStartOf.end() ? own->second : missionStart) {
    // With the clock at 1000, offsets of -100 and 500 give a window from 900 to 1500. The contains
    // tests matter because a missing offset must give 0, whereas Number alone would turn it into
    // the current time.
    nlohmann::json mission =
        UserMission(Number(entry, "id"), Number(entry, "baseId"), entry.contains("startOffset") ? now + Number(entry, "startOffset") : 0,
                    entry.contains("endOffset") ? now + Number(entry, "endOffset") : 0);
    mission["progress"] = Number(entry, "progress");
    if (entry.contains("claimedOffset")) mission["claimedTimestamp"] = now + Number(entry, "claimedOffset");
    list.push_back(std::move(mission));
  }
  return userMissions[username] = std::move(list);
}

// `reference` must hold an "entity", since the const lookup does not cope with a missing key.
// Types other than 17 and 18 add no mission.
void StandInServer::Impl::RecordMissionGrantLocked(const std::string& username, const nlohmann::json& reference) {
  const nlohmann::json& entity = reference["entity"];
  const std::int64_t type = Number(entity, "typeId"), contentId = Number(entity, "id");
  nlohmann::json& list = UserMissionsLocked(username);
  if (type == 17) {
    // The user mission takes over the id of the grant itself, so the id handed out with the grant
    // is the one to claim with.
    list.push_back(UserMission(Number(reference, "id"), contentId, 0, 0));
  } else if (type == 18) {
    // A collection becomes one user mission for each content mission that names it. One grant id
    // cannot serve them all, so each takes the next number of the counter: three missions in the
    // collection give three records with consecutive ids.
    for (const auto& mission : missionContent)
      if (Number(mission, "collectionId") == contentId) list.push_back(UserMission(nextUserMissionId++, Number(mission, "id"), 0, 0));
  }
}

// All checks come before the first change, so a refused claim leaves progress, timestamps and
// inventory untouched.
ScriptedAnswer StandInServer::Impl::ClaimMission(const RecordedRequest& request) {
  auto id = ClaimedId(request.path);
  return WithCaller(request, [&](const std::string& caller, Account& account) {
    if (!id) return Empty(404);
    nlohmann::json& list = UserMissionsLocked(caller);
    nlohmann::json* userMission = nullptr;
    for (auto& record : list)
      if (Number(record, "id") == *id) userMission = &record;
    if (!userMission) return Code(400, "mission-notfound");
    if (Number(*userMission, "claimedTimestamp") > 0) return Code(400, "mission-alreadyclaimed");
    const nlohmann::json* mission = ById(missionContent, Number(*userMission, "baseId"));
    // A base mission missing from the content is answered like an unfinished one. With a threshold
    // of 3, progress 2 is refused and 3 passes; a mission without a threshold passes at progress
    // 0.
    if (!mission || Number(*userMission, "progress") < Number(*mission, "threshold")) return Code(400, "mission-notcompleted");
    const bool repeatable = mission->contains("isRepeatable") && (*mission)["isRepeatable"] == true;
    // A repeatable mission stays unclaimed and starts again from 0, so the check above lets it
    // through once it is earned anew. This has to happen before the rewards are granted, while
    // `userMission` still points at a valid record.
    if (repeatable) (*userMission)["progress"] = 0;
    else (*userMission)["claimedTimestamp"] = NowLocked();
    nlohmann::json granted = nlohmann::json::array();
    const nlohmann::json rewards = mission->contains("rewards") && (*mission)["rewards"].is_array() ? (*mission)["rewards"] : nlohmann::json::array();
    for (const auto& entity : rewards) {
      // Without an inventory the reference is put together here, with the id and entity that
      // RecordMissionGrantLocked reads. Its id comes from the counter that also numbers user
      // missions.
      nlohmann::json reference = account.inventory ? account.inventory->Grant(entity)
                                                   : nlohmann::json{{"id", nextUserMissionId++}, {"entity", entity}, {"behaviour", nullptr}};
      RecordMissionGrantLocked(caller, reference);  // may grow `list`: `userMission` is not used after this
      // A coin stack is its currency's amount, credited as the game server does.
      if (Number(entity, "typeId") == 2 && account.economy)
        if (const nlohmann::json* stack = ById(coinStackContent, Number(entity, "id")))
          account.economy->Credit(Number(*stack, "currencyId"), Number(*stack, "stackSize"), NowLocked());
      granted.push_back(std::move(reference));
    }
    return Json(200, granted);
  });
}

// Tells which user mission an apply request would complete, and changes nothing itself. The unit
// is looked up in the inventory's present state, so it must still be there when this is asked.
std::optional<std::int64_t> StandInServer::Impl::MissionCompletionOfLocked(const RecordedRequest& request,
                                                                         const internal::Inventory& inventory) const {
  constexpr std::string_view prefix = "api/v2/user/consumables/", suffix = "/apply";
  constexpr std::int64_t kCompleteMission = 8;
  const std::string_view path = request.path;
  // The length test demands at least one character between prefix and suffix. Without it
  // "api/v2/user/consumables/apply", where both share a slash, would pass and the subtraction
  // below would wrap around.
  if (request.method != "PUT" || !path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  const std::string_view digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  if (digits.size() > 18) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  const std::int64_t unitId = std::stoll(std::string(digits));
  const nlohmann::json state = inventory.State();
  if (!state.contains("consumables")) return std::nullopt;
  for (const auto& unit : state["consumables"])
    if (Number(unit, "id") == unitId && Number(unit, "type") == kCompleteMission) {
      // Parsing without exceptions yields a discarded value for a bad body, which Number reads as
      // 0. The result is then 0 and not empty, since the unit is still a mission completion.
      const auto body = nlohmann::json::parse(request.body, nullptr, false);
      return Number(body, "subjectId");
    }
  return std::nullopt;
}

bool StandInServer::Impl::HasUserMissionLocked(const std::string& username, std::int64_t userMissionId) {
  for (const auto& record : UserMissionsLocked(username))
    if (Number(record, "id") == userMissionId) return true;
  return false;
}

void StandInServer::Impl::CompleteUserMissionLocked(const std::string& username, std::int64_t userMissionId) {
  for (auto& record : UserMissionsLocked(username))
    if (Number(record, "id") == userMissionId) {
      const nlohmann::json* mission = ById(missionContent, Number(record, "baseId"));
      // Lifts progress to the threshold but never lowers it: with a threshold of 3, 1 becomes 3
      // and 5 stays 5. The mission is not claimed by this; its rewards still come through
      // ClaimMission.
      if (mission) record["progress"] = std::max(Number(record, "progress"), Number(*mission, "threshold"));
      return;
    }
}

void StandInServer::Impl::CountMatchForMissionsLocked(const std::string& username, bool won) {
  for (auto& record : UserMissionsLocked(username)) {
    if (Number(record, "claimedTimestamp") > 0) continue;
    const nlohmann::json* mission = ById(missionContent, Number(record, "baseId"));
    if (!mission || !mission->contains("progressKey") || !(*mission)["progressKey"].is_string()) continue;
    const std::string key = (*mission)["progressKey"].get<std::string>();
    // A won match counts for both keys, a lost one for "matches_played" alone.
    if (key != "matches_played" && !(won && key == "wins")) continue;
    // Progress stops at the threshold: with 3, a record at 2 goes to 3 and stays there after
    // further matches.
    record["progress"] = std::min(Number(record, "progress") + 1, Number(*mission, "threshold"));
  }
}

// Takes the text of an answer, so an error or any other body that is no JSON array is passed over
// without effect.
void StandInServer::Impl::RecordMissionGrantsOfAnswerLocked(const std::string& username, const std::string& answer) {
  const auto grants = nlohmann::json::parse(answer, nullptr, false);
  if (!grants.is_array()) return;
  for (const auto& reference : grants) {
    if (!reference.is_object() || !reference.contains("entity")) continue;
    const std::int64_t type = Number(reference["entity"], "typeId");
    // Testing the type here keeps other grants from building the account's list, which would fix
    // its time offsets too early.
    if (type == 17 || type == 18) RecordMissionGrantLocked(username, reference);
  }
}

// Replaces the whole list, so the starting missions no longer apply to this account, and an empty
// array leaves it with none. Both checks throw before anything is stored.
void StandInServer::SetUserMissions(const std::string& username, const std::string& json) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  auto list = nlohmann::json::parse(json, nullptr, false);
  if (list.is_discarded() || !list.is_array()) throw Engine::ArgumentException("The user missions are no JSON array.", "json");
  // Every member as the server sends it: the ones left out are 0.
  nlohmann::json whole = nlohmann::json::array();
  // Copying member by member drops unknown members and turns an element that is no object into a
  // record of zeros.
  for (const auto& record : list) {
    nlohmann::json mission = UserMission(Number(record, "id"), Number(record, "baseId"), Number(record, "startTimestamp"),
                                         Number(record, "endTimestamp"));
    mission["progress"] = Number(record, "progress");
    mission["claimedTimestamp"] = Number(record, "claimedTimestamp");
    whole.push_back(std::move(mission));
  }
  impl_->userMissions[username] = std::move(whole);
}

// Although const, this can create the account's list on first use, because the change is made
// through `impl_`.
std::string StandInServer::UserMissions(const std::string& username) const {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  return impl_->UserMissionsLocked(username).dump();
}

void StandInServer::SetUserMissionProgress(const std::string& username, std::int64_t userMissionId, std::int64_t progress) {
  std::lock_guard lock(impl_->mutex);
  if (!impl_->accounts.count(username)) throw Engine::ArgumentException("No account named '" + username + "'.", "username");
  for (auto& record : impl_->UserMissionsLocked(username))
    if (Number(record, "id") == userMissionId) {
      // The value is stored as given, without the cap that counting matches applies, and the
      // claimed timestamp stays as it is.
      record["progress"] = progress;
      return;
    }
  throw Engine::ArgumentException("No user mission " + std::to_string(userMissionId) + ".", "userMissionId");
}

}  // namespace VNT::Tools

// The kept state: with a state folder, accounts, tokens, links, the account records, inventories,
// economies and leagues are written to <folder>/standin-state.json (0600, replaced atomically) after every change
// and read back when a server is made, so a later run (a restarted client) finds its tokens again.
#include <fstream>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::ReadJsonFile;

// Gives no value when no state folder is set. SaveStateLocked and LoadState then return at once,
// so such a server neither writes nor reads a state.
std::optional<std::filesystem::path> StandInServer::Impl::StateFile() const {
  if (options.stateDirectory.empty()) return std::nullopt;
  return std::filesystem::path(options.stateDirectory) / "standin-state.json";
}

// Builds the whole document anew on each call instead of patching the file. It does not lock: the
// caller must already hold mutex, as SaveState does.
void StandInServer::Impl::SaveStateLocked() {
  auto file = StateFile();
  if (!file) return;
  nlohmann::ordered_json state;
  state["nextAccountId"] = nextAccountId;
  state["nextLinkId"] = nextLinkId;
  state["nextFranchiseId"] = nextFranchiseId;
  state["nextPreferenceId"] = nextPreferenceId;
  // ordered_json holds an object's members in a vector, so adding a key can move the others. That
  // is why list is filled before the next key goes into state; kept, tokens and linked follow the
  // same order.
  auto& list = state["accounts"] = nlohmann::ordered_json::array();
  for (const auto& [name, account] : accounts) {
    nlohmann::ordered_json entry{{"username", name},       {"id", account.id}, {"password", account.password},
                                 {"refreshToken", account.refreshToken}};
    // Optional members are written only when set. LoadState asks contains for each of them, so a
    // missing key reads back as unset and not as null.
    if (account.activeContentIds) entry["activeContentIds"] = *account.activeContentIds;
    if (account.suspensionBody) entry["suspensionBody"] = *account.suspensionBody;
    if (account.user) entry["user"] = *account.user;
    if (account.franchise) entry["franchise"] = *account.franchise;
    entry["preferences"] = account.preferences;
    if (account.inventory) entry["inventory"] = account.inventory->State();
    if (account.economy) entry["economy"] = account.economy->State();
    if (account.leagueId) entry["leagueId"] = *account.leagueId;
    if (account.players) entry["players"] = *account.players;
    list.push_back(std::move(entry));
  }
  state["nextLeagueId"] = nextLeagueId;
  auto& kept = state["leagues"] = nlohmann::ordered_json::array();
  for (const auto& [id, league] : leagues) kept.push_back({{"league", league.record}, {"franchiseIds", league.franchiseIds}});
  auto& tokens = state["accessTokens"] = nlohmann::ordered_json::object();
  for (const auto& [token, name] : accessTokens) tokens[token] = name;
  auto& linked = state["links"] = nlohmann::ordered_json::array();
  for (const auto& link : links)
    linked.push_back({{"id", link.id}, {"username", link.username}, {"platformId", link.platformId},
                      {"externalUserId", link.externalUserId}});
  std::filesystem::create_directories(file->parent_path());
  // The temporary file lies beside the final one, so the rename stays within one folder and file
  // system. A failed write throws before the rename and leaves the previous state in place.
  std::filesystem::path temporary = *file;
  temporary += ".tmp";
  {
    // The block ends the stream's life, so the file is flushed and closed before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << state.dump();
    if (!out.good()) throw Engine::InvalidOperationException("Stand-in state: cannot write " + temporary.string());
  }
  // The permissions are narrowed before the rename, so the passwords and tokens appear under the
  // final name already readable by the owner alone.
  std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::rename(temporary, *file);
}

// For callers that do not hold mutex yet.
void StandInServer::Impl::SaveState() {
  std::lock_guard lock(mutex);
  SaveStateLocked();
}

// A missing file is no error: the members then keep the values they had before the call.
void StandInServer::Impl::LoadState() {
  auto file = StateFile();
  if (!file || !std::filesystem::is_regular_file(*file)) return;
  auto state = nlohmann::ordered_json::parse(ReadJsonFile(*file));
  // at throws on a missing key and get on a wrong type; both end in the catch below, which adds
  // the file's path to the message.
  try {
    nextAccountId = state.at("nextAccountId").get<std::int32_t>();
    nextLinkId = state.at("nextLinkId").get<std::int64_t>();
    nextFranchiseId = state.at("nextFranchiseId").get<std::int64_t>();
    nextPreferenceId = state.at("nextPreferenceId").get<std::int64_t>();
    // The file holds the full list of accounts, so one that is absent from it is gone after the
    // load.
    accounts.clear();
    for (const auto& entry : state.at("accounts")) {
      Account& account = accounts[entry.at("username").get<std::string>()];
      account.id = entry.at("id").get<std::int32_t>();
      account.password = entry.at("password").get<std::string>();
      account.refreshToken = entry.at("refreshToken").get<std::string>();
      if (entry.contains("activeContentIds")) account.activeContentIds = entry["activeContentIds"].get<std::string>();
      if (entry.contains("suspensionBody")) account.suspensionBody = entry["suspensionBody"].get<std::string>();
      if (entry.contains("user")) account.user = entry["user"];
      if (entry.contains("franchise")) account.franchise = entry["franchise"];
      for (const auto& preference : entry.at("preferences")) account.preferences.push_back(preference);
      // Each loaded account gets an inventory and an economy: the kept state when there is one,
      // the default data otherwise. The id must be set before this, as the economy is made with
      // it.
      account.inventory = std::make_shared<internal::Inventory>(
          entry.contains("inventory") ? nlohmann::json(entry["inventory"]) : defaultInventory, &catalogue);
      account.economy = std::make_shared<internal::Economy>(
          entry.contains("economy") ? nlohmann::json(entry["economy"]) : defaultEconomy, &economyCatalogue, account.id, NowLocked());
      if (entry.contains("leagueId")) account.leagueId = entry["leagueId"].get<std::int64_t>();
      if (entry.contains("players")) account.players = nlohmann::json(entry["players"]);
    }
    // Leagues came later: a state written before them has none.
    if (state.contains("nextLeagueId")) nextLeagueId = state["nextLeagueId"].get<std::int64_t>();
    // Cleared even when the state has no leagues, so leagues entered earlier by LoadLeagueData do
    // not stay beside the kept ones.
    leagues.clear();
    if (state.contains("leagues"))
      for (const auto& kept : state["leagues"]) {
        // The key is not written separately; it comes from the id inside the league's own record.
        League& league = leagues[kept.at("league").at("id").get<std::int64_t>()];
        league.record = kept.at("league");
        league.franchiseIds = kept.at("franchiseIds").get<std::vector<std::int64_t>>();
      }
    // The tokens are added to those already present, unlike the accounts, leagues and links, which
    // are replaced.
    for (const auto& [token, name] : state.at("accessTokens").items()) accessTokens[token] = name.get<std::string>();
    // The kept links replace the data set's: they are the same ones, or what the players changed.
    links.clear();
    for (const auto& link : state.at("links"))
      links.push_back({link.at("id").get<std::int64_t>(), link.at("username").get<std::string>(),
                       link.at("platformId").get<std::int32_t>(), link.at("externalUserId").get<std::string>()});
  } catch (const nlohmann::json::exception& failure) {
    throw Engine::InvalidOperationException("Stand-in state: " + file->string() + " is malformed: " + failure.what());
  }
}

}  // namespace VNT::Tools

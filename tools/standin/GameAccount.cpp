// The game account: the caller's user, franchise and preferences, anyone's user and franchise by id,
// the name checks, and the data set's ready players.
#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;
using internal::TextMember;

namespace {

constexpr std::int64_t kUserNameChangeCurrency = 11;  // the user rename's token

// Exceptions are switched off here, so a body that is no JSON comes back as nlohmann's discarded
// value instead of throwing out of the route. That value answers false to is_object(), which the
// franchise creation below builds on.
nlohmann::json ParseBody(const RecordedRequest& request) {
  return nlohmann::json::parse(request.body, nullptr, false);
}

// Folds only A to Z, byte by byte, so the bytes of UTF-8 letters pass unchanged and "É" stays
// apart from "é". LoadAccountData folds the refused names with it and IsRefusedName the name asked
// about; both sides must fold alike or no match is found.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The ids of "ids=1&ids=2" in order; other parameters and ids that are no numbers are passed over.
std::vector<std::int64_t> QueryIds(const std::string& query) {
  // Repeats are kept: "ids=7&x=2&ids=&ids=07" gives 7 and 7, since "x=2" lacks the prefix, "ids="
  // has no digits and "07" reads as 7.
  std::vector<std::int64_t> ids;
  std::stringstream parts(query);
  std::string part;
  while (std::getline(parts, part, '&')) {
    if (!part.starts_with("ids=")) continue;
    std::string digits = part.substr(4);
    // The limit of 18 digits keeps std::stoll from throwing: 999999999999999999 fits a signed
    // 64-bit number, while some 19-digit numbers do not. The empty test is needed as well, because
    // all_of is true for no characters and stoll throws on an empty text.
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    ids.push_back(std::stoll(digits));
  }
  return ids;
}

// A path's last segment as an id, or none.
std::optional<std::int64_t> IdSegment(std::string_view text) {
  // The same digit limit as in QueryIds. A slash is no digit, so the rest of a longer path, such
  // as "42/other", gives none and its route ends in 404.
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// A refused name is no error status: the answer is 200 either way and the verdict stands in
// isValid.
ScriptedAnswer NameCheck(bool valid) { return Json(200, nlohmann::ordered_json{{"isValid", valid}}); }

}  // namespace

// The system time moved by clockOffset, so shifting the offset moves the timestamps given out
// without touching the machine's clock. Fractions of a second are cut off.
std::int64_t StandInServer::Impl::NowSeconds() const {
  auto now = std::chrono::system_clock::now() + clockOffset;
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

// An account without a user is passed over even when its id matches, so callers may dereference
// the result's user unchecked. The pointer leads into accounts and is void once that account is
// erased.
StandInServer::Impl::Account* StandInServer::Impl::FindByUserId(std::int64_t userId) {
  for (auto& [name, account] : accounts)
    if (account.user && account.id == userId) return &account;
  return nullptr;
}

// Compares with the id inside the franchise's JSON; testing account.franchise first keeps an empty
// optional from being dereferenced. Callers may rely on the result having a franchise.
StandInServer::Impl::Account* StandInServer::Impl::FindByFranchiseId(std::int64_t franchiseId) {
  for (auto& [name, account] : accounts)
    if (account.franchise && (*account.franchise)["id"] == franchiseId) return &account;
  return nullptr;
}

// Takes the mutex itself, which is why the franchise rename asks before it enters WithCaller and
// not inside the callback.
bool StandInServer::Impl::IsRefusedName(const std::string& name) {
  std::lock_guard lock(mutex);
  return refusedNames.count(LowerAscii(name)) != 0;
}

// Fills two tables: routes, keyed by method and whole path, and prefixRoutes, whose handlers cut
// an id out of what follows the prefix. The handlers take what they need from the request first
// and touch accounts inside the WithCaller callback, which gets the caller's username and account.
void StandInServer::Impl::AddAccountRoutes() {
  routes[{"POST", "api/v1/user"}] = [this](const RecordedRequest& request) {
    auto body = ParseBody(request);
    std::string name = TextMember(body, "name");
    return WithCaller(request, [&](const std::string&, Account& account) {
      // An existing user is reported before a bad name, so a second creation gets
      // "user-alreadyexists" even with an empty name.
      if (account.user) return Code(400, "user-alreadyexists");
      if (name.empty()) return Code(400, "user-invalidname");
      std::int64_t now = NowSeconds();
      // Both timestamps come from one clock reading, so they are equal for a new user. The id is
      // the account's own, which FindByUserId compares with.
      account.user = nlohmann::ordered_json{{"id", account.id},           {"name", name},
                                            {"createdTimestamp", now},    {"lastLoginTimestamp", now},
                                            {"collectionPoints", 0},      {"logoId", 0}};
      return Json(200, *account.user);
    });
  };
  routes[{"GET", "api/v1/user"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [](const std::string&, Account& account) {
      // An account can exist before its user does; until the POST above has made one, the answer
      // is 404.
      return account.user ? Json(200, *account.user) : Empty(404);
    });
  };
  routes[{"DELETE", "api/v1/user"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      // The account goes with everything it had (its franchise's place in a league too); its tokens
      // are refused from now on.
      if (account.leagueId && account.franchise)
        if (auto league = leagues.find(*account.leagueId); league != leagues.end()) {
          // The franchise's id has to be read while the account still exists, so this comes before
          // accounts.erase. The league itself stays, even if this was its last franchise.
          auto& ids = league->second.franchiseIds;
          ids.erase(std::remove(ids.begin(), ids.end(), (*account.franchise)["id"].get<std::int64_t>()), ids.end());
        }
      // The loop header has no increment: erase already returns the next entry, and advancing an
      // erased iterator would be undefined. An account may hold several tokens, so the loop does
      // not stop at the first match.
      for (auto it = accessTokens.begin(); it != accessTokens.end();) {
        if (it->second == caller) it = accessTokens.erase(it);
        else ++it;
      }
      // Without this the platform identities would go on naming a username that has no account.
      links.erase(std::remove_if(links.begin(), links.end(), [&](const Link& link) { return link.username == caller; }),
                  links.end());
      // Comes last because it destroys the account whose leagueId and franchise the steps above
      // read.
      accounts.erase(caller);
      return Empty(200);
    });
  };
  routes[{"PUT", "api/v1/user/name"}] = [this](const RecordedRequest& request) {
    std::string name = TextMember(ParseBody(request), "name");
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (!account.user) return Empty(404);
      // Returning here, ahead of the change and of Spend, means that an empty name alters nothing
      // and costs nothing.
      if (name.empty()) return Code(400, "user-invalidname");
      (*account.user)["name"] = name;
      // A rename costs one user name-change token (currency 11), as the game server charges it.
      if (account.economy) account.economy->Spend(kUserNameChangeCurrency, 1, NowLocked());
      return Json(200, *account.user);
    });
  };
  routes[{"POST", "api/v1/user/name/validate"}] = [this](const RecordedRequest& request) {
    std::string name = TextMember(ParseBody(request), "name");
    // Only the right to ask is checked, through Authorized; the verdict does not depend on the
    // caller's account, so WithCaller is not needed.
    if (!Authorized(request)) return Empty(401);
    return NameCheck(!IsRefusedName(name));
  };
  // Copies the handler registered just above, so this line must stay below it: placed earlier, the
  // lookup on the right would create an empty entry and copy that. Both name checks thus share one
  // list of refused names.
  routes[{"POST", "api/v1/user/franchise/name/validate"}] = routes[{"POST", "api/v1/user/name/validate"}];
  routes[{"GET", "api/v1/users/filter"}] = [this](const RecordedRequest& request) {
    auto ids = QueryIds(request.query);
    return WithCaller(request, [&](const std::string&, Account&) {
      // The list follows the order of the query. Unknown ids are left out without an error, and an
      // id asked for twice appears twice; with no match the answer is 200 with an empty list.
      auto list = nlohmann::ordered_json::array();
      for (std::int64_t id : ids)
        if (Account* owner = FindByUserId(id)) list.push_back(*owner->user);
      return Json(200, list);
    });
  };
  routes[{"GET", "api/v1/franchises/filter"}] = [this](const RecordedRequest& request) {
    auto ids = QueryIds(request.query);
    return WithCaller(request, [&](const std::string&, Account&) {
      // Built like the users' list above, but an id here is a franchise's, so accounts that have
      // no franchise cannot match.
      auto list = nlohmann::ordered_json::array();
      for (std::int64_t id : ids)
        if (Account* owner = FindByFranchiseId(id)) list.push_back(*owner->franchise);
      return Json(200, list);
    });
  };
  // "api/v1/users/{id}" and "api/v1/users/{id}/franchises".
  prefixRoutes.push_back({{"GET", "api/v1/users/"}, [this](const RecordedRequest& request) {
    // For "api/v1/users/42/franchises" the rest is "42/franchises"; the suffix is noted and cut
    // off, which leaves "42" for IdSegment. The suffix has to go first, as IdSegment accepts
    // nothing but digits.
    std::string rest = request.path.substr(std::string_view("api/v1/users/").size());
    bool franchises = rest.ends_with("/franchises");
    if (franchises) rest.resize(rest.size() - std::string_view("/franchises").size());
    auto id = IdSegment(rest);
    return WithCaller(request, [&](const std::string&, Account&) {
      // A malformed id and an unknown one end alike, in a null owner and 404.
      Account* owner = id ? FindByUserId(*id) : nullptr;
      if (!owner) return Empty(404);
      if (!franchises) return Json(200, *owner->user);
      // An account has one franchise at most, yet the answer is a list: a user without a franchise
      // gets 200 and an empty one.
      auto list = nlohmann::ordered_json::array();
      if (owner->franchise) list.push_back(*owner->franchise);
      return Json(200, list);
    });
  }});
  // "api/v1/franchises/{id}" and "api/v1/franchises/{id}/user".
  prefixRoutes.push_back({{"GET", "api/v1/franchises/"}, [this](const RecordedRequest& request) {
    // "api/v1/franchises/7/user" becomes "7" with owner set. The id is the franchise's in both
    // forms; owner only picks which part of the account found is sent back.
    std::string rest = request.path.substr(std::string_view("api/v1/franchises/").size());
    bool owner = rest.ends_with("/user");
    if (owner) rest.resize(rest.size() - std::string_view("/user").size());
    auto id = IdSegment(rest);
    return WithCaller(request, [&](const std::string&, Account&) {
      Account* found = id ? FindByFranchiseId(*id) : nullptr;
      if (!found) return Empty(404);
      return Json(200, owner ? *found->user : *found->franchise);
    });
  }});
  routes[{"POST", "api/v1/user/franchise"}] = [this](const RecordedRequest& request) {
    auto body = ParseBody(request);
    std::string name = TextMember(body, "name");
    // For a body that is no object logo is set to end(), so the test on the next line fails before
    // it would dereference anything. The logo id is only checked for being an integer; the
    // franchise is built without it.
    auto logo = body.is_object() ? body.find("logoId") : body.end();
    bool numberLogo = logo != body.end() && logo->is_number_integer();
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (!account.user) return Empty(404);
      if (account.franchise) return Code(400, "franchise-alreadyexists");
      if (name.empty() || !numberLogo) return Code(400, "franchise-invalid");
      // nextFranchiseId moves on only after all checks have passed, so a refused creation uses up
      // no id. LoadAccountData draws from the same counter, which keeps created and loaded
      // franchises apart.
      account.franchise = nlohmann::ordered_json{{"id", nextFranchiseId++}, {"userId", account.id}, {"name", name},
                                                 {"tierPoints", 0},        {"highestTierPoints", 0}};
      return Json(200, *account.franchise);
    });
  };
  routes[{"PUT", "api/v1/user/franchise/name"}] = [this](const RecordedRequest& request) {
    std::string name = TextMember(ParseBody(request), "name");
    // Worked out before WithCaller because IsRefusedName takes the mutex itself; the callback then
    // only reads the result.
    const bool refused = IsRefusedName(name);
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (!account.franchise) return Empty(404);
      // Empty and refused names share one code, and returning here keeps the old name and skips
      // the charge.
      if (name.empty() || refused) return Code(400, "franchise-invalidname");
      (*account.franchise)["name"] = name;
      // The franchise rename costs a unit of the same name-change currency, starting its refill.
      if (account.economy) account.economy->Spend(kUserNameChangeCurrency, 1, NowLocked());
      return Json(200, *account.franchise);
    });
  };
  routes[{"GET", "api/v1/user/preferences"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [](const std::string&, Account& account) {
      // Starts as an explicit array so that an account without preferences answers with an empty
      // list; a default JSON value would be sent as null.
      auto list = nlohmann::ordered_json::array();
      for (const auto& preference : account.preferences) list.push_back(preference);
      return Json(200, list);
    });
  };
  routes[{"POST", "api/v1/user/preferences"}] = [this](const RecordedRequest& request) {
    auto body = ParseBody(request);
    std::string name = TextMember(body, "name");
    std::string value = TextMember(body, "value");
    return WithCaller(request, [&](const std::string&, Account& account) {
      if (name.empty()) return Code(400, "preference-invalidname");
      // Names are compared exactly, case included, so "Music" and "music" can stand side by side.
      // An existing preference is not overwritten here; changing its value goes through the PUT
      // route by id.
      for (const auto& preference : account.preferences)
        if (preference["name"] == name) return Code(400, "preference-alreadyexists");
      // The id counter belongs to the server and not to the account, so two players' preferences
      // do not share an id.
      account.preferences.push_back({{"id", nextPreferenceId++}, {"name", name}, {"value", value}});
      return Json(200, account.preferences.back());
    });
  };
  prefixRoutes.push_back({{"PUT", "api/v1/user/preferences/"}, [this](const RecordedRequest& request) {
    auto id = IdSegment(std::string_view(request.path).substr(std::string_view("api/v1/user/preferences/").size()));
    std::string value = TextMember(ParseBody(request), "value");
    return WithCaller(request, [&](const std::string&, Account& account) {
      // Only the caller's own preferences are searched, so another player's preference id ends in
      // 404. The reference matters: with a copy the new value would be answered but not kept.
      for (auto& preference : account.preferences) {
        if (id && preference["id"] == *id) {
          preference["value"] = value;
          return Json(200, preference);
        }
      }
      return Empty(404);
    });
  }});
  // Nothing is stored: the device is acknowledged with an empty object, though the request still
  // goes through WithCaller.
  routes[{"POST", "api/v1/user/devices"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [](const std::string&, Account&) { return Json(200, nlohmann::ordered_json::object()); });
  };
  // Acknowledged without being kept, like the devices above.
  routes[{"PUT", "api/v1/user/appsflyeruid"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [](const std::string&, Account&) { return Json(200, nlohmann::ordered_json::object()); });
  };
}

// The data set's ready players ("accounts/players.json": [{"username", "user", "franchise",
// "balances", "consumables", "packs", "rewards", "seasonHistory", "missions", "identities"}]),
// without passwords: AddAccount gives one. And the names the name checks refuse
// ("names-refused.json": ["name", ...], compared ignoring ASCII case).
void StandInServer::Impl::LoadAccountData(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // A missing file is no error: the server then starts without ready players.
  if (fs::path file = root / "accounts" / "players.json"; fs::is_regular_file(file)) {
    // This parse throws on malformed JSON, unlike ParseBody, so a broken data set stops the load.
    auto players = nlohmann::ordered_json::parse(ReadJsonFile(file));
    if (!players.is_array()) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no list");
    for (const auto& player : players) {
      std::string username = player.value("username", "");
      if (username.empty()) throw Engine::InvalidOperationException("Stand-in data set: a player in " + file.string() + " has no username");
      // The balances, consumables, packs and rewards below use account.economy and
      // account.inventory without a null test, so AccountNamed has to return an account that
      // already has both.
      Account& account = AccountNamed(username);
      if (player.contains("user")) {
        // The user is taken over as written, then its id is replaced by the account's; an id in
        // the file has no effect.
        account.user = player["user"];
        (*account.user)["id"] = account.id;
      }
      if (player.contains("franchise")) {
        // The franchise's id and userId are replaced as well. Ids follow the order of the file:
        // with the counter at 50, the first player with a franchise gets 50 and the next one 51.
        account.franchise = player["franchise"];
        (*account.franchise)["id"] = nextFranchiseId++;
        (*account.franchise)["userId"] = account.id;
      }
      // [{"currencyId", "amount"}]: the amount of a currency with a start amount in place of it
      // (one balance per currency, as the server keeps), a balance of its own otherwise.
      if (player.contains("balances")) {
        if (!player["balances"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the balances of " + username + " are no list");
        // The balances are edited in a JSON copy of the economy's state, and a new Economy is
        // built from it at the end. Until then account.economy is unchanged.
        nlohmann::json state = account.economy->State();
        std::int64_t nextId = state.value("nextId", std::int64_t{1});
        for (const auto& balance : player["balances"]) {
          // The order of these tests matters: operator[] on a constant JSON object is undefined
          // for a missing key, so contains comes first each time. The checks on rewards and
          // missions below follow the same pattern.
          if (!balance.is_object() || !balance.contains("currencyId") || !balance["currencyId"].is_number_integer() ||
              !balance.contains("amount") || !balance["amount"].is_number_integer())
            throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad balance");
          const std::int64_t amount = balance["amount"].get<std::int64_t>();
          const auto currencyId = balance["currencyId"].get<std::int64_t>();
          // The search also sees balances added earlier in this loop, so a currency listed twice
          // ends as one balance with the last amount: 50 and then 80 leaves 80, with highestAmount
          // 80 too.
          auto held = std::find_if(state["balances"].begin(), state["balances"].end(),
                                   [&](const nlohmann::json& kept) { return kept.value("currencyId", std::int64_t{0}) == currencyId; });
          if (held != state["balances"].end()) {
            (*held)["amount"] = amount;
            (*held)["highestAmount"] = amount;
            continue;
          }
          state["balances"].push_back({{"id", nextId++}, {"currencyId", balance["currencyId"].get<std::int64_t>()}, {"amount", amount},
                                       {"highestAmount", amount}});
        }
        // Written back so that ids handed out later continue after the balances added here and do
        // not repeat them.
        state["nextId"] = nextId;
        account.economy = std::make_shared<internal::Economy>(state, &economyCatalogue, account.id, NowLocked());
      }
      // [consumable id, ...]: units owned beside the default inventory's.
      if (player.contains("consumables")) {
        if (!player["consumables"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the consumables of " + username + " are no list");
        // Each entry is one grant, so an id listed twice is granted twice.
        for (const auto& id : player["consumables"]) {
          if (!id.is_number_integer()) throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad consumable");
          account.inventory->Grant(nlohmann::json{{"id", id.get<std::int64_t>()}, {"typeId", 15}});
        }
      }
      // [pack content id, ...]: owned Default packs beside the default inventory's (new owned ids).
      if (player.contains("packs")) {
        if (!player["packs"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the packs of " + username + " are no list");
        for (const auto& id : player["packs"]) {
          if (!id.is_number_integer()) throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad pack");
          account.inventory->Grant(nlohmann::json{{"id", id.get<std::int64_t>()}, {"typeId", 1}, {"type", 1}});
        }
      }
      // [{"id", "rewardId"}, ...]: waiting rewards beside the default inventory's, under their own ids.
      if (player.contains("rewards")) {
        if (!player["rewards"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the rewards of " + username + " are no list");
        for (const auto& reward : player["rewards"]) {
          if (!reward.is_object() || !reward.contains("id") || !reward["id"].is_number_integer() || !reward.contains("rewardId") ||
              !reward["rewardId"].is_number_integer())
            throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad reward");
          // Both ids are plain 64-bit numbers, so swapping them would still compile: the waiting
          // reward's own id comes first, then the id of the reward it stands for.
          account.inventory->AddWaitingReward(reward["id"].get<std::int64_t>(), reward["rewardId"].get<std::int64_t>(), NowLocked());
        }
      }
      // {"<season year>": [history tracker, ...]}: the season-reset history of those years.
      if (player.contains("seasonHistory")) {
        if (!player["seasonHistory"].is_object())
          throw Engine::InvalidOperationException("Stand-in data set: the season history of " + username + " is no object");
        for (const auto& [year, list] : player["seasonHistory"].items()) {
          std::int32_t number = 0;
          // The whole key has to be a number that fits 32 bits: "2024x" stops before the end, ""
          // has no digits and "99999999999" is out of range, and each of them is refused.
          const auto [end, error] = std::from_chars(year.data(), year.data() + year.size(), number);
          if (error != std::errc{} || end != year.data() + year.size() || !list.is_array())
            throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad season history for \"" + year + "\"");
          // Dumping and parsing again turns the file's ordered JSON into the plain nlohmann::json
          // kept here.
          seasonTrackerHistory[{username, number}] = nlohmann::json::parse(list.dump());
        }
      }
      // [tracker, ...]: the current season's season-reset trackers.
      if (player.contains("seasonTrackers")) {
        if (!player["seasonTrackers"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the season trackers of " + username + " are no list");
        // Assigned and not appended, so these trackers replace any already held for the username.
        seasonTrackers[username] = nlohmann::json::parse(player["seasonTrackers"].dump());
      }
      // [{"id", "baseId", "startOffset", "endOffset", "progress", "claimedOffset"}, ...]: the user
      // missions the player starts with, in place of accounts/missions.json's.
      if (player.contains("missions")) {
        if (!player["missions"].is_array())
          throw Engine::InvalidOperationException("Stand-in data set: the missions of " + username + " are no list");
        // Every mission is checked before the list is stored. id and baseId are required, while
        // the four members in the inner loop may be missing but must be integers when present.
        for (const auto& mission : player["missions"]) {
          if (!mission.is_object() || !mission.contains("id") || !mission["id"].is_number_integer() || !mission.contains("baseId") ||
              !mission["baseId"].is_number_integer())
            throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad mission");
          for (const char* member : {"startOffset", "endOffset", "progress", "claimedOffset"})
            if (mission.contains(member) && !mission[member].is_number_integer())
              throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad mission \"" + member + "\"");
        }
        missionStartOf[username] = nlohmann::json::parse(player["missions"].dump());
      }
      // {"googleplaygames": "<player id>", "apple": "<user identity>"}: the platform token routes
      // know these identities as this player's.
      if (player.contains("identities")) {
        if (!player["identities"].is_object())
          throw Engine::InvalidOperationException("Stand-in data set: the identities of " + username + " are no object");
        for (const auto& [platform, identity] : player["identities"].items()) {
          // Zero stands for a platform name that PlatformNumber does not know. The is_string test
          // must come before get, which throws nlohmann's own error for another type.
          const std::int32_t number = PlatformNumber(platform);
          if (number == 0 || !identity.is_string() || identity.get<std::string>().empty())
            throw Engine::InvalidOperationException("Stand-in data set: " + username + " has a bad identity for \"" + platform + "\"");
          // Numbered below the links players make (those start at 4021).
          links.push_back({4001 + static_cast<std::int64_t>(links.size()), username, number, identity.get<std::string>()});
        }
      }
    }
  }
  // Optional like the players' file; without it this load adds no refused names.
  if (fs::path file = root / "names-refused.json"; fs::is_regular_file(file)) {
    auto names = nlohmann::json::parse(ReadJsonFile(file));
    if (!names.is_array()) throw Engine::InvalidOperationException("Stand-in data set: " + file.string() + " is no list");
    // Entries that are no text are passed over here, where the players' lists throw. "Admin" is
    // stored as "admin", so asking about "ADMIN" finds it.
    for (const auto& name : names)
      if (name.is_string()) refusedNames.insert(LowerAscii(name.get<std::string>()));
  }
}

}  // namespace VNT::Tools

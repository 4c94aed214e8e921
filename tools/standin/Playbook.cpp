// The playbook of each franchise, made when first asked for (accounts/playbook.json: the default
// presets of a new franchise and a ready player's own by user name; the formations are the data
// set's get/api/v1/formations.json): the presets of both sides (read, created, updated), the active
// pair (read, changed to presets the franchise owns), the line-up of the roster (each position's
// cards by content position, in roster order), read, replaced whole or one position at a time; a
// position PUT moves owned cards as the client does: a Roster card no depth chart lists goes to the
// Collection, a Collection card one lists to the Roster. A played match's presets and line-ups are
// both sides' (see matchRead). Not kept in the state folder: a restart makes each playbook anew.
#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;
using ojson = nlohmann::ordered_json;

namespace {

// Values of a card's "location". Cards anywhere else, such as the granted ones Players.cpp puts at
// 4, start in no chart and are not moved by the position PUT.
constexpr std::int64_t kRosterLocation = 1, kCollectionLocation = 2;
// A line-up's positions in the game's display order.
constexpr std::int64_t kLineupOrder[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 8, 9, 10, 13, 14};

// A missing member, a wrong type (2.0 counts as one) and a record that is no object all read as 0,
// so callers cannot tell them from a real 0.
std::int64_t Integer(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::optional<std::int64_t> Digits(std::string_view text) {
  // Eighteen digits at most: the largest, 999999999999999999, still fits in 64 bits, so stoll
  // below cannot overflow. Signs and spaces are refused as well.
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// ("{id}", rest) of "api/v1/{scope}/{id}/rest".
std::pair<std::optional<std::int64_t>, std::string> Split(std::string_view path, std::string_view prefix) {
  // With the prefix "api/v1/franchises/", the path "api/v1/franchises/1200/lineup/position" gives
  // (1200, "lineup/position"). The prefix must end in its slash, or the id would start with one
  // and fail as digits. An id that is no number gives none but keeps the rest.
  if (!path.starts_with(prefix)) return {std::nullopt, {}};
  path.remove_prefix(prefix.size());
  const auto slash = path.find('/');
  if (slash == std::string_view::npos) return {Digits(path), {}};
  return {Digits(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

// A preset of `side` made from the data set's entry, with its ids; unknown members are dropped.
ojson Preset(const nlohmann::json& entry, bool offense, std::int64_t id, std::int64_t franchiseId) {
  // An empty object is a valid entry: it gives the name "Playbook", no formations and 0 for each
  // setting, which is how a created preset starts. The entry must be an object, since value()
  // throws on other types.
  ojson preset{{"id", id}, {"franchiseId", franchiseId}, {"name", entry.value("name", std::string("Playbook"))},
               {"formations", entry.value("formations", nlohmann::json::array())}, {"focus", Integer(entry, "focus")},
               {"attitude", Integer(entry, "attitude")}};
  // These lists also decide what a request may set, because Apply only writes members the preset
  // already has: "blitzingOccurrence" sent for an offense preset is ignored.
  const char* const offenseKeys[] = {"passingPreference", "runningFocus", "rbRole", "teRole", "qbStyle", "screensOccurrence", "fourthAndShort"};
  const char* const defenseKeys[] = {"primaryCoverage", "defensiveLineRole", "lbRole", "blitzingOccurrence"};
  if (offense)
    for (const char* key : offenseKeys) preset[key] = Integer(entry, key);
  else
    for (const char* key : defenseKeys) preset[key] = Integer(entry, key);
  return preset;
}

// A preset needs a name: an empty one is refused with its own code.
bool HasEmptyName(const nlohmann::json& body) {
  // A missing or null name does not count as empty; it leaves the name as it was. Callers ask this
  // before Apply, which would accept "" like any other string.
  return body.is_object() && body.contains("name") && body["name"].is_string() && body["name"].get<std::string>().empty();
}

bool IntegerArray(const nlohmann::json& value) {
  // An empty array passes, so a request can clear a list.
  return value.is_array() && std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number_integer(); });
}

// The body's settings written over `preset`; its ids stay. False when the body is no preset.
bool Apply(ojson& preset, const nlohmann::json& body) {
  // Settings are written one by one, so a false answer can leave `preset` half changed. Callers
  // therefore pass a new preset or a copy and store it only on true.
  if (!body.is_object()) return false;
  if (body.contains("formations") && !body["formations"].is_null() && !IntegerArray(body["formations"])) return false;
  for (auto& [key, value] : preset.items()) {
    // The loop walks the preset's members, not the body's, so unknown body members are ignored.
    // Absent or null ones keep their value, which lets a body carry only what changes.
    if (key == "id" || key == "franchiseId" || !body.contains(key) || body[key].is_null()) continue;
    const auto& given = body[key];
    if (key == "name") {
      if (!given.is_string()) return false;
      value = given;
    } else if (key == "formations") {
      // Already known to be an array of integers from the check before the loop.
      value = given;
    } else {
      if (!given.is_number_integer()) return false;
      value = given;
    }
  }
  return true;
}

// The pointer goes into `list`; adding a preset to that list can invalidate it.
ojson* PresetOf(ojson& list, std::int64_t id) {
  for (auto& preset : list)
    if (preset["id"] == id) return &preset;
  return nullptr;
}

}  // namespace

ojson* StandInServer::Impl::PlaybookLocked(const std::string& username, Account& account) {
  // Null means the account has no franchise. Callers rely on the reverse too: with a book in hand
  // they dereference account.franchise without another check.
  if (!account.franchise) return nullptr;
  auto found = playbooks.find(username);
  // Later calls return this same stored book, so changes made through the pointer last, and the
  // line-up keeps the roster as it was at the first request until a PUT changes it.
  if (found != playbooks.end()) return &found->second;
  const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
  const auto players = playbookStart.value("players", nlohmann::json::object());
  // A player's own entry replaces the default as a whole; a side it does not name starts without
  // presets. The contains() check is needed because operator[] on a const object must not be given
  // a missing key.
  const nlohmann::json start = players.contains(username) ? players[username] : playbookStart.value("default", nlohmann::json::object());
  // Ids per account, so two franchises never share one.
  const std::int64_t base = static_cast<std::int64_t>(account.id) * 100;
  // For account 12 the base is 1200: the active pair has id 1200, offense presets start at 1201,
  // defense at 1221, and created ones of either side at 1250. That leaves 1250 to 1299 for
  // creations before account 13's range begins.
  ojson book{{"offense", ojson::array()}, {"defense", ojson::array()}, {"nextId", base + 50}};
  std::int64_t next = base + 1;
  for (const auto& entry : start.value("offense", nlohmann::json::array())) book["offense"].push_back(Preset(entry, true, next++, franchiseId));
  next = base + 21;
  for (const auto& entry : start.value("defense", nlohmann::json::array())) book["defense"].push_back(Preset(entry, false, next++, franchiseId));
  // The first preset of each side starts as the active one. A side without presets gets 0, an id
  // no preset has, so looking it up finds nothing.
  book["active"] = ojson{{"id", base},
                         {"franchiseId", franchiseId},
                         {"offenseTacticsId", book["offense"].empty() ? 0 : book["offense"][0]["id"].get<std::int64_t>()},
                         {"defenseTacticsId", book["defense"].empty() ? 0 : book["defense"][0]["id"].get<std::int64_t>()}};
  // The roster's cards by content position, positions in the game's display order.
  std::map<std::int64_t, std::int64_t> positionOf;
  // Owned cards carry only the content id ("baseId"), so the position comes from the content list.
  // A card missing from that list gets 0, which is not in kLineupOrder, and so lands in no chart.
  for (const auto& card : playerContent) positionOf[Integer(card, "id")] = Integer(card, "position");
  ojson charts = ojson::array();
  // This makes the account's cards if nothing has asked for them yet.
  nlohmann::json* cards = PlayerCardsLocked(username, account);
  // A start may leave roster cards out of their charts ("lineupLeavesOut": content ids).
  std::set<std::int64_t> leftOut;
  // These are content ids, not owned ids, so one entry leaves out each copy of that card.
  for (const auto& id : start.value("lineupLeavesOut", nlohmann::json::array()))
    if (id.is_number_integer()) leftOut.insert(id.get<std::int64_t>());
  // The outer loop gives the charts their display order (11 and 12 come between 7 and 8), the
  // inner one keeps roster order within a chart.
  for (std::int64_t position : kLineupOrder) {
    ojson ids = ojson::array();
    if (cards)
      for (const auto& card : *cards)
        if (Integer(card, "location") == kRosterLocation && positionOf[Integer(card, "baseId")] == position &&
            !leftOut.contains(Integer(card, "baseId")))
          ids.push_back(Integer(card, "id"));
    // A position without cards gets no chart, so the position PUT must be able to add one.
    if (!ids.empty()) charts.push_back(ojson{{"position", position}, {"playerIds", std::move(ids)}});
  }
  book["lineup"] = ojson{{"franchiseId", franchiseId}, {"positions", std::move(charts)}};
  // The stored book is returned, not the local one, which has been moved from.
  return &playbooks.emplace(username, std::move(book)).first->second;
}

// Nothing is stored here: the side is built anew on each call from the default start, and a
// player's own entry is not consulted even if the franchise belongs to an account.
ojson StandInServer::Impl::OtherSideLocked(std::int64_t franchiseId, const std::string& member) const {
  const auto start = playbookStart.value("default", nlohmann::json::object());
  if (member == "lineup") {
    std::map<std::int64_t, std::int64_t> positionOf;
    for (const auto& card : playerContent) positionOf[Integer(card, "id")] = Integer(card, "position");
    ojson charts = ojson::array();
    // The same numbered cards the match's player list answers, so the ids in this line-up can be
    // found there.
    const nlohmann::json cards = StandInCardsOf(franchiseId);
    for (std::int64_t position : kLineupOrder) {
      ojson ids = ojson::array();
      for (const auto& card : cards)
        if (positionOf[Integer(card, "baseId")] == position) ids.push_back(Integer(card, "id"));
      if (!ids.empty()) charts.push_back(ojson{{"position", position}, {"playerIds", std::move(ids)}});
    }
    return ojson{{"franchiseId", franchiseId}, {"positions", std::move(charts)}};
  }
  const bool offense = member == "offense";
  const auto entries = start.value(offense ? "offense" : "defense", nlohmann::json::array());
  // A null value tells matchRead to leave the side out of its answer.
  if (entries.empty()) return ojson();
  // The ids follow PlaybookLocked's layout with the franchise id in place of the account id:
  // franchise 500 gets 50001 for offense and 50021 for defense, the same on each call.
  return Preset(entries[0], offense, franchiseId * 100 + (offense ? 1 : 21), franchiseId);
}

void StandInServer::Impl::AddPlaybookRoutes(const std::filesystem::path& root) {
  if (std::filesystem::path file = root / "accounts" / "playbook.json"; std::filesystem::is_regular_file(file))
    playbookStart = nlohmann::json::parse(ReadJsonFile(file));

  // Reads of a franchise's: any account's franchise, as the game server shows them.
  auto franchiseRead = [this](const char* member) {
    // `member` is the key in the book as well. The pointer is kept by the handler, so it has to be
    // a string literal or something else that lasts as long.
    return [this, member](const RecordedRequest& request) {
      const auto id = Split(request.path, "api/v1/franchises/").first;
      return WithCaller(request, [&](const std::string&, Account&) {
        Account* owner = id ? FindByFranchiseId(*id) : nullptr;
        if (!owner) return Empty(404);
        // Playbooks are kept by user name, which the found account does not tell, so its entry is
        // searched by address.
        for (auto& [name, account] : accounts)
          if (&account == owner) {
            // A read can be what first makes another account's playbook.
            ojson* book = PlaybookLocked(name, account);
            return book ? Json(200, (*book)[member]) : Empty(404);
          }
        return Empty(404);
      });
    };
  };
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/activetactics"}, franchiseRead("active")});
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/offensetactics"}, franchiseRead("offense")});
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/defensetactics"}, franchiseRead("defense")});
  patternRoutes.push_back({{"GET", "api/v1/franchises/*/lineup"}, franchiseRead("lineup")});

  // A match's: of a played match both sides' (home first), the caller's own side its active presets
  // and line-up, another side the data set's default presets and the line-up of its numbered cards;
  // of a match the stand-in did not play, the caller's alone.
  auto matchRead = [this](const char* member) {
    return [this, member](const RecordedRequest& request) {
      const auto id = Split(request.path, "api/v1/matches/").first;
      return WithCaller(request, [&](const std::string& caller, Account& account) {
        // An id that is no number and a caller without a franchise both end in the 404 below.
        ojson* book = id ? PlaybookLocked(caller, account) : nullptr;
        if (!book) return Empty(404);
        const std::string side = member;
        // Gives null when the active id names no preset, as with the 0 of a side that has none;
        // both answers below leave a null out.
        auto ownSide = [&]() -> ojson {
          if (side == "lineup") return (*book)["lineup"];
          const char* key = side == "offense" ? "offenseTacticsId" : "defenseTacticsId";
          // `member` can serve as the book's key here because the line-up case has already
          // returned.
          ojson* active = PresetOf((*book)[member], (*book)["active"][key].get<std::int64_t>());
          return active ? *active : ojson();
        };
        // The callback may be unset; that is treated like a match that was not played.
        const auto sides = playedMatchSides ? playedMatchSides(caller, account, *id) : std::nullopt;
        if (!sides) {
          const ojson mine = ownSide();
          // The answer stays a list in this case too: one entry, or none when the caller has no
          // active preset.
          return Json(200, mine.is_null() ? ojson::array() : ojson::array({mine}));
        }
        const std::int64_t own = (*account.franchise)["id"].get<std::int64_t>();
        ojson answer = ojson::array();
        for (const std::int64_t franchise : {sides->first, sides->second}) {
          // If the caller's franchise 500 played away against 730, the answer is 730's generated
          // entry, then the caller's own.
          ojson entry = franchise == own ? ownSide() : OtherSideLocked(franchise, side);
          if (!entry.is_null()) answer.push_back(std::move(entry));
        }
        return Json(200, answer);
      });
    };
  };
  patternRoutes.push_back({{"GET", "api/v1/matches/*/offensetactics"}, matchRead("offense")});
  patternRoutes.push_back({{"GET", "api/v1/matches/*/defensetactics"}, matchRead("defense")});
  patternRoutes.push_back({{"GET", "api/v1/matches/*/lineups"}, matchRead("lineup")});

  // Writes: only to the caller's own franchise.
  auto create = [this](bool offense) {
    return [this, offense](const RecordedRequest& request) {
      const auto id = Split(request.path, "api/v1/franchises/").first;
      const auto body = nlohmann::json::parse(request.body, nullptr, false);
      return WithCaller(request, [&](const std::string& caller, Account& account) {
        ojson* book = PlaybookLocked(caller, account);
        // The book is checked first because the comparison dereferences account.franchise. Someone
        // else's franchise answers 404 like an unknown one.
        if (!book || !id || (*account.franchise)["id"] != *id) return Empty(404);
        // Only read here; the counter moves on after the body has passed, so a refused request
        // uses up no id.
        const std::int64_t newId = (*book)["nextId"].get<std::int64_t>();
        ojson preset = Preset(nlohmann::json::object(), offense, newId, *id);
        if (HasEmptyName(body)) return Code(400, "tactics-nameempty");
        // A body that is not valid JSON ends up here too, as the parse above gives a non-object
        // instead of throwing. The new preset is stored but does not become active.
        if (!Apply(preset, body)) return Code(400, "tactics-invalid");
        (*book)["nextId"] = newId + 1;
        (*book)[offense ? "offense" : "defense"].push_back(preset);
        return Json(200, preset);
      });
    };
  };
  patternRoutes.push_back({{"POST", "api/v1/franchises/*/offensetactics"}, create(true)});
  patternRoutes.push_back({{"POST", "api/v1/franchises/*/defensetactics"}, create(false)});

  patternRoutes.push_back({{"PUT", "api/v1/franchises/*/lineup"}, [this](const RecordedRequest& request) {
    const auto id = Split(request.path, "api/v1/franchises/").first;
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      ojson* book = PlaybookLocked(caller, account);
      if (!book || !id || (*account.franchise)["id"] != *id) return Empty(404);
      if (!body.is_object() || !body.contains("positions") || !body["positions"].is_array()) return Code(400, "lineup-invalid");
      // The charts are collected aside, so a bad one halfway through answers 400 with the old
      // line-up intact.
      ojson charts = ojson::array();
      for (const auto& chart : body["positions"]) {
        if (!chart.is_object() || !chart.contains("playerIds") || !IntegerArray(chart["playerIds"])) return Code(400, "lineup-invalid");
        // The dump and parse turn the plain JSON array into the ordered type the book uses. A
        // chart without a position is stored as position 0.
        charts.push_back(ojson{{"position", Integer(chart, "position")}, {"playerIds", ojson::parse(chart["playerIds"].dump())}});
      }
      (*book)["lineup"]["positions"] = std::move(charts);
      // Only the lists change here, not the cards' locations. The next position PUT reads all the
      // stored lists, so these also decide which cards it moves.
      return Json(200, (*book)["lineup"]);
    });
  }});

  // Under "api/v1/franchises/{id}/": the position PUT, the active pair's and a preset's PUT.
  AnswerCallback earlier;
  // The handler is copied, so it stays valid as prefixRoutes grows. Only routes added before this
  // point are seen; a PUT handler for this prefix added later is not passed on to.
  for (const auto& [key, handler] : prefixRoutes)
    if (key == RouteKey{"PUT", "api/v1/franchises/"}) earlier = handler;
  prefixRoutes.push_back({{"PUT", "api/v1/franchises/"}, [this, earlier](const RecordedRequest& request) {
    const auto split = Split(request.path, "api/v1/franchises/");
    const std::optional<std::int64_t> id = split.first;
    const std::string rest = split.second;
    const auto slash = rest.find('/');
    const std::string kind = rest.substr(0, slash);
    // "offensetactics/1201" gives the kind "offensetactics" and record 1201. "lineup/position"
    // gives no record, since "position" is no number, and is recognised by its full text instead.
    const std::optional<std::int64_t> recordId = slash == std::string::npos ? std::nullopt : Digits(std::string_view(rest).substr(slash + 1));
    const bool position = rest == "lineup/position";
    if (!id || (!position && (!recordId || (kind != "activetactics" && kind != "offensetactics" && kind != "defensetactics"))))
      return earlier ? earlier(request) : Empty(404);
    // The 0 only occurs for "lineup/position", which does not use the record.
    const std::int64_t record = recordId.value_or(0);
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      ojson* book = PlaybookLocked(caller, account);
      if (!book || (*account.franchise)["id"] != *id) return Empty(404);
      if (position) {
        if (!body.is_object() || !body.contains("position") || !body["position"].is_number_integer() || !body.contains("playerIds") ||
            !IntegerArray(body["playerIds"]))
          return Code(400, "lineup-invalid");
        nlohmann::json* cards = PlayerCardsLocked(caller, account);
        // All ids are checked before anything changes, so one card the caller does not own leaves
        // both line-up and locations as they were. Owning it is enough, whatever its location.
        // `cards` is not null here, because the book exists only with a franchise.
        for (const auto& playerId : body["playerIds"]) {
          const auto owned = std::find_if(cards->begin(), cards->end(), [&](const nlohmann::json& c) { return c["id"] == playerId; });
          if (owned == cards->end()) return Code(400, "player-notowned");
        }
        auto& charts = (*book)["lineup"]["positions"];
        const std::int64_t changed = body["position"].get<std::int64_t>();
        auto chart = std::find_if(charts.begin(), charts.end(), [&](const ojson& c) { return c["position"].get<std::int64_t>() == changed; });
        const ojson playerIds = ojson::parse(body["playerIds"].dump());
        // A position that had no cards until now has no chart yet; the new one goes at the end of
        // the list.
        if (chart == charts.end()) charts.push_back(ojson{{"position", changed}, {"playerIds", playerIds}});
        else (*chart)["playerIds"] = playerIds;
        // Ids are gathered from all charts, not just the changed one: a card dropped from position
        // 3 but still listed at position 11 must stay on the Roster.
        std::set<std::int64_t> listed;
        for (const auto& c : charts)
          for (const auto& playerId : c["playerIds"]) listed.insert(playerId.get<std::int64_t>());
        // All cards are looked at, so a Roster card that was in no chart before, such as one named
        // by "lineupLeavesOut", also goes to the Collection on the first position PUT.
        for (auto& card : *cards) {
          const std::int64_t location = Integer(card, "location");
          const bool inLineup = listed.count(Integer(card, "id")) != 0;
          if (location == kRosterLocation && !inLineup) card["location"] = kCollectionLocation;
          else if (location == kCollectionLocation && inLineup) card["location"] = kRosterLocation;
        }
        return Json(200, (*book)["lineup"]);
      }
      if (kind == "activetactics") {
        ojson& active = (*book)["active"];
        // The pair has one fixed id per playbook (1200 for account 12); any other is unknown.
        if (active["id"] != record) return Empty(404);
        // Both ids are required, and each must be in its own side's list. A missing one reads as 0
        // and matches no preset, and a defense id given for the offense is refused. Nothing is
        // written until both have passed.
        if (!body.is_object() || !PresetOf((*book)["offense"], Integer(body, "offenseTacticsId")) ||
            !PresetOf((*book)["defense"], Integer(body, "defenseTacticsId")))
          return Code(400, "tactics-notfound");
        active["offenseTacticsId"] = Integer(body, "offenseTacticsId");
        active["defenseTacticsId"] = Integer(body, "defenseTacticsId");
        return Json(200, active);
      }
      ojson* preset = PresetOf((*book)[kind == "offensetactics" ? "offense" : "defense"], record);
      if (!preset) return Empty(404);
      // Apply works on a copy, so a refused body leaves the stored preset whole.
      ojson changed = *preset;
      if (HasEmptyName(body)) return Code(400, "tactics-nameempty");
      if (!Apply(changed, body)) return Code(400, "tactics-invalid");
      *preset = std::move(changed);
      return Json(200, *preset);
    });
  }});
}

}  // namespace VNT::Tools

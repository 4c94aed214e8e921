// Player cards: every franchise's owned cards, made from the data set's roster when first asked for
// (accounts/user-players.json: the 53 "roster" content ids, a player's "extras" by user name,
// "tired" cards and "statistics" by the index of a card), joined by the cards a grant brings (Unassigned),
// read as the user's, a franchise's or a match's; swapped by a
// substitution (400 unless both are the caller's), moved by a location PUT (the changed cards
// answered), sold through the sale route (the card leaves), and the statistics of a card in a league
// (404 when it has none).
#include <algorithm>
#include <map>
#include <vector>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "tools/standin/ServerState.h"

namespace VNT::Tools {

using internal::Code;
using internal::Empty;
using internal::Json;
using internal::ReadJsonFile;

namespace {

constexpr std::int64_t kRoster = 1, kUnassigned = 4, kPlayerType = 3;

std::int64_t Number(const nlohmann::json& record, const char* name) {
  if (!record.is_object()) return 0;
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The digits of `text` as an id, or none.
std::optional<std::int64_t> Id(std::string_view text) {
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoll(std::string(text));
}

// "{id}{suffix}" after `prefix` in `path`, or none.
std::optional<std::int64_t> IdBetween(std::string_view path, std::string_view prefix, std::string_view suffix) {
  if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() < prefix.size() + suffix.size()) return std::nullopt;
  return Id(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

nlohmann::json Card(std::int64_t id, std::int64_t franchiseId, std::int64_t userId, std::int64_t baseId, std::int64_t location,
                    std::int64_t now) {
  return {{"id", id},
          {"franchiseId", franchiseId},
          {"baseId", baseId},
          {"userId", userId},
          {"focus", 50},
          {"fitnessReplenishedTimestamp", 0},
          {"injury", nullptr},
          {"location", location},
          {"acquiredTimestamp", now},
          {"acquiredPrice", 0},
          {"behaviourId", 0}};
}

nlohmann::json* CardOf(nlohmann::json& cards, std::int64_t id) {
  for (auto& card : cards)
    if (Number(card, "id") == id) return &card;
  return nullptr;
}

nlohmann::json AtLocation(const nlohmann::json& cards, std::int64_t location) {
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& card : cards)
    if (Number(card, "location") == location) kept.push_back(card);
  return kept;
}

}  // namespace

nlohmann::json* StandInServer::Impl::PlayerCardsLocked(const std::string& username, Account& account) {
  if (!account.franchise) return nullptr;
  if (!account.players) {
    const std::int64_t franchiseId = (*account.franchise)["id"].get<std::int64_t>();
    const std::int64_t now = NowLocked();
    nlohmann::json cards = nlohmann::json::array();
    // Ids per account, so two franchises never share one.
    std::int64_t next = static_cast<std::int64_t>(account.id) * 1000 + 1;
    for (const auto& baseId : playerStart.value("roster", nlohmann::json::array()))
      cards.push_back(Card(next++, franchiseId, account.id, baseId.get<std::int64_t>(), kRoster, now));
    if (auto extras = playerStart.find("extras"); extras != playerStart.end() && extras->contains(username))
      for (const auto& extra : (*extras)[username]) {
        cards.push_back(Card(next++, franchiseId, account.id, Number(extra, "baseId"), Number(extra, "location"), now));
        if (extra.contains("injury") && extra["injury"].is_object()) cards.back()["injury"] = extra["injury"];
        if (extra.contains("behaviourId")) cards.back()["behaviourId"] = Number(extra, "behaviourId");
      }
    // Tired cards by their index: rested that many seconds after the cards are made.
    for (const auto& entry : playerStart.value("tired", nlohmann::json::array())) {
      const auto index = static_cast<std::size_t>(Number(entry, "card"));
      if (index < cards.size()) cards[index]["fitnessReplenishedTimestamp"] = now + Number(entry, "fitnessReplenishedIn");
    }
    nlohmann::json statistics = nlohmann::json::array();
    if (auto kept = playerStart.find("statistics"); kept != playerStart.end() && kept->contains(username))
      for (const auto& entry : (*kept)[username]) {
        const auto index = static_cast<std::size_t>(Number(entry, "card"));
        if (index >= cards.size()) continue;
        nlohmann::json record = entry;
        record.erase("card");
        record["id"] = Number(cards[index], "id") * 10;
        record["playerId"] = Number(cards[index], "id");
        statistics.push_back(std::move(record));
      }
    account.players = nlohmann::json{{"cards", std::move(cards)}, {"statistics", std::move(statistics)}};
  }
  return &(*account.players)["cards"];
}

void StandInServer::Impl::EnterGrantedPlayerCardsLocked(const std::string& username, Account& account, const std::string& answer) {
  const auto granted = nlohmann::json::parse(answer, nullptr, false);
  if (!granted.is_array()) return;
  nlohmann::json* cards = nullptr;
  for (const auto& reference : granted) {
    if (!reference.is_object() || !reference.contains("entity") || Number(reference["entity"], "typeId") != kPlayerType) continue;
    if (!cards && !(cards = PlayerCardsLocked(username, account))) return;  // no franchise: nothing to hold the card
    const std::int64_t ownedId = Number(reference, "id");
    if (ownedId == 0 || CardOf(*cards, ownedId)) continue;
    cards->push_back(Card(ownedId, (*account.franchise)["id"].get<std::int64_t>(), account.id, Number(reference["entity"], "id"),
                          kUnassigned, NowLocked()));
  }
}

nlohmann::json StandInServer::Impl::StandInCardsOf(std::int64_t franchiseId) const {
  // How many of each content position take the field: eleven on offence, eleven on defence.
  static constexpr std::pair<std::int64_t, int> kTaken[] = {{1, 1}, {2, 1}, {3, 3}, {4, 1}, {5, 1}, {6, 2}, {7, 2},
                                                           {8, 3}, {9, 2}, {10, 2}, {11, 2}, {12, 2}};
  std::map<std::int64_t, std::int64_t> positionOf;
  for (const auto& content : playerContent) positionOf[Number(content, "id")] = Number(content, "position");
  std::vector<std::int64_t> baseIds;
  for (const auto& [position, count] : kTaken) {
    int taken = 0;
    for (const auto& baseId : playerStart.value("roster", nlohmann::json::array()))
      if (taken < count && baseId.is_number_integer() && positionOf[baseId.get<std::int64_t>()] == position) {
        baseIds.push_back(baseId.get<std::int64_t>());
        ++taken;
      }
  }
  nlohmann::json cards = nlohmann::json::array();
  for (std::size_t i = 0; i < 22; ++i) {
    const std::int64_t baseId = i < baseIds.size() ? baseIds[i] : 0;
    cards.push_back(Card(franchiseId * 100 + static_cast<std::int64_t>(i) + 1, franchiseId, 0, baseId, kRoster, 0));
  }
  return cards;
}

void StandInServer::Impl::AddPlayerRoutes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  if (fs::path file = root / "get" / "api" / "v2" / "content" / "players.json"; fs::is_regular_file(file))
    playerContent = nlohmann::json::parse(ReadJsonFile(file));
  if (fs::path file = root / "accounts" / "user-players.json"; fs::is_regular_file(file))
    playerStart = nlohmann::json::parse(ReadJsonFile(file));
  if (fs::path file = root / "get" / "api" / "v1" / "content" / "sellprices.json"; fs::is_regular_file(file))
    quickSellPrices = nlohmann::json::parse(ReadJsonFile(file));

  routes[{"GET", "api/v3/user/players"}] = [this](const RecordedRequest& request) {
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = PlayerCardsLocked(caller, account);
      return cards ? Json(200, *cards) : Empty(404);
    });
  };
  // Another franchise's list is its roster, as the game server shows it; a generated league's
  // franchise has the numbered cards its matches' plays name.
  prefixRoutes.push_back({{"GET", "api/v3/franchises/"}, [this](const RecordedRequest& request) {
    auto id = IdBetween(request.path, "api/v3/franchises/", "/players");
    return WithCaller(request, [&](const std::string&, Account&) {
      Account* owner = id ? FindByFranchiseId(*id) : nullptr;
      if (!owner && id)
        for (const auto& [leagueId, league] : generatedLeagues)
          for (const auto& franchise : league.franchises)
            if (franchise.value("id", std::int64_t{0}) == *id) return Json(200, StandInCardsOf(*id));
      if (!owner) return Empty(404);
      for (auto& [name, account] : accounts)
        if (&account == owner) return Json(200, AtLocation(*PlayerCardsLocked(name, account), kRoster));
      return Empty(404);
    });
  }});
  // A played match's cards are both sides' as its plays name them: the caller's roster for its own
  // side, the numbered cards for another; a match the stand-in did not play answers the caller's roster.
  prefixRoutes.push_back({{"GET", "api/v3/matches/"}, [this](const RecordedRequest& request) {
    auto id = IdBetween(request.path, "api/v3/matches/", "/players");
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = id ? PlayerCardsLocked(caller, account) : nullptr;
      if (!cards) return Empty(404);
      const auto sides = playedMatchSides ? playedMatchSides(caller, account, *id) : std::nullopt;
      if (!sides) return Json(200, AtLocation(*cards, kRoster));
      const std::int64_t own = (*account.franchise)["id"].get<std::int64_t>();
      nlohmann::json answer = nlohmann::json::array();
      for (const std::int64_t side : {sides->first, sides->second}) {
        const nlohmann::json sideCards = side == own ? AtLocation(*cards, kRoster) : StandInCardsOf(side);
        answer.insert(answer.end(), sideCards.begin(), sideCards.end());
      }
      return Json(200, answer);
    });
  }});
  prefixRoutes.push_back({{"POST", "api/v2/franchises/"}, [this](const RecordedRequest& request) {
    auto id = IdBetween(request.path, "api/v2/franchises/", "/players/substitute");
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!id) return Empty(404);
      nlohmann::json* cards = PlayerCardsLocked(caller, account);
      if (!cards || (*account.franchise)["id"] != *id) return Code(400, "player-notowned");
      nlohmann::json* a = CardOf(*cards, Number(body, "PlayerAId"));
      nlohmann::json* b = CardOf(*cards, Number(body, "PlayerBId"));
      if (!a || !b || a == b) return Code(400, "player-notowned");
      std::swap((*a)["location"], (*b)["location"]);
      return Json(200, nlohmann::ordered_json{{"playerA", *a}, {"playerB", *b}});
    });
  }});
  AnswerCallback setLocation = [this](const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      nlohmann::json* cards = PlayerCardsLocked(caller, account);
      if (!cards) return Empty(404);
      if (!body.is_array()) return Code(400, "player-invalidlocation");
      nlohmann::json changed = nlohmann::json::array();
      for (const auto& entry : body) {
        nlohmann::json* card = CardOf(*cards, Number(entry, "playerId"));
        const std::int64_t location = Number(entry, "location");
        if (!card || location < 1 || location > 4) continue;
        (*card)["location"] = location;
        changed.push_back(*card);
      }
      return Json(200, changed);
    });
  };
  routes[{"PUT", "api/v3/user/players/location"}] = setLocation;
  // The client writes this path with a leading "/", which arrives as a second slash.
  routes[{"PUT", "/api/v3/user/players/location"}] = setLocation;

  // A card's statistics in any league it is asked for in; earlier routes under the prefix keep theirs.
  AnswerCallback earlier;
  for (const auto& [key, handler] : prefixRoutes)
    if (key == RouteKey{"GET", "api/v1/leagues/"}) earlier = handler;
  prefixRoutes.push_back({{"GET", "api/v1/leagues/"}, [this, earlier](const RecordedRequest& request) {
    std::string_view rest = std::string_view(request.path).substr(std::string_view("api/v1/leagues/").size());
    const auto players = rest.find("/players/");
    auto leagueId = players == std::string_view::npos ? std::nullopt : Id(rest.substr(0, players));
    auto playerId = leagueId ? IdBetween(rest.substr(players), "/players/", "/statistics") : std::nullopt;
    if (!playerId) return earlier ? earlier(request) : Empty(404);
    return WithCaller(request, [&](const std::string&, Account&) {
      for (auto& [name, account] : accounts) {
        if (!account.players) continue;
        for (const auto& record : (*account.players)["statistics"])
          if (Number(record, "playerId") == *playerId) return Json(200, record);
      }
      return Empty(404);
    });
  }});

  // The sale: a player card the economy does not price sells at the quick-sell price of its rating
  // (the best "Player" row of the data set at or below it); either way the card leaves, with its
  // training session.
  routes[{"POST", "api/v2/user/payment/sell"}] = [this](const RecordedRequest& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    return WithCaller(request, [&](const std::string& caller, Account& account) {
      if (!account.economy || !account.inventory) return Empty(404);
      const std::int64_t ownedId = Number(body, "ownedEntityId"), typeId = Number(body, "entityTypeId");
      nlohmann::json* cards = typeId == kPlayerType ? PlayerCardsLocked(caller, account) : nullptr;
      nlohmann::json* card = cards ? CardOf(*cards, ownedId) : nullptr;
      if (!card || account.economy->Owns(ownedId, typeId)) {
        auto answer = account.economy->Answer(request.method, request.path, request.body, NowLocked(), *account.inventory);
        if (answer && answer->status == 200 && card) {
          cards->erase(std::remove_if(cards->begin(), cards->end(), [&](const nlohmann::json& c) { return Number(c, "id") == ownedId; }),
                       cards->end());
          ForgetTrainingLocked(caller, ownedId);
        }
        if (!answer) return Empty(404);
        ScriptedAnswer scripted;
        scripted.status = answer->status;
        scripted.body = answer->body;
        return scripted;
      }
      std::int64_t rating = 0;
      for (const auto& content : playerContent)
        if (Number(content, "id") == Number(*card, "baseId") && content.contains("ratings") && content["ratings"].is_array() &&
            !content["ratings"].empty() && content["ratings"][0].is_number_integer())
          rating = content["ratings"][0].get<std::int64_t>();
      std::int64_t currencyId = 1, price = 0, best = -1;
      for (const auto& row : quickSellPrices) {
        const bool player = row.value("entityType", nlohmann::json()) == "Player" || Number(row, "entityType") == kPlayerType;
        const std::int64_t floor = Number(row, "rating");
        if (player && floor <= rating && floor > best) {
          best = floor;
          currencyId = Number(row, "currencyId");
          price = Number(row, "amount");
        }
      }
      cards->erase(std::remove_if(cards->begin(), cards->end(), [&](const nlohmann::json& c) { return Number(c, "id") == ownedId; }),
                   cards->end());
      ForgetTrainingLocked(caller, ownedId);
      account.economy->Credit(currencyId, price, NowLocked());
      return Json(200, nlohmann::ordered_json{{"currencyId", currencyId}, {"price", price}});
    });
  };
}

}  // namespace VNT::Tools

/*
 * Makes small, predictable match data in which home is franchise 7 and away is 8. Play turns a
 * PlayFields into the model the mappers read, and LeagueMatch supplies a match with the same two
 * ids, so the defaults of both fit together. Owned makes the players, and CardMapper gives them
 * the names and ratings a test has put in its cards.
 */
#pragma once
// Plays and owned players for the match presentation's tests, and an owned-player mapper that
// gives each owned player a card with a name, position and rating (the content collection plays
// no part in what these tests show).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/match/presentation/MatchDriveViewModels.h"

namespace VNT::Match::Testing {

struct Card {
  std::string name;
  Players::Player::Position position = Players::Player::Position::Unknown;
  std::int32_t rating = 0;
};

class CardMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Keyed by the owned player's id and filled by the test before mapping.
  std::map<std::int64_t, Card> cards;
  // Counts mapped owned players, not requests: a list of three adds three.
  int calls = 0;

  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    ++calls;
    auto model = std::make_shared<Players::UserPlayerViewModel>();
    model->id = player->id;
    model->franchiseId = player->franchiseId;
    auto content = std::make_shared<Players::PlayerViewModel>();
    // The lookup adds an empty card for an id that has none, so an unprepared player still maps,
    // with no name, an unknown position and a rating of 0.
    const auto& card = cards[player->id];
    content->fullName = card.name;
    content->position = card.position;
    content->ratings = std::vector<std::int32_t>{card.rating, 0, 0, 0};
    model->content = content;
    return model;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players,
                                                      const Players::UserPlayersByPosition* all) override {
    // Keeps the input's order and maps repeated players again; an empty list gives an empty
    // result.
    std::vector<Players::UserPlayerViewModelPtr> out;
    for (const auto& player : players) out.push_back(MapSingle(player, all));
    return out;
  }
  // Content players without an owner are outside this mapper: a single one gives null and a list
  // gives nothing.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// Sets the two ids and leaves the rest at its defaults, which is as much as CardMapper reads.
inline Players::UserPlayerPtr Owned(std::int64_t id, std::int64_t franchiseId) {
  auto player = std::make_shared<Players::UserPlayer>();
  player->id = id;
  player->franchiseId = franchiseId;
  return player;
}

// A play of the offence against the defence; the rest by designated fields.
struct PlayFields {
  std::int32_t drive = 1;
  std::int32_t down = 1;
  EventType event = EventType::Tackle;
  StrategyType strategy = StrategyType::Run;
  std::int32_t line = 25;
  std::int32_t toGo = 10;
  std::int32_t gained = 0;
  std::int32_t quarter = 1;
  std::int32_t time = 0;
  std::int64_t offense = 7;
  std::int64_t defense = 8;
  std::int32_t eventYards = 0;
  std::int32_t opponentEventYards = 0;
  std::vector<std::pair<Role, std::int64_t>> players{};
  std::int32_t homeScore = 0;
  std::int32_t awayScore = 0;
};

inline Modes::MatchPlayPtr Play(const PlayFields& fields) {
  // One counter serves the whole program, since the function is inline. Ids rise in the order
  // plays are made and do not restart between tests, so no test should expect a particular value.
  static std::int64_t nextId = 1;
  auto play = std::make_shared<Modes::MatchPlay>();
  play->id = nextId++;
  play->drive = fields.drive;
  play->down = fields.down;
  play->eventType = fields.event;
  play->playStrategyType = fields.strategy;
  play->lineOfScrimmage = fields.line;
  play->yardsToGo = fields.toGo;
  play->yardsGained = fields.gained;
  play->quarterNumber = fields.quarter;
  play->quarterTimeInSeconds = fields.time;
  play->offensiveFranchiseId = fields.offense;
  play->defensiveFranchiseId = fields.defense;
  play->eventYards = fields.eventYards;
  play->opponentEventYards = fields.opponentEventYards;
  play->homeScore = fields.homeScore;
  play->awayScore = fields.awayScore;
  // The pair holds the role first, while the model's entry takes the id first.
  for (const auto& [role, id] : fields.players) play->involvedPlayers.push_back({id, role});
  return play;
}

// A league match of home 7 ("Harriers") against away 8 ("Comets").
inline MatchViewModel LeagueMatch(std::int32_t week = 5, Modes::MatchMode mode = Modes::MatchMode::League) {
  // Scores, standings and the played flag keep their defaults; a test that needs them sets them on
  // the copy it gets.
  MatchViewModel match;
  match.matchId = 900;
  match.week = week;
  match.matchMode = mode;
  match.homeFranchiseId = 7;
  match.awayFranchiseId = 8;
  match.homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  match.homeFranchise->id = 7;
  match.homeFranchise->name = "Harriers";
  match.awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  match.awayFranchise->id = 8;
  match.awayFranchise->name = "Comets";
  return match;
}

}  // namespace VNT::Match::Testing

/*
 * Builds a franchise's roster grouped by position, each group sorted by depth chart and carrying
 * its number of starters. Read gathers the owned cards, the formation content and the line-up,
 * then asks GetStarterLimits for the limit of each group, which uses PlatoonOf to pick the
 * offensive or defensive formations. Missing formation content is an error, while without a
 * line-up the cards keep the order they arrived in.
 */
#include "game/playbook/logic/RosterWithLineupActions.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Playbook {

namespace {

// Index of the card in its position's chart; -1 when missing; the largest value without a chart so
// a stable sort keeps the given order.
std::int32_t DepthOf(const LineupPosition* chart, std::int64_t id) {
  if (!chart) return std::numeric_limits<std::int32_t>::max();
  const auto it = std::find(chart->playerIds.begin(), chart->playerIds.end(), id);
  return it == chart->playerIds.end() ? -1 : static_cast<std::int32_t>(it - chart->playerIds.begin());
}

// The pointer leads into the line-up's own vector, so it holds only while that line-up lives
// unchanged. If a position occurs twice, the first chart wins.
const LineupPosition* ChartOf(const LineupPtr& lineup, Position position) {
  if (!lineup) return nullptr;
  for (const auto& chart : lineup->positions)
    if (chart.position == position) return &chart;
  return nullptr;
}

// A free coroutine with by-value parameters: its frame keeps the three actions alive while it
// waits, even if the action that started it is gone.
Engine::Task<RosterWithLineup> Read(std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players,
                                    std::shared_ptr<IFormationsGetAction> formations, std::shared_ptr<ILineupGetAction> lineups,
                                    std::int64_t franchiseId) {
  Engine::Task<Players::UserPlayerWithContentList> playersRead = players->ProcessAsync();
  Engine::Task<FormationsPtr> contentRead = formations->ProcessAsync();
  Engine::Task<LineupPtr> lineupRead = lineups->ProcessAsync(franchiseId);
  auto all = Engine::WhenAll(std::move(playersRead), std::move(contentRead), std::move(lineupRead));
  auto [pairs, content, lineup] = co_await all;
  if (!content) throw Engine::InvalidOperationException("No formation content.");

  std::map<Position, std::vector<std::pair<std::int32_t, Players::UserPlayerWithContent>>> groups;
  for (const auto& pair : pairs) {
    const auto& [owned, card] = pair;
    if (!owned || !card || owned->location != Players::UserPlayer::Location::Roster) continue;
    groups[card->position].emplace_back(DepthOf(ChartOf(lineup, card->position), owned->id), pair);
  }
  RosterWithLineup result;
  for (auto& [position, group] : groups) {
    // With chart {7, 9} and cards 9, 5, 7 the depths are 1, -1, 0, so the order becomes 5, 7, 9: a
    // card missing from the chart comes before the starters.
    std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    RosterPosition entry;
    for (auto& [depth, pair] : group) entry.players.push_back(std::move(pair));
    entry.starterLimit = RosterWithLineupGetAction::GetStarterLimits(*content, position);
    result.emplace(position, std::move(entry));
  }
  co_return result;
}

}  // namespace

Players::Platoon PlatoonOf(Position position) {
  for (const auto& [platoon, positions] : UI::VNTUIConstants::positions())
    if (std::find(positions.begin(), positions.end(), position) != positions.end()) return platoon;
  return Players::Platoon::Unknown;
}

// The limit is the largest count among the platoon's formations: counts of 2, 3 and 1 give 3.
std::int32_t RosterWithLineupGetAction::GetStarterLimits(const Formations& formations, Position position) {
  const Players::Platoon platoon = PlatoonOf(position);
  const FormationList* list = platoon == Players::Platoon::Offense   ? &formations.offensiveFormations
                              : platoon == Players::Platoon::Defense ? &formations.defensiveFormations
                                                                     : nullptr;
  // Positions outside offense and defense have no formation list to consult and get one starter.
  if (!list) return 1;
  // Optional rather than 0, so a platoon whose formations all field none returns 0, while one
  // without formations fails below.
  std::optional<std::int32_t> largest;
  if (*list)
    for (const auto& formation : **list) {
      if (!formation) continue;
      const auto it = formation->positions.find(position);
      // Each formation of the platoon has to list the position, with 0 if it fields none; one
      // omission fails the whole roster read.
      if (it == formation->positions.end())
        throw Engine::KeyNotFoundException("Formation " + std::to_string(formation->id) + " does not name position " +
                                           std::string(Players::ToString(position)) + ".");
      largest = std::max(largest.value_or(it->second), it->second);
    }
  if (!largest)
    throw Engine::InvalidOperationException("No formation of the platoon of position " + std::string(Players::ToString(position)) + ".");
  return *largest;
}

Engine::Task<RosterWithLineup> RosterWithLineupGetAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return Read(_userPlayerGetAllAction, _formationsGetAction, _lineupGetAction, franchiseId);
}

}  // namespace VNT::Playbook

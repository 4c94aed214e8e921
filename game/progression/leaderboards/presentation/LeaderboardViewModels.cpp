/*
 * Reads leaderboard definitions from assets and turns server entries into the row models that the
 * screens bind. MapMany runs MapSingle on the entries in order and drops those it returns null
 * for.
 */
#include "game/progression/leaderboards/presentation/LeaderboardViewModels.h"

#include "engine/base/Console.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace VNT::Leaderboards {

void LeaderboardDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  nameLocalizedString = Orvex::Content::ReadLocalizedString(fields, "nameLocalizedString");
  scoreIcon = Orvex::Content::ReadSprite(fields, "scoreIcon");
}

LeaderboardEntryViewModelPtr LeaderboardEntryViewModelMapper::MapSingle(const LeaderboardEntryPtr& leaderboardEntry, std::int64_t id) {
  if (!leaderboardEntry) return nullptr;
  // A null entry is passed over silently, while one without its score line is logged.
  if (!leaderboardEntry->entry) {
    Engine::Console::LogWarning("Leaderboard entry without a score line not shown");
    return nullptr;
  }
  auto model = std::make_shared<LeaderboardEntryViewModel>();
  model->id = leaderboardEntry->entry->id;
  model->rank = leaderboardEntry->entry->rank;
  model->score = leaderboardEntry->entry->score;
  const auto& current = _user ? _user->current() : nullptr;
  // Without a signed-in user or an entry user nothing matches, so the row counts as another
  // player's.
  model->isOwnLeaderboardEntry = current && leaderboardEntry->user && leaderboardEntry->user->id == current->id;
  if (_tiers && leaderboardEntry->franchise) model->tierDefinition = _tiers->GetByPoints(leaderboardEntry->franchise->tierPoints);
  model->franchise = _franchiseMapper ? _franchiseMapper->MapSingle(leaderboardEntry->franchise) : nullptr;
  model->user = _userMapper ? _userMapper->MapSingle(leaderboardEntry->user) : nullptr;
  // This id names the leaderboard, not the entry, so the rows of one MapMany call share a
  // definition.
  model->leaderboardDefinition = _definitions ? _definitions->GetById(id) : nullptr;
  return model;
}

LeaderboardEntryViewModelList LeaderboardEntryViewModelMapper::MapMany(const LeaderboardEntryList& leaderboardEntries, std::int64_t id) {
  LeaderboardEntryViewModelList models;
  if (!leaderboardEntries) return models;
  // An upper bound: three entries, one without its score line, give two models.
  models.reserve(leaderboardEntries->size());
  for (const auto& entry : *leaderboardEntries)
    if (auto model = MapSingle(entry, id)) models.push_back(std::move(model));
  return models;
}

}  // namespace VNT::Leaderboards

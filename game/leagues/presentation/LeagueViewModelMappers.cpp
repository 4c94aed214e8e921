/*
 * Turns league data records into view models by copying plain values one by one. The models share
 * no state with their records, so a later change to a record shows only after it is mapped again.
 * The mappers hold no state of their own, and their calls can come in any order.
 */
#include "game/leagues/presentation/LeagueViewModelMappers.h"

namespace VNT::Leagues {

LeagueViewModelPtr LeagueViewModelMapper::MapSingle(const LeaguePtr& league) {
  if (!league) return nullptr;
  // Each call allocates a new model, so mapping the same record twice gives two models that differ
  // by identity.
  auto model = std::make_shared<LeagueViewModel>();
  model->id = league->id;
  model->week = league->week;
  model->startPreparationTimestamp = league->startPreparationTimestamp;
  // The franchise count must be filled in elsewhere before GetState can answer anything but
  // PreSeason for this model.
  model->endPreparationTimestamp = league->endPreparationTimestamp;
  return model;
}

LeagueResultViewModelPtr LeagueResultViewModelMapper::MapSingle(const LeagueResultPtr& result) {
  if (!result) return nullptr;
  auto model = std::make_shared<LeagueResultViewModel>();
  model->id = result->id;
  model->wins = result->wins;
  model->losses = result->losses;
  model->ties = result->ties;
  model->pointsScored = result->pointsScored;
  model->pointsAgainst = result->pointsAgainst;
  model->rank = result->rank;
  model->createdTimestamp = result->createdTimestamp;
  return model;
}

std::vector<LeagueResultViewModelPtr> LeagueResultViewModelMapper::MapMany(const std::vector<LeagueResultPtr>& results) {
  std::vector<LeagueResultViewModelPtr> models;
  models.reserve(results.size());
  // A null result is kept as a null model, so indexes match the input: three results with the
  // second null give three models with the second null.
  for (const auto& result : results) models.push_back(MapSingle(result));
  return models;
}

LeagueRunTimerViewModelPtr LeagueRunTimerViewModelMapper::MapSingle(const LeagueRunTimerPtr& runTimer) {
  if (!runTimer) return nullptr;
  auto model = std::make_shared<LeagueRunTimerViewModel>();
  model->id = runTimer->id;
  model->scheduleId = runTimer->scheduleId;
  model->leagueId = runTimer->leagueId;
  model->nextScheduleTimestamp = runTimer->nextScheduleTimestamp;
  model->schedulePeriodStartTimestamp = runTimer->schedulePeriodStartTimestamp;
  model->schedulePeriodEndTimestamp = runTimer->schedulePeriodEndTimestamp;
  model->schedulePeriodNumberOfRuns = runTimer->schedulePeriodNumberOfRuns;
  return model;
}

FranchiseFormatViewModelPtr FranchiseFormatViewModelMapper::MapSingle(const FranchiseFormatPtr& format) {
  if (!format) return nullptr;
  auto model = std::make_shared<FranchiseFormatViewModel>();
  model->id = format->id;
  model->conferenceId = format->conferenceId;
  model->divisionId = format->divisionId;
  model->hasLeft = format->hasLeft;
  model->isEliminated = format->isEliminated;
  return model;
}

}  // namespace VNT::Leagues

/*
 * Turns match figures into view models and colours a graphic by comparing two of them.
 */
#include "game/leagues/presentation/LeagueMatchStatistics.h"

namespace VNT::Leagues {

LeagueMatchStatisticsViewModelPtr LeagueMatchStaticsViewModelMapper::MapSingle(const Modes::MatchStatisticsPtr& statistics) {
  if (!statistics) return nullptr;
  auto model = std::make_shared<LeagueMatchStatisticsViewModel>();
  model->id = statistics->id;
  model->matchId = statistics->matchId;
  model->franchiseId = statistics->franchiseId;
  model->points = statistics->points;
  model->yards = statistics->yards;
  model->passingYards = statistics->passingYards;
  model->runningYards = statistics->runningYards;
  model->pointsAgainst = statistics->pointsAgainst;
  model->yardsAgainst = statistics->yardsAgainst;
  model->passingYardsAgainst = statistics->passingYardsAgainst;
  model->runningYardsAgainst = statistics->runningYardsAgainst;
  return model;
}

std::vector<LeagueMatchStatisticsViewModelPtr> LeagueMatchStaticsViewModelMapper::MapMany(
    const std::vector<Modes::MatchStatisticsPtr>& statistics) {
  std::vector<LeagueMatchStatisticsViewModelPtr> models;
  models.reserve(statistics.size());
  // A null record becomes a null entry, so the result has the input's length and the indexes line
  // up.
  for (const auto& record : statistics) models.push_back(MapSingle(record));
  return models;
}

void BaseFranchiseCompareStatisticsGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                        std::shared_ptr<LeagueMatchStatisticsViewModel> firstModel,
                                                        std::shared_ptr<LeagueMatchStatisticsViewModel> otherModel) {
  // The base bind runs before the null check, so it also receives calls with a missing graphic or
  // model; only the colouring is skipped for those.
  GraphicBinding::Bind(graphic, firstModel, otherModel);
  if (!graphic || !firstModel || !otherModel) return;
  // A tie is not better: 21 against 21 points picks the inactive style, whichever side is bound
  // first.
  const auto& style = Compare(*firstModel, *otherModel) ? _activeColorStyleDefinition : _inactiveColorStyleDefinition;
  if (style) style->ApplyStyle(graphic.get());
}

}  // namespace VNT::Leagues

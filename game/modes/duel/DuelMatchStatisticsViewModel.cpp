/*
 * Copies duel records into view models and writes a model's counts into text views, one binding
 * for each count. The bindings read only the model, so they need no knowledge of missing records:
 * the mapper has already turned those into zeros.
 */
#include "game/modes/duel/DuelMatchStatisticsViewModel.h"

#include <string>

namespace VNT::Modes {

DuelMatchStatisticsViewModelPtr DuelMatchStatisticsViewModelMapper::MapSingle(const DuelMatchStatisticsPtr& duelMatchStatistics) {
  // Made before the null check, so the answer is never null and a missing record keeps the model's
  // defaults.
  auto model = std::make_shared<DuelMatchStatisticsViewModel>();
  if (duelMatchStatistics) {
    model->wins = duelMatchStatistics->wins;
    model->ties = duelMatchStatistics->ties;
    model->losses = duelMatchStatistics->losses;
  }
  return model;
}

std::vector<DuelMatchStatisticsViewModelPtr> DuelMatchStatisticsViewModelMapper::MapMany(
    const std::vector<DuelMatchStatisticsPtr>& duelMatchStatistics) {
  std::vector<DuelMatchStatisticsViewModelPtr> models;
  models.reserve(duelMatchStatistics.size());
  // Null records are mapped too, so model i belongs to record i.
  for (const DuelMatchStatisticsPtr& record : duelMatchStatistics) models.push_back(MapSingle(record));
  return models;
}

void DuelMatchStatisticsWinsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                              std::shared_ptr<DuelMatchStatisticsViewModel> model) {
  // View and model must both be set. The number is written without grouping: 1200 shows as "1200".
  view->SetText(std::to_string(model->wins));
}

void DuelMatchStatisticsTiesTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                              std::shared_ptr<DuelMatchStatisticsViewModel> model) {
  view->SetText(std::to_string(model->ties));
}

void DuelMatchStatisticsLossesTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                                std::shared_ptr<DuelMatchStatisticsViewModel> model) {
  view->SetText(std::to_string(model->losses));
}

}  // namespace VNT::Modes

/*
 * Shows one of two groups by alpha alone, tolerates unset references, and fills the cell only for
 * a real match.
 */
#include "game/modes/quickgame/RecentMatchPlayedView.h"

namespace VNT::Modes {

void RecentMatchPlayedView::Configure(std::int64_t franchiseId, const VNT::Match::MatchViewModelPtr& match) {
  const bool hasMatch = match != nullptr;
  if (auto* group = _matchCanvasGroup.get()) group->SetAlpha(hasMatch ? 1.0f : 0.0f);
  if (auto* group = _noMatchCanvasGroup.get()) group->SetAlpha(hasMatch ? 0.0f : 1.0f);
  // The cell keeps its previous match, hidden by its group.
  if (!hasMatch) return;
  if (auto* cell = _pastMatchCell.get()) cell->Configure(franchiseId, match, Orvex::CollectionView::IndexPath{}, true);
}

}  // namespace VNT::Modes

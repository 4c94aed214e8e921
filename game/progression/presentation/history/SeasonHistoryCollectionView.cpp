#include "game/progression/presentation/history/SeasonHistoryCollectionView.h"

#include "startup/OrvexSettings.h"

namespace VNT::Progression {

using Orvex::CollectionView::IndexPath;

std::shared_ptr<SeasonHistoryCollectionView::Cell> SeasonHistoryCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const SeasonHistoryTrackerViewModelPtr model = GetValue(indexPath);
  if (model && model->trackerKey == kTierPointsTrackerKey)
    return GetCellForIndexPath<SeasonHistoryTierTrackerCollectionViewCell>(indexPath, model);
  return GetCellForIndexPath<SeasonHistoryTrackerCollectionViewCell>(indexPath, model);
}

Engine::Vector2 SeasonHistoryCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, Startup::OrvexSettings::defaultCellHeight};
}

}  // namespace VNT::Progression

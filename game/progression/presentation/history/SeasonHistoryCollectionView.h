#pragma once
// The list of one season's tracker results. Each row takes the cell of its tracker: the tier cell
// for the tracker key "TierPoints", the default cell otherwise. Rows are configured without the
// appear animation (unlike reward rows). Rows are the layout's width and the standard cell height.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Progression {

// One tracker's result in a season (the least the list needs: which tracker it is).
struct SeasonHistoryTrackerViewModel : Orvex::Presentation::IBindable {
  std::string trackerKey;
};
using SeasonHistoryTrackerViewModelPtr = std::shared_ptr<SeasonHistoryTrackerViewModel>;

class SeasonHistoryTrackerCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<SeasonHistoryTrackerViewModelPtr> {};
class SeasonHistoryTierTrackerCollectionViewCell : public SeasonHistoryTrackerCollectionViewCell {};

class SeasonHistoryCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, SeasonHistoryTrackerViewModelPtr> {
 public:
  static constexpr const char* kTierPointsTrackerKey = "TierPoints";

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  // Dequeues a TCell for the path and configures it with the row, appear animation off.
  template <class TCell>
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath,
                                            const SeasonHistoryTrackerViewModelPtr& model) {
    auto cell = this->template Dequeue<TCell>(indexPath);
    if (cell) cell->Configure(model, indexPath, false);
    return cell;
  }
};

}  // namespace VNT::Progression

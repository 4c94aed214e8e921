#pragma once
// The list of one season's tracker results. Each row takes the cell of its tracker: the tier cell
// for the tracker key "TierPoints", the default cell otherwise. Rows are configured without the
// appear animation (unlike reward rows) and bind their row view to the entry. Rows are the
// layout's width and the standard cell height. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"

namespace Engine {
class Sprite;
}
namespace Orvex::Content {
class ITierCollection;
}

namespace VNT::Progression {

// The look of one history key (a configuration asset, one per key).
class SeasonHistoryDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::string key;
  std::shared_ptr<Engine::Sprite> visualSprite;
  Engine::LocalizedString keyString;
  std::string numberFormatting;  // a numeric format pattern, "N0" for a whole number with separators

  void Deserialize(const Engine::AssetReader& fields) override;
};
using SeasonHistoryDefinitionPtr = std::shared_ptr<SeasonHistoryDefinition>;

// One tracker's result in a season.
struct SeasonHistoryTrackerViewModel : Orvex::Presentation::IBindable {
  std::string key;
  double progress = 0;
  std::shared_ptr<Orvex::Content::ITierCollection> tierCollection;  // for the tier cell
  SeasonHistoryDefinitionPtr visual;
};
using SeasonHistoryTrackerViewModelPtr = std::shared_ptr<SeasonHistoryTrackerViewModel>;

class SeasonHistoryBindableView : public Orvex::Presentation::BaseBindableView<SeasonHistoryTrackerViewModel> {};

class BaseSeasonHistoryCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<SeasonHistoryTrackerViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionViewCell<SeasonHistoryTrackerViewModelPtr>;
  using Base::Configure;
  void Configure(SeasonHistoryTrackerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  Engine::ComponentRef<SeasonHistoryBindableView> _bindableView;
};
class SeasonHistoryCollectionViewDefaultCell : public BaseSeasonHistoryCollectionViewCell {};
class SeasonHistoryCollectionViewTierCell : public BaseSeasonHistoryCollectionViewCell {};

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

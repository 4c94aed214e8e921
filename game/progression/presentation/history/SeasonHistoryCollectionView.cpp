/*
 * Reads the look of a history key from its asset fields and builds the rows of the season list.
 * The tracker key decides a row's cell type, and the shared Configure then binds the entry,
 * whichever cell was chosen.
 */
#include "game/progression/presentation/history/SeasonHistoryCollectionView.h"

#include "framework/content/presentation/core/DefinitionFields.h"
#include "startup/OrvexSettings.h"

namespace VNT::Progression {

using Orvex::CollectionView::IndexPath;

void SeasonHistoryDefinition::Deserialize(const Engine::AssetReader& fields) {
  key = fields.GetString("key");
  visualSprite = Orvex::Content::ReadSprite(fields, "visualSprite");
  keyString = Orvex::Content::ReadLocalizedString(fields, "keyString");
  numberFormatting = fields.GetString("numberFormatting");
}

void BaseSeasonHistoryCollectionViewCell::Configure(SeasonHistoryTrackerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                    bool shouldAnimateAppear) {
  Base::Configure(model, indexPath, shouldAnimateAppear);
  // Moved only here, after the base has received its own copy of the pointer.
  if (auto* bindable = _bindableView.get()) bindable->Bind(std::move(model));
}

std::shared_ptr<SeasonHistoryCollectionView::Cell> SeasonHistoryCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const SeasonHistoryTrackerViewModelPtr model = GetValue(indexPath);
  // The explicit cell type selects the header's helper template, not this override again. The key
  // must match exactly; a null model falls through to the default cell.
  if (model && model->key == kTierPointsTrackerKey) return GetCellForIndexPath<SeasonHistoryCollectionViewTierCell>(indexPath, model);
  return GetCellForIndexPath<SeasonHistoryCollectionViewDefaultCell>(indexPath, model);
}

// The path is ignored because every row has the same size; the width stays 0 until both content
// and layout exist.
Engine::Vector2 SeasonHistoryCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  float width = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, Startup::OrvexSettings::defaultCellHeight};
}

}  // namespace VNT::Progression

/*
 * Fills a list of rewards, choosing a cell class and a width for each from the type of its first
 * entity. The choice runs through two separate switches, CellKindFor for the class and
 * GetCellWidth for the width, both fed by FirstTypeOf; a type that gets its own cell needs a case
 * in each. GetCellForIndexPath picks the class, and the dequeue helper then configures the cell
 * with its reward. Each Configure override runs its base version first and adds its own views
 * afterwards.
 */
#include "game/progression/presentation/RewardCollectionView.h"

#include "engine/core/GameObject.h"
#include "game/content/VNTEntityType.h"

namespace Orvex::CollectionView {
// These definitions match the header's extern template declarations, which keep including files
// from instantiating the templates themselves; without them those users would fail to link.
template class UICollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
template class internal::StatusCollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
template class BaseCollectionView<std::int32_t, Orvex::Content::RewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

using Orvex::CollectionView::IndexPath;
using Orvex::Content::VNTEntityType;

namespace {

// Only the first entity counts: a reward holding a currency and then a pack is a currency reward.
// A missing list, an empty one or a null first entry gives 0, which ends in the default case of
// both switches.
std::int32_t FirstTypeOf(const Orvex::Content::RewardViewModel& reward) {
  return reward.entities && !reward.entities->empty() && reward.entities->front() ? reward.entities->front()->typeId
                                                                                  : 0;
}

}  // namespace

void RewardCollectionViewCell::Configure(Orvex::Content::RewardViewModelPtr reward,
                                         Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // The pointer is copied, not moved, because SetReward still needs it on the next line.
  BaseRewardCollectionViewCell::Configure(reward, indexPath, shouldAnimateAppear);
  SetReward(reward.get());
}

void RewardCollectionViewPackCell::Configure(Orvex::Content::RewardViewModelPtr reward,
                                             Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  RewardCollectionViewCell::Configure(reward, indexPath, shouldAnimateAppear);
  // Packs are collected first so that views fill without gaps: for a currency, pack A and pack B,
  // view 0 gets A and view 1 gets B.
  std::vector<Orvex::Content::EntityReferenceViewModelPtr> packs;
  if (reward && reward->entities)
    for (const auto& entity : *reward->entities)
      if (entity && entity->typeId == static_cast<std::int32_t>(VNTEntityType::Pack)) packs.push_back(entity);
  for (std::size_t i = 0; i < _packEntityReferenceBindableViews.size(); ++i) {
    auto* view = _packEntityReferenceBindableViews[i].get();
    if (!view) continue;
    const bool shown = i < packs.size();
    // Views beyond the pack count are switched off explicitly, since a dequeued cell may still
    // show packs of an earlier reward.
    if (auto* object = view->GetGameObject()) object->SetActive(shown);
    if (shown) view->Bind(packs[i]);
  }
  // The move has to stay last, as `reward` is empty afterwards.
  if (auto* view = _bindableView.get()) view->Bind(std::move(reward));
}

RewardCollectionView::CellKind RewardCollectionView::CellKindFor(const Orvex::Content::RewardViewModel& reward) {
  switch (static_cast<VNTEntityType>(FirstTypeOf(reward))) {
    case VNTEntityType::Pack:
      return CellKind::Pack;
    case VNTEntityType::TierPointStack:
      return CellKind::TierPointStack;
    case VNTEntityType::Currency:
      return CellKind::CurrencyStack;
    default:
      return CellKind::Item;
  }
}

float RewardCollectionView::GetCellWidth(std::int32_t typeId) const {
  switch (static_cast<VNTEntityType>(typeId)) {
    case VNTEntityType::Pack:
      return _packCellWidth;
    case VNTEntityType::TierPointStack:
      return _tierPointStackCellWidth;
    case VNTEntityType::Currency:
      return _currencyStackCellWidth;
    default:
      return _itemCellWidth;
  }
}

float RewardCollectionView::CellWidthFor(const Orvex::Content::RewardViewModel& reward) const {
  return GetCellWidth(FirstTypeOf(reward));
}

std::shared_ptr<RewardCollectionView::Cell> RewardCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const Orvex::Content::RewardViewModelPtr reward = GetValue(indexPath);
  // A path whose reward is null still gets a cell, the item cell.
  const CellKind kind = reward ? CellKindFor(*reward) : CellKind::Item;
  switch (kind) {
    case CellKind::Pack:
      return DequeueCellForIndexPath<RewardCollectionViewPackCell>(indexPath);
    case CellKind::TierPointStack:
      return DequeueCellForIndexPath<RewardCollectionViewTierPointStackCell>(indexPath);
    case CellKind::CurrencyStack:
      return DequeueCellForIndexPath<RewardCollectionViewCurrencyStackCell>(indexPath);
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    case CellKind::Item:
      break;
  }
  return DequeueCellForIndexPath<RewardCollectionViewItemCell>(indexPath);
}

Engine::Vector2 RewardCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  float height = 0;
  // Without a content transform or a layout the height stays 0.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout())
    height = layout()->GetDesiredInsetSize(*content);
  // Only item rows are laid out here: the list has no headers or footers.
  const Orvex::Content::RewardViewModelPtr reward = Exists(indexPath) ? GetValue(indexPath) : nullptr;
  // The Exists check above keeps GetValue from being asked for a path that has no entry; such a
  // path, like a null reward, takes the item width.
  return {reward ? CellWidthFor(*reward) : _itemCellWidth, height};
}

}  // namespace VNT::Progression

#include "game/progression/presentation/RewardCollectionView.h"

#include "engine/core/GameObject.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Progression {

using Orvex::Content::VNTEntityType;

namespace {

std::int32_t FirstTypeOf(const Orvex::Content::RewardViewModel& reward) {
  return reward.entities && !reward.entities->empty() && reward.entities->front() ? reward.entities->front()->typeId : 0;
}

}  // namespace

RewardCollectionView::CellKind RewardCollectionView::CellKindFor(const Orvex::Content::RewardViewModel& reward) {
  switch (static_cast<VNTEntityType>(FirstTypeOf(reward))) {
    case VNTEntityType::Pack: return CellKind::Pack;
    case VNTEntityType::TierPointStack: return CellKind::TierPointStack;
    case VNTEntityType::Currency: return CellKind::CurrencyStack;
    default: return CellKind::Item;
  }
}

float RewardCollectionView::GetCellWidth(std::int32_t typeId) const {
  switch (static_cast<VNTEntityType>(typeId)) {
    case VNTEntityType::Pack: return _packCellWidth;
    case VNTEntityType::TierPointStack: return _tierPointStackCellWidth;
    case VNTEntityType::Currency: return _currencyStackCellWidth;
    default: return _itemCellWidth;
  }
}

float RewardCollectionView::CellWidthFor(const Orvex::Content::RewardViewModel& reward) const {
  return GetCellWidth(FirstTypeOf(reward));
}

void RewardCollectionViewPackCell::Configure(Orvex::Content::RewardViewModelPtr reward) {
  std::vector<Orvex::Content::EntityReferenceViewModelPtr> packs;
  if (reward && reward->entities)
    for (const auto& entity : *reward->entities)
      if (entity && entity->typeId == static_cast<std::int32_t>(VNTEntityType::Pack)) packs.push_back(entity);
  for (std::size_t i = 0; i < _packEntityReferenceBindableViews.size(); ++i) {
    auto* view = _packEntityReferenceBindableViews[i].get();
    if (!view) continue;
    const bool shown = i < packs.size();
    if (auto* object = view->GetGameObject()) object->SetActive(shown);
    if (shown) view->Bind(packs[i]);
  }
  if (auto* view = _bindableView.get()) view->Bind(std::move(reward));
}

}  // namespace VNT::Progression

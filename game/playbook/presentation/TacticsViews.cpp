#include "game/playbook/presentation/TacticsViews.h"

// Both sides' closings, compiled once here.
namespace VNT::Playbook {
template class BaseTacticsView<OffenseTacticsViewModel>;
template class BaseTacticsView<DefenseTacticsViewModel>;
template class BaseTacticsPresetSelectCollectionViewCell<OffenseTacticsViewModel>;
template class BaseTacticsPresetSelectCollectionViewCell<DefenseTacticsViewModel>;
template class TacticsPresetSelectCollectionView<OffenseTacticsViewModel>;
template class TacticsPresetSelectCollectionView<DefenseTacticsViewModel>;
}  // namespace VNT::Playbook

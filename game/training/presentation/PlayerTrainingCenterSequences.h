#pragma once
// Runs the slot animations of the training centre's grid, one per slot, on through scrolling (the
// managed sequences of the framework): the reduce animation counts a shortened session's end down
// on its progress cell, each step written back through the grid's events, and ends in the grid's
// reduce-completed event. A new animation of a slot kills the running one without its completion;
// a reload of the slot completes it at once. An animation asked for a slot with no laid-out cell
// reports its completion at once, so the slot never stays busy. Each sequence boosts the refresh
// rate for its length, each visible step for one frame's time. Main thread only.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/OrvexCollectionViewManagedSequenceComponent.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "game/training/presentation/PlayerTrainingCenterCollectionView.h"

namespace VNT::Training {

class PlayerTrainingCenterCollectionViewManagedSequenceComponent
    : public Orvex::CollectionView::OrvexCollectionViewManagedSequenceComponent<PlayerTrainingCenterCollectionView, std::int32_t,
                                                                                PlayerTrainingCenterSlotViewModelPtr> {
 public:
  void Constructor(std::shared_ptr<Orvex::Performance::IRefreshRateManager> refreshRateManager) {
    _refreshRateManager = std::move(refreshRateManager);
  }

  void HandleOnStartReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount);
  void HandleOnTrainingResult(std::int32_t slot, PlayerTrainingResultViewModelPtr result, std::shared_ptr<Orvex::UI::TrailTween> trail);
  void HandleOnReloadSlot(std::int32_t slot);
  Engine::Sequence PlayReduceTrainingSessionSequence(const Orvex::CollectionView::IndexPath& indexPath, std::int32_t slot,
                                                     std::int64_t endTimestamp, std::int64_t reduceAmount);
  Engine::Sequence PlayTrainingResultSequence(const Orvex::CollectionView::IndexPath& indexPath, std::int32_t slot,
                                              PlayerTrainingResultViewModelPtr result, std::shared_ptr<Orvex::UI::TrailTween> trail);
  bool HasAnimation(std::int32_t slot) const {
    return _managedObjects.count(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot)) > 0;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    OrvexCollectionViewManagedSequenceComponent::CollectInjectionMethods(methods);
    methods.Add(&PlayerTrainingCenterCollectionViewManagedSequenceComponent::Constructor);
  }

 private:
  // Registers the slot's animation; none to show (no laid-out cell) reports `completed` at once.
  void Register(std::int32_t slot, std::function<Engine::Sequence(const Orvex::CollectionView::IndexPath&)> generate,
                Engine::Event<std::int32_t> PlayerTrainingCenterCollectionView::* completed);
  void Boost(float seconds) {
    if (_refreshRateManager) _refreshRateManager->SetBoostDuration(seconds);
  }

  std::shared_ptr<Orvex::Performance::IRefreshRateManager> _refreshRateManager;
  Engine::Event<>::Token _reduceToken = 0, _resultToken = 0, _reloadToken = 0;
};

}  // namespace VNT::Training

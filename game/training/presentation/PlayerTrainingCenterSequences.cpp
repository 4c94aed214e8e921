#include "game/training/presentation/PlayerTrainingCenterSequences.h"

#include "engine/core/Runtime.h"

namespace VNT::Training {

using Orvex::CollectionView::IndexPath;

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::Awake() {
  OrvexCollectionViewManagedSequenceComponent::Awake();
  PlayerTrainingCenterCollectionView* view = _collectionView.get();
  if (!view) return;
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  _reduceToken = view->onStartReduceTrainingSessionTimestamp.Add([weak](std::int32_t slot, std::int64_t end, std::int64_t amount) {
    if (auto self = weak.lock()) self->HandleOnStartReduceTrainingSessionTimestamp(slot, end, amount);
  });
  _reloadToken = view->onWillReloadSlot.Add([weak](std::int32_t slot) {
    if (auto self = weak.lock()) self->HandleOnReloadSlot(slot);
  });
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::OnDestroy() {
  OrvexCollectionViewManagedSequenceComponent::OnDestroy();
  if (PlayerTrainingCenterCollectionView* view = _collectionView.get()) {
    view->onStartReduceTrainingSessionTimestamp.Remove(_reduceToken);
    view->onWillReloadSlot.Remove(_reloadToken);
  }
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::HandleOnStartReduceTrainingSessionTimestamp(
    std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) {
  const IndexPath indexPath = PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot);
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  AddManagedSequenceForIndexPath(
      indexPath,
      [weak, indexPath, slot, endTimestamp, reduceAmount] {
        auto self = weak.lock();
        return self ? self->PlayReduceTrainingSessionSequence(indexPath, slot, endTimestamp, reduceAmount) : Engine::Sequence();
      },
      [](Entry& previous) {
        if (previous.sequence) previous.sequence.Kill();
      });
  // No cell to animate on: the slot would stay busy for ever, so its completion comes now.
  const auto found = _managedObjects.find(indexPath);
  if (found != _managedObjects.end() && !found->second.sequence) {
    _managedObjects.erase(found);
    if (PlayerTrainingCenterCollectionView* view = _collectionView.get()) view->onReduceTrainingSessionTimestampCompleted.Raise(slot);
  }
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::HandleOnReloadSlot(std::int32_t slot) {
  RemoveByIndexPath(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
}

Engine::Sequence PlayerTrainingCenterCollectionViewManagedSequenceComponent::PlayReduceTrainingSessionSequence(
    const IndexPath& indexPath, std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) {
  PlayerTrainingCenterCollectionView* view = _collectionView.get();
  if (!view) return {};
  auto cell = view->Dequeue<PlayerTrainingCenterProgressCollectionViewCell>(indexPath);
  if (!cell) return {};
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  Engine::Sequence sequence = cell->GenerateReduceTimer(
      endTimestamp, reduceAmount,
      [weak, indexPath, slot](std::int64_t newEnd) {
        auto self = weak.lock();
        PlayerTrainingCenterCollectionView* list = self ? self->_collectionView.get() : nullptr;
        if (!list) return;
        list->UpdateReduceTrainingSession(slot, newEnd);
        if (!list->IsIndexPathVisible(indexPath)) return;
        self->Boost(Engine::Time::maximumDeltaTime());
        self->UpdateVisibleCell<PlayerTrainingCenterProgressCollectionViewCell>(indexPath, [](auto visible) {
          if (visible) visible->UpdatePlayerTrainingSession();
        });
      },
      [weak, slot] {
        auto self = weak.lock();
        if (PlayerTrainingCenterCollectionView* list = self ? self->_collectionView.get() : nullptr)
          list->onReduceTrainingSessionTimestampCompleted.Raise(slot);
      });
  Boost(sequence.Duration(true));
  return sequence;
}

}  // namespace VNT::Training

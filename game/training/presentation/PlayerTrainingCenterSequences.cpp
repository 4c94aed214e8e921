/*
 * Listens to three events of the grid and turns two of them into a managed sequence for the slot's
 * index path. A handler wraps its arguments in a generator, Register hands that to the base
 * component, and the matching Play method builds the sequence on a dequeued cell. While it runs,
 * the step callback writes values back into the grid and redraws the visible cell, and the end
 * callback raises the grid's completed event. The base's _managedObjects map is the shared record
 * of busy slots. Awake makes the three subscriptions and OnDestroy takes them back.
 */
#include "game/training/presentation/PlayerTrainingCenterSequences.h"

#include "engine/core/Runtime.h"

namespace VNT::Training {

using Orvex::CollectionView::IndexPath;
template <class T>
using CellHandle = Orvex::CollectionView::UICollectionViewBase::CellHandle<T>;

// Needs _collectionView set before it runs: without a view it returns with nothing subscribed and
// the tokens still 0.
void PlayerTrainingCenterCollectionViewManagedSequenceComponent::Awake() {
  OrvexCollectionViewManagedSequenceComponent::Awake();
  PlayerTrainingCenterCollectionView* view = _collectionView.get();
  if (!view) return;
  // The view's events store these callbacks, so they hold the component weakly; a shared pointer
  // would keep it alive as long as the subscription lasts. Each call locks first and does nothing
  // once the component is gone.
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  _reduceToken = view->onStartReduceTrainingSessionTimestamp.Add([weak](std::int32_t slot, std::int64_t end, std::int64_t amount) {
    if (auto self = weak.lock()) self->HandleOnStartReduceTrainingSessionTimestamp(slot, end, amount);
  });
  _resultToken = view->onTrainingResult.Add([weak](std::int32_t slot, PlayerTrainingResultViewModelPtr result,
                                                   std::shared_ptr<Orvex::UI::TrailTween> trail) {
    if (auto self = weak.lock()) self->HandleOnTrainingResult(slot, std::move(result), std::move(trail));
  });
  _reloadToken = view->onWillReloadSlot.Add([weak](std::int32_t slot) {
    if (auto self = weak.lock()) self->HandleOnReloadSlot(slot);
  });
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::OnDestroy() {
  OrvexCollectionViewManagedSequenceComponent::OnDestroy();
  if (PlayerTrainingCenterCollectionView* view = _collectionView.get()) {
    view->onStartReduceTrainingSessionTimestamp.Remove(_reduceToken);
    view->onTrainingResult.Remove(_resultToken);
    view->onWillReloadSlot.Remove(_reloadToken);
  }
}

// Shared path of both animations. `completed` is a pointer to a member event, so each handler
// picks which of the grid's events reports the end when no sequence could be made.
void PlayerTrainingCenterCollectionViewManagedSequenceComponent::Register(
    std::int32_t slot, std::function<Engine::Sequence(const IndexPath&)> generate,
    Engine::Event<std::int32_t> PlayerTrainingCenterCollectionView::* completed) {
  const IndexPath indexPath = PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot);
  AddManagedSequenceForIndexPath(
      indexPath, [generate = std::move(generate), indexPath] { return generate(indexPath); },
      [](Entry& previous) {
        if (previous.sequence) previous.sequence.Kill();
      });
  // No cell to animate on: the slot would stay busy for ever, so its completion comes now.
  const auto found = _managedObjects.find(indexPath);
  // The entry goes before the event is raised, so a listener that asks HasAnimation or starts
  // another animation for this slot finds it free. Raised first, the listener could change the map
  // and leave `found` invalid for the erase.
  if (found != _managedObjects.end() && !found->second.sequence) {
    _managedObjects.erase(found);
    if (PlayerTrainingCenterCollectionView* view = _collectionView.get()) (view->*completed).Raise(slot);
  }
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::HandleOnStartReduceTrainingSessionTimestamp(
    std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) {
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  Register(
      slot,
      [weak, slot, endTimestamp, reduceAmount](const IndexPath& indexPath) {
        auto self = weak.lock();
        return self ? self->PlayReduceTrainingSessionSequence(indexPath, slot, endTimestamp, reduceAmount) : Engine::Sequence();
      },
      &PlayerTrainingCenterCollectionView::onReduceTrainingSessionTimestampCompleted);
}

void PlayerTrainingCenterCollectionViewManagedSequenceComponent::HandleOnTrainingResult(std::int32_t slot,
                                                                                         PlayerTrainingResultViewModelPtr result,
                                                                                         std::shared_ptr<Orvex::UI::TrailTween> trail) {
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  Register(
      slot,
      [weak, slot, result, trail](const IndexPath& indexPath) {
        auto self = weak.lock();
        // The captures are copied into the call, not moved, so the generator still holds its
        // result and trail afterwards.
        return self ? self->PlayTrainingResultSequence(indexPath, slot, result, trail) : Engine::Sequence();
      },
      &PlayerTrainingCenterCollectionView::onFocusGainCompleted);
}

// Uses the same slot to index path mapping as Register, which is what makes it hit the slot's own
// entry.
void PlayerTrainingCenterCollectionViewManagedSequenceComponent::HandleOnReloadSlot(std::int32_t slot) {
  RemoveByIndexPath(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
}

Engine::Sequence PlayerTrainingCenterCollectionViewManagedSequenceComponent::PlayReduceTrainingSessionSequence(
    const IndexPath& indexPath, std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) {
  PlayerTrainingCenterCollectionView* view = _collectionView.get();
  if (!view) return {};
  auto cell = view->Dequeue<PlayerTrainingCenterProgressCollectionViewCell>(indexPath);
  // An empty sequence means there is nothing to play; Register sees it and raises the completion
  // itself.
  if (!cell) return {};
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  Engine::Sequence sequence = cell->GenerateReduceTimer(
      endTimestamp, reduceAmount,
      [weak, indexPath, slot, visibleCell = CellHandle<PlayerTrainingCenterProgressCollectionViewCell>{}](std::int64_t newEnd) mutable {
        auto self = weak.lock();
        PlayerTrainingCenterCollectionView* list = self ? self->_collectionView.get() : nullptr;
        if (!list) return;
        // The new end is written on every step, also while the slot is scrolled out of view; only
        // the boost and the redraw below depend on visibility.
        list->UpdateReduceTrainingSession(slot, newEnd);
        if (!list->IsIndexPathVisible(indexPath)) return;
        self->Boost(Engine::Time::maximumDeltaTime());
        // Looks the cell up by index path rather than capturing the dequeued one, since scrolling
        // may give the slot another cell. The handle lives in the mutable lambda, so it carries
        // over from step to step.
        self->UpdateVisibleCell(indexPath, visibleCell, [](const auto& visible) {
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

namespace VNT::Training {

// Same shape as the reduce animation, but its steps carry focus and fitness, and they neither
// boost the refresh rate nor test visibility first; the redraw relies on the null check of the
// cell alone.
Engine::Sequence PlayerTrainingCenterCollectionViewManagedSequenceComponent::PlayTrainingResultSequence(
    const IndexPath& indexPath, std::int32_t slot, PlayerTrainingResultViewModelPtr result, std::shared_ptr<Orvex::UI::TrailTween> trail) {
  PlayerTrainingCenterCollectionView* view = _collectionView.get();
  if (!view) return {};
  auto cell = view->Dequeue<PlayerTrainingCenterResultCollectionViewCell>(indexPath);
  if (!cell) return {};
  cell->UpdateTrainingResult();
  std::weak_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> weak =
      SharedAs<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
  // A missing result animates a gain of 0 instead of failing, so the slot still gets a sequence.
  Engine::Sequence sequence = cell->GenerateFocusGainAnimation(
      result ? result->focusGain : 0, std::move(trail),
      [weak, indexPath, slot, visibleCell = CellHandle<PlayerTrainingCenterResultCollectionViewCell>{}](std::int32_t focus,
                                                                                                     std::int64_t fitness) mutable {
        auto self = weak.lock();
        PlayerTrainingCenterCollectionView* list = self ? self->_collectionView.get() : nullptr;
        if (!list) return;
        list->UpdateFocus(slot, focus, fitness);
        self->UpdateVisibleCell(indexPath, visibleCell, [](const auto& visible) {
          if (visible) visible->UpdatePlayer();
        });
      },
      [weak, slot] {
        auto self = weak.lock();
        if (PlayerTrainingCenterCollectionView* list = self ? self->_collectionView.get() : nullptr) list->onFocusGainCompleted.Raise(slot);
      });
  Boost(sequence.Duration(true));
  return sequence;
}

}  // namespace VNT::Training

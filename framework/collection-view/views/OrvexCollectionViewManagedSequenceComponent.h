#pragma once
// Keeps one animation sequence per index path of a framework collection view so that it seems to
// run on while its cell is off screen (the training centre's slot timers use it):
//
//   AddManagedSequenceForIndexPath(path, [this, path] { return BuildSlotSequence(path); },
//                                  [](Entry& old) { old.sequence.Kill(); });
//
// An entry's life: made playing by AddManagedSequenceForIndexPath, with the game time as its start;
// paused when its index path leaves the visible index paths while it plays; on re-entry either
// removed (its end time passed, or its sequence completed) or given a fresh sequence from the
// generator (built on the cell now bound there) moved to the time elapsed since the start and
// played. The first sequence's completion removes the entry; a rebuilt one carries no such
// callback, so its entry goes at the next re-entry. RemoveByIndexPath completes and kills the
// entry's sequence (its own completion callbacks run) after detaching that callback.
//
// A sequence that loops for ever never reaches an end time; a rebuilt copy is moved to the elapsed
// time itself (its loops give the place within the loop), never to a position computed from its
// unbounded duration. The removal callback holds the component weakly: a sequence that completes
// after the component was destroyed touches nothing. Main thread only.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/anim/Sequence.h"
#include "engine/core/Runtime.h"
#include "framework/collection-view/views/OrvexCollectionViewManagedObjectComponent.h"

namespace Orvex::CollectionView {

struct ManagedSequenceEntry {
  float startTime = 0;
  std::function<Engine::Sequence()> generateSequence;
  Engine::Sequence sequence;
  // The removal callback on the entry's first sequence, while attached.
  std::optional<Engine::Tween::CallbackToken> removalCallback;
};

template <class TCollectionView, class TKey, class TValue>
class OrvexCollectionViewManagedSequenceComponent
    : public OrvexCollectionViewManagedObjectComponent<TCollectionView, TKey, TValue, ManagedSequenceEntry> {
 public:
  using Base = OrvexCollectionViewManagedObjectComponent<TCollectionView, TKey, TValue, ManagedSequenceEntry>;
  using Entry = ManagedSequenceEntry;

 protected:
  // The generator must return a sequence; the one it returns now plays as the tween system starts
  // it. An entry already there goes to `onExistingEntry` and is replaced.
  void AddManagedSequenceForIndexPath(const IndexPath& indexPath, std::function<Engine::Sequence()> generateSequence,
                                      const std::function<void(Entry&)>& onExistingEntry) {
    Engine::Sequence sequence = generateSequence();
    const float startTime = Engine::Time::time();
    std::optional<Engine::Tween::CallbackToken> token;
    if (sequence) {
      std::weak_ptr<OrvexCollectionViewManagedSequenceComponent> weak = Self();
      token = sequence.AddOnComplete([weak, indexPath] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->RemoveByIndexPath(indexPath);
      });
    }
    this->AddManagedObjectForIndexPath(indexPath,
                                       Entry{.startTime = startTime, .generateSequence = std::move(generateSequence),
                                             .sequence = sequence, .removalCallback = token},
                                       onExistingEntry);
  }

  void RemoveByIndexPath(const IndexPath& indexPath) override {
    const auto found = this->_managedObjects.find(indexPath);
    if (found == this->_managedObjects.end()) return;
    const Entry entry = found->second;
    if (entry.sequence) {
      if (entry.removalCallback) {
        Engine::Sequence sequence = entry.sequence;
        sequence.RemoveOnComplete(*entry.removalCallback);
      }
      Engine::Sequence sequence = entry.sequence;
      sequence.Kill(true);  // its own completion callbacks run
    }
    Base::RemoveByIndexPath(indexPath);
  }

  void Awake() override {
    Base::Awake();
    TCollectionView* view = this->_collectionView.get();
    if (view == nullptr) return;
    std::weak_ptr<OrvexCollectionViewManagedSequenceComponent> weak = Self();
    _appearListener = view->OnIndexPathAppear.Add([weak](IndexPath indexPath) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnIndexPathAppear(indexPath);
    });
    _disappearListener = view->OnIndexPathDisappear.Add([weak](IndexPath indexPath) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnIndexPathDisappear(indexPath);
    });
  }

  void OnDestroy() override {
    UI::UIComponent::OnDestroy();
    if (TCollectionView* view = this->_collectionView.get()) {
      view->OnIndexPathAppear.Remove(_appearListener);
      view->OnIndexPathDisappear.Remove(_disappearListener);
    }
  }

 private:
  std::shared_ptr<OrvexCollectionViewManagedSequenceComponent> Self() {
    return this->template SharedAs<OrvexCollectionViewManagedSequenceComponent>();
  }

  static float CalculateEndTime(const Entry& entry) {
    if (!entry.sequence) return 0;
    return entry.startTime + entry.sequence.Duration(true);
  }

  static bool IsSequencePlaying(const Engine::Sequence& sequence) { return sequence && sequence.IsPlaying(); }

  void HandleOnIndexPathAppear(const IndexPath& indexPath) {
    const auto found = this->_managedObjects.find(indexPath);
    if (found == this->_managedObjects.end() || IsSequencePlaying(found->second.sequence)) return;
    if (Engine::Time::time() >= CalculateEndTime(found->second)) {
      RemoveByIndexPath(indexPath);
      return;
    }
    AppearIndexPath(indexPath);
  }

  void AppearIndexPath(const IndexPath& indexPath) {
    auto found = this->_managedObjects.find(indexPath);
    if (found->second.sequence.IsComplete()) {
      RemoveByIndexPath(indexPath);
      return;
    }
    // The generator may touch the component (and its entries); the entry is looked up again after.
    std::function<Engine::Sequence()> generate = found->second.generateSequence;
    Engine::Sequence sequence = generate ? generate() : Engine::Sequence();
    found = this->_managedObjects.find(indexPath);
    if (found == this->_managedObjects.end()) return;
    Entry& entry = found->second;
    entry.sequence = sequence;
    entry.removalCallback.reset();  // that callback stays on the paused previous sequence
    const float now = Engine::Time::time();
    const float remaining = CalculateEndTime(entry) - now;
    if (!sequence || remaining <= 0) {
      RemoveByIndexPath(indexPath);
      return;
    }
    const float full = sequence.Duration(true);
    const float position = std::isinf(full) ? std::max(now - entry.startTime, 0.0f) : std::clamp(full - remaining, 0.0f, full);
    sequence.Goto(position, true);
  }

  void HandleOnIndexPathDisappear(const IndexPath& indexPath) {
    const auto found = this->_managedObjects.find(indexPath);
    if (found == this->_managedObjects.end() || !IsSequencePlaying(found->second.sequence)) return;
    found->second.sequence.Pause();
  }

  Engine::Event<IndexPath>::Token _appearListener = 0;
  Engine::Event<IndexPath>::Token _disappearListener = 0;
};

}  // namespace Orvex::CollectionView

#pragma once
// Keeps one object per index path of a framework collection view (index path equality: section,
// row and type) and reaches the visible cell of an index path (directly, through a cell handle the
// caller keeps, for steps that run every frame). Missing entries make every
// operation a no-op. Main thread only.
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/ui/components/BaseComponent.h"

namespace Orvex::CollectionView {

template <class TCollectionView, class TKey, class TValue, class TManagedObject>
class OrvexCollectionViewManagedObjectComponent : public UI::BaseComponent {
  static_assert(std::is_base_of_v<OrvexCollectionView<TKey, TValue>, TCollectionView>,
                "the observed view is a framework collection view of the same key and model");

 public:
  using ManagedObjects = std::unordered_map<IndexPath, TManagedObject, IndexPathEqualityComparer, IndexPathEqualityComparer>;

  // Editor data.
  Engine::ComponentRef<TCollectionView> _collectionView;

 protected:
  // An existing entry goes to `onExistingEntry` first (when given); then `value` replaces it.
  void AddManagedObjectForIndexPath(const IndexPath& indexPath, TManagedObject value,
                                    const std::function<void(TManagedObject&)>& onExistingEntry) {
    if (const auto found = _managedObjects.find(indexPath); found != _managedObjects.end() && onExistingEntry)
      onExistingEntry(found->second);
    _managedObjects.insert_or_assign(indexPath, std::move(value));
  }

  // Calls back with the cell bound to the index path while it is visible.
  template <class TCell>
  void UpdateVisibleCell(const IndexPath& indexPath, const std::function<void(std::shared_ptr<TCell>)>& onUpdateVisibleCell) {
    TCollectionView* view = _collectionView.get();
    if (view == nullptr || !onUpdateVisibleCell || !view->IsIndexPathVisible(indexPath)) return;
    onUpdateVisibleCell(view->template Dequeue<TCell>(indexPath));
  }

  // The same through a handle the caller keeps for the index path (see UICollectionViewBase::
  // CellHandle): a step that runs every frame reaches its cell without the view's lookups.
  template <class TCell, class F>
  void UpdateVisibleCell(const IndexPath& indexPath, UICollectionViewBase::CellHandle<TCell>& handle, F&& onUpdateVisibleCell) {
    TCollectionView* view = _collectionView.get();
    if (view == nullptr || !view->IsIndexPathVisible(indexPath)) return;
    onUpdateVisibleCell(view->Dequeue(handle, indexPath));
  }

  virtual void RemoveByIndexPath(const IndexPath& indexPath) { _managedObjects.erase(indexPath); }

  ManagedObjects _managedObjects;
};

}  // namespace Orvex::CollectionView

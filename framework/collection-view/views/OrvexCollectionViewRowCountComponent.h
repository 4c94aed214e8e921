#pragma once
// Shows how many items a framework collection view holds: 0 from the moment it wakes, then after
// every reload of `_collectionView` the item count over all shown sections. Main thread only.
#include "framework/collection-view/views/CollectionViewRowCountComponent.h"
#include "framework/collection-view/views/OrvexCollectionView.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
using OrvexCollectionViewRowCountComponent = CollectionViewRowCountComponent<OrvexCollectionView<TKey, TModel>>;

}  // namespace Orvex::CollectionView

#pragma once
// Shows how many items a BaseCollectionView holds: after every reload of `_collectionView` the
// subclass's FormatCount gets the item count over all shown sections (headers and footers not
// counted). Nothing is reported before the first reload, and a data change without a reload is
// reported with the next one. Main thread only.
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/CollectionViewRowCountComponent.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
using BaseCollectionViewRowCountComponent = CollectionViewRowCountComponent<BaseCollectionView<TKey, TModel>>;

}  // namespace Orvex::CollectionView

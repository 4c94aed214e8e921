#pragma once
// One selectable default sorting of a sortable dictionary view (editor data): the rule, its
// direction and the index by which SetDataSource(dataSource, sortDescriptorIndex) picks it. The
// indices of one view's list are unique.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/SortDescriptorDefinition.h"

namespace Orvex::CollectionView {

template <class TModel>
struct DefaultSortDescriptor {
  bool defaultSortingAscending = true;
  std::shared_ptr<SortDescriptorDefinition<TModel>> sortDescriptorDefinition;
  std::int32_t index = 0;
};

}  // namespace Orvex::CollectionView

#pragma once
// The receiver of sort requests from the sort controls (header buttons, sort dropdowns): the rule,
// the position of the section to sort in the receiver's section order, and the direction. The
// sortable collection views implement it.
#include <cstdint>
#include <memory>

#include "framework/collection-view/views/SortDescriptorDefinition.h"

namespace Orvex::CollectionView {

template <class T>
class ISortDescriptorListener {
 public:
  virtual ~ISortDescriptorListener() = default;
  virtual void Sort(std::shared_ptr<SortDescriptorDefinition<T>> descriptor, std::int32_t groupIndex, bool ascending) = 0;
};

}  // namespace Orvex::CollectionView

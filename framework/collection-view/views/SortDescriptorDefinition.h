#pragma once
// A sorting rule: a designer-made configuration asset that turns a list of models into a sorted
// list. Feature modules write the concrete rules (by name, rating, price ...); the sortable views
// and the sort controls only hold them and hand them lists.
//
//   class ByRating : public SortDescriptorDefinition<std::shared_ptr<PlayerViewModel>> {
//    public:
//     ListPtr Sort(ListPtr dataSource, bool ascending) override { ... a new, stably sorted list ... }
//   };
//
// Contract the views rely on:
//   - the returned list is the result; the views store it and never assume the given list was
//     reordered (rules as a rule leave it unchanged);
//   - rules are compared by identity (the same asset object is the same rule);
//   - `ascending` asks for increasing order, false for decreasing; a rule may ignore it (rules with
//     a fixed direction exist).
// Main thread only.
#include <memory>
#include <vector>

#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::CollectionView {

template <class T>
class SortDescriptorDefinition : public Core::BaseConfigAsset {
 public:
  using List = std::vector<T>;
  using ListPtr = std::shared_ptr<List>;

  virtual ListPtr Sort(ListPtr dataSource, bool ascending) = 0;
};

}  // namespace Orvex::CollectionView

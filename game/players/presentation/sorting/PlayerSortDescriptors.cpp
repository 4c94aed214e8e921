/*
 * Sorting here goes through one shared template: each Sort supplies a key function and a
 * direction, the template copies the list, runs std::stable_sort over the copy and returns it.
 * Integer keys use the overload that falls back to operator<, while names bring their own
 * collation comparer. A null list is treated as an empty one, so callers get a list back in every
 * case.
 */
#include "game/players/presentation/sorting/PlayerSortDescriptors.h"

#include <algorithm>
#include <string>

#include "engine/text/Culture.h"
#include "engine/text/TextComparer.h"

namespace VNT::Players {

namespace {

using List = PlayerSortDescriptorBase::List;
using ListPtr = PlayerSortDescriptorBase::ListPtr;

// A stable sort of a copy by one key; `less` orders two keys.
template <class TKey, class TLess>
ListPtr SortBy(const ListPtr& dataSource, bool ascending, TKey key, TLess less) {
  // Copies pointers, so the new list shares its view models with the given one.
  auto sorted = std::make_shared<List>(dataSource ? *dataSource : List{});
  std::stable_sort(sorted->begin(), sorted->end(), [&](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
    // Descending swaps the arguments instead of negating the result. Negation would call two equal
    // keys less than each other, which std::stable_sort does not allow. Ratings 80 (A), 75, 80 (B)
    // come out descending as A, B, 75.
    return ascending ? less(key(a), key(b)) : less(key(b), key(a));
  });
  return sorted;
}

template <class TKey>
ListPtr SortBy(const ListPtr& dataSource, bool ascending, TKey key) {
  return SortBy(dataSource, ascending, key, [](const auto& a, const auto& b) { return a < b; });
}

std::int32_t PrimaryRating(const UserPlayerViewModelPtr& model) { return model ? model->primaryRating() : 0; }

}  // namespace

ListPtr PlayerNameSortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  const Engine::TextComparer collation(Engine::Culture::Current());
  const auto name = [](const UserPlayerViewModelPtr& model) -> const std::string& {
    // Static because the lambda returns a reference; a local string would be gone before the
    // comparison reads it.
    static const std::string none;
    return model && model->content ? model->content->fullName : none;
  };
  return SortBy(dataSource, ascending, name,
                [&collation](const std::string& a, const std::string& b) { return collation.Compare(a, b) < 0; });
}

ListPtr PlayerPositionSortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortBy(dataSource, ascending, [](const UserPlayerViewModelPtr& model) {
    return model && model->content ? static_cast<std::int32_t>(model->content->position) : 0;
  });
}

ListPtr PlayerPrimaryRatingSortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortBy(dataSource, ascending, PrimaryRating);
}

// The caller's direction is ignored.
ListPtr PlayerPrimaryRatingAscendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortBy(dataSource, true, PrimaryRating);
}

ListPtr PlayerPrimaryRatingDescendingSortDescriptor::Sort(ListPtr dataSource, bool) {
  return SortBy(dataSource, false, PrimaryRating);
}

ListPtr PlayerRating1SortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortBy(dataSource, ascending, [](const UserPlayerViewModelPtr& model) { return model ? model->rating1() : 0; });
}

ListPtr PlayerRating2SortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortBy(dataSource, ascending, [](const UserPlayerViewModelPtr& model) { return model ? model->rating2() : 0; });
}

ListPtr PlayerRating3SortDescriptor::Sort(ListPtr dataSource, bool ascending) {
  return SortBy(dataSource, ascending, [](const UserPlayerViewModelPtr& model) { return model ? model->rating3() : 0; });
}

}  // namespace VNT::Players

#pragma once
// A first-in first-out queue on one vector: released cells join at the back, binds take from the
// front. A std::deque frees and allocates a block every few dozen cells as a scroll cycles them
// through; here the room is kept (the taken front is dropped when the back needs the space), so
// recycling cells in a steady scroll allocates nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace Orvex::CollectionView {

template <class T>
class ReuseQueue {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  bool empty() const noexcept { return head_ == items_.size(); }
  std::size_t size() const noexcept { return items_.size() - head_; }
  const T& front() const { return items_[head_]; }
  T& front() { return items_[head_]; }
  const T& back() const { return items_.back(); }
  const_iterator begin() const noexcept { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  const_iterator end() const noexcept { return items_.end(); }

  void push_back(T item) {
    if (items_.size() == items_.capacity() && head_ > 0) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.push_back(std::move(item));
  }
  void pop_front() {
    items_[head_] = T();  // let go of the item now, as a deque would
    if (++head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    }
  }

 private:
  std::vector<T> items_;
  std::size_t head_ = 0;
};

}  // namespace Orvex::CollectionView

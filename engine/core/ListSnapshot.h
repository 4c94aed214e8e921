#pragma once
// A copy of a list taken before a walk whose steps may change it (a hook that adds, destroys or
// reparents), kept in a buffer that later walks on this thread reuse. Activation, destruction and
// parent notices walk whole trees: a fresh vector per visited object was most of what a screen's
// push and pop allocated. For the engine's own walks.
#include <utility>
#include <vector>

namespace Engine::internal {

template <class T>
class ListSnapshot {
 public:
  explicit ListSnapshot(const std::vector<T>& list) : items_(Take()) { items_.assign(list.begin(), list.end()); }
  ~ListSnapshot() {
    items_.clear();  // may run destructors that take snapshots of their own
    Free().push_back(std::move(items_));
  }
  ListSnapshot(const ListSnapshot&) = delete;
  ListSnapshot& operator=(const ListSnapshot&) = delete;

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  static std::vector<std::vector<T>>& Free() {
    thread_local std::vector<std::vector<T>> free;
    return free;
  }
  static std::vector<T> Take() {
    auto& free = Free();
    if (free.empty()) return {};
    std::vector<T> buffer = std::move(free.back());
    free.pop_back();
    return buffer;
  }

  std::vector<T> items_;
};

}  // namespace Engine::internal

#pragma once
// Storage that destroyed UI components let go, kept per thread for the next one made: a screen
// pushed after another was popped fills its meshes and text arrays into the old one's storage
// instead of allocating afresh. At most `Limit` values are kept; after the thread's store is gone
// (thread exit), giving drops the value and taking finds nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine::internal {

template <class T, std::size_t Limit>
class Recycler {
 public:
  static void Give(T&& value) {
    if (gone_) return;
    Store& store = Kept();
    if (store.items.size() < Limit) store.items.push_back(std::move(value));
  }
  // Moves a kept value into `into`; false when none is kept.
  static bool Take(T& into) {
    if (gone_) return false;
    Store& store = Kept();
    if (store.items.empty()) return false;
    into = std::move(store.items.back());
    store.items.pop_back();
    return true;
  }

 private:
  struct Store {
    std::vector<T> items;
    ~Store() { gone_ = true; }
  };
  static Store& Kept() {
    thread_local Store store;
    return store;
  }
  static inline thread_local bool gone_ = false;
};

}  // namespace Engine::internal

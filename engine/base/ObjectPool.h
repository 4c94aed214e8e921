#pragma once
// A pool of reusable objects (cells, pooled views, scratch lists).
//
//   ObjectPool<std::shared_ptr<Cell>> pool({.create = [] { return MakeCell(); },
//                                           .onGet = [](auto& c) { c->Show(); },
//                                           .onRelease = [](auto& c) { c->Hide(); },
//                                           .onDestroy = [](auto& c) { c->Dispose(); },
//                                           .maxSize = 50});
//   auto cell = pool.Get();   // a released one if any, else a new one; then onGet
//   pool.Release(cell);       // onRelease, then kept (up to maxSize) or destroyed (onDestroy)
//
// With collectionCheck on (the default), releasing an object that is already in the pool fails with
// InvalidOperationException instead of handing it out twice later. countAll counts the objects the
// pool made and still owns or lent out. Not thread-safe.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Engine {

template <class T>
class ObjectPool {
 public:
  struct Options {
    std::function<T()> create{};
    std::function<void(T&)> onGet{};
    std::function<void(T&)> onRelease{};
    std::function<void(T&)> onDestroy{};
    bool collectionCheck = true;
    int defaultCapacity = 10;
    int maxSize = 10000;
  };

  explicit ObjectPool(Options options) : o_(std::move(options)) {
    if (!o_.create) throw ArgumentNullException("createFunc");
    if (o_.maxSize <= 0) throw ArgumentException("Max Size must be greater than 0");
    inactive_.reserve(static_cast<size_t>(std::max(0, std::min(o_.defaultCapacity, o_.maxSize))));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() { Clear(); }

  int countAll() const noexcept { return countAll_; }
  int countInactive() const noexcept { return static_cast<int>(inactive_.size()); }
  int countActive() const noexcept { return countAll_ - countInactive(); }

  T Get() {
    T element;
    if (inactive_.empty()) {
      element = o_.create();
      ++countAll_;
    } else {
      element = std::move(inactive_.back());
      inactive_.pop_back();
    }
    if (o_.onGet) o_.onGet(element);
    return element;
  }

  void Release(T element) {
    if (o_.collectionCheck)
      for (const auto& kept : inactive_)
        if (kept == element)
          throw InvalidOperationException("Trying to release an object that has already been released to the pool.");
    if (o_.onRelease) o_.onRelease(element);
    if (countInactive() < o_.maxSize) {
      inactive_.push_back(std::move(element));
    } else {
      --countAll_;
      if (o_.onDestroy) o_.onDestroy(element);
    }
  }

  // Destroys the pooled (inactive) objects; lent-out ones are forgotten.
  void Clear() {
    if (o_.onDestroy)
      for (auto& e : inactive_) o_.onDestroy(e);
    inactive_.clear();
    countAll_ = 0;
  }

 private:
  Options o_;
  std::vector<T> inactive_;
  int countAll_ = 0;
};

}  // namespace Engine

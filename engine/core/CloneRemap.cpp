#include "engine/core/CloneRemap.h"

#include <algorithm>
#include <functional>

namespace Engine {

thread_local CloneRemap* CloneRemap::current_ = nullptr;

namespace {
using CopyList = std::vector<std::pair<const Object*, Object*>>;
thread_local CopyList t_spareCopies;

// Blocks up to 1 MiB are pooled (a large tree's bucket array included); the pool never returns
// memory before the thread ends.
std::pmr::memory_resource* ReferencePool() {
  thread_local std::pmr::unsynchronized_pool_resource pool(std::pmr::pool_options{0, std::size_t{1} << 20});
  return &pool;
}
}  // namespace

CloneRemap::CloneRemap() : previous_(current_), copies_(std::move(t_spareCopies)), references_(ReferencePool()) {
  copies_.clear();
  current_ = this;
}

CloneRemap::~CloneRemap() {
  current_ = previous_;
  if (copies_.capacity() > t_spareCopies.capacity()) {
    copies_.clear();
    t_spareCopies = std::move(copies_);
  }
}

Object* CloneRemap::CopyOf(const Object* original) noexcept {
  if (current_ == nullptr || original == nullptr) return nullptr;
  CopyList& copies = current_->copies_;
  if (!current_->sorted_) {
    std::sort(copies.begin(), copies.end(), [](const CopyList::value_type& a, const CopyList::value_type& b) {
      return std::less<const Object*>()(a.first, b.first);
    });
    current_->sorted_ = true;
  }
  const auto it = std::lower_bound(copies.begin(), copies.end(), original,
                                   [](const CopyList::value_type& entry, const Object* key) {
                                     return std::less<const Object*>()(entry.first, key);
                                   });
  return it == copies.end() || it->first != original ? nullptr : it->second;
}

void CloneRemap::Apply() {
  // Fixups write the references in place; none records or forgets while they run.
  applied_ = true;
  for (const auto& [reference, fixup] : references_) fixup(reference);
  references_.clear();
}

}  // namespace Engine

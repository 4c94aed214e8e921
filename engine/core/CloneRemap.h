#pragma once
// Re-pointing of references when Instantiate copies a tree. A copied template's references to its
// own parts (a button's icon, a list's content) must name the copy's parts, not the template's:
// while a tree is copied, references that can be re-pointed (ComponentRef) record themselves here,
// and once the whole copy exists each one naming an object of the original tree is pointed at that
// object's copy. References to objects outside the tree are left as they are.
//
// Main thread only, like Instantiate; a session is active only inside Instantiate.
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class Object;

class CloneRemap {
 public:
  using Fixup = void (*)(void* reference);

  // True while Instantiate copies a tree on this thread.
  static bool Recording() noexcept { return current_ != nullptr && !current_->applied_; }
  // A reference at `reference` was made by copying; it is re-pointed by `fixup` after the copy.
  static void Record(void* reference, Fixup fixup) { current_->references_[reference] = fixup; }
  // A recorded reference is going away before the copy finishes (a temporary, a moved-from slot).
  static void Forget(void* reference) noexcept { current_->references_.erase(reference); }
  // During fixups: the copy of `original` when it belongs to the copied tree, else null.
  static Object* CopyOf(const Object* original) noexcept;

  // Instantiate's session: maps each copied object to its copy, then applies the fixups.
  CloneRemap();
  ~CloneRemap();
  CloneRemap(const CloneRemap&) = delete;
  CloneRemap& operator=(const CloneRemap&) = delete;

  void Map(const Object* original, Object* copy) {
    copies_.emplace_back(original, copy);
    sorted_ = false;
  }
  void Apply();

 private:
  static thread_local CloneRemap* current_;

  CloneRemap* previous_;
  bool applied_ = false;
  bool sorted_ = true;
  // Every copied object beside its copy, sorted for lookup when first asked; the buffer is kept
  // for the next copy on this thread.
  std::vector<std::pair<const Object*, Object*>> copies_;
  // Its nodes and buckets come from a pool of this thread's that keeps their memory, so a steady
  // copy records its references without allocating.
  std::pmr::unordered_map<void*, Fixup> references_;
};

}  // namespace Engine

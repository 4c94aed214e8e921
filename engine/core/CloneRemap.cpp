#include "engine/core/CloneRemap.h"

namespace Engine {

thread_local CloneRemap* CloneRemap::current_ = nullptr;

Object* CloneRemap::CopyOf(const Object* original) noexcept {
  if (current_ == nullptr || original == nullptr) return nullptr;
  const auto it = current_->copies_.find(original);
  return it == current_->copies_.end() ? nullptr : it->second;
}

void CloneRemap::Apply() {
  // Fixups write the references in place; none records or forgets while they run.
  applied_ = true;
  for (const auto& [reference, fixup] : references_) fixup(reference);
  references_.clear();
}

}  // namespace Engine

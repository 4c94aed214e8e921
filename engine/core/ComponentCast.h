#pragma once
// ComponentCast<T>(component): what dynamic_cast<T*> answers, for walks that ask it of every
// component of many objects (a canvas or group up the chain, a layout role, a mesh modifier). A
// failing dynamic cast walks the class tree comparing type names; whether a class is a T depends
// on the class alone, so the answer is kept per class and a miss costs a table probe. Exact under
// construction and destruction too: the class asked about is the one typeid sees then, which is
// the one dynamic_cast uses. Main thread only (the tables are not locked).
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

namespace internal {
// Classes known to be (or not to be) one target type: an open-address table, at most half full.
class ClassAnswers {
 public:
  // 1: is one, 0: is not, −1: not asked yet.
  int Find(const std::type_info* type) const noexcept {
    if (slots_.empty()) return -1;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(type, mask);; i = (i + 1) & mask) {
      if (slots_[i].type == type) return slots_[i].is ? 1 : 0;
      if (slots_[i].type == nullptr) return -1;
    }
  }
  void Add(const std::type_info* type, bool is) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Place(type, is);
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  static std::size_t SlotOf(const std::type_info* type, std::size_t mask) noexcept {
    auto h = reinterpret_cast<std::uintptr_t>(type) >> 3;
    h *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & mask;
  }
  void Place(const std::type_info* type, bool is) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(type, mask);
    while (slots_[i].type != nullptr && slots_[i].type != type) i = (i + 1) & mask;
    if (slots_[i].type == nullptr) ++used_;
    slots_[i] = {type, is};
  }
  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 32 : slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& s : old)
      if (s.type) Place(s.type, s.is);
  }
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};
}  // namespace internal

template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  static internal::ClassAnswers answers;
  const std::type_info* type = &typeid(*c);
  int known = answers.Find(type);
  if (known < 0) {
    known = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
    answers.Add(type, known == 1);
  }
  if (known == 0) return nullptr;
  // A component class below Component (not through a virtual base) is reached by a static cast,
  // exact once the class is known to be one; interfaces beside Component take the dynamic cast.
  if constexpr (std::is_base_of_v<Component, T> && requires(Component* p) { static_cast<T*>(p); })
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace Engine

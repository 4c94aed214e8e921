#pragma once
// One entry of a dropdown: its icon (may be none), its title and the value the owner chose for it
// (a position, an identifier ...), raised with onValueChanged when the entry is chosen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace Orvex::CollectionView {

struct UIDropdownEntry {
  std::shared_ptr<Engine::Sprite> icon{};
  std::string title;
  std::int64_t value = 0;

  bool operator==(const UIDropdownEntry&) const = default;
};

}  // namespace Orvex::CollectionView

#pragma once
// How one entry of a sort dropdown looks (editor data): its icon and its name, a localized text
// reference resolved in the current language when the entries are built.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Orvex::CollectionView {

struct SortableDropDownBaseSetting {
  std::shared_ptr<Engine::Sprite> icon;
  Engine::LocalizedString name;
};

}  // namespace Orvex::CollectionView

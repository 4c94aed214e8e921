#pragma once
// The base of the style definitions: small designer-made assets, each describing one look
// (a colour, a sprite, a text style …) and shared by any number of style entries. Applying a
// definition never changes it.
//
// Every definition has a single-target form and a list form: the list form does nothing for no
// list and otherwise applies the single form to each element in order; the single form does
// nothing for a null or destroyed target.
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::UI {

class BaseStyleDefinition : public Core::BaseConfigAsset {
 protected:
  template <class T, class Apply>
  static void ForEachTarget(const std::vector<Engine::ComponentRef<T>>* targets, Apply&& apply) {
    if (targets == nullptr) return;
    for (const auto& target : *targets) apply(target.get());
  }
};

// The engine's float comparison: equal within 1e-6 of the larger magnitude, or within eight times
// the smallest positive float.
bool Approximately(float a, float b);

}  // namespace Orvex::UI

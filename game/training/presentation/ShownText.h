#pragma once
// A text written only when what it shows changes. Setting a text lays it out again on the next frame
// even when it is the same; the result cells' counts write their texts on every step of the count.
#include <string>
#include <string_view>

#include "engine/ui/TextGraphic.h"

namespace VNT::Training {

inline void ShowText(Engine::TextGraphic& view, std::string_view text) {
  if (view.text() != text) view.SetText(std::string(text));
}

}  // namespace VNT::Training

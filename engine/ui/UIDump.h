#pragma once
// A readable dump of a UI tree, for tests to compare against and diagnostics to print: one line per
// object, indented two spaces per level, in hierarchy order:
//
//   Canvas [0,0 1000x2000]
//     Panel [100,200 300x400] alpha=0.5 (not interactable) | image sprite='bg' sliced
//       Label [110,550 280x40] | text "Hello"
//       Hidden (inactive)
//
// The rect is the axis-aligned world (screen) rect of the object's RectTransform, numbers with at
// most two decimals. Flags: "(inactive)" for an object switched off itself (its subtree is not
// listed), "(hidden)" for a disabled canvas, "alpha=…" and "(not interactable)" / "(no raycasts)" where a canvas group on the object
// sets them (combined over the chain). After " | " each IDumpDescribable component adds its words,
// separated by "; ".
#include <string>

namespace Engine {

class GameObject;

namespace UIDump {

std::string Describe(const GameObject& root);

}  // namespace UIDump
}  // namespace Engine

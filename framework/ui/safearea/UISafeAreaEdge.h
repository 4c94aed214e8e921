#pragma once
// Which edges a safe-area consumer respects (flags) and whether it moves inwards or outwards.
#include <cstdint>

namespace Orvex::UI {

enum class UISafeAreaEdge : std::uint32_t { Top = 1, Right = 2, Bottom = 4, Left = 8, All = 15 };

constexpr UISafeAreaEdge operator|(UISafeAreaEdge a, UISafeAreaEdge b) {
  return static_cast<UISafeAreaEdge>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasEdge(UISafeAreaEdge edges, UISafeAreaEdge edge) {
  return (static_cast<std::uint32_t>(edges) & static_cast<std::uint32_t>(edge)) != 0;
}

// Inset stays inside the safe area; Outset extends outwards by it.
enum class UISafeAreaConformance { Inset = 0, Outset = 1 };

}  // namespace Orvex::UI

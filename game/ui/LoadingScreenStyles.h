#pragma once
// The loading screen's styles from the configuration: "LoadingScreenStyle.<identifier>", one per
// style the game asks for (the start-up, restarts and league joining "default", the quick game,
// the weekend league and friend duels), read once into the persistent screen.
//
//   for (const auto& problem : VNT::UI::ReadLoadingScreenStyles(*UILoadingScreenSingleton::Instance())) ...
//
// A style that silently fell back to "default" would hide the fault, so each one that is missing,
// unreadable, of another type or naming another style is left out and named in the answer (empty
// when all were read). A screen that already holds styles is left as it is. Main thread.
#include <span>
#include <string>
#include <vector>

namespace VNT::UI {

class UILoadingScreenSingleton;

// The identifiers of the styles the game's callers ask for, in the order they are read.
std::span<const char* const> LoadingScreenStyleIdentifiers();
std::vector<std::string> ReadLoadingScreenStyles(UILoadingScreenSingleton& screen);

}  // namespace VNT::UI

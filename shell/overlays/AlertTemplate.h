#pragma once
// The alert screen's template where the game has an editor one ("Alert"): the title, the content
// container the texts, pictures and fields go in, the row the buttons go in (each copy of the
// titled button template takes the touch on its part of the row), the close button and the
// darkened background, as AlertView reads them.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Shell {

inline constexpr const char* kAlertTemplate = "Alert";

std::shared_ptr<Engine::GameObject> MakeAlertTemplate();

// Registers the template under its key and makes AlertView routable as IAlertView.
void RegisterAlertTemplate();

}  // namespace VNT::Shell

#pragma once
// The session scene's screen templates where the game has editor ones: the sign-in choice
// ("SessionApprove") and account creation ("SessionCreate"), wired as the templates are, with no
// layout beyond what the code reads, and made touchable so a script's taps reach them.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Shell {

class NameValidationInputView;

// A name field with the name rules' length range (3 to 16) and its edit and valid layers.
NameValidationInputView* MakeNameInput(const char* name, Engine::GameObject* parent);

// The sign-in choice: its four platform buttons, the version text and the legal links.
std::shared_ptr<Engine::GameObject> MakeSessionApproveTemplate();
// Account creation: the logo, the two name fields and continue; the logos are the configuration's
// "CollectibleDefinitionCollection".
std::shared_ptr<Engine::GameObject> MakeSessionCreateTemplate();

// Registers both under their keys, "SessionApprove" and "SessionCreate".
void RegisterSessionTemplates();

}  // namespace VNT::Shell

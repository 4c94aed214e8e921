#pragma once
// The parts the screen templates are made of where the game has editor templates: a template maker
// wires the objects and components its view reads, with no layout or look beyond what the code
// reads. Shared by the modules' template makers (their module entries register them by key).
#include <memory>
#include <vector>

namespace Engine {
class AnimationSequenceController;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Orvex::UI {
class UITextView;
}

namespace VNT::UI {
class BaseButton;
}

namespace VNT::UI::Templates {

// A child object with its rect.
std::shared_ptr<Engine::GameObject> Part(const char* name, Engine::GameObject* parent);
// A child part with one component of type T.
template <class T>
T* With(const char* name, Engine::GameObject* parent);

// The kit's button with a look for every colour (headless, the looks are plain named sprites).
VNT::UI::BaseButton* MakeButton(const char* name, Engine::GameObject* parent);
// The canvas groups, background and a style per colour that `MakeButton` gives its button.
void StyleButton(VNT::UI::BaseButton& button, const char* name);

// Anchors stretched to the parent, no offsets: the rect fills it, as a full-screen panel does.
void Stretch(Engine::RectTransform& rect);
// Gives a screen made in code what an editor screen has for touch: a raycaster on its canvas,
// every part stretched to its parent, the outermost selectables (buttons, fields) each in its own
// band of a top-down column with a graphic that takes the touch, and every other graphic letting
// touches through.
void MakeTouchable(Engine::GameObject& screen);

// An inactive screen object with its rect, canvas and canvas group: the view goes on next.
std::shared_ptr<Engine::GameObject> MakeScreenObject(const char* name);

// A sequence of one interval of `seconds` (with a step event named `event` halfway when given) on
// a child of `parent`.
std::shared_ptr<Engine::AnimationSequenceController> TimedSequence(Engine::GameObject* parent, const char* name, float seconds,
                                                                   const char* event = nullptr);

// A text under `parent` showing the entry `key` of the string table `table` in the current
// language (written again when the language changes).
Orvex::UI::UITextView* LocalizedText(const char* name, Engine::GameObject* parent, const char* table, const char* key);

// A sequence on a child of `parent` that fades every group to `alpha` together over `seconds`:
// the appear (1) or disappear (0) of a grid's tiles.
std::shared_ptr<Engine::AnimationSequenceController> FadeSequence(Engine::GameObject* parent, const char* name,
                                                                  std::vector<Engine::CanvasGroup*> groups, float alpha,
                                                                  float seconds);

}  // namespace VNT::UI::Templates

#include "engine/core/GameObject.h"

template <class T>
T* VNT::UI::Templates::With(const char* name, Engine::GameObject* parent) {
  return Part(name, parent)->template AddComponent<T>().get();
}

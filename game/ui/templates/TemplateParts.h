#pragma once
// The parts the screen templates are made of where the game has editor templates: a template maker
// wires the objects and components its view reads, with no layout or look beyond what the code
// reads. Shared by the modules' template makers (their module entries register them by key).
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class AnimationSequenceController;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Orvex::CollectionView {
class UIScrollView;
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
// `MakeButton`'s button with the text its title is shown in (under its content).
VNT::UI::BaseButton* MakeTitledButton(const char* name, Engine::GameObject* parent);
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

// A sequence of `seconds` on a child of `parent` that fades every group of `groups` together to
// `alpha`: a grid's own appear (alpha 1) or disappear (alpha 0) over its tiles. A group destroyed
// before the sequence plays is left out.
std::shared_ptr<Engine::AnimationSequenceController> FadeSequence(Engine::GameObject* parent, const char* name, float seconds,
                                                                  const std::vector<Engine::CanvasGroup*>& groups, float alpha);

// A paging scroll view's pages as the editor sizes them: each page one viewport, the content as
// long as the pages together (its pivot on the left edge, where the pages' positions are read
// from). Kept after every frame's changes; after a change the current page is placed again and
// `onResized` runs (a tab screen shows the pages now in view).
void SizePages(Orvex::CollectionView::UIScrollView& scroll, std::function<void()> onResized);

}  // namespace VNT::UI::Templates

#include "engine/core/GameObject.h"

template <class T>
T* VNT::UI::Templates::With(const char* name, Engine::GameObject* parent) {
  return Part(name, parent)->template AddComponent<T>().get();
}

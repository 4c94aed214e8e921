#pragma once
// The parts the screen templates are made of where the game has editor templates: a template maker
// wires the objects and components its view reads, with no layout or look beyond what the code
// reads. Shared by the modules' template makers (their module entries register them by key).
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {
class AnimationSequenceController;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Engine {
class LocalizedString;
}
namespace Orvex::CollectionView {
template <class TCell>
class UIDropdown;
class UIDropdownCell;
class UIScrollView;
}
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
// `MakeButton`'s button with the text its title is shown in (under its content).
VNT::UI::BaseButton* MakeTitledButton(const char* name, Engine::GameObject* parent);
// The canvas groups, background and a style per colour that `MakeButton` gives its button.
void StyleButton(VNT::UI::BaseButton& button, const char* name);

// Anchors stretched to the parent, no offsets: the rect fills it, as a full-screen panel does.
void Stretch(Engine::RectTransform& rect);
// A list's content running down from its top: anchored to the top edge across the width, no offsets.
void TopDown(Engine::RectTransform& content);
// A dropdown's parts, on `object` (which holds `dropdown`): its root group, the button "Current"
// showing the chosen entry's title, the list `listName` shown while open (its group, a scroll view
// without inertia, its content top-down, a vertical layout) and, under an inactive "CellTemplates",
// the cell template `cellName` with its title. The caller adds what else its cell shows and
// registers it.
std::shared_ptr<Orvex::CollectionView::UIDropdownCell> MakeDropdownParts(
    Orvex::CollectionView::UIDropdown<Orvex::CollectionView::UIDropdownCell>& dropdown, Engine::GameObject& object,
    const char* listName, const char* cellName);
// Gives a screen made in code what an editor screen has for touch: a raycaster on its canvas,
// every part stretched to its parent, the outermost selectables (buttons, fields) each in its own
// band of a top-down column with a graphic that takes the touch, and every other graphic letting
// touches through.
void MakeTouchable(Engine::GameObject& screen);

// A text part showing `text`, looked up again when the language changes.
Orvex::UI::UITextView* Label(const char* name, Engine::GameObject* parent, const Engine::LocalizedString& text);
// After MakeTouchable: the rect as the horizontal band of its parent from `bottom` to `top` (parts
// of the parent's height), so the bands MakeTouchable gave the selectables inside share it.
void Band(Engine::RectTransform& rect, float bottom, float top);
// Gives a part a graphic that takes the touch on its rect (its own, or a new one where it has none):
// a tap target of a screen or cell laid out by its own code, a cell template whose copies a list
// lays out itself.
void TakeTouches(Engine::GameObject& part);
// Lays `parts` (children of one parent) out top down, one band each, every one taking touches: the
// buttons of a cell copied at run time, which `MakeTouchable` never sees.
void StackTouchable(std::initializer_list<Engine::GameObject*> parts);
// A screen laid out by its own code with one button a player taps to go on: the screen takes
// touches, fills its parent, and the button (with the parts between) is a band along its bottom.
void TouchableAtBottom(Engine::GameObject& screen, Engine::GameObject& button);
// A row that sizes its children: each gets the height and its preferred width (`expandWidth`: an
// equal share of the row's).
void MakeRow(Engine::GameObject& parent, bool expandWidth);

// An inactive screen object with its rect, canvas and canvas group: the view goes on next.
std::shared_ptr<Engine::GameObject> MakeScreenObject(const char* name);

// A sequence of one interval of `seconds` (with a step event named `event` halfway when given) on
// a child of `parent`.
std::shared_ptr<Engine::AnimationSequenceController> TimedSequence(Engine::GameObject* parent, const char* name, float seconds,
                                                                   const char* event = nullptr);

// A sequence on a child of `parent` that fades `groups` in (0 to 1) over `seconds`, in-out sine: a
// grid's appear, which reveals the tiles its container made transparent.
std::shared_ptr<Engine::AnimationSequenceController> FadeInSequence(Engine::GameObject* parent, const char* name,
                                                                    std::vector<Engine::CanvasGroup*> groups, float seconds);
// A badge's attention animation on `badge`: one pulse of its scale (1 to 1.2 and back, 0.3 s), so a
// shown badge leaves the client idle again. A copy of the badge (a tab button copied per tab)
// pulses itself.
std::shared_ptr<Engine::AnimationSequenceController> AttentionPulse(Engine::GameObject* badge);
// A text under `parent` showing the entry `key` of the string table `table` in the current
// language (written again when the language changes).
Orvex::UI::UITextView* LocalizedText(const char* name, Engine::GameObject* parent, const char* table, const char* key);

// A sequence on a child of `parent` that fades every group to `alpha` together over `seconds`:
// the appear (1) or disappear (0) of a grid's tiles.
std::shared_ptr<Engine::AnimationSequenceController> FadeSequence(Engine::GameObject* parent, const char* name,
                                                                  std::vector<Engine::CanvasGroup*> groups, float alpha,
                                                                  float seconds);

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

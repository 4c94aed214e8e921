#pragma once
// The headless counterpart of a phone's screen reader: what a player can see and act on in a
// screen, as a tree read from its scene objects and UI components, and the look-up of one element
// by its path or by the text it shows.
//
//   std::vector<ScreenRoot> roots = {{"Settings", settingsObject}, {"MainTab", tabObject}};  // top down
//   auto screens = Reader::Read(roots);
//   std::string text = Reader::ToText(screens);        // indented, for people
//   auto target = Reader::Find(screens, "\"Continue\"");
//   if (!target.element) print(target.error);
//
// What is read (generically, from the engine's components; the caller says which objects are
// screens, top down):
//   left out   an object switched off (with its subtree), a disabled canvas, a canvas group of
//              alpha 0, a disabled graphic, a text of alpha 0, anything whose rect lies wholly outside the rect of a
//              RectMask2D or a scroll area's viewport above it (a list's cells out of view, also while
//              the area is switched off and scrolls no more), or
//              inside it by no more than a hair (half a unit: what arithmetic leaves of an edge)
//   elements   texts (as shown: rich-text tags removed), images (sprite name) and raw images
//              (texture name), buttons, toggles (on/off), sliders (value in range), input fields
//              (text, else the placeholder shown), dropdowns (caption, chosen index of options),
//              scroll areas switched on as lists (their cells: the content's children in view,
//              cells too while the area is switched off; the count of all of them; both count
//              rows only: a cell a reader marks as no row, such as a header, in neither), and what a
//              component reader added (AddComponentReader: tab bars, badges, collection views of
//              the layers above)
//   state      an element that can be acted on is interactable when its selectable is and every
//              canvas group above lets it be touched (interactable and blocking raycasts);
//              selected when it is the event system's selection or a toggle that is on
// Paths: object names from the screen down, "/" between them ("MainTab/Home/PlayButton"); where
// siblings share a name each takes its index among them, from 0 ("PlayerList/Content/Cell[3]").
// Every visible object has one, so a path names containers too. A quoted segment
// ("List/Content/\"Day 1\"/Claim") names the one child showing or holding that text, so a pooled
// cell is named by what it shows, not by its copy's index. Texts: a quoted query ("\"Play\"")
// names the element showing exactly that text, or the element that can be acted on holding it
// (a button's label names the button); a text shown by several such targets is an error listing
// their paths. Main thread only; the tree refers to its objects weakly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class GameObject;

namespace Reader {

enum class Kind { Group, Text, Image, Button, Toggle, Slider, Input, Dropdown, List, Cell, Tabs, Badge };

// "group", "text", "image", "button", "toggle", "slider", "input", "dropdown", "list", "cell",
// "tabs", "badge".
const char* KindName(Kind kind);

struct Element {
  Kind kind = Kind::Group;
  std::string name;     // the object's name
  std::string segment;  // its part of the path: the name, with "[i]" where siblings share it
  std::string path;
  std::string text;   // as shown: a text's, an input's, a dropdown's caption, a badge's
  std::string label;  // what can be acted on: the first text shown inside it
  std::string image;  // an image's sprite or texture name
  bool actionable = false;  // a player can act on it (tap, drag, type, scroll)
  bool interactable = true;
  bool selected = false;
  bool on = false;  // toggles
  float value = 0, minValue = 0, maxValue = 0;  // sliders; dropdowns: the chosen index in value
  int count = -1;  // lists: cells in all; dropdowns: options; tabs: tabs
  // Cells: one of the list's rows, counted in "N of M in view". A component reader clears it for a
  // cell that is none of the rows its list counts (a section's header or footer).
  bool row = true;
  // Screen point of the rect's centre, where a tap on it lands.
  float x = 0, y = 0;
  std::weak_ptr<GameObject> object;
  std::vector<Element> children;
};

struct ScreenRoot {
  std::string name;  // empty: the root object's name
  std::shared_ptr<GameObject> root;
};

struct Screen {
  std::string name;
  Element root;  // path: the screen's name
};

// A reader of components of the layers above: called for every component of a visible object,
// after the engine's own; it may set the kind and fields of the object's element. False when it
// left the element alone.
using ComponentReader = std::function<bool(const Component& component, Element& element)>;
void AddComponentReader(ComponentReader reader);
// A reader of the components that `matches` takes; asked once per dynamic type, so a reader is
// only called for the components it reads.
void AddComponentReader(std::function<bool(const Component&)> matches, ComponentReader reader);
// A reader of components of type T (and types derived from it).
template <class T>
void AddComponentReader(std::function<bool(const T& component, Element& element)> reader) {
  AddComponentReader([](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                     [reader = std::move(reader)](const Component& component, Element& element) {
                       return reader(dynamic_cast<const T&>(component), element);
                     });
}
void ClearComponentReaders();

// The screens, top down, each as its tree. A root switched off or hidden is left out.
std::vector<Screen> Read(const std::vector<ScreenRoot>& roots);
Element ReadObject(const GameObject& root, const std::string& name);

// The indented text: one line per element, two spaces per level, containers by name only where
// they hold an element. Elements that can be acted on end with "  @path".
std::string ToText(const std::vector<Screen>& screens);

struct Target {
  const Element* element = nullptr;  // null: see error
  std::string error;                 // one line
};
// `query` is a path, or a text in double quotes. A path below a screen names only what shows: a
// container holding no element, as an empty text's, is not found (the text form leaves it out too).
Target Find(const std::vector<Screen>& screens, std::string_view query);
Target FindPath(const std::vector<Screen>& screens, std::string_view path);
Target FindText(const std::vector<Screen>& screens, std::string_view text);
// Whether the element is worth a line of the text form: not a container, or one holding such.
bool HoldsAnElement(const Element& element);

// The text a player sees of a rich text: tags removed, sprites left out.
std::string ShownText(std::string_view richText, bool richTextOn = true);

}  // namespace Reader
}  // namespace Engine

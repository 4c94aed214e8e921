#include "engine/ui/reader/ScreenReader.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"
#include "engine/content/Texture2D.h"

namespace Engine::Reader {

namespace {

struct RegisteredReader {
  std::function<bool(const Component&)> matches;  // null: every component
  ComponentReader read;
};

std::vector<RegisteredReader>& Readers() {
  static std::vector<RegisteredReader> readers;
  return readers;
}

// What the reader needs to know of a component's type, worked out once per dynamic type: a walk
// meets the same few types thousands of times, and each dynamic_cast compares type names.
enum Trait : std::uint32_t {
  kCanvas = 1u << 0,
  kCanvasGroup = 1u << 1,
  kText = 1u << 2,
  kImage = 1u << 3,
  kRawImage = 1u << 4,
  kSelectable = 1u << 5,
  kInput = 1u << 6,
  kDropdown = 1u << 7,
  kSlider = 1u << 8,
  kToggle = 1u << 9,
  kScroll = 1u << 10,
  kMask = 1u << 11,
};

struct Profile {
  std::uint32_t traits = 0;
  std::vector<std::uint16_t> readers;  // the registered readers that take this type
};

template <class T>
bool Is(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

// Keyed by the type_info's address: one type seen through two shared objects may take two
// entries, which costs nothing but the second look-up.
std::unordered_map<const std::type_info*, Profile>& Profiles() {
  static std::unordered_map<const std::type_info*, Profile> profiles;
  return profiles;
}

const Profile& ProfileOf(const Component& component) {
  auto& profiles = Profiles();
  const std::type_info* type = &typeid(component);
  if (auto found = profiles.find(type); found != profiles.end()) return found->second;
  Profile profile;
  const auto trait = [&](bool is, Trait bit) {
    if (is) profile.traits |= bit;
  };
  trait(Is<Canvas>(component), kCanvas);
  trait(Is<CanvasGroup>(component), kCanvasGroup);
  trait(Is<TextGraphic>(component), kText);
  trait(Is<Image>(component), kImage);
  trait(Is<RawImage>(component), kRawImage);
  trait(Is<Selectable>(component), kSelectable);
  trait(Is<InputField>(component), kInput);
  trait(Is<Dropdown>(component), kDropdown);
  trait(Is<Slider>(component), kSlider);
  trait(Is<Toggle>(component), kToggle);
  trait(Is<ScrollRect>(component), kScroll);
  trait(Is<RectMask2D>(component), kMask);
  const auto& readers = Readers();
  for (std::size_t i = 0; i < readers.size(); ++i)
    if (!readers[i].matches || readers[i].matches(component)) profile.readers.push_back(static_cast<std::uint16_t>(i));
  return profiles.emplace(type, std::move(profile)).first->second;
}

// Which of two kinds an object with both components reads as: what a player acts on wins over
// what it only shows.
int Rank(Kind kind) {
  switch (kind) {
    case Kind::Group: return 0;
    case Kind::Image: return 1;
    case Kind::Text: return 2;
    case Kind::Cell: return 3;
    case Kind::List: return 4;
    case Kind::Button: return 5;
    case Kind::Toggle: return 6;
    case Kind::Slider: return 7;
    case Kind::Dropdown: return 8;
    case Kind::Input: return 9;
    case Kind::Tabs:
    case Kind::Badge: return 10;
  }
  return 0;
}

void Raise(Element& element, Kind kind) {
  if (Rank(kind) > Rank(element.kind)) element.kind = kind;
}

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

std::optional<Box> WorldBox(const GameObject& object) {
  const RectTransform* transform = RectTransform::Of(&object);
  if (!transform) return std::nullopt;
  const auto corners = transform->GetWorldCorners();
  Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& p : corners) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

// In view: some of its area inside the clip, or, for a rect without area, its point inside. An
// overlap thinner than a hair (half a unit, or half the rect's own extent when it is thinner) is
// what layout and scroll arithmetic leave of an edge, not something shown: a page resting at
// 1619.99988 rather than 1620 must not read its neighbour as in view.
bool InView(const Box& box, const Box& clip) {
  const bool area = box.x1 > box.x0 && box.y1 > box.y0;
  if (!area) return box.x0 >= clip.x0 && box.x1 <= clip.x1 && box.y0 >= clip.y0 && box.y1 <= clip.y1;
  const auto overlaps = [](float low, float high, float clipLow, float clipHigh) {
    const float hair = std::min(0.5f, (high - low) / 2);
    return std::min(high, clipHigh) - std::max(low, clipLow) > hair;
  };
  return overlaps(box.x0, box.x1, clip.x0, clip.x1) && overlaps(box.y0, box.y1, clip.y0, clip.y1);
}

Box Intersect(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The first live canvas and canvas group decide, as GetComponent would find them.
bool Hidden(const GameObject& object) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return true;
  bool canvasSeen = false, groupSeen = false;
  for (const auto& component : object.Components()) {
    if (!component || component->IsDestroyed()) continue;
    const std::uint32_t traits = ProfileOf(*component).traits;
    if (!canvasSeen && (traits & kCanvas)) {
      canvasSeen = true;
      if (!static_cast<const Canvas&>(*component).Enabled()) return true;
    }
    if (!groupSeen && (traits & kCanvasGroup)) {
      groupSeen = true;
      const auto& group = static_cast<const CanvasGroup&>(*component);
      if (group.Enabled() && group.alpha() <= 0) return true;
    }
  }
  return false;
}

class Walker {
 public:
  Walker() {
    if (EventSystem* system = EventSystem::current()) selected_ = system->currentSelectedGameObject();
  }

  void Read(const GameObject& object, Element& element, std::optional<Box> clip, bool isCell) {
    element.name = object.Name();
    element.object = const_cast<GameObject&>(object).SharedAs<GameObject>();
    const std::optional<Box> box = WorldBox(object);
    if (box) {
      // Where a player would touch it: the middle of what shows of it, inside the clip above.
      Box shown = clip ? Intersect(*box, *clip) : *box;
      if (shown.x1 < shown.x0 || shown.y1 < shown.y0) shown = *box;
      element.x = (shown.x0 + shown.x1) / 2;
      element.y = (shown.y0 + shown.y1) / 2;
    }
    const GameObject* listContent = nullptr;
    std::optional<Box> childClip = clip;
    bool anyReader = false;
    for (const auto& component : object.Components()) {
      if (!component || component->IsDestroyed()) continue;
      const Profile& profile = ProfileOf(*component);
      anyReader = anyReader || !profile.readers.empty();
      ReadComponent(object, *component, profile.traits, element, box, childClip, listContent);
    }
    // Reader by reader, each over the object's components, as they were added.
    if (anyReader) {
      const auto& readers = Readers();
      for (std::size_t r = 0; r < readers.size(); ++r)
        for (const auto& component : object.Components()) {
          if (!component || component->IsDestroyed()) continue;
          const auto& taking = ProfileOf(*component).readers;
          if (std::find(taking.begin(), taking.end(), r) != taking.end()) readers[r].read(*component, element);
        }
    }
    if (isCell && Rank(element.kind) < Rank(Kind::Cell)) {
      element.kind = Kind::Cell;
      element.actionable = true;
    }
    if (element.actionable) {
      element.interactable = element.interactable && CanvasGroup::BlocksRaycastsInHierarchy(&object);
      if (selected_ == &object) element.selected = true;
    }
    if (listContent) contents_.push_back(listContent);
    ReadChildren(object, element, childClip);
    if (listContent) contents_.pop_back();
    if (element.kind == Kind::List && element.count < 0 && listContent) {
      element.count = 0;
      for (const auto& child : listContent->Children())
        if (child->ActiveSelf()) ++element.count;
    }
    const bool labelled = element.kind == Kind::Button || element.kind == Kind::Toggle || element.kind == Kind::Cell;
    if (labelled && element.label.empty()) element.label = FirstText(element);
  }

 private:
  void ReadComponent(const GameObject& object, const Component& component, std::uint32_t traits, Element& element,
                     const std::optional<Box>& box, std::optional<Box>& childClip, const GameObject*& listContent) {
    if (traits & kText) {
      const auto* text = static_cast<const TextGraphic*>(&component);
      // A text faded out by its colour shows nothing.
      if (!text->Enabled() || text->color().a <= 0) return;
      std::string shown = ShownText(text->text(), text->richText());
      if (shown.empty()) return;
      Raise(element, Kind::Text);
      if (element.text.empty()) element.text = std::move(shown);
    } else if (traits & kImage) {
      const auto* image = static_cast<const Image*>(&component);
      if (!image->Enabled()) return;
      Raise(element, Kind::Image);
      if (image->sprite() && element.image.empty()) element.image = image->sprite()->name();
    } else if (traits & kRawImage) {
      const auto* raw = static_cast<const RawImage*>(&component);
      if (!raw->Enabled()) return;
      Raise(element, Kind::Image);
      if (raw->texture() && element.image.empty()) element.image = raw->texture()->name();
    }
    if (traits & kSelectable) {
      const auto* selectable = static_cast<const Selectable*>(&component);
      element.actionable = true;
      element.interactable = selectable->IsInteractable();
      if (traits & kInput) {
        const auto* field = static_cast<const InputField*>(selectable);
        Raise(element, Kind::Input);
        element.text = field->contentType() == InputField::ContentType::Password
                           ? std::string(field->text().size(), '*')
                           : field->text();
        if (auto* placeholder = dynamic_cast<const TextGraphic*>(field->placeholder()); placeholder && field->text().empty())
          element.label = ShownText(placeholder->text(), placeholder->richText());
      } else if (traits & kDropdown) {
        const auto* dropdown = static_cast<const Dropdown*>(selectable);
        Raise(element, Kind::Dropdown);
        element.value = static_cast<float>(dropdown->value());
        element.count = static_cast<int>(dropdown->options().size());
        if (auto* caption = dropdown->captionText()) element.text = ShownText(caption->text(), caption->richText());
      } else if (traits & kSlider) {
        const auto* slider = static_cast<const Slider*>(selectable);
        Raise(element, Kind::Slider);
        element.value = slider->value();
        element.minValue = slider->minValue();
        element.maxValue = slider->maxValue();
      } else if (traits & kToggle) {
        const auto* toggle = static_cast<const Toggle*>(selectable);
        Raise(element, Kind::Toggle);
        element.on = toggle->isOn();
        element.selected = element.selected || toggle->isOn();
      } else {
        Raise(element, Kind::Button);
      }
    } else if (traits & kScroll) {
      const auto* scroll = static_cast<const ScrollRect*>(&component);
      // Switched off, a scroll area no longer scrolls, but it still shows only what lies in its
      // viewport: a list's parked cells stay out of view under its empty state.
      if (scroll->Enabled()) {
        Raise(element, Kind::List);
        element.actionable = true;
      }
      if (RectTransform* content = scroll->content.get()) listContent = content->GetGameObject();
      const GameObject* viewport = scroll->viewport.get() ? scroll->viewport.get()->GetGameObject() : &object;
      if (auto view = viewport ? WorldBox(*viewport) : std::nullopt) childClip = childClip ? Intersect(*childClip, *view) : *view;
    } else if (traits & kMask) {
      const auto* mask = static_cast<const RectMask2D*>(&component);
      if (mask->Enabled() && box) childClip = childClip ? Intersect(*childClip, *box) : *box;
    }
  }

  void ReadChildren(const GameObject& object, Element& element, const std::optional<Box>& clip) {
    // The children of a list's content are its cells.
    const bool cells = std::find(contents_.begin(), contents_.end(), &object) != contents_.end();
    const auto& children = object.Children();
    if (children.empty()) return;
    // Names that repeat among the siblings take their index: the siblings ordered by name (then
    // by place), each run of one name numbered in place order. The indices are kept on a stack
    // shared by the nested calls, so a walk allocates no bookkeeping per object.
    const std::size_t n = children.size(), base = indices_.size();
    order_.clear();
    for (std::size_t i = 0; i < n; ++i) order_.emplace_back(std::string_view(children[i]->Name()), i);
    std::sort(order_.begin(), order_.end());
    indices_.resize(base + n, -1);
    for (std::size_t run = 0; run < n;) {
      std::size_t end = run + 1;
      while (end < n && order_[end].first == order_[run].first) ++end;
      if (end - run > 1)
        for (std::size_t k = run; k < end; ++k) indices_[base + order_[k].second] = static_cast<int>(k - run);
      run = end;
    }
    element.children.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      const GameObject& child = *children[i];
      if (Hidden(child)) continue;
      if (clip) {
        const auto box = WorldBox(child);
        if (box && !InView(*box, *clip)) continue;
      }
      Element& read = element.children.emplace_back();
      read.segment = child.Name();
      if (const int index = indices_[base + i]; index >= 0) {
        read.segment += '[';
        read.segment += std::to_string(index);
        read.segment += ']';
      }
      read.path.reserve(element.path.size() + 1 + read.segment.size());
      read.path += element.path;
      read.path += '/';
      read.path += read.segment;
      Read(child, read, clip, cells);
    }
    indices_.resize(base);
  }

  // The first text shown inside an element, outside any element inside it that can be acted on.
  static std::string FirstText(const Element& element) {
    for (const auto& child : element.children) {
      if (child.actionable) continue;
      if (!child.text.empty()) return child.text;
      std::string inner = FirstText(child);
      if (!inner.empty()) return inner;
    }
    return {};
  }

  const GameObject* selected_ = nullptr;
  std::vector<const GameObject*> contents_;  // the contents of the lists being read
  std::vector<std::pair<std::string_view, std::size_t>> order_;
  std::vector<int> indices_;
};

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& part : parts) {
    if (!out.empty()) out += ", ";
    out += part;
  }
  return out;
}

std::vector<std::string> ChildSegments(const Element& element) {
  std::vector<std::string> segments;
  for (const auto& child : element.children) segments.push_back(child.segment);
  return segments;
}

void CollectText(const Element& element, std::string_view text, const Element* actionableAbove,
                 std::vector<const Element*>& found) {
  const Element* target = element.actionable ? &element : actionableAbove;
  if (element.text == text || (element.actionable && element.label == text)) {
    const Element* hit = target ? target : &element;
    if (std::find(found.begin(), found.end(), hit) == found.end()) found.push_back(hit);
  }
  for (const auto& child : element.children) CollectText(child, text, target, found);
}

}  // namespace

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Group: return "group";
    case Kind::Text: return "text";
    case Kind::Image: return "image";
    case Kind::Button: return "button";
    case Kind::Toggle: return "toggle";
    case Kind::Slider: return "slider";
    case Kind::Input: return "input";
    case Kind::Dropdown: return "dropdown";
    case Kind::List: return "list";
    case Kind::Cell: return "cell";
    case Kind::Tabs: return "tabs";
    case Kind::Badge: return "badge";
  }
  return "group";
}

void AddComponentReader(ComponentReader reader) { AddComponentReader(nullptr, std::move(reader)); }
void AddComponentReader(std::function<bool(const Component&)> matches, ComponentReader reader) {
  Readers().push_back({std::move(matches), std::move(reader)});
  Profiles().clear();
}
void ClearComponentReaders() {
  Readers().clear();
  Profiles().clear();
}

std::string ShownText(std::string_view richText, bool richTextOn) {
  if (!richTextOn || richText.find('<') == std::string_view::npos) return std::string(richText);
  const ParsedRichText parsed = RichTextParser::Parse(richText, true);
  std::string out;
  out.reserve(richText.size());
  for (const auto& e : parsed.elements) {
    switch (e.kind) {
      case TextElementKind::Character: RichTextParser::AppendUtf8(out, e.codePoint); break;
      case TextElementKind::Space: out += ' '; break;
      case TextElementKind::LineBreak: out += '\n'; break;
      case TextElementKind::Sprite: break;
    }
  }
  return out;
}

Element ReadObject(const GameObject& root, const std::string& name) {
  Element element;
  element.segment = name.empty() ? root.Name() : name;
  element.path = element.segment;
  Walker walker;
  walker.Read(root, element, std::nullopt, false);
  return element;
}

std::vector<Screen> Read(const std::vector<ScreenRoot>& roots) {
  std::vector<Screen> screens;
  for (const auto& root : roots) {
    if (!root.root || !root.root->ActiveInHierarchy() || Hidden(*root.root)) continue;
    Screen screen;
    screen.name = root.name.empty() ? root.root->Name() : root.name;
    screen.root = ReadObject(*root.root, screen.name);
    screens.push_back(std::move(screen));
  }
  return screens;
}

Target FindPath(const std::vector<Screen>& screens, std::string_view path) {
  if (path.empty()) return {.error = "an empty path names nothing"};
  std::vector<std::string_view> segments;
  for (std::size_t start = 0, at = 0;; ++at) {
    if (at < path.size() && path[at] == '"') {  // a quoted segment may hold a slash
      const std::size_t close = path.find('"', at + 1);
      if (close == std::string_view::npos) return {.error = "the path " + std::string(path) + " holds an unclosed quote"};
      at = close;
      continue;
    }
    if (at < path.size() && path[at] != '/') continue;
    segments.push_back(path.substr(start, at - start));
    if (at == path.size()) break;
    start = at + 1;
  }
  const Element* at = nullptr;
  for (const auto& screen : screens)
    if (screen.name == segments[0]) {
      at = &screen.root;
      break;
    }
  if (!at) {
    std::vector<std::string> names;
    for (const auto& screen : screens) names.push_back(screen.name);
    return {.error = "the path " + std::string(path) + " names nothing: " +
                     (names.empty() ? std::string("no screen is shown") : "the screens shown are " + Join(names))};
  }
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const Element* next = nullptr;
    const std::string_view segment = segments[i];
    if (segment.size() >= 2 && segment.front() == '"' && segment.back() == '"') {
      // The one child showing or holding the text: a pooled cell by what it shows, whatever its index.
      const std::string_view text = segment.substr(1, segment.size() - 2);
      std::vector<std::string> holders;
      for (const auto& child : at->children) {
        std::vector<const Element*> found;
        CollectText(child, text, nullptr, found);
        if (found.empty()) continue;
        if (!next) next = &child;
        holders.push_back(child.path);
      }
      if (holders.size() > 1) {
        return {.error = "the path " + std::string(path) + " names several: \"" + std::string(text) + "\" is held by " + Join(holders)};
      }
    } else {
      for (const auto& child : at->children)
        if (child.segment == segment) {
          next = &child;
          break;
        }
    }
    if (!next) {
      const auto there = ChildSegments(*at);
      return {.error = "the path " + std::string(path) + " names nothing: " + at->path +
                       (there.empty() ? " holds nothing shown" : " holds " + Join(there))};
    }
    at = next;
  }
  // A screen is there while it is listed, even blank (a load screen before its parts fade in).
  if (segments.size() > 1 && !HoldsAnElement(*at)) return {.error = "the path " + std::string(path) + " shows nothing"};
  return {.element = at, .error = {}};
}

Target FindText(const std::vector<Screen>& screens, std::string_view text) {
  std::vector<const Element*> found;
  for (const auto& screen : screens) CollectText(screen.root, text, nullptr, found);
  if (found.empty()) return {.error = "no element shows \"" + std::string(text) + "\""};
  if (found.size() > 1) {
    std::vector<std::string> paths;
    for (const auto* element : found) paths.push_back(element->path);
    return {.error = "\"" + std::string(text) + "\" is shown by " + std::to_string(found.size()) + " elements: " + Join(paths)};
  }
  return {.element = found.front(), .error = {}};
}

Target Find(const std::vector<Screen>& screens, std::string_view query) {
  if (query.size() >= 2 && query.front() == '"' && query.back() == '"') return FindText(screens, query.substr(1, query.size() - 2));
  return FindPath(screens, query);
}

}  // namespace Engine::Reader

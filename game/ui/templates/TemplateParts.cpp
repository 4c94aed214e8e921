/*
 * Builds game objects and components in code and wires them straight into the fields their views
 * read. Much of it starts from Part, a named child with a rect, to which the button, label,
 * dropdown and sequence makers add components. The touch helpers work on a finished tree: they
 * stretch rects, then narrow anchors into bands, so a MakeTouchable run after Band undoes that
 * band. The sequence makers describe a timeline as steps for a controller and bind the named
 * values that tween steps target. PageSizer goes on working after construction, comparing page
 * sizes in LateUpdate.
 */
#include "game/ui/templates/TemplateParts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/UIDropdown.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::UI::Templates {

namespace {

// Polls rather than listens: LateUpdate compares the sizes wanted with those set and writes the
// ones that differ. A page added, a page removed or a resized viewport is therefore picked up
// without anyone reporting it.
class PageSizer final : public Engine::Component {
 public:
  std::weak_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::function<void()> onResized;

  void LateUpdate() override {
    auto view = scroll.lock();
    auto* content = view ? view->content.get() : nullptr;
    auto* viewport = view ? view->viewportRect() : nullptr;
    if (!content || !viewport) return;
    const auto size = viewport->rect().size();
    const auto& pages = content->GetGameObject()->Children();
    // Three pages in a viewport 400 wide make the content 1200 long. The 0 adds no height beyond
    // what the content's anchors give.
    const Engine::Vector2 length{size.x * static_cast<float>(pages.size()), 0};
    bool changed = !(content->sizeDelta() == length);
    if (changed) content->SetSizeDelta(length);
    for (const auto& page : pages)
      if (auto* rect = Engine::RectTransform::Of(page.get()); rect && !(rect->sizeDelta() == size)) {
        rect->SetSizeDelta(size);
        changed = true;
      }
    // Stopping here when nothing differed keeps onResized from running, and the scroll position
    // from being reset, on frames without a change.
    if (!changed) return;
    // Page offsets depend on the page width, so the old scroll position no longer fits the current
    // page after a resize. A negative page is left alone.
    if (view->currentPage() >= 0) view->ScrollToPage(view->currentPage(), false);
    if (onResized) onResized();
  }
};

}  // namespace

// Makers such as MakeButton return raw pointers after this shared_ptr has gone out of scope, so
// they count on the parent to keep the child alive.
std::shared_ptr<Engine::GameObject> Part(const char* name, Engine::GameObject* parent) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

VNT::UI::BaseButton* MakeButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<VNT::UI::BaseButton>();
  StyleButton(*button, name);
  return button.get();
}

VNT::UI::BaseButton* MakeTitledButton(const char* name, Engine::GameObject* parent) {
  auto* button = MakeButton(name, parent);
  button->_hasTitle = true;
  // Relies on StyleButton having set _contentCanvasGroup, which MakeButton has done by now.
  button->_titleTextView = With<Orvex::UI::UITextView>("Title", button->_contentCanvasGroup->GetGameObject());
  return button;
}

// Meant to run once per button: a second call would add another "Content" and "Background" and
// append eight more styles.
void StyleButton(VNT::UI::BaseButton& button, const char* name) {
  auto* object = button.GetGameObject();
  button._rootCanvasGroup = object->AddComponent<Engine::CanvasGroup>().get();
  button._contentCanvasGroup = Part("Content", object)->AddComponent<Engine::CanvasGroup>().get();
  button._backgroundImageView = Part("Background", object)->AddComponent<Orvex::UI::UIImageView>().get();
  // The range 0 to 7 has to follow the ButtonColor enum, since the cast below checks nothing. For
  // a button named "Play" the sprites run from "Play colour 0" to "Play colour 7".
  for (int color = 0; color <= 7; ++color) {
    auto style = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    style->sprite = Engine::Sprite::Create({.name = std::string(name) + " colour " + std::to_string(color)});
    button._styles.push_back({.color = static_cast<VNT::UI::BaseButton::ButtonColor>(color), .definition = style});
  }
}

void Stretch(Engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({0.5f, 0.5f});
  // Offsets are measured from the anchors, so zeroing both puts the rect's edges exactly on the
  // parent's.
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// Takes two walks and then a loop. The first walk collects the targets, the second needs that
// finished list to decide which graphics catch touches, and the bands come last because the second
// walk stretches the targets too.
void MakeTouchable(Engine::GameObject& screen) {
  if (!screen.GetComponent<Engine::GraphicRaycaster>()) screen.AddComponent<Engine::GraphicRaycaster>();
  // The outermost selectables, in hierarchy order: one band each.
  std::vector<Engine::GameObject*> targets;
  screen.VisitDepthFirst(true, [&](Engine::GameObject& object) {
    // Parents are visited before their children, so a selectable nested in another finds the outer
    // one already in the list and is left out.
    const bool inTarget = std::any_of(targets.begin(), targets.end(), [&](auto* t) { return object.IsChildOf(t); });
    if (!inTarget && &object != &screen && object.GetComponent<Engine::Selectable>()) targets.push_back(&object);
    return false;
  });
  screen.VisitDepthFirst(true, [&](Engine::GameObject& object) {
    auto* rect = Engine::RectTransform::Of(&object);
    if (rect) Stretch(*rect);
    const bool inTarget = std::any_of(targets.begin(), targets.end(), [&](auto* t) { return &object == t || object.IsChildOf(t); });
    // Only what takes a touch catches it: a full-screen text or image would cover the buttons.
    for (const auto& graphic : object.GetComponents<Engine::Graphic>()) graphic->SetRaycastTarget(inTarget);
    return false;
  });
  const auto count = static_cast<float>(targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    auto& object = *targets[i];
    // The bands run top down, as a column of buttons; their parents are full-screen, so a band of
    // the parent is the same band of the screen.
    auto* rect = Engine::RectTransform::Of(&object);
    // With four targets, the second (i = 1) has the band 0.5 to 0.75; a tenth of its height is
    // trimmed at both ends, giving anchors 0.525 to 0.725. With no targets the loop doesn't run,
    // so there is no division by zero.
    const float top = 1 - static_cast<float>(i) / count, bottom = 1 - static_cast<float>(i + 1) / count;
    rect->SetAnchorMin({0.1f, bottom + 0.1f * (top - bottom)});
    rect->SetAnchorMax({0.9f, top - 0.1f * (top - bottom)});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    // The raycaster hits graphics, not selectables, so a target without one could not be tapped.
    if (object.GetComponents<Engine::Graphic>().empty()) object.AddComponent<Engine::Graphic>();
  }
}

Orvex::UI::UITextView* Label(const char* name, Engine::GameObject* parent, const Engine::LocalizedString& text) {
  auto object = Part(name, parent);
  auto view = object->AddComponent<Orvex::UI::UITextView>();
  auto localize = object->AddComponent<Orvex::UI::LocalizeStringEvent>();
  // The target is set before the string reference, so a text delivered by that call already has a
  // view to go to.
  localize->_target = view.get();
  localize->SetStringReference(text);
  return view.get();
}

// Stretch supplies the zero offsets and the full width; the anchors set after it narrow the
// height. In the other order Stretch would overwrite the band.
void Band(Engine::RectTransform& rect, float bottom, float top) {
  Stretch(rect);
  rect.SetAnchorMin({0, bottom});
  rect.SetAnchorMax({1, top});
}

void TakeTouches(Engine::GameObject& part) {
  auto graphic = part.GetComponent<Engine::Graphic>();
  if (!graphic) graphic = part.AddComponent<Engine::Graphic>();
  graphic->SetRaycastTarget(true);
}

// A null part keeps its slot: with three parts and the second null, the first takes 2/3 to 1, the
// third 0 to 1/3, and the middle stays empty.
void StackTouchable(std::initializer_list<Engine::GameObject*> parts) {
  const auto count = static_cast<float>(parts.size());
  std::size_t i = 0;
  for (auto* part : parts) {
    const float top = 1 - static_cast<float>(i) / count, bottom = 1 - static_cast<float>(i + 1) / count;
    ++i;
    if (!part) continue;
    Band(Engine::RectTransform::GetOrAdd(*part), bottom, top);
    TakeTouches(*part);
  }
}

void TouchableAtBottom(Engine::GameObject& screen, Engine::GameObject& button) {
  if (!screen.GetComponent<Engine::GraphicRaycaster>()) screen.AddComponent<Engine::GraphicRaycaster>();
  Stretch(Engine::RectTransform::GetOrAdd(screen));
  // The button's band is a share of its direct parent, so the parts between must fill the screen
  // for it to land at the screen's bottom. The button has to sit inside `screen`; otherwise the
  // climb goes on to the root and stretches what it passes.
  for (auto* part = button.Parent(); part && part != &screen; part = part->Parent()) Stretch(Engine::RectTransform::GetOrAdd(*part));
  Band(Engine::RectTransform::GetOrAdd(button), 0.02f, 0.1f);
  TakeTouches(button);
}

void MakeRow(Engine::GameObject& parent, bool expandWidth) {
  auto row = parent.AddComponent<Engine::HorizontalLayoutGroup>();
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(expandWidth);
  row->SetChildForceExpandHeight(true);
}

std::shared_ptr<Engine::GameObject> MakeScreenObject(const char* name) {
  auto object = Engine::GameObject::Create(name);
  // Switched off before components go on, so a view added next does not wake until the caller has
  // filled its fields and activated the object.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  object->AddComponent<Engine::Canvas>();
  object->AddComponent<Engine::CanvasGroup>();
  return object;
}

std::shared_ptr<Engine::AnimationSequenceController> TimedSequence(Engine::GameObject* parent, const char* name, float seconds,
                                                                   const char* event) {
  auto controller = Part(name, parent)->AddComponent<Engine::AnimationSequenceController>();
  Engine::AnimationSequenceDefinition definition;
  Engine::AnimationStep interval;
  interval.kind = Engine::AnimationStep::Kind::Interval;
  interval.duration = seconds;
  definition.steps.push_back(interval);
  if (event) {
    Engine::AnimationStep callback;
    callback.kind = Engine::AnimationStep::Kind::Callback;
    // Insert places the callback at a set time instead of after the interval, so the sequence
    // keeps its length: for 2 seconds the event comes at 1.
    callback.placement = Engine::AnimationStep::Placement::Insert;
    callback.at = seconds / 2;
    callback.target = event;
    definition.steps.push_back(callback);
  }
  controller->SetDefinition(definition);
  return controller;
}

namespace {

// Scales the object it sits on; a copy binds its own object, not the original's.
class AttentionPulseSequence final : public Engine::AnimationSequenceController {
 public:
  AttentionPulseSequence() { BindScale(); }
  // Binding again makes the closures capture this copy; ones taken from `other` would scale the
  // original's object.
  AttentionPulseSequence(const AttentionPulseSequence& other) : Engine::AnimationSequenceController(other) { BindScale(); }
  AttentionPulseSequence& operator=(const AttentionPulseSequence&) = delete;

 private:
  void BindScale() {
    // The closure lives in this controller, so `this` outlives it.
    BindValue<Engine::Vector3>(
        "scale",
        [this] {
          // Looked up when the closure runs, because binding happens in the constructor, before
          // there is an object to rely on.
          auto* rect = Engine::RectTransform::Of(GetGameObject());
          return rect ? rect->localScale() : Engine::Vector3{1, 1, 1};
        },
        [this](Engine::Vector3 scale) {
          if (auto* rect = Engine::RectTransform::Of(GetGameObject())) rect->SetLocalScale(scale);
        });
  }
};

}  // namespace

std::shared_ptr<Engine::AnimationSequenceController> AttentionPulse(Engine::GameObject* badge) {
  // Without a rect the scale closures would read 1 and write nothing, so the pulse would not show.
  Engine::RectTransform::GetOrAdd(*badge);
  auto controller = badge->AddComponent<AttentionPulseSequence>();
  Engine::AnimationSequenceDefinition definition;
  Engine::AnimationStep grow;
  grow.target = "scale";
  grow.from = Engine::StepValue{1, 1, 1, 0};
  grow.to = Engine::StepValue{1.2f, 1.2f, 1, 0};
  grow.duration = 0.15f;
  grow.ease = Engine::Ease::InOutSine;
  Engine::AnimationStep shrink = grow;
  // With no start value the step sets out from the current scale, the 1.2 that `grow` ends on.
  shrink.from.reset();
  shrink.to = Engine::StepValue{1, 1, 1, 0};
  definition.steps = {grow, shrink};
  controller->SetDefinition(definition);
  return controller;
}

Orvex::UI::UITextView* LocalizedText(const char* name, Engine::GameObject* parent, const char* table, const char* key) {
  return Label(name, parent, Engine::LocalizedString(table, key));
}

// Gives each group its own bound value and step, "fade 0", "fade 1" and so on, so groups can start
// from different alphas. The pointers must not be null, unlike in FadeInSequence.
std::shared_ptr<Engine::AnimationSequenceController> FadeSequence(Engine::GameObject* parent, const char* name,
                                                                  std::vector<Engine::CanvasGroup*> groups, float alpha,
                                                                  float seconds) {
  auto controller = Part(name, parent)->AddComponent<Engine::AnimationSequenceController>();
  Engine::AnimationSequenceDefinition definition;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string target = "fade " + std::to_string(i);
    // The groups go with their tiles: a tile destroyed first leaves its target tweening nothing.
    std::weak_ptr<Engine::CanvasGroup> group = groups[i]->SharedAs<Engine::CanvasGroup>();
    controller->BindValue<float>(
        target, [group] { auto g = group.lock(); return g ? g->alpha() : 0.0f; },
        [group](float value) {
          if (auto g = group.lock()) g->SetAlpha(value);
        });
    Engine::AnimationStep step;
    step.kind = Engine::AnimationStep::Kind::Tween;
    // The first step is appended and the others join it, so three groups over 0.5 seconds take 0.5
    // in total, not 1.5.
    step.placement = i == 0 ? Engine::AnimationStep::Placement::Append : Engine::AnimationStep::Placement::Join;
    step.target = target;
    step.to = {alpha, 0, 0, 0};
    step.duration = seconds;
    definition.steps.push_back(step);
  }
  // An empty grid still gets a sequence of the same length, so whatever waits for its end sees the
  // usual timing.
  if (groups.empty()) {
    Engine::AnimationStep interval;
    interval.kind = Engine::AnimationStep::Kind::Interval;
    interval.duration = seconds;
    definition.steps.push_back(interval);
  }
  controller->SetDefinition(definition);
  return controller;
}

}  // namespace VNT::UI::Templates

namespace VNT::UI::Templates {

// One bound value drives the whole set, so the groups share the same alpha throughout. Null groups
// are dropped here, and groups destroyed later are skipped through their weak pointers.
std::shared_ptr<Engine::AnimationSequenceController> FadeInSequence(Engine::GameObject* parent, const char* name,
                                                                    std::vector<Engine::CanvasGroup*> groups, float seconds) {
  auto controller = Part(name, parent)->AddComponent<Engine::AnimationSequenceController>();
  std::vector<std::weak_ptr<Engine::CanvasGroup>> faded;
  for (auto* group : groups)
    if (group) faded.push_back(group->SharedAs<Engine::CanvasGroup>());
  controller->BindValue<float>(
      "fade",
      [faded] {
        // The first group still alive speaks for the rest; with none left the value reads 1, as
        // after a finished fade.
        for (const auto& weak : faded)
          if (auto group = weak.lock()) return group->alpha();
        return 1.0f;
      },
      [faded](float alpha) {
        for (const auto& weak : faded)
          if (auto group = weak.lock()) group->SetAlpha(alpha);
      });
  Engine::AnimationSequenceDefinition definition;
  Engine::AnimationStep fade;
  fade.kind = Engine::AnimationStep::Kind::Tween;
  fade.target = "fade";
  fade.from = Engine::StepValue{0};
  fade.to = Engine::StepValue{1};
  fade.duration = seconds;
  fade.ease = Engine::Ease::InOutSine;
  definition.steps.push_back(fade);
  controller->SetDefinition(definition);
  return controller;
}

void SizePages(Orvex::CollectionView::UIScrollView& scroll, std::function<void()> onResized) {
  if (auto* content = scroll.content.get()) content->SetPivot({0, 0.5f});
  auto sizer = scroll.GetGameObject()->AddComponent<PageSizer>();
  // Held weakly because the sizer sits on the scroll view's own object; a shared pointer would
  // form a cycle that keeps both alive.
  sizer->scroll = scroll.SharedAs<Orvex::CollectionView::UIScrollView>();
  // The callback lives as long as the sizer, so what it captures must last as long as the scroll
  // view's object. An empty function is fine, as LateUpdate tests it.
  sizer->onResized = std::move(onResized);
}

// Both anchors lie on the top edge, so zero offsets leave the height at 0 until something sizes
// the content; the width follows the parent.
void TopDown(Engine::RectTransform& content) {
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  content.SetOffsetMin({0, 0});
  content.SetOffsetMax({0, 0});
}

std::shared_ptr<Orvex::CollectionView::UIDropdownCell> MakeDropdownParts(
    Orvex::CollectionView::UIDropdown<Orvex::CollectionView::UIDropdownCell>& dropdown, Engine::GameObject& object,
    const char* listName, const char* cellName) {
  using namespace Orvex::CollectionView;
  dropdown._rootCanvasGroup = object.AddComponent<Engine::CanvasGroup>().get();
  auto* button = MakeButton("Current", &object);
  dropdown._dropDownButton = button;
  auto* current = button->GetGameObject()->AddComponent<UIDropdownCurrenItem>().get();
  current->_title = With<Orvex::UI::UITextView>("Title", button->_contentCanvasGroup->GetGameObject());
  dropdown._selected = current;
  auto list = Part(listName, &object);
  dropdown._contentCanvasGroup = list->AddComponent<Engine::CanvasGroup>().get();
  auto scroll = list->AddComponent<UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Part("Content", list.get()));
  TopDown(*content);
  scroll->content = content;
  dropdown.scrollView = scroll.get();
  dropdown.SetLayoutEngine(std::make_shared<UICollectionViewVerticalLayout>());
  auto templates = Part("CellTemplates", list.get());
  // Switching off the holder hides the template while the cell's own flag stays on, so a copy
  // placed under an active parent is active at once.
  templates->SetActive(false);
  auto cellObject = Part(cellName, templates.get());
  auto cell = cellObject->AddComponent<UIDropdownCell>();
  cell->_title = With<Orvex::UI::UITextView>("Title", cellObject.get());
  return cell;
}

}  // namespace VNT::UI::Templates

/*
 * Ties a button cloned from the template to a piece of scroll content, by section index. Taps go
 * through ScrollToSection, which moves the view and selects; hand scrolling goes the other way,
 * from position to index, in OnScrollValueChanged. Both end in SetSectionSelected, and
 * _didTabChange keeps the first path's movement from triggering the second. _intersectionOffset,
 * measured when a section is inserted, shapes how the second path reads positions near the end.
 */
#include "framework/ui/sectionbar/UISectionBar.h"

#include <algorithm>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

void UISectionBar::Awake() {
  UIComponent::Awake();
  auto* scroll = _scrollView.get();
  if (!scroll) return;
  std::weak_ptr<UISectionBar> weak = SharedAs<UISectionBar>();
  _valueChangedSubscription = scroll->onValueChanged.Add([weak](Engine::Vector2) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->OnScrollValueChanged();
  });
  // Remembered apart from _scrollView, which is public and may point elsewhere by the time
  // OnDestroy removes the subscription.
  _subscribedScrollView = scroll;
}

void UISectionBar::OnDestroy() {
  UIComponent::OnDestroy();
  if (auto* scroll = _subscribedScrollView.get()) scroll->onValueChanged.Remove(_valueChangedSubscription);
  _valueChangedSubscription = 0;
}

UISectionBarButton* UISectionBar::button(int index) const {
  if (!IsValid(index)) return nullptr;
  auto b = _sections[static_cast<size_t>(index)].button.lock();
  return b && !b->IsDestroyed() ? b.get() : nullptr;
}

float UISectionBar::Scrollable() const {
  auto* scroll = _scrollView.get();
  if (!scroll) return 0;
  auto* content = scroll->content.get();
  auto* viewport = scroll->viewport.get() ? scroll->viewport.get() : scroll->Engine::UIBehaviour::rectTransform();
  if (!content || !viewport) return 0;
  // Negative when the content is narrower than the viewport; 1500 of content in a 400 viewport
  // gives 1100.
  return content->rect().width - viewport->rect().width;
}

float UISectionBar::Spacing() const {
  auto* group = _contentLayoutGroup.get();
  return group ? group->spacing() : 0;
}

void UISectionBar::AddSection(Engine::RectTransform& content, const std::string& title) {
  InsertSection(static_cast<int>(_sections.size()), content, title);
}

void UISectionBar::InsertSection(int index, Engine::RectTransform& content, const std::string& title) {
  auto* templateButton = _sectionBarButtonTemplate.get();
  if (!templateButton || !templateButton->GetGameObject()) return;
  index = std::clamp(index, 0, static_cast<int>(_sections.size()));
  auto object = Engine::Instantiate(*templateButton->GetGameObject(), GetGameObject());
  auto button = object->GetComponent<UISectionBarButton>();
  if (!button) return;
  if (auto text = object->GetComponentInChildren<UITextView>(true)) text->SetText(title);
  button->SetSelected(false);
  // The handler lives on the button, so a strong reference to that button would keep it alive
  // through its own event.
  std::weak_ptr<UISectionBar> weakBar = SharedAs<UISectionBar>();
  std::weak_ptr<UISectionBarButton> weakButton = button;
  button->onClick.Add([weakBar, weakButton, index] {
    auto bar = weakBar.lock();
    auto b = weakButton.lock();
    if (!bar || bar->isNullOrDestroyed() || !b) return;
    b->SetSelected(true);
    bar->ScrollToSection(index, true);
  });
  _sections.insert(_sections.begin() + index, Section{.button = button, .content = &content});
  CalculateIntersectionOffset();
}

void UISectionBar::RemoveSection(int index) {
  if (!IsValid(index)) return;
  if (auto* b = button(index)) Engine::Destroy(b->GetGameObject());
  _sections.erase(_sections.begin() + index);
}

void UISectionBar::Clear() {
  for (int i = 0; i < static_cast<int>(_sections.size()); ++i)
    if (auto* b = button(i)) Engine::Destroy(b->GetGameObject());
  _sections.clear();
}

void UISectionBar::SetSectionActive(int index, bool isActive) {
  if (!IsValid(index)) return;
  if (auto* b = button(index)) b->GetGameObject()->SetActive(isActive);
  if (auto* content = _sections[static_cast<size_t>(index)].content.get())
    if (auto* object = content->GetGameObject()) object->SetActive(isActive);
}

void UISectionBar::CalculateIntersectionOffset() {
  const float scrollable = Scrollable();
  // Searches from the end for the last section that starts inside the scroll range. With a range
  // of 1100 and sections at 0, 500, 900 and 1300, the last gives -200 and the one at 900 gives
  // 200, which is kept. Positions are those at the moment of the call; if none gives a positive
  // value, the former offset stays.
  for (auto it = _sections.rbegin(); it != _sections.rend(); ++it) {
    auto* content = it->content.get();
    if (!content) continue;
    const float value = scrollable - content->anchoredPosition().x;
    if (value > 0) {
      _intersectionOffset = value;
      return;
    }
  }
}

void UISectionBar::ScrollToSection(int index, bool animated) {
  // A tap keeps its insertion index, which may no longer name a section.
  if (!IsValid(index)) return;
  auto* scroll = _scrollView.get();
  auto* content = _sections[static_cast<size_t>(index)].content.get();
  // For a hidden section the view goes to the first one instead; IsValid has already ruled out an
  // empty list.
  if (!content || !content->GetGameObject() || !content->GetGameObject()->ActiveSelf())
    content = _sections.front().content.get();
  const float scrollable = Scrollable();
  // Content that fits has nothing to scroll: the start.
  float target = 0;
  // A section at 500 with spacing 20 and a range of 1100 gives 480 / 1100, about 0.44; one at 1300
  // is held at 1.
  if (content && scrollable > 0) target = std::clamp((content->anchoredPosition().x - Spacing()) / scrollable, 0.0f, 1.0f);

  // Set before the view moves, because the move raises value-changed events that would pick a
  // section of their own.
  _didTabChange = true;
  std::weak_ptr<UISectionBar> weak = SharedAs<UISectionBar>();
  auto completed = [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    // The end-of-frame step is a coroutine and needs an active bar; otherwise the flag drops here,
    // or hand scrolling would stay ignored.
    if (!self->GetGameObject() || !self->GetGameObject()->ActiveInHierarchy()) {
      self->_didTabChange = false;
      return;
    }
    self->StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak] {
      if (auto bar = weak.lock()) bar->_didTabChange = false;
    }));
  };
  if (scroll) {
    if (animated) {
      Engine::Tweening::Kill(scroll, false);
      Engine::ScrollRect* s = scroll;
      auto tween = Engine::Tweening::To<float>([s] { return s->horizontalNormalizedPosition(); },
                                               [s](float v) { s->SetHorizontalNormalizedPosition(v); }, target,
                                               kScrollToPositionDuration);
      tween.SetTarget(scroll);
      // The tween's lambdas hold a raw pointer, so its life is tied to the view's object.
      if (auto* object = scroll->GetGameObject()) tween.SetLink(*object);
      tween.OnComplete(completed);
    } else {
      scroll->SetHorizontalNormalizedPosition(target);
      completed();
    }
  } else {
    completed();
  }
  SetSectionSelected(index);
}

void UISectionBar::SetSectionSelected(int index) {
  // The selected index outlives RemoveSection and Clear: only a listed one is unselected.
  if (auto* previous = button(_selectedSectionIndex)) previous->SetSelected(false);
  if (!IsValid(index)) return;
  if (auto* b = button(index)) b->SetSelected(true);
  _selectedSectionIndex = index;
}

void UISectionBar::OnScrollValueChanged() {
  if (_didTabChange) return;
  auto* scroll = _scrollView.get();
  auto* scrollContent = scroll ? scroll->content.get() : nullptr;
  auto* viewport = scroll ? (scroll->viewport.get() ? scroll->viewport.get() : scroll->Engine::UIBehaviour::rectTransform())
                          : nullptr;
  if (!scrollContent || !viewport) return;
  const float scrollable = Scrollable();
  const float s = -scrollContent->anchoredPosition().x;
  float line = s;
  // No sweep until a section gave a positive offset, and none over a negative range.
  if (_intersectionOffset > 0) {
    // With a range of 1100, an offset of 200 and a 400 viewport, s = 1000 gives p = 100 and a line
    // at 1200; at s = 1100 the line reaches 1500, the content's end.
    const float p = s - (scrollable - _intersectionOffset);
    line = std::clamp(p, 0.0f, std::max(scrollable, 0.0f)) / _intersectionOffset * viewport->rect().width + s;
  }
  const float spacing = Spacing();
  int index = 0;
  for (size_t i = 0; i < _sections.size(); ++i) {
    auto* b = button(static_cast<int>(i));
    auto* content = _sections[i].content.get();
    if (!b || !b->IsActiveAndEnabled() || !content || !content->GetGameObject()) continue;
    // There is no break, so the last section passed wins. The max keeps the spacing from pulling a
    // start below 0. The result is a sibling index, so the contents must be the leading children
    // of their parent, in list order.
    if (std::max(content->anchoredPosition().x - spacing, 0.0f) <= line)
      index = static_cast<int>(content->GetGameObject()->GetSiblingIndex());
  }
  if (static_cast<size_t>(index) < _sections.size() && index != _selectedSectionIndex) SetSectionSelected(index);
}

}  // namespace Orvex::UI

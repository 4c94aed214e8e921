/*
 * Builds a page of sections with matching tab buttons and keeps the selected tab and the scroll
 * position in step. GetOrCreateSection fills _sections, and Configure then sorts them and
 * registers the buttons, so it must run after sections or priorities change. Control flows both
 * ways: a selected tab reaches OnTabSelected, which scrolls, and a scroll reaches
 * HandleOnScrollViewValueChanged, which selects. _didTabChange breaks that loop by muting the
 * second path during scrolls the bar started itself.
 */
#include "game/ui/tabbar/SectionTabBarView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::UI {

using Orvex::Core::Log;
using Orvex::Core::LogChannel;

namespace {
void LogUnknownSection(const Engine::Object* bar, int index) {
  Log::Error(LogChannel::UI, "The section tab bar has no section " + std::to_string(index) + ".", bar);
}
}  // namespace

void SectionTabBarView::Start() {
  BaseTabBarView::Start();
  // The bar stores the listener that captures this, so a strong pointer would make the bar keep
  // itself alive.
  std::weak_ptr<SectionTabBarView> weak = SharedAs<SectionTabBarView>();
  // A copy of a started bar carries the original's hook: keep the listener it replaced instead.
  if (!_tabSelectionHooked) _previousOnTabSelected = onTabSelected;
  _tabSelectionHooked = true;
  // The earlier listener is copied into the closure and runs first, before the page starts to
  // scroll.
  onTabSelected = [weak, previous = _previousOnTabSelected](int index) {
    if (previous) previous(index);
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->OnTabSelected(index);
  };
  if (auto* scroll = _scrollView.get()) {
    _valueChangedToken = scroll->onValueChanged.Add([weak](Engine::Vector2 position) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnScrollViewValueChanged(position);
    });
    // _scrollView is public and may be reassigned, so OnDestroy removes the token from the scroll
    // view it was added to.
    _subscribedScrollView = scroll;
  }
}

void SectionTabBarView::OnDestroy() {
  BaseTabBarView::OnDestroy();
  onTabSelected = _previousOnTabSelected;
  _tabSelectionHooked = false;
  // Other listeners of the page are someone else's.
  if (auto* scroll = _subscribedScrollView.get()) scroll->onValueChanged.Remove(_valueChangedToken);
  _valueChangedToken = 0;
}

SectionTabBarView::UITabSection* SectionTabBarView::Find(int index) {
  auto it = std::find_if(_sections.begin(), _sections.end(), [index](const UITabSection& s) { return s.index == index; });
  return it == _sections.end() ? nullptr : &*it;
}

// A section whose view is gone counts as index 0, so it sorts to the front.
int SectionTabBarView::SiblingIndex(const UITabSection& section) {
  auto* rect = section.rectTransform.get();
  auto* object = rect ? rect->GetGameObject() : nullptr;
  return object ? static_cast<int>(object->GetSiblingIndex()) : 0;
}

// The checks and the button come before the view is instantiated, so a failure returns null
// without leaving a view behind that no entry refers to. A new section has no registered tab until
// Configure runs.
BaseSectionTabBarView* SectionTabBarView::GetOrCreateSection(int index, const BaseSectionTabBarView& sectionObject,
                                                             const Engine::LocalizedString& sectionTitle) {
  UITabSection* existing = Find(index);
  if (existing) {
    // An entry can outlive its view. In that case the code falls through and refills the same
    // entry, so the identifier stays unique in _sections.
    if (auto* view = existing->baseSectionTabBarView.get()) {
      view->PrepareForReuse();
      view->GetGameObject()->SetActive(true);
      return view;
    }
  }
  auto* layout = _horizontalLayout.get();
  auto* templateObject = sectionObject.GetGameObject();
  if (!layout || !templateObject) {
    Log::Error(LogChannel::UI, "The section tab bar has no layout group or section template.", this);
    return nullptr;
  }
  // A replaced entry keeps its live button (and so its tab); otherwise a new button is made.
  Orvex::UI::BaseTabBarButton* button = existing ? existing->button.get() : nullptr;
  if (!button) {
    auto* buttonTemplate = _newSectionButton.get();
    if (!buttonTemplate || !buttonTemplate->GetGameObject()) {
      Log::Error(LogChannel::UI, "The section tab bar has no tab button template.", this);
      return nullptr;
    }
    auto* container = _tabsContainerRectTransform.get();
    auto buttonObject =
        Engine::Instantiate(*buttonTemplate->GetGameObject(), container ? container->GetGameObject() : GetGameObject());
    auto made = buttonObject->GetComponent<Orvex::UI::BaseTabBarButton>();
    if (!made) {
      Log::Error(LogChannel::UI, "The section tab bar's button template carries no tab button.", this);
      // The instance is already in the scene, so it has to be destroyed before giving up.
      Engine::Destroy(buttonObject.get());
      return nullptr;
    }
    button = made.get();
  }
  auto viewObject = Engine::Instantiate(*templateObject, layout->GetGameObject());
  auto view = viewObject->GetComponent<BaseSectionTabBarView>();
  button->SetTitle(sectionTitle);
  UITabSection section{.index = index,
                       .button = button,
                       .rectTransform = Engine::RectTransform::Of(viewObject.get()),
                       .baseSectionTabBarView = view.get()};
  // existing points into _sections and is still valid here, because the vector grows only in the
  // branch where it is null.
  if (existing) *existing = section;
  else _sections.push_back(section);
  return view.get();
}

void SectionTabBarView::Clear() {
  for (const auto& section : _sections)
    if (auto* view = section.baseSectionTabBarView.get()) view->GetGameObject()->SetActive(false);
  ClearAllTabButtons();
}

void SectionTabBarView::Configure(bool moveToStartingIndex) {
  // Emptying the list first keeps a repeated Configure from registering the same button twice.
  ClearAllTabButtons();
  std::vector<Orvex::UI::BaseTabBarButton*> buttons;
  for (const auto& section : _sections)
    if (auto* button = section.button.get()) buttons.push_back(button);
  // Buttons are ordered by their own sibling index and sections by that of their view. The two
  // orders must agree for a tab position to mean the same section in both; SetSectionPriority
  // moves both objects to the same index for this reason.
  std::stable_sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) {
    return a->GetGameObject()->GetSiblingIndex() < b->GetGameObject()->GetSiblingIndex();
  });
  for (auto* button : buttons) AddTabButton(button);
  std::stable_sort(_sections.begin(), _sections.end(),
                   [](const UITabSection& a, const UITabSection& b) { return SiblingIndex(a) < SiblingIndex(b); });
  int start = 0;
  // Looked up after the sort, since sorting moves entries and would leave an earlier pointer on
  // another section.
  if (auto* initial = Find(_initialTabIndex)) start = SiblingIndex(*initial);
  // Needs the sorted order and final anchored positions. It runs even when no move is asked for,
  // because scrolling by hand depends on the offset.
  CalculateIntersectionOffset();
  if (!moveToStartingIndex) return;
  if (_sections.empty()) {
    Log::Error(LogChannel::UI, "The section tab bar has no sections to start at.", this);
    return;
  }
  OnTabSelected(start);
  SetSelectedTab(start, true);
}

float SectionTabBarView::ViewportWidth() const {
  auto* scroll = _scrollView.get();
  auto* viewport = scroll ? scroll->viewportRect() : nullptr;
  return viewport ? viewport->rect().width : 0;
}

// Negative when the content is narrower than the viewport; callers have to allow for that.
float SectionTabBarView::ScrollRange() const {
  auto* scroll = _scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  return content ? content->rect().width - ViewportWidth() : 0;
}

// The content moves left as the page scrolls, so an anchored x of -300 means 300 scrolled.
float SectionTabBarView::ScrolledDistance() const {
  auto* scroll = _scrollView.get();
  auto* content = scroll ? scroll->content.get() : nullptr;
  return content ? -content->anchoredPosition().x : 0;
}

float SectionTabBarView::Spacing() const {
  auto* layout = _horizontalLayout.get();
  return layout ? layout->spacing() : 0;
}

// Walks back from the last section to the nearest one that starts before the end of the range.
// With content 1500 wide and a viewport of 500 the range is 1000; for sections at 0, 600 and 1200,
// the last gives -200 and the middle one 400, so the offset is 400.
void SectionTabBarView::CalculateIntersectionOffset() {
  const float range = ScrollRange();
  for (auto it = _sections.rbegin(); it != _sections.rend(); ++it) {
    auto* rect = it->rectTransform.get();
    if (!rect) continue;
    const float a = range - rect->anchoredPosition().x;
    if (a > 0) {
      _intersectionOffset = a;
      return;
    }
  }
}

// Sections near the end can never reach the viewport's left edge, so the line moves right to meet
// them. With range 1000, offset 400 and viewport 500: at distance 600 the line is at 600, at 800
// it is 200 / 400 * 500 + 800 = 1050, and at 1000 it is 1500, the content's end.
float SectionTabBarView::GetIntersectionPosition() const {
  const float d = ScrolledDistance();
  const float offset = _intersectionOffset;
  // Without an end zone the sweep has no width: the line stays at the viewport's left edge.
  if (offset <= 0) return d;
  const float range = std::max(ScrollRange(), 0.0f);
  const float t = std::clamp(d - (range - offset), 0.0f, range);
  return t / offset * ViewportWidth() + d;
}

// index is a tab position, clamped into the list. With spacing 20 and range 1000, a section at 600
// gives 0.58 and one at 1200 is clamped from 1.18 to 1.
float SectionTabBarView::GetSectionNormalizedPositionByLocation(int index) const {
  if (_sections.empty()) return 0;
  const int i = std::clamp(index, 0, static_cast<int>(_sections.size()) - 1);
  const UITabSection* section = &_sections[static_cast<size_t>(i)];
  auto active = [](const UITabSection& s) {
    auto* rect = s.rectTransform.get();
    return rect && rect->GetGameObject() && rect->GetGameObject()->ActiveSelf();
  };
  // A hidden section is no scroll target; the first entry stands in for it.
  if (!active(*section)) section = &_sections.front();
  auto* rect = section->rectTransform.get();
  const float range = ScrollRange();
  // A page that cannot scroll stays at its start.
  if (!rect || range <= 0) return 0;
  return std::clamp((rect->anchoredPosition().x - Spacing()) / range, 0.0f, 1.0f);
}

// The callback may run after the bar is gone, so it holds a weak pointer and checks it again
// inside the coroutine.
std::function<void()> SectionTabBarView::ClearTabChangeAtEndOfFrame() {
  std::weak_ptr<SectionTabBarView> weak = SharedAs<SectionTabBarView>();
  return [weak] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    // An inactive bar runs no routine: it would never clear the flag.
    if (!self->GetGameObject() || !self->GetGameObject()->ActiveInHierarchy()) {
      self->_didTabChange = false;
      return;
    }
    self->StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(self, [weak] {
      if (auto bar = weak.lock()) bar->_didTabChange = false;
    }));
  };
}

void SectionTabBarView::OnTabSelected(int index) {
  const float target = GetSectionNormalizedPositionByLocation(index);
  auto* scroll = _scrollView.get();
  if (!scroll) return;
  // Set before the scroll starts, so that value changes it raises are already ignored.
  _didTabChange = true;
  scroll->ScrollToHorizontalNormalizedPosition(target, true, ClearTabChangeAtEndOfFrame());
}

void SectionTabBarView::HandleOnScrollViewValueChanged(Engine::Vector2) {
  if (_didTabChange) return;
  const float line = GetIntersectionPosition();
  const float spacing = Spacing();
  int candidate = 0;
  for (const auto& section : _sections) {
    auto* button = section.button.get();
    auto* rect = section.rectTransform.get();
    if (!button || !rect || !button->IsActiveAndEnabled()) continue;
    // The last section that starts at or before the line wins, which relies on _sections being
    // sorted. The spacing is subtracted to match the tab's scroll target: a section at 600 with
    // spacing 20 is selected from 580 on. When none qualifies, as when the page is pulled past its
    // start, position 0 stays.
    if (std::max(rect->anchoredPosition().x - spacing, 0.0f) - line <= 0) candidate = SiblingIndex(section);
  }
  if (candidate == _currentTabIndex) return;
  _currentTabIndex = candidate;
  // Passes false, unlike the calls that are meant to move the page: the user is scrolling it
  // already.
  SetSelectedTab(candidate, false);
}

void SectionTabBarView::ScrollToIndex(int index) {
  UITabSection* section = Find(index);
  if (!section) return LogUnknownSection(this, index);
  // Converts the caller's identifier to a tab position; the scrolling follows from the selection's
  // notification.
  SetSelectedTab(SiblingIndex(*section), true);
}

// Hiding the button also takes the section out of selection by scrolling, which skips inactive
// buttons.
void SectionTabBarView::SetSectionActive(int index, bool active) {
  UITabSection* section = Find(index);
  if (!section) return LogUnknownSection(this, index);
  if (auto* button = section->button.get()) button->GetGameObject()->SetActive(active);
  if (auto* view = section->baseSectionTabBarView.get()) view->GetGameObject()->SetActive(active);
}

const SectionTabBarView::UITabSection* SectionTabBarView::GetSection(const Engine::GameObject& childCell) const {
  const Engine::GameObject* parent = childCell.Parent();
  for (const auto& section : _sections) {
    auto* rect = section.rectTransform.get();
    if (rect && parent && rect->GetGameObject() == parent) return &section;
  }
  return nullptr;
}

void SectionTabBarView::SetSectionPriority(int index, int priority) {
  UITabSection* section = Find(index);
  if (!section) return;
  // Clamped before the cast, since a negative priority would turn into a huge unsigned index.
  const auto position = static_cast<size_t>(std::max(priority, 0));
  if (auto* view = section->baseSectionTabBarView.get()) view->GetGameObject()->SetSiblingIndex(position);
  if (auto* button = section->button.get()) button->GetGameObject()->SetSiblingIndex(position);
}

// index goes to SetSelectedTab unconverted, so it is a tab position and not an identifier as in
// ScrollToIndex. The selection comes first, so the scroll to the given position is the last one
// requested.
void SectionTabBarView::SetPosition(float position, int index) {
  _didTabChange = true;
  SetSelectedTab(index, true);
  if (auto* scroll = _scrollView.get()) {
    scroll->ScrollToHorizontalNormalizedPosition(position, true, ClearTabChangeAtEndOfFrame());
  } else {
    // Without a scroll view no completion will ever clear the flag.
    _didTabChange = false;
  }
}

}  // namespace VNT::UI

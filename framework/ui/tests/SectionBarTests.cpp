/*
 * Drives a section bar over a scroll area of known size and checks that taps, hand scrolling,
 * inserts and removals leave the expected selected index and scroll position. The fixture wires up
 * the scroll view, button template and bar; tests then place sections by hand and register them
 * with the bar. Frames are run after sections are added and after a hand scroll, because the bar's
 * response to scrolling arrives through the running engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/sectionbar/UISectionBar.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

class SectionBarTest : public Testing::UiComponentFixture {
 protected:
  SectionBarTest() {
    canvas = MakeCanvas();
    auto scrollObject = MakeUi("scroll", canvas.get());
    RT(*scrollObject).SetSizeDelta({400, 100});
    scroll = scrollObject->AddComponent<Engine::ScrollRect>();
    scroll->vertical = false;
    content = MakeUi("content", scrollObject.get());
    auto& c = RT(*content);
    // With anchors and pivot on the left edge, the content's anchored x is minus the scrolled
    // distance, which ScrollBy relies on. The travel is 1000 − 400 = 600, so scrolling 300 means a
    // normalized position of 0.5.
    c.SetAnchorMin({0, 0.5f});
    c.SetAnchorMax({0, 0.5f});
    c.SetPivot({0, 0.5f});
    c.SetSizeDelta({1000, 100});
    scroll->content = &c;
    layout = content->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetEnabled(false);  // only its spacing is read; the sections stay where the test puts them

    templateObject = MakeUi("template", canvas.get());
    auto templateButton = templateObject->AddComponent<UISectionBarButton>();
    templateButton->_scaleUp = {1.2f, 1.2f, 1};
    MakeUi("title", templateObject.get())->AddComponent<UITextView>();

    barObject = MakeUi("bar", canvas.get());
    // The bar stays inactive while its references are assigned, so it first becomes active with
    // all of them in place.
    barObject->SetActive(false);
    bar = barObject->AddComponent<UISectionBar>();
    bar->_sectionBarButtonTemplate = templateButton.get();
    bar->_scrollView = scroll.get();
    bar->_contentLayoutGroup = layout.get();
    barObject->SetActive(true);
  }
  // The vector keeps the owning pointer, so the returned reference stays valid after the local one
  // goes.
  Engine::RectTransform& Section(float x, float width) {
    auto o = MakeUi("section" + std::to_string(sections.size()), content.get());
    auto& r = RT(*o);
    r.SetAnchorMin({0, 0.5f});
    r.SetAnchorMax({0, 0.5f});
    r.SetPivot({0, 0.5f});
    r.SetSizeDelta({width, 100});
    r.SetAnchoredPosition({x, 0});
    sections.push_back(o);
    return r;
  }
  // The sections cover 0–400, 420–820 and 840–1000: the gaps match the layout's spacing of 20 and
  // the total fills the content exactly.
  void AddThree() {
    bar->AddSection(Section(0, 400), "zero");
    bar->AddSection(Section(420, 400), "one");
    bar->AddSection(Section(840, 160), "two");
    engine.RunFrames(2);  // the scroll area starts
  }
  void ScrollBy(float s) {
    RT(*content).SetAnchoredPosition({-s, 0});
    engine.RunFrames(1);
  }
  // Reads the selection from the button's scale, not from the bar's index: the template scales up
  // to 1.2, so 1.1 separates a selected button from an unscaled one.
  bool Selected(int index) { return bar->button(index)->rectTransform()->localScale().x > 1.1f; }

  std::shared_ptr<Engine::GameObject> canvas, content, templateObject, barObject;
  std::shared_ptr<Engine::ScrollRect> scroll;
  std::shared_ptr<Engine::HorizontalLayoutGroup> layout;
  std::shared_ptr<UISectionBar> bar;
  std::vector<std::shared_ptr<Engine::GameObject>> sections;
};

TEST_F(SectionBarTest, TapScrollsToItsSectionAndSelectsAtOnce) {
  AddThree();
  EXPECT_FLOAT_EQ(bar->intersectionOffset(), 180);
  EXPECT_EQ(bar->button(1)->GetGameObject()->GetComponentInChildren<UITextView>(true)->text(), "one");
  struct Case {
    int index;
    float target;
  };
  // The targets fit a section's left edge resting one spacing inside the viewport, clamped to the
  // travel: (420 − 20) / 600 = 0.6667, while 840 − 20 = 820 exceeds 600 and gives 1.
  const Case cases[] = {{.index = 1, .target = 0.6667f}, {.index = 2, .target = 1}, {.index = 0, .target = 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    bar->button(c.index)->onClick.Raise();
    EXPECT_EQ(bar->selectedSectionIndex(), c.index);
    // The move's own scroll events do not move the selection on the way.
    for (int frame = 0; frame < 20; ++frame) {
      engine.RunFrames(1);
      ASSERT_EQ(bar->selectedSectionIndex(), c.index) << "frame " << frame;
    }
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.target, 1e-3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Selected(i), i == c.index);
  }
  // Once the move is over, scrolling by hand acts again.
  ScrollBy(600);
  // The last tap left section 0 selected at position 0, so reaching 2 shows that scroll events
  // count again.
  EXPECT_EQ(bar->selectedSectionIndex(), 2);
}

TEST_F(SectionBarTest, ManualScrollSelectsByTheReadingLine) {
  AddThree();
  struct Case {
    float scrolled;
    int selected;
  };
  // Section 2 starts at 840, which is 300 into the viewport at scroll 540 and 285 at 555, so the
  // switch falls between those. A line fixed there would already pick section 1 at scroll 300,
  // where it starts 120 in; the line therefore moves with the scroll. The last case goes
  // backwards.
  const Case cases[] = {{.scrolled = 300, .selected = 0}, {.scrolled = 540, .selected = 1},
                        {.scrolled = 555, .selected = 2}, {.scrolled = 600, .selected = 2},
                        {.scrolled = 100, .selected = 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrolled);
    ScrollBy(c.scrolled);
    EXPECT_EQ(bar->selectedSectionIndex(), c.selected);
  }
}

TEST_F(SectionBarTest, InactiveSectionScrollsToTheFirstAndLateInsertKeepsItsIndex) {
  AddThree();
  ScrollBy(300);
  sections[1]->SetActive(false);
  bar->ScrollToSection(1, false);
  // An inactive section gives no position to scroll to, so the view goes to the start, yet the
  // requested index is still the one selected.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
  EXPECT_EQ(bar->selectedSectionIndex(), 1);
  sections[1]->SetActive(true);
  engine.RunFrames(2);

  bar->ScrollToSection(2, false);
  engine.RunFrames(2);
  bar->InsertSection(0, Section(0, 10), "new");
  // Made after the existing buttons in the bar's hierarchy, listed first, scrolling to section 0.
  auto* inserted = bar->button(0);
  EXPECT_EQ(inserted->GetGameObject()->GetSiblingIndex(), 3u);
  inserted->onClick.Raise();
  EXPECT_EQ(bar->selectedSectionIndex(), 0);
  engine.Advance(0.5);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
}

TEST_F(SectionBarTest, StaleIndexesAndContentThatFits) {
  AddThree();
  auto* last = bar->button(2);
  bar->ScrollToSection(2, false);
  engine.RunFrames(2);
  bar->RemoveSection(0);
  engine.RunFrames(1);
  // The old third button still taps index 2, which no longer exists: nothing happens.
  const float before = scroll->horizontalNormalizedPosition();
  last->onClick.Raise();
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), before);
  bar->ScrollToSection(7);
  bar->SetSectionSelected(1);
  EXPECT_EQ(bar->selectedSectionIndex(), 1);
  bar->Clear();
  engine.RunFrames(1);
  EXPECT_EQ(bar->sectionCount(), 0u);
  bar->SetSectionSelected(1);  // the stale selection names nothing any more
  bar->ScrollToSection(0);
  EXPECT_EQ(bar->selectedSectionIndex(), 1);

  // Content narrower than the viewport: nothing to scroll, no sweep, and section 0 reads. (The
  // selection is the content's sibling index, so the old contents go first.)
  for (auto& old : sections) Engine::DestroyImmediate(old.get());
  sections.clear();
  RT(*content).SetSizeDelta({300, 100});
  bar->AddSection(Section(0, 100), "a");
  bar->AddSection(Section(120, 100), "b");
  bar->ScrollToSection(1, false);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);
  engine.RunFrames(2);
  ScrollBy(0);
  ScrollBy(1);
  EXPECT_EQ(bar->selectedSectionIndex(), 0);
}

TEST_F(SectionBarTest, DestroyedBarLeavesTheScrollEvent) {
  const size_t before = scroll->onValueChanged.Count();
  auto other = MakeUi("other", canvas.get());
  other->SetActive(false);
  auto second = other->AddComponent<UISectionBar>();
  second->_scrollView = scroll.get();
  other->SetActive(true);
  EXPECT_EQ(scroll->onValueChanged.Count(), before + 1);
  // The test still holds pointers to the object and its bar, so the listener has to be removed by
  // the engine's destroy step, not by a C++ destructor.
  Engine::DestroyImmediate(other.get());
  EXPECT_EQ(scroll->onValueChanged.Count(), before);
}

}  // namespace
}  // namespace Orvex::UI

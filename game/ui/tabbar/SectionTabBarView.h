#pragma once
// A tab bar whose tabs are the sections of one horizontally scrolling page (the shop, the
// challenge overview): each section is a content view side by side in a horizontal layout group
// inside a UIScrollView, with one tab button. A tab scrolls the page to its section; scrolling by
// hand selects the section under the intersection line.
//
//   bar->Clear();                                            // a reused screen
//   auto* view = bar->GetOrCreateSection(7, offersTemplate, offersTitle);
//   bar->SetSectionPriority(7, 0);                           // first at the next Configure
//   bar->SetInitialTab(7);
//   bar->Configure(true);                                    // once the layout has run
//
// Hooks: Start (after the base's) listens to the bar's tab selection and the page's value-changed
// event; OnDestroy (after the base's) leaves both, removing only its own listener of the page.
// Configure orders the buttons and the sections by their sibling index (tab position i is
// _sections[i]), picks the starting tab (the section whose identifier is _initialTabIndex, else
// 0), computes the intersection offset and, when asked, scrolls there and selects it (the
// selection's notification scrolls a second time). A tab-driven scroll sets _didTabChange until
// the end of the frame its tween completes in; scroll events meanwhile change nothing. Taps do not
// change _currentTabIndex (only scrolling by hand does).
//
// Geometry (W = content width − viewport width, V = viewport width, x = a section's anchored x,
// S = the layout's spacing, d = the scrolled distance): a section's target is clamp((x − S) / W)
// (0 when the page cannot scroll); the line is the viewport's left edge until the last
// _intersectionOffset (O) of the range, over which it sweeps to the content's end; with O = 0 it
// stays at the left edge. Identifiers that name no section, and Configure(true) without sections,
// are logged and do nothing. A section whose view was destroyed gets a new view in its entry
// (its live button kept). Main thread only.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/ui/tabbar/BaseTabBarView.h"
#include "game/ui/tabbar/BaseSectionTabBarView.h"

namespace VNT::UI {

class SectionTabBarView : public Orvex::UI::BaseTabBarView<Orvex::UI::UITabBarButton> {
 public:
  struct UITabSection {
    int index = 0;  // the caller's identifier of the section, not a position
    Engine::ComponentRef<Orvex::UI::BaseTabBarButton> button;
    Engine::ComponentRef<Engine::RectTransform> rectTransform;
    Engine::ComponentRef<BaseSectionTabBarView> baseSectionTabBarView;
  };

  // The view shown for the identifier: the existing one (PrepareForReuse, activated; the title is
  // not applied again) or a new section made from the templates. Null when the templates are
  // missing.
  BaseSectionTabBarView* GetOrCreateSection(int index, const BaseSectionTabBarView& sectionObject,
                                            const Engine::LocalizedString& sectionTitle);
  // Hides every section view and forgets the tab buttons (their objects stay); sections stay.
  void Clear();
  void Configure(bool moveToStartingIndex);
  void ScrollToIndex(int index);
  void SetInitialTab(int index) { _initialTabIndex = index; }
  int GetInitialTab() const noexcept { return _initialTabIndex; }
  void SetSectionActive(int index, bool active);
  // The section whose view is the direct parent of `childCell`, or null.
  const UITabSection* GetSection(const Engine::GameObject& childCell) const;
  void SetSectionPriority(int index, int priority);
  void SetPosition(float position, int index);

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _newSectionButton;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _horizontalLayout;
  std::vector<UITabSection> _sections;
  bool _didTabChange = false;
  int _currentTabIndex = 0;
  int _initialTabIndex = 0;
  float _intersectionOffset = 0;

 protected:
  void ConfigureTab(Orvex::UI::UITabBarButton& tab, int index) override {}
  void Start() override;
  void OnDestroy() override;

 private:
  UITabSection* Find(int index);
  void CalculateIntersectionOffset();
  float GetIntersectionPosition() const;
  float GetSectionNormalizedPositionByLocation(int index) const;
  void OnTabSelected(int index);
  void HandleOnScrollViewValueChanged(Engine::Vector2 normalizedPosition);
  // The completion of a tab-driven scroll: clears _didTabChange at the end of that frame.
  std::function<void()> ClearTabChangeAtEndOfFrame();
  float ScrollRange() const;
  float ViewportWidth() const;
  float ScrolledDistance() const;
  float Spacing() const;
  static int SiblingIndex(const UITabSection& section);

  std::function<void(int)> _previousOnTabSelected;
  bool _tabSelectionHooked = false;
  Engine::Event<Engine::Vector2>::Token _valueChangedToken = 0;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _subscribedScrollView;
};

}  // namespace VNT::UI

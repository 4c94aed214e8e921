#pragma once
// A row of buttons kept in step with a horizontally scrolling content made of sections, one button
// per section. A tap scrolls the content to its section (0.25 s) and selects the button at once;
// scrolling by hand selects the section whose start the reading line has passed: the viewport's
// left edge, sweeping to the content's end over the last `_intersectionOffset` of the range so
// that short last sections can be reached.
//
//   bar->AddSection(sectionContent, "Offers");
//   bar->ScrollToSection(2);
//
// Hooks: Awake subscribes to the scroll view's value-changed event, OnDestroy leaves it. The
// scroll events of the bar's own move are ignored until the end of the frame it completes in.
// Indexes outside the list select and scroll nothing; a tap keeps the index its button was
// inserted at. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/sectionbar/UISectionBarButton.h"

namespace Orvex::UI {

class UISectionBar : public UIComponent {
 public:
  static constexpr float kScrollToPositionDuration = 0.25f;

  void AddSection(Engine::RectTransform& content, const std::string& title);
  void InsertSection(int index, Engine::RectTransform& content, const std::string& title);
  void RemoveSection(int index);
  void ScrollToSection(int index, bool animated = true);
  void SetSectionSelected(int index);
  void CalculateIntersectionOffset();
  void Clear();
  void SetSectionActive(int index, bool isActive);

  int selectedSectionIndex() const noexcept { return _selectedSectionIndex; }
  float intersectionOffset() const noexcept { return _intersectionOffset; }
  size_t sectionCount() const noexcept { return _sections.size(); }
  UISectionBarButton* button(int index) const;

  // Editor data. The scroll view is the section content's UIScrollView (any scroll area works).
  Engine::ComponentRef<UISectionBarButton> _sectionBarButtonTemplate;
  Engine::ComponentRef<Engine::ScrollRect> _scrollView;
  Engine::ComponentRef<Engine::HorizontalLayoutGroup> _contentLayoutGroup;
  // For the screens that use the bar; the bar does not raise it.
  Engine::Event<int> onSectionSelected;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Section {
    std::weak_ptr<UISectionBarButton> button;
    Engine::ComponentRef<Engine::RectTransform> content;
  };
  float Scrollable() const;
  float Spacing() const;
  bool IsValid(int index) const { return index >= 0 && static_cast<size_t>(index) < _sections.size(); }
  void OnScrollValueChanged();

  std::vector<Section> _sections;
  bool _didTabChange = false;
  int _selectedSectionIndex = -1;
  float _intersectionOffset = 0;
  Engine::Event<Engine::Vector2>::Token _valueChangedSubscription = 0;
  Engine::ComponentRef<Engine::ScrollRect> _subscribedScrollView;
};

}  // namespace Orvex::UI

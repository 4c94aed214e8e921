#pragma once
// A row (or column) of indicators under `Container`, one of which is active: typically the page
// dots under a paging list. A screen adds one indicator per page, activates the first and follows
// the page changes:
//
//   dots->Add(); dots->Add(); dots->Add();
//   dots->SetActiveIndicator(0, 0);
//   pager->OnPageDidChange.Add([dots](int from, int to) { dots->SetActiveIndicator(from, to); });
//
// Indices given to SetActiveIndicator must lie in [0, Indicators().size()); others raise
// ArgumentOutOfRangeException (after PreviousIndex and CurrentIndex took the new values, the
// indicator before the bad index already switched). Remove destroys the last indicator at once.
// SetAxis swaps the container's layout component for the other axis, carrying its settings over.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/collection-view/controls/UIIndicator.h"
#include "framework/collection-view/controls/UIIndicatorAxis.h"
#include "framework/ui/layout/UIHorizontalLayoutGroup.h"

namespace Orvex::CollectionView {

template <class T>
class UIIndicatorView : public Engine::Component {
  static_assert(std::is_base_of_v<UIIndicator, T>, "indicators derive from UIIndicator");

 public:
  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<std::shared_ptr<T>> _indicators;  // in order; index 0 was added first
  std::int32_t _startingIndex = 0;
  UIIndicatorAxis Axis = UIIndicatorAxis::Horizontal;
  std::weak_ptr<Engine::GameObject> Container;  // parent of the indicators, carries the layout
  Engine::ComponentRef<Engine::HorizontalOrVerticalLayoutGroup> ContainerLayout;

  const std::vector<std::shared_ptr<T>>& Indicators() const noexcept { return _indicators; }
  std::int32_t StartingIndex() const noexcept { return _startingIndex; }
  std::int32_t PreviousIndex() const noexcept { return _previousIndex; }
  std::int32_t CurrentIndex() const noexcept { return _currentIndex; }

  virtual std::shared_ptr<T> Create(std::int32_t index) = 0;

  // One new indicator under the container, keeping its local placement. InvalidOperationException
  // without a container (nothing is made then).
  virtual void Add() {
    Engine::GameObject& container = RequireContainer();
    std::shared_ptr<T> indicator = Create(static_cast<std::int32_t>(_indicators.size()));
    if (Engine::GameObject* object = indicator->GetGameObject()) object->SetParent(&container);
    _indicators.push_back(std::move(indicator));
  }

  // The last indicator, even an active one, leaves the list and is destroyed within the call.
  virtual void Remove() {
    if (_indicators.empty()) return;
    std::shared_ptr<T> last = std::move(_indicators.back());
    _indicators.pop_back();
    if (Engine::GameObject* object = last->GetGameObject()) Engine::DestroyImmediate(object);
  }

  virtual void SetActiveIndicator(std::int32_t from, std::int32_t to) {
    _previousIndex = from;
    _currentIndex = to;
    At(from).SetActive(false);
    At(to).SetActive(true);
  }

  // Nothing for the current axis. Otherwise the container's component of the old axis is read and
  // destroyed, one for the new axis is added unless the container has one, and spacing, padding,
  // child alignment, child size control, child scale use and forced expansion (width, then height)
  // are carried over from the old one when there was one.
  void SetAxis(UIIndicatorAxis axis) {
    if (axis == Axis) return;
    Engine::GameObject& container = RequireContainer();
    Axis = axis;
    Engine::HorizontalOrVerticalLayoutGroup* old = nullptr;
    if (axis == UIIndicatorAxis::Vertical) old = container.GetComponent<UI::UIHorizontalLayoutGroup>().get();
    else old = container.GetComponent<Engine::VerticalLayoutGroup>().get();
    std::optional<Settings> settings;
    if (old != nullptr) {
      settings = Read(*old);
      Engine::DestroyImmediate(old);
    }
    Engine::HorizontalOrVerticalLayoutGroup* added = nullptr;
    if (axis == UIIndicatorAxis::Vertical) added = Existing<Engine::VerticalLayoutGroup>(container);
    else added = Existing<UI::UIHorizontalLayoutGroup>(container);
    if (settings) Write(*settings, *added);
    ContainerLayout = added;
  }

 protected:
  T& At(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _indicators.size())
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(index),
                                                "Index was out of range. Must be non-negative and less than the size of the collection.");
    return *_indicators[static_cast<std::size_t>(index)];
  }

 private:
  struct Settings {
    float spacing = 0;
    Engine::RectOffset padding;
    Engine::TextAnchor childAlignment{};
    bool childControlWidth = false, childControlHeight = false;
    bool childScaleWidth = false, childScaleHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
  };
  static Settings Read(const Engine::HorizontalOrVerticalLayoutGroup& group) {
    return {.spacing = group.spacing(),
            .padding = group.padding(),
            .childAlignment = group.childAlignment(),
            .childControlWidth = group.childControlWidth(),
            .childControlHeight = group.childControlHeight(),
            .childScaleWidth = group.childScaleWidth(),
            .childScaleHeight = group.childScaleHeight(),
            .childForceExpandWidth = group.childForceExpandWidth(),
            .childForceExpandHeight = group.childForceExpandHeight()};
  }
  static void Write(const Settings& s, Engine::HorizontalOrVerticalLayoutGroup& group) {
    group.SetSpacing(s.spacing);
    group.SetPadding(s.padding);
    group.SetChildAlignment(s.childAlignment);
    group.SetChildControlWidth(s.childControlWidth);
    group.SetChildControlHeight(s.childControlHeight);
    group.SetChildScaleWidth(s.childScaleWidth);
    group.SetChildScaleHeight(s.childScaleHeight);
    group.SetChildForceExpandWidth(s.childForceExpandWidth);
    group.SetChildForceExpandHeight(s.childForceExpandHeight);
  }
  template <class Group>
  static Engine::HorizontalOrVerticalLayoutGroup* Existing(Engine::GameObject& container) {
    if (auto found = container.GetComponent<Group>()) return found.get();
    return container.AddComponent<Group>().get();
  }
  Engine::GameObject& RequireContainer() const {
    auto container = Container.lock();
    if (!container || container->IsDestroyed())
      throw Engine::InvalidOperationException("The indicator view has no container.");
    return *container;
  }

  std::int32_t _previousIndex = 0;
  std::int32_t _currentIndex = 0;
};

}  // namespace Orvex::CollectionView

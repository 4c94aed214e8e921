#pragma once
// A dropdown whose entries are sorting rules: choosing an entry asks `Delegate` to sort section
// `groupIndex` by that rule, always in ascending order (the rules offered in dropdowns carry their
// own direction). Entry i shows setting i (its icon and its name in the current language) and
// stands for rule i; the value raised with onValueChanged is the entry's position.
//
// Order when it wakes (it replaces the dropdown's wake and runs it in the middle):
//   1. without settings the root is hidden and made inert at once, and nothing else happens (the
//      dropdown's own wake does not run);
//   2. the entries are built and set as one section, "sorting", so the dropdown's persistent
//      restore finds them;
//   3. the dropdown's wake (injection, list and root hidden, button hooked, stored row restored);
//   4. nothing restored: the initial rule's entry becomes current (none when the rule is not
//      listed), and so does the rule; restored: the restored row's rule is current;
//   5. the root is shown at once.
// No request is sent while waking. Choosing the entry of the current rule sends nothing; another
// entry sends one request. SetSorting (deprecated) applies a position, clamped to the entries, and
// always sends a request; on a dropdown without settings it does nothing.
//
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/collection-view/controls/SortableDropDownBaseSetting.h"
#include "framework/collection-view/controls/UIDropdown.h"
#include "framework/collection-view/views/ISortDescriptorListener.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"

namespace Orvex::CollectionView {

template <class T, class TCell = UIDropdownCell>
class SortableDropdownBase : public UIDropdown<TCell> {
 public:
  using Base = UIDropdown<TCell>;
  using Descriptor = std::shared_ptr<SortDescriptorDefinition<T>>;
  using Cell = typename Base::Cell;

  inline static const std::string kSectionKey = "sorting";

  // The rule currently chosen in the list.
  const Descriptor& currentDescriptorDefinition() const noexcept { return _currentDescriptorDefinition; }

  std::weak_ptr<ISortDescriptorListener<T>> Delegate;
  std::int32_t groupIndex = 0;
  // Editor data: "Definition" (rule i belongs to entry i), then "Settings" (entry i shows setting i).
  std::vector<Descriptor> _descriptorDefinition;
  Descriptor _initialSortDescriptorDefinition;
  // Deprecated: the rule last applied through SetSorting.
  Descriptor _activeDescriptorDefinition;
  std::vector<SortableDropDownBaseSetting> _sortableDropDownBaseSetting;

 protected:
  void Awake() override {
    if (_sortableDropDownBaseSetting.empty()) {
      if (Engine::CanvasGroup* root = this->_rootCanvasGroup.get()) UI::CanvasGroupExtensions::DisableCanvasGroup(*root, false);
      return;
    }
    auto entries = std::make_shared<std::vector<UIDropdownEntry>>();
    for (std::size_t i = 0; i < _sortableDropDownBaseSetting.size(); ++i) {
      const SortableDropDownBaseSetting& setting = _sortableDropDownBaseSetting[i];
      entries->push_back(UIDropdownEntry{.icon = setting.icon, .title = setting.name.GetLocalizedString(),
                                         .value = static_cast<std::int64_t>(i)});
    }
    auto data = std::make_shared<typename Base::DataSource>();
    data->Add(kSectionKey, std::move(entries));
    Base::Base::SetDataSource(std::move(data));
    Base::Awake();
    if (this->_currentSelectedIndexPath == IndexPath::empty && _initialSortDescriptorDefinition) {
      this->SetSelectedItem(PositionOf(_initialSortDescriptorDefinition));
      _currentDescriptorDefinition = _initialSortDescriptorDefinition;
    } else if (!(this->_currentSelectedIndexPath == IndexPath::empty) && this->_currentSelectedIndexPath.row >= 0 &&
               static_cast<std::size_t>(this->_currentSelectedIndexPath.row) < _descriptorDefinition.size()) {
      _currentDescriptorDefinition = _descriptorDefinition[static_cast<std::size_t>(this->_currentSelectedIndexPath.row)];
    }
    if (Engine::CanvasGroup* root = this->_rootCanvasGroup.get()) UI::CanvasGroupExtensions::EnableCanvasGroup(*root, false);
  }

  void DidSelectItem(Cell& cell, const IndexPath& indexPath) override {
    Base::DidSelectItem(cell, indexPath);
    // One section, so no header rows: the running index is the entry's position.
    const Descriptor& rule = RuleAt(indexPath.index);
    if (rule == _currentDescriptorDefinition) return;
    _currentDescriptorDefinition = rule;
    if (auto listener = Delegate.lock()) listener->Sort(rule, groupIndex, ascending);
  }

  // Deprecated. The position clamped to the entries becomes current and its rule is requested,
  // changed or not (`currentDescriptorDefinition` stays as it was).
  void SetSorting(std::int32_t index) {
    if (_sortableDropDownBaseSetting.empty()) return;  // no position to clamp to
    const auto max = static_cast<std::int32_t>(_sortableDropDownBaseSetting.size()) - 1;
    index = std::clamp(index, 0, max);
    _activeDescriptorDefinition = RuleAt(index);
    this->SetSelectedItem(index);
    if (auto listener = Delegate.lock()) listener->Sort(_activeDescriptorDefinition, groupIndex, ascending);
  }

  // Deprecated. 0 without an active rule, else its position (−1 when it is not listed).
  std::int32_t GetActiveIndex() const {
    if (!_activeDescriptorDefinition) return 0;
    return PositionOf(_activeDescriptorDefinition);
  }

 private:
  std::int32_t PositionOf(const Descriptor& rule) const {
    const auto found = std::find(_descriptorDefinition.begin(), _descriptorDefinition.end(), rule);
    return found == _descriptorDefinition.end() ? -1 : static_cast<std::int32_t>(found - _descriptorDefinition.begin());
  }

  // Fewer rules than settings is an error of the editor data.
  const Descriptor& RuleAt(std::int32_t position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _descriptorDefinition.size())
      throw Engine::ArgumentOutOfRangeException("index", std::to_string(position));
    return _descriptorDefinition[static_cast<std::size_t>(position)];
  }

  bool ascending = true;  // nothing changes it
  Descriptor _currentDescriptorDefinition;
};

}  // namespace Orvex::CollectionView

#pragma once
// The framework's dropdown: a button that shows the current entry and, when tapped, opens a list of
// entries grouped into titled sections (a header row per section when there are several). Choosing
// an entry makes it current, raises onValueChanged with its value and closes the list; a touch
// outside the open list closes it too. A persistent dropdown keeps the chosen row in the
// preferences under `_persistentPlayerPrefKey` and restores it when it wakes.
//
//   auto entries = std::make_shared<UIDropdown<>::DataSource>();
//   entries->Add("Tiers", std::make_shared<std::vector<UIDropdownEntry>>(tierEntries));
//   dropdown->SetDataSource(entries);        // the dictionary form: text keys have no default key
//   dropdown->SetSelectedItem(0, current);
//   CanvasGroupExtensions::EnableCanvasGroup(*dropdown->_rootCanvasGroup, true);  // hidden at wake
//
// Order when it wakes: the view's wake; injection (Constructor gets the preferences); the list
// closed (transparent, taking no touches) and the root transparent; the toggle added to the button's click; the stored row restored. A restore
// that finds no such row (no entries yet, a shorter list) leaves nothing current and the wake goes
// on.
// List states, by `_contentCanvasGroup`: closed (alpha 0, not interactable), opening (interactable,
// fading in, `_isOpening` set until the next outside event), open, closing (not interactable,
// fading out). The button toggles only at alpha 1 (close) or 0 (open); mid-fade it does nothing.
// Each frame while the list is interactable a touch that began inside the list keeps it open
// wherever it goes; any other touch, or a release of the primary mouse button, is an outside
// event: the first one after Open only clears `_isOpening`, the next closes the list.
// A choice, in order: the entry becomes current, onValueChanged, the cell's Release, the row's
// running index stored (persistent only), the list closes. Choosing the current entry again does
// all of it again.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Console.h"
#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/collection-view/controls/UIDropdownCurrenItem.h"
#include "framework/collection-view/controls/UIDropdownEntry.h"
#include "framework/collection-view/controls/UIDropdownHeader.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::CollectionView {

template <class TCell = UIDropdownCell>
class UIDropdown : public UICollectionView<std::string, UIDropdownEntry>, public Core::IInjectable {
  static_assert(std::is_base_of_v<UIDropdownCell, TCell>, "a dropdown's rows are UIDropdownCells");

 public:
  using Base = UICollectionView<std::string, UIDropdownEntry>;
  using Base::SetDataSource;

  // Raised with the value of each chosen entry.
  Engine::Event<std::int64_t> onValueChanged;

  // Injection method.
  void Constructor(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper) {
    _playerPrefWrapper = std::move(playerPrefWrapper);
  }

  // The entry in that section and row becomes current (no check: a path that holds no entry is an
  // ArgumentOutOfRangeException after the current path was set). The list is not reloaded.
  void SetSelectedItem(std::int32_t selectedSection, std::int32_t selectedIndex) {
    SetSelectedItem(IndexPath{.section = selectedSection, .row = selectedIndex, .index = 0, .type = UICollectionViewCellType::Cell});
  }

  // Then the root becomes visible. Text keys have no default section key: ArgumentNullException
  // before anything changes, so entries are given in the dictionary form.
  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) root->SetAlpha(1);
  }

  // Editor data: "Views" (all required), "Size", "Persistency".
  Engine::ComponentRef<UI::UIButton> _dropDownButton;
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<UIDropdownCurrenItem> _selected;
  float _itemHeight = 60;
  bool _isPersistent = false;
  std::string _persistentPlayerPrefKey;

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    Core::IInjectable::CollectInjectionMethods(methods);
    methods.Add(&UIDropdown::Constructor);
  }

  // A negative row does nothing.
  void SetSelectedItem(std::int32_t selectedIndex) {
    if (selectedIndex < 0) return;
    SetSelectedItem(IndexPath{.section = 0, .row = selectedIndex, .index = 0, .type = UICollectionViewCellType::Cell});
  }

  void Awake() override {
    Base::Awake();
    Core::InjectionUtils::HandleConstructorInjection(*this);
    // Closed from the start: the list counts as open while its group is interactable, and an
    // invisible list that still blocked rays would take the taps meant for what lies beneath it.
    if (Engine::CanvasGroup* content = _contentCanvasGroup.get()) UI::CanvasGroupExtensions::DisableCanvasGroup(*content, false);
    if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) root->SetAlpha(0);
    if (UI::UIButton* button = _dropDownButton.get()) {
      std::weak_ptr<UIDropdown> weak = SharedAs<UIDropdown>();
      _toggleListener = button->onClick.Add([weak] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Toggle();
      });
    }
    InitializePersistentState();
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (UI::UIButton* button = _dropDownButton.get(); button && _toggleListener) button->onClick.Remove(_toggleListener);
    _toggleListener = 0;
  }

  // Closing on an outside touch.
  void Update() override {
    Engine::CanvasGroup* content = _contentCanvasGroup.get();
    if (content == nullptr || !content->interactable()) return;
    const int touches = Engine::Input::touchCount();
    if (touches == 0 && !Engine::Input::GetMouseButtonUp(0)) {
      _inContext = false;
      return;
    }
    if (touches > 0) {
      const Engine::Touch touch = Engine::Input::GetTouch(0);
      const Engine::RectTransform* list = contentTransform.get();
      // The camera is the identity: a screen point is tested as it is.
      if (list != nullptr && touch.phase == Engine::TouchPhase::Began &&
          Engine::RectTransformUtility::RectangleContainsScreenPoint(*list, touch.position)) {
        _inContext = true;
        return;
      }
      if (_inContext) return;
    }
    _inContext = false;
    if (_isOpening) {
      _isOpening = false;
      return;
    }
    Close();
  }

  bool SectionHasHeader(std::int32_t) override { return _sections.size() > 1; }

  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override {
    const Engine::RectTransform* list = contentTransform.get();
    return {list ? list->rect().width : 0.0f, _itemHeight};
  }

  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& indexPath) override {
    if (indexPath.type == UICollectionViewCellType::Header) {
      auto header = Dequeue<UIDropdownHeader>(indexPath);
      if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= _sections.size())
        throw Engine::ArgumentOutOfRangeException("index", std::to_string(indexPath.section));
      if (header) header->Configure(_sections[static_cast<std::size_t>(indexPath.section)]);
      return header;
    }
    auto cell = Dequeue<TCell>(indexPath);
    if (!cell) return nullptr;
    const UIDropdownEntry entry = GetValue(indexPath);
    cell->Configure(entry.icon, entry.title);
    cell->SetSelected(indexPath == _currentSelectedIndexPath);
    return cell;
  }

  void WillSelectItem(Cell& cell, const IndexPath& indexPath) override {
    if (indexPath.type == UICollectionViewCellType::Header) return;
    AsRow(cell).Press();
  }

  void DidSelectItem(Cell& cell, const IndexPath& indexPath) override {
    if (indexPath.type == UICollectionViewCellType::Header) return;
    const UIDropdownEntry entry = GetValue(indexPath);
    SetSelectedItem(indexPath);
    onValueChanged.Raise(entry.value);
    AsRow(cell).Release();
    UpdatePersistentState(indexPath);
    Close();
  }

  void DidUnselectItem(Cell& cell, const IndexPath& indexPath) override {
    if (indexPath.type == UICollectionViewCellType::Header) return;
    AsRow(cell).Release();
  }

  IndexPath _currentSelectedIndexPath = IndexPath::empty;

 private:
  static TCell& AsRow(Cell& cell) {
    auto* row = dynamic_cast<TCell*>(&cell);
    if (row == nullptr) throw Engine::InvalidCastException();
    return *row;
  }

  void SetSelectedItem(const IndexPath& indexPath) {
    _currentSelectedIndexPath = indexPath;
    const UIDropdownEntry entry = GetValue(indexPath);
    if (UIDropdownCurrenItem* selected = _selected.get()) selected->Configure(entry.icon, entry.title);
  }

  void Toggle() {
    Engine::CanvasGroup* content = _contentCanvasGroup.get();
    if (content == nullptr) return;
    if (UI::Approximately(content->alpha(), 1)) Close();
    else if (UI::Approximately(content->alpha(), 0)) Open();
  }

  void Open() {
    ReloadData(true, _currentSelectedIndexPath, UICollectionViewScrollPosition::Center);
    if (Engine::CanvasGroup* content = _contentCanvasGroup.get()) UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*content, true, true);
    _isOpening = true;
  }

  void Close() {
    if (Engine::CanvasGroup* content = _contentCanvasGroup.get()) UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*content, false, true);
  }

  void InitializePersistentState() {
    if (!_isPersistent) return;
    const std::int32_t row = _playerPrefWrapper ? _playerPrefWrapper->GetInt(_persistentPlayerPrefKey) : 0;
    const IndexPath restored{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell};
    // A stored row that is not a row of the first section (no entries yet, a shorter list) is not
    // restored: nothing is current, and the wake goes on.
    if (!Exists(restored)) {
      Engine::Console::LogWarning("The dropdown has no row " + std::to_string(row) + " to restore for '" +
                                  _persistentPlayerPrefKey + "'.", this);
      return;
    }
    _currentSelectedIndexPath = restored;
    SetSelectedItem(restored);
  }

  void UpdatePersistentState(const IndexPath& indexPath) {
    if (!_isPersistent || !_playerPrefWrapper) return;
    _playerPrefWrapper->SetInt(_persistentPlayerPrefKey, indexPath.index);
  }

  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
  bool _isOpening = false;
  bool _inContext = false;
  Engine::Event<>::Token _toggleListener = 0;
};

}  // namespace Orvex::CollectionView

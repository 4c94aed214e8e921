#pragma once
// The game's list of players: a sortable collection view whose sections are positions, with
//   platoon tabs      `_groupByPlatoon`: a tab shows its platoon's positions present in the data,
//                     in the platoon's order, and the list goes back to its first page
//   location filter   SetLocationFilter: the current tab's positions (tab 0 on a view that does not
//                     group), then, for a location other than Unknown, only the items there; a
//                     position left without items keeps its section and header
//   comparing player  every cell configured afterwards compares with it (never cleared)
//   disabled players  the cell shows disabled; a tap publishes one low-priority toast (id: the
//                     view's instance id, text: the reason, asked when the toast is built) and
//                     nothing else
//   selection         a tap on an enabled item raises onPlayerSelected; with
//                     `_rememberLastSelectedPlayer` its index path becomes the starting path of
//                     the view's class, shared by every view of that class for the whole run
//   in-place changes  AddPlayers, RemovePlayers, RemovePlayer and UpdatePlayer change the full data
//                     (the caller's map and lists) and set it again, once at the end
// Setting the data sorts it, re-selects the current tab on a grouping view (so the location filter
// is applied again) and scrolls to the class's starting path (row clamped to its section), or to
// the first item. A view that does not group shows all of the new data until the next
// SetLocationFilter. Items that name a position the data lacks are skipped by every in-place
// change. Row sizes: the layout's inset width × 96, headers 70 high.
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/controls/SortableDropdownBase.h"
#include "framework/collection-view/engine/UICollectionViewLayout.h"
#include "framework/collection-view/views/BaseSortableDictionaryCollectionView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/players/data/Player.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "game/ui/dropdowns/VNT_UIDropdownCell.h"
#include "startup/OrvexSettings.h"

namespace VNT::UI {

// (owned-player id, reason shown when its disabled row is tapped)
using ExcludedPlayer = std::pair<std::int64_t, Engine::LocalizedString>;
using ExcludedPlayerList = std::vector<ExcludedPlayer>;

namespace internal {
// One remembered path per concrete view class name, for the whole run.
std::map<std::string, Orvex::CollectionView::IndexPath>& StartingIndexPaths();
// The class's name without namespace.
std::string ShortClassName(const std::type_info& type);
}  // namespace internal

template <class TBindable, class TCell, class THeader>
class BasePlayerCollectionView : public Orvex::CollectionView::BaseSortableDictionaryCollectionView<Players::Player::Position, TBindable> {
 public:
  using Position = Players::Player::Position;
  using Location = Players::UserPlayer::Location;
  using Base = Orvex::CollectionView::BaseSortableDictionaryCollectionView<Position, TBindable>;
  using typename Base::Cell;
  using typename Base::DataSource;
  using typename Base::ItemList;
  using typename Base::ItemListPtr;
  using Predicate = std::function<bool(const TBindable&)>;
  using IndexPath = Orvex::CollectionView::IndexPath;
  using CellType = Orvex::CollectionView::UICollectionViewCellType;

  Engine::Event<TBindable> onPlayerSelected;

  void SetDataSource(std::shared_ptr<DataSource> dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    AfterDataSet();
  }
  void SetDataSource(ItemListPtr dataSource) override {
    Base::SetDataSource(std::move(dataSource));
    AfterDataSet();
  }

  void AddPlayers(const std::vector<TBindable>& data) {
    DataSource& full = *this->_initialDatasource;
    for (const TBindable& item : data) {
      const Position key = GetKey(item);
      if (!full.ContainsKey(key)) full.Add(key, std::make_shared<ItemList>());
      full.At(key)->push_back(item);
    }
    SetDataSource(this->_initialDatasource);
  }

  // An item whose position the data lacks is skipped (the pair form's rule), so every removal of
  // the call reaches the screen.
  void RemovePlayers(const std::vector<TBindable>& data) {
    DataSource& full = *this->_initialDatasource;
    for (const TBindable& item : data) {
      const Position key = GetKey(item);
      if (!full.ContainsKey(key)) continue;
      RemoveMatching(full, key, GetById(item));
    }
    SetDataSource(this->_initialDatasource);
  }
  void RemovePlayers(const std::vector<std::pair<Position, std::int64_t>>& data) {
    DataSource& full = *this->_initialDatasource;
    for (const auto& [key, id] : data) {
      if (!full.ContainsKey(key)) continue;
      RemoveMatching(full, key, GetById(id));
    }
    SetDataSource(this->_initialDatasource);
  }
  void RemovePlayer(Position key, std::int64_t id) { RemovePlayers(std::vector<std::pair<Position, std::int64_t>>{{key, id}}); }

  // An item whose position or player the data lacks is skipped; the others are replaced in place.
  void UpdatePlayer(const std::vector<TBindable>& data) {
    DataSource& full = *this->_initialDatasource;
    for (const TBindable& item : data) {
      const ItemListPtr* list = full.Find(GetKey(item));
      if (list == nullptr || !*list) continue;
      const Predicate same = GetById(item);
      auto found = std::find_if((*list)->begin(), (*list)->end(), same);
      if (found == (*list)->end()) continue;
      *found = item;
    }
    SetDataSource(this->_initialDatasource);
  }

  void SetLocationFilter(Location location) {
    _location = location;
    SetActiveSectionsBasedOnTab(_currentTab);
    if (location == Location::Unknown) return;
    FilterDataSource([this, location](const TBindable& item) { return GetLocation(item) == location; });
    Base::UpdateDataSource(this->_dataSource);
  }

  void SetComparingPlayer(TBindable player) {
    _comparingBindable = std::move(player);
    _hasComparingBindable = true;
  }
  void SetExcludedPlayers(std::shared_ptr<ExcludedPlayerList> excludedPlayers) {
    _excludedPlayers = excludedPlayers ? std::move(excludedPlayers) : std::make_shared<ExcludedPlayerList>();
  }
  void ClearStartingIndexPath() { internal::StartingIndexPaths().erase(ClassName()); }

  // Where setting the data scrolls: the class's remembered path (else the first item), its row
  // clamped to the items of its section (0 when the section does not exist).
  IndexPath StartingIndexPath() const {
    IndexPath path{.section = 0, .row = 0, .index = 0, .type = CellType::Cell};
    const auto& remembered = internal::StartingIndexPaths();
    if (const auto found = remembered.find(ClassName()); found != remembered.end()) path = found->second;
    if (path.section >= 0 && static_cast<std::size_t>(path.section) < this->_sections.size()) {
      const auto n = static_cast<std::int32_t>(this->GetValuesInSection(path.section)->size());
      path.row = std::clamp(path.row, 0, std::max(n - 1, 0));
    } else {
      path.row = 0;
    }
    return path;
  }
  std::int32_t currentTab() const noexcept { return _currentTab; }
  Location location() const noexcept { return _location; }
  const std::shared_ptr<DataSource>& fullData() const noexcept { return this->_initialDatasource; }
  const std::shared_ptr<DataSource>& activeData() const noexcept { return this->_dataSource; }
  const std::vector<Position>& sections() const noexcept { return this->_sections; }

  // ---- Editor data ----------------------------------------------------------------------------
  bool _groupByPlatoon = false;
  Engine::ComponentRef<PlatoonTabBarView> _tabBarView;
  bool _hasSortableHeader = false;
  std::shared_ptr<Orvex::CollectionView::SortableDropdownBase<TBindable, VNT_UIDropdownCell>> _playerSortableDropDownView;
  bool _rememberLastSelectedPlayer = false;

 protected:
  virtual Location GetLocation(const TBindable& data) = 0;
  virtual Position GetKey(const TBindable& data) = 0;
  virtual Predicate GetById(const TBindable& data) = 0;
  virtual Predicate GetById(std::int64_t id) = 0;
  virtual bool IsDisabled(const TBindable& data) = 0;
  virtual Engine::LocalizedString GetDisabledReason(const TBindable& data) = 0;

  void Awake() override {
    Base::Awake();
    PlatoonTabBarView* tabs = _tabBarView.get();
    if (_hasSortableHeader && _playerSortableDropDownView)
      _playerSortableDropDownView->Delegate = this->template SharedAs<BasePlayerCollectionView>();
    if (tabs == nullptr) return;
    _previousOnTabSelected = tabs->onTabSelected;
    std::weak_ptr<BasePlayerCollectionView> weak = this->template SharedAs<BasePlayerCollectionView>();
    const bool group = _groupByPlatoon;
    tabs->onTabSelected = [weak, group, previous = _previousOnTabSelected](int tab) {
      if (previous) previous(tab);
      auto self = weak.lock();
      if (!self || self->isNullOrDestroyed()) return;
      if (group) self->HandleOnTabSelected(tab);
      self->OnTabSelected(tab);
    };
    _tabHooked = true;
  }

  void OnDestroy() override {
    Base::OnDestroy();
    if (PlatoonTabBarView* tabs = _tabBarView.get(); tabs && _tabHooked) tabs->onTabSelected = _previousOnTabSelected;
    _tabHooked = false;
  }

  bool SectionHasHeader(std::int32_t) override { return true; }

  std::shared_ptr<Cell> GetCellForIndexPath(const IndexPath& indexPath) override {
    if (indexPath.type == CellType::Header) {
      auto header = this->template Dequeue<THeader>(indexPath);
      if (header) header->Configure(this->_sections[static_cast<std::size_t>(indexPath.section)], indexPath, false);
      return header;
    }
    auto cell = this->template Dequeue<TCell>(indexPath);
    if (!cell) return cell;
    const TBindable item = this->GetValue(indexPath);
    const bool animate = this->_shouldAnimateAppearingCells();
    if (_hasComparingBindable) cell->Configure(item, _comparingBindable, indexPath, animate);
    else cell->Configure(item, indexPath, animate);
    cell->SetDisabled(IsDisabled(item));
    return cell;
  }

  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath& indexPath) override {
    float width = 0;
    if (Engine::RectTransform* content = this->contentTransform.get(); content && this->layout())
      width = this->layout()->GetDesiredInsetSize(*content);
    const float height = indexPath.type == CellType::Cell ? Startup::OrvexSettings::defaultCellHeight
                                                          : Startup::OrvexSettings::defaultHeaderHeight;
    return {width, height};
  }

  void DidSelectItem(Cell& cell, const IndexPath& indexPath) override {
    Base::DidSelectItem(cell, indexPath);
    if (indexPath.type != CellType::Cell) return;
    const TBindable item = this->GetValue(indexPath);
    if (IsDisabled(item)) {
      Orvex::Presentation::DisplayToastMessage message;
      message.id = std::to_string(this->GetInstanceID());
      std::weak_ptr<BasePlayerCollectionView> weak = this->template SharedAs<BasePlayerCollectionView>();
      message.builder = [weak, item](Orvex::Presentation::IToastView& toast) {
        if (auto self = weak.lock()) toast.SetText(self->GetDisabledReason(item), {});
      };
      Orvex::Core::MessageBus::Default()->Publish(message);
      return;
    }
    if (_rememberLastSelectedPlayer) internal::StartingIndexPaths().insert_or_assign(ClassName(), indexPath);
    onPlayerSelected.Raise(item);
  }

  // The shown data becomes a new map with the same keys and order, each list the items that pass.
  // Nothing is reloaded.
  void FilterDataSource(const Predicate& predicate) {
    auto filtered = std::make_shared<DataSource>();
    for (const auto& [key, list] : *this->_dataSource) {
      auto kept = std::make_shared<ItemList>();
      if (list)
        for (const TBindable& item : *list)
          if (predicate(item)) kept->push_back(item);
      filtered->Add(key, std::move(kept));
    }
    this->_dataSource = std::move(filtered);
  }

  // The reason of the first exclusion whose id is `id`; none when the list has none.
  const Engine::LocalizedString* FindExclusion(std::int64_t id) const {
    for (const auto& [excluded, reason] : *_excludedPlayers)
      if (excluded == id) return &reason;
    return nullptr;
  }

  TBindable _comparingBindable{};
  bool _hasComparingBindable = false;
  std::shared_ptr<ExcludedPlayerList> _excludedPlayers = std::make_shared<ExcludedPlayerList>();
  std::int32_t _currentTab = 0;
  Location _location = Location::Unknown;

 private:
  void AfterDataSet() {
    if (_groupByPlatoon)
      if (PlatoonTabBarView* tabs = _tabBarView.get()) tabs->SetSelectedTab(_currentTab, true);
    FocusOnStartingIndexPath();
  }

  void HandleOnTabSelected(int tab) {
    _currentTab = tab;
    SetActiveSectionsBasedOnTab(tab);
    SetLocationFilter(_location);
  }

  void OnTabSelected(int) {
    if (auto* scroll = this->scrollView.get()) scroll->ScrollToPage(0, false);
  }

  void SetActiveSectionsBasedOnTab(std::int32_t tab) {
    Players::Platoon platoon;
    switch (tab) {
      case 0: platoon = Players::Platoon::Offense; break;
      case 1: platoon = Players::Platoon::Defense; break;
      case 2: platoon = Players::Platoon::Special; break;
      default: return;
    }
    const auto& table = VNTUIConstants::positions();
    const auto found = table.find(platoon);
    this->SetActiveSections(found == table.end() ? std::vector<Position>{} : found->second);
  }

  void FocusOnStartingIndexPath() {
    this->ScrollToItem(StartingIndexPath(), Orvex::CollectionView::UICollectionViewScrollPosition::Center, false);
  }

  static void RemoveMatching(DataSource& full, Position key, const Predicate& matches) {
    const ItemListPtr& list = full.At(key);
    if (list) list->erase(std::remove_if(list->begin(), list->end(), matches), list->end());
    if (list && !list->empty()) return;
    DataSource rebuilt;
    for (const auto& [other, items] : full)
      if (other != key) rebuilt.Add(other, items);
    full = std::move(rebuilt);
  }

  std::string ClassName() const { return internal::ShortClassName(typeid(*this)); }

  std::function<void(int)> _previousOnTabSelected;
  bool _tabHooked = false;
};

}  // namespace VNT::UI

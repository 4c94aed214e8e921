#pragma once
// The roster screen's and the roster context's views, lists and rows.
//
// RosterView: a platoon tab bar over the roster list. DidLoadData(roster) sets the list's data,
// selects the current tab with notification (scroll to the top, SetFilter), then hands the full data
// to the tab bar and configures it. A tab selected while the list holds no data does nothing.
// SetFilter(tab) shows that platoon's positions in the platoon table's order (tab outside 0 to 2:
// ArgumentOutOfRangeException naming "tab"); SetPlatoon(platoon) only remembers the tab
// (ArgumentException for Unknown or another number). DidFailToLoadData shows the empty state.
//
// RosterCollectionView: sections keyed by position, each with a header; setting data or filtering
// never redraws (the automatic reload is off from wake); the host reloads. Rows are starters while
// row < the position's limit (a position without a limit: none, logged once). Move up / down swap
// a row with its neighbour in one animated batch; AutoOrder orders every position by
// primaryRating, highest first and stable, hides the content at once, reloads and fades it in
// (0.2 s, after 0.25 s). Moves and AutoOrder set isDirty; ResetIsDirty clears it. The shown
// sections share their lists with the full data, so GetDataSource returns what the user sees.
//
// RosterContextView: SetPlayer shows the chosen player on top (rank 1, not a starter);
// DidLoadData configures the header, fades it in (0.2 s) and lists the depth chart with its limit.
// Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/players/screens/roster/RosterPresenters.h"

namespace VNT::Players {

using RosterPath = Orvex::CollectionView::IndexPath;
using RosterMove = std::function<void(UserPlayerViewModelPtr, RosterPath)>;

class RosterCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<Player::Position> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Player::Position position, std::int32_t starters, RosterPath indexPath, bool shouldAnimate);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _positionTitleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _stat1LocalizeStringEvent;
  Engine::ComponentRef<Orvex::UI::UITextView> _stat2LocalizeStringEvent;
  Engine::ComponentRef<Orvex::UI::UITextView> _stat3LocalizeStringEvent;
  Engine::ComponentRef<Orvex::UI::UITextView> _startersTextView;
  Engine::LocalizedString _startersFormat;  // one argument: the starter count
  std::shared_ptr<PlayerLocalizedPositionCollection> _positionCollection;
  std::shared_ptr<PlayerLocalizedRatingTitleCollection> _rating1Titles;
  std::shared_ptr<PlayerLocalizedRatingTitleCollection> _rating2Titles;
  std::shared_ptr<PlayerLocalizedRatingTitleCollection> _rating3Titles;
};

class RosterCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<UserPlayerViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(UserPlayerViewModelPtr player, bool isStarter, RosterPath indexPath, bool canMoveUp, bool canMoveDown,
                 RosterMove onMoveUp, RosterMove onMoveDown, bool shouldAnimate);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> _bindableView;
  Engine::ComponentRef<Orvex::UI::UIButton> _upButton;
  Engine::ComponentRef<Engine::CanvasGroup> _upCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _downButton;
  Engine::ComponentRef<Engine::CanvasGroup> _downCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;
  Engine::LocalizedString _rankFormat;  // one argument: the rank from 1

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  RosterMove _onMoveUp;
  RosterMove _onMoveDown;
  Engine::Event<>::Token _upToken = 0;
  Engine::Event<>::Token _downToken = 0;
};

class RosterCollectionView : public Orvex::CollectionView::BaseCollectionView<Player::Position, UserPlayerViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<Player::Position, UserPlayerViewModelPtr>;
  using Base::SetDataSource;

  void SetStarterLimits(std::map<Player::Position, std::int32_t> starters) { _starters = std::move(starters); }
  // Every position of every tab, in the order the user sees.
  const DataSource& GetDataSource() const { return *_initialDatasource; }
  void AutoOrder();
  bool isDirty() const noexcept { return _isDirty; }
  void ResetIsDirty() noexcept { _isDirty = false; }
  void MoveUp(UserPlayerViewModelPtr player, RosterPath indexPath);
  void MoveDown(UserPlayerViewModelPtr player, RosterPath indexPath);
  std::int32_t StarterLimit(Player::Position position);

  Engine::Event<UserPlayerViewModelPtr> onPlayerSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;

 protected:
  void Awake() override;
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const RosterPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const RosterPath& indexPath) override;
  void DidSelectItem(Cell& cell, const RosterPath& indexPath) override;

 private:
  void Swap(const RosterPath& indexPath, std::int32_t targetRow);

  std::map<Player::Position, std::int32_t> _starters;
  std::set<Player::Position> _reportedWithoutLimit;
  bool _isDirty = false;
};

class RosterView : public Orvex::Presentation::BaseViewControllerView, public virtual IRosterView {
 public:
  enum class Tab : std::int32_t { Offense = 0, Defense = 1, Special = 2 };

  void DidLoadData(RosterByPosition roster) override;
  void DidFailToLoadData() override;
  void SetFilter(std::int32_t tab);
  void SetPlatoon(Platoon platoon);
  Tab tab() const noexcept { return _tab; }
  RosterCollectionView* collectionView() const { return _collectionView.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::PlatoonTabBarView> _tabBar;
  Engine::ComponentRef<RosterCollectionView> _collectionView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleTabSelected(int index);

  Tab _tab = Tab::Offense;
};

class RosterContextCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<UserPlayerViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(UserPlayerViewModelPtr player, bool isStarter, RosterPath indexPath, bool shouldAnimate);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UserPlayerBindableView> _bindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;
  Engine::LocalizedString _rankFormat;
};

class RosterContextCollectionView : public Orvex::CollectionView::BaseCollectionView<Player::Position, UserPlayerViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<Player::Position, UserPlayerViewModelPtr>;
  void SetStarterLimits(std::int32_t starters) noexcept { _starters = starters; }
  std::int32_t starters() const noexcept { return _starters; }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const RosterPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const RosterPath& indexPath) override;

 private:
  std::int32_t _starters = 0;
};

class RosterContextView : public Orvex::Presentation::BaseViewControllerView, public virtual IRosterContextView {
 public:
  void SetPlayer(UserPlayerViewModelPtr userPlayer);
  void DidLoadData(UserPlayerViewModelPtr userPlayer, std::vector<UserPlayerViewModelPtr> lineupPlayers,
                   std::int32_t starterLimits) override;
  void DidFailToLoadData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _headerCanvasGroup;
  Engine::ComponentRef<RosterCollectionViewHeader> _header;
  Engine::ComponentRef<RosterContextCollectionViewCell> _playerCell;
  Engine::ComponentRef<RosterContextCollectionView> _collectionView;
};

}  // namespace VNT::Players

namespace Orvex::CollectionView {
extern template class UICollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
extern template class internal::StatusCollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
extern template class BaseCollectionView<VNT::Players::Player::Position, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView

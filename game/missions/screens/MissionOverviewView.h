#pragma once
// The mission overview screen: one tab per Default collection that holds an unclaimed mission,
// the list of the chosen collection's missions, and the screen controller that claims a mission or
// follows its link.
//
//   tabs          "Missions.Order" (64-bit ids separated by ",", blanks allowed) intersected with
//                 the dictionary's keys; the collections with an unclaimed mission, the id listed
//                 last first, unlisted ones after in ascending id. `_keys` holds the tabs' ids
//                 first and the dictionary's keys at the slots past the tabs
//   first data    the tab of the collection the screen was opened on (when it is in `_keys`),
//                 else the first; the tab bar fades in at the end of the frame
//   list          one collection, reloaded centred on its first claimable mission (row 0 without)
//   cells         a group mission's row at the left edge, others inset by `_insetWidth`; the busy
//                 indicator lasts until the next reload
//   taps          busy: nothing; claimable: busy, then selected; group or claimed: reload only;
//                 otherwise selected. The controller claims a claimable mission with {"origin":
//                 the cell's rect}, opens a running mission's link as the second screen of the
//                 stack, closes this screen for a mission marked as linked without a link
//
// Left open and decided here: a refresh without collections before a first tab was chosen shows
// the empty list and keeps the screen uninitialised (no tab is chosen); an unreadable
// "Missions.Order" fails DidLoadData before anything changes (the first load shows the empty state
// through the presenter's failure path; the presenter logs a refresh's failure and the screen stays
// as it was). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/missions/presentation/MissionBindableViews.h"
#include "game/missions/screens/MissionOverviewPresenter.h"
#include "game/missions/screens/MissionTabBarButton.h"

namespace VNT::Missions {

// "Missions.Order" as ids; FormatException for an empty or malformed text.
std::vector<std::int64_t> ParseMissionsOrder(const std::string& text);

struct MissionOverviewTabs {
  std::vector<std::int64_t> tabs;  // the collections that get a tab, in tab order
  std::vector<std::int64_t> keys;  // the tabs' ids, then the dictionary's keys past them
};
MissionOverviewTabs BuildMissionOverviewTabs(const MissionsByCollection& models, const std::vector<std::int64_t>& order);

// The row a list opens on: its first claimable mission, else 0.
std::int32_t FirstClaimableRow(const std::vector<UserMissionViewModelPtr>& missions);

enum class MissionCellTap { Nothing, ClaimWithIndicator, Reload, Select };
MissionCellTap DecideMissionCellTap(const UserMissionViewModel& mission, bool isIndicatorEnabled);

enum class MissionSelection { Nothing, Claim, OpenLink, RemoveScreen };
MissionSelection DecideMissionSelection(const UserMissionViewModel& mission);

class MissionOverviewCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<UserMissionViewModelPtr> {
 public:
  void Configure(UserMissionViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void PrepareForReuse() override;
  void SetIndicatorEnabled(bool enabled);
  const UserMissionViewModelPtr& model() const noexcept { return _model; }

  // ---- Editor data ----
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<Engine::CanvasGroup> _claimableViewCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<UserMissionBindableView> _missionBindableView;
  Engine::ComponentRef<Orvex::Content::EntityReferencesBindableView> _rewardViewList;
  float _insetWidth = 120;
  bool isIndicatorEnabled = false;
};

class MissionOverviewCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int64_t, UserMissionViewModelPtr> {
 public:
  using Models = std::shared_ptr<MissionsByCollection>;
  using BaseCollectionView::SetDataSource;
  // Shows one collection of the dictionary; a collection not in it leaves the list as it was.
  void SetDataSource(Models dataSource, std::int64_t collectionId, std::int64_t missionId = -1);
  // The shown section's first mission of the model's content id is replaced and its cell made anew;
  // the dictionary's entry too.
  void ReplaceMission(const UserMissionViewModelPtr& model);
  void ReloadShownCollection() { SetDataSource(_originalDataSource, _collectionId); }

  std::function<void(const UserMissionViewModelPtr&, const Engine::Rect&)> onMissionSelected;
  std::function<void()> onMissionExpired;

  float _cellHeight = 200;
  Models _originalDataSource;
  std::int64_t _collectionId = -1;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void WillSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class MissionOverviewView : public Orvex::Presentation::BaseViewControllerView, public IMissionOverviewView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                   std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker);

  void DidLoadData(const MissionsByCollection& models) override;
  void DidFailToClaimMission(const UserMissionViewModelPtr& model) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  void SetMission(const UserMissionViewModelPtr& model);
  void SetMissionCollectionById(std::int64_t collectionId);
  void SetTabBarIndex(std::int32_t tabIndex);

  bool isInitialized() const noexcept { return _isInitialized; }
  const std::vector<std::int64_t>& keys() const noexcept { return _keys; }
  std::int32_t selectedTabIndex() const noexcept { return _selectedTabIndex; }

  // ---- Editor data ----
  Engine::ComponentRef<MissionOverviewCollectionView> collectionView;
  Engine::ComponentRef<Orvex::UI::UITabBar> _tabBarView;
  Engine::ComponentRef<Engine::CanvasGroup> _tabBarViewCanvasGroup;
  Engine::ComponentRef<MissionTabBarButton> _tabBarButton;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;

 private:
  void ShowTabBar();

  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::vector<std::int64_t> _keys;
  std::int32_t _selectedTabIndex = -1;
  std::int64_t _openAtMissionCollectionId = -1;
  std::int64_t _openAtMission = -1;
  bool _isInitialized = false;
};

class MissionViewModelOverviewViewController
    : public Orvex::Presentation::ViewController<MissionOverviewView, IMissionOverviewView, IMissionOverviewPresenter> {
  using Base = Orvex::Presentation::ViewController<MissionOverviewView, IMissionOverviewView, IMissionOverviewPresenter>;

 public:
  void ViewDidLoad() override;
  void OnMissionSelected(const UserMissionViewModelPtr& mission, const Engine::Rect& origin);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace VNT::Missions

/*
 * Shows missions grouped by collection, with a tab for each collection that still has an unclaimed
 * mission, and turns taps into claims or navigation. The controller hands the route's target to
 * the view before it starts the load; DidLoadData then orders the tabs, rebuilds their buttons and
 * gives the dictionary to the list, which shows one collection at a time. A tap is judged first in
 * the list by DecideMissionCellTap, then in the controller by DecideMissionSelection. The
 * collection id the view remembers keeps the list on the same collection across refreshes.
 */
#include "game/missions/screens/MissionOverviewView.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Missions {
namespace {

// Strips spaces and tabs only. The result points into the caller's characters, so it must not
// outlive them.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The route's "id": a number or its text; anything else reads -1.
std::int64_t CollectionIdOf(const Orvex::Core::Value* value) {
  if (!value || value->IsNull()) return -1;
  // The two integer types are told apart first because a value is read with As under the exact
  // type it holds; whatever is left is read as text.
  if (value->Type() == Engine::TypeOf<std::int64_t>()) return value->As<std::int64_t>();
  if (value->Type() == Engine::TypeOf<std::int32_t>()) return value->As<std::int32_t>();
  const std::string_view text = Trim(value->StringView());
  std::int64_t id = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a number that fits: " 12 " gives 12, while "12a", an empty text or an
  // overflowing number gives -1, which the view takes as no collection asked for.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? id : -1;
}

}  // namespace

// Reads a comma-separated list such as "3, 7" into 3 and 7, in the order written and with
// duplicates kept; BuildMissionOverviewTabs drops those. One bad piece refuses the whole text, so
// the caller gets either the full list or an exception.
std::vector<std::int64_t> ParseMissionsOrder(const std::string& text) {
  std::vector<std::int64_t> ids;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = Trim(std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // An empty piece counts as unreadable, so "1,,2" and "1,2," throw just as "1,x" does.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
      throw Engine::FormatException("\"Missions.Order\" is not a list of integers: \"" + text + "\"");
    ids.push_back(id);
    // The return sits after the push so that the last piece, which has no comma behind it, is
    // still taken.
    if (comma == std::string::npos) return ids;
    start = comma + 1;
  }
}

MissionOverviewTabs BuildMissionOverviewTabs(const MissionsByCollection& models, const std::vector<std::int64_t>& order) {
  MissionOverviewTabs result;
  for (const auto& [collectionId, missions] : models) result.keys.push_back(collectionId);
  std::vector<std::int64_t> tabOrder;
  // Keeps the configured ids that have data, each at its first place; ids without missions and
  // repeats would otherwise shift the places used for sorting.
  for (std::int64_t id : order)
    if (std::find(result.keys.begin(), result.keys.end(), id) != result.keys.end() &&
        std::find(tabOrder.begin(), tabOrder.end(), id) == tabOrder.end())
      tabOrder.push_back(id);
  const auto place = [&](std::int64_t id) -> std::int64_t {
    const auto found = std::find(tabOrder.begin(), tabOrder.end(), id);
    return found == tabOrder.end() ? -1 : found - tabOrder.begin();
  };
  // A collection gets a tab only while it holds an unclaimed mission. Its list is therefore never
  // empty, which DidLoadData relies on when it takes the front mission for the title.
  for (const auto& [collectionId, missions] : models)
    if (std::any_of(missions.begin(), missions.end(), [](const UserMissionViewModelPtr& m) { return m && !m->isClaimed(); }))
      result.tabs.push_back(collectionId);
  // Higher places come first: with the order 3,7 and tabs 3, 5 and 7, the places are 0, -1 and 1,
  // and the tabs become 7, 3, 5. Unlisted collections share -1, and the stable sort leaves them at
  // the end by ascending id.
  std::stable_sort(result.tabs.begin(), result.tabs.end(), [&](std::int64_t a, std::int64_t b) { return place(a) > place(b); });
  // Lines the front of keys up with the tabs, so that a tab's index also finds its collection id
  // in SetTabBarIndex. The index stays in range because the tabs are a subset of the models.
  for (std::size_t i = 0; i < result.tabs.size(); ++i) result.keys[i] = result.tabs[i];
  return result;
}

// Row 0 stands both for a claimable first mission and for none at all, an empty list included, so
// the result alone does not prove that something can be claimed.
std::int32_t FirstClaimableRow(const std::vector<UserMissionViewModelPtr>& missions) {
  for (std::size_t i = 0; i < missions.size(); ++i)
    if (missions[i] && missions[i]->isClaimable()) return static_cast<std::int32_t>(i);
  return 0;
}

MissionCellTap DecideMissionCellTap(const UserMissionViewModel& mission, bool isIndicatorEnabled) {
  // The indicator test comes first: while a cell is busy with its claim, further taps on it do
  // nothing.
  if (isIndicatorEnabled) return MissionCellTap::Nothing;
  // Tested before the group check, so a claimable group mission is claimed, and only one not yet
  // claimable falls through to Reload.
  if (mission.isClaimable()) return MissionCellTap::ClaimWithIndicator;
  if ((mission.content && mission.content->isGroup) || mission.isClaimed()) return MissionCellTap::Reload;
  return MissionCellTap::Select;
}

// Says what the controller does with a mission the list passed on. The states are tested before
// the link, so a claimable mission is claimed even if it has a deep link.
MissionSelection DecideMissionSelection(const UserMissionViewModel& mission) {
  if (mission.isClaimed()) return MissionSelection::Nothing;
  if (mission.isClaimable()) return MissionSelection::Claim;
  const auto& definition = mission.content ? mission.content->definition : nullptr;
  if (!definition || !definition->hasDeeplink) return MissionSelection::Nothing;
  // A definition that declares a deep link but holds none closes the mission screen instead of
  // opening another.
  return definition->deeplink ? MissionSelection::OpenLink : MissionSelection::RemoveScreen;
}

// ---- Cell ----------------------------------------------------------------------------------------

void MissionOverviewCollectionViewCell::Configure(UserMissionViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                  bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  if (auto* bindable = _missionBindableView.get()) bindable->Bind(model);
  if (auto* rewards = _rewardViewList.get(); rewards && model->content) rewards->Bind(model->content->entities);
  ApplyStyles(model->isClaimable() ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  if (auto* content = _contentRectTransform.get()) {
    const bool group = model->content && model->content->isGroup;
    // Group missions start at the left edge and others are indented by _insetWidth. The offset is
    // written in both cases because a reused cell may still carry the other kind's indent.
    content->SetOffsetMin({group ? 0.0f : _insetWidth, content->offsetMin().y});
  }
}

void MissionOverviewCollectionViewCell::PrepareForReuse() {
  BaseCollectionViewCell::PrepareForReuse();
  // A recycled cell would otherwise keep the busy flag of its earlier mission, and
  // DecideMissionCellTap would ignore taps on the new one.
  SetIndicatorEnabled(false);
}

void MissionOverviewCollectionViewCell::SetIndicatorEnabled(bool enabled) {
  // The flag changes at once while the indicator is asked for with a delay of 0.2, so a second tap
  // is already ignored before anything is seen.
  isIndicatorEnabled = enabled;
  auto* indicator = _indicator.get();
  if (enabled) {
    if (indicator) indicator->SetEnabledWithDelay(0.2f);
    if (auto* group = _claimableViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, false, false);
  } else if (indicator) {
    indicator->SetDisabled();
  }
}

// ---- List ----------------------------------------------------------------------------------------

void MissionOverviewCollectionView::Awake() {
  BaseCollectionView::Awake();
  // SetDataSource reloads itself, centred on the first claimable mission.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

void MissionOverviewCollectionView::SetDataSource(Models dataSource, std::int64_t collectionId, std::int64_t) {
  // Stored before the early returns, so a collection id that is not found still leaves the
  // dictionary ready for SetTabBarIndex to choose from later. In that case the rows on screen stay
  // as they were.
  _originalDataSource = dataSource;
  if (!dataSource) return;
  const auto found = dataSource->find(collectionId);
  if (found == dataSource->end()) return;
  // The list works on its own copy of the vector, which is why ReplaceMission has to write to the
  // copy and to the dictionary.
  auto list = std::make_shared<ItemList>(found->second);
  const std::int32_t row = FirstClaimableRow(*list);
  BaseCollectionView::SetDataSource(std::move(list));
  Orvex::CollectionView::IndexPath initial;
  initial.row = row;
  initial.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
  ReloadData(true, initial, Orvex::CollectionView::UICollectionViewScrollPosition::Center);
}

// Puts a mission in place of the entry with the same content id, first in the shown rows and then
// in the dictionary behind the tabs. A mission that matches nothing is ignored, not added.
void MissionOverviewCollectionView::ReplaceMission(const UserMissionViewModelPtr& model) {
  if (!model || !model->content) return;
  const auto sameContent = [&](const UserMissionViewModelPtr& entry) { return entry && entry->content && entry->content->id == model->content->id; };
  if (this->_dataSource && this->SectionCount() > 0) {
    auto& items = *this->GetValuesInSection(0);
    const auto found = std::find_if(items.begin(), items.end(), sameContent);
    if (found != items.end()) {
      *found = model;
      Orvex::CollectionView::IndexPath path;
      path.row = static_cast<std::int32_t>(found - items.begin());
      path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
      // Redraws just this row, so the rest of the list is not reloaded.
      ReloadItem(path);
    }
  }
  // Without this second write, switching to another tab and back would bring the old entry up
  // again from the dictionary.
  if (_originalDataSource && model->content->collection) {
    auto entry = _originalDataSource->find(model->content->collection->id);
    if (entry != _originalDataSource->end()) {
      auto found = std::find_if(entry->second.begin(), entry->second.end(), sameContent);
      if (found != entry->second.end()) *found = model;
    }
  }
}

std::shared_ptr<MissionOverviewCollectionView::Cell> MissionOverviewCollectionView::GetCellForIndexPath(
    const Orvex::CollectionView::IndexPath& indexPath) {
  auto cell = Dequeue<MissionOverviewCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 MissionOverviewCollectionView::SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) {
  float width = 0;
  // Without a content transform or a layout the width stays 0; the height is the same for each
  // cell.
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) width = layout()->GetDesiredInsetSize(*content);
  return {width, _cellHeight};
}

void MissionOverviewCollectionView::WillSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  auto* missionCell = dynamic_cast<MissionOverviewCollectionViewCell*>(&cell);
  const auto& mission = missionCell ? missionCell->model() : nullptr;
  // Only a linked, unclaimed mission on an idle cell dips on press.
  if (!mission || missionCell->isIndicatorEnabled || mission->isClaimed() || !mission->content || !mission->content->definition ||
      !mission->content->definition->deeplink)
    return;
  BaseCollectionView::WillSelectItem(cell, indexPath);
}

void MissionOverviewCollectionView::DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) {
  BaseCollectionView::DidSelectItem(cell, indexPath);
  auto* missionCell = dynamic_cast<MissionOverviewCollectionViewCell*>(&cell);
  if (!missionCell || !missionCell->model()) return;
  // Holds its own pointer to the mission, because the callbacks below can lead to a redraw that
  // gives the cell another model.
  const auto mission = missionCell->model();
  Engine::Rect origin{};
  if (auto* transform = Engine::RectTransform::Of(missionCell->GetGameObject())) origin = transform->rect();
  switch (DecideMissionCellTap(*mission, missionCell->isIndicatorEnabled)) {
    case MissionCellTap::Nothing:
      return;
    case MissionCellTap::ClaimWithIndicator:
      // Switched on before the callback: if the claim fails straight away, the redraw that ends
      // the busy state then comes after the indicator, not before it.
      missionCell->SetIndicatorEnabled(true);
      if (onMissionSelected) onMissionSelected(mission, origin);
      return;
    case MissionCellTap::Reload:
      ReloadShownCollection();
      return;
    case MissionCellTap::Select:
      if (onMissionSelected) onMissionSelected(mission, origin);
      return;
  }
}

// ---- Screen view ---------------------------------------------------------------------------------

void MissionOverviewView::Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                                      std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
  _remoteConfigCollection = std::move(remoteConfigCollection);
  _timestampTicker = std::move(timestampTicker);
}

void MissionOverviewView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) { methods.Add(&MissionOverviewView::Constructor); }

void MissionOverviewView::Awake() {
  BaseViewControllerView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  // The bar starts invisible and is faded in by ShowTabBar once the first tab has been chosen.
  if (auto* group = _tabBarViewCanvasGroup.get()) group->SetAlpha(0);
  if (auto* bar = _tabBarView.get()) {
    // The bar's callback holds the view weakly, so it neither keeps the view alive nor calls into
    // one that is gone.
    std::weak_ptr<MissionOverviewView> weak = SharedAs<MissionOverviewView>();
    bar->onTabSelected = [weak](int index) {
      if (auto self = weak.lock()) self->SetTabBarIndex(index);
    };
  }
}

void MissionOverviewView::DidLoadData(const MissionsByCollection& models) {
  // Read first: an unreadable order changes nothing.
  const std::string order = _remoteConfigCollection ? _remoteConfigCollection->GetValue<std::string>("Missions.Order") : std::string();
  const auto tabs = BuildMissionOverviewTabs(models, ParseMissionsOrder(order));
  _keys = tabs.keys;
  // The list keeps the dictionary for later tab changes, while the caller's may be a temporary, as
  // in the presenter's Refresh; hence the shared copy.
  auto shared = std::make_shared<MissionsByCollection>(models);
  auto* list = collectionView.get();
  // Before a tab is chosen the remembered id may be -1, and the call then just stores the
  // dictionary. On later loads it is the open tab's collection, so the refreshed missions appear
  // without a tab change.
  if (list) list->SetDataSource(shared, _openAtMissionCollectionId);

  auto* bar = _tabBarView.get();
  if (bar) bar->DestroyAllTabButtons();
  auto* buttonTemplate = _tabBarButton.get();
  for (std::size_t i = 0; bar && buttonTemplate && buttonTemplate->GetGameObject() && i < tabs.tabs.size(); ++i) {
    const auto& missions = models.at(tabs.tabs[i]);
    auto object = Engine::Instantiate(*buttonTemplate->GetGameObject(), bar->GetGameObject());
    auto button = object->GetComponent<MissionTabBarButton>();
    if (!button) continue;
    button->ShowTitle(true);
    const auto& first = missions.front();
    if (first && first->content && first->content->collection && first->content->collection->definition)
      button->SetTitle(first->content->collection->definition->nameLocalizedSting);
    button->SetClaimable(std::any_of(missions.begin(), missions.end(), [](const UserMissionViewModelPtr& m) { return m && m->isClaimable(); }));
    button->Configure();
    bar->AddTabButton(button.get());
  }

  // Choosing the first tab and fading in the bar happen once; a later refresh ends here and does
  // not send the player back to the starting tab.
  if (_isInitialized) return;
  if (_keys.empty()) {
    // Nothing to choose a first tab from: the empty list, and the choice waits for data.
    if (list) list->ShowEmptyState();
    return;
  }
  _isInitialized = true;
  // With keys 7, 3, 5, a requested 3 opens index 1, while -1 or an unknown 9 opens the first key,
  // 7. The search below cannot miss, as openAt is always taken from or found in the keys.
  const bool known = _openAtMissionCollectionId != -1 && std::find(_keys.begin(), _keys.end(), _openAtMissionCollectionId) != _keys.end();
  const std::int64_t openAt = known ? _openAtMissionCollectionId : _keys.front();
  SetTabBarIndex(static_cast<std::int32_t>(std::find(_keys.begin(), _keys.end(), openAt) - _keys.begin()));
  ShowTabBar();
}

void MissionOverviewView::ShowTabBar() {
  std::weak_ptr<MissionOverviewView> weak = SharedAs<MissionOverviewView>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    // The index is read when the coroutine runs, so a tab change made earlier in the same frame is
    // respected.
    if (auto* bar = self->_tabBarView.get()) bar->SetSelectedTab(self->_selectedTabIndex, true);
    if (auto* group = self->_tabBarViewCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::ShowCanvasGroup(*group, true);
  }));
}

void MissionOverviewView::SetTabBarIndex(std::int32_t tabIndex) {
  // An unchanged index ends here, so a bar that reports its own selection back does not reload the
  // list.
  if (tabIndex == _selectedTabIndex || tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= _keys.size()) return;
  _selectedTabIndex = tabIndex;
  const std::int64_t collectionId = _keys[static_cast<std::size_t>(tabIndex)];
  // Remembered so that the next DidLoadData fills the list with this collection again.
  _openAtMissionCollectionId = collectionId;
  if (auto* list = collectionView.get()) {
    list->_collectionId = collectionId;
    list->SetDataSource(list->_originalDataSource, collectionId);
  }
}

void MissionOverviewView::SetMission(const UserMissionViewModelPtr& model) {
  if (!model || !model->content || !model->content->collection) return;
  // Once the first tab is chosen, the target switches tabs directly, and a collection without a
  // key leaves the current tab open. Before that it is only noted, for DidLoadData to use when the
  // missions arrive.
  if (_isInitialized) {
    const auto found = std::find(_keys.begin(), _keys.end(), model->content->collection->id);
    if (found != _keys.end()) SetTabBarIndex(static_cast<std::int32_t>(found - _keys.begin()));
    return;
  }
  _openAtMissionCollectionId = model->content->collection->id;
  _openAtMission = model->id;
}

void MissionOverviewView::SetMissionCollectionById(std::int64_t collectionId) {
  if (_isInitialized) {
    const auto found = std::find(_keys.begin(), _keys.end(), collectionId);
    if (found != _keys.end()) SetTabBarIndex(static_cast<std::int32_t>(found - _keys.begin()));
    return;
  }
  _openAtMissionCollectionId = collectionId;
}

void MissionOverviewView::DidFailToClaimMission(const UserMissionViewModelPtr& model) {
  // The mission is put back in its own place: the point is the redraw of its row, which ends the
  // busy state the tap began.
  if (auto* list = collectionView.get()) list->ReplaceMission(model);
}

void MissionOverviewView::DidLoadNoData() {
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

void MissionOverviewView::DidFailToLoadData() {
  if (auto* list = collectionView.get()) list->ShowEmptyState();
}

// ---- Screen controller ---------------------------------------------------------------------------

void MissionViewModelOverviewViewController::Awake() {
  Base::Awake();
  auto* screenView = view.get();
  auto* list = screenView ? screenView->collectionView.get() : nullptr;
  if (!list) return;
  std::weak_ptr<MissionViewModelOverviewViewController> weak = SharedAs<MissionViewModelOverviewViewController>();
  list->onMissionSelected = [weak](const UserMissionViewModelPtr& mission, const Engine::Rect& origin) {
    if (auto self = weak.lock()) self->OnMissionSelected(mission, origin);
  };
  list->onMissionExpired = [weak] {
    // An expired mission starts a full load, which filters by the current time again.
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->LoadDataAsync().Forget();
  };
}

void MissionViewModelOverviewViewController::OnDestroy() {
  if (auto* screenView = view.get())
    if (auto* list = screenView->collectionView.get()) {
      // The callbacks are dropped before the base tears the screen down, so the list cannot call a
      // controller that is being destroyed.
      list->onMissionSelected = nullptr;
      list->onMissionExpired = nullptr;
    }
  Base::OnDestroy();
}

void MissionViewModelOverviewViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  auto* screenView = view.get();
  const auto& routeContext = context();
  // The target must be set before the load starts, because the first DidLoadData picks its tab
  // from it. A "mission" entry wins over "id"; with neither, the id reads -1 and the first tab
  // opens.
  if (screenView && routeContext) {
    const Orvex::Core::Value* mission = routeContext->Find("mission");
    if (mission && !mission->IsNull()) {
      screenView->SetMission(mission->As<UserMissionViewModelPtr>());
    } else {
      screenView->SetMissionCollectionById(CollectionIdOf(routeContext->Find("id")));
    }
  }
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void MissionViewModelOverviewViewController::OnMissionSelected(const UserMissionViewModelPtr& mission, const Engine::Rect& origin) {
  if (!mission) return;
  switch (DecideMissionSelection(*mission)) {
    case MissionSelection::Nothing:
      return;
    case MissionSelection::Claim: {
      auto claimContext = std::make_shared<Orvex::Core::Dictionary>();
      claimContext->Set("origin", Orvex::Core::Value(std::make_shared<Engine::Rect>(origin)));
      if (_presenter) _presenter->ClaimMissionAsync(mission, claimContext).Forget();
      return;
    }
    case MissionSelection::OpenLink: {
      const auto link = mission->content->definition->deeplink;
      std::weak_ptr<MissionViewModelOverviewViewController> weak = SharedAs<MissionViewModelOverviewViewController>();
      // The controller arrives through a callback, by which time this screen may be closed; hence
      // the weak pointer and the checks on the navigation. The link is captured too, as its
      // presentation mode is read there.
      link->CreateViewController(
          [weak, link](std::shared_ptr<Orvex::Presentation::UIViewController> created) {
            auto self = weak.lock();
            if (!self || !created) return;
            auto navigation = self->navigationController.lock();
            if (!navigation || navigation->allViewControllers().empty()) return;
            created->presentationMode = link->presentationMode;
            created->SetContext(std::make_shared<Orvex::Core::Dictionary>());
            // Keeps just the root below the new screen: a stack of root, missions becomes root,
            // created, so going back does not return to the missions. The emptiness check above
            // protects front().
            navigation->Set({navigation->allViewControllers().front(), created}, true);
          },
          std::make_shared<Orvex::Core::Dictionary>());
      return;
    }
    case MissionSelection::RemoveScreen:
      if (auto navigation = navigationController.lock())
        navigation->Remove(SharedAs<MissionViewModelOverviewViewController>(), true);
      return;
  }
}

}  // namespace VNT::Missions

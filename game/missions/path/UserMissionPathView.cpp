/*
 * Fills the mission path screen with data and routes its input. DidLoadData takes the lanes in: it
 * binds the current mission in the header, has the over view copy one cell per lane entry from its
 * templates, then sizes the scroll content from the width the over view worked out. At the end of
 * that frame the over view scrolls to the node to open on and the details panel is bound to it.
 * Purchases and panel buttons travel the other way, through callbacks set in AddListeners and
 * cleared in RemoveListeners, to the controller, which calls its presenter or opens a link.
 * Single-node updates rely on `_cells` and `_dataSource` using the same column index within a
 * lane.
 */
#include "game/missions/path/UserMissionPathView.h"

#include <optional>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/collection-view/engine/UIScrollViewScrollExtensions.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/shop/presentation/EntityPresentationViews.h"

namespace VNT::Missions::Path {
namespace {

// ---- Copies of cell templates ------------------------------------------------------------------
// A copied component keeps its references as they were: the cell's parts would still be the
// template's. Each part of the template's own tree is pointed at the same component of the copy
// (same child path, same place among the object's components); parts outside the tree are kept.

std::optional<std::vector<std::size_t>> ChildPath(const Engine::GameObject& root, const Engine::GameObject* object) {
  // Walks up from the object and inserts each sibling index at the front, so the result reads from
  // the root down: the second child of the root's first child gives {0, 1}. The root itself gives
  // an empty path, which still counts as found. An object outside the tree climbs to null and
  // gives nullopt.
  std::vector<std::size_t> path;
  while (object && object != &root) {
    path.insert(path.begin(), object->GetSiblingIndex());
    object = object->Parent();
  }
  if (object != &root) return std::nullopt;
  return path;
}

// Matches by position, not by name, so it has to run while the copy still has the template's child
// order and component order.
template <class T>
void Repoint(std::shared_ptr<T>& part, const Engine::GameObject& original, Engine::GameObject& copy) {
  if (!part || !part->GetGameObject()) return;
  const Engine::GameObject& owner = *part->GetGameObject();
  const auto path = ChildPath(original, &owner);
  if (!path) return;
  Engine::GameObject* target = &copy;
  // Once a step finds no child, `target` stays null for the rest of the path and the part ends up
  // null instead of pointing into the template.
  for (std::size_t index : *path) target = target ? target->GetChild(index) : nullptr;
  // The component's index on its object tells apart two components of the same type. If the part
  // is not in the list, `slot` stops at the list's size.
  std::size_t slot = 0;
  while (slot < owner.Components().size() && owner.Components()[slot].get() != part.get()) ++slot;
  part = target && slot < target->Components().size() ? std::dynamic_pointer_cast<T>(target->Components()[slot]) : nullptr;
}

// A cell field that refers to something inside the template's tree needs its own line here, or the
// copy goes on driving the template's part.
void RepointParts(UserMissionPathNodeCell& cell, const Engine::GameObject& original, Engine::GameObject& copy) {
  Repoint(cell._bindableView, original, copy);
  // The nested views come after `_bindableView` itself: until that is repointed it is still the
  // template's, and these writes would change the template.
  if (cell._bindableView) {
    Repoint(cell._bindableView->_missionBindableView, original, copy);
    Repoint(cell._bindableView->_userMissionBindableView, original, copy);
  }
  Repoint(cell._line, original, copy);
  Repoint(cell._button, original, copy);
  Repoint(cell._productButton, original, copy);
  Repoint(cell._unlockAnimationSequenceController, original, copy);
}

// Being noreturn lets ContainerOf end in this call without returning a value.
[[noreturn]] void BadDirection(Direction direction) {
  throw Engine::ArgumentOutOfRangeException("Direction", std::to_string(static_cast<std::int32_t>(direction)));
}

// A missing cell, or one without a rect, counts as zero wide, so the content size can still be
// worked out.
float WidthOf(const std::shared_ptr<UserMissionPathNodeCell>& cell) {
  if (Engine::IsNullOrDestroyed(cell) || !cell->GetGameObject()) return 0;
  const auto* transform = Engine::RectTransform::Of(cell->GetGameObject());
  return transform ? transform->rect().width : 0;
}

// The first node of the first lane (Bottom, Middle, Top) that passes `test`, with its column.
template <class TTest>
std::optional<std::pair<UserMissionPathNodeViewModelPtr, std::size_t>> FirstNode(const UserMissionPathLanes& lanes, TTest test) {
  // One lane is searched to its end before the next, so a match in column 9 of the first lane
  // beats one in column 0 of the second. Null entries are never passed to `test` but still count
  // as columns.
  for (const auto& [direction, lane] : lanes.lanes())
    for (std::size_t column = 0; column < lane.size(); ++column)
      if (lane[column] && test(*lane[column])) return std::make_pair(lane[column], column);
  return std::nullopt;
}

// Three full searches in falling priority: a mission ready to claim, then one in progress, then an
// empty node that has a product. A claimable mission in the last lane therefore beats an active
// one in the first. IsEmpty must be tested before `userMission` is dereferenced.
std::optional<std::pair<UserMissionPathNodeViewModelPtr, std::size_t>> FindOpening(const UserMissionPathLanes& lanes) {
  if (auto claimable = FirstNode(lanes, [](const UserMissionPathNodeViewModel& node) {
        return !node.IsEmpty() && node.userMission->isClaimable();
      }))
    return claimable;
  if (auto active = FirstNode(lanes, [](const UserMissionPathNodeViewModel& node) {
        return !node.IsEmpty() && !node.userMission->isCompleted() && !node.userMission->isClaimable();
      }))
    return active;
  return FirstNode(lanes, [](const UserMissionPathNodeViewModel& node) { return node.IsEmpty() && node.HasProduct(); });
}

}  // namespace

// The last cell has its own width and no spacing after it. With cells 270 wide, spacing 10, 5
// entries, paddings 20 and 30 and a last cell of 300, the result is 280 * 4 + 50 + 300 = 1470.
// Zero entries return early, because the unsigned `middleEntries - 1` would wrap to a huge number.
float PathContentWidth(float centerCellWidth, float spacing, std::size_t middleEntries, float paddingLeft, float paddingRight,
                       float lastCellWidth) {
  if (middleEntries == 0) return paddingLeft + paddingRight;
  return (centerCellWidth + spacing) * static_cast<float>(middleEntries - 1) + paddingLeft + paddingRight + lastCellWidth;
}

// Makes the same choice as the over view's opening scroll, without the column; null when no node
// qualifies.
UserMissionPathNodeViewModelPtr FindOpeningNode(const UserMissionPathLanes& lanes) {
  auto found = FindOpening(lanes);
  return found ? found->first : nullptr;
}

// Takes the first non-empty node of the middle lane, even if its mission is already completed. The
// side lanes are not considered.
UserMissionViewModelPtr CurrentMissionOf(const UserMissionPathLanes& lanes) {
  for (const auto& node : lanes.at(Direction::Middle))
    if (node && !node->IsEmpty()) return node->userMission;
  return nullptr;
}

// Searches from the end and skips gaps: in {A, B, null} node B decides, and if B has no rewards
// the result is null even when A has some. Of several rewards the first is used.
Orvex::Content::EntityReferenceViewModelPtr FinalRewardOf(const UserMissionPathLanes& lanes) {
  const auto& middle = lanes.at(Direction::Middle);
  for (auto node = middle.rbegin(); node != middle.rend(); ++node) {
    if (!*node) continue;
    // The last main-lane node decides: without rewards there is no final reward to show.
    const auto& mission = (*node)->mission;
    if (!mission || !mission->entities || mission->entities->empty()) return nullptr;
    return mission->entities->front();
  }
  return nullptr;
}

// ---- Over view -----------------------------------------------------------------------------------

Engine::RectTransform* UserMissionPathOverView::ContainerOf(Direction direction) const {
  // The result may be null when a lane's transform is not set; CopyOf then puts the copy under the
  // over view's own object.
  switch (direction) {
    case Direction::Middle:
      return _center.get();
    case Direction::Top:
      return _top.get();
    case Direction::Bottom:
      return _bottom.get();
  }
  BadDirection(direction);
}

std::shared_ptr<UserMissionPathNodeCell> UserMissionPathOverView::CopyOf(const UserMissionPathNodeCell& cellTemplate, Direction direction) {
  // Looked up first, so a bad direction throws before the template is touched.
  Engine::RectTransform* container = ContainerOf(direction);
  Engine::GameObject* original = cellTemplate.GetGameObject();
  if (!original) return nullptr;
  // Copied asleep so the copy wakes with its own parts.
  const bool wasActive = original->ActiveSelf();
  original->SetActive(false);
  auto copy = Engine::Instantiate(*original, container ? container->GetGameObject() : GetGameObject());
  // The template gets its former state back at once, since later cells are copied from it too.
  original->SetActive(wasActive);
  auto cell = copy->GetComponent<UserMissionPathNodeCell>();
  if (cell) RepointParts(*cell, *original, *copy);
  copy->SetActive(true);
  return cell;
}

// The special templates depend on the lane: `isLast` matters only in the middle lane, `isFirst`
// only in the side lanes. A top node that is last but not first gets the center cell.
void UserMissionPathOverView::CreateCell(const UserMissionPathNodeViewModelPtr& node) {
  std::shared_ptr<UserMissionPathNodeCell> cellTemplate;
  switch (node->direction) {
    case Direction::Middle:
      cellTemplate = node->isLast ? _userMissionPathOverViewLastCell : _userMissionPathOverViewCenterCell;
      break;
    case Direction::Top:
      cellTemplate = node->isFirst ? _userMissionPathOverViewTopCell : _userMissionPathOverViewCenterCell;
      break;
    case Direction::Bottom:
      cellTemplate = node->isFirst ? _userMissionPathOverViewBottomCell : _userMissionPathOverViewCenterCell;
      break;
    default:
      BadDirection(node->direction);
  }
  std::shared_ptr<UserMissionPathNodeCell> cell;
  if (!Engine::IsNullOrDestroyed(cellTemplate)) cell = CopyOf(*cellTemplate, node->direction);
  if (cell) cell->Configure(node, onNodeTapped, onVirtualPurchase);
  // Pushed even when null, so that a cell's index remains its node's column.
  _cells[node->direction].push_back(cell);
}

void UserMissionPathOverView::Configure(UserMissionPathLanesPtr lanes) {
  // Null lanes become an empty set, so the code below and later lookups can dereference
  // `_dataSource`.
  _dataSource = lanes ? std::move(lanes) : std::make_shared<UserMissionPathLanes>();
  for (Direction direction : {Direction::Middle, Direction::Top, Direction::Bottom}) {
    for (const auto& node : _dataSource->at(direction)) {
      if (node) {
        CreateCell(node);
      } else {
        // A gap takes up a place as well: in {A, null, C} the filler keeps C at index 2, both in
        // `_cells` and in the row on screen.
        std::shared_ptr<UserMissionPathNodeCell> filler;
        if (!Engine::IsNullOrDestroyed(_emptyCell)) filler = CopyOf(*_emptyCell, direction);
        _cells[direction].push_back(filler);
      }
    }
  }
  const Engine::RectOffset padding = _horizontalLayoutGroup ? _horizontalLayoutGroup->padding() : Engine::RectOffset{};
  const float spacing = _horizontalLayoutGroup ? _horizontalLayoutGroup->spacing() : 0;
  const auto* own = GetGameObject() ? Engine::RectTransform::Of(GetGameObject()) : nullptr;
  // The width follows the number of middle lane entries, gaps included, and is measured on the
  // templates rather than on the copies. Without a layout group, padding and spacing count as
  // zero.
  _preferredContentSize = {PathContentWidth(WidthOf(_userMissionPathOverViewCenterCell), spacing, _dataSource->at(Direction::Middle).size(),
                                            static_cast<float>(padding.left), static_cast<float>(padding.right),
                                            WidthOf(_userMissionPathOverViewLastCell)),
                           own ? own->rect().height : 0};
  // The scroll waits because DidLoadData sets the content's width only after this method returns;
  // scrolling now would work with the old width. The weak pointer covers a view that is gone by
  // then.
  std::weak_ptr<UserMissionPathOverView> weak = SharedAs<UserMissionPathOverView>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    if (auto self = weak.lock()) self->ScrollToMission();
  }));
}

// Matches by mission id, not by pointer, so a different view model of the same mission finds its
// cell. `column` is written only when the mission is found.
std::shared_ptr<UserMissionPathNodeCell> UserMissionPathOverView::CellOf(const UserMissionPathNodeViewModelPtr& node,
                                                                         std::size_t* column) const {
  if (!node) return nullptr;
  // Checked before `_dataSource` is used: a lane that has no cells yet ends the search here.
  const auto lane = _cells.find(node->direction);
  if (lane == _cells.end()) return nullptr;
  const auto& nodes = _dataSource->at(node->direction);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] && nodes[i]->MissionId() == node->MissionId()) {
      if (column) *column = i;
      return i < lane->second.size() ? lane->second[i] : nullptr;
    }
  return nullptr;
}

void UserMissionPathOverView::UnlockNode(const UserMissionPathNodeViewModelPtr& node) {
  std::size_t column = 0;
  // The cell is given the entry held in `_dataSource`, not the argument, so the new state has to
  // be in that entry before this call.
  if (auto cell = CellOf(node, &column); cell && !Engine::IsNullOrDestroyed(cell)) cell->UnlockNode(_dataSource->at(node->direction)[column]);
}

void UserMissionPathOverView::UpdateNode(const UserMissionPathNodeViewModelPtr& node) {
  std::size_t column = 0;
  if (auto cell = CellOf(node, &column); cell && !Engine::IsNullOrDestroyed(cell)) cell->UpdateNode(_dataSource->at(node->direction)[column]);
}

void UserMissionPathOverView::ScrollToMission() {
  // When no node qualifies, nothing scrolls and `onNodeScrolledTo` is not called.
  if (auto found = FindOpening(*_dataSource)) ScrollTo(found->first, found->second);
}

void UserMissionPathOverView::ScrollTo(const UserMissionPathNodeViewModelPtr& node, std::size_t column) {
  std::weak_ptr<UserMissionPathOverView> weak = SharedAs<UserMissionPathOverView>();
  auto scrolled = [weak, node] {
    auto self = weak.lock();
    if (self && self->onNodeScrolledTo) self->onNodeScrolledTo(node);
  };
  // The target is the middle lane's cell in the node's column, whichever lane the node is in: a
  // top node in column 3 scrolls to middle column 3. The callback still receives the node itself.
  const auto& middle = _cells[Direction::Middle];
  const auto& cell = column < middle.size() ? middle[column] : nullptr;
  const auto* target = !Engine::IsNullOrDestroyed(cell) && cell->GetGameObject() ? Engine::RectTransform::Of(cell->GetGameObject()) : nullptr;
  if (Engine::IsNullOrDestroyed(_uiScrollView) || !target || !_uiScrollView->content.get()) {
    scrolled();  // nothing to scroll: the panel still opens on the node
    return;
  }
  Orvex::CollectionView::UIScrollViewScrollExtensions::ScrollTo(*_uiScrollView, *target, Orvex::CollectionView::UIScrollViewScrollPosition::Center,
                                                                true, 0.3f, Engine::Ease::OutQuad, scrolled);
}

// ---- View ------------------------------------------------------------------------------------------

void UserMissionPathView::AddListeners() {
  BaseViewControllerView::AddListeners();
  auto* over = _userMissionPathOverView.get();
  if (!over) return;
  // The callbacks hold the view weakly, so one left in the over view neither keeps the view alive
  // nor calls it after it is gone.
  std::weak_ptr<UserMissionPathView> weak = SharedAs<UserMissionPathView>();
  over->onVirtualPurchase = [weak](const UserMissionPathNodeViewModelPtr& node, const Orvex::Economy::ProductViewModelPtr& product,
                                   std::int64_t priceId) {
    auto self = weak.lock();
    // The view's own callback is read when the purchase happens, so the controller may set it
    // before or after this method runs.
    if (self && self->onVirtualPurchase) self->onVirtualPurchase(node, product, priceId);
  };
  over->onNodeTapped = [weak](const UserMissionPathNodeViewModelPtr& node) {
    if (auto self = weak.lock()) self->HandleOnNodeTapped(node);
  };
  over->onNodeScrolledTo = [weak](const UserMissionPathNodeViewModelPtr& node) {
    if (auto self = weak.lock()) self->HandleOnNodeScrolled(node);
  };
}

void UserMissionPathView::RemoveListeners() {
  if (auto* over = _userMissionPathOverView.get()) {
    over->onVirtualPurchase = nullptr;
    over->onNodeTapped = nullptr;
    over->onNodeScrolledTo = nullptr;
  }
  BaseViewControllerView::RemoveListeners();
}

void UserMissionPathView::HandleOnNodeTapped(const UserMissionPathNodeViewModelPtr& node) {
  if (onMissionTapped) onMissionTapped(node);
  if (!Engine::IsNullOrDestroyed(contextView)) contextView->Bind(node);
}

// Binds the panel as a tap does but leaves `onMissionTapped` alone, since the player tapped
// nothing.
void UserMissionPathView::HandleOnNodeScrolled(const UserMissionPathNodeViewModelPtr& node) {
  if (!Engine::IsNullOrDestroyed(contextView)) contextView->Bind(node);
}

void UserMissionPathView::DidLoadData(const Lanes& lanes) {
  if (!lanes) return;
  // Also called when there is no current mission, with null.
  if (!Engine::IsNullOrDestroyed(_userMissionBindableView)) _userMissionBindableView->Bind(CurrentMissionOf(*lanes));
  if (auto* over = _userMissionPathOverView.get()) {
    // Has to come before `preferredContentSize` is read, because Configure computes it.
    over->Configure(lanes);
    if (auto* content = _contentRectTransform.get())
      content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, over->preferredContentSize().x);
  }
  if (auto reward = FinalRewardOf(*lanes); reward && !Engine::IsNullOrDestroyed(_entityReferenceScrollIndicatorView))
    _entityReferenceScrollIndicatorView->SetEntityReference(reward);
}

void UserMissionPathView::DidClaimMission(const Node& node) {
  if (auto* over = _userMissionPathOverView.get()) over->UpdateNode(node);
}

// Refreshes the cell just as a successful claim does, from the node's entry in `_dataSource`.
void UserMissionPathView::DidFailToClaimMission(const Node& node) {
  if (auto* over = _userMissionPathOverView.get()) over->UpdateNode(node);
}

void UserMissionPathView::DidUnlockNode(const Node& node) {
  if (auto* over = _userMissionPathOverView.get()) over->UnlockNode(node);
  // Binds the panel to the unlocked node whichever node it showed before; DidUpdateNode calls the
  // panel's UpdateNode instead.
  if (!Engine::IsNullOrDestroyed(contextView)) contextView->Bind(node);
}

void UserMissionPathView::DidUpdateNode(const Node& node) {
  if (auto* over = _userMissionPathOverView.get()) over->UpdateNode(node);
  if (!Engine::IsNullOrDestroyed(contextView)) contextView->UpdateNode(node);
}

void UserMissionPathView::DidClaimFinalReward() {
  if (_lastRewardClaimedAnimationSequenceController) _lastRewardClaimedAnimationSequenceController->Play();
}

// ---- Screen controller -----------------------------------------------------------------------------

void UserMissionPathViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const auto& routeContext = context();
  const Orvex::Core::Value* entry = routeContext ? routeContext->Find("MissionCollectionViewModel") : nullptr;
  // The type is compared before the value is read as a collection. A missing, null or differently
  // typed entry ends here and no load starts.
  if (!entry || entry->IsNull() || entry->Type() != Engine::TypeOf<MissionCollectionViewModel>()) return;
  const auto collection = entry->As<MissionCollectionViewModelPtr>();
  // Only the collection's id is taken from the route, and the load is not awaited.
  if (collection && _presenter) _presenter->LoadDataAsync(collection->id).Forget();
}

void UserMissionPathViewController::AddListeners() {
  Base::AddListeners();
  std::weak_ptr<UserMissionPathViewController> weak = SharedAs<UserMissionPathViewController>();
  // One handler serves both purchase routes: the panel's product button, and a node cell's, which
  // arrives through the over view and the view.
  auto purchase = [weak](const UserMissionPathNodeViewModelPtr& node, const Orvex::Economy::ProductViewModelPtr& product, std::int64_t priceId) {
    if (auto self = weak.lock()) self->HandleOnVirtualPurchase(node, product, priceId);
  };
  auto* screenView = view.get();
  if (!screenView) return;
  if (auto* panel = screenView->contextView.get()) {
    panel->onClaimMission = [weak](const UserMissionPathNodeViewModelPtr& node) {
      if (auto self = weak.lock()) self->HandleOnMissionTapped(node);
    };
    panel->onDeeplinkMission = [weak](const UserMissionPathNodeViewModelPtr& node) {
      if (auto self = weak.lock()) self->HandleOnDeeplinkMission(node);
    };
    panel->onVirtualPurchase = purchase;
  }
  screenView->onVirtualPurchase = purchase;
}

// Clears the callbacks before the base class removes its own, the reverse of the order in
// AddListeners.
void UserMissionPathViewController::RemoveListeners() {
  if (auto* screenView = view.get()) {
    if (auto* panel = screenView->contextView.get()) {
      panel->onClaimMission = nullptr;
      panel->onDeeplinkMission = nullptr;
      panel->onVirtualPurchase = nullptr;
    }
    screenView->onVirtualPurchase = nullptr;
  }
  Base::RemoveListeners();
}

// Reached from the panel's `onClaimMission`, not from a tap on a node of the trail.
void UserMissionPathViewController::HandleOnMissionTapped(const UserMissionPathNodeViewModelPtr& node) {
  if (_presenter) _presenter->DidTapMissionAsync(node).Forget();
}

void UserMissionPathViewController::HandleOnDeeplinkMission(const UserMissionPathNodeViewModelPtr& node) {
  // A null node, mission or definition all end up as a null `definition`, so the check below
  // covers every case.
  const auto& definition = node && node->mission ? node->mission->definition : nullptr;
  // A mission marked as linked whose link is missing has nowhere to go either.
  if (!definition || !definition->hasDeeplink || !definition->deeplink) return;
  if (auto navigation = navigationController.lock()) navigation->Open(definition->deeplink, nullptr, true, {}, false);
}

// Passes the purchase on unchanged and does not wait for it; without a presenter nothing happens.
void UserMissionPathViewController::HandleOnVirtualPurchase(const UserMissionPathNodeViewModelPtr& node,
                                                            const Orvex::Economy::ProductViewModelPtr& product, std::int64_t priceId) {
  if (_presenter) _presenter->BuyProductVirtualAsync(node, product, priceId).Forget();
}

}  // namespace VNT::Missions::Path

#pragma once
// The mission path screen: the trail (over view) of three lanes of node cells in a horizontal
// scroll area, the header with the player's current mission, the final-reward indicator and the
// node details panel; the screen controller wires the panel's and the cells' requests to the
// presenter.
//
//   trail width    (centre cell + spacing) × (main-lane entries − 1) + left + right padding + last cell
//   header         the user mission of the first owned main-lane node; none without one
//   final reward   the first reward of the last main-lane node (trailing empty slots skipped); a
//                  node without rewards shows none
//   opening        at the end of the frame that laid the trail out, the first lane in the order
//                  Bottom, Middle, Top holding a claimable node, else an active one, else a locked
//                  node with a product of its own; the main-lane cell of its column is centred
//                  (0.3 s, out-quad), then the details panel opens on it. None: no scroll, no panel
//   taps           a cell opens the panel and sends nothing; the panel's claim goes to the
//                  presenter, "go" opens the mission's link (animated, not forced), purchases of
//                  the panel and of the cells go to the presenter
//
// Cells are made once, when the data arrives, as copies of the templates; afterwards they are only
// updated or unlocked with the node the shared lanes now hold at their position. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Vector2.h"
#include "engine/core/Component.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/missions/path/UserMissionPathNodeContextView.h"
#include "game/missions/path/UserMissionPathPresenter.h"
#include "game/missions/presentation/MissionBindableViews.h"

namespace VNT::Shop {
class EntityReferenceScrollIndicatorView;
}

namespace VNT::Missions::Path {

// (centre cell width + spacing) × (main-lane entries − 1) + left + right padding + last cell width;
// a trail without main-lane entries is as wide as its padding.
float PathContentWidth(float centerCellWidth, float spacing, std::size_t middleEntries, float paddingLeft, float paddingRight,
                       float lastCellWidth);

// The node the trail opens on (see the file comment), or none.
UserMissionPathNodeViewModelPtr FindOpeningNode(const UserMissionPathLanes& lanes);

// The header's user mission and the final reward, read from the main lane.
UserMissionViewModelPtr CurrentMissionOf(const UserMissionPathLanes& lanes);
Orvex::Content::EntityReferenceViewModelPtr FinalRewardOf(const UserMissionPathLanes& lanes);

class UserMissionPathOverView : public Engine::Component {
 public:
  void Configure(UserMissionPathLanesPtr lanes);
  void UnlockNode(const UserMissionPathNodeViewModelPtr& node);
  void UpdateNode(const UserMissionPathNodeViewModelPtr& node);
  void ScrollToMission();

  Engine::Vector2 preferredContentSize() const noexcept { return _preferredContentSize; }
  const std::vector<std::shared_ptr<UserMissionPathNodeCell>>& cells(Direction direction) const { return _cells.at(direction); }

  NodeCallback onNodeTapped;
  NodeCallback onNodeScrolledTo;
  NodePurchaseCallback onVirtualPurchase;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::CollectionView::UIScrollView> _uiScrollView;
  std::shared_ptr<Engine::RectTransform> _center;
  std::shared_ptr<Engine::RectTransform> _top;
  std::shared_ptr<Engine::RectTransform> _bottom;
  std::shared_ptr<UserMissionPathNodeCell> _emptyCell;
  std::shared_ptr<UserMissionPathNodeCell> _userMissionPathOverViewCenterCell;
  std::shared_ptr<UserMissionPathNodeCell> _userMissionPathOverViewLastCell;
  std::shared_ptr<UserMissionPathNodeCell> _userMissionPathOverViewTopCell;
  std::shared_ptr<UserMissionPathNodeCell> _userMissionPathOverViewBottomCell;
  std::shared_ptr<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;

 private:
  Engine::RectTransform* ContainerOf(Direction direction) const;
  std::shared_ptr<UserMissionPathNodeCell> CopyOf(const UserMissionPathNodeCell& cellTemplate, Direction direction);
  void CreateCell(const UserMissionPathNodeViewModelPtr& node);
  void ScrollTo(const UserMissionPathNodeViewModelPtr& node, std::size_t column);
  // The cell showing the node of that mission in the node's lane, with its position; none when absent.
  std::shared_ptr<UserMissionPathNodeCell> CellOf(const UserMissionPathNodeViewModelPtr& node, std::size_t* column) const;

  std::map<Direction, std::vector<std::shared_ptr<UserMissionPathNodeCell>>> _cells{
      {Direction::Bottom, {}}, {Direction::Middle, {}}, {Direction::Top, {}}};
  UserMissionPathLanesPtr _dataSource = std::make_shared<UserMissionPathLanes>();
  Engine::Vector2 _preferredContentSize{};
};

class UserMissionPathView : public Orvex::Presentation::BaseViewControllerView, public IUserMissionPathView {
 public:
  void AddListeners() override;
  void RemoveListeners() override;

  void DidLoadData(const Lanes& lanes) override;
  void DidClaimMission(const Node& node) override;
  void DidFailToClaimMission(const Node& node) override;
  void DidUnlockNode(const Node& node) override;
  void DidUpdateNode(const Node& node) override;
  void DidClaimFinalReward() override;
  void DidFailToBuyProduct() override {}

  void HandleOnNodeTapped(const UserMissionPathNodeViewModelPtr& node);
  void HandleOnNodeScrolled(const UserMissionPathNodeViewModelPtr& node);

  NodeCallback onMissionTapped;       // the screen controller does not attach to it
  NodePurchaseCallback onVirtualPurchase;  // the cells' purchases

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<UserMissionPathOverView> _userMissionPathOverView;
  std::shared_ptr<Engine::RectTransform> _contentRectTransform;
  std::shared_ptr<UserMissionBindableView> _userMissionBindableView;
  std::shared_ptr<Shop::EntityReferenceScrollIndicatorView> _entityReferenceScrollIndicatorView;
  std::shared_ptr<Engine::IAnimationSequenceController> _lastRewardClaimedAnimationSequenceController;
  std::shared_ptr<UserMissionPathNodeContextView> contextView;
};

class UserMissionPathViewController
    : public Orvex::Presentation::ViewController<UserMissionPathView, IUserMissionPathView, IUserMissionPathPresenter> {
  using Base = Orvex::Presentation::ViewController<UserMissionPathView, IUserMissionPathView, IUserMissionPathPresenter>;

 public:
  // The route's collection under "MissionCollectionViewModel"; without one nothing is loaded.
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnMissionTapped(const UserMissionPathNodeViewModelPtr& node);
  void HandleOnDeeplinkMission(const UserMissionPathNodeViewModelPtr& node);
  void HandleOnVirtualPurchase(const UserMissionPathNodeViewModelPtr& node, const Orvex::Economy::ProductViewModelPtr& product,
                               std::int64_t priceId);
};

}  // namespace VNT::Missions::Path

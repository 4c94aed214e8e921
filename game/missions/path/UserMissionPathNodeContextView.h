#pragma once
// The node details panel: the node's views and three buttons, by node state:
//
//   owned and claimable      claim only, style Highlighted
//   owned and claimed        no button
//   owned and in progress    "go" and purchase, both live
//   locked                   "go" live, purchase shown but not interactable
//
// The claim and "go" buttons raise their callback with the bound node and hide the panel; the
// purchase names the bound node itself. A horizontal swipe or the close button hides it. Binding
// shows it (a 0.2 s in-out-sine fade); UpdateNode rebinds only for the node of the same mission.
// One per screen, hidden until bound. Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "framework/economy/presentation/OrvexProductButton.h"
#include "framework/ui/buttons/OrvexButton.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/controls/UISwipeDetector.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/path/UserMissionPathNodeCell.h"

namespace VNT::Missions::Path {

class UserMissionPathNodeContextView : public Engine::Component {
 public:
  void Show();
  void Hide();
  void HideIndicators();
  void Bind(UserMissionPathNodeViewModelPtr node);
  void UpdateNode(const UserMissionPathNodeViewModelPtr& node);

  const UserMissionPathNodeViewModelPtr& node() const noexcept { return _node; }
  bool isShown() const noexcept { return _isShown; }
  Orvex::UI::StyleBootstrap::State styleState() const noexcept { return _styleState; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<UserMissionPathBindableView> _bindableView;
  std::shared_ptr<Orvex::UI::UISwipeDetector> _swipeDetector;
  std::shared_ptr<Engine::CanvasGroup> _rootCanvasGroup;
  std::shared_ptr<Orvex::UI::StyleBootstrap> _styleBootstrap;
  std::shared_ptr<Orvex::UI::OrvexButton> claimButton;
  std::shared_ptr<Orvex::UI::OrvexButton> deeplinkButton;
  std::shared_ptr<Orvex::Economy::OrvexProductButton> productButton;
  std::shared_ptr<Orvex::UI::UIButton> _closeButton;
  NodeCallback onClaimMission;
  NodeCallback onDeeplinkMission;
  NodePurchaseCallback onVirtualPurchase;

 protected:
  void Awake() override;

 private:
  void Fade(bool shown);

  UserMissionPathNodeViewModelPtr _node;
  bool _isShown = false;
  Orvex::UI::StyleBootstrap::State _styleState = Orvex::UI::StyleBootstrap::State::Default;
};

}  // namespace VNT::Missions::Path

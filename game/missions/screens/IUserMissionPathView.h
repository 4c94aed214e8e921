#pragma once
// The mission path screen's view contract, here so the screens that open the path (the collection
// overview, the mission toasts) route to it without standing on the path library. The node and
// lane types are the path's own; only shared pointers to them cross this contract.
#include <memory>

#include "framework/ui/contracts/IView.h"

namespace VNT::Missions::Path {
struct UserMissionPathNodeViewModel;
class UserMissionPathLanes;
}  // namespace VNT::Missions::Path

namespace VNT::Missions {

class IUserMissionPathView : public virtual Orvex::Presentation::IView {
 public:
  using Node = std::shared_ptr<Path::UserMissionPathNodeViewModel>;
  using Lanes = std::shared_ptr<Path::UserMissionPathLanes>;

  virtual void DidLoadData(const Lanes& lanes) = 0;
  virtual void DidClaimMission(const Node& node) = 0;
  virtual void DidFailToClaimMission(const Node& node) = 0;
  virtual void DidUnlockNode(const Node& node) = 0;
  virtual void DidUpdateNode(const Node& node) = 0;
  virtual void DidClaimFinalReward() = 0;
  virtual void DidFailToBuyProduct() = 0;
};

}  // namespace VNT::Missions

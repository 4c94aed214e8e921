#pragma once
// Carried by every screen that hands the player a reward, so listeners can tell when one closes
// (the app review prompt waits for such a close). No members.

namespace VNT::Progression {

class IRewardClaimViewController {
 public:
  virtual ~IRewardClaimViewController() = default;
};

}  // namespace VNT::Progression

#pragma once
// The player reveal's screen: a reward overlay over the reveal presenter. When its view loads it asks
// the presenter for the route context's "UserEntityReference"; the view's walk-out completion goes to
// the presenter's Continue, subscribed with the view and removed when the screen is destroyed.
// Main thread.
#include "game/packs/presentation/PlayerReveal.h"

namespace VNT::Players {

class PlayerRevealViewController
    : public Packs::BaseRewardOverlayViewController<Packs::PlayerRevealView, Packs::IPlayerRevealView, Packs::IPlayerRevealPresenter> {
  using Base = Packs::BaseRewardOverlayViewController<Packs::PlayerRevealView, Packs::IPlayerRevealView, Packs::IPlayerRevealPresenter>;

 public:
  void ViewDidLoad() override;

 protected:
  void OnDestroy() override;

 private:
  void HandleOnCompletion(UserPlayerViewModelPtr model);

  std::weak_ptr<Packs::PlayerRevealView> _subscribed;
  Engine::Event<UserPlayerViewModelPtr>::Token _completionToken = 0;
};

}  // namespace VNT::Players

#pragma once
// The trail of the profile's navigation-bar item: tier points gained fly from the screen centre,
// with the profile content raised above the screen while they fly.
//
//   TierPointsChangedMessage   DidUpdateAmount(tierPointsGained, an empty context)
//   trail started / finished   the content to the front (its canvas overrides sorting on the
//                              item definition's foregroundLayer at order 100, its group ignores
//                              parent groups) / back (no override, defaultLayer, order 1, parent
//                              groups respected)
//   AnimateAmount(p, n, done)  the progress bar follows a 64-bit value from p to n over
//                              _amountAnimationDuration seconds (no callback, not animated), then
//                              done; the tween dies with the view's object, done with it
//
// Main thread.
#include <cstdint>
#include <functional>

#include "game/profile/screens/BaseTrailTweenView.h"
#include "game/progression/logic/TierMessages.h"
#include "game/progression/presentation/UserNavigationBarItemView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace VNT::Profile {

class ProfileTrailTweenView : public BaseTrailTweenView,
                              public Orvex::Core::ISubscriber<Progression::TierPointsChangedMessage>,
                              public Progression::ITierPointsTrailView {
 public:
  float _amountAnimationDuration = 0.75f;
  Orvex::UI::UIProgressBar* _progressBar = nullptr;
  Orvex::Presentation::UINavigationBarItem* navigationBarItem = nullptr;
  Engine::Canvas* _profileContentCanvas = nullptr;
  Engine::CanvasGroup* _profileContentCanvasGroup = nullptr;

  using BaseTrailTweenView::OnMessage;
  void OnMessage(const Progression::TierPointsChangedMessage& message) override;

  void AnimateAmount(std::int64_t, std::int64_t) override {}
  void AnimateAmount(std::int64_t previousValue, std::int64_t newValue, std::function<void()> onComplete) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SendContentToFront();
  void SendContentToBack();

  Engine::Event<>::Token _startedToken = 0;
  Engine::Event<>::Token _finishedToken = 0;
};

}  // namespace VNT::Profile

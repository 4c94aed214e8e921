#pragma once
// The replay screen: an overlay over the replay presenter.
//
//   first appearance   subscribes to the stack's will-disappear event and starts the delayed load:
//                      "skipMatchExperience" (default false) chooses `_skipMatchExperienceDelay`
//                      or `_defaultDelay` seconds, then LoadDataAsync("match", "replay" (default
//                      false), skip)
//   view events        `onAdvance` -> Advance, `onSkip` -> Skip
//   background         Pause on the view; back in the foreground Play
//   will disappear     a screen whose view is the match report -> CloseMatchExperience(false)
// The two delays are set on the template. Main thread.
#include <memory>

#include "engine/core/Routine.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "game/match/presentation/MatchExperiencePresenter.h"
#include "game/match/presentation/MatchExperienceView.h"

namespace VNT::Match {

class MatchExperienceViewController
    : public Orvex::Presentation::BaseOverlayViewController<MatchExperienceView, IMatchExperienceView, IMatchExperiencePresenter> {
 public:
  // Seconds before a normal and before a skipped replay loads (template fields).
  float _defaultDelay = 0;
  float _skipMatchExperienceDelay = 0;

  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine LoadDataDelayed();
  void HandleOnAdvance(MatchExperienceMatchMode matchMode);
  void HandleOnSkip();
  void HandleOnViewControllerWillDisappear(const std::shared_ptr<Orvex::Presentation::UIViewController>& viewController);
  void UnsubscribeWillDisappear();

  Engine::Event<MatchExperienceMatchMode>::Token _advanceToken = 0;
  Engine::Event<>::Token _skipToken = 0;
  std::weak_ptr<Orvex::Presentation::UINavigationController> _observedStack;
  std::uint64_t _willDisappearToken = 0;
};

// Declares the replay's view types for the deep links that name them. Idempotent.
void RegisterMatchExperienceViewTypes();

}  // namespace VNT::Match

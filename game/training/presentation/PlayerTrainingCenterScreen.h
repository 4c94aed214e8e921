#pragma once
// The training centre screen: the view that carries the presenter's calls to the slot grid and the
// roster overall view, and the screen that turns taps and animation progress into presenter calls.
// Also the training module's two small screen bases: its explanation screen and the base of the
// screens that animate the coach character.
//
// The presenter's asynchronous calls are started and not awaited; their failures are the
// presenter's to report. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UITextView.h"
#include "game/training/presentation/CharacterTransition.h"
#include "game/training/presentation/PlayerTrainingCenterCollectionView.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingFocusViews.h"
#include "game/ui/explanation/ExplanationView.h"
#include "game/ui/explanation/ExplanationViewController.h"

namespace VNT::Training {

class PlayerTrainingCenterView : public Orvex::Presentation::BaseViewControllerView, public IPlayerTrainingCenterView {
 public:
  void ReloadSlots(const std::vector<std::int32_t>& slots) override;
  void DidLoadData(const std::shared_ptr<PlayerTrainingCenterSlotList>& models, float averageRosterStrength, float averageRosterFocus) override;
  void DidUpdateUserStrength(float averageRosterStrength, float averageRosterFocus) override;
  void DidReduceTrainingSession(std::int32_t slot, std::int64_t endTimestamp, std::int64_t reduceAmount) override;
  void DidStartClaim(std::int32_t slot, const PlayerTrainingResultViewModelPtr& resultViewModel) override;
  void UpdateOverallView(float averageRosterStrength, float averageRosterFocus, bool animated);

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingCenterCollectionView> collectionView;
  Engine::ComponentRef<Orvex::UI::TrailTween> focusGainTrailTween;
  Engine::ComponentRef<PlayerTrainingCenterOverallView> trainingCenterOverallView;
};

class PlayerTrainingCenterViewController
    : public Orvex::Presentation::ViewController<PlayerTrainingCenterView, IPlayerTrainingCenterView, IPlayerTrainingCenterPresenter> {
 public:
  void ViewDidLoad() override;
  // A tap on a slot: an unlocked available slot opens player selection, a claimable one is claimed,
  // anything else does nothing.
  void HandleOnDidSelectItem(const PlayerTrainingCenterSlotViewModelPtr& model);

  // ---- Template data ----------------------------------------------------------------------------
  Orvex::Content::SettingIdentifier _slotAmountSettingIdentifier;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  PlayerTrainingCenterCollectionView* CollectionView() const;

  struct Tokens {
    Engine::Event<>::Token select = 0, instant = 0, reduce = 0, reduceStep = 0, focusStep = 0, reduceDone = 0, focusDone = 0;
  } _tokens;
  PlayerTrainingCenterCollectionView* _subscribed = nullptr;
};

class PlayerTrainingCenterExplanationView : public UI::ExplanationView, public IPlayerTrainingCenterExplanationView {};
class PlayerTrainingCenterExplanationViewController
    : public UI::ExplanationViewController<PlayerTrainingCenterExplanationView, IPlayerTrainingCenterExplanationView,
                                           IPlayerTrainingCenterExplanationPresenter> {};

// The coach character's appear and disappear timelines come from the two controllers of the template.
template <class TView, class TViewInterface, class TPresenter>
class BaseCharacterViewController : public Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter>,
                                    public ICharacterViewControllerTransition {
 public:
  Engine::Sequence GenerateCharacterAppear() override {
    return _characterAppearAnimation ? _characterAppearAnimation->GenerateSequence() : Engine::Sequence();
  }
  Engine::Sequence GenerateCharacterDisappear() override {
    return _characterDisappearAnimation ? _characterDisappearAnimation->GenerateSequence() : Engine::Sequence();
  }
  // The two controllers come from the template while the game runs.
  void SetCharacterTransition(std::shared_ptr<Engine::IAnimationSequenceController>,
                              std::shared_ptr<Engine::IAnimationSequenceController>) override {}

  std::shared_ptr<Engine::IAnimationSequenceController> _characterAppearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _characterDisappearAnimation;
};

class BaseCharacterView : public Orvex::Presentation::BaseViewControllerView {
 public:
  void SetTooltipText(const std::string& value) {
    if (auto* text = _speechBubbleTextView.get()) text->SetText(value);
  }
  Engine::ComponentRef<Orvex::UI::UITextView> _speechBubbleTextView;
};

}  // namespace VNT::Training

#pragma once
// The roster reveal's view: an intro, one page per platoon (offense, defense, special teams) whose
// position elements are filled and revealed with animations, then the completion.
//
// RosterRevealView steps (ShowNext), each from the state before the step:
//   Intro      plays the intro-start animation; its end completes ShowIntro's task
//   Offense    tab 0, the page appears and reveals; then the continue button (defense title)
//   Defense    tab 1, title swap, appear, reveal; continue button (special-teams title)
//   Special    tab 2, title swap, appear, reveal, hide title, show header; continue button (finish
//              title); when that sequence ends (killed or completed) the tab bar, the header and
//              swiping become usable
//   Completed  raises onComplete and stays Completed
// Continue while a platoon reveals only shows the tap-to-skip group. CompleteAnimations completes
// and kills the intro, platoon-switch and platoon-reveal sequences (skipping the intro completes the
// intro task; skipping a reveal shows the continue button at once). ShowIntro: a completed task at
// Defense or later; otherwise one completion source, and only when it is made the first step is
// scheduled for the end of the frame. SetTabIndex(index, animated): 0..2 (another index throws
// ArgumentOutOfRangeException); the page fades, the field background's pivot Y tweens to the tab's
// pivot (its anchored position kept), and the pages slide when the tab changes. The title text is
// written by code only at wake (the editor-made title animations update it).
//
// RosterRevealPlatoonView::Configure(data, bubble): the platoon's top player is the first of the
// highest primaryRating in the data's order; each element gets its players ascending by rating
// (stable) with the best moved to the front, and its sequence joins the paused reveal sequence; the
// top player's sequence starts _topPlayerInsetDuration before the elements end. An element whose
// position has no players stays empty and adds no sequence; without players no top-player
// sequence is made.
//
// RosterRevealElementAnimation::GenerateSequence: initial, then each player after the first bound to
// the highlighted card before its append animation (a player without one is bound all the same),
// then the best player (top card, or highlighted with show-first and rating). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/BaseInjectedComponent.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/controls/UISwipeDetector.h"
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"
#include "game/players/presentation/RosterRevealView.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/kit/KitComponents.h"

namespace VNT::Players {

using AnimationPtr = std::shared_ptr<Engine::IAnimationSequenceController>;

class RosterRevealElementAnimation : public Orvex::Core::BaseInjectedComponent {
 public:
  Engine::Sequence GenerateSequence(bool revealTopPlayer);
  Engine::Sequence GenerateTopPlayerSequence(bool showTopPlayerSpeechBubble);
  void HideSpeechBubble();
  std::int32_t amountOfPlayers() const noexcept { return _amountOfPlayers; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Playbook::LineupPositionElementView> positionElement;
  std::shared_ptr<UserPlayerBindableView> highlightedUserPlayerBindableView;
  std::shared_ptr<UserPlayerBindableView> topUserPlayerUserPlayerBindableView;
  AnimationPtr _initialAnimation;
  std::vector<AnimationPtr> _appendPlayerAnimations;  // one per player after the first
  AnimationPtr _showFirstPlayerAnimation;
  AnimationPtr _appearTopPlayerAnimation;
  AnimationPtr _revealTopPlayerAnimation;
  AnimationPtr _revealRatingAnimation;
  AnimationPtr _speechBubbleAppearAnimation;
  AnimationPtr _speechBubbleDisappearAnimation;

 private:
  std::vector<UserPlayerViewModelPtr> Players() const;
  std::int32_t _amountOfPlayers = 0;
};

class RosterRevealPlatoonView : public Orvex::UI::UIView {
 public:
  void Configure(const RosterRevealPlatoon& data, bool showTopPlayerSpeechBubble);
  Engine::Sequence Appear();
  Engine::Sequence Reveal();
  void HideTopPlayerSpeechBubble();

  const Engine::Sequence& revealSequence() const noexcept { return _revealSequence; }
  std::int32_t topPlayerIndex() const noexcept { return _topPlayerIndex; }
  bool hasShownSpeechBubble() const noexcept { return _hasShownSpeechBubble; }

  Engine::Event<Player::Position> onPositionSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::CanvasGroup> canvasGroup;
  std::vector<std::shared_ptr<Playbook::LineupPositionElementView>> positionElements;
  std::vector<std::shared_ptr<RosterRevealElementAnimation>> elementAnimations;  // index for index
  AnimationPtr _appearAnimation;
  float _topPlayerInsetDuration = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Sequence _revealSequence;
  bool _hasShownSpeechBubble = false;
  std::int32_t _topPlayerIndex = -1;
};

class RosterRevealView : public Orvex::Presentation::BaseViewControllerView, public virtual IRosterRevealView {
 public:
  enum class State { Intro = 0, Offense = 1, Defense = 2, Special = 3, Completed = 4 };

  void DidLoadData(RosterRevealPlayers allPlayers, RosterRevealPlatoon offense, RosterRevealPlatoon defense,
                   RosterRevealPlatoon special) override;
  Engine::Task<void> ShowIntro() override;
  void ShowNext() override;
  void ShowPlayerInspectSpeechBubble(bool show) override { _showPlayerInspectSpeechBubble = show; }

  void CompleteAnimations();
  void HideTopPlayerSpeechBubble();
  void SetTabIndex(int next, bool animated);
  void HandleOnSwipe(bool up);
  void UpdateTitleText();
  void EnableRosterInteraction();
  void AddListeners() override;
  void RemoveListeners() override;

  bool showsPlayerInspectSpeechBubble() const noexcept { return _showPlayerInspectSpeechBubble; }
  State state() const noexcept { return _currentState; }
  int currentTabIndex() const noexcept { return _currentTabIndex; }
  const Engine::Sequence& platoonRevealSequence() const noexcept { return _platoonRevealSequence; }
  const std::shared_ptr<RosterRevealPlatoonView>& PlatoonViewAt(int index) const;

  Engine::Event<> onComplete;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::UI::UISwipeDetector> swipeDetector;
  std::shared_ptr<UI::ActivityIndicator> activityIndicator;
  std::shared_ptr<RosterRevealPlatoonView> offenseRosterRevealPlatoonView;
  std::shared_ptr<RosterRevealPlatoonView> defenseRosterRevealPlatoonView;
  std::shared_ptr<RosterRevealPlatoonView> specialRosterRevealPlatoonView;
  std::shared_ptr<Engine::CanvasGroup> contextHeaderCanvasGroup;
  std::shared_ptr<Engine::CanvasGroup> platoonTabBarCanvasGroup;
  std::shared_ptr<UI::PlatoonTabBarView> platoonTabBar;
  AnimationPtr _showHeaderAnimation;
  UI::BaseButton* continueButton = nullptr;
  Orvex::UI::UIButton* skipAnimationButton = nullptr;
  std::string _continueDefenseTitle;
  std::string _continueSpecialTitle;
  std::string _continueFinishTitle;
  AnimationPtr _hideContinueButtonAnimation;
  AnimationPtr _showContinueButtonAnimation;
  AnimationPtr _introStartAnimation;
  std::shared_ptr<Orvex::UI::UITextView> titleText;
  std::shared_ptr<Engine::CanvasGroup> titleCanvasGroup;
  std::string _offenseTitle;
  std::string _defenseTitle;
  std::string _specialTitle;
  AnimationPtr _titleSwapAnimation;
  AnimationPtr _hideTitleAnimation;
  float _tabSwitchAnimationDuration = 0;
  std::shared_ptr<Engine::CanvasGroup> tapToSkipCanvasGroup;
  std::shared_ptr<Engine::RectTransform> fieldBackground;
  Engine::Ease _fieldBackgroundEase = Engine::Ease::OutQuad;
  float _startingPivotY = 0;
  float _offensePivotY = 0;
  float _defensePivotY = 0;
  float _specialPivotY = 0;
  float _platoonSwitchDuration = 0;
  Engine::Ease _platoonSwitchFromEase = Engine::Ease::OutQuad;
  Engine::Ease _platoonSwitchToEase = Engine::Ease::OutQuad;
  float _platoonSwitchFromAwayPosY = 0;
  float _platoonSwitchFromTowardsPosY = 0;
  float _platoonSwitchAppearDuration = 0;
  Engine::Ease _platoonSwitchAppearEase = Engine::Ease::OutQuad;
  float _platoonSwitchDisappearDuration = 0;
  Engine::Ease _platoonSwitchDisappearEase = Engine::Ease::OutQuad;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string GetNextTitle() const;
  std::string GetNextButtonTitle() const;
  void SetTapToSkipEnabled(bool enabled);
  void DidRevealPlatoon();
  Engine::Sequence NewSequence();

  std::vector<std::pair<Platoon, std::shared_ptr<RosterRevealPlatoonView>>> _platoonViews;
  State _currentState = State::Intro;
  int _currentTabIndex = 0;
  std::string _nextTitle;
  std::string _nextButtonTitle;
  bool _showPlayerInspectSpeechBubble = false;
  Engine::Sequence _introSequence;
  Engine::Sequence _platoonSwitchSequence;
  Engine::Sequence _platoonRevealSequence;
  std::optional<Engine::TaskCompletionSource<void>> _introCompletionSource;
  std::shared_ptr<UI::PlatoonTabBarView> _listenedTabBar;
};

}  // namespace VNT::Players

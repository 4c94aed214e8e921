#pragma once
// What the replay shows around the ball of a detailed play: the commentator, the cards of the
// players involved and the captions. While the replay view builds a drive's timeline it asks each
// indicator to place its steps before (begin), during and after (end) a play at the view's running
// position t; each answers the time it needs from t on, and only the largest answer moves t (the
// ball's flight is the least answer during the play). Prepare and Finalize only place steps.
//
// Commentator (begin, during, end: the Pre, During and Post texts): a text asks appear + disappear
// and places, inside the drive's timeline (so it stops when the replay pauses), the disappear
// animation, the text, then the appear animation; the bubble sits middle-left in the normal order
// for the away side and middle-right, reversed, for the home side. No text: 0, nothing placed.
// Finalize hides the bubble and empties the text after the disappear animation. The waiting text
// cycles "..", "...", "." every interval from the first tick on.
//
// Player indicators, the possessing side's card on the left for an away play and on the right for
// a home play, the opposing side's on the other:
//   begin   passes: the passer shows, seeks, hides to its origin (the two-point pass towards the
//           ball); runs: the runner shows and stays; kicks: the kicker or punter shows, runs up
//           after 0.1 s and hides towards the ball 0.3 s later. Incomplete passes, fumbles and
//           sacks (and unknown events) show nobody.
//   during  a run not ending in a tackle: the runner hides 0.5 s before the ball stops (at once
//           for a shorter run).
//   end     a completed pass: the receiver (a tackler is shown too, not counted); an interception:
//           the interceptor; a tackle: the tackler, with the receiver after a pass or the runner
//           hiding after a run (the longer counts); a sack: the sacker.
// A tackler hides after the sack delay and a sacker after the tackle delay: the designers' timings.
// A step whose player the play does not name answers 0 and places nothing.
//
// Play overlay (end only): a score full screen with the scorer's card and its effects from t to
// t + full screen (without a scorer the caption still plays, no card is bound); a turnover full
// screen with both teams and the ball to the possessing side; a first down, an accepted foul, a
// failed conversion, a missed field goal or a sack a pop-over; else nothing. The captions run on
// their own clock. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchPlayBindings.h"
#include "game/match/presentation/MatchPlayTexts.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Match {

class MatchExperienceFooterView;
using AnimationPtr = std::shared_ptr<Engine::IAnimationSequenceController>;

class BaseMatchExperiencePlayIndicatorView : public Orvex::UI::UIComponent {
 public:
  virtual void Prepare(Engine::Sequence& timeline, float atPosition);
  virtual void BeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                         float atPosition, float& duration);
  virtual void DuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                          float playDuration, float atPosition, float& duration);
  virtual void EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                       float atPosition, float& duration);
  virtual void Finalize(Engine::Sequence& timeline, float atPosition);

  void HandlePrepare(Engine::Sequence& timeline, float atPosition) { Prepare(timeline, atPosition); }
  void HandleBeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                       float atPosition, float& duration) {
    BeginPlay(play, mode, timeline, atPosition, duration);
  }
  void HandleDuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                        float playDuration, float atPosition, float& duration) {
    DuringPlay(play, mode, timeline, playDuration, atPosition, duration);
  }
  void HandleEndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                     float atPosition, float& duration) {
    EndPlay(play, mode, timeline, atPosition, duration);
  }
  void HandleFinalize(Engine::Sequence& timeline, float atPosition) { Finalize(timeline, atPosition); }
  void SetDrive(MatchDriveViewModelPtr drive) { _drive = std::move(drive); }

 protected:
  MatchDriveViewModelPtr _drive;
};

class MatchExperiencePlayIndicatorManager : public Orvex::UI::UIComponent {
 public:
  std::vector<BaseMatchExperiencePlayIndicatorView*> _playIndicators;
  MatchExperienceFooterView* _footerView = nullptr;

  void SetDrive(const MatchDriveViewModelPtr& drive);
  void HandlePrepare(Engine::Sequence& timeline, float t);
  void HandleBeginPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t);
  void HandleDuringPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t, float playDuration);
  void HandleEndPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t);
  void HandleFinalize(Engine::Sequence& timeline, float t);

 private:
  MatchExperienceMatchMode DetailMode() const;
};

class MatchExperienceCommentatorView : public BaseMatchExperiencePlayIndicatorView {
 public:
  enum class State : std::int32_t { Begin = 0, During = 1, End = 2 };

  Engine::CanvasGroup* _contentCanvasGroup = nullptr;
  Account::FranchiseBindableView* _franchiseBindableView = nullptr;
  Account::UserBindableView* _userBindableView = nullptr;
  Orvex::UI::UITextView* _waitingTextView = nullptr;
  Orvex::UI::UITextView* _commentatorTextView = nullptr;
  Engine::HorizontalLayoutGroup* _horizontalLayoutGroup = nullptr;
  AnimationPtr _appearAnimation;
  AnimationPtr _disappearAnimation;
  float _contentFadeDuration = 0;
  float _appearDuration = 0;
  float _disappearDuration = 0;
  float _waitingDotsIntervalInSeconds = 0.3f;
  std::shared_ptr<MatchPlayCommentatorTextCollection> _commentatorTextCollection;

  void BeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline, float atPosition,
                 float& duration) override;
  void DuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                  float playDuration, float atPosition, float& duration) override;
  void EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline, float atPosition,
               float& duration) override;
  void Finalize(Engine::Sequence& timeline, float atPosition) override;

  std::string GetCommentatorText(const MatchPlayViewModel& play, State state) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Configure(const MatchPlayViewModelPtr& play, const std::shared_ptr<Account::FranchiseViewModel>& franchise,
                 const std::shared_ptr<Account::UserViewModel>& user, State state, Engine::Sequence& timeline, float t,
                 float& duration);

  std::int32_t _waitingDotsCount = 0;
  float _waitingDotsElapsed = 0;
};

class MatchExperiencePlayerIndicatorView : public Orvex::UI::UIView {
 public:
  enum class MovePosition : std::int32_t { AwayFromDuke = 0, Origin = 1, TowardsDuke = 2 };

  Players::UserPlayerBindableView* userPlayerBindableView = nullptr;
  AnimationPtr _initialAnimation;
  AnimationPtr _showAnimation;
  AnimationPtr _hideAnimation;
  AnimationPtr _moveOffScreenAnimation;
  AnimationPtr _moveToOriginAnimation;
  AnimationPtr _moveTowardsDukeAnimation;
  AnimationPtr _seekAnimation;
  AnimationPtr _runUpAnimation;
  float _showDuration = 0;
  float _hideDuration = 0;
  float _moveDuration = 0;
  float _seekDuration = 0;
  float _runUpDuration = 0;

  void SetInitial();
  MatchExperiencePlayerIndicatorView& Setup();
  MatchExperiencePlayerIndicatorView& Bind(const Players::UserPlayerViewModelPtr& player);
  MatchExperiencePlayerIndicatorView& Show(MovePosition from, MovePosition to);
  MatchExperiencePlayerIndicatorView& Seek();
  MatchExperiencePlayerIndicatorView& RunUp(float delay);
  MatchExperiencePlayerIndicatorView& Hide(MovePosition to, float delay);
  Engine::Sequence Build(float& duration);
  void MovePlayer(MovePosition to);
  void MovePlayer(MovePosition from, MovePosition to);

 protected:
  void Awake() override;

 private:
  const AnimationPtr& MoveAnimation(MovePosition position) const;

  Engine::Sequence _sequence;
  float _insertOffset = 0;
};

class MatchExperiencePlayerIndicatorContainerView : public BaseMatchExperiencePlayIndicatorView {
 public:
  MatchExperiencePlayerIndicatorView* _leftPlayerIndicatorView = nullptr;
  MatchExperiencePlayerIndicatorView* _rightPlayerIndicatorView = nullptr;
  float _anticipateRunHideDelay = 0.5f;
  float _anticipateKickRunUpDelay = 0.1f;
  float _anticipateKickHideDelay = 0.3f;
  float _playEndCompletedPassHideDelay = 0.15f;
  float _playEndTackleHideDelay = 0.5f;
  float _playEndSackHideDelay = 0.15f;
  float _playEndInterceptionHideDelay = 0.5f;

  void BeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline, float atPosition,
                 float& duration) override;
  void DuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline,
                  float playDuration, float atPosition, float& duration) override;
  void EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline, float atPosition,
               float& duration) override;

  MatchExperiencePlayerIndicatorView* GetPlayerIndicatorViewForPossessingFranchise(const MatchPlayViewModel& play) const;
  MatchExperiencePlayerIndicatorView* GetPlayerIndicatorViewForOpposingFranchise(const MatchPlayViewModel& play) const;
};

class MatchExperiencePlayOverlayView : public BaseMatchExperiencePlayIndicatorView {
 public:
  Players::UserPlayerBindableView* userPlayerBindableView = nullptr;
  MatchPlayBindableView* _matchPlayBindableView = nullptr;
  Account::UserBindableView* _userBindableView = nullptr;
  Account::FranchiseBindableView* _awayFranchiseBindableView = nullptr;
  Account::FranchiseBindableView* _homeFranchiseBindableView = nullptr;
  Account::UserBindableView* _homeUserBindableView = nullptr;
  Account::UserBindableView* _awayUserBindableView = nullptr;
  Engine::CanvasGroup* _canvasGroup = nullptr;
  Engine::RectTransform* _referenceRectTransform = nullptr;
  Engine::RectTransform* _contentViewRectTransform = nullptr;
  AnimationPtr _initialAnimation;
  AnimationPtr _popOverAnimation;
  AnimationPtr _fullScreenAnimation;
  AnimationPtr _involvedPlayerAnimation;
  AnimationPtr _teamsAnimation;
  AnimationPtr _ballThrownToAwayTeamAnimation;
  AnimationPtr _ballThrownToHomeTeamAnimation;
  AnimationPtr _overlayEffectsAnimation;
  AnimationPtr _showEffectsAnimation;
  AnimationPtr _hideEffectsAnimation;
  Engine::GameObject* _vfxContainer = nullptr;
  float _popOverDuration = 0;
  float _fullScreenDuration = 0;

  void EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode mode, Engine::Sequence& timeline, float atPosition,
               float& duration) override;
  void Configure(const MatchPlayViewModelPtr& play);
  void PlayPopover(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t, float& duration);
  void PlayFullScreen(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t, float& duration);
  void PlayFullScreenInvolvedPlayer(const MatchPlayViewModelPtr& play, const Players::UserPlayerViewModelPtr& player,
                                    Engine::Sequence& timeline, float t);
  void PlayFullscreenTurnover(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t);
  void PlayEffectsAnimation();

 protected:
  void Awake() override;

 private:
  void PlayCaption(const MatchPlayViewModelPtr& play, const AnimationPtr& animation, Engine::Sequence& timeline, float t);
  void SetCaptionVisible(bool isVisible);
};

}  // namespace VNT::Match

#pragma once
// The replay screen's contracts: the replay view the presenter drives, the versus overlay routed
// before the kickoff and the match report routed after the outro.
//
// IMatchExperienceView, in slot order: Play, Pause, SetMatch, ShowDrive, SetQuarter, SetTime
// (seconds left), SetScore (away, home), AnimateIntro, AnimateHalfTime, AnimateOverTime,
// AnimateOutro (own match, won, completion). The view raises `onAdvance` with its detail mode when
// the intro or half-time animation ends, at once for overtime, when a drive's timeline ends and
// when it resumes with an advance pending; `onSkip` when the player taps skip.
//
// MatchExperienceView turns one drive at a time into a timeline on the field, the play indicators
// and the play list, and steps it by hand each frame (not while paused or while the list covers the
// field), so pausing holds the ball and the clock where they are. Per visible play, with t the
// running position: 0.075 s lead; the field set-up (ball to the start, scroll; the scroll distance
// is a fraction, so the default clamp makes it 0.5 s); the play set-up (lines, indicator, ball);
// 0.2 s to the clock start c; the indicators' prepare; a detailed play asks the indicators before,
// during (at least the ball's flight) and after the ball with 0.025-s gaps, another only moves the
// ball; the indicators' finalize; the clock from c to t (a new quarter sets its full time and label
// at c); the scores and the list entry at t; an accepted foul then walks the ball to the new line.
// A drive the detail mode hides only updates the scores and the list and asks for the next drive
// one frame later; a scoring drive ends with the ball and lines hidden and `_driveEndDelay`.
// A timeline ending while paused leaves an advance pending for Play. From the outro on the view
// stays paused, its timeline gone and nothing pending: nothing asks for another drive.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/contracts/IView.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchExperienceFieldView.h"
#include "game/match/presentation/MatchExperienceFooterView.h"
#include "game/match/presentation/MatchExperiencePlayIndicators.h"
#include "game/match/presentation/MatchExperiencePlayListCollectionView.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Match {

enum class MatchExperienceState : std::int32_t { Default = 0, Intro = 1, HalfTime = 2, Overtime = 3, Outro = 4 };

using MatchExperienceOutroCompletion = std::function<void()>;

class IMatchExperienceView : public virtual Orvex::Presentation::IView {
 public:
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void SetMatch(const MatchViewModelPtr& match) = 0;
  virtual void ShowDrive(const MatchDriveViewModelPtr& drive) = 0;
  virtual void SetQuarter(std::int32_t quarter) = 0;
  virtual void SetTime(std::int32_t seconds) = 0;
  virtual void SetScore(std::int32_t awayScore, std::int32_t homeScore) = 0;
  virtual void AnimateIntro() = 0;
  virtual void AnimateHalfTime() = 0;
  virtual void AnimateOverTime() = 0;
  virtual void AnimateOutro(bool isOwnMatch, bool hasWonMatch, MatchExperienceOutroCompletion completion) = 0;
};

class MatchExperienceView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchExperienceView {
 public:
  // ---- Template parts -------------------------------------------------------------------------------
  MatchExperienceFieldView* _fieldView = nullptr;
  MatchExperienceHeaderView* _headerView = nullptr;
  MatchExperienceFooterView* _footerView = nullptr;
  MatchExperiencePlayListCollectionView* _collectionView = nullptr;
  MatchBindableView* _outroBindableView = nullptr;
  UI::BaseButton* _pauseResumeButton = nullptr;
  UI::BaseButton* _skipButton = nullptr;
  std::shared_ptr<Engine::Sprite> _pauseIcon;
  std::shared_ptr<Engine::Sprite> _resumeIcon;
  Orvex::UI::UITextView* _awayScoreText = nullptr;
  Orvex::UI::UITextView* _homeScoreText = nullptr;
  Orvex::UI::UITextView* _timerTextView = nullptr;
  Orvex::UI::UITextView* _quarterTextView = nullptr;
  Engine::CanvasGroup* _awayPossessionHighlightGroup = nullptr;
  Engine::CanvasGroup* _homePossessionHighlightGroup = nullptr;
  Engine::LocalizedString _quarterLocalizedString;
  Engine::LocalizedString _overTimeLocalizedString;
  Orvex::CollectionView::UIScrollView* _scrollView = nullptr;
  std::shared_ptr<Engine::IAnimationSequenceController> _openListSequencerController;
  std::shared_ptr<Engine::IAnimationSequenceController> _closeListSequencerController;
  float _minDurationPerYard = 0.0325f;
  float _driveEndDelay = 0;
  float _defaultPlayDelay = 0.25f;
  float _penaltyDelay = 0.5f;
  float _setupFieldDelayPerYard = 0.05f;
  float _setupFieldMinDuration = 0.5f;
  float _setupFieldMaxDuration = 1;
  std::shared_ptr<Engine::IAnimationSequenceController> _introSequencerController;
  std::shared_ptr<Engine::IAnimationSequenceController> _halfTimeSequencerController;
  std::shared_ptr<Engine::IAnimationSequenceController> _outroSequencerController;
  std::shared_ptr<Engine::IAnimationSequenceController> _outroOwnMatchSequencerController;
  std::shared_ptr<Engine::IAnimationSequenceController> _outroHasWonMatchSequencerController;
  MatchExperiencePlayIndicatorManager* _playIndicatorManager = nullptr;

  Engine::Event<MatchExperienceMatchMode> onAdvance;
  Engine::Event<> onSkip;
  // Each drive handed to ShowDrive, before its timeline is built: for a follower of the replay.
  Engine::Event<MatchDriveViewModelPtr> onDriveShown;

  void Play() override;
  void Pause() override;
  void TogglePause();
  void SetMatch(const MatchViewModelPtr& match) override;
  void ShowDrive(const MatchDriveViewModelPtr& drive) override;
  void SetQuarter(std::int32_t quarter) override;
  void SetTime(std::int32_t seconds) override;
  void SetScore(std::int32_t awayScore, std::int32_t homeScore) override;
  void AnimateIntro() override;
  void AnimateHalfTime() override;
  void AnimateOverTime() override;
  void AnimateOutro(bool isOwnMatch, bool hasWonMatch, MatchExperienceOutroCompletion completion) override;
  void AddListeners() override;
  void RemoveListeners() override;

  bool isPaused() const noexcept { return _isPaused; }
  bool pendingAdvance() const noexcept { return _pendingAdvance; }
  std::int32_t secondsLeftInQuarter() const noexcept { return _secondsLeftInQuarter; }
  std::int32_t currentQuarter() const noexcept { return _currentQuarter; }
  // The current drive's timeline, or none.
  const Engine::Sequence& timeline() const noexcept { return _sequence; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void HandleOnDisplayModeChanged(MatchExperienceDisplayMode mode);
  void DoOnAdvance();
  void SetPossessionHighlight(const MatchPlayViewModel& play);
  MatchExperienceMatchMode DetailMode() const;
  bool IsListShown() const;
  void AddToList(const MatchPlayViewModelPtr& play, bool animated);
  void AddPlay(const MatchPlayViewModelPtr& play, float& t, MatchExperienceMatchMode mode);
  void SetUpPlay(const MatchPlayViewModelPtr& play, float t);
  void AddPenalty(const MatchPlayViewModelPtr& play, float t, float duration);
  void ScoresOf(const MatchPlayViewModel& play);

  bool _isPaused = false;
  bool _pendingAdvance = false;
  std::int32_t _secondsLeftInQuarter = 0;
  std::int32_t _shownClockSeconds = -1;  // what the clock text shows; -1 before the first
  bool _scoresShown = false;             // the score texts show the two below
  std::int32_t _shownAwayScore = 0;
  std::int32_t _shownHomeScore = 0;
  std::int32_t _currentQuarter = 0;
  Engine::Sequence _sequence;
  bool _isInOutro = false;
  std::uint64_t _timelineSerial = 0;
  std::uint64_t _displayModeToken = 0;
  bool _listening = false;
  bool _listBehind = false;  // plays appended to the list while it was out of sight
  std::vector<std::pair<UI::BaseButton*, std::uint64_t>> _clicks;
  Engine::Tween _awayHighlightFade;
  Engine::Tween _homeHighlightFade;
};

// What the versus and result overlays framing a replay show: the away side on the left, the home
// side on the right.
class IBaseMatchExperienceOverlayView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetMatch(MatchViewModelPtr match) = 0;
  virtual void SetLeftPlayers(std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void SetRightPlayers(std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void Play() = 0;
};

// The versus overlay over the replay ("match", "onDisappeared": a shared
// MatchExperienceVersusDisappeared the overlay runs when it has disappeared).
class IMatchExperienceVersusView : public virtual IBaseMatchExperienceOverlayView {
 public:
  virtual void SetLeftHighlightedPlayers(std::vector<Players::UserPlayerViewModelPtr> players) = 0;
  virtual void SetRightHighlightedPlayers(std::vector<Players::UserPlayerViewModelPtr> players) = 0;
};

// The result overlay ("match", optional "onDisappeared").
class IMatchExperienceResultView : public virtual IBaseMatchExperienceOverlayView {};
using MatchExperienceVersusDisappeared = std::function<void()>;

}  // namespace VNT::Match

/*
 * Plays a match drive by drive as timed animation and shows the clock, scores, possession and play
 * list that go with it. ShowDrive builds one timeline per drive, with AddPlay, SetUpPlay and
 * AddPenalty filling in the steps of each play, and Update moves it on by hand so that a pause or
 * an open list holds it. When a timeline ends, DoOnAdvance asks for the next drive through
 * onAdvance, or leaves the request for Play if the replay is paused. AnimateOutro ends this cycle
 * for good: after it no drive is built and no advance is raised.
 */
#include "game/match/presentation/MatchExperienceView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace VNT::Match {

namespace {
// Added before the field set-up of each shown play. Together with kClockStartDelay it puts the
// clock start at 0.275 plus the set-up time, counted from the play's own start.
constexpr float kLead = 0.075f;
constexpr float kClockStartDelay = 0.2f;
constexpr float kDetailedGap = 0.025f;
constexpr float kHighlightFade = 0.5f;
constexpr std::int32_t kQuarterSeconds = 900;

// Hidden when the mode has a bit that the visibility lacks. With mode 1, visibility 2 gives 1 & ~2
// = 1, hidden, while visibility 3 gives 0, shown. A mode of 0 is never hidden.
bool Hides(MatchExperienceMatchMode mode, MatchExperienceMatchMode visibility) {
  return (static_cast<std::int32_t>(mode) & ~static_cast<std::int32_t>(visibility)) != 0;
}

// Conversions, made and missed field goals and kickoffs are played without lines.
bool ShowsLines(const MatchPlayViewModel& play) {
  // The range test leans on the numeric order of EventType: a value inserted between these two
  // ends would lose its lines as well.
  const auto event = static_cast<std::int32_t>(play.eventType);
  if (event >= static_cast<std::int32_t>(EventType::SucceededOnePointConversion) &&
      event <= static_cast<std::int32_t>(EventType::FieldGoalScored))
    return false;
  if (play.eventType == EventType::FieldGoalMissed) return false;
  return play.playStrategyType != StrategyType::Kickoff;
}

}  // namespace

// Hooks up the buttons and clears the field, so no duke, landing zone or possession indicator
// shows before the first play sets it up.
void MatchExperienceView::Awake() {
  BaseViewControllerView::Awake();
  auto listen = [this](UI::BaseButton* button, auto handler) {
    if (!button) return;
    // The token is kept with its button because the handlers capture this, and OnDestroy must take
    // them off again.
    _clicks.emplace_back(button, button->onClick.Add(handler));
  };
  listen(_pauseResumeButton, [this] { TogglePause(); });
  listen(_skipButton, [this] {
    // Disabled at the first tap so that a second one cannot raise onSkip again. The pause keeps
    // the drive from running on while the skip is handled.
    if (_skipButton) _skipButton->SetInteractable(false);
    _isPaused = true;
    onSkip.Raise();
  });
  if (_fieldView) {
    _fieldView->SetLandingZonesVisible(false);
    _fieldView->SetDukeVisible(false);
    _fieldView->HidePossessionIndicatorsVisible();
  }
}

void MatchExperienceView::OnDestroy() {
  for (auto& [button, token] : _clicks)
    if (button && !button->IsDestroyed()) button->onClick.Remove(token);
  _clicks.clear();
  if (_sequence) _sequence.Kill(false);
  _sequence = {};
  BaseViewControllerView::OnDestroy();
}

void MatchExperienceView::Update() {
  // Opening the list holds the timeline without touching _isPaused, so closing it resumes the
  // replay just where it stood, unless the player had paused.
  if (!_sequence || !_sequence.IsActive() || _isPaused || IsListShown()) return;
  // Held in a local: the completion may replace `_sequence` while it steps.
  Engine::Sequence timeline = _sequence;
  timeline.ManualUpdate(Engine::Time::deltaTime());
}

void MatchExperienceView::AddListeners() {
  BaseViewControllerView::AddListeners();
  // The flag keeps a repeated call from adding a second handler, whose token would overwrite the
  // first and leave that one impossible to remove.
  if (_footerView && !_listening) {
    _displayModeToken = _footerView->onDisplayModeChanged.Add([this](MatchExperienceDisplayMode mode) { HandleOnDisplayModeChanged(mode); });
    _listening = true;
  }
}

void MatchExperienceView::RemoveListeners() {
  if (_footerView && _listening && !_footerView->IsDestroyed()) _footerView->onDisplayModeChanged.Remove(_displayModeToken);
  _listening = false;
  BaseViewControllerView::RemoveListeners();
}

void MatchExperienceView::HandleOnDisplayModeChanged(MatchExperienceDisplayMode mode) {
  // Plays that were appended while the list was out of sight are laid out here in one go, before
  // the opening animation starts.
  if (mode == MatchExperienceDisplayMode::List && _listBehind && _collectionView) {
    _listBehind = false;
    _collectionView->ShowPlays(false);
  }
  const auto& animation = mode == MatchExperienceDisplayMode::List ? _openListSequencerController : _closeListSequencerController;
  if (animation) animation->Play();
}

MatchExperienceMatchMode MatchExperienceView::DetailMode() const {
  // Without a footer the replay runs in highlights mode, and IsListShown below reports false, so
  // the timeline is never held for a list.
  return _footerView ? _footerView->matchMode() : MatchExperienceMatchMode::Highlights;
}

bool MatchExperienceView::IsListShown() const {
  return _footerView && _footerView->displayMode() == MatchExperienceDisplayMode::List;
}

// ---- controls and scoreboard -------------------------------------------------------------------------

void MatchExperienceView::Play() {
  // After the outro nothing is resumed and nothing more is asked for.
  if (_isInOutro) return;
  _isPaused = false;
  if (_pauseResumeButton) _pauseResumeButton->SetIcon(_pauseIcon);
  if (_pendingAdvance) {
    // Cleared before raising, since the handler may show a new drive and the old request must not
    // be served twice.
    _pendingAdvance = false;
    onAdvance.Raise(DetailMode());
  }
}

void MatchExperienceView::Pause() {
  _isPaused = true;
  if (_pauseResumeButton) _pauseResumeButton->SetIcon(_resumeIcon);
}

void MatchExperienceView::TogglePause() {
  if (_isPaused) {
    Play();
  } else {
    Pause();
  }
}

void MatchExperienceView::SetMatch(const MatchViewModelPtr& match) {
  // The header and the outro are handed the match even when it is null. The field takes a
  // reference, so it is bound only when there is a match.
  if (_headerView) _headerView->Bind(match, false);
  if (_fieldView && match) _fieldView->Bind(*match);
  if (_outroBindableView) _outroBindableView->Bind(match);
  SetScore(0, 0);
}

void MatchExperienceView::SetScore(std::int32_t awayScore, std::int32_t homeScore) {
  // Every play sets the scores; a text is laid out again only when its score changed.
  if (_awayScoreText && (!_scoresShown || _shownAwayScore != awayScore)) _awayScoreText->SetText(std::to_string(awayScore));
  // _scoresShown forces the first write, so a score of 0 appears even though it may equal the
  // remembered value.
  if (_homeScoreText && (!_scoresShown || _shownHomeScore != homeScore)) _homeScoreText->SetText(std::to_string(homeScore));
  _scoresShown = true;
  _shownAwayScore = awayScore;
  _shownHomeScore = homeScore;
}

void MatchExperienceView::ScoresOf(const MatchPlayViewModel& play) {
  SetScore(Saturate32(play.awayScore), Saturate32(play.homeScore));
}

void MatchExperienceView::SetTime(std::int32_t seconds) {
  // The clamp also keeps the clock text at four digits, because 900 seconds is 15:00 and the tens
  // of minutes never pass 1.
  _secondsLeftInQuarter = std::clamp(seconds, 0, kQuarterSeconds);
  // The clock tween sets it every frame; the text (and its layout) changes once a second.
  if (!_timerTextView || _shownClockSeconds == _secondsLeftInQuarter) return;
  _shownClockSeconds = _secondsLeftInQuarter;
  // Worked for 754 seconds: 754 / 600 = 1, 754 / 60 % 10 = 2, then 34 seconds left over give 3 and
  // 4, so the text is 12:34.
  const char clock[] = {static_cast<char>('0' + _secondsLeftInQuarter / 600), static_cast<char>('0' + _secondsLeftInQuarter / 60 % 10), ':',
                        static_cast<char>('0' + _secondsLeftInQuarter % 60 / 10), static_cast<char>('0' + _secondsLeftInQuarter % 10)};
  _timerTextView->SetText(std::string(clock, sizeof clock));
}

void MatchExperienceView::SetQuarter(std::int32_t quarter) {
  if (!_quarterTextView) return;
  if (quarter >= 5) {
    _quarterTextView->SetText(_overTimeLocalizedString.GetLocalizedString());
  } else {
    _quarterTextView->SetText(_quarterLocalizedString.GetLocalizedString({quarter}));
  }
}

void MatchExperienceView::SetPossessionHighlight(const MatchPlayViewModel& play) {
  const bool away = play.AwayTeamHasPossession();
  auto fade = [this](Engine::CanvasGroup* group, Engine::Tween& running, float alpha) {
    if (!group) return;
    // The running fade is stopped first, or two tweens would write the same alpha. The new one
    // starts from the current alpha, so a quick change of possession does not jump. These fades
    // are not nested in the drive's timeline, so the pause check in Update does not govern them.
    if (running) running.Kill(false);
    running = Engine::Tweening::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
                                          kHighlightFade);
    running.SetEase(Engine::Ease::InOutSine).SetLink(*GetGameObject());
  };
  fade(_awayPossessionHighlightGroup, _awayHighlightFade, away ? 1.0f : 0.0f);
  fade(_homePossessionHighlightGroup, _homeHighlightFade, away ? 0.0f : 1.0f);
}

void MatchExperienceView::AddToList(const MatchPlayViewModelPtr& play, bool animated) {
  if (!_collectionView) return;
  // A list out of sight keeps its plays and is laid out once when it is shown: reloading it at the
  // end of every play cost each of those frames a reload of the whole list.
  if (_footerView && !IsListShown()) {
    _collectionView->AppendPlay(play);
    _listBehind = true;
    return;
  }
  _collectionView->AddPlay(play, animated);
}

// ---- animations -------------------------------------------------------------------------------------------

void MatchExperienceView::DoOnAdvance() {
  // Dropped first, because raising onAdvance may store the next drive's timeline here and a later
  // reset would wipe it out.
  _sequence = {};
  if (_isInOutro) return;
  if (_isPaused) {
    _pendingAdvance = true;
  } else {
    onAdvance.Raise(DetailMode());
  }
}

void MatchExperienceView::AnimateIntro() {
  if (_introSequencerController) {
    // The advance waits for the animation's end. Without an animation it is raised at once, inside
    // this call.
    _introSequencerController->Play([this] { DoOnAdvance(); });
  } else {
    DoOnAdvance();
  }
}

void MatchExperienceView::AnimateHalfTime() {
  if (_halfTimeSequencerController) {
    _halfTimeSequencerController->Play([this] { DoOnAdvance(); });
  } else {
    DoOnAdvance();
  }
}

void MatchExperienceView::AnimateOverTime() { DoOnAdvance(); }

// Stops the replay for good and runs the completion when the outro ends, or at once if there is no
// animation to wait for.
void MatchExperienceView::AnimateOutro(bool isOwnMatch, bool hasWonMatch, MatchExperienceOutroCompletion completion) {
  _isPaused = true;
  if (_skipButton) _skipButton->SetInteractable(false);
  auto playing = [](const std::shared_ptr<Engine::IAnimationSequenceController>& animation) {
    return animation && animation->IsPlaying();
  };
  // A call during a running outro is dropped together with its completion, so the animation is not
  // restarted.
  if (playing(_outroSequencerController) || playing(_outroOwnMatchSequencerController) ||
      playing(_outroHasWonMatchSequencerController))
    return;
  // The drive on screen ends here: no timeline resumes and no advance is left for Play.
  _isInOutro = true;
  _pendingAdvance = false;
  if (_sequence) _sequence.Kill(false);
  _sequence = {};
  auto finish = [completion = std::move(completion)] {
    if (completion) completion();
  };
  // Another's match has a single outro. For the player's own match the win animation runs beside
  // the own-match outro and gets no callback, so the completion runs once, tied to the own-match
  // outro alone.
  if (!isOwnMatch) {
    if (_outroSequencerController) {
      _outroSequencerController->Play(finish);
    } else {
      finish();
    }
    return;
  }
  if (hasWonMatch && _outroHasWonMatchSequencerController) _outroHasWonMatchSequencerController->Play();
  if (_outroOwnMatchSequencerController) {
    _outroOwnMatchSequencerController->Play(finish);
  } else {
    finish();
  }
}

// ---- the drive's timeline ---------------------------------------------------------------------------

void MatchExperienceView::ShowDrive(const MatchDriveViewModelPtr& drive) {
  // Raised ahead of the outro check and the mode check, so listeners hear of hidden drives too.
  if (drive) onDriveShown.Raise(drive);
  if (_sequence) _sequence.Kill(false);
  _sequence = {};
  if (_isInOutro || !drive) return;

  const MatchExperienceMatchMode mode = DetailMode();
  Engine::Sequence timeline = Engine::Tweening::Sequence();
  timeline.SetUpdate(Engine::UpdateType::Manual);
  // Each timeline carries its own number, and a completion from one that has since been replaced
  // is ignored instead of skipping a drive.
  const std::uint64_t serial = ++_timelineSerial;
  timeline.OnComplete([this, serial] {
    if (_timelineSerial == serial) DoOnAdvance();
  });
  _sequence = timeline;

  // A hidden drive still counts: its score is taken from the primary play and its plays go to the
  // list. The timeline stays empty, and its completion is what moves the replay on to the next
  // drive.
  if (Hides(mode, drive->visibility)) {
    if (drive->primaryPlay) ScoresOf(*drive->primaryPlay);
    for (const auto& play : drive->plays)
      if (play) AddToList(play, false);
    return;
  }

  if (!drive->plays.empty() && drive->plays.front()) SetTime(drive->plays.front()->quarterTimeLeft);
  if (_playIndicatorManager) _playIndicatorManager->SetDrive(drive);

  float t = 0;
  for (const auto& play : drive->plays) {
    if (!play) continue;
    // A hidden play takes no time. It joins the list at the moment the next shown play begins, as
    // t is not moved on.
    if (Hides(mode, play->visibleInModes)) {
      timeline.InsertCallback(t, [this, play] { AddToList(play, false); });
      continue;
    }
    // Each play's steps in a timeline of their own, nested at the play's start: a frame walks the
    // drive's plays and the steps of the play under way, not every step of the drive.
    Engine::Sequence steps = Engine::Tweening::Sequence();
    // AddPlay and its helpers insert into _sequence, so it points at the play's steps while they
    // are built. It must be set back to the drive's timeline afterwards, or Update would step a
    // single play.
    _sequence = steps;
    float local = 0;
    AddPlay(play, local, mode);
    _sequence = timeline;
    timeline.Insert(t, steps);
    t += local;
  }

  // After a score the field is cleared and held for _driveEndDelay. Being appended, the pause
  // follows the last play and so delays the timeline's completion.
  if (drive->primaryPlay && drive->primaryPlay->IsScoringPlay()) {
    timeline.AppendCallback([this] {
      if (!_fieldView) return;
      _fieldView->SetDukeVisible(false);
      _fieldView->SetFirstDownLineVisible(false, false);
      _fieldView->SetLineOfScrimmageVisible(false);
    });
    timeline.AppendInterval(_driveEndDelay);
  }
}

// Writes one play into _sequence and moves t past it, so the caller learns the play's length. The
// order is field set-up, clock start, movement, result, then any penalty.
void MatchExperienceView::AddPlay(const MatchPlayViewModelPtr& play, float& t, MatchExperienceMatchMode) {
  Engine::Sequence& timeline = _sequence;
  // Movement time grows with distance: at 0.1 seconds a yard, a play over 10 yards would take 1
  // second.
  const float playDuration = _minDurationPerYard * static_cast<float>(play->yardSpanDifference);
  t += kLead;

  // Field set-up: both positions are fractions, so the default bounds hold it at their minimum.
  const float scrollPosition = _scrollView ? _scrollView->horizontalNormalizedPosition() : 0;
  const float ballPosition = _fieldView ? _fieldView->GetNormalizedBallPosition() : 0;
  // The upper bound is raised to the minimum when it is set lower, because std::clamp is undefined
  // for a range whose ends are reversed.
  const float setUp = std::clamp(_setupFieldDelayPerYard * std::abs(scrollPosition - ballPosition), _setupFieldMinDuration,
                                 std::max(_setupFieldMinDuration, _setupFieldMaxDuration));
  timeline.InsertCallback(t, [this, play] {
    if (_fieldView) {
      _fieldView->SetDukePosition(play->yardSpan.first, play->isAwayPlay);
      _fieldView->SetDukeRotation(play->IsPunting());
    }
    SetPossessionHighlight(*play);
  });
  if (_scrollView && _fieldView) {
    Orvex::CollectionView::UIScrollView* scroll = _scrollView;
    // The position of the 100-yard mark serves as the field's width, which turns the play's start
    // into a scroll fraction: 350 on a width of 1000 gives 0.35. A width of 0 gives 0 and avoids
    // the division.
    const float width = _fieldView->GetFieldPositionBasedOnYards(100, true);
    const float target =
        width > 0 ? std::clamp(_fieldView->GetFieldPositionBasedOnYards(static_cast<float>(play->yardSpan.first), play->isAwayPlay) / width,
                               0.0f, 1.0f)
                  : 0.0f;
    auto scrollTween = Engine::Tweening::To<float>(
        [scroll] { return scroll->horizontalNormalizedPosition(); },
        [scroll](float position) { scroll->ScrollToHorizontalNormalizedPosition(position, false); }, target, setUp);
    scrollTween.SetEase(Engine::Ease::InOutSine).SetLink(*GetGameObject());
    timeline.Insert(t, scrollTween);
  }
  t += setUp;

  // SetUpPlay takes t by value, so its line moves overlap the clock delay and add nothing to the
  // play's length.
  SetUpPlay(play, t);
  t += kClockStartDelay;
  const float clockStart = t;

  if (_playIndicatorManager) _playIndicatorManager->HandlePrepare(timeline, t);
  if (play->isDetailed) {
    if (_playIndicatorManager) _playIndicatorManager->HandleBeginPlay(play, timeline, t);
    t += kDetailedGap;
    if (_fieldView) _fieldView->AnimateDuke(*play, timeline, t, playDuration);
    // The manager is handed both t and the play's duration. This method adds the duration itself
    // only when there is no manager.
    if (_playIndicatorManager) {
      _playIndicatorManager->HandleDuringPlay(play, timeline, t, playDuration);
    } else {
      t += playDuration;
    }
    t += kDetailedGap;
    if (_playIndicatorManager) _playIndicatorManager->HandleEndPlay(play, timeline, t);
  } else {
    if (_fieldView) _fieldView->AnimateDuke(*play, timeline, t, playDuration);
    t += playDuration;
  }
  if (_playIndicatorManager) _playIndicatorManager->HandleFinalize(timeline, t);

  // The clock runs from the clock start to here; the first play of a quarter sets it first.
  timeline.InsertCallback(clockStart, [this, play] {
    // True just for the first shown play of a later quarter. With a quarter of 900 seconds and 870
    // left after the play, the clock jumps to 900 and then runs down to 870.
    if (_currentQuarter < play->quarterNumber) {
      SetTime(play->totalQuarterTime);
      _currentQuarter = play->quarterNumber;
      SetQuarter(_currentQuarter);
    }
  });
  // The start value is read through the getter from the clock itself, which is why the quarter's
  // reset is inserted ahead of it at the same time.
  auto clock = Engine::Tweening::To<float>([this] { return static_cast<float>(_secondsLeftInQuarter); },
                                           [this](float seconds) { SetTime(static_cast<std::int32_t>(std::lround(seconds))); },
                                           static_cast<float>(play->quarterTimeLeft), t - clockStart);
  clock.SetLink(*GetGameObject());
  timeline.Insert(clockStart, clock);

  // Score and list change after the movement, so the result is not given away early. Whether the
  // list entry is animated is decided when this step runs, not when the timeline is built.
  timeline.InsertCallback(t, [this, play] {
    ScoresOf(*play);
    AddToList(play, IsListShown());
  });

  if (play->HasPenalty()) {
    const float penaltyDuration = _minDurationPerYard * static_cast<float>(std::abs(play->yardSpan.second - play->lineOfScrimmage));
    AddPenalty(play, t, penaltyDuration);
    // Matches the steps of AddPenalty: the delay before the walk, the walk itself, then the line's
    // move. The next play therefore starts after the penalty is settled.
    t += penaltyDuration + _penaltyDelay + _defaultPlayDelay;
  }
}

void MatchExperienceView::SetUpPlay(const MatchPlayViewModelPtr& play, float t) {
  Engine::Sequence& timeline = _sequence;
  const bool showLines = ShowsLines(*play);
  // From the second down on, the line slides to its new place. On a first down the callback below
  // sets it directly, and for a down below 1 it is left where it was.
  if (_fieldView && play->down >= 2) {
    if (auto line = _fieldView->MoveLineOfScrimmage(play->yardSpan.first, play->isAwayPlay, _defaultPlayDelay)) timeline.Insert(t, line);
    if (auto indicator = _fieldView->MovePossessionIndicator(play->yardSpan.first, play->isAwayPlay, _defaultPlayDelay))
      timeline.Insert(t, indicator);
  }
  timeline.InsertCallback(t, [this, play, showLines] {
    if (!_fieldView) return;
    if (play->down == 1) _fieldView->SetLineOfScrimmage(play->lineOfScrimmage, play->isAwayPlay);
    _fieldView->SetFirstDownLine(play->firstDownLine, play->isAwayPlay);
    // The first argument is true on fourth down alone, while the second decides whether the line
    // shows at all.
    _fieldView->SetFirstDownLineVisible(play->down == 4, showLines);
    _fieldView->SetLineOfScrimmageVisible(showLines);
    _fieldView->SetPossessionIndicatorsVisible(*play, showLines);
    _fieldView->SetDukeVisible(true);
    _fieldView->ConfigurePossessionIndicator(play);
  });
}

void MatchExperienceView::AddPenalty(const MatchPlayViewModelPtr& play, float t, float duration) {
  if (!_fieldView || !play->penalty) return;
  Engine::Sequence& timeline = _sequence;
  const std::int32_t yards = play->penalty->yards;
  const std::int32_t newLine = play->penalty->side == 1 ? play->lineOfScrimmage - yards : play->lineOfScrimmage + yards;
  const float walkStart = t + _penaltyDelay;
  timeline.InsertCallback(walkStart, [this] { _fieldView->SetDukeRotation(false); });
  Orvex::CollectionView::UIScrollView* scroll = _scrollView;
  // The duke walks from where the play ended to the new line, and its position callback scrolls
  // the field along with it. An empty result means there is nothing to insert.
  if (auto walk = _fieldView->MoveDukeHorizontal(static_cast<float>(play->yardSpan.second), static_cast<float>(newLine), play->isAwayPlay,
                                                 duration, [scroll](float position) {
                                                   if (scroll) scroll->ScrollToHorizontalNormalizedPosition(position, false);
                                                 }))
    timeline.Insert(walkStart, walk);
  // The line and the possession indicator follow once the walk is over, both starting together.
  const float lineStart = walkStart + duration;
  if (auto line = _fieldView->MoveLineOfScrimmage(newLine, play->isAwayPlay, _defaultPlayDelay)) timeline.Insert(lineStart, line);
  if (auto indicator = _fieldView->MovePossessionIndicator(newLine, play->isAwayPlay, _defaultPlayDelay))
    timeline.Insert(lineStart, indicator);
}

}  // namespace VNT::Match

/*
 * Turns the steps of a replayed play (prepare, begin, during, end, finalize) into callbacks and
 * animations on one shared timeline. The manager hands a step to its indicators at the same
 * position t, then moves t on by the longest duration they report, so they run side by side and
 * the next step waits for the slowest. The commentator, the player cards and the overlay place
 * their own sequences at that position and change their content in callbacks, when playback gets
 * there. A player card is scheduled as a chain from Setup to Build, and a card shown in one step
 * can be hidden in a later one.
 */
#include "game/match/presentation/MatchExperiencePlayIndicators.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/match/presentation/MatchExperienceFooterView.h"

namespace VNT::Match {

namespace {
void PlayAnimation(const AnimationPtr& animation) {
  if (animation) animation->Play({});
}
// The completion becomes a callback only for an animation to wait for: without one it runs at once,
// and a caption's frame makes no callback object.
template <typename Completion>
void PlayAnimation(const AnimationPtr& animation, Completion&& onComplete) {
  if (animation) {
    animation->Play(Engine::TweenCallback(std::forward<Completion>(onComplete)));
  } else {
    // Runs before this call returns, so whatever the completion undoes has to be set up before
    // PlayAnimation is called.
    onComplete();
  }
}
}  // namespace

// ---- protocol -------------------------------------------------------------------------------------------

void BaseMatchExperiencePlayIndicatorView::Prepare(Engine::Sequence&, float) {}
void BaseMatchExperiencePlayIndicatorView::BeginPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float,
                                                     float&) {}
void BaseMatchExperiencePlayIndicatorView::DuringPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float,
                                                      float, float&) {}
void BaseMatchExperiencePlayIndicatorView::EndPlay(const MatchPlayViewModelPtr&, MatchExperienceMatchMode, Engine::Sequence&, float,
                                                   float&) {}
void BaseMatchExperiencePlayIndicatorView::Finalize(Engine::Sequence&, float) {}

// Asked anew for each step instead of being kept, so a mode chosen in the footer takes effect from
// the next step that is built.
MatchExperienceMatchMode MatchExperiencePlayIndicatorManager::DetailMode() const {
  return _footerView ? _footerView->matchMode() : MatchExperienceMatchMode::Highlights;
}

void MatchExperiencePlayIndicatorManager::SetDrive(const MatchDriveViewModelPtr& drive) {
  for (auto* indicator : _playIndicators)
    if (indicator) indicator->SetDrive(drive);
}

// t comes by value here and in HandleFinalize: these steps place their work at a given position
// and do not move the timeline on.
void MatchExperiencePlayIndicatorManager::HandlePrepare(Engine::Sequence& timeline, float t) {
  for (auto* indicator : _playIndicators)
    if (indicator) indicator->HandlePrepare(timeline, t);
}

void MatchExperiencePlayIndicatorManager::HandleBeginPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t) {
  const auto mode = DetailMode();
  float longest = 0;
  for (auto* indicator : _playIndicators) {
    if (!indicator) continue;
    // Starts at 0 for each indicator, so one that writes nothing cannot inherit the length of the
    // one before it.
    float duration = 0;
    indicator->HandleBeginPlay(play, mode, timeline, t, duration);
    longest = std::max(longest, duration);
  }
  // Only the longest counts because the indicators overlap: durations of 1.2 and 0.8 starting at t
  // = 5 give 6.2, not 7.
  t += longest;
}

void MatchExperiencePlayIndicatorManager::HandleDuringPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t,
                                                           float playDuration) {
  const auto mode = DetailMode();
  // The play itself sets the minimum: with a playDuration of 3, indicators of 2 and 4 move t on by
  // 4, while 1 and 2 still move it by 3.
  float longest = playDuration;
  for (auto* indicator : _playIndicators) {
    if (!indicator) continue;
    float duration = 0;
    indicator->HandleDuringPlay(play, mode, timeline, playDuration, t, duration);
    longest = std::max(longest, duration);
  }
  t += longest;
}

void MatchExperiencePlayIndicatorManager::HandleEndPlay(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float& t) {
  const auto mode = DetailMode();
  float longest = 0;
  for (auto* indicator : _playIndicators) {
    if (!indicator) continue;
    float duration = 0;
    indicator->HandleEndPlay(play, mode, timeline, t, duration);
    longest = std::max(longest, duration);
  }
  t += longest;
}

void MatchExperiencePlayIndicatorManager::HandleFinalize(Engine::Sequence& timeline, float t) {
  for (auto* indicator : _playIndicators)
    if (indicator) indicator->HandleFinalize(timeline, t);
}

// ---- commentator ---------------------------------------------------------------------------------------

void MatchExperienceCommentatorView::Awake() {
  BaseMatchExperiencePlayIndicatorView::Awake();
  if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(0);
  _waitingDotsCount = 0;
  _waitingDotsElapsed = 0;
}

void MatchExperienceCommentatorView::Update() {
  // With an interval of 0 the loop below would subtract nothing and never end.
  if (_waitingDotsIntervalInSeconds <= 0) return;
  _waitingDotsElapsed += Engine::Time::deltaTime();
  static constexpr std::array<const char*, 3> kDots{".", "..", "..."};
  // A loop rather than a single step, so a long frame catches up: an interval of 0.5 and a frame
  // of 1.1 advance the dots twice and carry 0.1 over. The small tolerance keeps rounding in the
  // sum from delaying a step by a frame.
  while (_waitingDotsElapsed + 1e-5f >= _waitingDotsIntervalInSeconds) {
    _waitingDotsElapsed -= _waitingDotsIntervalInSeconds;
    _waitingDotsCount = (_waitingDotsCount + 1) % 3;
    if (_waitingTextView) _waitingTextView->SetText(kDots[static_cast<std::size_t>(_waitingDotsCount)]);
  }
}

std::string MatchExperienceCommentatorView::GetCommentatorText(const MatchPlayViewModel& play, State state) const {
  if (!_commentatorTextCollection) return {};
  using Phase = MatchPlayCommentatorTextCollection::Phase;
  const Phase phase = state == State::Begin ? Phase::Pre : state == State::During ? Phase::During : Phase::Post;
  return _commentatorTextCollection->GetMatchPlayCommentatorLocalization(play, phase);
}

void MatchExperienceCommentatorView::BeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode, Engine::Sequence& timeline,
                                               float atPosition, float& duration) {
  if (play) Configure(play, play->possessingFranchise, play->possessingUser, State::Begin, timeline, atPosition, duration);
}

void MatchExperienceCommentatorView::DuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode, Engine::Sequence& timeline,
                                                float, float atPosition, float& duration) {
  if (play) Configure(play, play->possessingFranchise, play->possessingUser, State::During, timeline, atPosition, duration);
}

void MatchExperienceCommentatorView::EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode, Engine::Sequence& timeline,
                                             float atPosition, float& duration) {
  if (play) Configure(play, play->possessingFranchise, play->possessingUser, State::End, timeline, atPosition, duration);
}

void MatchExperienceCommentatorView::Configure(const MatchPlayViewModelPtr& play,
                                               const std::shared_ptr<Account::FranchiseViewModel>& franchise,
                                               const std::shared_ptr<Account::UserViewModel>& user, State state,
                                               Engine::Sequence& timeline, float t, float& duration) {
  const std::string text = GetCommentatorText(*play, state);
  // Without a text for this phase the bubble stays as it is and the timeline does not wait for it.
  if (text.empty()) {
    duration = 0;
    return;
  }
  // The length comes from these two fields and not from the animations, so a change to an
  // animation needs the matching change here to keep the next step in time.
  duration = _appearDuration + _disappearDuration;

  // The text changes between the two animations, after the old bubble has gone and before the new
  // one appears. The separate sequence keeps that order when it is inserted as one piece.
  Engine::Sequence bubble = Engine::Tweening::Sequence();
  if (_disappearAnimation) bubble.Append(_disappearAnimation->GenerateSequence());
  bubble.AppendCallback([this, text] {
    if (_commentatorTextView) _commentatorTextView->SetText(text);
  });
  if (_appearAnimation) bubble.Append(_appearAnimation->GenerateSequence());

  // Compared by id, so two view model objects for the same franchise still match. If either is
  // missing, the side counts as home.
  const bool isAway = franchise && play->awayFranchise && franchise->id == play->awayFranchise->id;
  timeline.InsertCallback(t, [this, franchise, user, isAway] {
    if (_contentCanvasGroup) {
      Engine::CanvasGroup* group = _contentCanvasGroup;
      // The fade starts from the alpha at that moment, so content that is already fully shown
      // stays at 1 and does not flicker. The tween is linked to the game object because its
      // setters hold a bare pointer to the canvas group.
      Engine::Tweening::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                                  _contentFadeDuration)
          .SetEase(Engine::Ease::InOutSine)
          .SetLink(*GetGameObject());
    }
    if (_franchiseBindableView) _franchiseBindableView->Bind(franchise);
    if (_userBindableView) _userBindableView->Bind(user);
    if (_horizontalLayoutGroup) {
      _horizontalLayoutGroup->SetReverseArrangement(!isAway);
      _horizontalLayoutGroup->SetChildAlignment(isAway ? Engine::TextAnchor::MiddleLeft : Engine::TextAnchor::MiddleRight);
    }
  });
  timeline.Insert(t, bubble);
}

void MatchExperienceCommentatorView::Finalize(Engine::Sequence& timeline, float atPosition) {
  Engine::Sequence hide = Engine::Tweening::Sequence();
  if (_disappearAnimation) hide.Append(_disappearAnimation->GenerateSequence());
  // The clearing waits for the disappear animation, since an alpha of 0 at the start would hide
  // it. Emptying the text leaves no old line behind for the next fade-in.
  hide.AppendCallback([this] {
    if (_contentCanvasGroup) _contentCanvasGroup->SetAlpha(0);
    if (_commentatorTextView) _commentatorTextView->SetText("");
  });
  timeline.Insert(atPosition, hide);
}

// ---- player indicator ---------------------------------------------------------------------------------

void MatchExperiencePlayerIndicatorView::Awake() {
  UIView::Awake();
  SetInitial();
}

void MatchExperiencePlayerIndicatorView::SetInitial() { PlayAnimation(_initialAnimation); }

const AnimationPtr& MatchExperiencePlayerIndicatorView::MoveAnimation(MovePosition position) const {
  switch (position) {
    case MovePosition::AwayFromDuke: return _moveOffScreenAnimation;
    case MovePosition::Origin: return _moveToOriginAnimation;
    case MovePosition::TowardsDuke: break;
  }
  return _moveTowardsDukeAnimation;
}

// Starts a new chain and has to come before Bind, Show, Seek, RunUp and Hide, which all write into
// _sequence at _insertOffset. No player is bound or cleared here, so a later step can hide a card
// without binding it again.
MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::Setup() {
  if (_sequence && _sequence.IsActive()) _sequence.Kill(true);
  _sequence = Engine::Tweening::Sequence();
  _insertOffset = 0;
  return *this;
}

MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::Bind(const Players::UserPlayerViewModelPtr& player) {
  // The offset does not move on, so the card gets its player at the moment the following Show
  // starts; until then it keeps the previous one.
  _sequence.InsertCallback(_insertOffset, [this, player] {
    if (userPlayerBindableView) userPlayerBindableView->Bind(player);
  });
  return *this;
}

MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::Show(MovePosition from, MovePosition to) {
  _sequence.InsertCallback(_insertOffset, [this, from, to] { MovePlayer(from, to); });
  _sequence.InsertCallback(_insertOffset, [this] { PlayAnimation(_showAnimation); });
  // Move and show start together, so the longer one sets the length: a show of 0.3 and a move of
  // 0.5 put the next action at 0.5.
  _insertOffset += std::max(_showDuration, _moveDuration);
  return *this;
}

MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::Seek() {
  _sequence.InsertCallback(_insertOffset, [this] { PlayAnimation(_seekAnimation); });
  _insertOffset += _seekDuration;
  return *this;
}

MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::RunUp(float delay) {
  _insertOffset += delay;
  _sequence.InsertCallback(_insertOffset, [this] { PlayAnimation(_runUpAnimation); });
  _insertOffset += _runUpDuration;
  return *this;
}

MatchExperiencePlayerIndicatorView& MatchExperiencePlayerIndicatorView::Hide(MovePosition to, float delay) {
  // The delay is a pause after the previous action. With an offset of 1, a delay of 0.5, a hide of
  // 0.3 and a move of 0.4, the card starts to leave at 1.5 and the chain ends at 1.9.
  _insertOffset += delay;
  _sequence.InsertCallback(_insertOffset, [this, to] { MovePlayer(to); });
  _sequence.InsertCallback(_insertOffset, [this] { PlayAnimation(_hideAnimation); });
  _insertOffset += std::max(_hideDuration, _moveDuration);
  return *this;
}

Engine::Sequence MatchExperiencePlayerIndicatorView::Build(float& duration) {
  // The length has to be read before the offset is cleared. _sequence itself is kept, so the next
  // Setup can end it if it is still active.
  duration = _insertOffset;
  _insertOffset = 0;
  return _sequence;
}

void MatchExperiencePlayerIndicatorView::MovePlayer(MovePosition to) { PlayAnimation(MoveAnimation(to)); }

void MatchExperiencePlayerIndicatorView::MovePlayer(MovePosition from, MovePosition to) {
  // The start position is reached by generating its move and completing it at once, so the card
  // jumps there and only the move to the target is seen. Without an animation for that position
  // the card moves from where it is.
  if (const auto& jump = MoveAnimation(from)) {
    Engine::Sequence at = jump->GenerateSequence();
    at.Complete();
  }
  MovePlayer(to);
}

// ---- player indicator container --------------------------------------------------------------------

MatchExperiencePlayerIndicatorView* MatchExperiencePlayerIndicatorContainerView::GetPlayerIndicatorViewForPossessingFranchise(
    const MatchPlayViewModel& play) const {
  // This and the method below pick opposite cards for the same play, which lets EndPlay run one
  // card for each side at the same time.
  return play.isAwayPlay ? _leftPlayerIndicatorView : _rightPlayerIndicatorView;
}

MatchExperiencePlayerIndicatorView* MatchExperiencePlayerIndicatorContainerView::GetPlayerIndicatorViewForOpposingFranchise(
    const MatchPlayViewModel& play) const {
  return play.isAwayPlay ? _rightPlayerIndicatorView : _leftPlayerIndicatorView;
}

namespace {
using Move = MatchExperiencePlayerIndicatorView::MovePosition;

// Leaves out TwoPointConversionPass, while IsRun does take in TwoPointConversionRush, so BeginPlay
// has to name the conversion pass separately.
bool IsPass(StrategyType strategy) {
  return strategy == StrategyType::ShortPass || strategy == StrategyType::MediumPass || strategy == StrategyType::LongPass;
}
bool IsRun(StrategyType strategy) { return strategy == StrategyType::Run || strategy == StrategyType::TwoPointConversionRush; }

// Places the indicator's built timeline at t; its length.
float Place(MatchExperiencePlayerIndicatorView& indicator, Engine::Sequence& timeline, float t) {
  float duration = 0;
  Engine::Sequence built = indicator.Build(duration);
  timeline.Insert(t, built);
  return duration;
}
}  // namespace

void MatchExperiencePlayerIndicatorContainerView::BeginPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode,
                                                            Engine::Sequence& timeline, float atPosition, float& duration) {
  duration = 0;
  if (!play) return;
  // The outcome is already known when the timeline is built, so these plays go without an opening
  // card whatever their strategy.
  switch (play->eventType) {
    case EventType::Unknown:
    case EventType::IncompletePass:
    case EventType::Fumble:
    case EventType::OpponentFumble:
    case EventType::Sack: return;
    default: break;
  }
  auto* indicator = GetPlayerIndicatorViewForPossessingFranchise(*play);
  if (!indicator) return;
  const auto strategy = play->playStrategyType;
  Role role{};
  if (IsPass(strategy) || strategy == StrategyType::TwoPointConversionPass) {
    role = Role::Passer;
  } else if (IsRun(strategy)) {
    role = Role::Runner;
  } else if (strategy == StrategyType::Kickoff || strategy == StrategyType::FieldGoal || strategy == StrategyType::OnePointConversion) {
    role = Role::Kicker;
  } else if (strategy == StrategyType::Punt) {
    role = Role::Punter;
  } else {
    return;
  }
  auto player = play->PlayerOf(role);
  if (!player) return;  // no card to show

  indicator->Setup().Bind(player).Show(Move::AwayFromDuke, Move::Origin);
  // A runner gets no Hide here, so the card stays up until DuringPlay, or EndPlay for a tackled
  // Run, takes it away. The other chains end within this step: a kick with a show part of 0.5, a
  // run-up delay of 0.2 and length of 1, a hide delay of 0.1 and a hide part of 0.4 gives a
  // duration of 2.2.
  if (IsPass(strategy)) {
    indicator->Seek().Hide(Move::Origin, 0);
  } else if (strategy == StrategyType::TwoPointConversionPass) {
    indicator->Seek().Hide(Move::TowardsDuke, 0);
  } else if (!IsRun(strategy)) {
    indicator->RunUp(_anticipateKickRunUpDelay).Hide(Move::TowardsDuke, _anticipateKickHideDelay);
  }
  duration = Place(*indicator, timeline, atPosition);
}

void MatchExperiencePlayerIndicatorContainerView::DuringPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode,
                                                             Engine::Sequence& timeline, float playDuration, float atPosition,
                                                             float& duration) {
  duration = 0;
  // On a Tackle the card stays up through this step, and EndPlay hides it for a Run.
  if (!play || !IsRun(play->playStrategyType) || play->eventType == EventType::Tackle) return;
  // Only a runner that the begin step showed has a card to take away.
  if (!play->PlayerOf(Role::Runner)) return;
  auto* indicator = GetPlayerIndicatorViewForPossessingFranchise(*play);
  if (!indicator) return;
  // Counts back from the end of the play: a playDuration of 3 and an _anticipateRunHideDelay of
  // 0.5 start the hide at 2.5. A play shorter than that delay would give a negative offset, so it
  // is held at 0 and the card leaves at once. If the hide ends after the play, the manager waits
  // for it.
  indicator->Setup().Hide(Move::Origin, std::max(0.0f, playDuration - _anticipateRunHideDelay));
  duration = Place(*indicator, timeline, atPosition);
}

void MatchExperiencePlayerIndicatorContainerView::EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode,
                                                          Engine::Sequence& timeline, float atPosition, float& duration) {
  duration = 0;
  if (!play) return;
  auto* possessing = GetPlayerIndicatorViewForPossessingFranchise(*play);
  auto* opposing = GetPlayerIndicatorViewForOpposingFranchise(*play);
  switch (play->eventType) {
    case EventType::CompletePass: {
      if (auto receiver = play->PlayerOf(Role::Receiver); receiver && possessing) {
        possessing->Setup().Bind(receiver).Show(Move::Origin, Move::Origin).Hide(Move::Origin, _playEndCompletedPassHideDelay);
        duration = Place(*possessing, timeline, atPosition);
      }
      if (auto tackler = play->PlayerOf(Role::Tackler); tackler && opposing) {
        opposing->Setup().Bind(tackler).Show(Move::Origin, Move::TowardsDuke).Hide(Move::Origin, _playEndSackHideDelay);
        Place(*opposing, timeline, atPosition);  // shown beside the receiver, not waited for
      }
      return;
    }
    case EventType::Interception: {
      auto interceptor = play->PlayerOf(Role::Interceptor);
      if (!interceptor || !opposing) return;
      opposing->Setup().Bind(interceptor).Show(Move::AwayFromDuke, Move::Origin).Hide(Move::TowardsDuke, _playEndInterceptionHideDelay);
      duration = Place(*opposing, timeline, atPosition);
      return;
    }
    case EventType::Tackle: {
      if (auto tackler = play->PlayerOf(Role::Tackler); tackler && opposing) {
        opposing->Setup().Bind(tackler).Show(Move::Origin, Move::TowardsDuke).Hide(Move::Origin, _playEndSackHideDelay);
        duration = Place(*opposing, timeline, atPosition);
      }
      if (!possessing) return;
      if (IsPass(play->playStrategyType)) {
        if (auto receiver = play->PlayerOf(Role::Receiver)) {
          possessing->Setup().Bind(receiver).Show(Move::TowardsDuke, Move::Origin).Hide(Move::Origin, 0);
          // Both cards start at the same position, each on its own sequence, so the step lasts as
          // long as the longer one: 2.0 for the tackler and 1.1 for the receiver give 2.0.
          duration = std::max(duration, Place(*possessing, timeline, atPosition));
        }
      } else if (play->playStrategyType == StrategyType::Run && play->PlayerOf(Role::Runner)) {
        // No Bind or Show is needed: the runner's card is still up from BeginPlay, because
        // DuringPlay skips tackles.
        possessing->Setup().Hide(Move::Origin, 0);
        duration = std::max(duration, Place(*possessing, timeline, atPosition));
      }
      return;
    }
    case EventType::Sack: {
      auto sacker = play->PlayerOf(Role::Sacker);
      if (!sacker || !opposing) return;
      opposing->Setup().Bind(sacker).Show(Move::Origin, Move::Origin).Hide(Move::TowardsDuke, _playEndTackleHideDelay);
      duration = Place(*opposing, timeline, atPosition);
      return;
    }
    default: return;
  }
}

// ---- play overlay --------------------------------------------------------------------------------------

void MatchExperiencePlayOverlayView::Awake() {
  BaseMatchExperiencePlayIndicatorView::Awake();
  SetCaptionVisible(false);
  if (_vfxContainer) _vfxContainer->SetActive(false);
}

void MatchExperiencePlayOverlayView::SetCaptionVisible(bool isVisible) {
  if (_canvasGroup) _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

void MatchExperiencePlayOverlayView::EndPlay(const MatchPlayViewModelPtr& play, MatchExperienceMatchMode, Engine::Sequence& timeline,
                                             float atPosition, float& duration) {
  duration = 0;
  if (!play) return;
  const auto event = play->eventType;
  // The order decides when several conditions hold, since a play gets at most one caption. A
  // successful score wins over a turnover, and a Fumble that IsTurnoverPlay does not accept gets
  // the popover if isSuccessfulFirstDown is set, not the turnover screen of the last branch.
  if (play->IsScoringWithSuccessPlay()) {
    PlayFullScreenInvolvedPlayer(play, play->GetScoringPlayer(), timeline, atPosition);
    PlayFullScreen(play, timeline, atPosition, duration);
  } else if (play->IsTurnoverPlay()) {
    PlayFullscreenTurnover(play, timeline, atPosition);
    PlayFullScreen(play, timeline, atPosition, duration);
  } else if (play->isSuccessfulFirstDown || play->HasNoneDeclinedPenalty()) {
    PlayPopover(play, timeline, atPosition, duration);
  } else if (event == EventType::FailedOnePointConversion || event == EventType::FailedTwoPointConversion ||
             event == EventType::FieldGoalMissed || event == EventType::Sack) {
    PlayPopover(play, timeline, atPosition, duration);
  } else if (event == EventType::Interception || event == EventType::Fumble || event == EventType::OpponentFumble) {
    PlayFullscreenTurnover(play, timeline, atPosition);
    PlayFullScreen(play, timeline, atPosition, duration);
  }
}

void MatchExperiencePlayOverlayView::Configure(const MatchPlayViewModelPtr& play) {
  if (!play) return;
  // Copies the reference's height and keeps the width: a sizeDelta of 300 by 80 with a reference
  // 120 high becomes 300 by 120.
  if (_referenceRectTransform && _contentViewRectTransform) {
    auto size = _contentViewRectTransform->sizeDelta();
    size.y = _referenceRectTransform->rect().height;
    _contentViewRectTransform->SetSizeDelta(size);
  }
  if (_matchPlayBindableView) _matchPlayBindableView->Bind(play);
  if (_userBindableView) _userBindableView->Bind(play->possessingUser);
}

void MatchExperiencePlayOverlayView::PlayCaption(const MatchPlayViewModelPtr& play, const AnimationPtr& animation,
                                                 Engine::Sequence& timeline, float t) {
  // The animation can end after this view is gone, so the completion asks the weak pointer before
  // it touches this.
  std::weak_ptr<Engine::Object> alive = GameObjectPtr();
  timeline.InsertCallback(t, [this, play, animation, alive] {
    // The content is filled in before the caption becomes visible, so the previous play is not
    // seen. With no animation the completion runs at once and the caption is hidden again within
    // this callback.
    Configure(play);
    PlayEffectsAnimation();
    SetCaptionVisible(true);
    PlayAnimation(animation, [this, alive] {
      if (!alive.expired()) SetCaptionVisible(false);
    });
  });
}

void MatchExperiencePlayOverlayView::PlayPopover(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t,
                                                 float& duration) {
  PlayCaption(play, _popOverAnimation, timeline, t);
  duration += _popOverDuration;
}

void MatchExperiencePlayOverlayView::PlayFullScreen(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t,
                                                    float& duration) {
  PlayCaption(play, _fullScreenAnimation, timeline, t);
  duration += _fullScreenDuration;
}

// Reports no duration of its own: PlayFullScreen, placed at the same t, sets the length of the
// step.
void MatchExperiencePlayOverlayView::PlayFullScreenInvolvedPlayer(const MatchPlayViewModelPtr& play,
                                                                  const Players::UserPlayerViewModelPtr& player,
                                                                  Engine::Sequence& timeline, float t) {
  // A score whose scorer the play does not name has no card; the caption and effects still play.
  if (player) {
    timeline.InsertCallback(t, [this, player] {
      if (userPlayerBindableView) userPlayerBindableView->Bind(player);
      PlayAnimation(_involvedPlayerAnimation);
    });
  }
  if (!play || !play->IsScoringPlay()) return;
  auto setEffects = [this](bool isActive) {
    if (_vfxContainer) _vfxContainer->SetActive(isActive);
  };
  timeline.InsertCallback(t, [setEffects] { setEffects(true); });
  if (_showEffectsAnimation) timeline.Insert(t, _showEffectsAnimation->GenerateSequence());
  Engine::Sequence hide = Engine::Tweening::Sequence();
  if (_hideEffectsAnimation) hide.Append(_hideEffectsAnimation->GenerateSequence());
  hide.AppendCallback([setEffects] { setEffects(false); });
  // The hide starts where the length reported by PlayFullScreen ends: with t = 10 and a
  // _fullScreenDuration of 2 that is 12, so the hide animation runs on into whatever follows.
  timeline.Insert(t + _fullScreenDuration, hide);
}

// The callback uses play without a check, which holds because EndPlay returns on a null play
// before it gets here.
void MatchExperiencePlayOverlayView::PlayFullscreenTurnover(const MatchPlayViewModelPtr& play, Engine::Sequence& timeline, float t) {
  timeline.InsertCallback(t, [this, play] {
    if (_awayFranchiseBindableView) _awayFranchiseBindableView->Bind(play->awayFranchise);
    if (_homeFranchiseBindableView) _homeFranchiseBindableView->Bind(play->homeFranchise);
    if (_awayUserBindableView) _awayUserBindableView->Bind(play->awayUser);
    if (_homeUserBindableView) _homeUserBindableView->Bind(play->homeUser);
    const bool toAway = play->possessingFranchise && play->awayFranchise && play->possessingFranchise->id == play->awayFranchise->id;
    AnimationPtr ball = toAway ? _ballThrownToAwayTeamAnimation : _ballThrownToHomeTeamAnimation;
    // The ball waits for the teams to finish, or starts at once without a _teamsAnimation. It is
    // captured by value because the local is gone by the time a waiting completion runs.
    PlayAnimation(_teamsAnimation, [ball] { PlayAnimation(ball); });
  });
}

void MatchExperiencePlayOverlayView::PlayEffectsAnimation() { PlayAnimation(_overlayEffectsAnimation); }

}  // namespace VNT::Match

/*
 * Plays the roster reveal as a series of steps: intro, offense, defense, special teams, then
 * completion. DidLoadData gives each page its players, and the page builds a paused sequence from
 * the animations of its elements. Each call of ShowNext finishes what is still running, switches
 * the tab, plays the page's sequence and moves the state on by one. CompleteAnimations cuts a step
 * short, and after the last reveal the tab bar and swiping are released for free browsing.
 * Callbacks hold the views weakly, because a sequence may outlive them.
 */
#include "game/players/screens/reveal/RosterRevealViews.h"

#include <algorithm>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Players {

namespace {

namespace Fade = Orvex::UI::CanvasGroupExtensions;

// Used for both directions of the skip hint's fade, so that showing and hiding it match.
constexpr float kTapToSkipFade = 0.2f;
constexpr Engine::Ease kTapToSkipEase = Engine::Ease::InOutSine;

// An editor-made animation as a new sequence; a missing one stands as an empty sequence.
Engine::Sequence Generate(const AnimationPtr& animation) {
  return animation ? animation->GenerateSequence() : Engine::Tweening::Sequence();
}

void Play(const AnimationPtr& animation) {
  if (animation) animation->Play();
}

void Bind(const std::shared_ptr<UserPlayerBindableView>& card, const UserPlayerViewModelPtr& player) {
  if (card) card->Bind(player);
}

Engine::Tween AnchoredYTween(const std::shared_ptr<Engine::RectTransform>& rect, float to, float duration) {
  // Held weakly, so a running tween does not keep a removed page alive; the getter then gives 0
  // and the setter does nothing.
  std::weak_ptr<Engine::RectTransform> weak = rect;
  return Engine::Tweening::To<float>(
      [weak] {
        auto shown = weak.lock();
        return shown ? shown->anchoredPosition().y : 0.0f;
      },
      [weak](float y) {
        // Only y is driven. The current x is read again on each step, so a change made to it
        // meanwhile is kept.
        if (auto shown = weak.lock()) shown->SetAnchoredPosition({shown->anchoredPosition().x, y});
      },
      to, duration);
}

std::shared_ptr<Engine::RectTransform> RectOf(const std::shared_ptr<RosterRevealPlatoonView>& page) {
  if (!page || !page->GetGameObject()) return nullptr;
  return page->GetGameObject()->GetComponent<Engine::RectTransform>();
}

}  // namespace

// ---- Element animation ------------------------------------------------------------------------

std::vector<UserPlayerViewModelPtr> RosterRevealElementAnimation::Players() const {
  // Read from the element on each call, so the element must have its players before a sequence is
  // generated.
  return positionElement ? positionElement->GetPlayers() : std::vector<UserPlayerViewModelPtr>{};
}

Engine::Sequence RosterRevealElementAnimation::GenerateSequence(bool revealTopPlayer) {
  const auto players = Players();
  _amountOfPlayers = static_cast<std::int32_t>(players.size());
  auto sequence = Engine::Tweening::Sequence();
  // An element without players has nothing to reveal.
  if (players.empty()) return sequence;
  sequence.Append(Generate(_initialAnimation));
  auto highlighted = highlightedUserPlayerBindableView;
  // Index 0 is the best player and is held back for the end. With ratings ordered 92, 75, 80 the
  // highlighted card shows 75, then 80, and 92 comes last.
  for (std::size_t k = 1; k < players.size(); ++k) {
    auto player = players[k];
    // The same card shows one player after another, so it is bound when the sequence gets there;
    // binding now would leave only the last player on it.
    sequence.AppendCallback([highlighted, player] { Bind(highlighted, player); });
    // A player beyond the editor's append animations is still shown, without one of its own.
    if (k - 1 < _appendPlayerAnimations.size()) sequence.Append(Generate(_appendPlayerAnimations[k - 1]));
  }
  auto best = players.front();
  if (revealTopPlayer) {
    // The top player has a card of its own that no other step uses, so it can be bound at once.
    // The rating is not revealed here but in GenerateTopPlayerSequence.
    Bind(topUserPlayerUserPlayerBindableView, best);
    sequence.Append(Generate(_appearTopPlayerAnimation));
  } else {
    sequence.AppendCallback([highlighted, best] { Bind(highlighted, best); });
    sequence.Append(Generate(_showFirstPlayerAnimation));
    sequence.Append(Generate(_revealRatingAnimation));
  }
  return sequence;
}

Engine::Sequence RosterRevealElementAnimation::GenerateTopPlayerSequence(bool showTopPlayerSpeechBubble) {
  const auto players = Players();
  auto sequence = Engine::Tweening::Sequence();
  // The empty check also protects front(), which is undefined on an empty vector.
  if (players.empty()) return sequence;
  Bind(topUserPlayerUserPlayerBindableView, players.front());
  sequence.Append(Generate(_revealTopPlayerAnimation));
  sequence.Append(Generate(_revealRatingAnimation));
  if (showTopPlayerSpeechBubble) sequence.Append(Generate(_speechBubbleAppearAnimation));
  return sequence;
}

void RosterRevealElementAnimation::HideSpeechBubble() { Play(_speechBubbleDisappearAnimation); }

// ---- Platoon page -----------------------------------------------------------------------------

void RosterRevealPlatoonView::Awake() {
  UIView::Awake();
  std::weak_ptr<RosterRevealPlatoonView> weak = SharedAs<RosterRevealPlatoonView>();
  for (const auto& element : positionElements) {
    if (!element) continue;
    // A tap without a best player, or with one that has no content, raises nothing. The position
    // passed on is the one in the player's content.
    element->onSelected = [weak](UserPlayerViewModelPtr best) {
      auto self = weak.lock();
      if (!self || self->isNullOrDestroyed() || !best || !best->content) return;
      self->onPositionSelected.Raise(best->content->position);
    };
  }
}

void RosterRevealPlatoonView::OnDestroy() {
  // Each element has a single onSelected slot, so clearing it is enough to detach the page.
  for (const auto& element : positionElements)
    if (element) element->onSelected = nullptr;
  UIView::OnDestroy();
}

void RosterRevealPlatoonView::Configure(const RosterRevealPlatoon& data, bool showTopPlayerSpeechBubble) {
  // An earlier reveal is brought to its end first, so its tweens do not run on against the new
  // sequence over the same elements.
  if (_revealSequence) _revealSequence.Kill(true);
  _revealSequence = Engine::Tweening::Sequence();
  if (auto* object = GetGameObject()) _revealSequence.SetLink(*object);

  // The first player of the highest rating, positions in the data's order.
  UserPlayerViewModelPtr top;
  for (const auto& [position, entry] : data)
    for (const auto& player : entry.players)
      if (player && (!top || player->primaryRating() > top->primaryRating())) top = player;

  // Stays -1 when no element holds the top player, and HideTopPlayerSpeechBubble then does
  // nothing.
  _topPlayerIndex = -1;
  for (std::size_t i = 0; i < positionElements.size(); ++i) {
    const auto& element = positionElements[i];
    if (!element) continue;
    const auto found = data.find(element->position());
    // A position without players leaves its element empty.
    if (found == data.end() || found->second.players.empty()) continue;
    auto players = found->second.players;
    // Null entries go first, because the comparisons below read id and rating without a check. The
    // list may be empty afterwards, and end() - 1 below needs at least one player.
    std::erase(players, nullptr);
    if (players.empty()) continue;
    bool holdsTop = false;
    if (top)
      holdsTop = std::any_of(players.begin(), players.end(), [&](const UserPlayerViewModelPtr& p) { return p->id == top->id; });
    // If the player's id is found in more than one element, the last of them becomes the top
    // element.
    if (holdsTop) _topPlayerIndex = static_cast<std::int32_t>(i);
    // Sorting upwards and then moving the last entry to the front gives the best player first and
    // the rest from weakest to strongest. Ratings 80, 92, 75 become 75, 80, 92 and then 92, 75,
    // 80, the order GenerateSequence expects.
    std::stable_sort(players.begin(), players.end(),
                     [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) { return a->primaryRating() < b->primaryRating(); });
    std::rotate(players.begin(), players.end() - 1, players.end());
    element->SetPositionPlayers(std::move(players), found->second.starterLimit);
    // The players are set just above because the animation reads them back from the element. Join
    // lets the elements of the page play side by side.
    if (i < elementAnimations.size() && elementAnimations[i]) _revealSequence.Join(elementAnimations[i]->GenerateSequence(holdsTop));
  }

  const auto topIndex = static_cast<std::size_t>(_topPlayerIndex);
  // The signed index is tested first, as -1 turned into size_t is the largest possible value.
  if (_topPlayerIndex >= 0 && topIndex < elementAnimations.size() && elementAnimations[topIndex]) {
    const bool withBubble = showTopPlayerSpeechBubble && !_hasShownSpeechBubble;
    auto topSequence = elementAnimations[topIndex]->GenerateTopPlayerSequence(withBubble);
    // The top player's part overlaps the end of the others. With a duration of 4 and an inset of
    // 0.5 it starts at 3.5; an inset longer than the sequence gives 0. The duration is only right
    // once all elements have joined.
    const float at = std::max(0.0f, _revealSequence.Duration() - _topPlayerInsetDuration);
    _revealSequence.Insert(at, topSequence);
  }
  if (showTopPlayerSpeechBubble) {
    std::weak_ptr<RosterRevealPlatoonView> weak = SharedAs<RosterRevealPlatoonView>();
    // The bubble counts as shown only when the sequence completes, so configuring again before
    // that can still include it.
    _revealSequence.OnComplete([weak] {
      if (auto self = weak.lock()) self->_hasShownSpeechBubble = true;
    });
  }
  // Built ahead of time and kept paused until Reveal plays it.
  _revealSequence.Pause();
}

Engine::Sequence RosterRevealPlatoonView::Appear() { return Generate(_appearAnimation); }

Engine::Sequence RosterRevealPlatoonView::Reveal() {
  // Reveal may be called before Configure. An empty sequence then stands in, so the caller always
  // has something to append.
  if (!_revealSequence) {
    _revealSequence = Engine::Tweening::Sequence();
    _revealSequence.Pause();
  }
  _revealSequence.Play();
  return _revealSequence;
}

void RosterRevealPlatoonView::HideTopPlayerSpeechBubble() {
  // Without a completed reveal that was asked to show the bubble there is nothing to hide.
  if (!_hasShownSpeechBubble || _topPlayerIndex < 0) return;
  const auto index = static_cast<std::size_t>(_topPlayerIndex);
  if (index < elementAnimations.size() && elementAnimations[index]) elementAnimations[index]->HideSpeechBubble();
}

// ---- Reveal view --------------------------------------------------------------------------------

Engine::Sequence RosterRevealView::NewSequence() {
  auto sequence = Engine::Tweening::Sequence();
  if (auto* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

const std::shared_ptr<RosterRevealPlatoonView>& RosterRevealView::PlatoonViewAt(int index) const {
  // The method returns a reference, so the empty result needs an object that outlives the call.
  static const std::shared_ptr<RosterRevealPlatoonView> none;
  if (index < 0 || index >= static_cast<int>(_platoonViews.size())) return none;
  return _platoonViews[static_cast<std::size_t>(index)].second;
}

void RosterRevealView::Awake() {
  BaseViewControllerView::Awake();
  if (activityIndicator) activityIndicator->SetDisabled(false);
  if (swipeDetector) swipeDetector->SetEnabled(false);
  SetTapToSkipEnabled(true);
  for (const auto& group : {titleCanvasGroup, platoonTabBarCanvasGroup, contextHeaderCanvasGroup})
    if (group) Fade::DisableCanvasGroup(*group, false);
  // Filled before SetTabIndex, which looks up its pages in this list.
  _platoonViews = {{Platoon::Offense, offenseRosterRevealPlatoonView},
                   {Platoon::Defense, defenseRosterRevealPlatoonView},
                   {Platoon::Special, specialRosterRevealPlatoonView}};
  SetTabIndex(0, false);
  _nextTitle = GetNextTitle();
  UpdateTitleText();
  if (fieldBackground) fieldBackground->SetPivot({fieldBackground->pivot().x, _startingPivotY});
  // Runs after SetTabIndex, which has just enabled the first page; all pages stay hidden until
  // their step shows them.
  for (const auto& [platoon, page] : _platoonViews)
    if (page && page->canvasGroup) Fade::DisableCanvasGroup(*page->canvasGroup, false);
  _currentState = State::Intro;
}

void RosterRevealView::OnDestroy() {
  // Marked destroyed first, so the kill callbacks below touch nothing of the view.
  BaseViewControllerView::OnDestroy();
  // Killed without the complete flag that CompleteAnimations passes, since a view being destroyed
  // has no steps left to finish.
  _introSequence.Kill();
  _platoonSwitchSequence.Kill();
  _platoonRevealSequence.Kill();
}

void RosterRevealView::AddListeners() {
  BaseViewControllerView::AddListeners();
  std::weak_ptr<RosterRevealView> weak = SharedAs<RosterRevealView>();
  if (platoonTabBar) {
    // The bar is remembered, so RemoveListeners clears the handler on this one even if
    // platoonTabBar changes.
    _listenedTabBar = platoonTabBar;
    _listenedTabBar->onTabSelected = [weak](int index) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->SetTabIndex(index, true);
    };
  }
}

void RosterRevealView::RemoveListeners() {
  BaseViewControllerView::RemoveListeners();
  if (_listenedTabBar) _listenedTabBar->onTabSelected = nullptr;
  _listenedTabBar.reset();
}

Engine::Task<void> RosterRevealView::ShowIntro() {
  // Relies on the order of the State values: from Defense on, the intro and the offense step are
  // already past.
  if (_currentState >= State::Defense) return Engine::CompletedTask();
  // Later calls get the task of the first one, and the intro is started only once from here. The
  // start waits for the end of the frame.
  if (!_introCompletionSource) {
    _introCompletionSource.emplace();
    std::weak_ptr<RosterRevealView> weak = SharedAs<RosterRevealView>();
    StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->ShowNext();
    }));
  }
  return _introCompletionSource->Task();
}

std::string RosterRevealView::GetNextTitle() const {
  switch (_currentState) {
    case State::Intro:
    // Intro and Offense share a title, because the title prepared during the intro is the one the
    // offense page appears under.
    case State::Offense: return _offenseTitle;
    case State::Defense: return _defenseTitle;
    case State::Special: return _specialTitle;
    case State::Completed: break;
  }
  return {};
}

std::string RosterRevealView::GetNextButtonTitle() const {
  switch (_currentState) {
    // Names the step that the button leads to: after the offense has been revealed, it offers the
    // defense.
    case State::Offense: return _continueDefenseTitle;
    case State::Defense: return _continueSpecialTitle;
    case State::Special: return _continueFinishTitle;
    default: break;
  }
  return {};
}

void RosterRevealView::UpdateTitleText() {
  if (titleText) titleText->SetText(_nextTitle);
}

void RosterRevealView::SetTapToSkipEnabled(bool enabled) {
  if (!tapToSkipCanvasGroup) return;
  if (enabled) Fade::EnableCanvasGroup(*tapToSkipCanvasGroup, true, kTapToSkipFade, kTapToSkipEase);
  else Fade::DisableCanvasGroup(*tapToSkipCanvasGroup, true, kTapToSkipFade, kTapToSkipEase);
}

void RosterRevealView::ShowNext() {
  // The step is fixed here, and the state moves on only at the end, so titles, tab and reveal all
  // belong to the same step.
  const State step = _currentState;
  _nextTitle = GetNextTitle();
  _nextButtonTitle = GetNextButtonTitle();
  if (step != State::Completed) SetTapToSkipEnabled(true);
  // Continuing is ignored while a platoon is being revealed.
  if (_platoonRevealSequence && _platoonRevealSequence.IsPlaying()) return;
  // Has to come before the switch below; later it would also cut short the tab change and reveal
  // of the new step.
  CompleteAnimations();

  std::weak_ptr<RosterRevealView> weak = SharedAs<RosterRevealView>();
  Engine::Sequence reveal;
  switch (step) {
    case State::Intro: {
      _introSequence = Generate(_introStartAnimation);
      if (auto* object = GetGameObject()) _introSequence.SetLink(*object);
      // The callback takes its own copy of the source. It is empty when ShowNext was called
      // without ShowIntro, and then nobody is waiting.
      auto source = _introCompletionSource;
      _introSequence.OnComplete([source] {
        if (source) source->TrySetResult();
      });
      _introSequence.Play();
      break;
    }
    case State::Offense: {
      SetTabIndex(0, true);
      reveal = NewSequence();
      if (const auto& page = PlatoonViewAt(0)) reveal.Append(page->Appear()).Append(page->Reveal());
      break;
    }
    case State::Defense: {
      SetTabIndex(1, true);
      reveal = NewSequence();
      // Plays before the page appears, so the title changes between two platoons; the offense step
      // has no earlier title to replace.
      reveal.Append(Generate(_titleSwapAnimation));
      if (const auto& page = PlatoonViewAt(1)) reveal.Append(page->Appear()).Append(page->Reveal());
      break;
    }
    case State::Special: {
      SetTabIndex(2, true);
      reveal = NewSequence();
      reveal.Append(Generate(_titleSwapAnimation));
      if (const auto& page = PlatoonViewAt(2)) reveal.Append(page->Appear()).Append(page->Reveal());
      reveal.Append(Generate(_hideTitleAnimation));
      reveal.Append(Generate(_showHeaderAnimation));
      // Attached to the kill, so that browsing is released when the sequence is skipped as well.
      // OnDestroy kills sequences too, hence the check for a destroyed view.
      reveal.OnKill([weak] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->EnableRosterInteraction();
      });
      break;
    }
    case State::Completed:
      // The state stays at Completed, so a further call raises the event again.
      onComplete.Raise();
      break;
  }
  Play(_hideContinueButtonAnimation);
  // Empty for the intro and for completion, so these two do not bring up the continue button.
  if (reveal) {
    // The title of this step's button, kept with its reveal: a continue pressed while the reveal
    // plays moves _nextButtonTitle on to the following step.
    auto title = _nextButtonTitle;
    reveal.OnComplete([weak, title] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) {
        if (self->continueButton) self->continueButton->SetTitle(title);
        Play(self->_showContinueButtonAnimation);
        self->SetTapToSkipEnabled(false);
      }
    });
    _platoonRevealSequence = reveal;
  }
  // Steps by number, so the State values must stay consecutive and in playing order: Offense plus
  // one is Defense. Completed is the last and is not passed.
  if (step != State::Completed) _currentState = static_cast<State>(static_cast<int>(step) + 1);
}

void RosterRevealView::CompleteAnimations() {
  for (auto* sequence : {&_introSequence, &_platoonSwitchSequence, &_platoonRevealSequence})
    if (*sequence && sequence->IsActive()) sequence->Kill(true);
  // Cleared so that the check in ShowNext finds no reveal playing and lets the next step begin.
  _platoonRevealSequence = {};
}

void RosterRevealView::SetTabIndex(int next, bool animated) {
  // Checked before anything is changed, as next is also the index into the three pivots below.
  if (next < 0 || next > 2) throw Engine::ArgumentOutOfRangeException("The roster reveal has no platoon tab " + std::to_string(next) + ".");
  if (platoonTabBar) platoonTabBar->SetSelectedTab(next, false);
  const auto& current = PlatoonViewAt(_currentTabIndex);
  const auto& target = PlatoonViewAt(next);

  if (current && current->canvasGroup) {
    if (animated) Fade::DisableCanvasGroup(*current->canvasGroup, true, _platoonSwitchDisappearDuration, _platoonSwitchDisappearEase);
    else Fade::DisableCanvasGroup(*current->canvasGroup, false);
  }
  if (target && target->canvasGroup) {
    if (animated)
      Fade::EnableCanvasGroup(*target->canvasGroup, true, _platoonSwitchAppearDuration, _platoonSwitchAppearEase,
                              std::max(0.0f, _tabSwitchAnimationDuration - _platoonSwitchAppearDuration));
    else Fade::EnableCanvasGroup(*target->canvasGroup, false);
  }

  if (fieldBackground) {
    const float pivots[] = {_offensePivotY, _defensePivotY, _specialPivotY};
    std::weak_ptr<Engine::RectTransform> weak = fieldBackground;
    // Shared between the two callbacks below: OnStart writes the position and OnUpdate puts it
    // back.
    auto anchored = std::make_shared<Engine::Vector2>(fieldBackground->anchoredPosition());
    auto tween = Engine::Tweening::To<float>(
        [weak] {
          auto rect = weak.lock();
          return rect ? rect->pivot().y : 0.0f;
        },
        [weak](float y) {
          if (auto rect = weak.lock()) rect->SetPivot({rect->pivot().x, y});
        },
        pivots[next], animated ? _tabSwitchAnimationDuration : 0.0f);
    tween.SetEase(_fieldBackgroundEase);
    if (auto* object = GetGameObject()) tween.SetLink(*object);
    // The anchor stays where it was when the tween started; only the content slides.
    tween.OnStart([weak, anchored] {
      if (auto rect = weak.lock()) *anchored = rect->anchoredPosition();
    });
    tween.OnUpdate([weak, anchored] {
      if (auto rect = weak.lock()) rect->SetAnchoredPosition3D({anchored->x, anchored->y, 0});
    });
  }

  if (next != _currentTabIndex) {
    // The running slide is finished before the new one begins; otherwise two tweens could pull the
    // same page to different places.
    if (_platoonSwitchSequence && _platoonSwitchSequence.IsActive()) _platoonSwitchSequence.Kill(true);
    _platoonSwitchSequence = NewSequence();
    if (current) current->HideTopPlayerSpeechBubble();
    // A higher index counts as forward. The old page then leaves to the "towards" position while
    // the new one comes in from the "away" position; going back swaps the two.
    const bool forward = _currentTabIndex < next;
    const float duration = animated ? _platoonSwitchDuration : 0.0f;
    if (auto rect = RectOf(current))
      _platoonSwitchSequence.Insert(0, AnchoredYTween(rect, forward ? _platoonSwitchFromTowardsPosY : _platoonSwitchFromAwayPosY, duration)
                                           .SetEase(_platoonSwitchFromEase));
    if (auto rect = RectOf(target)) {
      // Moved to its starting place right away, because its tween may begin later and only leads
      // from the current position to 0.
      rect->SetAnchoredPosition({rect->anchoredPosition().x, forward ? _platoonSwitchFromAwayPosY : _platoonSwitchFromTowardsPosY});
      const float at = animated ? std::max(0.0f, _tabSwitchAnimationDuration - _platoonSwitchDuration) : 0.0f;
      _platoonSwitchSequence.Insert(at, AnchoredYTween(rect, 0, duration).SetEase(_platoonSwitchToEase));
    }
  }
  // Set last, as the comparison, the direction and the lookup of the old page all need the
  // previous index.
  _currentTabIndex = next;
}

void RosterRevealView::HandleOnSwipe(bool up) {
  // Up goes to the previous platoon, down to the next. At the last tab, 2, a swipe down gives 3,
  // is clamped back to 2 and ends at the next line.
  const int target = std::clamp(_currentTabIndex + (up ? -1 : 1), 0, 2);
  if (target == _currentTabIndex) return;
  // With a tab bar the switch is left to the bar, whose onTabSelected handler is SetTabIndex. That
  // method passes false for this flag when it updates the bar itself.
  if (platoonTabBar) platoonTabBar->SetSelectedTab(target, true);
  else SetTabIndex(target, true);
}

void RosterRevealView::EnableRosterInteraction() {
  // Undoes what Awake switched off: both groups were disabled and the swipe detector was turned
  // off for the duration of the reveal.
  if (platoonTabBarCanvasGroup) Fade::EnableCanvasGroup(*platoonTabBarCanvasGroup, false);
  if (contextHeaderCanvasGroup) Fade::EnableCanvasGroup(*contextHeaderCanvasGroup, false);
  if (swipeDetector) swipeDetector->SetEnabled(true);
}

void RosterRevealView::HideTopPlayerSpeechBubble() {
  if (const auto& page = PlatoonViewAt(_currentTabIndex)) page->HideTopPlayerSpeechBubble();
}

void RosterRevealView::DidLoadData(RosterRevealPlayers allPlayers, RosterRevealPlatoon offense, RosterRevealPlatoon defense,
                                   RosterRevealPlatoon special) {
  if (activityIndicator) activityIndicator->SetDisabled(false);
  // Only the offense page is given the speech bubble setting. The other two get false, so their
  // bubble is neither added to the sequence nor marked as shown.
  if (offenseRosterRevealPlatoonView) offenseRosterRevealPlatoonView->Configure(offense, _showPlayerInspectSpeechBubble);
  if (defenseRosterRevealPlatoonView) defenseRosterRevealPlatoonView->Configure(defense, false);
  if (specialRosterRevealPlatoonView) specialRosterRevealPlatoonView->Configure(special, false);
  if (platoonTabBar) {
    // The players are copied into the grouping type that the tab bar takes, and the bar has them
    // before it is configured.
    UI::PlatoonTabBarView::Grouped grouped(allPlayers.begin(), allPlayers.end());
    platoonTabBar->SetPlayers(grouped);
    platoonTabBar->Configure();
  }
}

}  // namespace VNT::Players

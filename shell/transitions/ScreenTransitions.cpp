/*
 * Builds the timelines that play when the navigation moves between two screens, with a completion
 * that runs at most once. The shared base starts a sequence, ties it to the incoming screen and
 * attaches the completion, then Appear or Disappear fills it and calls hooks that add the target's
 * own animations. Opacity swaps are callbacks inside that sequence, so an unanimated transition
 * builds the same timeline and completes it on the spot. The main tab animator chains a second
 * animator for the page inside the tab, while the line-up animator builds a separate sequence of
 * its own. Order matters throughout, since each append starts where the timeline so far ends.
 */
#include "shell/transitions/ScreenTransitions.h"

#include <utility>

#include "shell/main/MainTabViewController.h"
#include "startup/TransitionOverlaySingleton.h"
#include "engine/anim/Tweening.h"
#include "engine/async/WeakGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/IViewControllerTransition.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/playbook/presentation/LineupScreens.h"
#include "game/training/presentation/CharacterTransition.h"

namespace VNT::Shell::Transitions {

using Orvex::Presentation::IViewControllerTransition;

namespace {

// Delay in seconds before the second half of a line-up transition. If the first half lasts 0.3 s,
// the two overlap by 0.1 s.
constexpr float kLineupStep = 0.2f;

// These casts return null both for a null screen and for one without the interface, so a single
// check covers both cases. The result does not own the screen.
IViewControllerTransition* AsTransition(const Screen& screen) { return dynamic_cast<IViewControllerTransition*>(screen.get()); }
MainTabViewController* AsMainTab(const Screen& screen) { return dynamic_cast<MainTabViewController*>(screen.get()); }
Training::ICharacterViewControllerTransition* AsCharacter(const Screen& screen) {
  return dynamic_cast<Training::ICharacterViewControllerTransition*>(screen.get());
}
Players::IPlayerCardViewControllerTransition* AsCard(const Screen& screen) {
  return dynamic_cast<Players::IPlayerCardViewControllerTransition*>(screen.get());
}
// A null screen is neither over context nor full screen, so one test is not the negation of the
// other.
bool IsOverContext(const Screen& screen) { return screen && screen->presentationMode == PresentationMode::OverCurrentContext; }
bool IsFullScreen(const Screen& screen) { return screen && screen->presentationMode == PresentationMode::FullScreen; }

// Without an overlay instance this gives an empty sequence, so callers can add the result without
// checking.
Engine::Sequence OverlayIn() {
  auto overlay = Startup::TransitionOverlaySingleton::Instance();
  return overlay ? overlay->GenerateAppear() : Engine::Tweening::Sequence();
}
Engine::Sequence OverlayOut() {
  auto overlay = Startup::TransitionOverlaySingleton::Instance();
  return overlay ? overlay->GenerateDisappear() : Engine::Tweening::Sequence();
}

// A completion that runs at most once.
Completion Once(Completion completion) {
  // The flag lives on the heap because the callable gets copied, and all copies must share one
  // "already ran" state.
  auto ran = std::make_shared<bool>(false);
  return [ran, completion = std::move(completion)] {
    // The flag is set before the completion is called, so a completion that triggers itself again
    // returns here.
    if (*ran) return;
    *ran = true;
    if (completion) completion();
  };
}

// Links to the game object if there is one and otherwise to the screen. A null screen leaves the
// sequence unlinked.
void TieTo(Engine::Sequence& sequence, const Screen& screen) {
  if (!screen) return;
  if (auto* object = screen->GetGameObject())
    sequence.SetLink(*object);
  else
    sequence.SetLink(*screen);
}

// Returns null when the screen, its definition or the animator is absent, so callers need one
// check.
std::shared_ptr<Orvex::Presentation::UIViewControllerTransitionAnimator> AnimatorOf(const Screen& screen) {
  if (!screen) return nullptr;
  auto definition = screen->baseDefinition();
  return definition ? definition->transitionAnimator : nullptr;
}

}  // namespace

// Uses the root canvas group if the screen has one and otherwise the group on its game object. A
// null screen or a missing group is ignored, which lets the swap callbacks pass either side
// unchecked.
void SetOpacityAtOnce(const Screen& screen, float alpha) {
  if (!screen) return;
  Engine::CanvasGroup* group = screen->rootCanvasGroup().get();
  if (!group && screen->GetGameObject()) group = screen->GetGameObject()->GetComponent<Engine::CanvasGroup>().get();
  if (group) group->SetAlpha(alpha);
}

// ---- Base ------------------------------------------------------------------------------------------

void BaseViewControllerTransitionAnimator::Transition(TransitionType transitionType, Screen from, Screen to, bool animated,
                                                      Completion completion) {
  // Starting with a new sequence lets one animator object be used for many transitions, without
  // steps left from the last one.
  _sequence = Engine::Tweening::Sequence();
  TieTo(_sequence, to);
  // Kept in a member as well as on the sequence, because the plain-screen animator may take it
  // back and run it early.
  _completion = Once(std::move(completion));
  _sequence.OnComplete(_completion);
  if (transitionType == TransitionType::Disappear)
    Disappear(from, to);
  else
    Appear(from, to);
  // Has to come last: completing runs the callbacks and the completion within this call, so the
  // timeline must already be filled.
  if (!animated) _sequence.Complete();
}

// Queues the main tab's exit if there is one, then the swap, then the target's own animation. If
// the target has no transition interface, nothing is added and its opacity is left alone.
void BaseViewControllerTransitionAnimator::Appear(const Screen& from, const Screen& to) {
  if (!AsTransition(to)) return;
  // Applied while building, not on the timeline, so the new screen stays hidden while the old one
  // is leaving.
  SetOpacityAtOnce(to, 0);
  // Only the main tab plays an exit here. Other outgoing screens stay as they are until the swap
  // callback.
  if (auto* mainTab = AsMainTab(from)) {
    if (IsOverContext(to)) {
      Append(mainTab->GenerateDisappear(PresentationMode::OverCurrentContext));
    } else if (IsFullScreen(to)) {
      // Both parts are inserted at 0 of a nested sequence, so they run together and the next step
      // waits for the longer one.
      auto step = Engine::Tweening::Sequence();
      step.Insert(0, OverlayIn());
      step.Insert(0, mainTab->GenerateDisappear(PresentationMode::FullScreen));
      Append(step);
    }
  }
  // The swap is placed one maximum frame step after everything queued so far. With a 0.3 s exit
  // and a 0.1 s frame step it lands at 0.4 s; with no exit it lands at 0.1 s.
  const float at = _sequence.Duration(true) + Engine::Time::maximumDeltaTime();
  // The old screen is hidden only if the new one does not sit over it. Capturing both screens by
  // value keeps them alive while the callback is held.
  _sequence.InsertCallback(at, [from, to] {
    SetOpacityAtOnce(to, 1);
    if (from && !IsOverContext(to)) SetOpacityAtOnce(from, 0);
  });
  // Added after the callback, so the target is already opaque when its own animation starts.
  TargetAppear(to, from);
}

// The mirror of Appear: the target leaves, the screens are swapped, and then the main tab may
// enter. Nothing is added if the leaving screen has no transition interface.
void BaseViewControllerTransitionAnimator::Disappear(const Screen& from, const Screen& to) {
  if (!AsTransition(from)) return;
  SetOpacityAtOnce(from, 1);
  TargetDisappear(from, to);
  // Hooks that use RevealOther have already set these values, and setting them again changes
  // nothing. The player-card hooks do not, so for them this is the swap.
  _sequence.AppendCallback([from, to] {
    SetOpacityAtOnce(to, 1);
    SetOpacityAtOnce(from, 0);
  });
  // Follows the swap, so the tab is opaque when its appear plays together with the overlay's exit.
  if (auto* mainTab = AsMainTab(to); mainTab && IsFullScreen(from)) {
    auto step = Engine::Tweening::Sequence();
    step.Insert(0, OverlayOut());
    step.Insert(0, mainTab->GenerateAppear(PresentationMode::FullScreen));
    Append(step);
  }
}

void BaseViewControllerTransitionAnimator::Append(const Engine::Sequence& sequence) { _sequence.Append(sequence); }

// Plays the given sequences in parallel as one step: two of 0.3 s make a step of 0.3 s, not 0.6 s.
// Inactive ones are skipped, and an empty list appends an empty step.
void BaseViewControllerTransitionAnimator::Append(const Tweens& sequences) {
  auto step = Engine::Tweening::Sequence();
  for (const auto& sequence : sequences)
    if (sequence.IsActive()) step.Insert(0, sequence);
  _sequence.Append(step);
}

void BaseViewControllerTransitionAnimator::AnimateTarget(PresentationMode presentationMode, const Producer& fullScreenTweens,
                                                         const Producer& overCurrentContextTweens) {
  // Any mode other than full screen uses the second producer. Only the chosen one is called, and
  // it is called right here, so the raw pointers that producers capture need to last only for this
  // call.
  const auto& producer = presentationMode == PresentationMode::FullScreen ? fullScreenTweens : overCurrentContextTweens;
  std::optional<Tweens> tweens;
  if (producer) tweens = producer();
  Append(tweens ? *tweens : Tweens{});
}

// ---- Plain screens ---------------------------------------------------------------------------------

void ViewControllerTransitionAnimator::Transition(TransitionType transitionType, Screen from, Screen to, bool animated,
                                                  Completion completion) {
  if (transitionType == TransitionType::Disappear && from) {
    // A full-screen screen leaving above an over-context one is completed at once, even when the
    // caller asked for animation.
    if (IsFullScreen(from) && IsOverContext(to)) animated = false;
    BaseViewControllerTransitionAnimator::Transition(transitionType, from, to, animated, std::move(completion));
    return;
  }
  BaseViewControllerTransitionAnimator::Transition(transitionType, from, to, animated, std::move(completion));
  if (transitionType == TransitionType::Appear && IsOverContext(from) && IsFullScreen(to)) {
    // The navigation goes on at once; the appear plays on without it.
    auto handBack = _completion;
    // The sequence lets go of the completion before it runs, so the end of the appear reports
    // nothing. The local copy matters because the completion may start another transition on this
    // animator and overwrite the member. If the transition was unanimated, the completion has
    // already run and this second call does nothing.
    _sequence.OnComplete({});
    if (handBack) handBack();
  }
}

// The overlay leaves alongside the new screen only in full-screen mode. An over-context screen
// plays just its own appear.
void ViewControllerTransitionAnimator::TargetAppear(const Screen& target, const Screen&) {
  auto* transition = AsTransition(target);
  if (!transition) return;
  AnimateTarget(
      target->presentationMode, [transition] { return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateAppear()}); },
      [transition] { return std::optional<Tweens>(Tweens{transition->GenerateAppear()}); });
}

// In full-screen mode the overlay comes in while the target leaves, so the swap in RevealOther
// happens after both have finished.
void ViewControllerTransitionAnimator::TargetDisappear(const Screen& target, const Screen& other) {
  auto* transition = AsTransition(target);
  if (!transition) return;
  AnimateTarget(
      target->presentationMode, [transition] { return std::optional<Tweens>(Tweens{OverlayIn(), transition->GenerateDisappear()}); },
      [transition] { return std::optional<Tweens>(Tweens{transition->GenerateDisappear()}); });
  RevealOther(target, other);
}

// Brings back the screen underneath once the target's exit is queued. It adds nothing if that
// screen has no transition interface.
void ViewControllerTransitionAnimator::RevealOther(const Screen& target, const Screen& other) {
  auto* otherTransition = AsTransition(other);
  if (!otherTransition) return;
  // Comes before the steps below, so the other screen is opaque by the time its appear or the
  // overlay's exit starts.
  _sequence.AppendCallback([target, other] {
    SetOpacityAtOnce(other, 1);
    SetOpacityAtOnce(target, 0);
  });
  auto animator = std::dynamic_pointer_cast<ViewControllerTransitionAnimator>(AnimatorOf(other));
  // The decision belongs to the animator of the screen being revealed, not to this one. An
  // animator of another type counts as not reappearing.
  if (animator && animator->shouldReappear) {
    AnimateTarget(
        target->presentationMode,
        [otherTransition] { return std::optional<Tweens>(Tweens{OverlayOut(), otherTransition->GenerateAppear()}); },
        [otherTransition] { return std::optional<Tweens>(Tweens{otherTransition->GenerateAppear()}); });
  } else {
    // The other screen simply shows again as the overlay leaves. The empty second producer gives
    // an empty step, as no overlay was brought in over context.
    AnimateTarget(target->presentationMode, [] { return std::optional<Tweens>(Tweens{OverlayOut()}); }, {});
  }
}

// Plays the character's timeline in parallel with the screen's. A screen lacking either interface
// gets no animation here, but the base still makes it opaque through its swap callback.
void CharacterViewControllerTransitionAnimator::TargetAppear(const Screen& target, const Screen&) {
  auto* transition = AsTransition(target);
  auto* character = AsCharacter(target);
  if (!transition || !character) return;
  AnimateTarget(
      target->presentationMode,
      [=] { return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateAppear(), character->GenerateCharacterAppear()}); },
      [=] { return std::optional<Tweens>(Tweens{transition->GenerateAppear(), character->GenerateCharacterAppear()}); });
}

// The early return also skips RevealOther, in which case the swap is left to the base's callback.
void CharacterViewControllerTransitionAnimator::TargetDisappear(const Screen& target, const Screen& other) {
  auto* transition = AsTransition(target);
  auto* character = AsCharacter(target);
  if (!transition || !character) return;
  AnimateTarget(
      target->presentationMode,
      [=] {
        return std::optional<Tweens>(Tweens{OverlayIn(), transition->GenerateDisappear(), character->GenerateCharacterDisappear()});
      },
      [=] { return std::optional<Tweens>(Tweens{transition->GenerateDisappear(), character->GenerateCharacterDisappear()}); });
  RevealOther(target, other);
}

// ---- The main tab screen -------------------------------------------------------------------------

void MainTabViewControllerTransitionAnimator::Transition(TransitionType transitionType, Screen from, Screen to, bool animated,
                                                         Completion completion) {
  // Wrapped once at the top and shared by all the branches below, so they cannot report twice
  // between them.
  auto once = Once(std::move(completion));
  if (transitionType == TransitionType::Appear && AsMainTab(to)) {
    auto mainTab = std::static_pointer_cast<MainTabViewController>(to);
    // The tab appears first and its completion starts the appear of the page inside it. The
    // navigation's completion follows directly after that start and does not wait for the page to
    // finish.
    ViewControllerTransitionAnimator::Transition(TransitionType::Appear, from, to, animated, [from, mainTab, animated, once] {
      // Looked up when the tab has finished, so it is the page that is current at that moment.
      auto page = mainTab->currentViewController();
      if (auto animator = AnimatorOf(page)) animator->Transition(TransitionType::Appear, from, page, animated, {});
      once();
    });
    return;
  }
  if (transitionType == TransitionType::Disappear && AsMainTab(from)) {
    // Leaving runs in the opposite order: the page goes first, and the tab's own disappear starts
    // from the page's completion.
    auto page = std::static_pointer_cast<MainTabViewController>(from)->currentViewController();
    // The guard covers the case where this animator is gone when the page finishes. The tab's
    // disappear is then skipped, but the completion still runs.
    auto next = [guard = Engine::WeakGuard(this), from, to, animated, once] {
      // The base class is named explicitly because a plain virtual call would land in this method
      // again and repeat the page step.
      if (auto self = guard.Lock()) self->ViewControllerTransitionAnimator::Transition(TransitionType::Disappear, from, to, animated, {});
      once();
    };
    // Without a page or a page animator there is nothing to wait for, so the tab's disappear
    // starts immediately.
    if (auto animator = AnimatorOf(page))
      animator->Transition(TransitionType::Disappear, from, page, animated, next);
    else
      next();
    return;
  }
  // Meant only for the main tab screen; the navigation still waits for its completion.
  once();
}

// ---- Player cards ----------------------------------------------------------------------------------

void PlayerCardViewControllerTransitionAnimator::TargetAppear(const Screen& target, const Screen& other) {
  auto* transition = AsTransition(target);
  auto* card = AsCard(target);
  if (!transition || !card) return;
  // When both screens show a player card, the card's own animation is left out and only the screen
  // itself is animated.
  if (AsCard(other)) {
    AnimateTarget(
        target->presentationMode, [=] { return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateAppear()}); },
        [=] { return std::optional<Tweens>(Tweens{transition->GenerateAppear()}); });
  } else {
    AnimateTarget(
        target->presentationMode,
        [=] { return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateAppear(), card->GeneratePlayerCardAppear()}); },
        [=] { return std::optional<Tweens>(Tweens{transition->GenerateAppear(), card->GeneratePlayerCardAppear()}); });
  }
}

// Chooses as TargetAppear does: the card's timeline plays only if the other screen has no card.
// There is no RevealOther call, so the other screen becomes opaque in the base's callback.
void PlayerCardViewControllerTransitionAnimator::TargetDisappear(const Screen& target, const Screen& other) {
  auto* transition = AsTransition(target);
  auto* card = AsCard(target);
  if (!transition || !card) return;
  if (AsCard(other)) {
    AnimateTarget(
        target->presentationMode, [=] { return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateDisappear()}); },
        [=] { return std::optional<Tweens>(Tweens{transition->GenerateDisappear()}); });
  } else {
    AnimateTarget(
        target->presentationMode,
        [=] {
          return std::optional<Tweens>(Tweens{OverlayOut(), transition->GenerateDisappear(), card->GeneratePlayerCardDisappear()});
        },
        [=] { return std::optional<Tweens>(Tweens{transition->GenerateDisappear(), card->GeneratePlayerCardDisappear()}); });
  }
}

void MarketBuyPlayerTransitionAnimator::TargetDisappear(const Screen& target, const Screen& other) {
  auto* dialog = dynamic_cast<Players::PlayerStatusDialogViewController*>(other.get());
  // Buying leads to the status dialog. Any other destination, null included, gets the ordinary
  // player-card transition.
  if (!dialog) {
    PlayerCardViewControllerTransitionAnimator::TargetDisappear(target, other);
    return;
  }
  // Set before the interface checks and before the dialog's timelines are generated, so it applies
  // even if the method returns early.
  dialog->_fromMarket = Players::UserPlayer::Location::Market;
  auto* targetTransition = AsTransition(target);
  auto* targetCard = AsCard(target);
  auto* otherTransition = AsTransition(other);
  auto* otherCard = AsCard(other);
  if (!targetTransition || !targetCard || !otherTransition || !otherCard) return;
  // Both producers are the same, so the presentation mode makes no difference and the overlay
  // stays out of this transition.
  AnimateTarget(
      target->presentationMode, [=] { return std::optional<Tweens>(Tweens{targetTransition->GenerateDisappear()}); },
      [=] { return std::optional<Tweens>(Tweens{targetTransition->GenerateDisappear()}); });
  // Each card timeline is generated and completed in the same instant, so the card moves into the
  // dialog without visible motion. With 0.3 s timelines the screen leaves until 0.3 s, the card
  // snaps, and the dialog enters until 0.6 s.
  _sequence.AppendCallback([targetCard, otherCard] {
    targetCard->GeneratePlayerCardDisappear().Complete();
    otherCard->GeneratePlayerCardAppear().Complete();
  });
  AnimateTarget(
      target->presentationMode, [=] { return std::optional<Tweens>(Tweens{otherTransition->GenerateAppear()}); },
      [=] { return std::optional<Tweens>(Tweens{otherTransition->GenerateAppear()}); });
}

// ---- Line-up ---------------------------------------------------------------------------------------

void LineupPositionTransitionAnimator::Transition(TransitionType transitionType, Screen from, Screen to, bool animated,
                                                  Completion completion) {
  auto sequence = Engine::Tweening::Sequence();
  // Only line-up to position on appear, and position to line-up on disappear, are animated. Other
  // pairs leave the sequence without steps.
  auto* fromLineup = dynamic_cast<Playbook::LineupViewController*>(from.get());
  auto* fromPosition = dynamic_cast<Playbook::LineupPositionViewController*>(from.get());
  auto* toLineup = dynamic_cast<Playbook::LineupViewController*>(to.get());
  auto* toPosition = dynamic_cast<Playbook::LineupPositionViewController*>(to.get());
  if (transitionType == TransitionType::Disappear && fromPosition && toLineup) {
    TieTo(sequence, to);
    if (fromPosition->view) sequence.Insert(0, fromPosition->view->GenerateDisappearSequence());
    if (toLineup->view) sequence.Insert(kLineupStep, toLineup->view->GenerateTransitionFromLineupPosition());
  } else if (transitionType == TransitionType::Appear && fromLineup && toPosition) {
    // Hidden at once, so the position screen does not show during the first 0.2 s while the
    // line-up is moving.
    SetOpacityAtOnce(to, 0);
    TieTo(sequence, to);
    if (fromLineup->view) sequence.Insert(0, fromLineup->view->GenerateTransitionToLineupPosition());
    if (toPosition->view) sequence.Insert(kLineupStep, toPosition->view->GenerateAppearSequence());
    // Placed at the same moment as the view's appear sequence but outside its null check, so the
    // screen becomes visible even without a view.
    sequence.InsertCallback(kLineupStep, [to] { SetOpacityAtOnce(to, 1); });
  }
  // Attached for every pair, including those that added no steps.
  sequence.OnComplete(Once(std::move(completion)));
  if (!animated) sequence.Complete();
}

}  // namespace VNT::Shell::Transitions

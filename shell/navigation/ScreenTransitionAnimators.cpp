/*
 * Builds the tween sequences that move, fade and scale screens as they come and go, and tells the
 * navigation when they end. An animator usually picks its screen by direction, opens a sequence
 * with TiedSequence, which takes over the completion, inserts its tweens at set times and closes
 * with Finish. Start values are written while the sequence is being put together, so resting
 * positions have to be read first. The modal, scale and slide animators begin by passing the
 * opposite transition to the main tab screen underneath. A missing view or canvas group merely
 * leaves out its tween.
 */
#include "shell/navigation/ScreenTransitionAnimators.h"

#include <utility>

#include "shell/main/MainTabViewController.h"
#include "shell/overlays/AlertViewController.h"
#include "engine/anim/Tweening.h"
#include "engine/base/TypeName.h"
#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/GridViewController.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace {

using Orvex::Presentation::UIViewController;
using Orvex::Presentation::UIViewControllerPresentationMode;
using Orvex::Presentation::UIViewControllerTransitionAnimator;
using TransitionType = Orvex::Presentation::UIViewControllerTransitionType;
using Screen = std::shared_ptr<UIViewController>;
namespace QV = Orvex::UI::QVTweenExtensions;

// A missing screen, a screen without a base definition and a definition without an animator all
// come out as null, so callers need one check.
std::shared_ptr<UIViewControllerTransitionAnimator> AnimatorOf(const UIViewController* screen) {
  if (!screen) return nullptr;
  auto definition = screen->baseDefinition();
  return definition ? definition->transitionAnimator : nullptr;
}

// A dynamic_cast of a null pointer yields null, so an empty screen and one of another type give
// the same answer. The pointer is borrowed and good only while the caller holds the screen.
VNT::Shell::MainTabViewController* AsMainTab(const Screen& screen) {
  return dynamic_cast<VNT::Shell::MainTabViewController*>(screen.get());
}

// The link binds the sequence to the screen's object, or to the screen itself when it has no
// object; without a screen the sequence stays unlinked. Callers move their completion in here, so
// an early exit that still has to run it must come before this call.
Engine::Sequence TiedSequence(const Screen& screen, std::function<void()> completion) {
  auto sequence = Engine::Tweening::Sequence();
  if (screen) {
    if (auto* object = screen->GetGameObject())
      sequence.SetLink(*object);
    else
      sequence.SetLink(*screen);
  }
  if (completion) sequence.OnComplete(std::move(completion));
  return sequence;
}

// Goes after the last insert: a tween added once the sequence is completed would leave its start
// value, such as alpha 0, on the screen.
void Finish(Engine::Sequence& sequence, bool animated) {
  if (!animated) sequence.Complete();
}

Engine::RectTransform* RectOf(const Engine::Component* component) {
  return component ? Engine::RectTransform::Of(component->GetGameObject()) : nullptr;
}

// The screen's base view's rectangle, or the screen's own when it has no view.
Engine::RectTransform* ViewRect(const Screen& screen) {
  if (!screen) return nullptr;
  // A view without a rectangle also falls through to the screen's own, so null is left only when
  // neither has one.
  if (auto view = screen->baseView())
    if (auto* rect = RectOf(view.get())) return rect;
  return RectOf(screen.get());
}

// The group the screen itself reports wins; the component lookup serves a screen that reports
// none. On null the callers skip the fade.
Engine::CanvasGroup* RootGroup(const Screen& screen) {
  if (!screen) return nullptr;
  if (auto* group = screen->rootCanvasGroup().get()) return group;
  auto* object = screen->GetGameObject();
  return object ? object->GetComponent<Engine::CanvasGroup>().get() : nullptr;
}

void SetY(Engine::RectTransform& rect, float y) {
  auto position = rect.anchoredPosition();
  position.y = y;
  rect.SetAnchoredPosition(position);
}

// Animates y alone, so x may change meanwhile without being overwritten. Both lambdas keep a bare
// pointer to the rectangle, hence the link to its object: the tween must not outlive it. The
// getter reads the live y, so a caller who wants another start calls SetY beforehand.
Engine::Tweener<float> MoveY(Engine::RectTransform& rect, float endValue, float duration, Engine::Ease ease) {
  Engine::RectTransform* target = &rect;
  auto tween = Engine::Tweening::To<float>([target] { return target->anchoredPosition().y; },
                                           [target](float y) { SetY(*target, y); }, endValue, duration);
  tween.SetTarget(target);
  if (auto* object = target->GetGameObject()) tween.SetLink(*object);
  tween.SetEase(ease);
  return tween;
}

// The start alpha is written now, not when the tween's turn comes. Inserted at 0.3 s with `from`
// 0, the group is invisible during those 0.3 s instead of showing first and then vanishing.
Engine::Tweener<float> FadeFrom(Engine::CanvasGroup& group, float from, float to, float duration, Engine::Ease ease) {
  group.SetAlpha(from);
  auto tween = QV::DOFade(group, to, duration);
  tween.SetEase(ease);
  return tween;
}

// The tween is created while the rectangle still has its resting scale, and only then is the start
// scale written; in the other order the relative end could be worked out from `from`. The start is
// absolute and the same on all three axes.
Engine::Tweener<Engine::Vector3> RelativeScaleFrom(Engine::RectTransform& rect, float from, float relativeEnd,
                                                   float duration, Engine::Ease ease) {
  auto tween = QV::DORelativeScale(rect, relativeEnd, duration);
  rect.SetLocalScale({from, from, from});
  tween.SetEase(ease);
  return tween;
}

bool IsFullScreen(const Screen& screen) {
  return screen && screen->presentationMode == UIViewControllerPresentationMode::FullScreen;
}

// Easings are stored as integers, so renumbering Engine::Ease would change the meaning of existing
// data.
Engine::Ease ReadEase(const Engine::AssetReader& fields, const char* name, Engine::Ease fallback) {
  return static_cast<Engine::Ease>(fields.GetInt(name, static_cast<std::int32_t>(fallback)));
}

}  // namespace

namespace Orvex::View::Animations {

// The screen underneath is the outgoing one on Appear and the incoming one on Disappear. The
// completion has no name because it is not run here; a derived class has to run it itself.
void BaseViewControllerTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                                      Screen toViewController, bool animated, std::function<void()>) {
  const Screen& mainTab = transitionType == TransitionType::Disappear ? toViewController : fromViewController;
  if (!AsMainTab(mainTab)) return;
  auto animator = AnimatorOf(mainTab.get());
  if (!animator) return;
  // The type flips but the screens keep their places: a modal over the main tab arrives as
  // (Appear, tab, modal) and goes on as (Disappear, tab, modal), so the tab is the outgoing screen
  // its animator looks at.
  const auto forwarded = transitionType == TransitionType::Disappear ? TransitionType::Appear : TransitionType::Disappear;
  // The empty completion keeps the main tab's animator from reporting the navigation as done
  // before the overlay's own sequence has ended.
  animator->Transition(forwarded, fromViewController, toViewController, animated, {});
}

void MainTabViewControllerTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                                         Screen toViewController, bool animated,
                                                         std::function<void()> completion) {
  const Screen& animated_ = transitionType == TransitionType::Disappear ? fromViewController : toViewController;
  // A missing or other screen has nothing to animate; waiting would hold the navigation for ever.
  if (auto* mainTab = AsMainTab(animated_)) {
    // With no current page the cast below fails, as it does for a page that is not a grid, and
    // only the completion runs.
    auto page = mainTab->currentViewController();
    if (dynamic_cast<Presentation::GridViewController*>(page.get()))
      if (auto animator = AnimatorOf(page.get()))
        animator->Transition(transitionType, fromViewController, toViewController, animated, {});
  }
  if (completion) completion();
}

}  // namespace Orvex::View::Animations

namespace VNT::Shell {

using Base = Orvex::View::Animations::BaseViewControllerTransitionAnimator;

// ---- Dialog ----------------------------------------------------------------------------------------

void DialogTransitionAnimator::Deserialize(const Engine::AssetReader& fields) {
  // Each read passes the field's present value as the fallback, so a key the data leaves out keeps
  // the default from the class.
  _durationFadeBackground = fields.GetFloat("_durationFadeBackground", _durationFadeBackground);
  _easeAppearFadeBackground = ReadEase(fields, "_easeAppearFadeBackground", _easeAppearFadeBackground);
  _easeDisappearFadeBackground = ReadEase(fields, "_easeDisappearFadeBackground", _easeDisappearFadeBackground);
  _durationMoveView = fields.GetFloat("_durationMoveView", _durationMoveView);
  _easeAppearMoveView = ReadEase(fields, "_easeAppearMoveView", _easeAppearMoveView);
  // The lower-case v belongs to the key, which has to match the spelling in the data; a tidied
  // name here would leave the default in force.
  _easeDisappearMoveview = ReadEase(fields, "_easeDisappearMoveview", _easeDisappearMoveview);
  _fromScaleView = fields.GetFloat("_fromScaleView", _fromScaleView);
  _toScaleView = fields.GetFloat("_toScaleView", _toScaleView);
  _durationScaleView = fields.GetFloat("_durationScaleView", _durationScaleView);
  _easeAppearScaleView = ReadEase(fields, "_easeAppearScaleView", _easeAppearScaleView);
  _easeDisappearScaleView = ReadEase(fields, "_easeDisappearScaleView", _easeDisappearScaleView);
}

void DialogTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                          Screen toViewController, bool animated, std::function<void()> completion) {
  const bool appear = transitionType == TransitionType::Appear;
  const Screen& screen = appear ? toViewController : fromViewController;
  auto* alert = dynamic_cast<AlertViewController*>(screen.get());
  Engine::RectTransform* view = alert && alert->view ? RectOf(alert->view.get()) : nullptr;
  Engine::RectTransform* own = alert ? RectOf(alert) : nullptr;
  if (!view || !own) {
    // Nothing to animate: go on at once rather than leave the navigation waiting.
    if (completion) completion();
    return;
  }
  Engine::CanvasGroup* background = alert->view->backgroundCanvasGroup();
  // The resting place, read before anything moves; both directions are measured from it.
  const float y = view->anchoredPosition().y;
  const float H = own->rect().height;
  const float h = view->rect().height;
  const float p = view->pivot().y;
  // With H = 1000, h = 400 and p = 0.5, D = 1000 - (500 - 200) = 700. A view centred on the screen
  // has its top edge at 700, so moving it down by D puts it just below the screen.
  const float D = H - (H * p - h * p);

  // Comes only after the check above, because the completion is moved away here and the early exit
  // still needs it.
  auto sequence = TiedSequence(screen, std::move(completion));
  if (appear) {
    // The view waits below the screen until 0.3 s. With the default durations the fade ends at
    // 0.45 s and the move and scale at 0.6 s, which is when the completion is due.
    SetY(*view, y - D);
    constexpr float at = 0.3f;
    if (background) sequence.Insert(at, FadeFrom(*background, 0, 1, _durationFadeBackground, _easeAppearFadeBackground));
    sequence.Insert(at, MoveY(*view, y, _durationMoveView, _easeAppearMoveView));
    sequence.Insert(at, RelativeScaleFrom(*view, _fromScaleView, _toScaleView, _durationScaleView, _easeAppearScaleView));
  } else {
    if (background)
      sequence.Insert(0, FadeFrom(*background, 1, 0, _durationFadeBackground, _easeDisappearFadeBackground));
    // Adds D where appearing subtracts it, so the dialog comes in from below and leaves through
    // the top.
    sequence.Insert(0, MoveY(*view, y + D, _durationMoveView, _easeDisappearMoveview));
    sequence.Insert(0, RelativeScaleFrom(*view, _toScaleView, _fromScaleView, _durationScaleView, _easeDisappearScaleView));
  }
  Finish(sequence, animated);
}

// ---- Modal -----------------------------------------------------------------------------------------

void ModalTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                         Screen toViewController, bool animated, std::function<void()> completion) {
  // The base does not run a completion, so it gets an empty one and the real one is kept for the
  // sequence below.
  Base::Transition(transitionType, fromViewController, toViewController, animated, {});
  const bool appear = transitionType == TransitionType::Appear;
  const Screen& screen = appear ? toViewController : fromViewController;
  auto sequence = TiedSequence(screen, std::move(completion));
  if (auto* view = ViewRect(screen)) {
    const float y = view->anchoredPosition().y;
    const float h = view->rect().height;
    if (appear) {
      // With y = 0 and h = 800 the view jumps to -800, stays there for 0.15 s and is back at 0
      // after 0.45 s. Without this line the move would start and end at y.
      SetY(*view, y - h);
      sequence.Insert(0.15f, MoveY(*view, y, 0.3f, Engine::Ease::OutQuart));
    } else {
      sequence.Insert(0, MoveY(*view, y - h, 0.25f, Engine::Ease::InQuad));
    }
  }
  Finish(sequence, animated);
}

// ---- Scale out, fade in ----------------------------------------------------------------------------

void ScaleOutFadeInTransitionAnimator::Deserialize(const Engine::AssetReader& fields) {
  // The two durations serve both directions, while start times, scales and easings are separate
  // for each; the `_at` values are seconds from the start of the sequence.
  _durationFadeBackground = fields.GetFloat("_durationFadeBackground", _durationFadeBackground);
  _atAppearFadeBackground = fields.GetFloat("_atAppearFadeBackground", _atAppearFadeBackground);
  _easeAppearFadeBackground = ReadEase(fields, "_easeAppearFadeBackground", _easeAppearFadeBackground);
  _atDisappearFadeBackground = fields.GetFloat("_atDisappearFadeBackground", _atDisappearFadeBackground);
  _easeDisappearFadeBackground = ReadEase(fields, "_easeDisappearFadeBackground", _easeDisappearFadeBackground);
  _durationScaleView = fields.GetFloat("_durationScaleView", _durationScaleView);
  _atAppearScaleView = fields.GetFloat("_atAppearScaleView", _atAppearScaleView);
  _fromAppearScaleView = fields.GetFloat("_fromAppearScaleView", _fromAppearScaleView);
  _toAppearScaleView = fields.GetFloat("_toAppearScaleView", _toAppearScaleView);
  _easeAppearScaleView = ReadEase(fields, "_easeAppearScaleView", _easeAppearScaleView);
  _atDisappearScaleView = fields.GetFloat("_atDisappearScaleView", _atDisappearScaleView);
  _fromDisappearScaleView = fields.GetFloat("_fromDisappearScaleView", _fromDisappearScaleView);
  _toDisappearScaleView = fields.GetFloat("_toDisappearScaleView", _toDisappearScaleView);
  _easeDisappearScaleView = ReadEase(fields, "_easeDisappearScaleView", _easeDisappearScaleView);
}

void ScaleOutFadeInTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                                  Screen toViewController, bool animated,
                                                  std::function<void()> completion) {
  Base::Transition(transitionType, fromViewController, toViewController, animated, {});
  auto sequence = TiedSequence(toViewController, std::move(completion));
  if (transitionType == TransitionType::Appear) {
    // The fade works on the root group, the scale on the view where there is one. By default both
    // run from 0.3 to 0.6 s, with alpha 0 and scale 1.2 in place from the start.
    if (auto* group = RootGroup(toViewController))
      sequence.Insert(_atAppearFadeBackground,
                      FadeFrom(*group, 0, 1, _durationFadeBackground, _easeAppearFadeBackground));
    if (auto* view = ViewRect(toViewController))
      sequence.Insert(_atAppearScaleView, RelativeScaleFrom(*view, _fromAppearScaleView, _toAppearScaleView,
                                                            _durationScaleView, _easeAppearScaleView));
  } else {
    // By default the fade runs from 0 to 0.3 s and the scale from 0.3 to 0.6 s, so the completion
    // waits for the scale.
    if (auto* group = RootGroup(fromViewController))
      sequence.Insert(_atDisappearFadeBackground,
                      FadeFrom(*group, 1, 0, _durationFadeBackground, _easeDisappearFadeBackground));
    if (auto* view = ViewRect(fromViewController))
      sequence.Insert(_atDisappearScaleView, RelativeScaleFrom(*view, _fromDisappearScaleView, _toDisappearScaleView,
                                                               _durationScaleView, _easeDisappearScaleView));
  }
  Finish(sequence, animated);
}

// ---- Vertical slide --------------------------------------------------------------------------------

void VerticalSlideTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                                 Screen toViewController, bool animated,
                                                 std::function<void()> completion) {
  Base::Transition(transitionType, fromViewController, toViewController, animated, {});
  auto sequence = TiedSequence(toViewController, std::move(completion));
  // The fades keep the tween facility's default easing.
  auto fadeIn = [](Engine::CanvasGroup& group, float duration) { return QV::DOFade(group, 1, duration); };
  // Unlike FadeFrom, fadeIn sets no start alpha: it goes from whatever the group has to 1, so a
  // group already at 1 shows no change.
  if (transitionType == TransitionType::Appear) {
    if (auto* view = ViewRect(toViewController)) {
      const float y = view->anchoredPosition().y;
      SetY(*view, y - view->rect().height);
      if (IsFullScreen(toViewController))
        if (auto* group = RootGroup(toViewController)) sequence.Insert(0.3f, fadeIn(*group, 0.25f));
      // Runs from 0.35 to 0.65 s and outlasts the fade, which ends at 0.55 s, so the length is the
      // same with or without it.
      sequence.Insert(0.35f, MoveY(*view, y, 0.3f, Engine::Ease::OutQuart));
    }
  } else {
    // The mode is asked of the leaving screen, but the fade is for the one it uncovers. That fade
    // ends at 0.35 s, after the slide's 0.25 s, and so sets the length when it runs.
    if (IsFullScreen(fromViewController))
      if (auto* group = RootGroup(toViewController)) sequence.Insert(0.15f, fadeIn(*group, 0.2f));
    if (auto* view = ViewRect(fromViewController))
      sequence.Insert(0, MoveY(*view, view->anchoredPosition().y - view->rect().height, 0.25f, Engine::Ease::InQuad));
  }
  Finish(sequence, animated);
}

// ---- Grid ------------------------------------------------------------------------------------------

void GridTransitionAnimator::Transition(TransitionType transitionType, Screen fromViewController,
                                        Screen toViewController, bool animated, std::function<void()> completion) {
  const bool appear = transitionType == TransitionType::Appear;
  const Screen& screen = appear ? toViewController : fromViewController;
  auto* grid = dynamic_cast<Orvex::Presentation::GridViewController*>(screen.get());
  // A screen that is not a grid is replaced by null, so its sequence is neither linked nor filled
  // but still carries the completion.
  auto sequence = TiedSequence(grid ? screen : nullptr, std::move(completion));
  // Appending makes the grid's sequence part of the tied one, so Finish covers it as well.
  if (grid) sequence.Append(appear ? grid->GenerateAppear() : grid->GenerateDisappear());
  Finish(sequence, animated);
}

// A new animator class needs its own line here before a data file can name it.
void RegisterScreenTransitionAnimatorTypes() {
  using Orvex::Core::ConfigAssetRegistry;
  ConfigAssetRegistry::RegisterType<Base>(Engine::TypeName<Base>());
  ConfigAssetRegistry::RegisterType<Orvex::View::Animations::MainTabViewControllerTransitionAnimator>(
      Engine::TypeName<Orvex::View::Animations::MainTabViewControllerTransitionAnimator>());
  ConfigAssetRegistry::RegisterType<DialogTransitionAnimator>();
  ConfigAssetRegistry::RegisterType<ModalTransitionAnimator>();
  ConfigAssetRegistry::RegisterType<ScaleOutFadeInTransitionAnimator>();
  ConfigAssetRegistry::RegisterType<VerticalSlideTransitionAnimator>();
  ConfigAssetRegistry::RegisterType<GridTransitionAnimator>();
}

}  // namespace VNT::Shell

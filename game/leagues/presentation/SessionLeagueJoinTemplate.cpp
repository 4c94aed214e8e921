#include "game/leagues/presentation/SessionLeagueJoinTemplate.h"

#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/presentation/LeagueTemplateParts.h"
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"
#include "game/ui/templates/TemplateParts.h"
#include "startup/effects/AnimatedTextOverlayView.h"

namespace VNT::Leagues {

namespace {

using namespace VNT::UI::Templates;

constexpr float kIntroFade = 0.4f;
constexpr float kIntroHold = 1.6f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kAppearRise = 60.0f;

// The intro text over the whole screen: it fades in, stays and fades out; a tap anywhere skips it.
// Active in the template, as the overlay must wake with the screen to build its run; it hides
// itself when the run ends.
Effects::AnimatedTextOverlayView* MakeIntroText(Engine::GameObject& screen) {
  auto intro = Part("Intro", &screen);
  Stretch(Engine::RectTransform::GetOrAdd(*intro));
  auto overlay = intro->AddComponent<Effects::AnimatedTextOverlayView>();
  auto* text = LocalizedText("Text", intro.get(), "League", "League_Join_Intro");
  Stretch(Engine::RectTransform::GetOrAdd(*text->GetGameObject()));
  text->SetRaycastTarget(false);
  auto group = text->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  group->SetAlpha(0);
  auto animation = Part("TextAnimation", intro.get())->AddComponent<Engine::AnimationSequenceController>();
  std::weak_ptr<Engine::CanvasGroup> weak = group;
  animation->BindValue<float>(
      "text", [weak] { auto g = weak.lock(); return g ? g->alpha() : 0.0f; },
      [weak](float alpha) {
        if (auto g = weak.lock()) g->SetAlpha(alpha);
      });
  Engine::AnimationSequenceDefinition definition;
  auto fade = [](float from, float to) {
    Engine::AnimationStep step;
    step.kind = Engine::AnimationStep::Kind::Tween;
    step.target = "text";
    step.from = Engine::StepValue{from};
    step.to = Engine::StepValue{to};
    step.duration = kIntroFade;
    step.ease = Engine::Ease::InOutSine;
    return step;
  };
  Engine::AnimationStep hold;
  hold.kind = Engine::AnimationStep::Kind::Interval;
  hold.duration = kIntroHold;
  definition.steps = {fade(0, 1), hold, fade(1, 0)};
  animation->SetDefinition(definition);
  overlay->_textAnimation = animation;
  // Last, so the tap lands on it and not on the text.
  auto* skip = With<Orvex::UI::UIButton>("Skip", intro.get());
  Stretch(Engine::RectTransform::GetOrAdd(*skip->GetGameObject()));
  TakeTouches(*skip->GetGameObject());
  overlay->_skipButton = skip;
  return overlay.get();
}

// The content rising into place as the step appears (its load fades it in meanwhile).
std::shared_ptr<Engine::AnimationSequenceController> MakeAppear(Engine::GameObject& entry) {
  auto controller = Part("Appear", &entry)->AddComponent<Engine::AnimationSequenceController>();
  std::weak_ptr<Engine::RectTransform> weak = Engine::RectTransform::GetOrAdd(entry).SharedAs<Engine::RectTransform>();
  controller->BindValue<Engine::Vector2>(
      "rise", [weak] { auto r = weak.lock(); return r ? r->anchoredPosition() : Engine::Vector2{}; },
      [weak](Engine::Vector2 position) {
        if (auto r = weak.lock()) r->SetAnchoredPosition(position);
      });
  Engine::AnimationStep rise;
  rise.kind = Engine::AnimationStep::Kind::Tween;
  rise.target = "rise";
  rise.from = Engine::StepValue{0, -kAppearRise};
  rise.to = Engine::StepValue{0, 0};
  rise.duration = kAppearSeconds;
  rise.ease = Engine::Ease::OutCubic;
  Engine::AnimationSequenceDefinition definition;
  definition.steps.push_back(rise);
  controller->SetDefinition(definition);
  return controller;
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeSessionLeagueJoinTemplate() {
  auto object = MakeScreenObject("SessionLeagueJoin");
  auto view = object->AddComponent<SessionLeagueJoinView>();
  MakeLeagueJoinParts(*view, *object);
  view->appearAnimation = MakeAppear(*view->entryContainer->GetGameObject());
  object->AddComponent<SessionLeagueJoinViewController>()->view = view;
  MakeTouchable(*object);
  // After the content is laid out, over all of it.
  view->animatedIntroText = MakeIntroText(*object);
  object->SetActive(true);
  return object;
}

}  // namespace VNT::Leagues

/*
 * Runs a count-up on the claim screen: one tween drives an integer from zero to the reward's
 * result, and each update writes it to both the text and the progress bar. The canvas group
 * appears when the count ends, or immediately when there is no result to count to. The base view
 * handles the rewards first, and the tween is tied to the game object.
 */
#include "game/packs/presentation/QuickGameSeasonRewardClaimViewController.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Packs {

namespace {

// The `result` of the first reward of the first entry, when there is one.
std::optional<std::int32_t> FirstResult(const Progression::UserRewardsById& rewards) {
  // Looks no further than the first entry: if its list is empty, the result is nullopt even when
  // later entries hold rewards.
  if (rewards.empty() || rewards.begin()->second.empty()) return std::nullopt;
  const auto& first = rewards.begin()->second.front();
  if (!first || !first->content) return std::nullopt;
  return first->content->result;
}

}  // namespace

void QuickGameSeasonRewardClaimView::DidLoadRewards(const Progression::UserRewardsById& rewards) {
  BaseUserRewardClaimView::DidLoadRewards(rewards);
  const auto target = FirstResult(rewards);
  if (!target) {
    if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
    return;
  }
  if (auto* bar = _uiStackedProgressBar.get()) bar->SetRange(0, static_cast<float>(*target));
  // The counter is shared because the tween's getter, setter and update callback use it after this
  // method has returned. With a goal of 120 the text ends at 120/120.
  auto current = std::make_shared<std::int32_t>(0);
  std::weak_ptr<QuickGameSeasonRewardClaimView> weak = SharedAs<QuickGameSeasonRewardClaimView>();
  const std::int32_t goal = *target;
  // Stops a count left from an earlier load, which would otherwise keep writing to the same text
  // and bar.
  _amountTween.Kill();
  _amountTween = Engine::Tweening::To<std::int32_t>([current] { return *current; }, [current](std::int32_t value) { *current = value; },
                                                    goal, _amountAnimationDuration);
  _amountTween
      .OnUpdate([weak, current, goal] {
        auto self = weak.lock();
        if (!self) return;
        if (auto* text = self->_amountTextView.get())
          text->SetText(Engine::Format("{0}/{1}", {*current, goal}, Engine::Culture::Invariant()));
        if (auto* bar = self->_uiStackedProgressBar.get()) bar->SetValue(0, static_cast<float>(*current));
      })
      .OnComplete([weak] {
        auto self = weak.lock();
        if (auto* group = self ? self->_canvasGroup.get() : nullptr)
          Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
      });
  if (auto* object = GetGameObject()) _amountTween.SetLink(*object);
}

void RegisterQuickGameSeasonRewardClaimViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameSeasonRewardClaimView, Modes::IQuickGameSeasonRewardClaimView,
                                                  Progression::IRewardClaimView>();
  Orvex::Presentation::ViewTypeRegistry::Register<QuickGameSeasonRewardClaimViewController>();
}

}  // namespace VNT::Packs

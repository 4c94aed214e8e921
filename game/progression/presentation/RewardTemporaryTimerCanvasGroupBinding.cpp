#include "game/progression/presentation/RewardTemporaryTimerCanvasGroupBinding.h"

#include "framework/core/time/ServerDateTime.h"

namespace VNT::Progression {

void RewardTemporaryTimerCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> canvasGroup,
                                                  std::shared_ptr<Orvex::Content::UserRewardViewModel> model) {
  CanvasGroupBinding::Bind(canvasGroup, model);
  if (!canvasGroup || !model) return;
  const std::int64_t current = now ? now() : Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp();
  const auto remaining = static_cast<std::int32_t>(model->expirationTimestamp - current);
  SetAlpha(*canvasGroup, remaining > 0);
}

}  // namespace VNT::Progression

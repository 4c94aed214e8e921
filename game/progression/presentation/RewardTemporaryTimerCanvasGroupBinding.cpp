#include "game/progression/presentation/RewardTemporaryTimerCanvasGroupBinding.h"

#include "engine/core/Runtime.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Progression {

void RewardTemporaryTimerCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> canvasGroup,
                                                  std::shared_ptr<Orvex::Content::UserRewardViewModel> model) {
  CanvasGroupBinding::Bind(canvasGroup, model);
  // At edit time there is no server clock: the element keeps what the base binding set.
  if (!canvasGroup || !model || !Engine::Application::isPlaying()) return;
  const std::int64_t current = now ? now() : Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp();
  const auto remaining = static_cast<std::int32_t>(model->expirationTimestamp - current);
  SetAlpha(*canvasGroup, remaining > 0);
}

}  // namespace VNT::Progression

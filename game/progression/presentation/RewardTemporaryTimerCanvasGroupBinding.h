#pragma once
// Shows a canvas group only while a user reward has not expired: alpha 1 when its expiration lies
// after the server's now (whole Unix seconds, the difference taken as a 32-bit signed number),
// else 0. Computed once per bind; nothing updates it as time passes; at edit time (not playing)
// only the base binding runs. Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"

namespace VNT::Progression {

class RewardTemporaryTimerCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<Orvex::Content::UserRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> canvasGroup, std::shared_ptr<Orvex::Content::UserRewardViewModel> model) override;

  // The server's now in Unix seconds; the server clock unless set.
  std::function<std::int64_t()> now;
};

class RewardCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<Orvex::Content::UserRewardViewModel> {};

}  // namespace VNT::Progression

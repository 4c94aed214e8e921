#pragma once
// A restriction handler under which every content is available and none has a reason to be
// closed: for cases about what a screen does once it may open.
#include <memory>
#include <optional>

#include "framework/presentation/navigation/IContentRestrictionHandler.h"

namespace Orvex::Presentation::Testing {

class OpenContentRestrictions final : public IContentRestrictionHandler {
 public:
  Engine::Task<bool> IsContentAvailableAsync(bool, std::optional<ContentRestrictionList>,
                                             std::shared_ptr<Core::Dictionary>) override {
    return Engine::Task<bool>::FromResult(true);
  }
  Engine::Task<std::shared_ptr<const Engine::LocalizedString>> GetUnavailableReasonAsync(
      bool, std::optional<ContentRestrictionList>, std::shared_ptr<Core::Dictionary>) override {
    return Engine::Task<std::shared_ptr<const Engine::LocalizedString>>::FromResult(nullptr);
  }
};

}  // namespace Orvex::Presentation::Testing

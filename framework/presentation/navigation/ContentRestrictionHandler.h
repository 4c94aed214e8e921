#pragma once
// The one evaluator of content-restriction lists (see IContentRestrictionHandler.h). Stateless:
// concurrent evaluations for different callers do not interfere.
#include "framework/presentation/navigation/IContentRestrictionHandler.h"

namespace Orvex::Presentation {

class ContentRestrictionHandler final : public IContentRestrictionHandler {
 public:
  Engine::Task<bool> IsContentAvailableAsync(bool isAlwaysAvailable, std::optional<ContentRestrictionList> restrictions,
                                             std::shared_ptr<Core::Dictionary> context) override;
  Engine::Task<std::shared_ptr<const Engine::LocalizedString>> GetUnavailableReasonAsync(
      bool isAlwaysAvailable, std::optional<ContentRestrictionList> restrictions,
      std::shared_ptr<Core::Dictionary> context) override;
};

}  // namespace Orvex::Presentation

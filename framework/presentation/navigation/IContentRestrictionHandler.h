#pragma once
// Evaluates a definition's list of content restrictions for the rest of the system. One stateless
// ContentRestrictionHandler is the container's singleton under this interface.
//
//   IsContentAvailableAsync    true when `isAlwaysAvailable` or the list is absent; otherwise
//                              every restriction is initialised (in order), all of them are asked
//                              together and the answer is true when all say true (an empty list:
//                              true).
//   GetUnavailableReasonAsync  none when `isAlwaysAvailable` or the list is absent; otherwise every
//                              restriction is initialised, then asked one at a time in list order:
//                              the first that says false supplies its `unavailableLocalization`
//                              (the restriction's own field) and the walk stops there; none when
//                              all say true.
//
// A restriction that fails makes the handler's task fail with the same error; for the reason walk,
// no restriction after it is asked. Null entries of a list are skipped. Main thread.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"

namespace Orvex::Presentation {

using ContentRestrictionList = std::vector<std::shared_ptr<ContentRestrictionBase>>;

class IContentRestrictionHandler {
 public:
  virtual ~IContentRestrictionHandler() = default;
  virtual Engine::Task<bool> IsContentAvailableAsync(bool isAlwaysAvailable,
                                                     std::optional<ContentRestrictionList> restrictions,
                                                     std::shared_ptr<Core::Dictionary> context) = 0;
  virtual Engine::Task<std::shared_ptr<const Engine::LocalizedString>> GetUnavailableReasonAsync(
      bool isAlwaysAvailable, std::optional<ContentRestrictionList> restrictions,
      std::shared_ptr<Core::Dictionary> context) = 0;
};

}  // namespace Orvex::Presentation

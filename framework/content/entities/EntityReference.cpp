/*
 * Holds the one shared empty behaviour, built on first use.
 */
#include "framework/content/entities/EntityReference.h"

namespace Orvex::Content {

const std::shared_ptr<const Behaviour>& Behaviour::none() {
  // The property list is empty rather than null.
  static const std::shared_ptr<const Behaviour> shared = std::make_shared<const Behaviour>(
      Behaviour{0, {}, std::make_shared<std::vector<Property>>()});
  return shared;
}

}  // namespace Orvex::Content

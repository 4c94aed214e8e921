#pragma once
// How a list of granted references is shown: which entity types exist for this client and in which
// order the types come. The game supplies both; the entity view-model mappers consult them.
#include <cstdint>

namespace Orvex::Content {

class IEntityReferenceSorter {
 public:
  virtual ~IEntityReferenceSorter() = default;
  // Lower orders are shown first; equal orders keep the server's order.
  virtual std::int32_t GetSortOrder(std::int64_t typeId) const = 0;
};

class IEntityReferenceTypeValidator {
 public:
  virtual ~IEntityReferenceTypeValidator() = default;
  // False drops a reference from mapped lists (a type this client does not know).
  virtual bool Exists(std::int64_t typeId) const = 0;
};

}  // namespace Orvex::Content

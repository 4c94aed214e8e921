#pragma once
// Editor-set references to behaviour content: a behaviour, a behaviour property and a value option,
// each by its 64-bit id. A behaviour and a property identifier are made from a bare number (a new
// identifier holding it); a value option has no such conversion. The named ids are the constants
// of EntityReference.h (PropertyIdentifierConstants, BehaviourIdentifierConstants).
#include <cstdint>
#include <string>

#include "framework/content/core/BaseSerializableIdentifier.h"

namespace Orvex::Content {

class BehaviourIdentifier : public BaseSerializableIdentifier<std::int64_t> {
 public:
  BehaviourIdentifier() = default;
  BehaviourIdentifier(std::int64_t id) { identifier = id; }  // NOLINT: converts from a number, as designers write it
};

class PropertyIdentifier : public BaseSerializableIdentifier<std::int64_t> {
 public:
  PropertyIdentifier() = default;
  PropertyIdentifier(std::int64_t id) { identifier = id; }  // NOLINT: converts from a number, as designers write it
};

class ValueOptionIdentifier : public BaseSerializableIdentifier<std::int64_t> {};

// Localized texts of behaviour properties, supplied by the game's designer assets.
class IEntityPropertyLocalizationResolver {
 public:
  virtual ~IEntityPropertyLocalizationResolver() = default;
  virtual std::string Resolve(std::int64_t propertyId) = 0;
};

class IEntityPropertyValueLocalizationResolver {
 public:
  virtual ~IEntityPropertyValueLocalizationResolver() = default;
  virtual std::string Resolve(std::int64_t propertyId, const std::string& propertyValue) = 0;
};

}  // namespace Orvex::Content

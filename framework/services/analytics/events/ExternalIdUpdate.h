#pragma once
// The "external_id_update" event: an identity of another service linked to the player.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `Id`                         "id"                           required text, checked, max 256
//   `Type`                       "type"                         required text, checked, max 50
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class ExternalIdUpdate : public PharloEvent {
 public:
  ExternalIdUpdate();

  const std::string& Id() const { return Get<std::string>(kId); }
  void Id(std::optional<std::string> value) { SetText(kId, std::move(value)); }
  bool IsIdSet() const { return IsSet(kId); }

  const std::string& Type() const { return Get<std::string>(kType); }
  void Type(std::optional<std::string> value) { SetText(kType, std::move(value)); }
  bool IsTypeSet() const { return IsSet(kType); }

 private:
  enum Field : std::size_t { kId, kType };
};

}  // namespace Orvex::Analytics::PharloEvents

#pragma once
// The asset naming one kind of badge task. Definitions and badges refer to these assets; tasks and
// messages carry only the text, and identifiers match by text.
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::UI {

class UITaskNotificationIdentifier : public Core::BaseConfigAsset {
 public:
  UITaskNotificationIdentifier() = default;
  explicit UITaskNotificationIdentifier(std::string identifierValue) : value(std::move(identifierValue)) {}

  std::string value;

  void Deserialize(const Engine::AssetReader& fields) override { value = fields.GetString("value"); }
};

}  // namespace Orvex::UI

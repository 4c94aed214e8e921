#pragma once
// Conditions of conditional overrides: small designer-made assets with one question,
// HasOverride(), asked each time an override is applied (nothing is cached).
//   AlwaysOverrideCondition        always
//   GameVersionOverrideCondition   the application's version string is exactly `version`
//   IsEventOverrideCondition       the server-corrected UTC time lies within [start, end], both
//                                  written in British English order ("24/12/2025 18:00", optional
//                                  seconds, optional offset "+01:00" / "+0100" / "Z"; none = UTC).
//                                  A text that does not parse makes the condition false.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DeviceClock.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::UI {

class ConditionalOverrideConditionBase : public Core::BaseConfigAsset {
 public:
  virtual bool HasOverride() const = 0;
};

class AlwaysOverrideCondition : public ConditionalOverrideConditionBase {
 public:
  bool HasOverride() const override { return true; }
};

class GameVersionOverrideCondition : public ConditionalOverrideConditionBase {
 public:
  bool HasOverride() const override;
  void Deserialize(const Engine::AssetReader& fields) override;
  std::optional<std::string> version;
};

class IsEventOverrideCondition : public ConditionalOverrideConditionBase {
 public:
  bool HasOverride() const override;
  void Deserialize(const Engine::AssetReader& fields) override;
  // The UTC instant of a date text, or nothing when it does not parse.
  static std::optional<Engine::DateTime> ParseDate(std::string_view text);

  std::string _startDateTime;
  std::string _endDateTime;
};

// Makes the condition, definition and collection assets of overrides readable from data files.
void RegisterConditionalOverrideAssetTypes();

}  // namespace Orvex::UI

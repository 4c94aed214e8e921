#pragma once
// The "privacy_policy_consent" event: one step of the consent dialogue and the player's answer.
//
// Setters, Fill and Serialize behave as PharloEvent.h describes. The fields, in their order (checked:
// Fill warns when it is unset; max: Fill warns above that many UTF-16 code units):
//   `ClickResult`                "click_result"                 optional text, max 50
//   `Context`                    "context"                      required text, checked, max 256
//   `Step`                       "step"                         required text, checked, max 50
#include <cstdint>
#include <optional>
#include <string>

#include "framework/services/analytics/PharloEvent.h"

namespace Orvex::Analytics::PharloEvents {

class PrivacyPolicyConsent : public PharloEvent {
 public:
  PrivacyPolicyConsent();

  const std::string& ClickResult() const { return Get<std::string>(kClickResult); }
  void ClickResult(std::optional<std::string> value) { SetText(kClickResult, std::move(value)); }
  bool IsClickResultSet() const { return IsSet(kClickResult); }

  const std::string& Context() const { return Get<std::string>(kContext); }
  void Context(std::optional<std::string> value) { SetText(kContext, std::move(value)); }
  bool IsContextSet() const { return IsSet(kContext); }

  const std::string& Step() const { return Get<std::string>(kStep); }
  void Step(std::optional<std::string> value) { SetText(kStep, std::move(value)); }
  bool IsStepSet() const { return IsSet(kStep); }

 private:
  enum Field : std::size_t { kClickResult, kContext, kStep };
};

}  // namespace Orvex::Analytics::PharloEvents

#pragma once
// Small pieces of the game kit:
//   LocalizationHelpers::CreateLocalization  a text entry made at run time when the tables lack it
//   BaseInputViewExtensions::GetValueAsPrice the whole number typed into a price input
//   TierMinimumAllowedContentRestrictionDefinition  content open to tiers of this level and better
//   RewardTemporaryTimerTextBinding          a temporary reward's remaining time, on the device clock
//   AppsFlyerUserInviteReceivedMessage       an invite reported by the install attribution
// Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/ui/contracts/AppsFlyerUserInviteReceivedMessage.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::UI {

namespace LocalizationHelpers {
// In the table of the first available locale: adds `key` with `value` when missing, fills an empty
// entry, leaves one with text alone. The value is shown as written: its braces are
// escaped, since entries are smart formats. Returns a reference to (tableName, key).
Engine::LocalizedString CreateLocalization(const std::string& tableName, const std::string& key, const std::string& value);
// `value` made literal for a smart format.
std::string EscapeFormat(const std::string& value);
}  // namespace LocalizationHelpers

namespace BaseInputViewExtensions {
// 0 for an empty text; else the text as a whole number in the current culture (white space around,
// a sign, group separators and a decimal point with only zeros after it allowed). Anything else is
// a FormatException, an out-of-range number an OverflowException.
std::int64_t GetValueAsPrice(const Orvex::UI::BaseInputView& input);
std::int64_t ParsePrice(const std::string& text);
}  // namespace BaseInputViewExtensions

// Open when the current tier's level is at most `_inclusiveMinimumTierAllowed` (level 1 is the top).
class TierMinimumAllowedContentRestrictionDefinition : public Orvex::Presentation::ContentRestrictionBase {
 public:
  using ContentRestrictionBase::ContentRestrictionBase;
  std::int32_t _inclusiveMinimumTierAllowed = 0;

  // The context is not read. No current tier: the task fails.
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary> context) override;
  // "inclusiveMinimumTierAllowed": number.
  void Deserialize(const Engine::AssetReader& fields) override;
};

class RewardTemporaryTimerTextBinding : public VNTTimerTextBinding<Orvex::Content::UserRewardViewModel> {
 public:
  // Seconds = expirationTimestamp minus the device's Unix seconds now (negative once passed), only
  // while the application runs.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<Orvex::Content::UserRewardViewModel> model) override;
};
class RewardTimerTextBindingWrapper : public VNTTimerTextBindingWrapper<Orvex::Content::UserRewardViewModel> {};

// Published by the install-attribution listener; one message type for publisher and subscribers.
using AppsFlyerUserInviteReceivedMessage = Orvex::Presentation::AppsFlyerUserInviteReceivedMessage;

}  // namespace VNT::UI

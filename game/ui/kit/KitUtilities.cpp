/*
 * Gathers unrelated helpers for the UI kit: text registered at run time for localized lookup,
 * price input parsed to a 64-bit whole number, a content restriction by tier and a countdown text
 * for temporary rewards. They share no state with each other, but they read shared services such
 * as the localization settings, the current culture, the dependency container and the device
 * clock. Results can therefore change with the environment: the same price text may parse
 * differently under another culture. Invalid price text raises an exception, while a missing tier
 * is reported through the returned task.
 */
#include "game/ui/kit/KitUtilities.h"

#include <cctype>
#include <limits>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/core/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::UI {

// ---- LocalizationHelpers ------------------------------------------------------------------------

std::string LocalizationHelpers::EscapeFormat(const std::string& value) {
  // A backslash before each brace makes the formatter treat it as plain text: {0} becomes \{0\}
  // and is not taken for a placeholder.
  std::string escaped;
  escaped.reserve(value.size());
  for (char c : value) {
    if (c == '{' || c == '}') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

Engine::LocalizedString LocalizationHelpers::CreateLocalization(const std::string& tableName, const std::string& key,
                                                               const std::string& value) {
  // Text is written for the first available locale alone. With no locale nothing is stored, but
  // the reference to the table and key is still returned.
  const auto& locales = Engine::LocalizationSettings::AvailableLocales().Locales();
  if (!locales.empty() && locales.front()) {
    const std::shared_ptr<Engine::Locale>& locale = locales.front();
    auto& database = Engine::LocalizationSettings::StringDatabase();
    std::shared_ptr<Engine::StringTable> table = database.GetTable(tableName, locale);
    if (!table) {
      table = std::make_shared<Engine::StringTable>(tableName, locale->Identifier().Code());
      database.AddTable(table);
    }
    // Text already present wins: a second call with the same key and another value leaves the
    // first text in place.
    const Engine::StringTableEntry* entry = table->GetEntry(key);
    // AddEntry replaces an entry of that key: only a missing or empty one is written.
    if (!entry || entry->Value().empty()) table->AddEntry(key, EscapeFormat(value));
  }
  return Engine::LocalizedString(tableName, key);
}

// ---- BaseInputViewExtensions --------------------------------------------------------------------

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An empty prefix must not match. It would consume nothing, so an empty group separator would keep
// the digit loop in ParsePrice running forever.
bool ConsumePrefix(std::string_view& text, const std::string& prefix) {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool ConsumeSuffix(std::string_view& text, const std::string& suffix) {
  if (suffix.empty() || !text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

}  // namespace

std::int64_t BaseInputViewExtensions::ParsePrice(const std::string& text) {
  // Empty text means 0, but text made of spaces alone gets past this line and ends as a
  // FormatException for lack of digits.
  if (text.empty()) return 0;
  const Engine::Culture culture = Engine::Culture::Current();
  std::string_view rest = text;
  while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
  while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
  // A sign leads or trails, never both.
  bool negative = false;
  // The culture's own sign is tried first because it may differ from the ASCII hyphen. "-5" and
  // "5-" both give -5; in "-5-" the second sign stays in the text and fails in the digit loop.
  if (ConsumePrefix(rest, culture.NegativeSign()) || ConsumePrefix(rest, "-")) {
    negative = true;
  } else if (!ConsumePrefix(rest, "+")) {
    if (ConsumeSuffix(rest, culture.NegativeSign()) || ConsumeSuffix(rest, "-")) negative = true;
    else ConsumeSuffix(rest, "+");
  }
  const std::string& group = culture.GroupSeparator();
  const std::string& decimal = culture.DecimalSeparator();
  // Magnitudes up to 2^63 so that the most negative number parses too.
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  std::uint64_t magnitude = 0;
  bool digits = false, overflow = false, fraction = false;
  // Group separators are skipped anywhere after the first digit, without checking the group size.
  // With a comma as separator, "1,234" gives 1234 and so does "12,34".
  while (!rest.empty()) {
    const char c = rest.front();
    // The cast is needed because isdigit is undefined for negative char values, which bytes of
    // non-ASCII text can have.
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      const auto digit = static_cast<std::uint64_t>(c - '0');
      // Tested before multiplying, so the magnitude can't wrap. The loop runs on after an
      // overflow, so a stray letter later in the text is still reported as a format error.
      if (magnitude > (limit - digit) / 10) overflow = true;
      else magnitude = magnitude * 10 + digit;
      rest.remove_prefix(1);
    } else if (digits && ConsumePrefix(rest, group)) {
    } else if (ConsumePrefix(rest, decimal)) {
      fraction = true;
      break;
    } else {
      throw Engine::FormatException("Not a whole number: \"" + text + "\"");
    }
  }
  if (fraction) {
    // Only zeros may follow the decimal point of a whole number.
    for (char c : rest) {
      // A zero here counts as a digit, so with a point as decimal separator ".0" gives 0, while
      // "." alone fails the digit check below.
      if (c == '0') { digits = true; continue; }
      // A non-zero fraction is a number that doesn't fit a whole one, hence the other exception
      // type: "5.20" overflows, "5.x" is a format error.
      if (std::isdigit(static_cast<unsigned char>(c))) throw Engine::OverflowException("Not a whole number: \"" + text + "\"");
      throw Engine::FormatException("Not a whole number: \"" + text + "\"");
    }
  }
  if (!digits) throw Engine::FormatException("Not a number: \"" + text + "\"");
  if (overflow) throw Engine::OverflowException("Out of range: \"" + text + "\"");
  // For a negative number the limit is 2^63, which a signed 64-bit value can't hold as a positive,
  // so the minimum is returned directly instead of by negation.
  if (negative) return magnitude == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(magnitude);
}

std::int64_t BaseInputViewExtensions::GetValueAsPrice(const Orvex::UI::BaseInputView& input) { return ParsePrice(input.text()); }

// ---- TierMinimumAllowedContentRestrictionDefinition ---------------------------------------------

Engine::Task<bool> TierMinimumAllowedContentRestrictionDefinition::IsContentAvailableAsync(std::shared_ptr<Orvex::Core::Dictionary>) {
  auto tier = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::Content::ITier>();
  if (!tier || !tier->current()) {
    // The failure travels inside the task rather than being thrown from the call, so it surfaces
    // where the task is awaited.
    return Engine::Task<bool>::FromException(std::make_exception_ptr(Engine::InvalidOperationException("No current tier")));
  }
  // The field acts as an inclusive upper bound on the level number: with 3, levels 1 to 3 pass and
  // level 4 does not.
  return Engine::CompletedTask(tier->current()->level <= _inclusiveMinimumTierAllowed);
}

void TierMinimumAllowedContentRestrictionDefinition::Deserialize(const Engine::AssetReader& fields) {
  ContentRestrictionBase::Deserialize(fields);
  _inclusiveMinimumTierAllowed = fields.GetInt("inclusiveMinimumTierAllowed", 0);
}

// ---- RewardTemporaryTimerTextBinding ------------------------------------------------------------

void RewardTemporaryTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                           std::shared_ptr<Orvex::Content::UserRewardViewModel> model) {
  VNTTimerTextBinding::Bind(view, model);
  // The base binding has already run with whatever it was given; only the immediate text below
  // needs play mode, a view and a model.
  if (!Engine::Application::isPlaying() || !view || !model) return;
  const std::int64_t now = Orvex::Core::DateTimeExtension::ConvertToTimestamp(Engine::DeviceClock::UtcNow());
  // Writes the remaining time during the bind itself. An expiration of 1000 at time 940 passes 60,
  // and one already past passes a negative number.
  FormatTimer(*view, static_cast<std::int32_t>(model->expirationTimestamp - now));
}

}  // namespace VNT::UI

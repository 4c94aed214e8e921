/*
 * Resolves a table and key reference through the shared string database, passing along its
 * arguments, local variables and locale override. Rendering can re-enter here through nested
 * texts, so a per-thread depth count bounds the recursion.
 */
#include "engine/text/LocalizedString.h"

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"

namespace Engine {

namespace {
constexpr int kMaxNesting = 16;
thread_local int g_nesting = 0;

struct NestingGuard {
  NestingGuard(const std::string& table, const std::string& key) {
    // Sixteen guards may be alive at once; the seventeenth throws. It throws before the increment,
    // and a guard whose constructor threw runs no destructor, so the count stays balanced.
    if (g_nesting >= kMaxNesting)
      throw FormatException("Localized string '" + key + "' in " + table + " nests localized strings deeper than " +
                            std::to_string(kMaxNesting) + " levels.");
    ++g_nesting;
  }
  ~NestingGuard() { --g_nesting; }
};
}  // namespace

std::string LocalizedString::GetLocalizedString() const { return GetLocalizedString(std::span<const FormatArg>(arguments_)); }

std::string LocalizedString::GetLocalizedString(std::span<const FormatArg> arguments) const {
  if (IsEmpty()) return {};
  NestingGuard guard(table_, key_);
  return LocalizationSettings::StringDatabase().GetLocalizedString(table_, key_, arguments, localeOverride_, &variables_);
}

Task<std::string> LocalizedString::GetLocalizedStringAsync() const {
  try {
    return Task<std::string>::FromResult(GetLocalizedString());
  } catch (...) {
    return Task<std::string>::FromException(std::current_exception());
  }
}

bool LocalizedString::EntryExists() const {
  return !IsEmpty() && LocalizationSettings::StringDatabase().HasEntry(table_, key_, localeOverride_);
}

}  // namespace Engine

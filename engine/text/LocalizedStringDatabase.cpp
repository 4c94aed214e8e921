/*
 * Finds the entry for a table and key, then formats it. GetLocalizedString and HasEntry both go
 * through Find, which walks the locale and its fallbacks and asks GetTable for each one; GetTable
 * reads a file on first use and answers from tables_ afterwards. GetLocalizedString also records
 * each reference whose search completes in asked_, which ShowsMissingTranslation later compares
 * with displayed text.
 */
#include "engine/text/LocalizedStringDatabase.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/TextFormat.h"

namespace Engine {

namespace {

// Shared by the writer of the missing text and by ShowsMissingTranslation, which searches for it;
// the two must agree.
constexpr const char* kMissingPrefix = "No translation found for '";

// Table names and locale codes become parts of a file path, so separators and ".." are refused:
// "ui.main" passes, "a/b", ".ui" and "a..b" do not. The unsigned char matters because std::isalnum
// is undefined for negative values.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name.front() == '.' || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

std::shared_ptr<Locale> Resolve(std::shared_ptr<Locale> locale) {
  return locale ? locale : LocalizationSettings::SelectedLocale();
}

}  // namespace

bool LocalizedStringDatabase::IsTableName(const std::string& name) { return IsPlainName(name); }

std::string LocalizedStringDatabase::MissingTranslationText(const std::string& tableName, const std::string& key) {
  constexpr std::string_view prefix = kMissingPrefix, middle = "' in ";
  std::string text;
  text.reserve(prefix.size() + key.size() + middle.size() + tableName.size());
  text.append(prefix).append(key).append(middle).append(tableName);
  return text;
}

std::shared_ptr<StringTable> LocalizedStringDatabase::GetTable(const std::string& tableName, std::shared_ptr<Locale> locale) {
  locale = Resolve(std::move(locale));
  // Comes before the name check, so without a locale even a malformed table name gives nullptr
  // instead of an exception.
  if (!locale) return nullptr;
  if (!IsPlainName(tableName)) throw ArgumentException("'" + tableName + "' is no string table name.", "tableName");
  const std::string& code = locale->Identifier().Code();
  const auto key = std::make_pair(tableName, code);
  if (auto it = tables_.find(key); it != tables_.end()) return it->second;
  std::shared_ptr<StringTable> table;
  if (!folder_.empty() && IsPlainName(code)) {
    const std::filesystem::path file = std::filesystem::path(folder_) / tableName / (code + ".json");
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::stringstream text;
      text << in.rdbuf();
      table = StringTable::Parse(text.str(), tableName, code, tableName + "/" + code + ".json");
    }
  }
  // A null result is cached too, so a file created later is not noticed until Clear, or until
  // AddTable fills the slot. When Parse throws, this line is not reached and the next call reads
  // the file again.
  tables_[key] = table;
  return table;
}

void LocalizedStringDatabase::AddTable(std::shared_ptr<StringTable> table) {
  if (!table) throw ArgumentNullException("table");
  // std::move is only a cast here; the pointer is emptied by the assignment itself, after the key
  // has been built from it.
  tables_[{table->TableCollectionName(), table->LocaleCode()}] = std::move(table);
}

std::pair<const StringTableEntry*, std::shared_ptr<Locale>> LocalizedStringDatabase::Find(const std::string& tableName,
                                                                                          const std::string& key,
                                                                                          std::shared_ptr<Locale> locale) {
  locale = Resolve(std::move(locale));
  // No locale has nothing to walk; most lookups end in the locale itself: both are answered
  // without the walk's bookkeeping.
  if (!locale) return {nullptr, nullptr};
  if (auto table = GetTable(tableName, locale))
    if (const StringTableEntry* entry = table->GetEntry(key)) return {entry, std::move(locale)};
  std::vector<std::shared_ptr<Locale>> pending{std::move(locale)};
  std::set<std::string> seen;
  // Breadth-first over the fallbacks: the locale, its fallbacks in order, then theirs.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // Copied, not referenced, because the push_back below can reallocate pending; the loop uses an
    // index for the same reason.
    const auto current = pending[i];
    // Codes already visited are skipped, which ends cycles such as en to de to en. If de falls
    // back to en and fr, and en to es, the order is de, en, fr, es.
    if (!current || !seen.insert(current->Identifier().Code()).second) continue;
    if (auto table = GetTable(tableName, current))
      if (const StringTableEntry* entry = table->GetEntry(key)) return {entry, current};
    for (const auto& code : current->Fallbacks())
      if (auto fallback = LocalizationSettings::AvailableLocales().GetLocale(code)) pending.push_back(fallback);
  }
  return {nullptr, nullptr};
}

std::string LocalizedStringDatabase::GetLocalizedString(const std::string& tableName, const std::string& key,
                                                        std::span<const FormatArg> arguments,
                                                        std::shared_ptr<Locale> locale, const FormatMap* variables) {
  // An exception from the search, such as one for a bad table name, leaves before anything is
  // recorded in asked_.
  const auto [entry, found] = Find(tableName, key, std::move(locale));
  // The reference is looked up through a kept key whose texts are reassigned in place, so asking
  // again for a known one copies nothing.
  askedKey_.first.assign(tableName);
  askedKey_.second.assign(key);
  auto asked = asked_.find(askedKey_);
  if (asked == asked_.end()) asked = asked_.emplace(askedKey_, false).first;
  // Set to true on a miss and not set back by a later hit, so a reference that missed once stays
  // marked until Clear.
  bool& missed = asked->second;
  if (!entry) {
    missed = true;
    return MissingTranslationText(tableName, key);
  }
  // The culture belongs to the locale that supplied the entry: a German lookup answered by an
  // English fallback is formatted the English way.
  const Culture& culture = found->Identifier().CultureInfo();
  if (entry->IsSmart()) return SmartFormat(entry->Value(), arguments, variables, culture);
  // Without arguments a composite text is returned as stored, so a placeholder such as {0} stays
  // visible instead of being parsed.
  if (arguments.empty()) return entry->Value();
  return Format(entry->Value(), arguments, culture);
}

bool LocalizedStringDatabase::ShowsMissingTranslation(const std::string& text) const {
  if (text.find(kMissingPrefix) != std::string::npos) return true;
  // Bare keys must equal the whole text, since short keys occur in ordinary sentences. After a
  // miss of "days" in "Generic", both "days" and "Generic/days" match, while "3 days" does not.
  for (const auto& [reference, missed] : asked_)
    if (missed && (text == reference.second || text == reference.first + "/" + reference.second)) return true;
  return false;
}

bool LocalizedStringDatabase::HasEntry(const std::string& tableName, const std::string& key, std::shared_ptr<Locale> locale) {
  return Find(tableName, key, std::move(locale)).first != nullptr;
}

}  // namespace Engine

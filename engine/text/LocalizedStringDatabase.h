#pragma once
// The string tables by name and locale, and the lookup every localized text goes through.
//
//   auto& db = LocalizationSettings::StringDatabase();
//   db.GetLocalizedString("Generic", "days", {3});         // selected locale, its fallbacks
//   db.HasEntry("Generic", "days");                        // the same search, no formatting
//   db.GetTable("Generic")->AddEntry("Key", "text");       // at run time
//
// Tables come from the data folder (<folder>/<table>/<code>.json, read on first use) or are added by
// code. A lookup tries the locale, then its fallbacks in order (each with its own, every locale at
// most once); the entry found is formatted with its locale's culture (smart or composite, see
// StringTable.h). A key found nowhere gives "No translation found for '<key>' in <table>". Table
// names are plain names (letters, digits, '_', '-', '.'; no path). Every (table, key) asked of
// GetLocalizedString is remembered with whether a lookup of it missed (Asked()), so a run can name
// the texts it showed without a translation. Main thread only.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/FormatArg.h"
#include "engine/text/Locale.h"
#include "engine/text/StringTable.h"

namespace Engine {

class LocalizedStringDatabase {
 public:
  // The table of that name in `locale` (the selected one when null); nullptr when there is none.
  // A data file that does not parse is a FormatException naming it.
  std::shared_ptr<StringTable> GetTable(const std::string& tableName, std::shared_ptr<Locale> locale = nullptr);
  // Adds or replaces a table for its name and locale code.
  void AddTable(std::shared_ptr<StringTable> table);

  std::string GetLocalizedString(const std::string& tableName, const std::string& key,
                                 std::span<const FormatArg> arguments = {}, std::shared_ptr<Locale> locale = nullptr,
                                 const FormatMap* variables = nullptr);
  bool HasEntry(const std::string& tableName, const std::string& key, std::shared_ptr<Locale> locale = nullptr);

  // Every (table, key) GetLocalizedString was asked for since the last Clear(), each true when a
  // lookup of it found no entry (HasEntry asks nothing: a caller that checks first has a way on).
  const std::map<std::pair<std::string, std::string>, bool>& Asked() const noexcept { return asked_; }
  // Whether `text` is, or holds, the text of a missing entry, or is the bare key ("<table>/<key>"
  // or "<key>") of a lookup that missed.
  bool ShowsMissingTranslation(const std::string& text) const;

  static std::string MissingTranslationText(const std::string& tableName, const std::string& key);
  // Whether `name` may name a table (the rule above); lookups of other names are an ArgumentException.
  static bool IsTableName(const std::string& name);

  void SetDataFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& DataFolder() const noexcept { return folder_; }
  // Forgets every table (loaded or added) and what was asked.
  void Clear() {
    tables_.clear();
    asked_.clear();
  }

 private:
  // The entry and the locale it was found in, following fallbacks.
  std::pair<const StringTableEntry*, std::shared_ptr<Locale>> Find(const std::string& tableName, const std::string& key,
                                                                   std::shared_ptr<Locale> locale);

  std::string folder_;
  // (table, code) -> table; a null table remembers that no file exists.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<StringTable>> tables_;
  std::map<std::pair<std::string, std::string>, bool> asked_;
  std::pair<std::string, std::string> askedKey_;  // GetLocalizedString's look-up key, kept for its capacity
};

}  // namespace Engine

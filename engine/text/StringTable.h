#pragma once
// One string table in one locale: the texts of a table name ("Generic", "LoadScreen") by key.
//
// Data file (data/localization/<table>/<locale code>.json):
//   {"entries": {"Abbreviation_Days": "d",
//                "days": "{0} {0:plural:day|days}",
//                "Raw": {"text": "100% {literal}", "smart": false}}}
// A plain text entry is a smart-format string (TextFormat.h); {"smart": false} marks a composite
// one, used as it is when no arguments are given. Entries keep the file's order.
//
//   auto table = StringTable::Parse(json, "Generic", "en", "Generic/en.json");
//   table->GetEntry("days")->Value();
//   table->AddEntry("New_Key", "text");          // at run time; replaces an entry of that key
//
// Parse throws FormatException naming the origin for anything but that shape (keys are not empty). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class StringTableEntry {
 public:
  StringTableEntry(std::string key, std::string value, bool isSmart)
      : key_(std::move(key)), value_(std::move(value)), isSmart_(isSmart) {}
  const std::string& Key() const noexcept { return key_; }
  const std::string& Value() const noexcept { return value_; }
  bool IsSmart() const noexcept { return isSmart_; }
  void SetValue(std::string value) { value_ = std::move(value); }
  void SetIsSmart(bool smart) { isSmart_ = smart; }

 private:
  std::string key_;
  std::string value_;
  bool isSmart_;
};

class StringTable {
 public:
  StringTable(std::string tableCollectionName, std::string localeCode)
      : name_(std::move(tableCollectionName)), localeCode_(std::move(localeCode)) {}

  static std::shared_ptr<StringTable> Parse(std::string_view json, std::string tableCollectionName,
                                            std::string localeCode, const std::string& origin);

  const std::string& TableCollectionName() const noexcept { return name_; }
  const std::string& LocaleCode() const noexcept { return localeCode_; }

  // nullptr when the table has no such key.
  const StringTableEntry* GetEntry(std::string_view key) const;
  bool Contains(std::string_view key) const { return GetEntry(key) != nullptr; }
  // Adds or replaces the entry of `key`; ArgumentException for an empty key.
  StringTableEntry& AddEntry(std::string key, std::string value, bool isSmart = true);
  bool RemoveEntry(std::string_view key);
  // In file order, then in the order added.
  const std::vector<StringTableEntry>& Entries() const noexcept { return entries_; }

 private:
  std::string name_;
  std::string localeCode_;
  std::vector<StringTableEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Engine

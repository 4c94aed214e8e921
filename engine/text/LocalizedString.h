#pragma once
// A reference to one localized text: table name, entry key, format arguments and named local
// variables. Its text is looked up in the selected locale each time it is asked for, so a change
// of locale is picked up by the next call.
//
//   LocalizedString days("Generic", "days");
//   days.Arguments() = {3};
//   days.GetLocalizedString();                      // "3 days"
//   days.GetLocalizedString({1});                   // with other arguments: "1 day"
//   auto title = std::make_shared<LocalizedString>("Generic", "Title");
//   other.LocalVariables()["title"] = title;        // nested: "{title}" renders that text
//
// An empty reference (no table or no key) gives the empty text. A LocalizedString is also a nested
// text argument; strings that refer to each other more than 16 levels deep are a FormatException
// instead of an endless recursion. Main thread only.
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/FormatArg.h"
#include "engine/text/Locale.h"

namespace Engine {

class LocalizedString : public INestedText {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string key) : table_(std::move(table)), key_(std::move(key)) {}

  const std::string& TableReference() const noexcept { return table_; }
  const std::string& TableEntryReference() const noexcept { return key_; }
  void SetReference(std::string table, std::string key) {
    table_ = std::move(table);
    key_ = std::move(key);
  }
  bool IsEmpty() const noexcept { return table_.empty() || key_.empty(); }

  std::vector<FormatArg>& Arguments() noexcept { return arguments_; }
  const std::vector<FormatArg>& Arguments() const noexcept { return arguments_; }
  FormatMap& LocalVariables() noexcept { return variables_; }
  // A locale to use instead of the selected one (nullptr: the selected one).
  void SetLocaleOverride(std::shared_ptr<Locale> locale) { localeOverride_ = std::move(locale); }

  std::string GetLocalizedString() const;
  std::string GetLocalizedString(std::span<const FormatArg> arguments) const;
  std::string GetLocalizedString(std::initializer_list<FormatArg> arguments) const {
    return GetLocalizedString(std::span<const FormatArg>(arguments.begin(), arguments.size()));
  }
  // The same as a task (the lookup needs no wait here; failures travel in the task).
  Task<std::string> GetLocalizedStringAsync() const;

  // Whether the table has the key in the selected locale or its fallbacks.
  bool EntryExists() const;

  std::string RenderText() const override { return GetLocalizedString(); }

 private:
  std::string table_;
  std::string key_;
  std::vector<FormatArg> arguments_;
  FormatMap variables_;
  std::shared_ptr<Locale> localeOverride_;
};

}  // namespace Engine

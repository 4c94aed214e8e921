/*
 * Holds the process-wide localization state in one function-local instance that the static methods
 * reach through Instance(). Load points the string database at a folder and turns locales.json
 * into Locale objects plus a default code; InitializationOperation then picks the selected locale
 * from these and from the start-up selectors. Load and the selectors therefore have to come before
 * the first InitializationOperation, whose outcome is kept until Reset. Later changes go through
 * SetSelectedLocale, which notifies the listeners.
 */
#include "engine/text/LocalizationSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Exceptions.h"
#include "engine/json/OrderedJson.h"

namespace Engine {

std::shared_ptr<Locale> LocalesProvider::GetLocale(const std::string& code) const {
  for (const auto& locale : locales_)
    if (locale->Identifier().Code() == code) return locale;
  return nullptr;
}

void LocalesProvider::AddLocale(std::shared_ptr<Locale> locale) {
  if (!locale) throw ArgumentNullException("locale");
  // Replacing in place keeps the position in the list, which matters because start-up may fall
  // back to the first locale. Holders of the old pointer keep the old object, which GetLocale no
  // longer returns.
  for (auto& existing : locales_)
    if (existing->Identifier().Code() == locale->Identifier().Code()) {
      existing = std::move(locale);
      return;
    }
  locales_.push_back(std::move(locale));
}

bool LocalesProvider::RemoveLocale(const std::string& code) {
  return std::erase_if(locales_, [&](const auto& l) { return l->Identifier().Code() == code; }) > 0;
}

LocalizationSettings& LocalizationSettings::Instance() {
  static LocalizationSettings settings;
  return settings;
}

namespace {

using Tree = nlohmann::ordered_json;

// Locales are added one at a time as they are read, so when a later item throws, the earlier ones
// and the default code are already in place.
void ReadLocales(const std::string& text, const std::string& origin, LocalesProvider& provider, std::string& defaultCode) {
  const auto fail = [&](const std::string& reason) { return FormatException("Locales file " + origin + ": " + reason + "."); };
  Tree document;
  try {
    document = Engine::Json::ParseOrdered(text, 8, [&] { throw fail("nested too deeply"); });
  } catch (const Tree::exception& e) {
    throw fail(std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) throw fail("not a JSON object");
  // The default code is stored without a check against the list; start-up looks it up and moves on
  // when no locale has it.
  if (auto d = document.find("default"); d != document.end()) {
    if (!d->is_string()) throw fail("'default' is not a text");
    defaultCode = d->get<std::string>();
  }
  auto list = document.find("locales");
  if (list == document.end()) return;
  if (!list->is_array()) throw fail("'locales' is not a list");
  for (const Tree& item : *list) {
    if (!item.is_object()) throw fail("a locale is not an object");
    auto code = item.find("code");
    if (code == item.end() || !code->is_string()) throw fail("a locale has no code");
    std::string name;
    if (auto n = item.find("name"); n != item.end()) {
      if (!n->is_string()) throw fail("the name of " + code->get<std::string>() + " is not a text");
      name = n->get<std::string>();
    }
    std::shared_ptr<Locale> locale;
    try {
      // A missing name is passed on as empty text, which CreateLocale replaces with the code.
      locale = Locale::CreateLocale(code->get<std::string>(), name);
    } catch (const ArgumentException& e) {
      // Rethrown as a FormatException so that a bad code in the data names the file, like the
      // other errors here.
      throw fail(e.Message());
    }
    if (auto f = item.find("fallbacks"); f != item.end()) {
      if (!f->is_array()) throw fail("the fallbacks of " + locale->Identifier().Code() + " are not a list");
      for (const Tree& fallback : *f) {
        if (!fallback.is_string()) throw fail("a fallback of " + locale->Identifier().Code() + " is not a text");
        // Fallbacks stay codes until a lookup follows them, so a locale may name one that is
        // listed further down.
        locale->Fallbacks().push_back(fallback.get<std::string>());
      }
    }
    if (auto m = item.find("metadata"); m != item.end()) {
      if (!m->is_object()) throw fail("the metadata of " + locale->Identifier().Code() + " is not an object");
      for (auto it = m->begin(); it != m->end(); ++it) {
        auto metadata = std::make_shared<NamedMetadata>();
        metadata->type = it.key();
        if (!it.value().is_object()) throw fail("metadata " + it.key() + " is not an object");
        for (auto field = it.value().begin(); field != it.value().end(); ++field) {
          if (!field.value().is_string()) throw fail("metadata field " + field.key() + " is not a text");
          metadata->fields[field.key()] = field.value().get<std::string>();
        }
        locale->Metadata().Add(std::move(metadata));
      }
    }
    provider.AddLocale(std::move(locale));
  }
}

}  // namespace

void LocalizationSettings::Load(const std::string& folder) {
  auto& self = Instance();
  // Set before the file is opened, so tables are read from this folder even when it has no
  // locales.json and Load returns early.
  self.database_.SetDataFolder(folder);
  const std::filesystem::path file = std::filesystem::path(folder) / "locales.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  ReadLocales(text.str(), "locales.json", self.locales_, self.defaultCode_);
}

// Clears the selection without raising the change event and drops the listeners too. Dropping
// initialization_ is what lets InitializationOperation make the start-up choice again.
void LocalizationSettings::Reset() {
  auto& self = Instance();
  self.locales_.Clear();
  self.database_.Clear();
  self.database_.SetDataFolder({});
  self.selectors_.clear();
  self.selected_.reset();
  self.selectedChanged_.Clear();
  self.defaultCode_.clear();
  self.initialization_.reset();
}

LocalesProvider& LocalizationSettings::AvailableLocales() { return Instance().locales_; }
LocalizedStringDatabase& LocalizationSettings::StringDatabase() { return Instance().database_; }
std::vector<std::shared_ptr<IStartupLocaleSelector>>& LocalizationSettings::StartupLocaleSelectors() {
  return Instance().selectors_;
}
std::shared_ptr<Locale> LocalizationSettings::SelectedLocale() { return Instance().selected_; }
Event<const std::shared_ptr<Locale>&>& LocalizationSettings::SelectedLocaleChanged() { return Instance().selectedChanged_; }
const std::string& LocalizationSettings::ProjectDefaultCode() { return Instance().defaultCode_; }
bool LocalizationSettings::IsInitialized() { return Instance().initialization_ != nullptr; }

void LocalizationSettings::SetSelectedLocale(std::shared_ptr<Locale> locale) {
  auto& self = Instance();
  // Compares pointers, not codes: a different Locale object with the same code counts as a change
  // and raises the event.
  if (self.selected_ == locale) return;
  self.selected_ = std::move(locale);
  // Listeners get a reference to this local copy, so one that selects another locale in its
  // handler does not alter the argument the remaining listeners see.
  const auto selected = self.selected_;
  self.selectedChanged_.Raise(selected);
}

Task<void> LocalizationSettings::InitializationOperation() {
  auto& self = Instance();
  if (self.initialization_) return *self.initialization_;
  Task<void> done;
  try {
    if (!self.selected_) {
      std::shared_ptr<Locale> chosen;
      // Iterates over a copy, since a selector can change the registered list through
      // StartupLocaleSelectors() while it is being asked.
      const auto selectors = self.selectors_;
      for (const auto& selector : selectors) {
        if (!selector) continue;
        auto candidate = selector->GetStartupLocale(self.locales_);
        // The candidate must be the very object registered under its code. A separately created
        // locale with the same code is passed over and the next selector is asked.
        if (candidate && self.locales_.GetLocale(candidate->Identifier().Code()) == candidate) {
          chosen = std::move(candidate);
          break;
        }
      }
      // With locales en and de and a default of "fr", GetLocale gives nullptr and the next line
      // picks en, the first in the list.
      if (!chosen && !self.defaultCode_.empty()) chosen = self.locales_.GetLocale(self.defaultCode_);
      if (!chosen && !self.locales_.Locales().empty()) chosen = self.locales_.Locales().front();
      if (chosen) SetSelectedLocale(chosen);
    }
    const auto selectors = self.selectors_;
    for (const auto& selector : selectors)
      if (selector) selector->PostInitialization(self);
    done = CompletedTask();
  } catch (...) {
    // A failure in a selector or a listener ends up in the task, not in the caller of this method.
    done = Task<void>::FromException(std::current_exception());
  }
  // Failed tasks are kept as well: later calls return the same failure and IsInitialized() is true
  // until Reset.
  self.initialization_ = std::make_shared<Task<void>>(done);
  return done;
}

}  // namespace Engine

#pragma once
// A language the game's texts exist in: its code ("en", "de-DE"), display name, the codes to fall
// back to for an entry it lacks (in order), and metadata designers attach (flag, name in itself …).
//
//   auto german = Engine::Locale::CreateLocale("de");
//   german->Fallbacks().push_back("en");
//   german->Metadata().Add(std::make_shared<MyFlagMetadata>(...));
//   german->Metadata().GetMetadata<MyFlagMetadata>();       // nullptr when absent
//
// Metadata read from the locales data file (see LocalizationSettings.h) is kept as NamedMetadata
// (a type name and its text fields). Locales are shared (`std::shared_ptr`); identity matters for the
// selected locale. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Culture.h"

namespace Engine {

class IMetadata {
 public:
  virtual ~IMetadata() = default;
};

// Metadata from data: {"<type>": {"field": "text", ...}}.
struct NamedMetadata : IMetadata {
  std::string type;
  std::map<std::string, std::string> fields;
};

class MetadataCollection {
 public:
  void Add(std::shared_ptr<const IMetadata> item) { items_.push_back(std::move(item)); }
  template <class T>
  std::shared_ptr<const T> GetMetadata() const {
    for (const auto& item : items_)
      if (auto typed = std::dynamic_pointer_cast<const T>(item)) return typed;
    return nullptr;
  }
  template <class T>
  bool HasMetadata() const {
    return GetMetadata<T>() != nullptr;
  }
  // The data-file metadata of that type name, or nullptr.
  const NamedMetadata* GetNamed(const std::string& type) const;
  const std::vector<std::shared_ptr<const IMetadata>>& Items() const noexcept { return items_; }

 private:
  std::vector<std::shared_ptr<const IMetadata>> items_;
};

// A locale code and the culture that formats its texts.
class LocaleIdentifier {
 public:
  // ArgumentException (parameter "code") when the code is no well-formed language tag.
  explicit LocaleIdentifier(std::string code);
  const std::string& Code() const noexcept { return code_; }
  const Engine::Culture& CultureInfo() const noexcept { return culture_; }
  bool operator==(const LocaleIdentifier& other) const noexcept { return code_ == other.code_; }

 private:
  std::string code_;
  Engine::Culture culture_;
};

class Locale {
 public:
  static std::shared_ptr<Locale> CreateLocale(std::string code, std::string name = {});

  const LocaleIdentifier& Identifier() const noexcept { return identifier_; }
  const std::string& LocaleName() const noexcept { return name_; }
  void SetLocaleName(std::string name) { name_ = std::move(name); }
  // Codes tried in order when this locale lacks an entry (each with its own fallbacks).
  std::vector<std::string>& Fallbacks() noexcept { return fallbacks_; }
  const std::vector<std::string>& Fallbacks() const noexcept { return fallbacks_; }
  MetadataCollection& Metadata() noexcept { return metadata_; }
  const MetadataCollection& Metadata() const noexcept { return metadata_; }

  explicit Locale(LocaleIdentifier identifier, std::string name)
      : identifier_(std::move(identifier)), name_(std::move(name)) {}

 private:
  LocaleIdentifier identifier_;
  std::string name_;
  std::vector<std::string> fallbacks_;
  MetadataCollection metadata_;
};

}  // namespace Engine

/*
 * Builds locales from a code, which must be accepted as a culture before a Locale exists, and
 * searches metadata collections by type name.
 */
#include "engine/text/Locale.h"

#include "engine/base/Exceptions.h"

namespace Engine {

const NamedMetadata* MetadataCollection::GetNamed(const std::string& type) const {
  for (const auto& item : items_)
    if (auto named = dynamic_cast<const NamedMetadata*>(item.get()); named && named->type == type) return named;
  return nullptr;
}

namespace {
Culture CultureOf(const std::string& code) {
  if (code.empty()) throw ArgumentException("A locale code cannot be empty.", "code");
  try {
    return Culture(code);
  } catch (const ArgumentException& e) {
    throw ArgumentException("'" + code + "' is no locale code: " + e.Message(), "code");
  }
}
}  // namespace

// Relies on code_ being declared before culture_: members initialize in declaration order, so
// CultureOf reads the stored code, not the moved-from parameter.
LocaleIdentifier::LocaleIdentifier(std::string code) : code_(std::move(code)), culture_(CultureOf(code_)) {}

std::shared_ptr<Locale> Locale::CreateLocale(std::string code, std::string name) {
  LocaleIdentifier identifier(std::move(code));
  if (name.empty()) name = identifier.Code();
  return std::make_shared<Locale>(std::move(identifier), std::move(name));
}

}  // namespace Engine

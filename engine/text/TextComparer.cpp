/*
 * Compares UTF-8 texts in one of two ways, fixed when a comparer is built. Construction either
 * prepares an ICU collator tuned to the options or leaves the collator empty, and Compare takes
 * the empty state as the request for byte order. Copies clone the collator, while moves hand it
 * over.
 */
#include "engine/text/TextComparer.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "engine/base/Exceptions.h"

namespace Engine {

struct TextComparer::Impl {
  std::unique_ptr<icu::Collator> collator;
};

namespace {

std::unique_ptr<icu::Collator> MakeCollator(const Culture& culture, CompareOptions options) {
  // The null result is the marker for ordinal comparison. As this test comes first, Ordinal
  // overrides the other options.
  if (HasOption(options, CompareOptions::Ordinal)) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  const char* id = culture.Name().empty() ? "" : culture.LocaleId().c_str();
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(id), status));
  if (U_FAILURE(status) || !collator) throw InvalidOperationException("No collation for culture '" + culture.Name() + "'.");
  const bool ignoreCase = HasOption(options, CompareOptions::IgnoreCase);
  const bool ignoreAccents = HasOption(options, CompareOptions::IgnoreNonSpace);
  if (ignoreAccents) {
    collator->setStrength(icu::Collator::PRIMARY);
    // Primary strength also drops case; keep it unless it is ignored too.
    if (!ignoreCase) collator->setAttribute(UCOL_CASE_LEVEL, UCOL_ON, status);
  } else if (ignoreCase) {
    // Secondary strength keeps accents but drops case: "a" equals "A" and differs from "ä".
    collator->setStrength(icu::Collator::SECONDARY);
  }
  return collator;
}

}  // namespace

TextComparer::TextComparer(const Culture& culture, CompareOptions options)
    : culture_(culture), options_(options), impl_(std::make_unique<Impl>()) {
  impl_->collator = MakeCollator(culture, options);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
TextComparer::~TextComparer() = default;
TextComparer::TextComparer(TextComparer&&) noexcept = default;
TextComparer& TextComparer::operator=(TextComparer&&) noexcept = default;

TextComparer::TextComparer(const TextComparer& other)
    : culture_(other.culture_), options_(other.options_), impl_(std::make_unique<Impl>()) {
  // An ordinal source has no collator to clone; leaving this one empty keeps the copy ordinal.
  if (other.impl_->collator) impl_->collator.reset(other.impl_->collator->clone());
}

TextComparer& TextComparer::operator=(const TextComparer& other) {
  // The copy is finished before it is moved in, so an exception while copying leaves this object
  // as it was.
  if (this != &other) *this = TextComparer(other);
  return *this;
}

int TextComparer::Compare(std::string_view a, std::string_view b) const {
  if (!impl_->collator) {
    // UTF-8 byte order is code point order.
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult result = impl_->collator->compareUTF8(
      icu::StringPiece(a.data(), static_cast<int32_t>(a.size())), icu::StringPiece(b.data(), static_cast<int32_t>(b.size())),
      status);
  if (U_FAILURE(status)) throw InvalidOperationException("Collation failed.");
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

}  // namespace Engine

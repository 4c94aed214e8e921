#pragma once
// Text equality with or without case, and the invariant lower-casing that goes with it.
//
// StringEqualityComparer(true) (the default) is ordinal: byte-wise equality, the ordinary hash.
// StringEqualityComparer(false) ignores case by Unicode full case folding ("Key", "KEY" and "key" are
// equal; so are "STRASSE" and "straße"), and its hash folds the same way, so equal texts hash alike.
// Texts are UTF-8; ASCII texts take a fast path, others go through ICU.
//
// The comparer holds one flag and no state beyond it: copy it freely; it is safe on any thread.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Orvex::Core::Collections::EqualityComparers {

class StringEqualityComparer {
 public:
  explicit StringEqualityComparer(bool isCaseSensitive = true) noexcept : _isCaseSensitive(isCaseSensitive) {}

  bool IsCaseSensitive() const noexcept { return _isCaseSensitive; }

  bool Equals(std::string_view x, std::string_view y) const {
    return _isCaseSensitive ? x == y : EqualsIgnoringCase(x, y);
  }

  std::size_t GetHashCode(std::string_view obj) const {
    return _isCaseSensitive ? std::hash<std::string_view>{}(obj) : HashIgnoringCase(obj);
  }

 private:
  static bool EqualsIgnoringCase(std::string_view x, std::string_view y);
  static std::size_t HashIgnoringCase(std::string_view text);

  bool _isCaseSensitive;
};

// The text in lower case under culture-independent rules: each code point by its simple lower-case
// mapping, so the length in code points never changes; U+0130 (capital I with dot) stays as it is, as
// the invariant culture keeps it. Ill-formed UTF-8 bytes pass through unchanged.
std::string ToLowerInvariant(std::string_view text);

}  // namespace Orvex::Core::Collections::EqualityComparers

#pragma once
// CaseInsensitiveDictionary<TValue>: a string-keyed dictionary whose keys are stored in lower case.
//
// Every key that passes through one of its own operations is first lower-cased under invariant rules
// (ToLowerInvariant), so every stored key is lower case and "Key", "KEY" and "key" are one entry. The
// underlying dictionary compares keys ignoring case as well (StringEqualityComparer(false)).
//
// Its operations hide those of the base of the same name rather than replacing them: code that takes
// the object as an OrderedDictionary<TValue>& (the dictionary readers among it, or Base()) uses the
// base operations and sees the stored lower-case keys as they are; enumeration shows them too.
//
//   CaseInsensitiveDictionary<int> counts;
//   counts.Add("Key", 1);
//   counts.At("KEY");            // 1
//   counts.begin()->first;       // "key"
//
// Not safe for concurrent writers.
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "framework/core/text/StringEqualityComparer.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Core::Collections {

template <class TValue>
class CaseInsensitiveDictionary : public OrderedDictionary<TValue> {
  using Base_ = OrderedDictionary<TValue>;

 public:
  CaseInsensitiveDictionary() : Base_(EqualityComparers::StringEqualityComparer(false)) {}

  // Adds every entry of `dictionary`, in its enumeration order, through this dictionary's Add: two
  // keys that differ only in case fail as a duplicate. No dictionary is an ArgumentNullException.
  template <class TDictionary>
  explicit CaseInsensitiveDictionary(const TDictionary* dictionary) : CaseInsensitiveDictionary() {
    if (!dictionary) throw Engine::ArgumentNullException("dictionary");
    for (const auto& [key, value] : *dictionary) Add(key, value);
  }

  const TValue& At(std::string_view key) const { return Base_::At(Lower(key)); }
  TValue& At(std::string_view key) { return Base_::At(Lower(key)); }
  void Set(std::string_view key, TValue value) { Base_::Set(Lower(key), std::move(value)); }
  bool ContainsKey(std::string_view key) const { return Base_::ContainsKey(Lower(key)); }
  void Add(std::string_view key, TValue value) { Base_::Add(Lower(key), std::move(value)); }
  void Remove(std::string_view key) { Base_::Remove(Lower(key)); }
  bool TryGetValue(std::string_view key, TValue& value) const { return Base_::TryGetValue(Lower(key), value); }
  const TValue* Find(std::string_view key) const { return Base_::Find(Lower(key)); }
  TValue* Find(std::string_view key) { return Base_::Find(Lower(key)); }

  // The underlying dictionary, with its own (base) operations.
  Base_& Base() noexcept { return *this; }
  const Base_& Base() const noexcept { return *this; }

 private:
  static std::string Lower(std::string_view key) { return EqualityComparers::ToLowerInvariant(key); }
};

}  // namespace Orvex::Core::Collections

// The dictionary readers and key paths over dictionaries of any shape and content.
//
// The bytes build a dictionary (ordinal or ignoring case) of nested dictionaries, lists, numbers,
// texts, enumeration values and objects, then read it under keys and key paths as every type the
// readers take. A reader may fail only as documented: InvalidCastException, FormatException or
// OverflowException for a value that does not fit, ArgumentOutOfRangeException for an empty path.
// The key comparer keeps its contract on any text: equal keys hash alike, equality is symmetric.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/foundation/CaseInsensitiveDictionary.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/text/StringEqualityComparer.h"
#include "framework/core/foundation/Value.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions;
using Orvex::Core::Collections::EqualityComparers::StringEqualityComparer;

enum class MatchMode { League = 1, QuickGame = 2, Cup = 5 };
enum class Tier : std::int64_t { Low = -3, High = 200 };
enum class Flags : std::uint8_t { None = 0, One = 1, Max = 255 };

struct Badge {
  std::string label;
  std::string ToString() const { return label; }
};
struct Blank {};

const char* const kKeys[] = {"a", "A", "key", "Key", "KEY", "MatchMode", "matchmode", "Tier", "tier", "Flags",
                             "shop", "refreshSeconds", "", "\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", "STRASSE",
                             "stra\u00DFe", "\xC4\xB0", "i", "\xFF\xFE", "K\xE2\x84\xAA"};

std::string Key(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return kKeys[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
  return data.ConsumeRandomLengthString(12);
}

Value MakeValue(FuzzedDataProvider& data, int depth);

std::shared_ptr<Dictionary> MakeDictionary(FuzzedDataProvider& data, int depth, bool ignoreCase) {
  auto dictionary = std::make_shared<Dictionary>(StringEqualityComparer(!ignoreCase));
  const int entries = data.ConsumeIntegralInRange(0, depth == 0 ? 10 : 4);
  for (int i = 0; i < entries && data.remaining_bytes() > 0; ++i) dictionary->Set(Key(data), MakeValue(data, depth + 1));
  return dictionary;
}

Value MakeValue(FuzzedDataProvider& data, int depth) {
  switch (data.ConsumeIntegralInRange(0, depth < 3 ? 15 : 12)) {
    case 0: return Value();
    case 1: return Value(data.ConsumeBool());
    case 2: return Value(data.ConsumeIntegral<std::int32_t>());
    case 3: return Value(data.ConsumeIntegral<std::int64_t>());
    case 4: {
      // Any bit pattern: NaN, infinities, subnormals.
      const auto bits = data.ConsumeIntegral<std::uint64_t>();
      double real;
      std::memcpy(&real, &bits, sizeof real);
      return Value(real);
    }
    case 5: {
      const auto bits = data.ConsumeIntegral<std::uint32_t>();
      float real;
      std::memcpy(&real, &bits, sizeof real);
      return Value(real);
    }
    case 6:
    case 7: return Value(data.ConsumeRandomLengthString(24));
    case 8: return Value(static_cast<MatchMode>(data.ConsumeIntegral<int>()));
    case 9: return Value(static_cast<Tier>(data.ConsumeIntegral<std::int64_t>()));
    case 10: return Value(static_cast<Flags>(data.ConsumeIntegral<std::uint8_t>()));
    case 11: return Value(std::make_shared<Badge>(Badge{data.ConsumeRandomLengthString(8)}));
    case 12: return Value(std::make_shared<Blank>());
    case 13:
    case 14: return Value(MakeDictionary(data, depth, data.ConsumeBool()));
    default: {
      auto list = std::make_shared<List>();
      const int size = data.ConsumeIntegralInRange(0, 4);
      for (int i = 0; i < size; ++i) list->push_back(MakeValue(data, depth + 1));
      return Value(list);
    }
  }
}

template <class T>
void Read(const OrderedDictionary<Value>& dictionary, const std::string& key) {
  Fuzz::Run<Engine::InvalidCastException>("GetValue", [&] { (void)GetValue<T>(dictionary, key); });
}

void ReadAll(const OrderedDictionary<Value>& dictionary, const std::string& key) {
  Read<bool>(dictionary, key);
  Read<std::int32_t>(dictionary, key);
  Read<std::int64_t>(dictionary, key);
  Read<double>(dictionary, key);
  Read<float>(dictionary, key);
  Read<std::string>(dictionary, key);
  Read<Value>(dictionary, key);
  Read<MatchMode>(dictionary, key);
  Read<Tier>(dictionary, key);
  Read<std::shared_ptr<Dictionary>>(dictionary, key);
  Read<std::shared_ptr<List>>(dictionary, key);
  Read<std::shared_ptr<Badge>>(dictionary, key);

  std::int32_t small = 0;
  const bool readInt = Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
      "GetIntValue", [&] { small = GetIntValue(dictionary, key, 7); });
  std::int64_t wide = 0;
  const bool readLong = Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
      "GetLongValue", [&] { wide = GetLongValue(dictionary, key, 7); });
  // Whatever fits 32 bits fits 64 bits, with the same value.
  if (readInt) FUZZ_CHECK(readLong && wide == small);

  // A stored text reads as the number TryParseNumericString finds in it.
  if (const Value* found = Extensions::internal::FindInvariant(dictionary, key); found && found->Kind() == ValueKind::String) {
    std::int64_t parsed = 0;
    if (StringExtensions::TryParseNumericString(found->StringView(), parsed)) FUZZ_CHECK(readLong && wide == parsed);
  }

  // The enumeration readers never fail.
  Fuzz::Run<>("GetEnumValue", [&] {
    (void)GetEnumValue(dictionary, MatchMode::Cup);
    (void)GetEnumValue(dictionary, Tier::High);
    (void)GetEnumValue(dictionary, Flags::One);
  });
}

void ReadPath(const OrderedDictionary<Value>& dictionary, const std::vector<std::string>& path) {
  auto run = [&](auto read) {
    Fuzz::Run<Engine::InvalidCastException, Engine::ArgumentOutOfRangeException>("GetValueByKeyPath", read);
  };
  run([&] { (void)GetValueByKeyPath<std::int64_t>(dictionary, path, 3); });
  run([&] { (void)GetValueByKeyPath<std::string>(dictionary, path); });
  run([&] { (void)GetValueByKeyPath<Value>(dictionary, path); });
  run([&] { (void)GetValueByKeyPath<std::shared_ptr<Dictionary>>(dictionary, path); });
  run([&] { (void)GetValueByKeyPath<bool>(dictionary, path, true); });
}

void Comparer(FuzzedDataProvider& data) {
  const std::string x = Key(data), y = Key(data);
  const StringEqualityComparer ignoring(false);
  const bool equal = ignoring.Equals(x, y);
  FUZZ_CHECK(equal == ignoring.Equals(y, x));
  FUZZ_CHECK(ignoring.Equals(x, x));
  if (equal) FUZZ_CHECK(ignoring.GetHashCode(x) == ignoring.GetHashCode(y));
  // Lower-casing is idempotent and keeps the text equal ignoring case.
  const std::string lower = Collections::EqualityComparers::ToLowerInvariant(x);
  FUZZ_CHECK(Collections::EqualityComparers::ToLowerInvariant(lower) == lower);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  Comparer(data);
  const auto root = MakeDictionary(data, 0, data.ConsumeBool());

  const int reads = data.ConsumeIntegralInRange(1, 6);
  for (int i = 0; i < reads; ++i) ReadAll(*root, Key(data));

  std::vector<std::string> path;
  const int steps = data.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < steps; ++i) path.push_back(Key(data));
  ReadPath(*root, path);

  // Texts of every value, and of the whole dictionary.
  Fuzz::Run<>("ToString", [&] {
    for (const auto& [key, value] : *root) (void)value.ToString();
    (void)ToKeyValuePairString(root.get());
    (void)ToJoinedString(root.get());
  });
  // A copy ignoring case: keys that differ only in case collide as duplicates.
  Fuzz::Run<Engine::ArgumentException>("CaseInsensitiveDictionary",
                                       [&] { Collections::CaseInsensitiveDictionary<Value> copy(root.get()); });
  return 0;
}

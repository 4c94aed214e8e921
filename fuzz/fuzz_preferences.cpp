// The preference facade (PlayerPrefWrapper) over a real store, reading keys as types they do not
// hold: any sequence of writes of texts, integers, floats, 64-bit integers and booleans, and reads of
// every type on the same keys, checked against a model of the store.
//
// A read of the wrong type answers the default, as for a missing key. The one failure is GetLong's
// FormatException for a stored text that is not a decimal 64-bit integer, and the text stays as it
// was. Floats read back bit-identical; texts are arbitrary bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/content/PlayerPrefs.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::filesystem::path g_folder;

using Stored = std::variant<std::int32_t, float, std::string>;

// What the facade documents for a 64-bit integer's text: an optional sign and decimal digits,
// nothing around them, within range.
std::optional<std::int64_t> DecimalLong(const std::string& text) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (; at < text.size(); ++at) {
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(text[at] - '0');
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
  if (magnitude > limit) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string Key(FuzzedDataProvider& data) {
  static const std::string kKeys[] = {"a", "b", "", std::string("nul\0key", 7), "lastDailyReward", "A"};
  if (data.ConsumeBool()) return kKeys[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
  return data.ConsumeRandomLengthString(16);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* shm = "/dev/shm";
  std::string pattern =
      ((access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path()) / "vnt-fuzz-XXXXXX")
          .string();
  if (!mkdtemp(pattern.data())) Fuzz::Fail("cannot create the preferences folder");
  g_folder = pattern;
  Engine::PlayerPrefs::Open((g_folder / "playerprefs.sqlite").string());
  // Made after the store opened, so it ends (at exit) before the store's own statics do.
  static struct Cleanup {
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      std::filesystem::remove_all(g_folder, ignored);
    }
  } cleanup;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  Orvex::Core::PlayerPrefWrapper prefs;
  std::map<std::string, Stored> model;
  Fuzz::Run<>("DeleteAll", [&] { prefs.DeleteAll(); });

  for (int step = 0; step < 32 && data.remaining_bytes() > 0; ++step) {
    const std::string key = Key(data);
    const auto found = model.find(key);
    const Stored* stored = found == model.end() ? nullptr : &found->second;
    const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
    const auto* integer = stored ? std::get_if<std::int32_t>(stored) : nullptr;
    const auto* real = stored ? std::get_if<float>(stored) : nullptr;

    switch (data.ConsumeIntegralInRange(0, 12)) {
      case 0: {
        const std::string value = data.ConsumeRandomLengthString(40);
        Fuzz::Run<>("SetString", [&] { prefs.SetString(key, value); });
        model[key] = value;
        break;
      }
      case 1: {
        const auto value = data.ConsumeIntegral<std::int32_t>();
        Fuzz::Run<>("SetInt", [&] { prefs.SetInt(key, value); });
        model[key] = value;
        break;
      }
      case 2: {
        const auto bits = data.ConsumeIntegral<std::uint32_t>();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        Fuzz::Run<>("SetFloat", [&] { prefs.SetFloat(key, value); });
        model[key] = value;
        break;
      }
      case 3: {
        const auto value = data.ConsumeIntegral<std::int64_t>();
        Fuzz::Run<>("SetLong", [&] { prefs.SetLong(key, value); });
        model[key] = std::to_string(value);
        break;
      }
      case 4: {
        const bool value = data.ConsumeBool();
        Fuzz::Run<>("SetBool", [&] { prefs.SetBool(key, value); });
        model[key] = std::int32_t{value ? 1 : 0};
        break;
      }
      case 5: {
        const auto fallback = data.ConsumeIntegral<std::int64_t>();
        std::int64_t value = 0;
        const bool read = Fuzz::Run<Engine::FormatException>("GetLong", [&] { value = prefs.GetLong(key, fallback); });
        if (text) {
          const auto expected = DecimalLong(*text);
          FUZZ_CHECK(read == expected.has_value());
          if (expected) FUZZ_CHECK(value == *expected);
        } else {
          FUZZ_CHECK(read && value == fallback);
        }
        break;
      }
      case 6: {
        const bool fallback = data.ConsumeBool();
        bool value = false;
        Fuzz::Run<>("GetBool", [&] { value = prefs.GetBool(key, fallback); });
        FUZZ_CHECK(value == (integer ? *integer == 1 : fallback));
        break;
      }
      case 7: {
        const auto fallback = data.ConsumeIntegral<std::int32_t>();
        std::int32_t value = 0;
        Fuzz::Run<>("GetInt", [&] { value = prefs.GetInt(key, fallback); });
        FUZZ_CHECK(value == (integer ? *integer : fallback));
        break;
      }
      case 8: {
        const auto fallback = static_cast<float>(data.ConsumeIntegral<std::int16_t>());
        float value = 0;
        Fuzz::Run<>("GetFloat", [&] { value = prefs.GetFloat(key, fallback); });
        FUZZ_CHECK(Bits(value) == Bits(real ? *real : fallback));
        break;
      }
      case 9: {
        const std::string fallback = data.ConsumeRandomLengthString(8);
        std::string value;
        Fuzz::Run<>("GetString", [&] { value = prefs.GetString(key, fallback); });
        FUZZ_CHECK(value == (text ? *text : fallback));
        break;
      }
      case 10: {
        bool has = false;
        Fuzz::Run<>("HasKey", [&] { has = prefs.HasKey(key); });
        FUZZ_CHECK(has == (stored != nullptr));
        break;
      }
      case 11:
        Fuzz::Run<>("DeleteKey", [&] { prefs.DeleteKey(key); });
        model.erase(key);
        break;
      default:
        if (data.ConsumeIntegralInRange(0, 7) == 0) {
          Fuzz::Run<>("DeleteAll", [&] { prefs.DeleteAll(); });
          model.clear();
        }
        break;
    }
  }
  // Every key holds what was written last, whatever was read meanwhile.
  for (const auto& entry : model) {
    const std::string& key = entry.first;
    const Stored& value = entry.second;
    Fuzz::Run<>("final read", [&] {
      if (const auto* text = std::get_if<std::string>(&value)) FUZZ_CHECK(prefs.GetString(key, "") == *text && prefs.HasKey(key));
      if (const auto* integer = std::get_if<std::int32_t>(&value)) FUZZ_CHECK(prefs.GetInt(key, *integer ^ 1) == *integer);
      if (const auto* real = std::get_if<float>(&value)) FUZZ_CHECK(Bits(prefs.GetFloat(key, 0.5f)) == Bits(*real));
    });
  }
  return 0;
}

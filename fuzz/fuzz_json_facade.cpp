// The JSON reader facade (Engine::Json::Parse, Value, Decode<T>) on any text.
//
// Parse fails only with JsonException. Every value of a parsed document is then read through every
// getter: a getter of the value's own kind answers (integers may be out of a getter's range), one
// of another kind throws JsonException, nothing else ever happens. Sizes match iteration, Find
// answers the first member of a name, ToText() reads back to the same text, and the owned copy
// (ToOrdered) writes and reads back unchanged. Decode<T> of generic shapes fails only with
// JsonException. The ordered reader (ParseOrdered) agrees with nlohmann's parser.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json/Adapter.h"
#include "engine/json/Document.h"
#include "engine/json/OrderedJson.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::Json::JsonException;
using Engine::Json::Value;

struct Inner {
  std::int32_t count = 0;
  std::optional<std::string> label;
  std::vector<double> weights;
};

struct Outer {
  std::string id;
  bool enabled = false;
  std::uint16_t port = 0;
  float ratio = 0;
  std::vector<Inner> items;
  std::map<std::string, std::int64_t> totals;
  nlohmann::ordered_json extra;
};

}  // namespace

template <>
struct Engine::Json::Adapter<Inner> {
  static void Read(ObjectReader& object, Inner& out) {
    object.Read("count", out.count);
    object.Read("label", out.label);
    object.Read("weights", out.weights);
  }
};

template <>
struct Engine::Json::Adapter<Outer> {
  static void Read(ObjectReader& object, Outer& out) {
    object.Read("id", out.id);
    object.Read("enabled", out.enabled);
    object.Read("port", out.port);
    object.Read("ratio", out.ratio);
    object.Read("items", out.items);
    object.Read("totals", out.totals);
    object.Read("extra", out.extra);
  }
};

namespace {

// Runs `get`; it must answer when `applies`, and throw JsonException otherwise (or, with
// `mayBeOutOfRange`, also when it applies).
template <class Get>
void Getter(const char* name, bool applies, bool mayBeOutOfRange, Get get) {
  const bool answered = Fuzz::Run<JsonException>(name, get);
  if (!applies) FUZZ_CHECK(!answered);
  if (applies && !mayBeOutOfRange) FUZZ_CHECK(answered);
}

// Values whose every getter is tried; past them, only kinds are checked. A refused getter throws,
// and thousands of throws would make a long document take longer than the time-out.
constexpr std::size_t kGetterCheckedValues = 2048;
std::size_t g_walkedValues = 0;

void Walk(const Value& value, int depth) {
  FUZZ_CHECK(depth <= 1025);
  const int kinds =
      value.IsNull() + value.IsBool() + value.IsNumber() + value.IsString() + value.IsObject() + value.IsArray();
  FUZZ_CHECK(kinds == 1);
  if (value.IsInteger()) FUZZ_CHECK(value.IsNumber());

  if (g_walkedValues++ < kGetterCheckedValues) {
    Getter("GetBool", value.IsBool(), false, [&] { (void)value.GetBool(); });
    Getter("GetInt64", value.IsInteger(), true, [&] { (void)value.GetInt64(); });
    Getter("GetUInt64", value.IsInteger(), true, [&] { (void)value.GetUInt64(); });
    Getter("GetDouble", value.IsNumber(), false, [&] { (void)value.GetDouble(); });
    Getter("GetString", value.IsString(), false, [&] { (void)value.GetString(); });
    Getter("Size", value.IsObject() || value.IsArray(), false, [&] { (void)value.Size(); });
    Getter("Find", value.IsObject(), false, [&] { (void)value.Find("id"); });
    Getter("Members", value.IsObject(), false, [&] { (void)value.Members(); });
    Getter("Elements", value.IsArray(), false, [&] { (void)value.Elements(); });
    if (value.IsInteger()) {
      // Every integer fits one of the two.
      FUZZ_CHECK(Fuzz::Run<JsonException>("GetInt64", [&] { (void)value.GetInt64(); }) ||
                 Fuzz::Run<JsonException>("GetUInt64", [&] { (void)value.GetUInt64(); }));
    }
  }

  if (value.IsArray()) {
    std::size_t count = 0;
    for (Value element : value.Elements()) {
      Walk(element, depth + 1);
      ++count;
    }
    FUZZ_CHECK(count == value.Size());
  } else if (value.IsObject()) {
    std::size_t count = 0;
    std::map<std::string_view, std::string> firstByName;
    for (Engine::Json::Member member : value.Members()) {
      Walk(member.value, depth + 1);
      firstByName.try_emplace(member.name, member.value.ToText());
      ++count;
    }
    FUZZ_CHECK(count == value.Size());
    // Find is a scan of the members: a sample of names, spread over the object, keeps this linear.
    const std::size_t step = firstByName.size() / 64 + 1;
    std::size_t at = 0;
    for (const auto& [name, text] : firstByName) {
      if (at++ % step != 0) continue;
      const std::optional<Value> found = value.Find(name);
      FUZZ_CHECK(found.has_value());
      FUZZ_CHECK(found->ToText() == text);
    }
  }
}

template <class T>
void DecodeAs(const Value& root) {
  Fuzz::Run<JsonException>("Decode", [&] { (void)Engine::Json::Decode<T>(root); });
}

// The linear ordered reader (ParseOrdered) fails only as nlohmann's parser does, and on texts short
// enough for that parser's own (quadratic) object building reads the same tree.
void CheckParseOrdered(std::string_view text) {
  struct TooDeep {};
  std::optional<nlohmann::ordered_json> ordered;
  try {
    ordered = Engine::Json::ParseOrdered(text, 512, [] { throw TooDeep{}; });
  } catch (const TooDeep&) {
    return;
  } catch (const nlohmann::ordered_json::exception&) {  // syntax, or a number out of range
  }
  if (text.size() > 16 * 1024) return;
  std::optional<nlohmann::ordered_json> expected;
  try {
    expected = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::ordered_json::exception&) {  // syntax, or a number out of range
  }
  FUZZ_CHECK(ordered.has_value() == expected.has_value());
  if (ordered && expected) FUZZ_CHECK(ordered->dump() == expected->dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  CheckParseOrdered(text);
  g_walkedValues = 0;
  std::optional<Engine::Json::Document> document;
  if (!Fuzz::Run<JsonException>("Parse", [&] { document.emplace(Engine::Json::Parse(text)); })) return 0;
  const Value root = document->Root();
  Walk(root, 0);

  // The compact text reads back as itself.
  std::string compact;
  Fuzz::Run<>("ToText", [&] { compact = root.ToText(); });
  Fuzz::Run<>("Parse (ToText)", [&] { FUZZ_CHECK(Engine::Json::Parse(compact).Root().ToText() == compact); });

  // The owned copy writes and reads back unchanged.
  Fuzz::Run<>("ToOrdered", [&] {
    const nlohmann::ordered_json owned = Engine::Json::ToOrdered(root);
    const std::string written = Engine::Json::Write(owned);
    FUZZ_CHECK(Engine::Json::ToOrdered(Engine::Json::Parse(written).Root()) == owned);
  });

  DecodeAs<bool>(root);
  DecodeAs<std::int32_t>(root);
  DecodeAs<std::uint8_t>(root);
  DecodeAs<std::optional<std::int64_t>>(root);
  DecodeAs<float>(root);
  DecodeAs<std::string>(root);
  DecodeAs<std::vector<std::int32_t>>(root);
  DecodeAs<std::vector<std::optional<double>>>(root);
  DecodeAs<std::vector<bool>>(root);
  DecodeAs<std::map<std::string, std::string>>(root);
  DecodeAs<std::unordered_map<std::string, std::vector<float>>>(root);
  DecodeAs<Outer>(root);
  DecodeAs<std::vector<Outer>>(root);
  Fuzz::Run<JsonException>("Decode(text)", [&] { (void)Engine::Json::Decode<std::vector<Inner>>(text); });
  return 0;
}

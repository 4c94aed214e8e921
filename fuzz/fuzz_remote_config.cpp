// Remote dictionaries from outside: the input is (1) the stored text of a dictionary variable, read
// as the asset loads, and (2), when it is JSON, the service's value of a dictionary variable and of
// an integer-list variable (objects become service dictionaries, keyed by text or, for members whose
// name starts with "#", by a number), taken through a change notification. Before (2) it is also
// (3) the remote text of the season reset's time as the post-season-reset gate reads it.
//
// (3) promises: the read never throws; a text it takes holds decimal digits; a text it refuses
// makes the gate answer false at once, without asking for the rewards or the router.
//
// Promises: loading never throws and gives a dictionary whose JSON text reads back to the same text;
// the conversion fails only with InvalidCastException (a key that is no text), ArgumentException (a
// repeated key) or FormatException (nesting); the list mapping only with FormatException,
// ArgumentOutOfRangeException, OverflowException or InvalidCastException; a change notification
// never throws, and a variable that cannot take its new value keeps the old one.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "startup/liveops/RemoteConfigDictionaryToIntListVariable.h"
#include "startup/liveops/RemoteConfigDictionaryVariableTiles.h"
#include "startup/liveops/RemoteConfigStringVariable.h"
#include "game/progression/season-reset/presentation/PostSeasonResetOverlayDefinitions.h"
#include "engine/base/Console.h"
#include "engine/content/AssetReader.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/json/Document.h"
#include "engine/platform/FakeCleverTap.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::CleverTapValue;
using VNT::LiveOps::NestedDictionaryConverter;

std::filesystem::path g_folder;
std::shared_ptr<Engine::FakeCleverTap> g_service;

CleverTapValue ToService(const Engine::Json::Value& json) {
  if (json.IsObject()) {
    bool objectKeyed = false;
    for (const Engine::Json::Member member : json.Members())
      if (!member.name.empty() && member.name[0] == '#') objectKeyed = true;
    if (!objectKeyed) {
      CleverTapValue::Dictionary dictionary;
      for (const Engine::Json::Member member : json.Members())
        dictionary.emplace_back(std::string(member.name), ToService(member.value));
      return CleverTapValue(std::move(dictionary));
    }
    CleverTapValue::ObjectDictionary dictionary;
    for (const Engine::Json::Member member : json.Members()) {
      CleverTapValue key = member.name[0] == '#' ? CleverTapValue(static_cast<std::int64_t>(member.name.size()))
                                                 : CleverTapValue(std::string(member.name));
      dictionary.emplace_back(std::move(key), ToService(member.value));
    }
    return CleverTapValue(std::move(dictionary));
  }
  if (json.IsArray()) {
    CleverTapValue::List list;
    for (const Engine::Json::Value element : json.Elements()) list.push_back(ToService(element));
    return CleverTapValue(std::move(list));
  }
  if (json.IsString()) return CleverTapValue(std::string(json.GetString()));
  if (json.IsBool()) return CleverTapValue(json.GetBool());
  if (json.IsInteger()) {
    try {
      return CleverTapValue(json.GetInt64());
    } catch (const Engine::Json::JsonException&) {
      return CleverTapValue(json.GetDouble());
    }
  }
  if (json.IsNumber()) return CleverTapValue(json.GetDouble());
  return CleverTapValue();
}

template <class T>
std::shared_ptr<T> MakeVariable(const std::string& fields) {
  auto variable = std::make_shared<T>();
  variable->Deserialize(Engine::AssetReader::Parse(fields, "fuzz"));
  return variable;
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
  static struct Cleanup {
    ~Cleanup() {
      Engine::PlayerPrefs::Close();
      std::error_code ignored;
      std::filesystem::remove_all(g_folder, ignored);
    }
  } cleanup;
  g_service = std::make_shared<Engine::FakeCleverTap>();
  Engine::CleverTap().Install(g_service);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  Engine::ConsoleCapture console;  // warnings and logged failures are expected; keep them quiet

  // (1) The stored text, read as the asset loads.
  Engine::PlayerPrefs::SetString("Stored", input);
  std::shared_ptr<VNT::LiveOps::RemoteConfigDictionaryVariableTiles> stored;
  Fuzz::Run("Load", [&] {
    stored = MakeVariable<VNT::LiveOps::RemoteConfigDictionaryVariableTiles>(R"({"variableName": "Stored", "_amount": 1})");
  });
  FUZZ_CHECK(stored && stored->value);
  std::string text;
  Fuzz::Run("Write", [&] { text = NestedDictionaryConverter::Write(*stored->value); });
  Fuzz::Run("Read back", [&] { FUZZ_CHECK(NestedDictionaryConverter::Write(*NestedDictionaryConverter::ReadDictionary(text)) == text); });

  // (3) The post-season-reset gate's reset time.
  using VNT::SeasonReset::PostSeasonResetOverlayDefinition;
  std::optional<std::int64_t> resetTime;
  Fuzz::Run("ReadResetTime", [&] { resetTime = PostSeasonResetOverlayDefinition::ReadResetTime(&input); });
  FUZZ_CHECK(!resetTime || input.find_first_of("0123456789") != std::string::npos);
  if (!resetTime) {
    auto gate = std::make_shared<PostSeasonResetOverlayDefinition>();
    gate->_seasonResetTimeStampRemoteConfig = std::make_shared<VNT::LiveOps::RemoteConfigStringVariable>();
    gate->_seasonResetTimeStampRemoteConfig->value = input;
    Fuzz::Run("ShouldShow", [&] {
      auto due = gate->ShouldShow();
      FUZZ_CHECK(due.IsCompleted() && !due.Result());
    });
  }

  // (2) The service's values.
  std::optional<Engine::Json::Document> document;
  try {
    document = Engine::Json::Parse(input);
  } catch (const Engine::Json::JsonException&) {
    return 0;
  }
  const CleverTapValue value = ToService(document->Root());
  const auto* dictionary = value.If<CleverTapValue::Dictionary>();
  if (!dictionary) return 0;

  std::shared_ptr<Orvex::Core::Dictionary> converted;
  Fuzz::Run<Engine::InvalidCastException, Engine::ArgumentException, Engine::FormatException>("Convert", [&] {
    converted = VNT::LiveOps::RemoteConfigDictionaryVariable::ConvertToStringBasedDictionary(*dictionary);
  });
  if (converted) {
    for (bool zeroBased : {false, true}) {
      Fuzz::Run<Engine::FormatException, Engine::ArgumentOutOfRangeException, Engine::OverflowException,
                Engine::InvalidCastException>("Map", [&] {
        const auto list = VNT::LiveOps::RemoteConfigDictionaryToIntListVariable::MapDictionaryToIndexedList(*converted, zeroBased);
        FUZZ_CHECK(list.size() == converted->Count());
      });
    }
  }

  // Through a change notification: the variables keep or take values, nothing escapes.
  Engine::PlayerPrefs::DeleteKey("Tiles");
  Engine::PlayerPrefs::DeleteKey("Indexes");
  auto tiles = MakeVariable<VNT::LiveOps::RemoteConfigDictionaryVariableTiles>(R"({"variableName": "Tiles"})");
  auto indexes = MakeVariable<VNT::LiveOps::RemoteConfigDictionaryToIntListVariable>(
      R"({"variableName": "Indexes", "defaultValue": [1, 2]})");
  auto collection = std::make_shared<VNT::LiveOps::RemoteConfigCollection>();
  collection->GetAll() = {tiles, indexes};
  collection->Define();
  const auto tilesBefore = tiles->value;
  g_service->SetRemoteValue("Tiles", value);
  g_service->SetRemoteValue("Indexes", value);
  Fuzz::Run("OnVariablesChanged", [&] { collection->OnVariablesChanged(); });
  FUZZ_CHECK((tiles->value == tilesBefore) == !converted);
  if (tiles->value != tilesBefore) {
    FUZZ_CHECK(Engine::PlayerPrefs::GetString("Tiles") == NestedDictionaryConverter::Write(*tiles->value));
  }
  FUZZ_CHECK(!Engine::PlayerPrefs::HasKey("Indexes") || indexes->value.size() == converted->Count());
  g_service->ClearRemoteValues();
  return 0;
}

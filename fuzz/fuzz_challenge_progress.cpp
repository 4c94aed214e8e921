// The squads kept on the device: any stored text under "challenge_{id}_progress" reads through the
// store as its slots or, when any part does not parse, as an empty squad, and the text stays as it
// was. Slots that parse format back to a text that parses to the same slots, and saving them stores
// exactly that text. Read as a challenge mission's progress key, the text names no challenge or
// one id. Nothing here may fail.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/missions/challenges/data/ChallengeDataSources.h"

namespace {

// Preferences in memory: only texts are read and written by the store.
class MemoryPrefs final : public Orvex::Core::IPlayerPrefWrapper {
 public:
  std::map<std::string, std::string> texts;

  void DeleteAll() override { texts.clear(); }
  void DeleteKey(const std::string& key) override { texts.erase(key); }
  float GetFloat(const std::string&, float defaultValue) override { return defaultValue; }
  bool GetBool(const std::string&) override { return false; }
  bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }
  std::int32_t GetInt(const std::string&) override { return 0; }
  std::int32_t GetInt(const std::string&, std::int32_t defaultValue) override { return defaultValue; }
  std::int64_t GetLong(const std::string&) override { return 0; }
  std::int64_t GetLong(const std::string&, std::int64_t defaultValue) override { return defaultValue; }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    auto found = texts.find(key);
    return found == texts.end() ? defaultValue : found->second;
  }
  bool HasKey(const std::string& key) override { return texts.count(key) > 0; }
  void SetFloat(const std::string&, float) override {}
  void SetBool(const std::string&, bool) override {}
  void SetInt(const std::string&, std::int32_t) override {}
  void SetLong(const std::string&, std::int64_t) override {}
  void SetString(const std::string& key, const std::string& value) override { texts[key] = value; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace VNT::Missions;
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  Fuzz::Run<>("challenge progress", [&] {
    const auto parsed = ParseChallengeProgress(text);
    auto prefs = std::make_shared<MemoryPrefs>();
    prefs->texts["challenge_57_progress"] = text;
    UserChallengeProgressCachedDataSource store(prefs);
    const auto progress = store.GetAsync(57).Result();
    FUZZ_CHECK(progress && progress->challengeId == 57);
    FUZZ_CHECK(progress->slots == (parsed ? *parsed : std::vector<ChallengeSlot>{}));
    FUZZ_CHECK(prefs->texts["challenge_57_progress"] == text);
    // The same text as a challenge mission's progress key: no challenge, or an id its last piece spells.
    if (const auto id = ChallengeIdFromProgressKey(text)) {
      FUZZ_CHECK(text.find_last_of("0123456789") != std::string::npos);
      FUZZ_CHECK(ChallengeIdFromProgressKey("sbc_" + std::to_string(*id)) == id);
    }
    if (!parsed) return;
    const std::string formatted = FormatChallengeProgress(*parsed);
    FUZZ_CHECK(ParseChallengeProgress(formatted) == parsed);
    FUZZ_CHECK(store.SaveAsync(progress).Result() == progress);
    FUZZ_CHECK(prefs->texts["challenge_57_progress"] == formatted);
    FUZZ_CHECK(progress->GetEntityIds().size() == parsed->size());
  });
  return 0;
}

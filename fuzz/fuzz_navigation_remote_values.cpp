// The navigation bar's readers of remote values: the input's first line is the text of
// "Missions.ExcludedCollectionsForEventIndicator", the rest the JSON of "Event" (read as the
// remote configuration stores dictionaries), walked at a server time taken from the input's length.
//
// Promises: the excluded-collections parser never throws and keeps exactly the parts that are
// 64-bit integers; the "Event" readers (the event-shop visibility rule's walk and the balance item's
// scan) fail only with KeyNotFoundException, InvalidCastException, FormatException or
// OverflowException; the visibility rule itself never throws, answers false on any failure and
// agrees with the item's scan whenever the scan reads every entry.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/navigation/EventShopSchedule.h"
#include "shell/navigation/NavigationBarItemVisibilityValidators.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace Schedule = VNT::Shell::EventShopSchedule;
using Orvex::Core::Dictionary;

class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> event;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Event" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &event : nullptr;
  }
};

std::shared_ptr<Variables> g_variables;
// Never destroyed: the device clock's own statics may be gone at exit.
Engine::ScopedDeviceClock* g_clock = nullptr;

void CheckExcluded(std::string_view text) {
  const auto ids = Schedule::ParseExcludedCollections(text);
  std::size_t next = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    std::int64_t id = 0;
    if (Orvex::Core::Extensions::StringExtensions::TryParseNumericString(part, id)) {
      FUZZ_CHECK(next < ids.size() && ids[next] == id);
      ++next;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  FUZZ_CHECK(next == ids.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_variables = std::make_shared<Variables>();
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(0, Engine::DateTimeKind::Utc));
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(g_variables);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  CheckExcluded(input.substr(0, newline));
  if (newline == std::string_view::npos) return 0;

  std::shared_ptr<Dictionary> events;
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { events = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input.substr(newline + 1)); }))
    return 0;
  const std::int64_t now = static_cast<std::int64_t>(size) * 97;
  g_clock->Set(Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc));  // the server clock follows it

  bool anyOpen = false;
  const bool walked = !events || Fuzz::Run<Engine::KeyNotFoundException, Engine::InvalidCastException, Engine::FormatException,
                                          Engine::OverflowException>("IsAnyShopOpen", [&] { anyOpen = Schedule::IsAnyShopOpen(*events, now); });
  Schedule::RunningShop shop;
  const bool scanned = !events || Fuzz::Run<Engine::KeyNotFoundException, Engine::InvalidCastException, Engine::FormatException,
                                           Engine::OverflowException>("FindRunningShop", [&] { Schedule::FindRunningShop(*events, now, shop); });

  g_variables->event = events;
  VNT::Shell::EventShopNavigationBarItemVisibilityValidator validator;
  bool visible = false;
  Fuzz::Run<>("CanBecomeVisible", [&] { visible = validator.CanBecomeVisible(nullptr); });
  FUZZ_CHECK(visible == (walked && anyOpen));
  if (scanned && events) FUZZ_CHECK(visible == shop.hasRunningEvent);
  if (scanned && !shop.hasRunningEvent) FUZZ_CHECK(!visible);
  g_variables->event = nullptr;
  return 0;
}

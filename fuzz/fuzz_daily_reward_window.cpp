// The profile's daily-reward check over the remote variable "ProductTrack": the input is its JSON
// (read as the remote configuration stores dictionaries), asked for currency 31 (or, for inputs of
// odd length, the first key that is a decimal number) by a user created and at a server time taken
// from the input's length, including both ends of the 64-bit range.
//
// Promises: the check answers, or fails only with KeyNotFoundException, InvalidCastException,
// FormatException or OverflowException (a missing or mistyped part of the entry); a boolean false
// "isEnabled" answers false; a true answer lies inside the window; the presenter's view hears
// exactly the check's answer, and nothing when it failed.
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/presentation/UserProfilePresenter.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> productTrack;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &productTrack : nullptr;
  }
};

class View final : public VNT::Profile::IUserProfileView {
 public:
  std::optional<bool> heard;
  int calls = 0;
  void DidLoadData(UserViewModelPtr, FranchiseViewModelPtr) override { ++calls; }
  void DidChangeFranchiseStyle(UserViewModelPtr, FranchiseViewModelPtr) override { ++calls; }
  void DidFailToChangeFranchiseStyle() override { ++calls; }
  void DidChangeFranchiseName(UserViewModelPtr, FranchiseViewModelPtr) override { ++calls; }
  void DidChangeUserName(UserViewModelPtr, FranchiseViewModelPtr) override { ++calls; }
  void DidLoadDailyReward(bool isEnabled) override {
    ++calls;
    heard = isEnabled;
  }
  void DidLoadNoData() override { ++calls; }
  void DidFailToLoadData() override { ++calls; }
};

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::shared_ptr<Variables> g_variables;
std::shared_ptr<VNT::Account::UserSessionVariable> g_user;
std::shared_ptr<VNT::Profile::UserProfilePresenter> g_presenter;
std::shared_ptr<View> g_view;
// Never destroyed: the device clock's own statics may be gone at exit.
Engine::ScopedDeviceClock* g_clock = nullptr;

std::int64_t FirstDecimalKey(const Dictionary& tracks, std::int64_t fallback) {
  for (const auto& [key, value] : tracks) {
    std::int64_t id = 0;
    const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error == std::errc() && at == key.data() + key.size() && std::to_string(id) == key) return id;
  }
  return fallback;
}

// The track's dictionary when the input has one where the check looks, else null.
std::shared_ptr<Dictionary> TrackOf(const Dictionary& tracks, std::int64_t currency) {
  const Value* entry = tracks.Find(std::to_string(currency));
  if (!entry || entry->Kind() != ValueKind::Dictionary) return nullptr;
  const auto inner = entry->As<std::shared_ptr<Dictionary>>();
  const Value* track = inner ? inner->Find("ProductTrack") : nullptr;
  if (!track || track->Kind() != ValueKind::Dictionary) return nullptr;
  return track->As<std::shared_ptr<Dictionary>>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_variables = std::make_shared<Variables>();
  g_user = std::make_shared<VNT::Account::UserSessionVariable>();
  g_user->SetCurrent(std::make_shared<VNT::Account::UserViewModel>());
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(0, Engine::DateTimeKind::Utc));
  g_presenter = std::make_shared<VNT::Profile::UserProfilePresenter>(
      std::make_shared<Orvex::Core::MessageBus>(), g_user, std::make_shared<VNT::Account::FranchiseSessionVariable>(),
      g_variables, Orvex::Core::ServerDateTime::Instance());
  g_view = std::make_shared<View>();
  g_presenter->Bind(g_view);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<Dictionary> tracks;
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { tracks = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input); }))
    return 0;
  if (!tracks) return 0;

  const std::int64_t currency = size % 2 == 1 ? FirstDecimalKey(*tracks, 31) : 31;
  const std::int64_t createdChoices[] = {1'000'000, 0, kMax, kMin, -86'400};
  const std::int64_t created = createdChoices[size % 5];
  // The server clock is the device clock in whole seconds; keep it to dates the clock can hold.
  const std::int64_t now = 1'000'000 + static_cast<std::int64_t>(size % 13) * 7'200;

  bool enabled = false;
  const bool answered =
      Fuzz::Run<Engine::KeyNotFoundException, Engine::InvalidCastException, Engine::FormatException,
                Engine::OverflowException>("IsDailyRewardEnabled", [&] {
        enabled = VNT::Profile::UserProfilePresenter::IsDailyRewardEnabled(*tracks, currency, created, now);
      });
  if (answered) {
    const auto track = TrackOf(*tracks, currency);
    FUZZ_CHECK(track != nullptr);
    const Value& isEnabled = track->At("isEnabled");
    if (isEnabled.Kind() == ValueKind::Bool && !isEnabled.As<bool>()) {
      FUZZ_CHECK(!enabled);
    } else if (enabled) {
      namespace X = Orvex::Core::Extensions::internal;
      const __int128 start = static_cast<__int128>(created) + X::ConvertToInteger<std::int64_t>(track->At("startTimestamp"));
      const __int128 end = static_cast<__int128>(created) + X::ConvertToInteger<std::int64_t>(track->At("endTimestamp"));
      FUZZ_CHECK(start <= now && now <= end);
    }
  }

  // Through the presenter: the view hears the same answer, or nothing.
  g_variables->productTrack = tracks;
  g_user->current()->createdTimestamp = created;
  g_clock->Set(Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc));
  g_view->heard.reset();
  g_view->calls = 0;
  const bool loaded = Fuzz::Run<Engine::KeyNotFoundException, Engine::InvalidCastException, Engine::FormatException,
                                Engine::OverflowException>("LoadDailyReward",
                                                           [&] { g_presenter->LoadDailyReward(currency); });
  FUZZ_CHECK(loaded == answered);
  FUZZ_CHECK(g_view->calls == (loaded ? 1 : 0));
  if (loaded) FUZZ_CHECK(g_view->heard == enabled);
  g_variables->productTrack = nullptr;
  return 0;
}

// The product-track overlay's reading of the remote variable "ProductTrack": the input is its JSON
// (read as the remote configuration stores dictionaries), asked at a server time and for a user
// created at moments taken from the input's length, with currency 14 excluded.
//
// Promises: the key reader keeps exactly the included keys that are decimal 64-bit numbers, in
// order; ShouldShow answers or fails only with InvalidCastException, FormatException or
// OverflowException (an entry of the wrong type); when it answers true, "CurrencyIdentifier" holds
// a 64-bit id, and when false, nothing.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/shop/presentation/ProductTrackOverlayDefinition.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/foundation/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Orvex::Core::Dictionary;

class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> tracks;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &tracks : nullptr;
  }
};

template <class TInterface, class TOutput>
class Empty final : public TInterface {
 public:
  Engine::Task<TOutput> ProcessAsync() override { co_return TOutput{}; }
};

// A current day with a balance that covers it (requirement 0).
std::shared_ptr<VNT::Shop::ProductTrackViewModel::ProductTrackProductViewModel> Product() {
  auto day = std::make_shared<VNT::Shop::ProductTrackViewModel::ProductTrackProductViewModel>();
  day->isCurrent = true;
  day->balance = std::make_shared<Orvex::Economy::BalanceViewModel>();
  return day;
}

// Purchasable when the config holds an even number of entries.
class Mapper final : public VNT::Shop::IProductTrackViewModelMapper {
 public:
  VNT::Shop::ProductTrackViewModelPtr MapSingle(const std::shared_ptr<Dictionary>& config, const Orvex::Economy::BalanceList&,
                                                const Orvex::Economy::BalanceReplenishmentList&) override {
    auto track = std::make_shared<VNT::Shop::ProductTrackViewModel>();
    if (config->Count() % 2 == 0) track->productTrackProducts.push_back(Product());
    return track;
  }
};

std::shared_ptr<Variables> g_variables;
std::shared_ptr<VNT::Account::UserSessionVariable> g_user;
std::shared_ptr<VNT::Shop::ProductTrackOverlayDefinition> g_definition;
// Never destroyed: the device clock's own statics may be gone at exit.
Engine::ScopedDeviceClock* g_clock = nullptr;

bool IsDecimal(std::string_view key, std::int64_t& value) {
  if (key.empty() || key == "-") return false;
  const auto [at, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  return error == std::errc() && at == key.data() + key.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_variables = std::make_shared<Variables>();
  g_user = std::make_shared<VNT::Account::UserSessionVariable>();
  g_user->SetCurrent(std::make_shared<VNT::Account::UserViewModel>());
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(0, Engine::DateTimeKind::Utc));
  g_definition = std::make_shared<VNT::Shop::ProductTrackOverlayDefinition>();
  g_definition->Constructor(g_user, g_variables, Orvex::Core::ServerDateTime::Instance(),
                            std::make_shared<Empty<Orvex::Economy::IBalanceGetAllAction, Orvex::Economy::BalanceList>>(),
                            std::make_shared<Empty<Orvex::Economy::IBalanceReplenishmentGetAllAction,
                                                   Orvex::Economy::BalanceReplenishmentList>>(),
                            std::make_shared<Mapper>());
  Orvex::Economy::CurrencyIdentifier excluded;
  excluded.identifier = 14;
  g_definition->_excludedCurrencyIdentifiers = {excluded};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<Dictionary> tracks;
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { tracks = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input); }))
    return 0;

  if (tracks) {
    const auto keys = g_definition->GetKeysAsCurrencyIdentifiers(*tracks);
    std::size_t next = 0;
    for (const auto& [key, value] : *tracks) {
      std::int64_t id = 0;
      if (!IsDecimal(key, id) || id == 14) continue;
      FUZZ_CHECK(next < keys.size() && keys[next] == id);
      ++next;
    }
    FUZZ_CHECK(next == keys.size());
  }

  const std::int64_t now = static_cast<std::int64_t>(size) * 61;
  g_clock->Set(Engine::DateTime::FromUnixSeconds(now, Engine::DateTimeKind::Utc));
  g_user->current()->createdTimestamp = static_cast<std::int64_t>(size % 7) * 1000 - 3000;
  g_definition->_requirePurchasableProduct = size % 2 == 1;
  g_variables->tracks = tracks;
  bool due = false;
  const bool answered = Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
      "ShouldShow", [&] { due = g_definition->ShouldShow().Result(); });
  if (answered) {
    const auto* currency = g_definition->parameters->Find("CurrencyIdentifier");
    FUZZ_CHECK(due == (currency != nullptr));
    if (currency) FUZZ_CHECK(currency->Kind() == Orvex::Core::ValueKind::Int64);
  }
  g_variables->tracks = nullptr;
  return 0;
}

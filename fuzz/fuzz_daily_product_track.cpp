// The daily product track's load: the input is the remote variable "ProductTrack" as JSON (read as
// the remote configuration stores dictionaries); the presenter loads currency 22 over a balance of
// it and products 8101 to 8105 (8101 taken), at a server time and user creation taken from the
// input's length, with the real mapper.
//
// Promises: the load never fails its task and the view hears exactly one answer: no data, a load
// failure, or a track whose every day names a product of the collection, with at most one current
// day, the current day open, and requirements that never fall along the row.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/Log.h"
#include "fuzz/FuzzSupport.h"
#include "game/shop/presentation/ProductTrackPresenter.h"
#include "startup/liveops/NestedDictionaryConverter.h"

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

class Balances final : public Orvex::Economy::IBalanceGetAllAction {
 public:
  Engine::Task<Orvex::Economy::BalanceList> ProcessAsync() override {
    auto list = std::make_shared<std::vector<Orvex::Economy::BalancePtr>>();
    auto balance = std::make_shared<Orvex::Economy::Balance>(1, 22);
    balance->amount = 20;
    list->push_back(balance);
    return Engine::Task<Orvex::Economy::BalanceList>::FromResult(list);
  }
};
class Cycles final : public Orvex::Economy::IBalanceReplenishmentGetAllAction {
 public:
  Engine::Task<Orvex::Economy::BalanceReplenishmentList> ProcessAsync() override {
    return Engine::Task<Orvex::Economy::BalanceReplenishmentList>::FromResult(nullptr);
  }
};

class View final : public VNT::Shop::IProductTrackView {
 public:
  int answers = 0;
  VNT::Shop::ProductTrackViewModelPtr model;
  void DidLoadNoData() override { ++answers; }
  void DidFailToLoadData() override { ++answers; }
  void DidLoadData(VNT::Shop::ProductTrackViewModelPtr loaded) override {
    ++answers;
    model = std::move(loaded);
  }
  void DidFailToBuyProduct() override {}
};

// The task policy logs a failed load through the engine.
Engine::Testing::EngineHarness* g_engine = nullptr;
std::shared_ptr<Variables> g_variables;
std::shared_ptr<VNT::Account::UserSessionVariable> g_user;
std::shared_ptr<Orvex::Economy::ProductViewModelCollection> g_products;
std::shared_ptr<Orvex::Economy::UserProductPurchases> g_purchases;
std::shared_ptr<VNT::Shop::ProductTrackViewModelMapper> g_mapper;
// Never destroyed: the device clock's own statics may be gone at exit.
Engine::ScopedDeviceClock* g_clock = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_engine = new Engine::Testing::EngineHarness();
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_variables = std::make_shared<Variables>();
  g_user = std::make_shared<VNT::Account::UserSessionVariable>();
  g_user->SetCurrent(std::make_shared<VNT::Account::UserViewModel>());
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(0, Engine::DateTimeKind::Utc));
  auto currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 22;
  currencies->Add(22, currency);
  g_products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  g_purchases = std::make_shared<Orvex::Economy::UserProductPurchases>(Orvex::Core::ServerDateTime::Instance());
  for (std::int64_t id = 8101; id <= 8105; ++id) {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = id;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    product->prices->push_back({.id = id, .amount = id - 8095, .currency = currency});
    product->settings.limit = 1;
    g_products->Add(id, product);
  }
  auto bought = std::make_shared<Orvex::Economy::UserProductPurchaseViewModel>();
  bought->product = g_products->GetByIdentifier(8101);
  g_purchases->AddPurchase(bought);
  g_mapper = std::make_shared<VNT::Shop::ProductTrackViewModelMapper>(
      g_user, g_products, std::make_shared<Orvex::Economy::BalanceViewModelMapper>(currencies), g_purchases,
      Orvex::Core::ServerDateTime::Instance());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<Dictionary> tracks;
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { tracks = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input); }))
    return 0;

  g_clock->Set(Engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(size) * 3607, Engine::DateTimeKind::Utc));
  g_user->current()->createdTimestamp = static_cast<std::int64_t>(size % 5) * 40'000 - 80'000;
  g_variables->tracks = tracks;
  auto view = std::make_shared<View>();
  // Unbinding ends a presenter for good: one per input.
  auto presenter = std::make_shared<VNT::Shop::ProductTrackPresenter>(
      std::make_shared<Orvex::Core::MessageBus>(), nullptr, g_variables, std::make_shared<Cycles>(), nullptr,
      std::make_shared<Balances>(), g_mapper, nullptr, g_purchases);
  presenter->Bind(view);
  Fuzz::Run<>("LoadDataAsync", [&] { presenter->LoadDataAsync(22).Result(); });
  FUZZ_CHECK(view->answers == 1);
  if (view->model) {
    int current = 0;
    std::int64_t required = 0;
    for (const auto& day : view->model->productTrackProducts) {
      FUZZ_CHECK(day && day->product && g_products->GetByIdentifier(day->product->id) == day->product);
      if (day->isCurrent) {
        ++current;
        FUZZ_CHECK(day->isAvailable);
      }
      FUZZ_CHECK(day->requiredBalanceAmountForPurchase >= required);
      required = day->requiredBalanceAmountForPurchase;
    }
    FUZZ_CHECK(current <= 1);
  }
  presenter->Unbind();
  g_variables->tracks = nullptr;
  return 0;
}

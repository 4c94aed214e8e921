// The shop's sections and products from any remote "Shop" dictionary and "ShopSection.Order" text:
// the input's first line is the order text, the rest the "Shop" JSON (read as the remote
// configuration stores dictionaries). Products 1 to 6 exist (4 with a promotion that ended, 5 with
// one that never ends), the store is connected on inputs of even length.
//
// Promises: the builder answers or fails only with InvalidCastException, FormatException or
// OverflowException (an entry of the wrong type, a priority that is no integer); its sections are
// known locations, the ordered ones first in ascending order, the store-bound ones only while
// connected, and carry only enabled, known, unexpired products; a presenter's load of the same
// configuration always ends, so the next load runs too.
#include <algorithm>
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
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ShopPresenter.h"
#include "startup/liveops/NestedDictionaryConverter.h"

namespace {

using Orvex::Core::Dictionary;
using VNT::Shop::ShopLocation;
using Grants = Orvex::Content::UserEntityReferenceList;

// One fixed instant serves the device clock, the builder's time argument and product 4's ended
// promotion, so a result doesn't depend on when the input is run.
constexpr std::int64_t kNow = 1'700'000'000;

// Holds the remote values as plain fields, which the entry point rewrites before it asks the
// presenter to load.
class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> shop;
  std::string order;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    // Name and type must both match, since the result is an untyped pointer. It points at the
    // shared_ptr field itself, not at the dictionary, so it is non-null even while shop holds
    // null.
    if (name == "Shop" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>()) return &shop;
    if (name == "ShopSection.Order" && type == Engine::TypeOf<std::string>()) return &order;
    return nullptr;
  }
};

// Its connected flag is the answer to initialization, so one store object can play both states
// from input to input.
class Store final : public Orvex::Economy::IStoreProvider {
 public:
  bool connected = true;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(connected); }
  Engine::Task<Grants> InitiatePurchaseAsync(std::int64_t) override { return Engine::Task<Grants>::FromResult(nullptr); }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Counts its calls so that the entry point can tell a load that really ran from one that returned
// early. The task it returns is already completed, with a null pack list.
class Packs final : public Orvex::Content::IUserPackGetAllAction {
 public:
  int calls = 0;
  Engine::Task<Orvex::Content::UserPackList> ProcessAsync() override {
    ++calls;
    return Engine::Task<Orvex::Content::UserPackList>::FromResult(nullptr);
  }
};

class Allowed final : public Orvex::Economy::IStorePaymentAllowedByCountryAction {
 public:
  Engine::Task<bool> ValidateAsync(Orvex::Economy::StorePaymentCountryInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<bool> ProcessAsync(Orvex::Economy::StorePaymentCountryInput) override { return Engine::Task<bool>::FromResult(true); }
};

// Tallies the two ways a load can end. The counts grow over the whole process and are never reset,
// so a caller has to compare them with values taken beforehand.
class View final : public VNT::Shop::IShopView {
 public:
  int loaded = 0, failed = 0;
  void ScrollToLocation(ShopLocation) override {}
  void SetInitialTab(ShopLocation) override {}
  void SetIsStoreConnected(bool) override {}
  void DidLoadData() override { ++loaded; }
  void DidLoadProducts(ShopLocation, std::vector<Orvex::Economy::ProductViewModelPtr>, std::int32_t) override {}
  void DidLoadRewards(std::vector<VNT::Shop::ShopReward>) override {}
  void DidBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void DidOpenPack(VNT::Shop::ShopRewardPack) override {}
  void DidRemoveUnopenedPack(VNT::Shop::ShopRewardPack) override {}
  void PrepareForReuse() override {}
  void DidOpenExternalPurchase(Orvex::Economy::ProductViewModelPtr) override {}
  void DidFailToOpenExternalPurchase() override {}
  void DidFailToLoadData() override { ++failed; }
};

std::shared_ptr<Variables> g_variables;
std::shared_ptr<Store> g_store;
std::shared_ptr<Packs> g_packs;
std::shared_ptr<View> g_view;
std::shared_ptr<Orvex::Economy::ProductViewModelCollection> g_products;
std::shared_ptr<VNT::Shop::ShopPresenter> g_presenter;
// Never destroyed: their statics may be gone at exit. The failure path of a load needs a running engine.
Engine::ScopedDeviceClock* g_clock = nullptr;
Engine::Testing::EngineHarness* g_engine = nullptr;

// Id 4 is left out because its promotion ended before kNow; 5 stays in, as its promotion has no
// end.
bool IsKnownProduct(std::int64_t id) { return id >= 1 && id <= 6 && id != 4; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_engine = new Engine::Testing::EngineHarness();
  // The presenter's load is passed no time, so the device clock is set to the same kNow that the
  // builder receives as an argument.
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc));
  g_variables = std::make_shared<Variables>();
  g_store = std::make_shared<Store>();
  g_packs = std::make_shared<Packs>();
  g_view = std::make_shared<View>();
  g_products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  for (std::int64_t id = 1; id <= 6; ++id) {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = id;
    // Odd ids get a schedule text, for example "0 0 * * 3" for id 3; even ids get an empty one.
    product->settings.startSchedule = id % 2 ? "0 0 * * " + std::to_string(id) : "";
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    if (id == 4 || id == 5) {
      auto promotion = std::make_shared<VNT::Shop::ProductDefinitionPromotionMetadata>();
      // For id 4 this gives 1,699,999,999, one second before kNow; for id 5 it gives 0, which
      // stands for no end.
      promotion->endTimestamp = id == 4 ? kNow - 1 : 0;
      product->definition->metadata.AddMetadata(promotion);
    }
    g_products->Add(id, product);
  }
  auto user = std::make_shared<VNT::Account::UserSessionVariable>();
  user->SetCurrent(std::make_shared<VNT::Account::UserViewModel>());
  auto franchise = std::make_shared<VNT::Account::FranchiseSessionVariable>();
  // The presenter shares the store, products, variables and packs with the globals, so changing
  // their fields is enough to change what its next load sees. It is built once and serves all
  // inputs.
  g_presenter = std::make_shared<VNT::Shop::ShopPresenter>(
      std::make_shared<Orvex::Core::MessageBus>(), nullptr, nullptr, std::make_shared<Allowed>(), g_store, g_products,
      std::make_shared<Orvex::Economy::CurrencyViewModelCollection>(), g_variables, g_packs, user, franchise);
  // Must come before the first load, whose outcome is counted through this view.
  g_presenter->Bind(g_view);
  return 0;
}

// Runs the builder directly first, where its sections can be inspected, then feeds the same values
// to the presenter, where just the load's outcome is observed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  // Without a newline, find returns npos and the whole input becomes the order text. "ab\n{}"
  // splits into the order "ab" and the JSON "{}", and its five bytes make the store disconnected.
  const std::string order(input.substr(0, newline));
  // The npos case needs its own branch: npos + 1 wraps to 0, which would read the order text as
  // JSON too.
  const std::string_view json = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  std::shared_ptr<Dictionary> shop;
  // Text that can't be read as a dictionary ends the input here, before any shared state has been
  // touched.
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { shop = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(json); }))
    return 0;
  const bool connected = size % 2 == 0;

  std::vector<VNT::Shop::ShopSection> sections;
  // One of the listed exceptions makes built false and skips the section checks, but the presenter
  // still runs below, because its load has to end on such data as well.
  const bool built = Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
      "BuildShopSections", [&] { sections = VNT::Shop::BuildShopSections(shop.get(), order, connected, *g_products, kNow); });
  if (built) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
      const auto& section = sections[i];
      FUZZ_CHECK(section.location != ShopLocation::Unset);
      FUZZ_CHECK(connected || (section.location != ShopLocation::GoldBars && section.location != ShopLocation::Promotions));
      if (i > 0) {
        const auto& before = sections[i - 1];
        // Comparing neighbours is enough to prove the order of the whole list. Orders 1, 2, 2,
        // none pass, equal values being allowed; 1, none, 2 fails at the third section, which has
        // an order while the one before has none.
        FUZZ_CHECK(before.hasOrder || !section.hasOrder);
        if (before.hasOrder && section.hasOrder) FUZZ_CHECK(before.order <= section.order);
      }
      for (const auto& product : section.products) FUZZ_CHECK(product && IsKnownProduct(product->id));
    }
  }

  g_variables->shop = shop;
  g_variables->order = order;
  g_store->connected = connected;
  // The second round repeats the load with unchanged values, to show that the first one, whether
  // it loaded or failed, doesn't block the next.
  for (int round = 0; round < 2; ++round) {
    const int calls = g_packs->calls;
    const int outcomes = g_view->loaded + g_view->failed;
    auto load = g_presenter->LoadDataAsync(ShopLocation::Unset);
    // No frame is run in between: the load must already be complete when the call returns. A
    // failed load counts as completed too, since it is reported through the view and not through
    // the task.
    FUZZ_CHECK(load.IsCompletedSuccessfully());
    FUZZ_CHECK(g_packs->calls == calls + 1);  // ran: the earlier load left no flag behind
    // Exactly one outcome per load: neither silence nor both a success and a failure.
    FUZZ_CHECK(g_view->loaded + g_view->failed == outcomes + 1);
    FUZZ_CHECK((g_view->failed > 0) || built);
  }
  // The variables outlive this call, so the input's dictionary is released here instead of being
  // held until a later input replaces it.
  g_variables->shop = nullptr;
  return 0;
}

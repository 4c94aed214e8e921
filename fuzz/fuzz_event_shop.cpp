// The event shop's reading of any remote "Event" dictionary and the triggered offer's reading of any
// route context: the input's first line is a currency id (decimal), the rest JSON (read as the
// remote configuration stores dictionaries), used both as "Event" and as the offer's context.
// Products 9201 to 9204 exist (9203 with a promotion that ended, 9204 with one that never ends).
//
// Promises: the event shop's load always ends; without an event or past its end it asks to close
// and shows nothing; otherwise it shows only enabled, known, unexpired products in ascending
// priority, and the active shortcut links are "vnt://" or "https://" texts among the values, within
// their number. A triggered offer built from the context shows its message or the fallback, and its
// badge is visible exactly for a positive discount.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "fuzz/FuzzSupport.h"
#include "game/shop/presentation/EventShopPresenter.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "startup/liveops/NestedDictionaryConverter.h"

namespace {

using Orvex::Core::Dictionary;
using Grants = Orvex::Content::UserEntityReferenceList;

// Unix seconds. The device clock is fixed at this instant and product 9203's promotion ends one
// second earlier, at 1'799'499'999, so expiry doesn't depend on the day the fuzzer runs.
constexpr std::int64_t kNow = 1'799'500'000;

class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> events;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Answers with the address of the shared_ptr member, not of the dictionary, so a later look-up
  // sees whatever `events` holds by then. Any other name or requested type gets null.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Event" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &events : nullptr;
  }
};

// Both tasks are already completed, with null pictures. That lets a load run to its end inside the
// call, which the completion check right after LoadDataAsync relies on.
class Pictures final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(nullptr);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string) override {
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

class View final : public VNT::Shop::IEventShopView {
 public:
  std::shared_ptr<VNT::Shop::EventShopViewModel> model;
  std::vector<std::int32_t> active;
  std::int32_t amount = -1;
  // Counts the sprite, loaded and failed callbacks together. Zero means that none of these three
  // reached the view, which is what a close request must go with.
  int reached = 0;
  void SetEventSprite(std::shared_ptr<Engine::Sprite>) override { ++reached; }
  void SetEndTimeStamp(std::int64_t) override {}
  void DidLoadData(std::shared_ptr<VNT::Shop::EventShopViewModel> loaded) override {
    model = loaded;
    ++reached;
  }
  void DidBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void DidFailToBuyProduct(Orvex::Economy::ProductViewModelPtr) override {}
  void SetActiveDeeplinks(std::vector<std::int32_t> indexes, std::int32_t count) override {
    active = std::move(indexes);
    amount = count;
  }
  void DidFailToLoadData() override { ++reached; }
};

class Closer final : public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  int requests = 0;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage&) override { ++requests; }
};

// Built once in LLVMFuzzerInitialize and reused for every input, so anything an input changes here
// has to be reset before the next load. The harness and the clock are never deleted and stay in
// force for the whole process.
Engine::Testing::EngineHarness* g_engine = nullptr;
Engine::ScopedDeviceClock* g_clock = nullptr;
std::shared_ptr<Variables> g_variables;
std::shared_ptr<View> g_view;
std::shared_ptr<Closer> g_closer;
std::shared_ptr<Orvex::Economy::ProductViewModelCollection> g_products;
std::shared_ptr<VNT::Shop::EventShopPresenter> g_presenter;

bool IsFollowable(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return head.rfind("vnt://", 0) == 0 || head == "https://";
}

// Reads each field only when its stored kind is exactly the expected one, otherwise the default
// stays. A product id stored as Int32 therefore leaves 0, which is not among the products, and the
// mapper must still return a model.
void CheckOffer(const Dictionary& context) {
  std::int64_t productId = 0;
  std::int32_t discount = 0;
  std::optional<std::string> message;
  if (const auto* value = context.Find("productid"); value && value->Kind() == Orvex::Core::ValueKind::Int64)
    productId = value->As<std::int64_t>();
  if (const auto* value = context.Find("discountpercentage"); value && value->Kind() == Orvex::Core::ValueKind::Int32)
    discount = value->As<std::int32_t>();
  if (const auto* value = context.Find("message"); value && value->Kind() == Orvex::Core::ValueKind::String)
    message = value->As<std::string>();
  VNT::Shop::TriggeredOfferViewModelMapper mapper(g_products);
  const auto model = mapper.MapSingle(productId, discount, message);
  FUZZ_CHECK(model && model->discountPercentage == discount && model->message == message);
  // The remainder keeps its sign, so the empty collection is asked for indexes from -999 to 999,
  // negative ones included.
  VNT::Shop::TriggeredOffersVisualDefinitionCollection empty;
  FUZZ_CHECK(empty.GetAt(discount % 1000) == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_engine = new Engine::Testing::EngineHarness();
  g_clock = new Engine::ScopedDeviceClock(Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc));
  g_variables = std::make_shared<Variables>();
  g_view = std::make_shared<View>();
  g_closer = std::make_shared<Closer>();
  g_products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  for (std::int64_t id = 9201; id <= 9204; ++id) {
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = id;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    if (id >= 9203) {
      auto promotion = std::make_shared<VNT::Shop::ProductDefinitionPromotionMetadata>();
      // Only 9203 gets an end before the clock's time; the 0 given to 9204 must not be taken for a
      // moment long past, since that product may still be shown.
      promotion->endTimestamp = id == 9203 ? kNow - 1 : 0;
      product->definition->metadata.AddMetadata(promotion);
    }
    g_products->Add(id, product);
  }
  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  // The presenter is given this same bus, so its routing requests end up in the closer's counter.
  bus->Subscribe(g_closer);
  auto franchise = std::make_shared<VNT::Account::FranchiseSessionVariable>();
  g_presenter = std::make_shared<VNT::Shop::EventShopPresenter>(
      bus, g_variables, nullptr, franchise, std::make_shared<Pictures>(),
      std::make_shared<VNT::Shop::EventShopViewModelMapper>(g_products), Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance());
  g_presenter->Bind(g_view);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  std::int64_t currency = 0;
  // At most twelve characters are read, so the largest id is 999'999'999'999 and the
  // multiplication cannot overflow. Characters other than digits are skipped: "-4a2" gives 42.
  // Without a newline the limit is still twelve, because npos is larger.
  for (char c : input.substr(0, std::min<std::size_t>(newline, 12)))
    if (c >= '0' && c <= '9') currency = currency * 10 + (c - '0');
  // Without a newline, npos + 1 would wrap to 0 and hand the whole input over as JSON, so that
  // case gets an empty text instead.
  const std::string_view json = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  std::shared_ptr<Dictionary> events;
  if (!Fuzz::Run<Engine::FormatException>("ReadDictionary",
                                          [&] { events = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(json); }))
    return 0;
  if (!events) return 0;
  CheckOffer(*events);

  // The presenter and view outlive each input, so the previous results are cleared before loading.
  // An amount of -1 tells "never reported" apart from a reported count of 0.
  g_variables->events = events;
  g_view->model = nullptr;
  g_view->active.clear();
  g_view->amount = -1;
  g_view->reached = 0;
  g_closer->requests = 0;
  std::shared_ptr<Dictionary> shop;
  // The same look-up made directly, as a reference for the load. If it throws, `found` is false
  // and a null `shop` says nothing about whether an entry exists, so the strict check below is
  // skipped.
  const bool found = Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
      "FindShopEntry", [&] { shop = VNT::Shop::EventShop::FindShopEntry(events.get(), currency); });
  auto load = g_presenter->LoadDataAsync(currency);
  FUZZ_CHECK(load.IsCompletedSuccessfully());
  if (found && !shop) FUZZ_CHECK(g_closer->requests == 1 && g_view->reached == 0);
  // Also covers an entry that exists but has ended, and a look-up that failed: once closing is
  // requested, none of the counted view callbacks may have run.
  if (g_closer->requests > 0) FUZZ_CHECK(g_view->reached == 0);
  if (g_view->model) {
    FUZZ_CHECK(shop != nullptr);
    const auto entries = Orvex::Core::Extensions::GetValue<std::shared_ptr<Dictionary>>(*shop, "products");
    // Starts at the lowest value so that the first product passes with any priority. Equal
    // priorities are accepted: 1, 1, 4 passes and 4, 1 fails.
    std::int32_t previous = std::numeric_limits<std::int32_t>::min();
    for (const auto& product : g_view->model->products) {
      FUZZ_CHECK(product && product->id >= 9201 && product->id <= 9204 && product->id != 9203);
      const auto entry = Orvex::Core::Extensions::GetValue<std::shared_ptr<Dictionary>>(*entries, std::to_string(product->id));
      FUZZ_CHECK(entry && Orvex::Core::Extensions::GetValue<bool>(*entry, "isEnabled", false));
      // An entry without a priority counts as 0 in the ordering.
      const std::int32_t priority = Orvex::Core::Extensions::GetIntValue(*entry, "priority", 0);
      FUZZ_CHECK(previous <= priority);
      previous = priority;
    }
    const auto links = VNT::Shop::EventShop::Deeplinks(*shop);
    FUZZ_CHECK(g_view->amount == static_cast<std::int32_t>(links.size()));
    for (auto index : g_view->active) {
      FUZZ_CHECK(index >= 0 && static_cast<std::size_t>(index) < links.size());
      FUZZ_CHECK(IsFollowable(links[static_cast<std::size_t>(index)]));
    }
    // Runs one step past both ends: three links are tried with -1 to 3, so out-of-range indexes
    // must be tolerated too. The calls are not wrapped in Fuzz::Run, so no exception is expected
    // from them.
    for (std::int32_t index = -1; index <= static_cast<std::int32_t>(links.size()); ++index) g_presenter->HandleDeeplink(index);
  }
  g_variables->events = nullptr;
  return 0;
}

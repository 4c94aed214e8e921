// The shop presenter over scripted actions, a scripted store, a recording view and the bus: the
// sections and their order from "Shop" and "ShopSection.Order", a section's products, the reward
// packs, the four ways of buying, and reloads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "framework/actions/ValidationException.h"
#include "engine/content/AssetReader.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/economy/presentation/EconomyPresentationAssetTypes.h"
#include "framework/economy/presentation/StoreDefinitions.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ShopPresenter.h"

namespace VNT::Shop {
namespace {

using Lines = std::vector<std::string>;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Economy::ProductViewModel;
using Orvex::Economy::ProductViewModelPtr;
using Grants = Orvex::Content::UserEntityReferenceList;

// The fixture pins the device clock to this second, so expiry can be tested one second either side
// of it: an end of 1'700'000'002 is still running, while 1'700'000'000 has passed.
constexpr std::int64_t kNow = 1'700'000'001;

// Turns a location into the word the call log uses. A value without a case of its own, Unset
// included, reads as "Unset".
std::string Name(ShopLocation location) {
  switch (location) {
    case ShopLocation::Free: return "Free";
    case ShopLocation::Rewards: return "Rewards";
    case ShopLocation::Packs: return "Packs";
    case ShopLocation::PremiumPacks: return "PremiumPacks";
    case ShopLocation::GoldBars: return "GoldBars";
    case ShopLocation::Energy: return "Energy";
    case ShopLocation::Promotions: return "Promotions";
    case ShopLocation::Multistep: return "Multistep";
    case ShopLocation::Consumables: return "Consumables";
    case ShopLocation::ExternalShop: return "ExternalShop";
    default: return "Unset";
  }
}

// Joins the ids with commas in the order given, so an expected line checks the sorting as well as
// the contents. A null product becomes "none" and an empty list an empty string, which the view
// logs as "[]".
std::string Ids(const std::vector<ProductViewModelPtr>& products) {
  std::string text;
  for (const auto& product : products) text += (text.empty() ? "" : ",") + (product ? std::to_string(product->id) : "none");
  return text;
}

// "Shop" and "ShopSection.Order" as a test sets them.
class RemoteConfig final : public Orvex::Core::IRemoteConfigCollection {
 public:
  // Tests either edit this dictionary or replace it between loads. The lookup hands out the
  // address of this member, so a later read through it sees the replacement.
  std::shared_ptr<Dictionary> shop = std::make_shared<Dictionary>();
  std::string order;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Both the name and the requested type must match. The result points at the shared pointer or
  // string held here, not at a copy, so it is valid while this object lives. Other variables are
  // reported as absent with null.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    if (name == "Shop" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>()) return &shop;
    if (name == "ShopSection.Order" && type == Engine::TypeOf<std::string>()) return &order;
    return nullptr;
  }
};

// A scripted action: it records each input and replies with whatever the test put in answer. The
// interface is inherited virtually so that a class which also reaches it through its own action
// interface has a single base, and the overrides here serve both.
template <class TInput, class TOutput>
class Scripted : public virtual Orvex::Actions::IScriptableActionInputOutput<TInput, TOutput> {
 public:
  std::vector<TInput> inputs;
  std::function<Engine::Task<TOutput>(const TInput&)> answer;
  // Validation passes for every input, so a test that needs a refusal has to make answer return a
  // failed task instead.
  Engine::Task<bool> ValidateAsync(TInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<TOutput> ProcessAsync(TInput input) override {
    inputs.push_back(input);
    // Without a script the reply is a default-constructed output: a null list for the purchases,
    // false for the country check.
    return answer ? answer(input) : Engine::Task<TOutput>::FromResult(TOutput{});
  }
};
class VirtualPurchase final : public Scripted<Orvex::Economy::ProductVirtualPurchaseInput, Grants>,
                              public Orvex::Economy::IProductVirtualPurchaseAction {};
class VideoPurchase final : public Scripted<Orvex::Economy::ProductVideoPurchaseInput, Grants>,
                            public Orvex::Economy::IProductVideoPurchaseAction {};
class CountryCheck final : public Scripted<Orvex::Economy::StorePaymentCountryInput, bool>,
                           public Orvex::Economy::IStorePaymentAllowedByCountryAction {};
// Hands out the list itself, so a test changes what the player owns by editing packs in place
// before the next load. The call count serves as a count of loads in the configuration change
// test.
class OwnedPacks final : public Orvex::Content::IUserPackGetAllAction {
 public:
  Orvex::Content::UserPackList packs = std::make_shared<std::vector<Orvex::Content::UserPackPtr>>();
  int calls = 0;
  Engine::Task<Orvex::Content::UserPackList> ProcessAsync() override {
    ++calls;
    return Engine::Task<Orvex::Content::UserPackList>::FromResult(packs);
  }
};

// A store whose initialisation result can be swapped by a test. Purchasing is reported as
// available throughout, so the connection state the tests see varies with initialize alone. Each
// purchase records its product id and returns the current grants.
class Store final : public Orvex::Economy::IStoreProvider {
 public:
  std::function<Engine::Task<bool>()> initialize = [] { return Engine::Task<bool>::FromResult(true); };
  Grants grants;
  std::vector<std::int64_t> purchases;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return initialize(); }
  Engine::Task<Grants> InitiatePurchaseAsync(std::int64_t productId) override {
    purchases.push_back(productId);
    return Engine::Task<Grants>::FromResult(grants);
  }
  bool IsPurchasingAvailable() const override { return true; }
  Engine::StoreProductPtr GetStoreProduct(std::int64_t) const override { return nullptr; }
};

// Writes every call from the presenter as one line in a log it shares with the bus listener. One
// log for both is what lets a test check the order between view calls and messages, such as a
// reward request coming before "bought".
class View final : public IShopView {
 public:
  explicit View(Lines& calls) : calls(calls) {}
  Lines& calls;
  // The last rewards delivered. It is not cleared by a later load that brings none, so the log
  // line "rewards" is the evidence that a delivery took place.
  std::vector<ShopReward> rewards;
  void ScrollToLocation(ShopLocation location) override { calls.push_back("scroll " + Name(location)); }
  void SetInitialTab(ShopLocation location) override { calls.push_back("tab " + Name(location)); }
  void SetIsStoreConnected(bool isConnected) override { calls.push_back(std::string("connected ") + (isConnected ? "yes" : "no")); }
  void DidLoadData() override { calls.push_back("loaded"); }
  void DidLoadProducts(ShopLocation location, std::vector<ProductViewModelPtr> products, std::int32_t priority) override {
    calls.push_back(Name(location) + " " + std::to_string(priority) + " [" + Ids(products) + "]");
  }
  void DidLoadRewards(std::vector<ShopReward> loaded) override {
    calls.push_back("rewards");
    rewards = std::move(loaded);
  }
  void DidBuyProduct(ProductViewModelPtr product) override { calls.push_back("bought " + Ids({product})); }
  void DidFailToBuyProduct(ProductViewModelPtr product) override { calls.push_back("not bought " + Ids({product})); }
  void DidOpenPack(ShopRewardPack pack) override { calls.push_back("opened " + std::to_string(pack.second)); }
  void DidRemoveUnopenedPack(ShopRewardPack pack) override { calls.push_back("removed " + std::to_string(pack.second)); }
  void PrepareForReuse() override { calls.push_back("reuse"); }
  void DidOpenExternalPurchase(ProductViewModelPtr product) override { calls.push_back("external " + Ids({product})); }
  void DidFailToOpenExternalPurchase() override { calls.push_back("external failed"); }
  void DidFailToLoadData() override { calls.push_back("load failed"); }
};

// Logs the reward requests and toasts sent over the bus, and also keeps the messages whole so that
// tests can inspect fields the log line leaves out, such as a toast's priority.
class Listener final : public Orvex::Core::ISubscriber<Progression::RoutingRewardRequestMessage>,
                       public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  explicit Listener(Lines& calls) : calls(calls) {}
  Lines& calls;
  std::vector<Progression::RoutingRewardRequestMessage> requests;
  std::vector<Orvex::Presentation::DisplayToastMessage> toasts;
  void OnMessage(const Progression::RoutingRewardRequestMessage& message) override {
    std::string text = "reward request";
    // A message with no list still logs "reward request" without ids, and a null reference within
    // a list logs "none", so neither case goes unnoticed in a comparison.
    if (message.entityReferences)
      for (const auto& reference : *message.entityReferences)
        text += " " + (reference ? std::to_string(reference->id) : "none");
    calls.push_back(text);
    requests.push_back(message);
  }
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override {
    calls.push_back("toast " + message.id);
    toasts.push_back(message);
  }
};

// Builds a section's product table, keyed by the product id written as text.
std::shared_ptr<Dictionary> Products(std::initializer_list<std::pair<std::string, std::shared_ptr<Dictionary>>> entries) {
  auto products = std::make_shared<Dictionary>();
  for (const auto& [key, entry] : entries) products->Add(key, Value(entry));
  return products;
}

// The priority is passed as a ready-made Value so that a test chooses its stored type: integer,
// floating point or text. Without one the key is left out altogether, which differs from a
// priority of 0.
std::shared_ptr<Dictionary> Entry(bool isEnabled, std::optional<Value> priority = std::nullopt) {
  auto entry = std::make_shared<Dictionary>();
  entry->Add("isEnabled", Value(isEnabled));
  if (priority) entry->Add("priority", *priority);
  return entry;
}

// With no products given the key is missing from the section, and such a section reaches the view
// with an empty list.
std::shared_ptr<Dictionary> Section(bool isEnabled, std::shared_ptr<Dictionary> products = nullptr) {
  auto section = std::make_shared<Dictionary>();
  section->Add("isEnabled", Value(isEnabled));
  // Every section carries the same 7, whereas the expected lines show the numbers from the order
  // list, so a presenter that used this value would fail the tests.
  section->Add("priority", Value(std::int64_t{7}));  // never read
  if (products) section->Add("products", Value(products));
  return section;
}

class ShopPresenterTest : public ::testing::Test {
 protected:
  // The session values, the country script and the product collection are filled before the
  // presenter is created and bound. Binding itself adds nothing to the log, which is why tests can
  // compare the log of their first load without clearing it.
  ShopPresenterTest() {
    user->SetCurrent(std::make_shared<Account::UserViewModel>());
    user->current()->id = 77;
    user->current()->countryCode = "DE";
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    franchise->current()->id = 5001;
    // The flag is read when the check runs, not when the script is set, so a test can change
    // webAllowed between two calls.
    country->answer = [this](const Orvex::Economy::StorePaymentCountryInput&) { return Engine::Task<bool>::FromResult(webAllowed); };
    // Product 303 is the one shown for owned reward packs. 705 is left out on purpose: the product
    // ordering test lists it in a section as an id the collection does not know.
    for (std::int64_t id : {101, 102, 103, 104, 303, 701, 702, 703, 704, 706}) AddProduct(id);
    presenter = std::make_shared<ShopPresenter>(bus, virtualPurchase, videoPurchase, country, store, products, currencies, remote,
                                                packs, user, franchise);
    presenter->Bind(view);
    bus->Subscribe(listener);
    Engine::ExternalBrowser::Reset();
  }
  // The opened addresses are static state of the browser class, so they are reset here as well as
  // at the start to keep one test's addresses out of the next. Tests may already have unbound the
  // presenter themselves, so Unbind has to accept a second call.
  ~ShopPresenterTest() override {
    presenter->Unbind();
    Engine::ExternalBrowser::Reset();
  }

  // A negative promotionEnd means no promotion metadata at all. Zero does attach metadata, with an
  // end of 0, so that the two cases can be tested apart.
  ProductViewModelPtr AddProduct(std::int64_t id, std::string startSchedule = "", std::int64_t promotionEnd = -1) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->settings.startSchedule = std::move(startSchedule);
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    if (promotionEnd >= 0) {
      auto promotion = std::make_shared<ProductDefinitionPromotionMetadata>();
      promotion->endTimestamp = promotionEnd;
      product->definition->metadata.AddMetadata(promotion);
    }
    products->Add(id, product);
    return product;
  }

  // Runs a full load and pumps the engine until its task ends. A failed assertion leaves this
  // helper but not the test that called it. The Unset location asks for no tab or scroll, so no
  // such line appears in the expected logs.
  void Load() {
    auto task = presenter->LoadDataAsync(ShopLocation::Unset);
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  // An empty argument list gives a list without entries, not null. The buying test needs both: an
  // empty list for nothing granted and null for a video that was not watched.
  static Grants GrantsOf(std::initializer_list<std::int64_t> ids) {
    auto grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
    for (auto id : ids) {
      auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
      reference->id = id;
      grants->push_back(reference);
    }
    return grants;
  }

  // Declared first, so the engine exists before the other members and is destroyed after them.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  // The view and the listener hold references to this log, so it must stay declared ahead of them
  // in order to outlive them.
  Lines calls;
  bool webAllowed = true;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<VirtualPurchase> virtualPurchase = std::make_shared<VirtualPurchase>();
  std::shared_ptr<VideoPurchase> videoPurchase = std::make_shared<VideoPurchase>();
  std::shared_ptr<CountryCheck> country = std::make_shared<CountryCheck>();
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<OwnedPacks> packs = std::make_shared<OwnedPacks>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<View> view = std::make_shared<View>(calls);
  std::shared_ptr<Listener> listener = std::make_shared<Listener>(calls);
  // Created in the constructor body, once the collaborators above have been set up, and declared
  // last so that this reference to it is released first.
  std::shared_ptr<ShopPresenter> presenter;
};

// Order entries pair with the section keys by position: packs 3, goldbars 1, promotions 0, bonus
// 0, free 3, energy 2, externalshop 2. Sorting gives promotions, goldbars, energy, externalshop,
// packs, free, and equal numbers keep the order of the keys. The unknown bonus is not shown, but
// skipping its entry would shift every number after it.
TEST_F(ShopPresenterTest, SectionsFollowTheOrderListByKeyIndexAndDropWhatTheStoreOrCountryRules) {
  struct Case {
    const char* name;
    bool connected;
    bool webAllowed;
    bool energyEnabled;
    Lines expected;
  };
  // Each later row changes one condition of the first. Losing the store removes gold bars and
  // promotions, and a refused country removes the external shop. Disabling energy keeps its
  // section and empties its product list.
  const std::vector<Case> cases{
      {"all shown", true, true, true,
       {"reuse", "GoldBars 1 []", "Energy 2 [101]", "ExternalShop 2 []", "Packs 3 []", "Free 3 []", "loaded", "connected yes"}},
      {"store not connected", false, true, true,
       {"reuse", "Energy 2 [101]", "ExternalShop 2 []", "Packs 3 []", "Free 3 []", "loaded", "connected no"}},
      {"a disabled section arrives empty", true, true, false,
       {"reuse", "GoldBars 1 []", "Energy 2 []", "ExternalShop 2 []", "Packs 3 []", "Free 3 []", "loaded", "connected yes"}},
      {"web payment refused", true, false, true,
       {"reuse", "GoldBars 1 []", "Energy 2 [101]", "Packs 3 []", "Free 3 []", "loaded", "connected yes"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh dictionary for each case, so the keys are added again in the same order, on which
    // the pairing with the order list depends.
    remote->shop = std::make_shared<Dictionary>();
    remote->shop->Add("packs", Value(Section(true)));
    remote->shop->Add("goldbars", Value(Section(true)));
    remote->shop->Add("promotions", Value(Section(true)));
    remote->shop->Add("bonus", Value(Section(true)));
    remote->shop->Add("free", Value(Section(true)));
    remote->shop->Add("energy", Value(Section(c.energyEnabled, Products({{"101", Entry(true)}}))));
    // Disabled in the configuration yet still expected in the results: whether this section
    // appears follows the country check, not its isEnabled value.
    remote->shop->Add("externalshop", Value(Section(false)));
    // promotions sits at 0 but needs the store too; the unknown key still takes its entry (0).
    remote->order = "3, 1, 0, 0, 3, 2, 2";
    if (!c.connected) store->initialize = [] { return Engine::Task<bool>::FromResult(false); };
    webAllowed = c.webAllowed;
    calls.clear();
    Load();
    if (c.connected) {
      // With the store, promotions (order 0) leads.
      ASSERT_FALSE(calls.size() < 2);
      EXPECT_EQ(calls[1], "Promotions 0 []");
      // Promotions has been checked on its own, so it is taken out to let the expected rows list
      // the other sections only.
      calls.erase(calls.begin() + 1);
    }
    EXPECT_EQ(calls, c.expected);
    // Restores a working store, because the next case replaces the script only when it wants no
    // connection.
    store->initialize = [] { return Engine::Task<bool>::FromResult(true); };
  }
  // The check must receive the current user's country and ask about web payment.
  ASSERT_FALSE(country->inputs.empty());
  EXPECT_EQ(country->inputs.back().countryCode, "DE");
  EXPECT_EQ(country->inputs.back().platform, Orvex::Economy::StorePayment::Platform::Web);
}

// 703 drops out as disabled, 705 as unknown and 707 as expired. Of the rest, 702, 704 and 706
// share priority 1 and are sorted by schedule text from high to low: "0 0 * * 5", "0 0 * * 1",
// then the empty one. 701 has priority 2 and comes last, giving 704, 702, 706, 701.
TEST_F(ShopPresenterTest, ASectionsProductsAreEnabledKnownAndUnexpiredOrderedByPriorityThenScheduleDescending) {
  // The fixture has already added several of these ids, so the collection is emptied before they
  // are added again with schedules and end times.
  products->Clear();
  AddProduct(701);
  AddProduct(702, "0 0 * * 1");
  AddProduct(703);
  AddProduct(704, "0 0 * * 5", 1'700'000'002);  // ends after now: still in
  AddProduct(706, "", 0);                         // an end of 0 never expires
  AddProduct(707, "", 1'700'000'000);             // ended a second ago
  // The priorities are stored as 64-bit and 32-bit integers, a double and text, and must compare
  // by number whatever their type: "1" and 1.0 rank equal to 1.
  auto section = Products({{"701", Entry(true, Value(std::int64_t{2}))},
                           {"702", Entry(true, Value("1"))},
                           {"707", Entry(true, Value(1))},
                           {"704", Entry(true, Value(1.0))},
                           {"706", Entry(true, Value(std::int32_t{1}))},
                           {"703", Entry(false, Value(0))},
                           {"705", Entry(true, Value(0))}});
  remote->shop->Add("packs", Value(Section(true, section)));
  remote->order = "0";
  Load();
  EXPECT_EQ(calls, (Lines{"reuse", "Packs 0 [704,702,706,701]", "loaded", "connected yes"}));
}

// Packs 9001 and 9003 have the base id 13612 and are gathered under product 303, in the order
// owned. Pack 9002 has another base and is left out.
TEST_F(ShopPresenterTest, OwnedRewardPacksFormOneEntryAndOpeningSendsTheLoadsReference) {
  // No sections are configured either, so the rewards are the only content this load can deliver.
  remote->order = "";
  const auto own = [&](std::int64_t id, std::int64_t baseId) {
    auto pack = std::make_shared<Orvex::Content::UserPack>();
    pack->id = id;
    pack->baseId = baseId;
    packs->packs->push_back(pack);
  };
  own(9001, 13612);
  own(9002, 500);
  own(9003, 13612);
  Load();
  EXPECT_EQ(calls, (Lines{"reuse", "rewards", "loaded", "connected yes"}));
  ASSERT_EQ(view->rewards.size(), 1u);
  ASSERT_TRUE(view->rewards[0].first);
  EXPECT_EQ(view->rewards[0].first->id, 303);
  EXPECT_EQ(view->rewards[0].second, (std::vector<std::int64_t>{9001, 9003}));

  calls.clear();
  // The task is not awaited: the messages and view calls are expected to have happened by the time
  // the call returns. The reward request carries 9001, the first matching pack seen by the load,
  // while the view hears about 9003, the pack that was opened.
  presenter->OpenPackAsync({view->rewards[0].first, 9003});
  EXPECT_EQ(calls, (Lines{"reward request 9001", "removed 9003", "opened 9003"}));
  ASSERT_EQ(listener->requests.size(), 1u);
  // The reference is built around the content rather than the owned pack: its entity has the base
  // id 13612, an empty name and type 1, and there is no behaviour attached.
  const auto& reference = listener->requests[0].entityReferences->at(0);
  ASSERT_TRUE(reference->entity);
  EXPECT_EQ(reference->entity->id, 13612);
  EXPECT_EQ(reference->entity->name, "");
  EXPECT_EQ(reference->entity->typeId, 1);
  EXPECT_FALSE(reference->behaviour);

  // Without a pack of that content no rewards reach the view.
  packs->packs->clear();
  // Only the pack with the other base id remains. The view then gets no rewards call, rather than
  // one with an empty list.
  own(9002, 500);
  calls.clear();
  Load();
  EXPECT_EQ(calls, (Lines{"reuse", "loaded", "connected yes"}));
}

// The three purchase routes tried here share one outcome rule: a list with entries is sent to the
// reward router first and then reported as bought, while an empty or null list gives a failure and
// no request.
TEST_F(ShopPresenterTest, BuyingHandsGrantsToTheRewardRouterAndTellsTheViewOtherwiseFails) {
  auto product = products->GetByIdentifier(101);
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 40;
  currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
  currency->definition->placement = "rv_shop_free";
  currencies->Add(40, currency);
  product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
  // The first price has no currency and the second has one with a placement. The video purchase
  // names price 901, so it must look the price up by id; taking the first entry would find no
  // placement.
  product->prices->push_back({900, 50, nullptr});
  product->prices->push_back({901, 1, currency});

  struct Case {
    const char* name;
    std::function<Engine::Task<void>()> buy;
    Grants answer;
    Lines expected;
  };
  const std::vector<Case> cases{
      {"currency, granted", [&] { return presenter->BuyProductVirtualAsync(product, 900, nullptr); }, GrantsOf({11, 12}),
       {"reward request 11 12", "bought 101"}},
      {"currency, none granted", [&] { return presenter->BuyProductVirtualAsync(product, 900, nullptr); }, GrantsOf({}),
       {"not bought 101"}},
      {"video, watched", [&] { return presenter->WatchVideoProductAsync(product, 901, nullptr); }, GrantsOf({13}),
       {"reward request 13", "bought 101"}},
      {"video, not watched", [&] { return presenter->WatchVideoProductAsync(product, 901, nullptr); }, nullptr,
       {"not bought 101"}},
      {"store", [&] { return presenter->BuyProductIAPAsync(product, nullptr); }, GrantsOf({14}),
       {"reward request 14", "bought 101"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All the sources get this row's answer, although each case uses just one of them. The scripts
    // refer to the row itself, so they are set anew in every pass.
    virtualPurchase->answer = [&](const auto&) { return Engine::Task<Grants>::FromResult(c.answer); };
    videoPurchase->answer = [&](const auto&) { return Engine::Task<Grants>::FromResult(c.answer); };
    store->grants = c.answer;
    calls.clear();
    auto task = c.buy();
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(calls, c.expected);
  }
  // Inputs pile up over the whole table: two currency rows, two video rows and one store row. The
  // owner is the franchise 5001, not the user 77.
  ASSERT_EQ(virtualPurchase->inputs.size(), 2u);
  EXPECT_EQ(virtualPurchase->inputs[0].ownerId, 5001);
  EXPECT_EQ(virtualPurchase->inputs[0].productId, 101);
  EXPECT_EQ(virtualPurchase->inputs[0].priceId, 900);
  ASSERT_EQ(videoPurchase->inputs.size(), 2u);
  EXPECT_EQ(videoPurchase->inputs[0].placement, "rv_shop_free") << "the placement of the named price's currency";
  EXPECT_EQ(videoPurchase->inputs[0].priceId, 901);
  EXPECT_EQ(store->purchases, (std::vector<std::int64_t>{101}));

  // A refused purchase: the policy's toast, then the view's failure; no reward request.
  virtualPurchase->answer = [](const auto&) {
    return Engine::Task<Grants>::FromException(std::make_exception_ptr(Orvex::Actions::ValidationException("Not enough coins")));
  };
  calls.clear();
  auto task = presenter->BuyProductVirtualAsync(product, 900, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  // The toast's id is the text of the exception.
  EXPECT_EQ(calls, (Lines{"toast Not enough coins", "not bought 101"}));
}

TEST_F(ShopPresenterTest, TheWebShopOpensItsAddressWhenTheCountryAllowsItElseALowToast) {
  // The asset types are registered before the store configuration is first asked for, since
  // loading it depends on them.
  Orvex::Economy::RegisterEconomyPresentationAssetTypes();
  const std::string previous = Engine::ConfigAssetFiles::ContentPath();
  // The content path points at the test configuration just while the instance is fetched and is
  // then put back, so that other users of the path are not affected.
  Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
  ASSERT_TRUE(Orvex::Economy::OrvexEconomyStoreConfiguration::instance());
  Engine::ConfigAssetFiles::SetContentPath(previous);

  auto product = products->GetByIdentifier(102);
  // The space, ampersand and equals sign must arrive escaped, as gold%20bars%26x%3D1. Unescaped,
  // the text after the ampersand would read as a separate query parameter.
  product->webSku = "gold bars&x=1";
  auto task = presenter->BuyProductExternalPurchaseAsync(product, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(calls, (Lines{"external 102"}));
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(),
            (std::vector<std::string>{"https://shop.vnt.invalid/buy?user_id=77&sku=gold%20bars%26x%3D1&product_id=102&redirect_url=vnt%3A%2F%2Fshop"}));

  // A refusal is not reported as a failure: the player gets a low-priority toast, the view hears
  // nothing, and no address is opened.
  webAllowed = false;
  calls.clear();
  // Forgets the address opened above, so that the check for an empty list speaks for this attempt
  // alone.
  Engine::ExternalBrowser::Reset();
  task = presenter->BuyProductExternalPurchaseAsync(product, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(calls, (Lines{"toast ShopPresenter_ExternalPurchaseNotAllowed"}));
  ASSERT_EQ(listener->toasts.size(), 1u);
  EXPECT_EQ(listener->toasts[0].priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());

  // When the check itself fails, the view is told of the failure and no toast appears, unlike a
  // plain refusal.
  country->answer = [](const auto&) {
    return Engine::Task<bool>::FromException(std::make_exception_ptr(Engine::InvalidOperationException("offline")));
  };
  calls.clear();
  task = presenter->BuyProductExternalPurchaseAsync(product, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(calls, (Lines{"external failed"}));

  // Opening the shop without a product leaves out the sku and product id but keeps the user and
  // the return address. It works even though the country check is still scripted to fail.
  presenter->OpenExternalShop();
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(),
            (std::vector<std::string>{"https://shop.vnt.invalid/buy?user_id=77&redirect_url=vnt%3A%2F%2Fshop"}));
}

// Changes that arrive during a load are remembered as a single pending reload, so one change and
// two changes both end with two pack requests: the running load and one more.
TEST_F(ShopPresenterTest, ConfigurationChangesDuringALoadGiveExactlyOneMoreLoad) {
  remote->order = "";
  for (int changes : {1, 2}) {
    SCOPED_TRACE(changes);
    // A completion source can be completed only once, so each pass needs its own. It holds the
    // first load inside store initialisation while the other calls are made.
    Engine::TaskCompletionSource<bool> initialized;
    store->initialize = [&] { return initialized.Task(); };
    packs->calls = 0;
    auto first = presenter->LoadDataAsync(ShopLocation::Unset);
    auto meanwhile = presenter->LoadDataAsync(ShopLocation::Free);
    EXPECT_TRUE(meanwhile.IsCompleted()) << "a load asked during a load is dropped";
    for (int i = 0; i < changes; ++i) bus->Publish(Orvex::Core::RemoteConfigChangedMessage{});
    // Replaced before the first load is released, because the follow-up load also initialises the
    // store and may start as soon as the result is set.
    store->initialize = [] { return Engine::Task<bool>::FromResult(true); };
    initialized.TrySetResult(true);
    ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_EQ(packs->calls, 2);
  }
  // Idle: a change starts a load at once.
  packs->calls = 0;
  bus->Publish(Orvex::Core::RemoteConfigChangedMessage{});
  // A load started by the message gives the test no task to wait for, so a couple of frames are
  // run instead.
  engine.RunFrames(2);
  EXPECT_EQ(packs->calls, 1);
}

// Gold bars need a connected store, so their presence after the failure shows that the earlier
// state is used for choosing sections as well as reported to the view.
TEST_F(ShopPresenterTest, AFailedStoreInitialisationKeepsTheLastConnectionState) {
  remote->shop->Add("goldbars", Value(Section(true)));
  remote->order = "0";
  Load();
  EXPECT_EQ(calls.back(), "connected yes");
  store->initialize = [] {
    return Engine::Task<bool>::FromException(std::make_exception_ptr(Engine::InvalidOperationException("store down")));
  };
  calls.clear();
  Load();
  EXPECT_EQ(calls, (Lines{"reuse", "GoldBars 0 []", "loaded", "connected yes"}));
}

// The second entry gives free the number 4. Packs has text that is not a number, and energy and
// gold bars have no entry. These three are reported with 0 but come after 4, keeping their key
// order, so the reported number is not what places them.
TEST_F(ShopPresenterTest, BadOrderEntriesSortLastAndBadShapesFailTheLoadWithoutBlockingTheNext) {
  remote->shop->Add("packs", Value(Section(true)));
  remote->shop->Add("free", Value(Section(true)));
  remote->shop->Add("energy", Value(Section(true)));
  remote->shop->Add("goldbars", Value(Section(true)));
  remote->order = "x, 4";  // packs: no integer; energy and gold bars: no entry
  Load();
  EXPECT_EQ(calls, (Lines{"reuse", "Free 4 []", "Packs 0 []", "Energy 0 []", "GoldBars 0 []", "loaded", "connected yes"}));

  // A section of the wrong type: the view keeps what it shows and hears of the failure.
  remote->shop->Set("energy", Value("on"));
  calls.clear();
  Load();
  // There is no "reuse" line: the bad section is found before the view is told to clear itself.
  EXPECT_EQ(calls, (Lines{"load failed"}));

  remote->shop->Remove("energy");
  calls.clear();
  Load();
  EXPECT_EQ(calls.front(), "reuse") << "the failed load left no flag behind";
}

// The same message is published twice, with an unbind in between, and a single scroll is expected.
// An unbound presenter must no longer pass deep links to the view.
TEST_F(ShopPresenterTest, ADeepLinkScrollsTheBoundView) {
  DeepLinkToStoreMessage message;
  message.location = ShopLocation::Energy;
  bus->Publish(message);
  presenter->Unbind();
  bus->Publish(message);
  EXPECT_EQ(calls, (Lines{"scroll Energy"}));
}

}  // namespace
}  // namespace VNT::Shop

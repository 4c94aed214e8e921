/*
 * Runs the shop's cell views inside a test engine and checks what a player would see and trigger:
 * visibility, buttons, purchase callbacks, toasts and names. A shared fixture fills the global
 * dependency container with in-memory services before each test and empties it afterwards; tests
 * steer those services through their public fields and read back what they recorded. Cells are
 * built on an inactive object, wired, and then switched on, because waking already relies on the
 * wired fields. After that a test calls Configure and moves time on by hand through
 * UpdateTimestamp, running engine frames where the work is put off to a later frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/economy/data/EconomyModels.h"
#include "framework/services/memory/RefSprite.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/shop/presentation/ShopCells.h"
#include "game/shop/tests/ShopScreenTestSupport.h"

namespace VNT::Shop {
namespace {

using namespace Testing;
using namespace Orvex::Economy;

// Answers the store calls at once with completed tasks. A purchase yields an empty reference list,
// so the tests judge purchases by the callbacks the cell makes, not by what the store hands out.
class Store final : public IStoreProvider {
 public:
  // Empty at first, so GetStoreProduct finds nothing until a test fills the list. It can be
  // changed between two Configure calls to move a product from unknown to sold.
  std::vector<std::int64_t> known;
  Engine::Task<bool> InitializeIfNeededAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserEntityReferenceList> InitiatePurchaseAsync(std::int64_t) override {
    return Engine::Task<UserEntityReferenceList>::FromResult(UserEntityReferenceList{});
  }
  bool IsPurchasingAvailable() const override { return true; }
  // Null means the store does not sell the product. A known id gets a new blank product on each
  // call, so a caller learns only that it exists, not a price or title.
  Engine::StoreProductPtr GetStoreProduct(std::int64_t productId) const override {
    for (auto id : known)
      if (id == productId) return std::make_shared<Engine::StoreProduct>();
    return nullptr;
  }
};

class RemoteVariables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::string background;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  // Both the name and the requested type must match, otherwise the variable counts as undefined.
  // The result points at the member itself, so it stays valid only as long as this object does,
  // and a later assignment to background shows through it.
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "ShopExternal.Background" && type == Engine::TypeOf<std::string>() ? &background : nullptr;
  }
};

// Notes every requested URL and completes with null, so a test can prove that a picture was or was
// not asked for without loading one. Both methods write to the same list, in call order.
class Pictures final : public Orvex::Services::IRemoteTextureDataSource {
 public:
  std::vector<std::string> asked;
  Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>> GetSpriteReferenceAsync(std::string url) override {
    asked.push_back(url);
    return Engine::Task<std::shared_ptr<Orvex::Services::RefSprite>>::FromResult(nullptr);
  }
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) override {
    asked.push_back(url);
    return Engine::Task<std::shared_ptr<Engine::Texture2D>>::FromResult(nullptr);
  }
};

class ShopCellsTest : public ::testing::Test {
 protected:
  // Members are initialized before this body runs, so the services declared further down already
  // exist when they are registered. Clearing first drops whatever an earlier user of the
  // process-wide container left in it.
  ShopCellsTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<IStoreProvider>(store);
    container.RegisterSingleton<IUserBalances>(balances);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(pictures);
    // Toasts sent over the bus end up in the recorder, which is how the tests see what a refused
    // tap tells the player.
    bus->Subscribe(recorder);
    for (std::int64_t id : {1, 2, 30}) {
      auto currency = std::make_shared<CurrencyViewModel>();
      currency->id = id;
      currency->definition = std::make_shared<CurrencyDefinition>();
      currency->definition->format = "{0}";
      // Only currency 30 has a replenishment maximum. Its 4 matches the four steps of the
      // multistep test, where claims used are the maximum minus the balance.
      currency->settings.replenishmentMaximum = id == 30 ? 4 : 0;
      currencies->Add(id, currency);
    }
    auto gold = std::make_shared<Balance>(5, 1);
    // 1000 covers the 250 that Priced asks for, so a tap on a currency button passes its balance
    // check.
    gold->amount = 1000;
    cache->AddOrUpdate("Balance", std::make_shared<std::vector<BalancePtr>>(std::vector<BalancePtr>{gold}),
                       std::chrono::hours(1));
  }
  // Runs before the members are destroyed, so the container lets go of the services first and the
  // next test cannot resolve them.
  ~ShopCellsTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<Orvex::Economy::ProductBindableView> Bindable(Engine::GameObject* parent) {
    return Make<Orvex::Economy::ProductBindableView>("Bindable", parent);
  }

  // A purchasable cell with `buttons` currency buttons, an app-store and an outside-shop button.
  template <class TCell = BaseShopPackProductView>
  std::shared_ptr<TCell> Purchasable(int buttons, const std::function<void(TCell&)>& more = {}) {
    // The object stays inactive while its fields are set, so the component does not wake with
    // missing buttons or a missing bindable view.
    root = Inactive("Cell");
    auto cell = root->AddComponent<TCell>();
    // The cell receives a raw pointer and the returned shared pointer ends with this statement, so
    // the parent object has to keep the view alive.
    cell->_bindableView = Bindable(root.get()).get();
    for (int i = 0; i < buttons; ++i) {
      // Buttons are appended and never cleared here. A test that builds a second cell must clear
      // the list first, or index 0 still means the first cell's button.
      currencyButtons.push_back(Button("Currency" + std::to_string(i), root.get()));
      cell->_currencyButtons.emplace_back(currencyButtons.back().get());
    }
    iap = Button("Store", root.get());
    external = Button("Outside", root.get());
    cell->_iapButton = iap.get();
    cell->_externalPurchaseButton = external.get();
    // The last chance to change the cell before it is switched on. A test can wire extra fields
    // here, or move root under an inactive section, in which case SetActive(true) below does not
    // wake the cell yet.
    if (more) more(*cell);
    root->SetActive(true);
    return cell;
  }

  // Adds a single price to the product: price id 901, amount 250, currency 1. The price id is what
  // the virtual purchase callback receives, hence "virtual 901 70" for product 70.
  ProductViewModelPtr Priced(std::int64_t id) {
    auto product = Product(id);
    product->prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>(
        std::vector<ProductViewModel::PriceViewModel>{{.id = 901, .amount = 250, .currency = currencies->GetByIdentifier(1)}});
    return product;
  }

  // Each call builds a new object with the same id 77 and currency 30, so passing it to
  // AddOrUpdateBalance reads as a new amount for one balance, not as a second balance.
  std::shared_ptr<BalanceViewModel> VideoBalance(std::int64_t amount) {
    auto balance = std::make_shared<BalanceViewModel>(77, currencies->GetByIdentifier(30));
    balance->amount = amount;
    return balance;
  }

  // Declared first so that it is built before, and destroyed after, the game objects and services
  // held by the members below.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<CurrencyViewModelCollection> currencies = std::make_shared<CurrencyViewModelCollection>();
  std::shared_ptr<Store> store = std::make_shared<Store>();
  std::shared_ptr<UserBalances> balances = std::make_shared<UserBalances>();
  std::shared_ptr<RemoteVariables> remote = std::make_shared<RemoteVariables>();
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  // Holds the hierarchy under test. Building another cell replaces it, which drops this reference
  // to the earlier one.
  std::shared_ptr<Engine::GameObject> root;
  std::vector<std::shared_ptr<UI::BaseButton>> currencyButtons;
  std::shared_ptr<UI::BaseButton> iap, external;
};

// Both ends of the window are exclusive: with 2'000 to 2'600 the promotion shows at 2'001 and
// 2'599 but not at 2'000 or 2'600. Outside it the cell hides, unless an original product can take
// its place.
TEST_F(ShopCellsTest, APromotionWindowShowsTheCellStrictlyInsideItAndFallsBackToTheOriginalProduct) {
  // Starts at 1'000, before either window opens, so Configure runs while the promotion is still to
  // come.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixSeconds(1'000, Engine::DateTimeKind::Utc));
  struct Step {
    std::int64_t now;
    bool active;
    std::int64_t bound;  // the product id the cell shows
  };
  struct Case {
    const char* name;
    std::int64_t start, end;
    bool withOriginal;
    std::vector<Step> steps;
    // Expected number of onVisibilityChanged calls over the whole case, which catches repeated
    // notifications that the separate steps would miss.
    int changes;
  };
  // Without an original the count is 3: hidden before the start, shown at 2'001, hidden at 2'600.
  // With one, the cell only swaps product 50 for 49 and stays active, so it is 0. A start and end
  // of 0 mean no window, and the product shows at any time.
  const Case cases[] = {
      {"no original", 2'000, 2'600, false, {{2'000, false, 0}, {2'001, true, 50}, {2'599, true, 50}, {2'600, false, 50}}, 3},
      {"original", 2'000, 2'600, true, {{2'001, true, 50}, {2'600, true, 49}, {3'000, true, 49}}, 0},
      {"no window", 0, 0, false, {{2'000, true, 50}, {9'999, true, 50}}, 0},
  };
  for (const Case& c : cases) {
    auto cell = Purchasable(0);
    auto product = Priced(50);
    auto promotion = product->definition->metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>();
    promotion->startTimestamp = c.start;
    promotion->endTimestamp = c.end;
    auto original = Priced(49);
    if (c.withOriginal) promotion->originalProduct = original;
    int changes = 0;
    // The handler refers to locals of this iteration, so the cell may only be driven inside it.
    // Capturing the shared pointer by reference also keeps the cell from owning itself through its
    // own event.
    cell->onVisibilityChanged.Add([&changes, &cell](Engine::GameObject* object) {
      EXPECT_EQ(object, cell->GetGameObject());
      ++changes;
    });
    cell->Configure(product, {}, {}, {});
    engine.RunFrames(1);
    for (const Step& step : c.steps) {
      // The device clock and the timestamp argument move together, so code that reads either one
      // sees the same moment.
      clock.Set(Engine::DateTime::FromUnixSeconds(step.now, Engine::DateTimeKind::Utc));
      cell->UpdateTimestamp(step.now);
      EXPECT_EQ(cell->GetGameObject()->ActiveSelf(), step.active) << c.name << " at " << step.now;
      auto* bound = cell->_bindableView->model.get();
      // A bound id of 0 skips the model check, as at 2'000, before the promotion has been shown.
      // The step at 2'600 without an original still expects 50, because hiding the cell does not
      // unbind its model.
      if (step.bound != 0) {
        ASSERT_TRUE(bound) << c.name;
        EXPECT_EQ(bound->id, step.bound) << c.name << " at " << step.now;
      }
    }
    EXPECT_EQ(changes, c.changes) << c.name;
  }
}

TEST_F(ShopCellsTest, ARemotePictureKeepsTheCellHiddenUntilItIsCachedThenShowsItOnce) {
  auto cell = Purchasable(0);
  auto product = Priced(60);
  auto visual = product->definition->metadata.GetOrCreateMetadata<ProductDefinitionVisualDataMetadata>();
  visual->remoteTextureUrl = "https://cdn.invalid/pack.png";
  int changes = 0;
  cell->onVisibilityChanged.Add([&changes](Engine::GameObject*) { ++changes; });
  cell->Configure(product, {}, {}, {});
  cell->UpdateTimestamp(1);
  // A second update with nothing new must not notify again: the count below stays at 1, and the
  // model stays unbound while the picture is missing.
  cell->UpdateTimestamp(2);
  EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(cell->_bindableView->model);
  // The picture source always completes with null, so the test puts the sprite into the metadata
  // itself. The cell picks it up on its next UpdateTimestamp, which binds the product and shows
  // the cell.
  visual->cachedRemoteSprite = Engine::Sprite::Create({});
  cell->UpdateTimestamp(3);
  EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(cell->_bindableView->model);
  EXPECT_EQ(cell->_bindableView->model->id, 60);
  cell->UpdateTimestamp(4);
  EXPECT_EQ(changes, 2);
  // Configured with the picture already cached: shown at once, never hidden by it.
  cell->Configure(product, {}, {}, {});
  cell->UpdateTimestamp(5);
  EXPECT_TRUE(cell->GetGameObject()->ActiveSelf());
  EXPECT_EQ(changes, 2);
}

// Buttons are matched to prices by position, and those without a price are switched off. With two
// buttons and one price, the first carries currency 1 and amount 250 and the second disappears.
TEST_F(ShopCellsTest, CurrencyButtonsFollowThePricesAndAPassingClickBuysWithTheCellsRectangle) {
  auto cell = Purchasable(2);
  auto product = Priced(70);
  std::vector<std::string> calls;
  cell->Configure(
      product,
      [&](std::int64_t priceId, Engine::RectTransform* origin, ProductViewModelPtr bought) {
        // The origin handed to the callback must be the cell's own rectangle, not that of the
        // tapped button.
        EXPECT_EQ(origin, &cell->rectTransform());
        calls.push_back("virtual " + std::to_string(priceId) + " " + std::to_string(bought->id));
      },
      [&](Engine::RectTransform* origin, ProductViewModelPtr bought) { calls.push_back("store " + std::to_string(bought->id)); },
      [&](Engine::RectTransform* origin, ProductViewModelPtr bought) { calls.push_back("outside " + std::to_string(bought->id)); });
  EXPECT_TRUE(currencyButtons[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(currencyButtons[0]->validation(), UI::BaseButton::OnClickValidation::Currency);
  EXPECT_EQ(currencyButtons[0]->currencyId(), 1);
  EXPECT_EQ(currencyButtons[0]->amount(), 250);
  EXPECT_FALSE(currencyButtons[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(iap->GetGameObject()->ActiveSelf()) << "no app-store metadata";
  EXPECT_FALSE(external->GetGameObject()->ActiveSelf());
  Tap(*currencyButtons[0]);
  EXPECT_EQ(calls, std::vector<std::string>{"virtual 901 70"});

  // Sold outside and in a store that does not know it: the store button explains on tap.
  product->hasExternalAppPurchase = true;
  // The app-store button appears because of this flag alone. Since the store's list is still
  // empty, it is visible but not interactable, and a tap on it raises a toast without starting a
  // purchase.
  product->definition->metadata.GetOrCreateMetadata<ProductDefinitionIAPMetadata>()->isIAP = true;
  // Configuring again replaces the earlier callbacks, so from here on only the outside purchase
  // has a handler.
  cell->Configure(product, {}, {}, [&](Engine::RectTransform*, ProductViewModelPtr bought) {
    calls.push_back("outside " + std::to_string(bought->id));
  });
  EXPECT_TRUE(external->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(iap->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(iap->interactable());
  Tap(*iap);
  EXPECT_EQ(recorder->toasts, std::vector<std::string>{"Shop/Button_Unavailable"});
  Tap(*external);
  EXPECT_EQ(calls.back(), "outside 70");
  // Now the store knows product 70, and configuring the same product again is enough to make its
  // button interactable.
  store->known = {70};
  cell->Configure(product, {}, {}, {});
  EXPECT_TRUE(iap->interactable());
}

// Waking switches the purchase buttons off as a starting state. That must not undo a Configure
// call that came first, so both orders are checked.
TEST_F(ShopCellsTest, ACellConfiguredBeforeItWakesKeepsItsPriceButtonsAndAFreshOneStartsWithThemOff) {
  // The shop fills a section's first cell while the section is off: the cell wakes when it turns on.
  auto section = Inactive("Section");
  // Moving root under the inactive section keeps the cell asleep even though Purchasable switches
  // root on.
  auto cell = Purchasable<BaseShopPackProductView>(2, [&](BaseShopPackProductView&) { root->SetParent(section.get()); });
  cell->Configure(Priced(70), {}, {}, {});
  // The cell wakes here, after Configure. The priced button has to stay on and the spare one off.
  section->SetActive(true);
  EXPECT_TRUE(currencyButtons[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(currencyButtons[1]->GetGameObject()->ActiveSelf());

  // Without this, index 0 below would still be the first cell's button, which is on.
  currencyButtons.clear();
  Purchasable(1);
  EXPECT_FALSE(currencyButtons[0]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(iap->GetGameObject()->ActiveSelf());
}

TEST_F(ShopCellsTest, ACellConfiguredBeforeItWakesOffersTheAppStoreButtonTheStoreKnows) {
  // The section's first cell is configured before it wakes, so before the store reaches it: its
  // store button must still be the one the store sells (the gold bars' first cell among them).
  store->known = {70};
  auto section = Inactive("Section");
  auto cell = Purchasable<BaseShopPackProductView>(1, [&](BaseShopPackProductView&) { root->SetParent(section.get()); });
  auto product = Priced(70);
  product->definition->metadata.GetOrCreateMetadata<ProductDefinitionIAPMetadata>()->isIAP = true;
  std::vector<std::string> calls;
  cell->Configure(product, {}, [&](Engine::RectTransform*, ProductViewModelPtr bought) { calls.push_back("store " + std::to_string(bought->id)); },
                  {});
  section->SetActive(true);
  EXPECT_TRUE(iap->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(iap->interactable()) << "the store sells it";
  // The same tap on a product the store does not know ends in a toast. Here it must reach the
  // store callback and leave the toast list empty.
  Tap(*iap);
  EXPECT_EQ(calls, std::vector<std::string>{"store 70"});
  EXPECT_TRUE(recorder->toasts.empty());
}

TEST_F(ShopCellsTest, AProductTrackCellLinksToTheTrackOfItsCurrencyAsA32BitId) {
  // By the time this callback runs, root already points at the new cell's object, so the link
  // button and the promotion view become its children.
  auto cell = Purchasable<BaseShopProductTrackView>(1, [this](BaseShopProductTrackView& track) {
    track._baseDeeplinkButton = Make<Orvex::Presentation::BaseDeeplinkButton>("Track", root.get()).get();
    track._productPromotionView = Make<ProductPromotionView>("Info", root.get()).get();
  });
  auto product = Priced(80);
  // The track id comes from the promotion metadata, not from the price, whose currency is 1. That
  // makes 22 in the link data proof of where the value was taken from.
  product->definition->metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>()->productTrackId = 22;
  cell->Configure(product, {}, {}, {});
  const auto& data = cell->_baseDeeplinkButton->data();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Count(), 1u);
  const auto& value = data->At("CurrencyIdentifier");
  // The stored kind is checked as well as the number: ids are 64-bit elsewhere in these tests, and
  // passing one through unchanged would store a different kind.
  EXPECT_EQ(value.Kind(), Orvex::Core::ValueKind::Int32);
  EXPECT_EQ(value.As<std::int32_t>(), 22);
  EXPECT_EQ(cell->_productPromotionView->product(), product);
}

// Steps are used up from the front. With a maximum of 4 and a balance of 1, three claims are
// spent, so the first three steps are done and the fourth can be played. With a balance of 4 none
// are spent, so the first is playable and the rest wait.
TEST_F(ShopCellsTest, MultistepStepsFollowTheClaimsLeftAndTheFreeCellPlaysFromOne) {
  root = Inactive("Multistep");
  std::vector<std::shared_ptr<BaseVideoButton>> videos;
  std::vector<std::shared_ptr<MultistepStepProductView>> steps;
  for (int i = 0; i < 4; ++i) {
    videos.push_back(Button<BaseVideoButton>("Video" + std::to_string(i), root.get()));
    steps.push_back(Make<MultistepStepProductView>("Step" + std::to_string(i), root.get(),
                                                   [&](MultistepStepProductView& step) { step._videoButton = videos.back().get(); }));
  }
  auto multistep = root->AddComponent<MultistepShopProductView>();
  multistep->_currency.identifier = 30;
  for (auto& step : steps) multistep->_stepViews.emplace_back(step.get());
  root->SetActive(true);
  balances->AddOrUpdateBalance(VideoBalance(1));
  for (int i = 0; i < 5; ++i) multistep->AddProduct(i, Product(700 + i), {});  // the fifth has no step: ignored
  // Reads each step from its video button: hidden means done, interactable means it can be played
  // now, and visible but not interactable means its turn has not come. Every word ends in a space,
  // including the last.
  const auto states = [&] {
    std::string out;
    for (const auto& video : videos)
      out += !video->GetGameObject()->ActiveSelf() ? "done " : video->interactable() ? "play " : "open ";
    return out;
  };
  EXPECT_EQ(states(), "done done done play ");
  // Step i takes product 700 + i, so the fourth holds 703. This also shows that the surplus
  // product 704 did not overwrite the last step.
  EXPECT_EQ(steps[3]->product()->id, 703);
  // No product is added again here: the steps have to follow the balance change by themselves.
  balances->AddOrUpdateBalance(VideoBalance(4));
  EXPECT_EQ(states(), "play open open open ");
  // The second step is visible but still waits for the first, so tapping it explains this with a
  // toast.
  Tap(*videos[1]);
  EXPECT_EQ(recorder->toasts, std::vector<std::string>{"Shop/Multistep_NotUnlocked"});

  auto watch = Button<BaseVideoButton>("Watch", root.get());
  auto free = Make<FreeShopProductView>("Free", root.get(), [&](FreeShopProductView& cell) {
    cell.currencyIdentifier.identifier = 30;
    cell._watchButton = watch.get();
  });
  // The free cell watches the same currency 30. It is configured once at 0 and must become
  // playable when the balance reaches 1, without another Configure.
  balances->AddOrUpdateBalance(VideoBalance(0));
  free->Configure(Product(710), {});
  EXPECT_FALSE(watch->interactable());
  balances->AddOrUpdateBalance(VideoBalance(1));
  EXPECT_TRUE(watch->interactable());
}

TEST_F(ShopCellsTest, TheRewardCellCountsItsPacksAndTheOutsideShopTakesOnlyAnHttpsBackground) {
  root = Inactive("Rewards");
  auto amount = Engine::GameObject::Create("Amount", root.get())->AddComponent<Engine::CanvasGroup>();
  auto text = Engine::GameObject::Create("Text", root.get())->AddComponent<Orvex::UI::UITextView>();
  auto reward = root->AddComponent<RewardsShopProductView>();
  reward->_amountCanvasGroup = amount.get();
  reward->_amountTextView = text.get();
  root->SetActive(true);
  // Two packs, 11 and 12, give the label "x2". Once 11 is removed a single pack is left, and the
  // count fades out through the canvas group's alpha while the cell itself stays active.
  reward->Configure({Product(303), {11, 12}}, nullptr, {});
  EXPECT_EQ(amount->alpha(), 1.0f);
  EXPECT_EQ(text->text(), "x2");
  EXPECT_EQ(reward->RemovePack(11), 1u);
  EXPECT_EQ(amount->alpha(), 0.0f);
  reward->UpdateTimestamp(5);  // never expires
  EXPECT_TRUE(reward->GetGameObject()->ActiveSelf());

  auto image = Make<Orvex::Services::RemoteImageView>("Background", root.get());
  auto outside = Make<ExternalShopProductView>("Outside", root.get(),
                                               [&](ExternalShopProductView& cell) { cell._backgroundImageView = image.get(); });
  // None of these values is an https address, so each must leave the image transparent and without
  // a sprite.
  for (const char* background : {"", "http://cdn.invalid/bg.png", "javascript:alert(1)"}) {
    remote->background = background;
    // Puts a sprite back before every round, so finding none afterwards proves that Configure
    // removed it and not that it was missing all along.
    image->SetSprite(Engine::Sprite::Create({}));
    outside->Configure();
    EXPECT_EQ(image->color(), Engine::Color(0, 0, 0, 0)) << background;
    EXPECT_FALSE(image->sprite()) << background;
  }
  // Checked before the https case, to show that the refused values never reached the picture
  // source at all.
  EXPECT_TRUE(pictures->asked.empty());
  remote->background = "https://cdn.invalid/bg.png";
  outside->Configure();
  // Gives the image view frames to issue its request. The exact comparison below also requires
  // that the address is asked for only once.
  engine.RunFrames(2);
  EXPECT_EQ(pictures->asked, std::vector<std::string>{"https://cdn.invalid/bg.png"});
}

TEST_F(ShopCellsTest, TheTemplatesCellNamesItsProductsFirstEntityAsItsKindShowsIt) {
  // The expected names come from the localization tables, so "Star Pack" depends on their English
  // text and not on a string set in this test.
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  auto packs = std::make_shared<Orvex::Content::PackViewModelCollection>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IPackViewModelCollection>(packs);
  auto pack = std::make_shared<Orvex::Content::PackViewModel>();
  pack->definition = std::make_shared<Orvex::Content::PackDefinition>();
  pack->definition->localizedName = Engine::LocalizedString("Content", "Pack_WalkOutPack");
  // Only pack 700 is known to the content. Entity 701 has no definition to look up and falls back
  // to the name it carries.
  packs->Add(700, pack);
  currencies->GetByIdentifier(1)->definition->localizedName = Engine::LocalizedString("Economy", "Currency_Coins");
  const auto entity = [](std::int64_t id, std::int32_t type, const char* name) {
    auto made = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
    made->id = id;
    made->typeId = type;
    made->name = name;
    return made;
  };
  struct Case {
    const char* what;
    std::vector<Orvex::Content::EntityReferenceViewModelPtr> entities;
    const char* name;  // none: no name shown
  };
  // Only the first entity counts: the pack followed by coins shows the pack. Its own name,
  // "WalkOutPack", differs from the expected "Star Pack", which proves that the definition's name
  // wins.
  const Case cases[] = {
      {"a pack by its definition's name", {entity(700, 1, "WalkOutPack"), entity(1, 8, "Coins")}, "Star Pack"},
      {"a currency by its definition's name", {entity(1, 8, "Coins")}, "Coins"},
      {"a pack the content does not know by its own name", {entity(701, 1, "OtherPack")}, "OtherPack"},
      {"a coin stack by its own name", {entity(9, 2, "GoldBarsHandful")}, "GoldBarsHandful"},
      {"no entity", {}, nullptr},
  };
  // The shop's cells are copies of the template's, as its pools make them: each copy names its
  // own product, the template none. The owned reward packs' cell names its pack as the product
  // cells name theirs.
  root = Inactive("Templates");
  // Unlike the templates' root, this section is active, so the copies placed in it wake while the
  // templates stay asleep. It also keeps the copies alive, since only raw pointers to them are
  // held below.
  auto section = Engine::GameObject::Create("Section");
  Engine::RectTransform::GetOrAdd(*section);
  // The two cells take different Configure arguments, so each entry wraps its own call and the
  // loop can treat them alike.
  struct Cell {
    const char* what;
    BaseShopProductView* cell;
    std::function<void(const ProductPtr&)> configure;
  };
  auto* packCell = Engine::Instantiate(*Templates::PurchasableCell<BaseShopPackProductView>("PackCell", root.get())->GetGameObject(),
                                   section.get())
                   ->GetComponent<BaseShopPackProductView>()
                   .get();
  auto* reward = Engine::Instantiate(*Templates::RewardCell(root.get())->GetGameObject(), section.get())
                     ->GetComponent<RewardsShopProductView>()
                     .get();
  const Cell cells[] = {
      {"a product cell", packCell, [packCell](const ProductPtr& product) { packCell->Configure(product, {}, {}, {}); }},
      {"the reward cell", reward, [reward](const ProductPtr& product) { reward->Configure({product, {603}}, product, {}); }},
  };
  for (const Cell& shown : cells) {
    ASSERT_TRUE(shown.cell->_bindableView.get()->_entityReferencesBindableView) << shown.what;
    auto* name = shown.cell->_bindableView.get()->_entityReferencesBindableView->GetGameObject();
    ASSERT_EQ(name->Name(), "Name") << shown.what;
    // A copy must refer to its own label. If the reference still led to the template's child,
    // configuring the copy would write into the template.
    ASSERT_TRUE(name->IsChildOf(shown.cell->GetGameObject())) << shown.what;
    for (const auto& c : cases) {
      // The same cell goes through all cases in turn, so each one must also replace the previous
      // name. The last, with no entity, has to hide a label that was just showing.
      auto product = Priced(5);
      product->entities = std::make_shared<std::vector<Orvex::Content::EntityReferenceViewModelPtr>>(c.entities);
      shown.configure(product);
      engine.RunFrames(1);  // bound at the end of the frame
      EXPECT_EQ(name->ActiveInHierarchy(), c.name != nullptr) << shown.what << ": " << c.what;
      if (c.name) {
        EXPECT_EQ(name->GetComponent<Orvex::UI::UITextView>()->text(), c.name) << shown.what << ": " << c.what;
      }
    }
  }
  // After all the copies have been configured, the templates' texts must still be blank, or later
  // copies would start out with another product's name.
  for (const auto& text : root->GetComponentsInChildren<Orvex::UI::UITextView>(true)) {
    EXPECT_EQ(text->text(), "");
  }
  // Localization is shared state outside the container, so the fixture's clean-up does not cover
  // it.
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Shop

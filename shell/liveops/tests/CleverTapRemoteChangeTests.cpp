// The marketing bridge's remote changes and in-app templates, against the recording marketing
// service, the loopback stand-in (its static image route) and a real navigation stack.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shell/liveops/CleverTapApplicationStateListener.h"
#include "shell/liveops/popups/LiveOpsCenterPopupView.h"
#include "shell/liveops/popups/LiveOpsCenterPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupView.h"
#include "shell/liveops/popups/LiveOpsPlayersPopupViewController.h"
#include "shell/liveops/popups/LiveOpsPopupTemplates.h"
#include "shell/liveops/popups/MarketingEventPlayerCollectionView.h"
#include "shell/liveops/tests/LiveOpsTestSupport.h"
#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "startup/liveops/RemoteConfigDictionaryVariableEventShop.h"
#include "startup/liveops/RemoteConfigDictionaryVariableShop.h"
#include "engine/base/Console.h"
#include "engine/content/AssetReader.h"
#include "engine/content/AssetRegistry.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/presentation/Tiers.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/core/config/RemoteConfigChangedMessage.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "framework/ui/components/UIRawImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"
#include "game/shop/presentation/ProductDefinitionVisualDataMetadata.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"

namespace VNT::LiveOps::Testing {
namespace {

// The popup's card reads, answering no cards.
class NoPlayerCards final : public Players::IPlayerGetAllAction {
 public:
  // The task is built from a ready result, so a popup that reads cards gets an empty list at once
  // and needs no route on the loopback server.
  Engine::Task<Players::PlayerList> ProcessAsync() override { return Engine::Task<Players::PlayerList>::FromResult(Players::PlayerList{}); }
};
// Pairs with NoPlayerCards: one answers the list of all cards, this one the user's own. With both
// empty, the players popup opens without card data, and its tests can look at texts, buttons and
// the stack alone.
class NoOwnedPlayerCards final : public Players::IUserPlayerGetAllWithContentAction {
 public:
  Engine::Task<Players::UserPlayerWithContentList> ProcessAsync() override {
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(Players::UserPlayerWithContentList{});
  }
};

using Engine::FakeCleverTapTemplateContext;
using Orvex::Core::Dictionary;
using Orvex::Economy::ProductViewModel;
using Orvex::Presentation::UINavigationController;
using Shop::ProductDefinitionPromotionMetadata;
using Shop::ProductDefinitionVisualDataMetadata;

// A 2x1 RGBA PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

// Counts the announcements the bridge sends on the default message bus. Start() sets the count
// back to zero once the first fetch is over, so a test's expected number covers just the changes
// it delivers itself.
class ChangeCounter final : public Orvex::Core::ISubscriber<Orvex::Core::RemoteConfigChangedMessage> {
 public:
  // The message's content is ignored; the tests care about how many announcements go out and when.
  void OnMessage(const Orvex::Core::RemoteConfigChangedMessage&) override { ++count; }
  int count = 0;
};

// The player holds no balances (the attribute push awaits them).
class NoBalances final : public Orvex::Actions::ScriptableActionOutput<Orvex::Economy::BalanceList>,
                         public Orvex::Economy::IBalanceGetAllAction {
 protected:
  // Gives a finished task with an empty list, so the code that awaits the balances goes on without
  // a server answer.
  Engine::Task<Orvex::Economy::BalanceList> GenerateOutputAsync() override {
    return Engine::Task<Orvex::Economy::BalanceList>::FromResult(Orvex::Economy::BalanceList{});
  }
};

// A popup screen whose root canvas the test supplies.
template <class TController>
class TestPopup : public TController {
 public:
  // The canvas fields belong to a base that depends on the template parameter, so they must be
  // reached through this->; without it the names would not be looked up in TController. Call it
  // while the object is still inactive if the controller needs the canvas when it wakes.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
};

// Makes a named child object with a RectTransform and puts the wanted component on it. Callers
// that keep just the raw pointer rely on the object tree to own the component, because the
// returned shared pointer is gone at the end of their statement.
template <class T>
std::shared_ptr<T> Child(Engine::GameObject& parent, const char* name) {
  auto object = Engine::GameObject::Create(name, &parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// Wires the listener to a fake marketing service. Members used but not declared here, such as
// engine, server, client, products, prefs and console, come from LiveOpsFixture. GoogleTest builds
// a new fixture for each test, so the fake, the counter and the two remote variables start fresh,
// while registrations in process-wide places are made in the constructor.
class CleverTapBridgeTest : public LiveOpsFixture {
 protected:
  // The body can hand out service and changes because their member initializers have already run.
  // Everything the listener may resolve is registered here, before Start() creates it.
  CleverTapBridgeTest() {
    Engine::CleverTap().Install(service);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ITier>(std::make_shared<Orvex::Content::Tier>());
    container.RegisterSingleton<Orvex::Core::IRequestFactory>(std::make_shared<Orvex::Core::ApiRequestFactory>());
    container.RegisterSingleton<Orvex::Economy::IBalanceGetAllAction>(std::make_shared<NoBalances>());
    // This is the real texture source over the fixture's client, not a stub. Image downloads
    // therefore reach the loopback server, which lets ImageRequests() count them and lets a test
    // inspect their headers.
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(
        std::make_shared<Orvex::Services::RemoteTextureDataSource>(client));
    container.RegisterSingleton<Players::IPlayerGetAllAction>(std::make_shared<NoPlayerCards>());
    container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(
        std::make_shared<NoOwnedPlayerCards>());
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<Players::UserPlayerViewModelMapper>(nullptr, nullptr, nullptr));
    Orvex::Core::MessageBus::Default()->Subscribe(changes);

    collection = std::make_shared<RemoteConfigCollection>();
    // The names tie three places together: Deliver() sets remote values under "Event" and "Shop",
    // and tests read the collection and the stored preferences by the same names. Renaming a
    // variable here alone would leave its delivered values without a home.
    collection->GetAll() = {Variable<RemoteConfigDictionaryVariableEventShop>("Event"),
                            Variable<RemoteConfigDictionaryVariableShop>("Shop")};
    // A single style named "Blue" is enough for the colour lookup: an entry with "color": "Blue"
    // must resolve to this very object, which a test checks by pointer.
    styles = std::make_shared<Orvex::Economy::StoreStyleDefinitionCollection>();
    blue = std::make_shared<Orvex::Economy::StoreStyleDefinition>();
    blue->colorName = "Blue";
    styles->GetAll().push_back(blue);

    templateFolder = std::filesystem::path(engine.PersistentPath()) / "clevertap-templates";
    std::filesystem::create_directories(templateFolder);
    // Binary mode keeps the image's line-break bytes from being translated on some platforms. kPng
    // was built with an explicit length of 71 because it contains zero bytes, so the whole image
    // is written, and each temporary stream closes its file at the end of the statement.
    std::ofstream(templateFolder / "background.png", std::ios::binary) << kPng;
    // The same bytes as background.png, but one folder up. A test that uses this file differs from
    // the working case by location alone, so a refusal can't be put down to a bad image.
    std::ofstream(std::filesystem::path(engine.PersistentPath()) / "outside.png", std::ios::binary) << kPng;
    service->SetTemplateFileFolder(templateFolder.string());
  }
  // Undoes the process-wide state a test leaves behind. Clearing the asset registry matters most
  // for the template fixture: its prefab factories capture the fixture's this pointer and would
  // dangle if a later test could still call them.
  ~CleverTapBridgeTest() override {
    Engine::CleverTap().Install(nullptr);
    UI::LiveOpsBackgroundSource::SetMarketingAssetFolder("");
    Engine::AssetRegistry::Clear();
  }

  // Names the variable by deserializing a small JSON object, for "Shop" {"variableName": "Shop"},
  // instead of setting a field. The name is pasted in unescaped, so it must not contain quotes or
  // backslashes.
  template <class T>
  static std::shared_ptr<T> Variable(const char* name) {
    auto variable = std::make_shared<T>();
    variable->Deserialize(Engine::AssetReader::Parse(std::string(R"({"variableName": ")") + name + "\"}", "test"));
    return variable;
  }

  // The listener, with the user loaded and the data load behind it.
  void Start() {
    // The order follows the application's life: the collections are assigned before the first
    // callback, the user is loaded after the start, and the data load is opened and closed last.
    // Until that load has ended, a change stores values without touching products, so tests that
    // expect overrides must deliver after Start().
    listener = Make<CleverTapApplicationStateListener>("clevertap");
    listener->_remoteConfigCollection = collection;
    listener->_storeStyleDefinitionCollection = styles;
    listener->OnApplicationWillStart();
    listener->OnApplicationDidStart();
    LoadUser(7);
    listener->OnApplicationWillLoadData();
    listener->OnApplicationDidLoadData();  // its fetch announces the values: one change already
    changes->count = 0;
  }

  // Registers a product with a bare definition, so any promotion or visual metadata found later
  // was put there by the bridge. The definition id is the product id plus 10000, for example 101
  // and 10101. Keeping the two apart shows which one a lookup or a log line used; the remote JSON
  // is keyed by the product id.
  std::shared_ptr<ProductViewModel> Product(std::int64_t id) {
    auto product = std::make_shared<ProductViewModel>();
    product->id = id;
    product->definition = std::make_shared<Orvex::Economy::ProductDefinition>();
    product->definition->id = id + 10000;
    products->Add(id, product);
    return product;
  }
  // Null means that no override has reached the product. Tests use this to tell an untouched
  // product from one whose entry was applied, so check for null before reading a field.
  static std::shared_ptr<ProductDefinitionPromotionMetadata> Promotion(const ProductViewModel& product) {
    return product.definition->metadata.GetMetadata<ProductDefinitionPromotionMetadata>();
  }
  static std::shared_ptr<ProductDefinitionVisualDataMetadata> Visual(const ProductViewModel& product) {
    return product.definition->metadata.GetMetadata<ProductDefinitionVisualDataMetadata>();
  }

  // The service now holds these values (JSON objects) and tells the client.
  void Deliver(const char* events, const char* shop) {
    // A null argument leaves that variable's remote value as it was; it does not clear it. Given
    // text is parsed into nested dictionaries and turned into the service's own value form, so the
    // bridge has to convert it back as it would a real delivery.
    if (events)
      service->SetRemoteValue("Event", Engine::CleverTapValue(RemoteConfigDictionaryVariable::ToServiceDictionary(
                                           *NestedDictionaryConverter::ReadDictionary(events))));
    if (shop)
      service->SetRemoteValue("Shop", Engine::CleverTapValue(RemoteConfigDictionaryVariable::ToServiceDictionary(
                                          *NestedDictionaryConverter::ReadDictionary(shop))));
    // Raised once, after both values are set. A delivery of events and shop together is therefore
    // one change for the client, and tests expect a single announcement for it.
    service->RaiseVariablesChanged();
  }

  // The parts are joined without a separator, so the base address has to end in a slash.
  // ImageRequests() compares against the path without a leading slash, "images/" plus the file
  // name.
  std::string ImageUrl(const std::string& file) const { return server.BaseUrl() + "images/" + file; }
  std::size_t ImageRequests(const std::string& file) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests())
      if (request.path == "images/" + file) ++count;
    return count;
  }
  std::vector<std::string> ErrorTexts() const { return console.Texts(Engine::LogType::Error); }
  // Looks for a part of a line, so a test can name the stable portion of a message and leave out
  // text that varies, such as a transport error.
  bool ErrorMentions(const std::string& text) const {
    for (const auto& line : ErrorTexts())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  // Exists before the constructor body runs, which installs it. The listener below stays null
  // until Start(), so a test must call that before using any listener callback.
  std::shared_ptr<Engine::FakeCleverTap> service = std::make_shared<Engine::FakeCleverTap>();
  std::shared_ptr<ChangeCounter> changes = std::make_shared<ChangeCounter>();
  std::shared_ptr<RemoteConfigCollection> collection;
  std::shared_ptr<Orvex::Economy::StoreStyleDefinitionCollection> styles;
  std::shared_ptr<Orvex::Economy::StoreStyleDefinition> blue;
  std::shared_ptr<CleverTapApplicationStateListener> listener;
  std::filesystem::path templateFolder;
};

// ---- Remote changes ------------------------------------------------------------------------------

TEST_F(CleverTapBridgeTest, AChangeDuringTheDataLoadStoresTheVariablesButLaysNoOverrides) {
  // The product exists before the change arrives, so missing metadata during the load means the
  // override was held back, not that the product was unknown.
  auto product = Product(1101);
  Start();
  // Start() has already closed one data load; this opens a second one, and the delivery below
  // falls inside it.
  listener->OnApplicationWillLoadData();
  Deliver(nullptr, R"({"promotions": {"products": {"1101": {"isBestBuy": true}}}})");

  // Count() sees top-level keys alone: the delivered object has one, "promotions", however deep
  // the rest is nested.
  const auto shop = collection->GetValue<std::shared_ptr<Dictionary>>("Shop");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->ContainsKey("promotions"));
  EXPECT_EQ(shop->Count(), 1u);
  EXPECT_TRUE(prefs->HasKey("Shop")) << "the value is stored";
  EXPECT_EQ(Promotion(*product), nullptr);
  EXPECT_EQ(changes->count, 0);

  listener->OnApplicationDidLoadData();  // its fetch brings the values again
  ASSERT_NE(Promotion(*product), nullptr);
  EXPECT_TRUE(Promotion(*product)->isBestBuy);
  EXPECT_EQ(changes->count, 1);
}

// Traced: event 15 gives 101 the start 1700000000 and the colour Blue. Event 16 has a shop but no
// products, so the walk ends and 103 in event 21 stays untouched. The shop sections follow: "free"
// marks 201, and "packs" moves the start of 101 to 1700000500 and adds an end. Fields a later
// entry leaves out, here the colour, keep their earlier value.
TEST_F(CleverTapBridgeTest, TheEventWalkStopsAtTheFirstShopWithoutProductsAndSectionsApplyLast) {
  auto first = Product(101);
  auto third = Product(103);
  auto section = Product(201);
  Start();
  Deliver(R"({
      "15": {"Shop": {"products": {"101": {"startTimestamp": 1700000000, "color": "Blue"}}}},
      "16": {"Shop": {"isEnabled": true}},
      "21": {"Shop": {"products": {"103": {"isBestBuy": true}}}}})",
          R"({"free": {"products": {"201": {"isMostPopular": true}}},
              "packs": {"products": {"101": {"startTimestamp": 1700000500, "endTimestamp": 1800000000}}}})");

  ASSERT_NE(Promotion(*first), nullptr);
  EXPECT_EQ(Promotion(*first)->startTimestamp, 1700000500) << "the section's data comes after the event's";
  EXPECT_EQ(Promotion(*first)->endTimestamp, 1800000000);
  EXPECT_EQ(Visual(*first)->colorDefinition, blue) << "the event's colour stays";
  EXPECT_EQ(Promotion(*third), nullptr) << "events after the shop without products are not visited";
  ASSERT_NE(Promotion(*section), nullptr);
  EXPECT_TRUE(Promotion(*section)->isMostPopular);
  // Four product entries in two variables were applied, yet subscribers hear of one change,
  // because the announcement belongs to the delivery and not to the product.
  EXPECT_EQ(changes->count, 1);
}

// Product 101 is registered, so its null metadata comes from the null entry and not from a failed
// lookup. Product 102 stands after it in the same map and shows that the loop goes on.
TEST_F(CleverTapBridgeTest, ANullProductEntryIsSkippedWithOneErrorAndTheChangeStillGoesOut) {
  auto skipped = Product(101);
  auto after = Product(102);
  Start();
  Deliver(R"({"15": {"Shop": {"products": {"101": null, "102": {"isBestBuy": true}}}}})", nullptr);

  EXPECT_EQ(Promotion(*skipped), nullptr);
  ASSERT_NE(Promotion(*after), nullptr);
  EXPECT_TRUE(Promotion(*after)->isBestBuy);
  EXPECT_EQ(changes->count, 1);
  EXPECT_TRUE(ErrorMentions("CleverTap product 101 has no settings"));
}

// Three outcomes in one map. 999 matches no product and is passed over. 101 has a start that is
// not a number: it keeps the isBestBuy flag but is not marked hasPromotion. 103 is read to its end
// and is marked. A maintainer who changes how entries are read must keep hasPromotion off for an
// entry that failed part way.
TEST_F(CleverTapBridgeTest, UnknownProductsAndAParseFailureDoNotStopTheOthers) {
  auto failing = Product(101);
  auto fine = Product(103);
  Start();
  Deliver(nullptr, R"({"packs": {"products": {"999": {"isBestBuy": true}, "101": {"isBestBuy": true, "startTimestamp": "soon"},
                                              "103": {"isMostPopular": true}}}})");
  ASSERT_NE(Promotion(*failing), nullptr);
  EXPECT_TRUE(Promotion(*failing)->isBestBuy);
  EXPECT_FALSE(Promotion(*failing)->hasPromotion);
  EXPECT_TRUE(Promotion(*fine)->hasPromotion);
  EXPECT_EQ(changes->count, 1);
}

// The listener groups products by image address. Both entries below carry the same address, so one
// request has to serve both products.
TEST_F(CleverTapBridgeTest, OneImageAddressIsDownloadedOnceAndEveryListedProductGetsIt) {
  auto a = Product(101);
  auto b = Product(102);
  Start();
  const std::string url = ImageUrl("banner-blue.png");
  // The raw-string pieces join to {"remoteTextureUrl": "<address>"}; the next line places that
  // object under both product ids.
  const std::string entry = R"({"remoteTextureUrl": ")" + url + R"("})";
  const std::string shop = R"({"packs": {"products": {"101": )" + entry + R"(, "102": )" + entry + "}}}";
  Deliver(nullptr, shop.c_str());
  // The download finishes some frames later, so the test pumps until the first product has its
  // sprite. The second is compared right away without another wait, which also requires that both
  // products receive it together.
  ASSERT_TRUE(engine.PumpUntil([&] { return Visual(*a)->cachedRemoteSprite != nullptr; }));

  EXPECT_EQ(Visual(*a)->cachedRemoteSprite, Visual(*b)->cachedRemoteSprite);
  EXPECT_EQ(Visual(*a)->cachedRemoteSprite->pixelsPerUnit(), 100.0f);
  EXPECT_EQ(ImageRequests("banner-blue.png"), 1u);
  for (const auto& request : server.Requests()) {
    if (request.path != "images/banner-blue.png") continue;
    EXPECT_FALSE(request.Header("Authorization").has_value()) << "no game-server headers go to an image host";
    EXPECT_FALSE(request.Header("X-Client-Id").has_value());
  }

  // A later change: the address was tried, so a product that joins it now gets no image this run.
  auto late = Product(103);
  const std::string again = R"({"packs": {"products": {"103": )" + entry + "}}}";
  // Product 103 is created after Start() and is still found, so products are looked up when the
  // change arrives and not collected beforehand.
  Deliver(nullptr, again.c_str());
  // A few frames give an unwanted second download the chance to start; checking the request count
  // straight away would prove little.
  engine.RunFrames(3);
  EXPECT_EQ(ImageRequests("banner-blue.png"), 1u);
  // The visual metadata itself exists, since the entry was applied; what is missing is the sprite
  // alone.
  EXPECT_EQ(Visual(*late)->cachedRemoteSprite, nullptr);
  // Two deliveries, two announcements: the sprite that arrived between them did not announce a
  // change of its own.
  EXPECT_EQ(changes->count, 2);
}

// A failed address counts as tried, just like a downloaded one. The second delivery repeats the
// same JSON and must cause neither a new request nor a sprite.
TEST_F(CleverTapBridgeTest, AFailedDownloadIsLoggedOnceAndNotTriedAgainThisRun) {
  auto a = Product(101);
  Start();
  const std::string url = ImageUrl("missing.png");
  const std::string shop = R"({"packs": {"products": {"101": {"remoteTextureUrl": ")" + url + R"("}}}})";
  Deliver(nullptr, shop.c_str());
  ASSERT_TRUE(engine.PumpUntil([&] { return ErrorMentions("CleverTap texture download failed"); }));

  // The line names the address, how many products wait for it and a sample with both ids: product
  // 101 has definition 10101. The comparison stops after "Error: " because what follows depends on
  // the failure.
  EXPECT_TRUE(ErrorMentions("CleverTap texture download failed with unexpected exception. RemoteTextureUrl: " + url +
                            " | AffectedProductCount: 1 | AffectedProductsSample: productId=101, definitionId=10101 | Error: "));
  EXPECT_EQ(Visual(*a)->cachedRemoteSprite, nullptr);
  Deliver(nullptr, shop.c_str());
  engine.RunFrames(3);
  EXPECT_EQ(ImageRequests("missing.png"), 1u);
}

// One address per product: plain http, two other schemes, and text that is no address. Different
// addresses keep the groups apart, so each rejected one reports its own line with a product count
// of 1.
TEST_F(CleverTapBridgeTest, OnlyHttpsImageAddressesAreFetched) {
  struct Case {
    const char* url;
    const char* product;
  };
  const Case cases[] = {{"http://cdn.invalid/banner.png", "101"}, {"ftp://cdn.invalid/banner.png", "102"},
                        {"file:///etc/passwd", "103"}, {"not an address", "104"}};
  // The products must exist before the delivery, since the expected error lines count the products
  // affected by each address.
  for (const auto& c : cases) Product(std::stoll(c.product));
  Start();
  std::string products;
  for (const auto& c : cases) {
    if (!products.empty()) products += ", ";
    products += std::string("\"") + c.product + R"(": {"remoteTextureUrl": ")" + c.url + R"("})";
  }
  // The joined string is a temporary that lives until the end of this statement, so its c_str()
  // stays valid for the whole call. Deliver() must not keep the pointer.
  Deliver(nullptr, ("{\"packs\": {\"products\": {" + products + "}}}").c_str());
  engine.RunFrames(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_TRUE(ErrorMentions(std::string("RemoteTextureUrl: ") + c.url + " | AffectedProductCount: 1"));
  }
  EXPECT_TRUE(ErrorMentions("Images must be downloaded over https: http://cdn.invalid/banner.png"));
  // Rejected images do not hold back the change itself: the overrides are laid and announced as
  // usual.
  EXPECT_EQ(changes->count, 1);
}

// ---- Templates -------------------------------------------------------------------------------------

class CleverTapTemplateTest : public CleverTapBridgeTest {
 protected:
  // Runs after the base constructor, so the container and the fake service are ready. It builds a
  // navigation stack with one root screen and prepares two popup links and an offer template,
  // which the listener receives later in StartWithTemplates().
  CleverTapTemplateTest() {
    auto object = Engine::GameObject::Create("Nav");
    // Kept inactive until the component has its view through SetTemplate; activated earlier, the
    // controller would wake without one.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto viewObject = Engine::GameObject::Create("View", object.get());
    auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
    stack = object->AddComponent<UINavigationController>();
    stack->SetTemplate(view, nullptr, {}, true);
    object->SetActive(true);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<UINavigationController>(stack);
    // The stack keeps its last screen: the popups open over a root screen, as over the main menu.
    auto root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
    auto rootScreen = root->AddComponent<TestPopup<Orvex::Presentation::UIViewController>>();
    rootScreen->Supply(root->AddComponent<Engine::Canvas>(), root->AddComponent<Engine::CanvasGroup>());
    stack->Add(rootScreen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);

    // The lambda is stored, not run: the popup object is built when the link is opened. Until then
    // centreView and playersView stay null, which tells a test whether a popup was ever created.
    centre = Definition("CenterPopup", [this] { return MakeCentrePopup(); });
    players = Definition("PlayersPopup", [this] { return MakePlayersPopup(); });
    offerTemplate = MakeOfferTemplate();
  }

  using Factory = std::function<std::shared_ptr<Engine::GameObject>()>;
  // The key must be the same in both places: the link names its screen by this key, and the
  // registry finds the factory under it. OverCurrentContext lays the popup over the root screen
  // instead of replacing it.
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> Definition(const std::string& key, Factory factory) {
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, std::move(factory));
    auto definition = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
    definition->viewControllerTemplate = key;
    definition->presentationMode = Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext;
    return definition;
  }

  // Builds what both popups share and returns the object still inactive. The caller then fills in
  // the fields of its own view and activates the object last, so the controller wakes with its
  // canvas, view, texts and button in place.
  template <class TController, class TView>
  std::pair<std::shared_ptr<Engine::GameObject>, std::shared_ptr<TView>> Popup(const char* name) {
    auto object = Engine::GameObject::Create(name);
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto canvas = object->AddComponent<Engine::Canvas>();
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto view = Child<TView>(*object, "View");
    view->_contentCanvasGroup = Child<Engine::CanvasGroup>(*view->GetGameObject(), "Content").get();
    view->_backgroundImageView = Child<Orvex::UI::UIRawImageView>(*view->GetGameObject(), "Background").get();
    auto controller = object->template AddComponent<TestPopup<TController>>();
    controller->Supply(canvas, group);
    controller->view = view;
    return {object, view};
  }

  // Called by the asset registry, not by tests. Each call replaces centreView, so tests see the
  // latest popup. The text and button are set before activation.
  std::shared_ptr<Engine::GameObject> MakeCentrePopup() {
    auto [object, view] = Popup<LiveOpsCenterPopupViewController, LiveOpsCenterPopupView>("CenterPopup");
    view->_ctaTextView = Child<Orvex::UI::UITextView>(*view->GetGameObject(), "CtaText").get();
    view->_ctaButton = Child<UI::BaseButton>(*view->GetGameObject(), "Cta").get();
    centreView = view;
    object->SetActive(true);
    return object;
  }
  // Follows the same steps as the centre popup with a title and subtitle added. The card
  // collection field is left unset, so tests on this popup cover texts, confirmation and dismissal
  // but not the cards.
  std::shared_ptr<Engine::GameObject> MakePlayersPopup() {
    auto [object, view] = Popup<LiveOpsPlayersPopupViewController, LiveOpsPlayersPopupView>("PlayersPopup");
    view->_titleTextView = Child<Orvex::UI::UITextView>(*view->GetGameObject(), "Title").get();
    view->_subtitleTextView = Child<Orvex::UI::UITextView>(*view->GetGameObject(), "Subtitle").get();
    view->_ctaTextView = Child<Orvex::UI::UITextView>(*view->GetGameObject(), "CtaText").get();
    view->_ctaButton = Child<Orvex::UI::UIButton>(*view->GetGameObject(), "Cta").get();
    playersView = view;
    object->SetActive(true);
    return object;
  }
  // Unlike the two factories above, this object is built once, up front, and left inactive. It
  // serves as the pattern the listener copies for an offer; the offer shown is a different object.
  std::shared_ptr<Shop::TriggeredOfferViewController> MakeOfferTemplate() {
    auto object = Engine::GameObject::Create("TriggeredOffer");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto view = Child<Shop::TriggeredOfferView>(*object, "View");
    auto controller = object->AddComponent<Shop::TriggeredOfferViewController>();
    controller->_view = view.get();
    return controller;
  }

  // The popups are handed over after Start(), which is early enough because no test presents a
  // template before this returns. Settle() then lets the root screen's own push finish, so a later
  // stack check starts from "Root" alone.
  void StartWithTemplates() {
    Start();
    listener->_liveOpsCenterPopupViewDeepLinkDefinition = centre;
    listener->_liveOpsPlayersViewControllerDeepLinkDefinition = players;
    listener->_triggeredOfferViewController = offerTemplate;
    Settle();
  }

  // The name decides which popup the listener opens. The context also records what the listener
  // reports back: times presented, times dismissed and the actions triggered.
  std::shared_ptr<FakeCleverTapTemplateContext> Context(const char* name) {
    return std::make_shared<FakeCleverTapTemplateContext>(name);
  }
  // Lists the object names from the root screen up to the top. An entry without a screen or object
  // becomes "?", so a broken stack fails the comparison with a readable list instead of a crash.
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& screen : stack->allViewControllers())
      names.push_back(screen && screen->GetGameObject() ? screen->GetGameObject()->Name() : "?");
    return names;
  }
  // Runs frames until the stack has carried out its queued changes.
  void Settle() {
    // Waits at most 240 frames and ignores whether the stack came to rest, so a stuck stack shows
    // in the checks that follow. The extra frame lets work due after the last stack change run.
    engine.RunUntil([&] { return !stack->isRoutineActive(); }, 240);
    engine.RunFrames(1);
  }
  // Null when the top screen is something else, such as the root, so a non-null check proves both
  // that a popup is on top and that it is an offer.
  std::shared_ptr<Shop::TriggeredOfferViewController> TopOffer() const {
    return std::dynamic_pointer_cast<Shop::TriggeredOfferViewController>(stack->topViewController());
  }

  std::shared_ptr<UINavigationController> stack;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> centre;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> players;
  std::shared_ptr<Shop::TriggeredOfferViewController> offerTemplate;
  std::shared_ptr<LiveOpsCenterPopupView> centreView;
  std::shared_ptr<LiveOpsPlayersPopupView> playersView;
};

// Three near misses: an unrelated name, a known name in lower case, which shows that the match is
// case-sensitive, and an empty name. The main menu is started first, so a missing popup can't be
// explained by an offer waiting for it.
TEST_F(CleverTapTemplateTest, AnUnknownTemplateIsOnlyMarkedPresented) {
  StartWithTemplates();
  listener->OnApplicationMainMenuStarted();
  for (const char* name : {"VNTSomethingElse", "vntcenterpopuptemplate", ""}) {
    SCOPED_TRACE(name);
    auto context = Context(name);
    service->PresentTemplate(context);
    EXPECT_EQ(context->presentedCount, 1);
    EXPECT_EQ(context->dismissedCount, 0);
    EXPECT_TRUE(context->triggeredActions.empty());
  }
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});
  EXPECT_EQ(centreView, nullptr);
}

// Follows one popup from presentation to dismissal. The click does nothing in the same call; the
// first frame triggers the action, the second takes the popup off the stack, and once the stack is
// idle the service has heard one dismissal. Changing the frame counts below changes what the test
// promises.
TEST_F(CleverTapTemplateTest, TheCentrePopupConfirmsAtTheEndOfTheFrameAndLeavesAFrameLater) {
  StartWithTemplates();
  auto context = Context("VNTCenterPopupTemplate");
  context->strings = {{"ConfirmButtonColor", "orange"}, {"ConfirmButtonText", "Get it"}};
  context->files = {{"BackgroundImage", (templateFolder / "background.png").string()}};
  service->PresentTemplate(context);
  EXPECT_EQ(context->presentedCount, 1);
  // Non-null right after PresentTemplate(), so the popup is built within that call; Settle() is
  // needed just for its place on the stack.
  ASSERT_NE(centreView, nullptr);
  Settle();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "CenterPopup"}));
  EXPECT_EQ(centreView->_ctaTextView->text(), "Get it");
  EXPECT_EQ(UI::LiveOpsBackgroundSource::MarketingAssetFolder(), templateFolder.string())
      << "template files are read only from the service's download folder";
  // The background is read from disk over some frames and the content stays hidden until then,
  // hence the wait on the alpha value.
  ASSERT_TRUE(engine.PumpUntil([&] { return centreView->_contentCanvasGroup->alpha() == 1.0f; }))
      << "the background from the template's file shows the content";

  centreView->_ctaButton->onClick.Raise();
  EXPECT_TRUE(context->triggeredActions.empty()) << "the action waits for the end of the frame";
  engine.RunFrames(1);
  EXPECT_EQ(context->triggeredActions, std::vector<std::string>{"ConfirmButtonAction"});
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "CenterPopup"})) << "removed only a frame later";
  engine.RunFrames(1);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"}) << "removed at the end of the next frame";
  ASSERT_TRUE(engine.RunUntil([&] { return !stack->isRoutineActive(); }, 120));
  // Extra frames after the removal, so that a second dismissal or a repeated action would show up
  // in the two counts below.
  engine.RunFrames(3);
  EXPECT_EQ(context->dismissedCount, 1) << "the popup's end reaches the service once";
  EXPECT_EQ(context->triggeredActions.size(), 1u);
}

// Without its background the popup has nothing to show, so it closes itself and reports one
// dismissal with no user input. The service still gets its answer and is not left waiting on an
// open template.
TEST_F(CleverTapTemplateTest, ABackgroundFileOutsideTheDownloadFolderIsNotReadAndEndsThePopup) {
  StartWithTemplates();
  auto context = Context("VNTCenterPopupTemplate");
  context->strings = {{"ConfirmButtonText", "Go"}};
  context->files = {{"BackgroundImage", (std::filesystem::path(engine.PersistentPath()) / "outside.png").string()}};
  service->PresentTemplate(context);
  ASSERT_NE(centreView, nullptr);
  ASSERT_TRUE(engine.RunUntil([&] { return context->dismissedCount > 0; }, 120));
  engine.RunFrames(3);
  EXPECT_EQ(context->dismissedCount, 1);
  // The view is held by the fixture, but its content object may be gone with the popup. An empty
  // reference is read as alpha 0, which passes; what must not be seen is content at full alpha.
  EXPECT_NE(centreView->_contentCanvasGroup.get() ? centreView->_contentCanvasGroup->alpha() : 0.0f, 1.0f);
}

// Uses the same two-frame rule as the centre popup: one frame after the click the action is out
// and both screens are still stacked, and one frame later the root is alone.
TEST_F(CleverTapTemplateTest, ThePlayersPopupTakesItsTextsAndConfirmsLikeTheCentrePopup) {
  StartWithTemplates();
  auto context = Context("VNTEventPlayersPopupTemplate");
  context->strings = {{"Title", "Week 3 stars"}, {"SubTitle", "Pick one"}, {"EventPlayers", "12, 7"}, {"ConfirmButtonText", "Open"}};
  context->files = {{"BackgroundImage", (templateFolder / "background.png").string()}};
  service->PresentTemplate(context);  // no "EventRarity" or "EventWave": both taken as 0
  ASSERT_NE(playersView, nullptr);
  EXPECT_EQ(context->presentedCount, 1);
  Settle();
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Root", "PlayersPopup"}));
  EXPECT_EQ(playersView->_titleTextView->text(), "Week 3 stars");
  EXPECT_EQ(playersView->_subtitleTextView->text(), "Pick one");
  EXPECT_EQ(playersView->_ctaTextView->text(), "Open");

  playersView->_ctaButton->onClick.Raise();
  engine.RunFrames(1);
  EXPECT_EQ(context->triggeredActions, std::vector<std::string>{"ConfirmButtonAction"});
  EXPECT_EQ(StackNames().size(), 2u);
  engine.RunFrames(1);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});
  ASSERT_TRUE(engine.RunUntil([&] { return !stack->isRoutineActive(); }, 120));
  engine.RunFrames(3);
  EXPECT_EQ(context->dismissedCount, 1);
}

// The context was not presented before, so no popup is there to close. The listener must still
// answer with a dismissal.
TEST_F(CleverTapTemplateTest, ATemplateClosedByTheServiceIsMarkedDismissed) {
  StartWithTemplates();
  auto context = Context("VNTTriggeredOfferTemplate");
  service->CloseTemplate(context);
  EXPECT_EQ(context->dismissedCount, 1);
}

// Covers the offer queue from end to end. Offers that arrive before the main menu or while it is
// paused are queued in order, and each start or resume releases one. With an empty queue and a
// running menu an offer is shown at once.
TEST_F(CleverTapTemplateTest, TriggeredOffersWaitForTheMainMenuOnePerStartOrResume) {
  StartWithTemplates();
  auto first = Context("VNTTriggeredOfferTemplate");
  // The fake keeps values by type: the product id is read as a long and the discount as an int.
  // Setting one in the wrong map would look like a missing value.
  first->longs = {{"ProductId", 8801}};
  first->ints = {{"DiscountPercentage", 40}};
  first->strings = {{"Message", "Today only"}};
  auto second = Context("VNTTriggeredOfferTemplate");  // no product, no discount
  service->PresentTemplate(first);
  service->PresentTemplate(second);
  EXPECT_EQ(first->presentedCount, 1) << "marked presented before it is on screen";
  EXPECT_EQ(second->presentedCount, 1);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});

  listener->OnApplicationMainMenuStarted();
  Settle();
  ASSERT_EQ(StackNames().size(), 2u);
  auto offer = TopOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer, offerTemplate) << "a new popup from the template";
  EXPECT_EQ(offer->productId(), 8801);
  EXPECT_EQ(offer->discountPercentage(), 40);
  EXPECT_EQ(offer->message(), "Today only");
  ASSERT_NE(offer->view(), nullptr);
  // The flag is the player's answer: true triggers "Confirm Action", false "Decline Action". The
  // answer goes to the context of the offer on screen and reaches the service within the call,
  // with no frame in between.
  offer->view()->Close(true);
  EXPECT_EQ(first->triggeredActions, std::vector<std::string>{"Confirm Action"});
  Settle();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});

  listener->OnApplicationMainMenuPaused();
  auto third = Context("VNTTriggeredOfferTemplate");
  service->PresentTemplate(third);  // during a replay: queued behind the second
  // Two offers are waiting now, the second and the third. The resume releases the older one, and
  // the stack holds the root and one popup.
  listener->OnApplicationMainMenuResumed();
  Settle();
  EXPECT_EQ(StackNames().size(), 2u) << "one offer per resume";
  offer = TopOffer();
  ASSERT_NE(offer, nullptr);
  // A value the service did not send stays absent instead of turning into 0, so an offer without a
  // product differs from one for product 0.
  EXPECT_FALSE(offer->productId().has_value());
  EXPECT_FALSE(offer->discountPercentage().has_value());
  // The offer's own context keeps the key in lower case and with a null value, so readers must
  // check for null as well as for the key.
  ASSERT_TRUE(offer->context()->ContainsKey("productid"));
  EXPECT_TRUE(offer->context()->At("productid").IsNull());
  offer->view()->Close(false);
  EXPECT_EQ(second->triggeredActions, std::vector<std::string>{"Decline Action"});
  EXPECT_TRUE(third->triggeredActions.empty());
  Settle();

  // A new pause and resume is what brings up the third offer; closing the second one did not.
  listener->OnApplicationMainMenuPaused();
  listener->OnApplicationMainMenuResumed();
  Settle();
  ASSERT_NE(TopOffer(), nullptr);
  TopOffer()->view()->Close(true);
  EXPECT_EQ(third->triggeredActions, std::vector<std::string>{"Confirm Action"});

  Settle();
  auto shownAtOnce = Context("VNTTriggeredOfferTemplate");
  service->PresentTemplate(shownAtOnce);  // the main menu runs: shown now
  Settle();
  ASSERT_NE(TopOffer(), nullptr);
  TopOffer()->view()->Close(false);
  EXPECT_EQ(shownAtOnce->triggeredActions, std::vector<std::string>{"Decline Action"});
}

// Without its popup template a triggered offer is not lost: one error line, and it shows once the
// template is there, whether it came while the main menu ran or waited in the queue.
TEST_F(CleverTapTemplateTest, ATriggeredOfferWithoutItsTemplateWaitsForTheNextMainMenu) {
  struct Case {
    const char* name;
    bool inMainMenu;
  };
  StartWithTemplates();
  // The first case runs with the main menu active and the second with the offer queued. The pause
  // at the end of the loop body puts the listener back outside the main menu, which the second
  // case depends on.
  for (const Case& c : {Case{"presented in the main menu", true}, Case{"queued until the main menu", false}}) {
    SCOPED_TRACE(c.name);
    listener->_triggeredOfferViewController = nullptr;
    auto context = Context("VNTTriggeredOfferTemplate");
    context->longs = {{"ProductId", 8801}};
    {
      // A capture of its own, hiding the fixture's console within this block, so the error line of
      // the first case is not counted again in the second.
      Engine::ConsoleCapture console;
      if (c.inMainMenu) listener->OnApplicationMainMenuStarted();
      EXPECT_NO_THROW(service->PresentTemplate(context));
      if (!c.inMainMenu) {
        EXPECT_NO_THROW(listener->OnApplicationMainMenuStarted());
      }
      Settle();
      std::vector<std::string> lines;
      // Other errors are filtered out, so the count of one covers the missing-template message
      // alone: one line per offer, whichever way it came.
      for (const auto& text : console.Texts(Engine::LogType::Error))
        if (text.find("triggered-offer") != std::string::npos) lines.push_back(text);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("No triggered-offer popup template"), std::string::npos) << lines[0];
    }
    EXPECT_EQ(context->presentedCount, 1);
    EXPECT_TRUE(context->triggeredActions.empty());
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});

    listener->_triggeredOfferViewController = offerTemplate;
    // Giving the template back shows nothing by itself; the kept offer comes up with the next
    // resume, like any other queued offer.
    listener->OnApplicationMainMenuPaused();
    listener->OnApplicationMainMenuResumed();
    Settle();
    auto offer = TopOffer();
    ASSERT_NE(offer, nullptr) << "the offer was kept for a later showing";
    EXPECT_EQ(offer->productId(), 8801);
    offer->view()->Close(true);
    EXPECT_EQ(context->triggeredActions, std::vector<std::string>{"Confirm Action"});
    Settle();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});
    listener->OnApplicationMainMenuPaused();
  }
}

// The popup template vnt gives the listener is the shop's popup, kept inactive under the listener:
// an offer shows a copy of it with the offer's context, and its close button declines the offer.
TEST_F(CleverTapTemplateTest, TheGivenPopupTemplateIsTheShopsPopupWhoseCloseButtonDeclines) {
  // Start() is used instead of StartWithTemplates(), so the template under test is the one handed
  // over below and not the fixture's hand-built one.
  Start();
  GiveTriggeredOfferTemplate(*listener);
  const auto given = listener->_triggeredOfferViewController;
  ASSERT_NE(given, nullptr);
  ASSERT_NE(given->GetGameObject(), nullptr);
  EXPECT_FALSE(given->GetGameObject()->ActiveSelf()) << "waits for a context before it wakes";
  EXPECT_TRUE(given->GetGameObject()->IsChildOf(listener->GetGameObject()));

  listener->OnApplicationMainMenuStarted();
  auto context = Context("VNTTriggeredOfferTemplate");
  context->longs = {{"ProductId", 8801}};
  service->PresentTemplate(context);
  Settle();
  auto offer = TopOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer, given);
  EXPECT_EQ(offer->productId(), 8801);
  EXPECT_FALSE(given->GetGameObject()->ActiveSelf()) << "the template itself stays asleep";
  ASSERT_NE(offer->view(), nullptr);
  // The copy must point at its own close button. If the reference still led to the template's
  // button, the click would act on a sleeping object and the shown offer would stay open.
  auto* close = offer->view()->_closeButton.get();
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->GetGameObject()->IsChildOf(offer->GetGameObject())) << "the copy's own button";
  EXPECT_TRUE(close->GetGameObject()->ActiveInHierarchy()) << "the copy woke with its context";
  // Closing by button counts as declining, so the service gets the same answer as from
  // Close(false).
  close->onClick.Raise();
  EXPECT_EQ(context->triggeredActions, std::vector<std::string>{"Decline Action"});
}

// The links vnt gives the listener open the module's own popup templates over the current screen,
// filled from the template; the confirm answers the service and the close button (which the
// service never hears of) takes the popup off; either way the service hears one dismissal.
TEST_F(CleverTapTemplateTest, TheGivenPopupLinksOpenTheModulesTemplatesClosedByConfirmOrClose) {
  struct Case {
    const char* templateName;
    const char* screen;
    bool confirm;
  };
  const Case cases[] = {
      {"VNTCenterPopupTemplate", kLiveOpsCenterPopupTemplate, true},
      {"VNTCenterPopupTemplate", kLiveOpsCenterPopupTemplate, false},
      {"VNTEventPlayersPopupTemplate", kLiveOpsPlayersPopupTemplate, true},
      {"VNTEventPlayersPopupTemplate", kLiveOpsPlayersPopupTemplate, false},
  };
  Start();
  // The links name their screens by template key, so the templates have to be registered before
  // the first presentation. Both calls replace what the fixture prepared in its constructor, whose
  // links are not given to the listener here.
  RegisterLiveOpsPopupTemplates();
  GiveLiveOpsPopupLinks(*listener);
  ASSERT_NE(listener->_liveOpsCenterPopupViewDeepLinkDefinition, nullptr);
  ASSERT_NE(listener->_liveOpsPlayersViewControllerDeepLinkDefinition, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.templateName) + (c.confirm ? " confirmed" : " closed"));
    auto context = Context(c.templateName);
    context->strings = {{"Title", "Week 3 stars"}, {"SubTitle", "Pick one"}, {"EventPlayers", "12, 7"},
                        {"ConfirmButtonText", "Open"}, {"ConfirmButtonColor", "orange"}};
    context->files = {{"BackgroundImage", (templateFolder / "background.png").string()}};
    service->PresentTemplate(context);
    Settle();
    ASSERT_EQ(StackNames(), (std::vector<std::string>{"Root", c.screen}));
    auto top = stack->topViewController();
    EXPECT_EQ(top->presentationMode, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
    // The two controllers have different view types. These three pointers hold what the rest of
    // the loop needs from either, so the confirm, close and dismissal checks are written once.
    UI::BaseLiveOpsView* view = nullptr;
    Orvex::UI::UIButton* confirm = nullptr;
    Orvex::UI::UITextView* confirmText = nullptr;
    if (auto centre = std::dynamic_pointer_cast<LiveOpsCenterPopupViewController>(top)) {
      auto* shown = centre->view.get();
      ASSERT_NE(shown, nullptr);
      view = shown;
      confirm = shown->_ctaButton.get();
      confirmText = shown->_ctaTextView.get();
      ASSERT_NE(shown->_ctaButton.get(), nullptr);
      EXPECT_EQ(shown->_ctaButton->_defaultColor, UI::BaseButton::ButtonColor::Orange) << "the kit button has every colour's look";
      EXPECT_NE(shown->_titleTextView.get(), nullptr);
      EXPECT_NE(shown->_descriptionTextView.get(), nullptr);
    } else {
      auto players = std::dynamic_pointer_cast<LiveOpsPlayersPopupViewController>(top);
      ASSERT_NE(players, nullptr);
      auto* shown = players->view.get();
      ASSERT_NE(shown, nullptr);
      view = shown;
      confirm = shown->_ctaButton.get();
      confirmText = shown->_ctaTextView.get();
      ASSERT_NE(shown->_titleTextView.get(), nullptr);
      EXPECT_EQ(shown->_titleTextView->text(), "Week 3 stars");
      ASSERT_NE(shown->_subtitleTextView.get(), nullptr);
      EXPECT_EQ(shown->_subtitleTextView->text(), "Pick one");
      EXPECT_NE(shown->_collectionView.get(), nullptr);
      EXPECT_NE(shown->_appearSequenceController, nullptr);
      EXPECT_NE(shown->_disappearSequenceController, nullptr);
    }
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirmText, nullptr);
    EXPECT_EQ(confirmText->text(), "Open");
    ASSERT_TRUE(view->GetGameObject()->IsChildOf(top->GetGameObject()) || view->GetGameObject() == top->GetGameObject());
    // Must come before the click: a popup whose background can't be read ends by itself, and its
    // dismissal could be mistaken for the result of the button.
    ASSERT_TRUE(engine.PumpUntil([&] { return view->_contentCanvasGroup->alpha() == 1.0f; }))
        << "the background from the template's file shows the content";

    if (c.confirm) {
      confirm->onClick.Raise();
    } else {
      // The close button is found by its object name, because the views checked here give no field
      // for it to this test. Renaming that object in the templates makes the lookup return null.
      Orvex::UI::UIButton* close = nullptr;
      for (const auto& button : top->GetGameObject()->GetComponentsInChildren<Orvex::UI::UIButton>())
        if (button->GetGameObject()->Name() == "Close") close = button.get();
      ASSERT_NE(close, nullptr);
      close->onClick.Raise();
    }
    // Waits for the stack to shrink instead of counting frames, since confirming and closing need
    // not take the same number.
    ASSERT_TRUE(engine.RunUntil([&] { return StackNames().size() == 1; }, 120));
    Settle();
    engine.RunFrames(3);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Root"});
    EXPECT_EQ(context->dismissedCount, 1);
    // The action list is what tells the two endings apart for the service: one
    // "ConfirmButtonAction" after a confirm, none after a close. The dismissal is the same in
    // both.
    EXPECT_EQ(context->triggeredActions, c.confirm ? std::vector<std::string>{"ConfirmButtonAction"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace VNT::LiveOps::Testing

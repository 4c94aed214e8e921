// The plain pack screens' assign step: what differs from the experience's (the product id handed
// through, the collection request sent also when empty, the screen removing itself, the video
// exchange of a named product) and its overlay screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/experience/tests/AssignTestSupport.h"
#include "game/packs/experience/tests/PackAssignFakes.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/PackAssignScreen.h"

namespace VNT::Packs {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using Type = Orvex::Content::VNTEntityType;
using L = Players::UserPlayer::Location;
using Destination = PackAssignViewModel::Destination;
using Orvex::CollectionView::IndexPath;

// Turns each callback into one line of heard, so a single comparison checks both which callbacks
// came and in what order. The entries themselves are kept as well: a test can change a destination
// on them and hand the same objects back to ProcessAsync.
class RecordingPlainView final : public Engine::Object, public IPackAssignView {
 public:
  Lines heard;
  PackAssignViewModelList list;
  PackAssignViewModelPtr watched;
  void DidLoadData(PackAssignViewModelList models, std::int64_t productId) override {
    // The count has to be written before the next statement moves the list away, since a
    // moved-from vector promises nothing about its size.
    heard.push_back("loaded " + std::to_string(models.size()) + " for product " + std::to_string(productId));
    list = std::move(models);
  }
  void DidWatchVideo(PackAssignViewModelPtr model, IndexPath indexPath) override {
    heard.push_back("watched at " + std::to_string(indexPath.row));
    watched = std::move(model);
  }
  void DidFailToWatchVideo() override { heard.push_back("video failed"); }
  void DidNotConfirmQuickSellDialog() override { heard.push_back("not confirmed"); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { heard.push_back("load failed"); }
};

class PlainAssignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Franchise 77 is made current before the presenter is built. The id comes back in the
    // expected request lines, such as PUT location 77 and PUT open 77 9100.
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 77;
    franchise->SetCurrent(current);
    presenter = std::make_shared<PackAssignPresenter>(bus, server.priceRows, server.players, server.quickSell, server.setLocation,
                                                      server.withContent, server.substitute, server.video,
                                                      std::make_shared<PackAssignViewModelMapper>(cards),
                                                      std::make_shared<KeepingReferenceMapper>(), server.open, franchise);
    presenter->Bind(view);
    bus->Subscribe(router);
    bus->Subscribe(heard);
    // A raw pointer into the server's log. It stays valid because the tests empty that vector in
    // place with clear() and because server, declared earlier, is destroyed after heard.
    heard->log = &server.log->lines;
  }
  // The bus is obtained from MessageBus::Default() and not built here, so both recorders are taken
  // off it by hand. Otherwise a later test could still reach the listeners of this one.
  void TearDown() override {
    presenter->Unbind();
    bus->Unsubscribe(router.get());
    bus->Unsubscribe(heard.get());
  }
  // Makes one player known in three places: as owned on the server, as a card for the mapper, and
  // as a row in the price list. The price is ten times the rating, so a player rated 66 must later
  // show a quick sell price of 660.
  void Draw(std::int64_t id, std::int32_t rating, L location = L::Unassigned) {
    server.Own(id);
    cards->cards[id] = DrawnCard{rating, Orvex::Content::Rarity::Normal, location, 0};
    server.Price(rating, Orvex::Content::Rarity::Normal, rating * 10);
  }

  // Declared first so that it is built before the other members and destroyed after them; the view
  // below is an engine object.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  AssignServer server;
  std::shared_ptr<DrawnCardMapper> cards = std::make_shared<DrawnCardMapper>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<PackAssignPresenter> presenter;
  std::shared_ptr<RecordingPlainView> view = std::make_shared<RecordingPlainView>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<AssignHeard> heard = std::make_shared<AssignHeard>();
};

TEST_F(PlainAssignTest, AListWithoutPlayersStillSendsTheCollectionRequestAndTheScreenRemovesItself) {
  // The router finds a screen by the name of its view interface, so a real PackAssignView is
  // registered under that name. The next test registers none, and the same removal is then
  // recorded with a question mark in place of the name.
  auto screen = std::make_shared<ViewScreen>();
  auto object = Engine::GameObject::Create("PackAssign");
  screen->shown = object->AddComponent<PackAssignView>();
  router->screens = {{"IPackAssignView", screen}};
  // Neither a coin stack nor an item is a player, so there is nothing to place in the collection.
  // That is what makes the location request below carry an empty list.
  presenter->LoadDataAsync({Granted(1, Type::CoinStack), Granted(2, Type::Item)}, 13).Forget();
  EXPECT_EQ(view->heard, (Lines{"loaded 2 for product 13"}));
  // Drops whatever loading wrote to the log, so the comparison below covers the requests of
  // ProcessAsync alone.
  server.log->lines.clear();
  presenter->ProcessAsync(view->list, std::make_shared<Orvex::Core::Dictionary>()).Forget();
  EXPECT_EQ(server.log->lines, (Lines{"PUT location 77 []"}));
  EXPECT_EQ(router->heard, (Lines{"remove IPackAssignView, animated"}));
  EXPECT_TRUE(heard->lines.empty()) << "no state request on the plain screens";
  Engine::DestroyImmediate(object.get());
}

TEST_F(PlainAssignTest, ChoicesAreCarriedOutAsInTheExperienceAndAFailureStillRemovesTheScreen) {
  Draw(5301, 80, L::Unassigned);
  Draw(5303, 70);
  Draw(5305, 60);
  // The entries go in with the lowest rating first, 60, 70, 80, and must come out as 5301, 5303,
  // 5305. The sorting matters for the next step: index 1 is player 5303, the one whose sale is
  // made to fail.
  presenter->LoadDataAsync({Granted(5305, Type::Player), Granted(5303, Type::Player), Granted(5301, Type::Player)}, 0).Forget();
  ASSERT_EQ(view->list.size(), 3u);
  EXPECT_EQ(view->list[0]->ViewModel->id, 5301) << "best first";
  view->list[1]->destination = Destination::QuickSell;
  server.log->lines.clear();
  server.log->failing = {"sell 5303"};
  presenter->ProcessAsync(view->list, nullptr).Forget();
  // Processing stops at a confirmation as soon as one entry is marked for quick sale. The alert
  // message carries only a builder, so its buttons exist once the builder has run on the recording
  // alert, and one is then pressed by its localization key.
  ASSERT_EQ(heard->alerts.size(), 1u);
  RecordingAlert alert;
  heard->alerts[0].builder(alert);
  alert.Tap("Pack_Assign/Assign_QuickSell_Alert_Confirm");
  // The sale is tried first and fails, yet the location request still goes out with the two
  // remaining players and the sold one is not in it.
  EXPECT_EQ(server.log->lines, (Lines{"sell 5303", "PUT location 77 [5301:2, 5305:2]"}))
      << "the failed sale publishes no reward request; the other sub-tasks go on";
  EXPECT_EQ(router->heard, (Lines{"remove ?, animated"}));
}

TEST_F(PlainAssignTest, TheVideoCellsProductIsBoughtWithItsPricesPlacementTogetherWithTheReads) {
  auto definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
  // The placement sits at the end of a chain: product, price, currency, definition. Each link has
  // to be filled in here for the request line to end in PackAssign.
  definition->placement = "PackAssign";
  auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
  currency->id = 31;
  currency->definition = definition;
  auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
  product->id = 483;
  product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  product->prices->push_back({4830, 1, currency});
  Draw(7001, 66);
  // Two grants follow each other. Watching the video yields pack 9100, and opening that pack
  // yields player 7001, the one Draw made known with rating 66.
  server.videoGrants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(
      std::vector<Orvex::Content::UserEntityReferencePtr>{Reference(9100, Type::Pack, 81)});
  server.packGrants->push_back(Reference(7001, Type::Player, 3007));

  presenter->WatchVideoAsync(product, IndexPath{0, 2, 2}, 4830, nullptr).Forget();
  // The purchase and the first two reads are started together. Opening the pack has to wait for
  // the purchase, because the pack's id is only known from its result, and the player data is read
  // again once the pack has been opened.
  EXPECT_EQ(server.log->lines, (Lines{"video 77 product 483 price 4830 at PackAssign", "read players", "read prices", "PUT open 77 9100",
                                      "read players with cards", "read players", "read prices"}));
  EXPECT_EQ(view->heard, (Lines{"watched at 2"}));
  EXPECT_EQ(view->watched->quickSellPrice, 660);

  server.log->lines.clear();
  view->heard.clear();
  // Price 999 is not among the product's prices, whose only id is 4830. The attempt ends before a
  // request is sent, and the view is told of the failure.
  presenter->WatchVideoAsync(product, IndexPath{0, 2, 2}, 999, nullptr).Forget();
  EXPECT_TRUE(server.log->lines.empty()) << "a price the product does not have";
  EXPECT_EQ(view->heard, (Lines{"video failed"}));
}

// Stands in for the presenter under the real view and controller. Each asynchronous call returns a
// task that is already complete, so whatever waits for it can go on at once, and no view callback
// is ever made.
class RecordingPlainPresenter final : public IPackAssignPresenter {
 public:
  Lines calls;
  void Bind(std::shared_ptr<IPackAssignView>) override { calls.push_back("bind"); }
  void Unbind() override { calls.push_back("unbind"); }
  Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, std::int64_t productId) override {
    calls.push_back("load " + std::to_string(models.size()) + " for product " + std::to_string(productId));
    return Engine::CompletedTask();
  }
  Engine::Task<void> ProcessAsync(PackAssignViewModelList models, std::shared_ptr<Orvex::Core::Dictionary> context) override {
    // The suffix appears only when a context was passed and it holds the origin key, so the
    // expected line also proves that the view adds its origin.
    calls.push_back("process " + std::to_string(models.size()) + (context && context->ContainsKey("origin") ? " from origin" : ""));
    return Engine::CompletedTask();
  }
  Engine::Task<void> WatchVideoAsync(Orvex::Economy::ProductViewModelPtr product, IndexPath indexPath, std::int64_t priceId,
                                     std::shared_ptr<Orvex::Core::Dictionary>) override {
    // A missing product is written as 0, which lets the test raise the event with a null product.
    calls.push_back("watch " + std::to_string(product ? product->id : 0) + " price " + std::to_string(priceId) + " at " +
                    std::to_string(indexPath.row));
    return Engine::CompletedTask();
  }
};

TEST(PackAssignScreen, LoadsTheRouteContextProcessesOnceAndCompletesOnceWhenRemoved) {
  struct Case {
    const char* what;
    bool withProduct;
    Lines loaded;
  };
  // The two cases differ only in the productId key of the route context. Without it the load must
  // still happen, with product id 0.
  for (const auto& c : {Case{"from the plain pack screen", true, {"bind", "load 2 for product 13"}},
                        Case{"from the player reveal", false, {"bind", "load 2 for product 0"}}}) {
    Engine::Testing::EngineHarness engine;
    auto presenter = std::make_shared<RecordingPlainPresenter>();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The controller is created by AddComponent and gets no constructor arguments, so its
    // presenter and bus are put in the container before it exists.
    container.RegisterSingleton<IPackAssignPresenter>(presenter);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    auto object = Engine::GameObject::Create("PackAssign");
    // The object stays inactive while its parts and the route context are filled in, and is
    // switched on only when all of them are in place.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    object->AddComponent<Engine::Canvas>();
    auto view = object->AddComponent<PackAssignView>();
    auto buttonObject = Engine::GameObject::Create("Continue", object.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    view->_continueButton = buttonObject->AddComponent<UI::BaseButton>();
    view->_continueButton->_rootCanvasGroup = buttonObject->AddComponent<Engine::CanvasGroup>().get();
    for (auto color : {UI::BaseButton::ButtonColor::Gray, UI::BaseButton::ButtonColor::Green})
      view->_continueButton->_styles.push_back({.color = color, .definition = nullptr});
    view->_collectionView = Engine::GameObject::Create("List", object.get())->AddComponent<PackAssignCollectionView>();
    auto controller = object->AddComponent<PackAssignViewController>();
    controller->view = view;
    int completed = 0;
    int finalized = 0;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    auto entities = std::make_shared<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>>(
        std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>{Granted(1, Type::Player), Granted(2, Type::CoinStack)});
    context->Set("entities", Orvex::Core::Value(Orvex::Content::UserEntityReferenceViewModelList(entities)));
    if (c.withProduct) context->Set("productId", Orvex::Core::Value(static_cast<std::int64_t>(13)));
    // The callback refers to the local counter, which is safe to use here because the screen is
    // destroyed further down while the counter is still in scope.
    context->Set("onComplete", Orvex::Core::Value(std::make_shared<std::function<void()>>([&completed] { ++completed; })));
    controller->SetContext(context);
    controller->AddOnFinalize(Orvex::Presentation::MakeFinalizeHandler([&finalized] { ++finalized; }));
    object->SetActive(true);
    engine.RunFrames(1);
    EXPECT_EQ(presenter->calls, c.loaded) << c.what;

    Engine::PointerEventData tap;
    view->_continueButton->OnPointerClick(tap);
    view->_continueButton->OnPointerClick(tap);
    view->_collectionView->onWatchVideo.Raise(nullptr, IndexPath{0, 1, 1}, 4830, nullptr);
    // The four calls are bind, load, process and watch; a second process from the second tap would
    // make five. The processed list has 0 entries because the recording presenter never hands a
    // loaded list to the view.
    EXPECT_EQ(presenter->calls.size(), 4u) << c.what;
    EXPECT_EQ(presenter->calls[2], "process 0 from origin") << "two quick taps process once";

    // Held in a local so that its event can be raised once more after the screen is gone. The
    // count must then stay at five, the earlier four plus unbind.
    auto list = view->_collectionView;
    Engine::DestroyImmediate(object.get());
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_EQ(presenter->calls.back(), "unbind");
    list->onWatchVideo.Raise(nullptr, IndexPath{}, 0, nullptr);
    EXPECT_EQ(presenter->calls.size(), 5u) << "no handler is left behind";
    container.ClearAll();
  }
}

}  // namespace
}  // namespace VNT::Packs

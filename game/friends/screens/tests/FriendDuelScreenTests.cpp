// The friend duel screen whole, against the stand-in: the ready player's friends with their records,
// a play tapped on a friend's cell (the coins price of the duel product) that buys the ticket,
// applies it to the friend's franchise, runs the "friendduel" queue to the replay of the new duel,
// and, once the replay is closed, the list again with the new record. Also the played-duels list's
// tabs and the duel tile's two halves on their views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/tabbar/UITabBarButton.h"
#include "game/friends/screens/presentation/FriendScreenTemplates.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/data/EconomyDataSources.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/friends/screens/presentation/FriendDuelViews.h"
#include "game/friends/screens/tests/FriendScreensTestSupport.h"
#include "game/friends/tests/FriendsTestSupport.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/modes/bootstrap/DuelRegistrators.h"
#include "game/shop/presentation/ShopButtons.h"
#include "startup/ApplicationMessages.h"
#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Friends::Testing {
namespace {

using Modes::DuelMatch;
using Orvex::CollectionView::UICollectionViewCellType;

// The product the play button in the cell template is given, and the id of its price. kCoinsPrice
// is no amount of coins: it travels as "priceId" in the purchase request, and the duel test looks
// for it there.
constexpr std::int64_t kDuelProduct = 1170;
constexpr std::int64_t kCoinsPrice = 7170;

// The coins purchase as the server makes it.
class ServerPurchase final : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVirtualPurchaseInput,
                                                                                Orvex::Content::UserEntityReferenceList>,
                             public Orvex::Economy::IProductVirtualPurchaseAction {
 public:
  explicit ServerPurchase(std::shared_ptr<Orvex::Economy::IProductDataSource> products) : _products(std::move(products)) {}

 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVirtualPurchaseInput input) override {
    // Only the price id goes to the data source, whose request reaches the test server, so the
    // purchase shows up in the recorded calls like the rest of the duel's traffic.
    return _products->BuyVirtualAsync(input.priceId);
  }

 private:
  std::shared_ptr<Orvex::Economy::IProductDataSource> _products;
};

// Fills the presenter's place for a video purchase. It completes at once with a null list, and the
// fixture's tests do not play by video, so a duel there can only come from the coins purchase.
class NoVideo final : public Orvex::Actions::ScriptableActionInputOutput<Orvex::Economy::ProductVideoPurchaseInput,
                                                                         Orvex::Content::UserEntityReferenceList>,
                      public Orvex::Economy::IProductVideoPurchaseAction {
 protected:
  Engine::Task<Orvex::Content::UserEntityReferenceList> GenerateOutputAsync(Orvex::Economy::ProductVideoPurchaseInput) override {
    return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromResult(nullptr);
  }
};

// Runs the "friendduel" queue of the configuration: each due overlay is "put up" (the replay's
// "match" recorded), then onGenerated; closing the first runs onQueueCompleted. Also records the
// main menu messages and the routes.
class QueueRouter final : public RoutingRequestRunner,
                          public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuPausedMessage>,
                          public Orvex::Core::ISubscriber<Startup::ApplicationMainMenuResumedMessage> {
 public:
  // One log for messages, queue runs, replays and routes together, so a test can check the order
  // between them as well as their presence.
  Strings heard;
  // Empty until a queue run has shown at least one overlay. Tests wait for it to be set as the
  // sign that the replay is up, and then call it in place of the player closing that replay.
  Completion closeFirstOverlay;
  // Has to be set and initialised before the router hears a request, because Run walks it without
  // a null check. SetUp does this before it subscribes the router to the bus.
  std::shared_ptr<Orvex::Presentation::OverlayCollection> queue;

  using RoutingRequestRunner::OnMessage;
  void OnMessage(const Startup::ApplicationMainMenuPausedMessage&) override { heard.push_back("paused"); }
  void OnMessage(const Startup::ApplicationMainMenuResumedMessage&) override { heard.push_back("resumed"); }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    // Only the type's short name is kept, and no screen is made. The completion handed in is
    // dropped, so code waiting for it would not go on in these tests.
    heard.push_back("route " + type->ShortName());
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view identifier, bool animated, Completion onGenerated,
                                                             Completion onQueueCompleted, Engine::CancellationToken) override {
    // The identifier is a view into the caller's text, so it is copied into the log here, before
    // the coroutine starts. Run receives nothing but the two completions, by value, which keeps
    // them in its own frame while it is suspended.
    heard.push_back("queue " + std::string(identifier) + (animated ? " animated" : " unanimated"));
    return Run(std::move(onGenerated), std::move(onQueueCompleted));
  }

 private:
  Engine::Task<std::int32_t> Run(Completion onGenerated, Completion onQueueCompleted) {
    std::int32_t shown = 0;
    for (const auto& definition : queue->GetAll()) {
      const bool due = co_await definition->ShouldShow();
      if (!due) continue;
      ++shown;
      // Read after ShouldShow has been awaited, so the line shows the parameters as they stand
      // when the overlay is due. A null match is logged as "replay 0 home 0 away 0", which fails
      // the later comparison with readable text instead of crashing.
      auto match = definition->parameters->At("match").As<Match::MatchViewModelPtr>();
      heard.push_back("replay " + std::to_string(match ? match->id : 0) + " home " + std::to_string(match ? match->homeFranchiseId : 0) +
                      " away " + std::to_string(match ? match->awayFranchiseId : 0));
    }
    // The order is part of the contract played here: generation is reported first, completion
    // after it. With no overlay due there is nothing to close, so completion follows at once;
    // otherwise it is stored and waits for the test.
    onGenerated();
    if (shown == 0) onQueueCompleted();
    else closeFirstOverlay = std::move(onQueueCompleted);
    co_return shown;
  }
};

// The list with its visible paths in reach.
class VisibleDuelList final : public FriendDuelCollectionView {
 public:
  using FriendDuelCollectionView::visibleIndexPaths;
};

// Runs the real presenter, mappers and data sources against the test server, with the router, the
// video purchase and the purchase action replaced by the classes above. SetUp works in dependency
// order: container registrations, the ids of the player and of Ada, the presenter, the overlay
// queue, and last the screen, which starts loading once it is active.
class FriendDuelScreenTest : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    // The container is shared by the whole process. The registrations come first because the Get
    // calls further down resolve their actions from it.
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    Account::VNTAccountDependencyRegistrator().Register(container);
    Orvex::Content::OrvexConsumablesDependencyRegistrator().Register(container);
    Modes::VNTModesDuelDependencyRegistrator().Register(container);
    container.RegisterSingleton<Match::IMatchViewModelMapper>(matchMapper);
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());

    userId = StandInId(client);
    SetUser(userId);
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // The ids come from the server's data and are not written into the test. The player's first
    // franchise is taken as the current one, and it is the one expected at home in the new duel.
    own->id = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(userId) + "/franchises")).Result()[0]["id"];
    ownFranchise = own->id;
    franchise->SetCurrent(own);
    auto reading = Await(Get<IFriendGetAllAction>()->ProcessAsync(userId));
    if (reading.IsFaulted()) {
      try {
        // Asking a faulted task for its result throws the stored exception again, which is the way
        // to get its message into the test output. The null list below then stops the setup.
        reading.Result();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
    const FriendList friends = reading.IsCompletedSuccessfully() ? reading.Result() : nullptr;
    ASSERT_TRUE(friends);
    // Ada is found by name, so the tests do not depend on her franchise id. Zero stands for not
    // found, and the check after the loop ends the setup in that case, before a test could search
    // the rows for a franchise that is not there.
    for (const auto& f : *friends)
      if (f && f->user && f->franchise && f->user->name == "Ada Lane") ada = f->franchise->id;
    ASSERT_NE(ada, 0);

    // The settings are filled by hand, with this single entry, instead of being loaded. A limit of
    // 50 stays far above the three friends in the data set.
    auto maxFriends = std::make_shared<Orvex::Content::SettingViewModel>();
    maxFriends->name = "MaxFriends";
    maxFriends->value = 50;
    settings->Add(maxFriends->name, maxFriends);
    auto version = std::make_shared<Orvex::Content::VersionDataSource>(client);
    // Built by hand so that the video and coins purchases can be passed in directly, while the
    // other actions are the registered ones. It shares settings, user, franchise and cache with
    // the fixture, which lets a test prepare or inspect them from outside.
    presenter = std::make_shared<FriendDuelPresenter>(
        Orvex::Core::MessageBus::Default(), std::make_shared<NoVideo>(), Get<IFriendGetAllAction>(),
        Get<Modes::IDuelMatchStatisticGetAllAction>(),
        std::make_shared<FriendDuelViewModelMapper>(friendMapper, std::make_shared<Modes::DuelMatchStatisticsViewModelMapper>()),
        std::make_shared<ServerPurchase>(std::make_shared<Orvex::Economy::ProductDataSource>(client, version)),
        Get<Orvex::Content::IUserConsumableApplyByIdAction>(), Get<Modes::IDuelMatchStatisticsRefreshAction>(),
        Get<Modes::IDuelMatchGetByIdAction>(), settings, user, franchise, cache);
    // Registered before BuildScreen, since the container is the only way the presenter reaches the
    // screen: nothing in BuildScreen hands it over.
    container.RegisterSingleton<IFriendDuelPresenter>(presenter);

    Engine::ConfigAssetFiles::SetContentPath(VNT_CONFIG_DIR);
    // The collection type and the overlay types have to be known to the registry before the asset
    // is loaded. The queue is the configured one, found under the presenter's own queue name, so a
    // renamed queue or an asset of another type ends in the null check below.
    Orvex::Core::ConfigAssetRegistry::RegisterType<Orvex::Presentation::OverlayCollection>();
    Match::RegisterMatchOverlayAssetTypes();
    router->queue = std::dynamic_pointer_cast<Orvex::Presentation::OverlayCollection>(
        Orvex::Core::ConfigAssetRegistry::Load(std::string("OverlayCollection.") + FriendDuelPresenter::kOverlayQueue));
    ASSERT_TRUE(router->queue);
    router->queue->Init();
    // The default bus outlives the fixture, so this subscription needs its counterpart in
    // TearDown. Otherwise the next test's messages would reach this router too.
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    BuildScreen();
  }
  void TearDown() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(router);
    // SetUp can stop at a failed assertion before the screen exists, and TearDown still runs then,
    // hence the null checks. The screen goes before the canvas that is its parent.
    if (screen) Engine::DestroyImmediate(screen.get());
    if (canvas) Engine::DestroyImmediate(canvas.get());
    // The screen size set in BuildScreen is static state, so it is put back for the tests that
    // follow.
    Engine::Screen::Reset();
    FriendsTest::TearDown();
  }

  // A 600 × 1000 screen: the list scrolls sideways, 150 wide cells; the friend cell's buttons and the
  // add-friend cell as the templates set them.
  void BuildScreen() {
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    // The templates stay under an inactive parent, so the cells there act only as patterns for the
    // list and do not run as part of the screen.
    templates->SetActive(false);
    auto friendObject = Engine::GameObject::Create("FriendCell", templates.get());
    Engine::RectTransform::GetOrAdd(*friendObject);
    auto friendCell = friendObject->AddComponent<FriendDuelCollectionViewCell>();
    // Every colour styled, so a state change never fails.
    auto button = [&](const char* name, auto component, Engine::GameObject* parent) {
      // The lambda's second parameter only carries a type: callers pass a null pointer of the
      // wanted button class, decltype reads the class from it, and the pointer itself is not used.
      // That way one lambda builds plain, video and product buttons.
      auto object = Engine::GameObject::Create(name, parent);
      Engine::RectTransform::GetOrAdd(*object);
      auto made = object->template AddComponent<std::remove_pointer_t<decltype(component)>>();
      for (auto color : {UI::BaseButton::ButtonColor::Gray, UI::BaseButton::ButtonColor::Green})
        made->_styles.push_back({.color = color, .definition = nullptr});
      return made;
    };
    friendCell->_compareButton = button("Compare", static_cast<UI::BaseButton*>(nullptr), friendObject.get()).get();
    friendCell->_watchAdButton = button("WatchAd", static_cast<Shop::BaseVideoButton*>(nullptr), friendObject.get()).get();
    auto play = button("Play", static_cast<Shop::ProductButton*>(nullptr), friendObject.get());
    // The same product id the duel test raises its click with, so template and click agree as they
    // would after a real tap.
    play->_product.identifier = kDuelProduct;
    play->_currency.identifier = 1;
    friendCell->_playButton = play.get();
    auto addObject = Engine::GameObject::Create("AddFriendCell", templates.get());
    Engine::RectTransform::GetOrAdd(*addObject);
    auto addCell = addObject->AddComponent<FriendDuelAddFriendCollectionViewCell>();
    addCell->_addFriendButton = button("Add", static_cast<UI::BaseButton*>(nullptr), addObject.get()).get();

    screen = Engine::GameObject::Create("FriendDuel", canvas.get());
    Engine::RectTransform::GetOrAdd(*screen);
    // Inactive while the list, view and controller are put together. Their references must be in
    // place when the components wake, so the activation is the last step of this method.
    screen->SetActive(false);
    auto scrollObject = Engine::GameObject::Create("Scroll", screen.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors on one point the size delta is the whole size, so the viewport measures
    // 600 by 1000 whatever its parent does. The content below hangs from its upper left corner
    // instead, which is where the list starts.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // Without inertia the list does not drift on between frames, so which cells are visible
    // depends on the layout alone.
    scroll->inertia = false;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    scroll->content = &content;
    list = scrollObject->AddComponent<VisibleDuelList>();
    list->scrollView = scroll.get();
    // Four cells of 150 make up the 600 of the viewport, as many as the three friends and the
    // add-friend entry need.
    list->_cellWidth = 150;
    list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>());
    // Far above the number of rows, so that this limit does not spread the making of the four
    // cells over several frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->Register<FriendDuelCollectionViewCell>(friendCell, 4);
    list->Register<FriendDuelAddFriendCollectionViewCell>(addCell, 1);
    view = screen->AddComponent<FriendDuelView>();
    view->canvasGroup = screen->AddComponent<Engine::CanvasGroup>().get();
    view->collectionView = list.get();
    controller = screen->AddComponent<FriendDuelViewController>();
    controller->view = view;
    screen->SetActive(true);
  }

  // "8101 1-0-1, 8102 0-1-1, 8103 0-0-0, add": each row's franchise and record, the add-friend cell.
  std::string Rows() {
    std::string out;
    VisibleDuelList::ItemListPtr rows;
    try {
      // Asking for a section that does not exist yet throws, so before the first load this returns
      // an empty string. Tests can therefore call Rows in a wait condition from the start.
      rows = list->GetValuesInSection(0);
    } catch (const Engine::ArgumentOutOfRangeException&) {
      return out;  // nothing loaded yet
    }
    if (!rows) return out;
    for (const auto& row : *rows) {
      if (!out.empty()) out += ", ";
      // A null row is how the list marks the add-friend entry; it has no friend or record to
      // print.
      if (!row) {
        out += "add";
        continue;
      }
      const auto& r = row->duelMatchStatistics;
      // A friend without a franchise prints id 0 and a friend without statistics prints "none", so
      // a half-filled row stays visible in a failure message.
      out += std::to_string(row->friend_ && row->friend_->franchise ? row->friend_->franchise->id : 0) + " " +
             (r ? std::to_string(r->wins) + "-" + std::to_string(r->ties) + "-" + std::to_string(r->losses) : "none");
    }
    return out;
  }
  std::string Record(std::int64_t franchiseId, std::int32_t wins, std::int32_t ties, std::int32_t losses) {
    // Must keep the format and the order of Rows, wins, ties, losses, because tests search its
    // result there as plain text: Record(8101, 1, 0, 1) gives "8101 1-0-1".
    return std::to_string(franchiseId) + " " + std::to_string(wins) + "-" + std::to_string(ties) + "-" + std::to_string(losses);
  }
  std::shared_ptr<FriendDuelCollectionViewCell> VisibleCellOf(std::int64_t franchiseId) {
    // The paths are copied before the loop, so nothing that Dequeue does to the list can disturb
    // the iteration.
    const std::vector<Orvex::CollectionView::IndexPath> visible = list->visibleIndexPaths();
    for (const auto& path : visible) {
      const auto row = list->GetValue(path);
      // Dequeue serves as a lookup here: called with a visible path, it gives the cell whose
      // buttons the tests then press. A friend who has no visible row yields null, which the tests
      // use as a wait condition.
      if (row && row->friend_ && row->friend_->franchise && row->friend_->franchise->id == franchiseId)
        return list->Dequeue<FriendDuelCollectionViewCell>(path);
    }
    return nullptr;
  }
  bool Sent(const std::string& line) {
    const Strings calls = Calls();
    // Compares the whole line, method, path and JSON body, so spacing and key order in the
    // expected text have to match exactly what was recorded.
    return std::find(calls.begin(), calls.end(), line) != calls.end();
  }

  // The order of these fields matters: members are initialised as declared, and each mapper takes
  // the ones above it. franchise feeds franchises, both mappers feed friendMapper and matchMapper.
  // user belongs to the base fixture and so exists already.
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserViewModelMapper> users = std::make_shared<Account::UserViewModelMapper>(user);
  std::shared_ptr<Account::FranchiseViewModelMapper> franchises = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
  std::shared_ptr<FriendViewModelMapper> friendMapper = std::make_shared<FriendViewModelMapper>(user, users, franchises);
  std::shared_ptr<Match::MatchViewModelMapper> matchMapper = std::make_shared<Match::MatchViewModelMapper>(
      franchise, franchises, users, std::make_shared<Leagues::StandingViewModelMapper>(franchises, users));
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<QueueRouter> router = std::make_shared<QueueRouter>();
  std::shared_ptr<FriendDuelPresenter> presenter;
  std::shared_ptr<Engine::GameObject> canvas, screen;
  std::shared_ptr<VisibleDuelList> list;
  std::shared_ptr<FriendDuelView> view;
  std::shared_ptr<FriendDuelViewController> controller;
  std::int64_t userId = 0, ownFranchise = 0, ada = 0;
};

TEST_F(FriendDuelScreenTest, ADuelPlayedOnAFriendsCellRunsToItsReplayAndBackToTheListWithTheNewRecord) {
  // The add-friend entry is the last row, so a text ending in "add" means that the whole list has
  // arrived.
  ASSERT_TRUE(engine.PumpUntil([&] { return Rows().ends_with("add"); })) << Rows();
  // The data set: a home win (24-17) and an away loss (28-3) against Ada.
  const std::string before = Rows();
  EXPECT_NE(before.find(Record(ada, 1, 0, 1)), std::string::npos) << before;
  EXPECT_EQ(std::count(before.begin(), before.end(), ','), 3) << "three friends, then the add-friend cell";
  ASSERT_TRUE(engine.RunUntil([&] { return VisibleCellOf(ada) != nullptr; }, 20));
  // Plants an entry that would live for an hour. Finding it gone after the duel can then only mean
  // that it was removed, not that it was missing or had run out.
  cache->AddOrUpdate(FriendDuelPresenter::kUserRewardCacheKey, std::make_shared<int>(1), std::chrono::hours(1));
  // Drops the calls made while the list loaded, so the checks below see only requests that belong
  // to the duel.
  server.ClearRecord();

  // The play button's currency click (its spend check passed) with the template's product and price.
  auto cell = VisibleCellOf(ada);
  cell->_playButton.get()->onCurrencyClick.Raise(kDuelProduct, kCoinsPrice);
  // No frame has run since the click, so this also shows that the view is locked within the click
  // itself. A second tap in the same frame would already meet inert buttons.
  EXPECT_FALSE(view->canvasGroup.get()->interactable()) << "the view is inert while the duel is bought and played";
  for (UI::BaseButton* b : {static_cast<UI::BaseButton*>(cell->_compareButton.get()), static_cast<UI::BaseButton*>(cell->_playButton.get()),
                            static_cast<UI::BaseButton*>(cell->_watchAdButton.get())})
    EXPECT_FALSE(b->interactable()) << "and so are the visible cells' buttons";

  // The router stores this completion after it has logged the replay, so once it is set the log is
  // complete up to that point. On a timeout the log is printed to show how far the duel came.
  ASSERT_TRUE(engine.PumpUntil([&] { return router->closeFirstOverlay != nullptr; })) << ::testing::PrintToString(router->heard);
  // Exactly three entries: the pause, the queue run and one replay. A second due overlay or an
  // early "resumed" would change the count.
  ASSERT_EQ(router->heard.size(), 3u) << ::testing::PrintToString(router->heard);
  EXPECT_EQ(router->heard[0], "paused");
  EXPECT_EQ(router->heard[1], "queue friendduel unanimated");
  EXPECT_TRUE(router->heard[2].starts_with("replay ")) << router->heard[2];
  EXPECT_TRUE(router->heard[2].ends_with(" home " + std::to_string(ownFranchise) + " away " + std::to_string(ada)))
      << "the replay shows the new duel, the player at home: " << router->heard[2];
  // "replay " is seven characters long. In "replay 9001 home 42 away 8101" the next space is at
  // 11, and 11 - 7 gives the four characters "9001". The id is made by the server during the test,
  // so it has to be read back from the log.
  const std::string duelId = router->heard[2].substr(7, router->heard[2].find(' ', 7) - 7);
  EXPECT_TRUE(Sent("POST api/v2/user/payment/buy {\"priceId\":" + std::to_string(kCoinsPrice) + "}"));
  EXPECT_TRUE(Sent("GET api/v1/duels/" + duelId)) << ::testing::PrintToString(Calls());
  // The new record is requested for this one opponent, from the side of the player's franchise.
  EXPECT_TRUE(Sent("POST api/v1/franchises/" + std::to_string(ownFranchise) + "/duels/statistics/filter {\"OpponentFranchiseIds\":[" +
                   std::to_string(ada) + "],\"DuelType\":1}"));
  EXPECT_EQ(cache->Get<std::shared_ptr<int>>(FriendDuelPresenter::kUserRewardCacheKey), nullptr) << "the user rewards are asked anew";
  const Strings calls = Calls();
  // The id of the bought ticket is not known in advance, so only the two ends of the line are
  // compared. The end carries the part that matters: the ticket is applied to Ada's franchise, not
  // to the player's own.
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.starts_with("PUT api/v2/user/consumables/") && c.ends_with("/apply {\"subjectId\":" + std::to_string(ada) + "}");
  }));

  // The overlays are up: the loading screen goes and the view is usable again at the end of the frame.
  engine.RunFrames(2);
  EXPECT_TRUE(view->canvasGroup.get()->interactable());

  // The replay closed: the main menu resumes and the list comes back with the new record.
  router->closeFirstOverlay();
  // Both conditions are needed. An empty or half-loaded list also differs from the old text, and
  // the old list also ends in "add"; together they wait for a complete list with a changed record.
  ASSERT_TRUE(engine.PumpUntil([&] { return Rows() != before && Rows().ends_with("add"); })) << Rows();
  EXPECT_EQ(router->heard.back(), "resumed");
  const std::string after = Rows();
  // The space after the id keeps the search from stopping at a longer number that begins with the
  // same digits.
  const auto at = after.find(std::to_string(ada) + " ");
  ASSERT_NE(at, std::string::npos);
  int wins = 0, ties = 0, losses = 0;
  // Skips the id and the space behind it: for "8101 2-0-1" reading starts five characters after
  // the match, at "2-0-1". A row with "none" yields fewer than three numbers and fails here.
  ASSERT_EQ(std::sscanf(after.c_str() + at + std::to_string(ada).size() + 1, "%d-%d-%d", &wins, &ties, &losses), 3);
  // Who wins the new duel is not fixed, so only the sum is checked: one win and one loss before,
  // plus one duel, makes three.
  EXPECT_EQ(wins + ties + losses, 3) << "one duel more against Ada: " << after;
  // The text in front of Ada's row must be the same as before, which fails if her changed record
  // moved her row or altered an earlier one.
  EXPECT_EQ(after.substr(0, at), before.substr(0, at)) << "the rows keep the friends' order";
}

TEST_F(FriendDuelScreenTest, TheCellsRouteToTheComparisonTheSuggestedTabAndThePlayedDuels) {
  ASSERT_TRUE(engine.PumpUntil([&] { return Rows().ends_with("add"); })) << Rows();
  ASSERT_TRUE(engine.RunUntil([&] { return VisibleCellOf(ada) != nullptr; }, 20));
  VisibleCellOf(ada)->_compareButton.get()->onClick.Raise();
  std::shared_ptr<FriendDuelAddFriendCollectionViewCell> add;
  const std::vector<Orvex::CollectionView::IndexPath> visible = list->visibleIndexPaths();
  // The entry without a value is the add-friend cell, so it is found by its null row and not by a
  // fixed position.
  for (const auto& path : visible)
    if (!list->GetValue(path)) add = list->Dequeue<FriendDuelAddFriendCollectionViewCell>(path);
  ASSERT_TRUE(add);
  add->_addFriendButton.get()->onClick.Raise();
  // BuildScreen wires no button for the played duels, so the controller's handler is called
  // directly.
  controller->HandleOnPlayedGamesClicked();
  // The exact comparison also shows that none of the three actions pauses the main menu or starts
  // a queue.
  EXPECT_EQ(router->heard, (Strings{"route IFranchiseCompareView", "route IFriendTabView", "route IFriendDuelMatchListView"}));
}

// ---- Played duels and the tile on their views ------------------------------------------------------

Match::MatchViewModelPtr Played(std::int64_t id, bool playerHome) {
  // Makes a duel seen from the player, whose franchise is 42 on either side. The opponent's
  // franchise is the duel's id plus one, and user ids are the franchise ids times 100: Played(7,
  // true) has 42 and user 4200 at home, 8 and user 800 away, while Played(9, false) has 10 at home
  // and 42 away. Only the two isOwn flags on the player's side are true.
  auto match = std::make_shared<Match::MatchViewModel>();
  match->id = id;
  match->isHomeMatch = playerHome;
  match->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
  match->homeFranchise->id = playerHome ? 42 : id + 1;
  match->homeFranchise->isOwn = playerHome;
  match->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
  match->awayFranchise->id = playerHome ? id + 1 : 42;
  match->awayFranchise->isOwn = !playerHome;
  match->homeUser = std::make_shared<Account::UserViewModel>();
  match->homeUser->id = match->homeFranchise->id * 100;
  match->homeUser->isOwn = playerHome;
  match->awayUser = std::make_shared<Account::UserViewModel>();
  match->awayUser->id = match->awayFranchise->id * 100;
  match->awayUser->isOwn = !playerHome;
  return match;
}

template <class T>
std::shared_ptr<T> Child(const char* name, Engine::GameObject* parent) {
  // The new object gets its RectTransform before the component, so a UI component finds one from
  // the start. What comes back is the component; its object hangs under the given parent and goes
  // when that parent is destroyed.
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// Counts load requests and delivers nothing. The tests push their data into the view themselves,
// which separates what the view does with data from how the data is fetched.
class CountingMatchListPresenter final : public IFriendDuelMatchListPresenter {
 public:
  void Bind(std::shared_ptr<IFriendDuelMatchListView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    return Engine::CompletedTask();
  }
  int loads = 0;
};

// Records the context a row opens the match report with, and makes no screen.
class RecordingLink final : public Orvex::Presentation::DeeplinkDefinition {
 public:
  // Answers at once that the link is open to the player, so that opening a row goes on to
  // CreateViewController.
  Engine::Task<bool> IsRestricted(std::shared_ptr<Orvex::Core::Dictionary>) override { return Engine::Task<bool>::FromResult(false); }
  void CreateViewController(OnDidCreate, std::shared_ptr<Orvex::Core::Dictionary> data) override {
    // Stored before the throw, because the throw ends the call. It also keeps the test from
    // needing a real match report screen.
    opened.push_back(std::move(data));
    throw Engine::InvalidOperationException("recorded only");
  }
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> opened;
};

TEST(FriendDuelMatchListViewTest, TabsFilterTheLoadedSidesWithTheirOwnTextsAndARowOpensItsReportWithTheOpponentShown) {
  Engine::Testing::EngineHarness engine;
  // The localization settings are static, so they are cleared before the test fills them and again
  // at its end. The locale has to be added before it can be selected further down.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
  auto table = std::make_shared<Engine::StringTable>("Friends", "en");
  table->AddEntry("NoHome", "No duels started yet", false);
  table->AddEntry("NoAway", "Nobody challenged you yet", false);
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  auto presenter = std::make_shared<CountingMatchListPresenter>();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Starts from an empty container, so that registrations left by an earlier test cannot answer in
  // place of the ones made here.
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  container.RegisterSingleton<IFriendDuelMatchListPresenter>(presenter);

  auto stack = Engine::GameObject::Create("Stack");
  // Inactive until SetTemplate has supplied the content transform, so the navigation controller
  // wakes with its template in place.
  stack->SetActive(false);
  auto& stackContent = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("StackContent", stack.get()));
  Engine::RectTransform::GetOrAdd(*stack);
  auto navigation = stack->AddComponent<Orvex::Presentation::UINavigationController>();
  navigation->SetTemplate(stackContent.SharedAs<Engine::RectTransform>(), nullptr, {}, false);
  stack->SetActive(true);

  auto screen = Engine::GameObject::Create("PlayedDuels");
  Engine::RectTransform::GetOrAdd(*screen);
  // Kept inactive until the list, its texts, the view and the link are connected. Activating it is
  // what leads to the single load counted below.
  screen->SetActive(false);
  auto list = Child<FriendDuelMatchListCollectionView>("List", screen.get());
  list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  list->_statusTextView = Child<Orvex::UI::UITextView>("Status", screen.get()).get();
  list->_noHomeMatchesLocalizedString = Engine::LocalizedString("Friends", "NoHome");
  list->_noAwayMatchesLocalizedString = Engine::LocalizedString("Friends", "NoAway");
  auto view = screen->AddComponent<FriendDuelMatchListView>();
  view->collectionView = list.get();
  auto controller = screen->AddComponent<FriendDuelMatchListViewController>();
  controller->view = view;
  auto link = std::make_shared<RecordingLink>();
  controller->_matchReportDeeplink = link;
  screen->SetActive(true);
  engine.RunFrames(1);
  // The screen is not pushed on the stack; its controller is just told which stack it belongs to
  // before a row is opened.
  controller->SetNavigationController(navigation);
  EXPECT_EQ(presenter->loads, 1);

  auto home = Played(7, true);
  FriendDuelMatches loaded;
  loaded[DuelMatch::Side::Home] = {home, Played(8, true)};
  // The away side is present but empty, which is the case that has to bring up the status text.
  loaded[DuelMatch::Side::Away] = {};
  view->DidLoadData(loaded);
  auto shown = [&] {
    std::string out;
    // Prints the side's number and the match ids, followed by the status text when it is shown.
    // The comparison with '[' leaves out the space before the first id, so duels 7 and 8 at home
    // give "1[7 8]" and an empty away side gives "2[]".
    for (const auto& [side, rows] : list->filter().current()) {
      out += std::to_string(static_cast<int>(side)) + "[";
      for (const auto& m : rows) out += (out.back() == '[' ? "" : " ") + std::to_string(m->id);
      out += "]";
    }
    return out + (list->filter().isStatusShown() ? " " + list->_statusTextView.get()->text() : "");
  };
  // The home side is shown first, without a tab having been chosen.
  EXPECT_EQ(shown(), "1[7 8]");
  // Tab positions start at 0 and the printed sides at 1, so tab 1 leads to side 2, the away duels.
  controller->HandleOnTabSelected(1);
  EXPECT_EQ(shown(), "2[] Nobody challenged you yet");
  controller->HandleOnTabSelected(0);
  EXPECT_EQ(shown(), "1[7 8]") << "back home from the kept data";
  EXPECT_EQ(presenter->loads, 1) << "switching tabs asks nothing";

  // A row: the opponent is the away side when the player was home, and the reverse.
  for (bool playerHome : {true, false}) {
    // A new cell for each round, so no model bound in the first round can make the second one
    // pass.
    auto cell = Child<FriendDuelMatchListCollectionViewCell>("Row", screen.get());
    cell->_franchiseBindableView = Child<Account::FranchiseBindableView>("Franchise", cell->GetGameObject()).get();
    cell->_userBindableView = Child<Account::UserBindableView>("User", cell->GetGameObject()).get();
    cell->_matchBindableView = Child<Match::MatchBindableView>("Match", cell->GetGameObject()).get();
    auto match = Played(9, playerHome);
    cell->Configure(match, {.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell}, false);
    // These compare pointers: the cell has to bind the very models of the match, not others with
    // equal contents.
    EXPECT_EQ(cell->_franchiseBindableView.get()->model, playerHome ? match->awayFranchise : match->homeFranchise);
    EXPECT_EQ(cell->_userBindableView.get()->model, playerHome ? match->awayUser : match->homeUser);
    EXPECT_EQ(cell->_matchBindableView.get()->model, match);
  }

  controller->HandleOnMatchSelected(home);
  // Opening the report checks the restriction through a task first, so a few frames pass before
  // the link's record is read.
  engine.RunFrames(2);
  ASSERT_EQ(link->opened.size(), 1u);
  EXPECT_EQ(link->opened[0]->At("match").As<Match::MatchViewModelPtr>(), home);
  Engine::DestroyImmediate(screen.get());
  // Screen and stack are destroyed while the container is still filled, and only then are the
  // registrations and localization cleared.
  Engine::DestroyImmediate(stack.get());
  container.ClearAll();
  Engine::LocalizationSettings::Reset();
}

// The played duels' template as the router opens it: rows name the opponent, the tab buttons
// switch sides with each side's empty text, and a row's report opens over the list.
TEST(FriendDuelMatchListViewTest, TheTemplateNamesTheOpponentsAndItsTabButtonsSwitchSides) {
  Engine::Testing::EngineHarness engine;
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
  auto table = std::make_shared<Engine::StringTable>("Friends", "en");
  // These keys have to be the ones the template refers to, unlike the previous test, which sets
  // its own localized strings on the list.
  table->AddEntry("Duels_NoHomeMatches", "No duels started yet", false);
  table->AddEntry("Duels_NoAwayMatches", "Nobody challenged you yet", false);
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  auto presenter = std::make_shared<CountingMatchListPresenter>();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  container.RegisterSingleton<IFriendDuelMatchListPresenter>(presenter);

  // The presenter is registered before the template is made, because the screen brings its own
  // view and controller and finds the presenter through the container.
  auto screen = MakeFriendDuelMatchListTemplate();
  engine.RunFrames(2);
  auto* view = screen->GetComponent<FriendDuelMatchListView>().get();
  auto* controller = screen->GetComponent<FriendDuelMatchListViewController>().get();
  ASSERT_TRUE(view && controller && view->collectionView.get() && view->tabBarView.get());
  EXPECT_EQ(presenter->loads, 1);
  // Checked with an assertion that stops the test, since the next two lines read through this
  // pointer.
  ASSERT_TRUE(controller->_matchReportDeeplink);
  EXPECT_EQ(controller->_matchReportDeeplink->viewControllerTemplate, "MatchReport");
  EXPECT_EQ(controller->_matchReportDeeplink->presentationMode, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);

  auto home = Played(7, true), away = Played(8, false);
  home->awayUser->name = "Ada Lane";
  // The player has the same name in both duels, so a row that named the wrong side would show
  // "Ready Player" in the comparisons below.
  home->homeUser->name = away->awayUser->name = "Ready Player";
  away->homeUser->name = "Bo Reyes";
  FriendDuelMatches loaded;
  loaded[DuelMatch::Side::Home] = {home};
  loaded[DuelMatch::Side::Away] = {away};
  view->DidLoadData(loaded);
  engine.RunFrames(3);
  // The opponents' names on the rows in view (released rows keep their last texts, parked).
  auto names = [&] {
    // The parent's name ties the text to the user part of the row, so a field called "Name"
    // elsewhere in the row is not collected. Skipping hidden cells matters after a tab switch,
    // when released rows still hold the other side's names.
    std::vector<std::string> shown;
    for (const auto& row : view->collectionView.get()->GetGameObject()->GetComponentsInChildren<FriendDuelMatchListCollectionViewCell>(false))
      if (row->_state != Orvex::CollectionView::UICollectionViewCellState::Hidden)
        for (const auto& text : row->GetGameObject()->GetComponentsInChildren<Orvex::UI::UITextView>(false))
          if (text->GetGameObject()->Name() == "Name" && text->GetGameObject()->Parent()->Name() == "User") shown.push_back(text->text());
    return shown;
  };
  auto* list = view->collectionView.get();
  EXPECT_EQ(names(), (std::vector<std::string>{"Ada Lane"})) << "the opponent of a duel the player started";
  // The size is asserted before the buttons are used by index: tab 0 is the home side, tab 1 the
  // away side.
  auto tabs = view->tabBarView.get()->_tabButtons;
  ASSERT_EQ(tabs.size(), 2u);
  // Goes through the button itself, not the controller's handler as in the previous test, so the
  // template's wiring from tab bar to controller is covered too.
  tabs[1].get()->onClick.Raise();
  engine.RunFrames(3);
  EXPECT_EQ(names(), (std::vector<std::string>{"Bo Reyes"})) << "the challenger of a duel against the player";
  // Only the away side is emptied; the home duel stays in the data and has to come back at the
  // end. The filter is set explicitly after the load, so the check does not rest on which side a
  // load leaves selected.
  loaded[DuelMatch::Side::Away] = {};
  view->DidLoadData(loaded);
  view->SetMatchFilter(DuelMatch::Side::Away);
  engine.RunFrames(3);
  EXPECT_TRUE(list->filter().isStatusShown());
  EXPECT_EQ(list->_statusTextView.get()->text(), "Nobody challenged you yet");
  tabs[0].get()->onClick.Raise();
  engine.RunFrames(3);
  EXPECT_FALSE(list->filter().isStatusShown());
  EXPECT_EQ(names(), (std::vector<std::string>{"Ada Lane"}));
  Engine::DestroyImmediate(screen.get());
  container.ClearAll();
  Engine::LocalizationSettings::Reset();
}

// Writes down each request from the view as one word plus the franchise id where there is one. Its
// tasks complete at once and nothing is reported back to the view, so whatever state the view
// enters on a play stays as it is for the test to look at.
class RecordingDuelPresenter final : public IFriendDuelPresenter {
 public:
  void Bind(std::shared_ptr<IFriendDuelView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    heard.push_back("load");
    return Engine::CompletedTask();
  }
  Engine::Task<void> PlayMatchAsync(std::int64_t, std::int64_t, std::int64_t opponent) override {
    heard.push_back("play " + std::to_string(opponent));
    return Engine::CompletedTask();
  }
  Engine::Task<void> PlayMatchByVideoAsync(std::int64_t, std::int64_t, std::int64_t opponent, std::string) override {
    heard.push_back("video " + std::to_string(opponent));
    return Engine::CompletedTask();
  }
  void OpenFranchiseCompare(std::int64_t franchiseId) override { heard.push_back("compare " + std::to_string(franchiseId)); }
  void OpenFriendList() override { heard.push_back("friends"); }
  void OpenDuelMatchList() override { heard.push_back("duels"); }
  Strings heard;
};

// The duel screen's template as the router opens it: a friend row names the friend with the record
// against them, the add-friend entry follows, and the row's, the entry's and the header's buttons
// reach the presenter through the view's handlers.
TEST(FriendDuelTemplateTest, RowsNameTheFriendWithTheRecordAndEveryButtonReachesThePresenter) {
  Engine::Testing::EngineHarness engine;
  auto presenter = std::make_shared<RecordingDuelPresenter>();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
  container.RegisterSingleton<IFriendDuelPresenter>(presenter);

  auto screen = MakeFriendDuelTemplate();
  engine.RunFrames(2);
  auto* view = screen->GetComponent<FriendDuelView>().get();
  ASSERT_TRUE(view && view->collectionView.get() && view->playedGamesButton.get() && view->canvasGroup.get());
  // One load and nothing else: building and showing the template must not set off another request.
  EXPECT_EQ(presenter->heard, (Strings{"load"}));

  // The smallest row the cell can show in full. Ties are deliberately absent here and expected as
  // "Ties 0" below, so the default value is covered as well.
  auto row = std::make_shared<FriendDuelViewModel>();
  row->friend_ = std::make_shared<FriendViewModel>();
  row->friend_->user = std::make_shared<Account::UserViewModel>();
  row->friend_->user->name = "Ada Lane";
  row->friend_->franchise = std::make_shared<Account::FranchiseViewModel>();
  row->friend_->franchise->id = 8101;
  row->friend_->franchise->name = "Bayside Bears";
  row->duelMatchStatistics = std::make_shared<Modes::DuelMatchStatisticsViewModel>();
  row->duelMatchStatistics->wins = 2;
  row->duelMatchStatistics->losses = 1;
  // The null entry after the friend makes the list show its add-friend cell.
  view->DidLoadData({row, nullptr});
  engine.RunFrames(3);

  auto* list = view->collectionView.get();
  std::shared_ptr<FriendDuelCollectionViewCell> cell;
  std::shared_ptr<FriendDuelAddFriendCollectionViewCell> add;
  // The list may hold cells that are not in use, so hidden ones are passed over. With one friend
  // and one add-friend entry in the data, one cell of each kind is expected to remain.
  for (const auto& shown : list->GetGameObject()->GetComponentsInChildren<FriendDuelCollectionViewCell>(false))
    if (shown->_state != Orvex::CollectionView::UICollectionViewCellState::Hidden) cell = shown;
  for (const auto& shown : list->GetGameObject()->GetComponentsInChildren<FriendDuelAddFriendCollectionViewCell>(false))
    if (shown->_state != Orvex::CollectionView::UICollectionViewCellState::Hidden) add = shown;
  ASSERT_TRUE(cell && add);
  std::vector<std::string> texts;
  // Texts directly under an object named "Content" are left out, which reduces the list to the two
  // names and the three record fields. Each is printed with its object's name, so a value in the
  // wrong field is noticed.
  for (const auto& text : cell->GetGameObject()->GetComponentsInChildren<Orvex::UI::UITextView>(false))
    if (text->GetGameObject()->Parent()->Name() != "Content") texts.push_back(text->GetGameObject()->Name() + " " + text->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Name Ada Lane", "Name Bayside Bears", "Wins 2", "Ties 0", "Losses 1"}));

  cell->_compareButton.get()->onClick.Raise();
  add->_addFriendButton.get()->onClick.Raise();
  view->playedGamesButton.get()->onClick.Raise();
  // A play with the button's product and price: the row's friend is the opponent, and the view is inert.
  cell->_playButton.get()->onCurrencyClick.Raise(1170, 7170);
  // The whole log in click order. Comparing it exactly shows that each button caused one request,
  // and that both ids come from the row's franchise.
  EXPECT_EQ(presenter->heard, (Strings{"load", "compare 8101", "friends", "duels", "play 8101"}));
  EXPECT_FALSE(view->canvasGroup.get()->interactable());
  Engine::DestroyImmediate(screen.get());
  container.ClearAll();
}

TEST(FriendDuelTileViewTest, EachHalfEndsInOneOfItsTwoStatesAndTheRecentOpponentIsTheOtherSide) {
  Engine::Testing::EngineHarness engine;
  auto tile = Engine::GameObject::Create("Tile");
  Engine::RectTransform::GetOrAdd(*tile);
  // The tile is woken only after its references are set, because waking is when it switches both
  // panels off.
  tile->SetActive(false);
  auto view = tile->AddComponent<FriendDuelTileView>();
  view->_recentMatchObject = Engine::GameObject::Create("Recent", tile.get());
  Engine::RectTransform::GetOrAdd(*view->_recentMatchObject);
  view->_recentFranchiseBindableView = Child<Account::FranchiseBindableView>("RecentFranchise", view->_recentMatchObject.get()).get();
  view->_recentUserBindableView = Child<Account::UserBindableView>("RecentUser", view->_recentMatchObject.get()).get();
  view->_matchBindableView = Child<Match::MatchBindableView>("Match", view->_recentMatchObject.get()).get();
  view->_opponentCanvasGroup = Child<Engine::CanvasGroup>("Opponent", tile.get()).get();
  view->_noFriendsCanvasGroup = Child<Engine::CanvasGroup>("NoFriends", tile.get()).get();
  view->_opponentFranchiseBindableView = Child<Account::FranchiseBindableView>("OpponentFranchise", tile.get()).get();
  view->_opponentUserBindableView = Child<Account::UserBindableView>("OpponentUser", tile.get()).get();
  tile->SetActive(true);
  auto* opponent = view->_opponentCanvasGroup.get();
  auto* noFriends = view->_noFriendsCanvasGroup.get();
  EXPECT_FALSE(view->_recentMatchObject->ActiveSelf());
  // Neither panel may take input before an answer has come, whichever of the two states it leads
  // to.
  EXPECT_FALSE(opponent->interactable() || noFriends->interactable());
  // Alpha values are not negative, so a sum of zero means that each panel is invisible.
  EXPECT_EQ(opponent->alpha() + noFriends->alpha(), 0.0f) << "both panels off at once when the tile wakes";

  // The second round runs on the same view, so it also shows that a new match replaces the models
  // bound by the first. Unlike the list rows, the tile is not rebuilt in between.
  for (bool playerHome : {true, false}) {
    auto match = Played(5, playerHome);
    view->DidLoadRecentMatch(match);
    EXPECT_TRUE(view->_recentMatchObject->ActiveSelf());
    EXPECT_EQ(view->_recentFranchiseBindableView.get()->model, playerHome ? match->awayFranchise : match->homeFranchise);
    EXPECT_EQ(view->_recentUserBindableView.get()->model, playerHome ? match->awayUser : match->homeUser);
    EXPECT_EQ(view->_matchBindableView.get()->model, match);
  }
  view->DidLoadNoRecentMatch();
  // Hiding the parent object takes the franchise, the user and the match view with it, since all
  // three were made as its children.
  EXPECT_FALSE(view->_recentMatchObject->ActiveSelf());

  auto suggested = std::make_shared<FriendViewModel>();
  suggested->franchise = std::make_shared<Account::FranchiseViewModel>();
  suggested->user = std::make_shared<Account::UserViewModel>();
  view->DidLoadSuggestedOpponent(suggested);
  EXPECT_EQ(view->_opponentFranchiseBindableView.get()->model, suggested->franchise);
  EXPECT_EQ(view->_opponentUserBindableView.get()->model, suggested->user);
  // The opponent panel accepts input straight after the call, with no frame in between. Its alpha
  // is not checked here, only that the other panel is fully off.
  EXPECT_TRUE(opponent->interactable());
  EXPECT_FALSE(noFriends->interactable());
  EXPECT_EQ(noFriends->alpha(), 0.0f);
  // Gives the opponent panel time to appear. Without these frames an alpha of zero after the
  // switch could simply be left over from the start.
  engine.RunFrames(30);
  view->DidLoadNoSuggestedOpponent();
  // No frame runs between the call and these checks, so both panels have to reach their final
  // state within it: the old one off, the new one fully visible and usable.
  EXPECT_EQ(opponent->alpha(), 0.0f) << "off at once";
  EXPECT_FALSE(opponent->interactable());
  EXPECT_EQ(noFriends->alpha(), 1.0f);
  EXPECT_TRUE(noFriends->interactable());
  Engine::DestroyImmediate(tile.get());
}

}  // namespace
}  // namespace VNT::Friends::Testing

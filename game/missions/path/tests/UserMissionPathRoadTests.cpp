// The stand-in's path through the real presenter: the content preload fills the session list, the
// path opens on collection 23, a bought branch unlock grants its mission (its node fills), a bought
// skip is applied to the node before the locked one, whose mission completes, and the completed
// node is claimed at the server. Then the path's screen from its template over the same server:
// the node cells' product buttons by the state of the node before, and a tap that buys once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/missions/core/bootstrap/OrvexMissionsRegistrators.h"
#include "game/missions/core/logic/MissionMessages.h"
#include "game/missions/core/tests/MissionsTestSupport.h"
#include "game/missions/path/UserMissionPathTemplate.h"
#include "game/missions/path/UserMissionPathView.h"
#include "game/missions/path/bootstrap/VNTMissionsPathPresentationRegistrators.h"
#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "game/progression/rewards/router/RewardRouter.h"
#include "game/ui/templates/ScreenLinks.h"
#include "startup/TimestampTickerApplicationStateListener.h"

namespace VNT::Missions::Path {
namespace {

using Strings = std::vector<std::string>;

// Adds the claim state to the ids: "306/8806" is running, "306/8806!" waits for its claim and
// "306/8806c" is claimed. Claimed is tested first, so a claimed mission never shows "!".
std::string Describe(const UserMissionPathNodeViewModelPtr& node) {
  if (!node) return "-";
  return std::to_string(node->MissionId()) + "/" + std::to_string(node->userMission ? node->userMission->id : -1) +
         (node->userMission && node->userMission->isClaimed()      ? "c"
          : node->userMission && node->userMission->isClaimable() ? "!"
                                                                   : "");
}

// The text is made when the callback runs, so a line keeps the node's state at that moment even if
// the node changes later.
class PathLog final : public IUserMissionPathView {
 public:
  explicit PathLog(Strings* log) : log_(log) {}
  void DidLoadData(const Lanes&) override { log_->push_back("data"); }
  void DidLoadNoData() override { log_->push_back("no data"); }
  void DidFailToLoadData() override { log_->push_back("failed"); }
  void DidClaimMission(const Node& node) override { log_->push_back("claimed " + Describe(node)); }
  void DidFailToClaimMission(const Node& node) override { log_->push_back("claim failed " + Describe(node)); }
  void DidUnlockNode(const Node& node) override { log_->push_back("unlock " + Describe(node)); }
  void DidUpdateNode(const Node& node) override { log_->push_back("update " + Describe(node)); }
  void DidClaimFinalReward() override { log_->push_back("final reward"); }
  void DidFailToBuyProduct() override { log_->push_back("buy failed"); }

 private:
  Strings* log_;
};

// The mission-completion consumable's handler (type 8) as the game registers it: records the
// subject, then completes the cached user mission and announces it, as the mission module does.
class RecordingMissionCompletion final : public Orvex::Actions::ScriptableActionInputVoid<Orvex::Content::UserConsumableApplyHandlerInput>,
                                         public Orvex::Content::IUserConsumableApplyHandler {
 public:
  // The subjects in call order. Tests compare the whole list, so a second apply would show up.
  std::vector<std::int64_t> subjects;

 protected:
  // The subject is recorded before any lookup, so a call leaves its trace even when completing the
  // mission fails. The services are resolved here and handed over as shared pointers.
  Engine::Task<void> GenerateOutputAsync(Orvex::Content::UserConsumableApplyHandlerInput input) override {
    subjects.push_back(input.subjectId);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    return Complete(container.Resolve<IUserMissionGetAllAction>(), container.Resolve<IMissionGetByIdAction>(),
                    container.Resolve<Orvex::Core::IMessageBus>(), input.subjectId);
  }

 private:
  // A static coroutine with its parameters taken by value: they live in the coroutine's own frame,
  // so nothing it uses after an await depends on this handler or on the caller's locals.
  static Engine::Task<void> Complete(std::shared_ptr<IUserMissionGetAllAction> getAll, std::shared_ptr<IMissionGetByIdAction> getById,
                                     std::shared_ptr<Orvex::Core::IMessageBus> bus, std::int64_t subjectId) {
    UserMissionList missions = co_await getAll->ProcessAsync();
    UserMissionPtr subject;
    for (const auto& mission : *missions)
      if (mission && mission->id == subjectId) subject = mission;
    // An id that matches no user mission throws, so no message goes out without a mission.
    if (!subject) throw Engine::InvalidOperationException("no user mission " + std::to_string(subjectId));
    const std::int64_t baseId = subject->baseId;
    MissionPtr content = co_await getById->ProcessAsync(baseId);
    // Sets the progress on the mission object from the list to exactly the threshold, which makes
    // it claimable. This must come before the publish, because subscribers read the mission from
    // the message.
    subject->progress = content->threshold;
    UserMissionUpdatedMessage message;
    message.mission = subject;
    bus->Publish(message);
  }
};

// Gives all types the same rank, so sorting favours none of them.
class EveryTypeInOrder final : public Orvex::Content::IEntityReferenceSorter {
 public:
  std::int32_t GetSortOrder(std::int64_t) const override { return 0; }
};
// Accepts any type id, so no granted reference is dropped for its type.
class EveryType final : public Orvex::Content::IEntityReferenceTypeValidator {
 public:
  bool Exists(std::int64_t) const override { return true; }
};

// A product id of 0 means no product and leaves productIdentifier null. Entry(322, {}, 1480) is a
// mission without branches that sells product 1480.
MissionCollectionPathMetadataPtr Entry(std::int64_t missionId, std::vector<MissionCollectionPathMetadataPtr> branches = {},
                                       std::int64_t productId = 0) {
  auto node = std::make_shared<MissionCollectionPathMetadata>();
  node->missionIdentifier.identifier = missionId;
  node->nodes = std::move(branches);
  if (productId) {
    node->productIdentifier = std::make_shared<Orvex::Economy::ProductIdentifier>();
    node->productIdentifier->identifier = productId;
  }
  return node;
}

// Wraps a side lane. It has a direction and nodes but no mission, and goes into the nodes of the
// entry where the lane forks.
MissionCollectionPathMetadataPtr Branch(Direction direction, std::vector<MissionCollectionPathMetadataPtr> nodes) {
  auto branch = std::make_shared<MissionCollectionPathMetadata>();
  branch->direction = direction;
  branch->nodes = std::move(nodes);
  return branch;
}

// Runs the presenter on the modules' own registrations in the container, so a purchase, an apply
// or a claim travels through the real handlers to the test server and comes back as a session-list
// change.
class UserMissionPathRoadTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    clockService = Orvex::Core::ServerDateTime::Instance();
    // The offset is server time minus device time. The device clock is pinned to kDeviceSeconds,
    // so adding the offset gives exactly kServerSecond.
    clockService->UpdateServerTimeOffset(Testing::kServerSecond - Testing::kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clockService);
    OrvexMissionsDependencyRegistrator().Register(container);
    OrvexMissionsScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Ties granted references to the session: type 17 assigns a user mission and type 18 a mission
    // collection. Without the first entry, the mission granted by a bought unlock would not reach
    // its node.
    Get<Orvex::Content::UserEntityReferenceAssignTable>()
        ->AddAction(17, Get<IUserMissionAssignFromUserEntityReferenceAction>())
        .AddAction(18, Get<IUserMissionCollectionAssignFromUserEntityReferenceAction>());
    // Consumables of type 8 run the recording handler, which is how a bought skip completes a
    // mission here.
    Get<Orvex::Content::UserConsumableApplyHandlerTable>()->AddAction(8, completion);

    // Registered only if the container has none, so a registry already in place is kept.
    if (!container.IsRegistered(Engine::TypeOf<Orvex::Actions::IScriptableEventListenerRegistry>()))
      container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
          std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Content::IEntityReferenceSorter>(std::make_shared<EveryTypeInOrder>());
    container.RegisterSingleton<Orvex::Content::IEntityReferenceTypeValidator>(std::make_shared<EveryType>());
    Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    // The path's designer data: the trail of collection 23 and a definition of each of its missions.
    auto missionDefinitions = std::make_shared<MissionDefinitionCollection>();
    // The missions on the trail: 306 and 318 to 321 on the main lane, 322 to 324 on the branches.
    for (std::int64_t id : {306, 318, 319, 320, 321, 322, 323, 324}) {
      auto definition = std::make_shared<MissionDefinition>();
      definition->id = id;
      missionDefinitions->definitions().push_back(definition);
    }
    auto collectionDefinitions = std::make_shared<MissionCollectionDefinitionCollection>();
    auto path = std::make_shared<MissionCollectionDefinition>();
    path->id = 23;
    // Main lane columns 0 to 4 are 306, 318, 319, 320 and 321. The Bottom branch forks at 319 in
    // column 2, so 322 is at column 2 and 323 at column 3. The Top branch forks at 321, so 324 is
    // at column 4. The first node of each branch has a product of its own.
    path->metadata.AddMetadata(Entry(0, {Entry(306), Entry(318),
                                         Entry(319, {Branch(Direction::Bottom, {Entry(322, {}, 1480), Entry(323)})}), Entry(320),
                                         Entry(321, {Branch(Direction::Top, {Entry(324, {}, 1481)})})}));
    collectionDefinitions->definitions().push_back(path);
    container.RegisterSingleton<IMissionDefinitionCollection>(missionDefinitions);
    container.RegisterSingleton<IMissionCollectionDefinitionCollection>(collectionDefinitions);
    ticker = Engine::GameObject::Create("ticker")->AddComponent<Startup::TimestampTickerApplicationStateListener>();
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
    OrvexMissionsPresentationDependencyRegistrator().Register(container);
    OrvexMissionsPresentationScriptableActionHandlerRegistrator().RegisterHandlers(container);
    VNTMissionsPathPresentationDependencyRegistrator().Register(container);

    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = 1;
    franchise->SetCurrent(current);
    auto me = std::make_shared<Account::UserViewModel>();
    me->id = 1;
    user->SetCurrent(me);
  }
  void TearDown() override {
    // Null in a test that never opens a path.
    if (presenter) presenter->Unbind();
    // The clock is a shared instance, so the offset goes back to 0 to keep it out of later tests.
    clockService->UpdateServerTimeOffset(0);
    EconomyServerTest::TearDown();
  }

  // Drives the task to its end and then reads its result. The read is made for void tasks too,
  // because that is where a failed task throws and so fails the test.
  template <class T>
  T Run(Engine::Task<T> task) {
    task = Await(std::move(task));
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }

  // Goes from the bottom up: collections, then missions, which refer to a collection, then user
  // missions, which refer to a mission. Set the server's user missions before calling this, since
  // the last step fetches them.
  void Preload() {
    Run(MissionCollectionViewModelCollectionMapHandler(Get<IMissionCollectionViewModelCollection>(), Get<IMissionCollectionGetAllAction>(),
                                                       Get<IMissionCollectionViewModelMapper>())
            .HandleAsync());
    Run(MissionViewModelCollectionMapHandler(Get<IMissionViewModelCollection>(), Get<IMissionGetAllAction>(), Get<IMissionViewModelMapper>())
            .HandleAsync());
    Run(Orvex::Actions::Constructor::Invoke<UserMissionMapAction>(Orvex::Core::DependencyContainer::Instance())->HandleAsync());
  }

  // A coins-priced product as the shop's view models show it (the video flag is the currency's).
  static Orvex::Economy::ProductViewModelPtr Product(std::int64_t id, std::int64_t priceId, std::int64_t amount) {
    auto currency = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    currency->id = 1;
    // Left at its defaults, which sends the purchase down the virtual route.
    currency->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
    product->id = id;
    product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
    product->prices->push_back({.id = priceId, .amount = amount, .currency = currency});
    return product;
  }

  // Not called on this road: the video purchase, which the stand-in's skip does not need.
  struct NoVideo final : Orvex::Economy::IProductVideoPurchaseAction {
    Engine::Task<bool> ValidateAsync(Orvex::Economy::ProductVideoPurchaseInput) override { return Engine::Task<bool>::FromResult(true); }
    // Returns a failed task and not an empty list, so a purchase that took the video route by
    // mistake would be logged as "buy failed".
    Engine::Task<Orvex::Content::UserEntityReferenceList> ProcessAsync(Orvex::Economy::ProductVideoPurchaseInput) override {
      return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromException(Engine::InvalidOperationException("no video here"));
    }
  };

  // The same constructor as in the presenter tests, but with the claim, the virtual purchase and
  // the apply from the container, so these calls become requests at the test server.
  void MakePresenter() {
    presenter = std::make_shared<UserMissionPathPresenter>(
        Get<IUserMissions>(), Get<Orvex::Core::IMessageBus>(), clockService, Get<IUserMissionViewModelMapper>(),
        Get<IMissionCollectionViewModelCollection>(), Get<IMissionViewModelCollection>(), Get<IUserMissionPathNodeViewModelMapper>(),
        Get<IUserMissionClaimAction>(), Get<Orvex::Economy::IProductVirtualPurchaseAction>(), std::make_shared<NoVideo>(), nullptr, user,
        Get<Orvex::Content::IUserConsumableApplyByIdAction>(), franchise);
  }
  // Call Preload first, or the session list has nothing for the path. The view is bound before the
  // load, so that the log receives the load's outcome.
  void Open() {
    MakePresenter();
    presenter->Bind(view);
    Run(presenter->LoadDataAsync(23));
  }

  UserMissionPathNodeViewModelPtr At(Direction lane, std::size_t column) { return presenter->trackedPath()->at(lane).at(column); }
  // Needs the whole line as Calls() writes it: method, path and, if there is one, the body.
  bool Called(const std::string& line) const {
    const auto calls = Calls();
    return std::find(calls.begin(), calls.end(), line) != calls.end();
  }
  // Leaves out the content and version requests, which the preload makes in any case. A buy reads
  // as method, path and body separated by spaces. A request without a body, such as the claim,
  // ends after the path with no trailing space.
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    for (const auto& request : server.Requests())
      if (!request.path.starts_with("api/v3/content/") && !request.path.starts_with("api/v2/content/") && request.path != "api/v1/version")
        lines.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    return lines;
  }
  // Finds an exact line anywhere in the log. Used where the order, or the other lines around it,
  // do not matter.
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  // Pins the device time from the fixture's construction, so the clock already stands still when
  // SetUp works out the server offset.
  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(Testing::kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clockService;
  std::shared_ptr<Startup::TimestampTickerApplicationStateListener> ticker;
  // Created with the fixture because SetUp puts it into the handler table. Tests read its subjects
  // afterwards.
  std::shared_ptr<RecordingMissionCompletion> completion = std::make_shared<RecordingMissionCompletion>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  // Writes to the log inherited from the base fixture. Base members are destroyed after derived
  // ones, so the log outlives this view.
  std::shared_ptr<PathLog> view = std::make_shared<PathLog>(&log);
  std::shared_ptr<UserMissionPathPresenter> presenter;
};

TEST_F(UserMissionPathRoadTest, ThePathOpensABranchIsBoughtASkipCompletesANodeAndTheNodeIsClaimed) {
  // 8807 belongs to mission 307, which is not on the trail, so the path must open without a node
  // for it.
  server.SetUserMissions("coach", R"([{"id": 8806, "baseId": 306, "progress": 0}, {"id": 8807, "baseId": 307}])");
  Preload();
  Open();
  ASSERT_EQ(log, Strings{"data"});
  EXPECT_EQ(Describe(At(Direction::Middle, 0)), "306/8806");
  // The nodes that are not owned are laid out with user mission id 0, on the branches too.
  EXPECT_EQ(Describe(At(Direction::Middle, 1)), "318/0");
  EXPECT_EQ(Describe(At(Direction::Middle, 4)), "321/0");
  EXPECT_EQ(Describe(At(Direction::Bottom, 2)), "322/0");
  EXPECT_EQ(Describe(At(Direction::Top, 4)), "324/0");
  EXPECT_EQ(At(Direction::Bottom, 2)->productIdentifier->identifier, 1480);

  // The branch's own product grants its mission: the node fills through the session list.
  log.clear();
  // The node passed is 319, where the branch forks, and not 322, which is being bought. The grant
  // finds its own node by the mission it carries.
  Run(presenter->BuyProductVirtualAsync(At(Direction::Middle, 2), Product(1480, 71480, 150), 71480));
  engine.RunFrames(2);
  EXPECT_TRUE(Called(R"(POST api/v2/user/payment/buy {"priceId":71480})")) << ::testing::PrintToString(Calls());
  ASSERT_FALSE(At(Direction::Bottom, 2)->IsEmpty()) << ::testing::PrintToString(log);
  // The server picks the new user mission's id, so the expected line is built from the node and
  // not written out.
  EXPECT_TRUE(Logged("unlock " + Describe(At(Direction::Bottom, 2)))) << ::testing::PrintToString(log);

  // The skip, bought at M1's cell, names M1's parent: M0's mission completes there and here.
  log.clear();
  // Product 1482 grants a consumable, and it is applied to the node passed here. Passing 306 makes
  // its user mission 8806 the subject.
  Run(presenter->BuyProductVirtualAsync(At(Direction::Middle, 0), Product(1482, 71482, 100), 71482));
  engine.RunFrames(2);
  // Exactly one entry: the handler ran once, for this mission.
  EXPECT_EQ(completion->subjects, std::vector<std::int64_t>{8806});
  const auto calls = Calls();
  // The consumable's id in the middle of the path is the server's choice, so just the start and
  // the end of the line are compared.
  const auto applied = std::count_if(calls.begin(), calls.end(), [](const std::string& line) {
    return line.starts_with("PUT api/v2/user/consumables/") && line.ends_with(R"(/apply {"subjectId":8806})");
  });
  EXPECT_EQ(applied, 1) << ::testing::PrintToString(calls);
  // The "!" means that the progress has reached the threshold and the mission is not claimed yet.
  // The node shows it without a new load.
  EXPECT_EQ(Describe(At(Direction::Middle, 0)), "306/8806!");
  EXPECT_TRUE(Logged("update 306/8806!")) << ::testing::PrintToString(log);

  // Claimed at the server, which took the skip's completion.
  log.clear();
  // Works because the skip has just finished the mission: a tap on an unfinished node shows a
  // toast and sends no claim.
  Run(presenter->DidTapMissionAsync(At(Direction::Middle, 0)));
  engine.RunFrames(2);
  EXPECT_TRUE(Called("PUT api/v2/user/missions/8806/claim")) << ::testing::PrintToString(Calls());
  // The "c" shows that the node was already marked as claimed when the view heard of it.
  EXPECT_TRUE(Logged("claimed 306/8806c")) << ::testing::PrintToString(log);
  EXPECT_FALSE(Logged("claim failed 306/8806")) << ::testing::PrintToString(log);
  EXPECT_TRUE(At(Direction::Middle, 0)->userMission->isClaimed());
}

// Asks whether the concrete view type counts as its contract, which finding the screen by that
// contract rests on. No path is opened, so the fixture has no presenter to unbind.
TEST_F(UserMissionPathRoadTest, ThePathScreenIsRoutableByItsViewContract) {
  EXPECT_TRUE(Orvex::Presentation::ViewTypeRegistry::IsAssignableFrom(Engine::TypeOf<IUserMissionPathView>(),
                                                                      Engine::TypeOf<UserMissionPathView>()));
}

// Adds nothing to the interface. It is there so that the registration finds a router.
struct NoRouter final : Progression::IRewardRouter {};

// The path's screen made from its template, over the same server and presenter, with the shop's
// view models as the economy's preload leaves them: coins (1) at a balance of 1,000, the branch
// unlock 1480 at 150 coins and the skip 1482 at 100.
class UserMissionPathScreenTest : public UserMissionPathRoadTest {
 protected:
  void SetUp() override {
    UserMissionPathRoadTest::SetUp();
    // Starts from clean settings and picks English, because the tests compare prices and toasts as
    // English text.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // A fixed size gives the layout the same space in each run. TearDown resets it.
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    coins->definition->id = 1;
    // Gives the texts compared below: an amount of 150 reads "150 coins".
    coins->definition->format = "{0:N0} coins";
    currencies->Add(1, coins);
    for (auto [id, amount] : {std::pair<std::int64_t, std::int64_t>{1480, 150}, {1482, 100}}) {
      auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
      product->id = id;
      product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
      // The price id follows from the product id: 70000 + 1480 = 71480 and 70000 + 1482 = 71482.
      // The buy requests carry these ids, so they tell which product was bought.
      product->prices->push_back({.id = 70000 + id, .amount = amount, .currency = coins});
      products->Add(id, product);
    }
    // 1,000 coins cover the unlock and the skip together, 150 + 100 = 250, so no purchase here
    // fails for lack of coins unless a test lowers the balance.
    auto balance = std::make_shared<Orvex::Economy::BalanceViewModel>(101, coins);
    balance->amount = 1000;
    balances->AddOrUpdateBalance(balance);
    // The container gets the fixture's own objects, so a test can change a balance after the
    // screen is open and the screen's code sees it.
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
    container.RegisterSingleton<Orvex::Economy::IUserBalances>(balances);
    // What else the module's presenter registration asks for.
    container.RegisterSingleton<Orvex::Economy::IProductVideoPurchaseAction>(std::make_shared<NoVideo>());
    container.RegisterSingleton<Progression::IRewardRouter>(std::make_shared<NoRouter>());
    // The same user and franchise that the base fixture has already given their ids.
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);

    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // Kept inactive until SetTemplate has given the controller its holder, so that it does not
    // start half set up.
    navigationObject->SetActive(false);
    auto holder = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(holder, nullptr, {}, true);
    navigationObject->SetActive(true);
    // Clears the links before registering the path's template, so the first added link is this
    // screen's. OpenScreen relies on that.
    VNT::UI::Templates::ClearMainLinks();
    RegisterUserMissionPathTemplate();
    engine.RunFrames(1);
  }
  void TearDown() override {
    // The screen goes first, while the presenter and the registered services it uses still exist.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    // Dropped before the base TearDown, which then skips its Unbind: this presenter belongs to the
    // screen's controller and was not bound by Open().
    presenter.reset();
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    UserMissionPathRoadTest::TearDown();
  }

  // Opens the path of collection 23 as a path card does and waits for its trail.
  UserMissionPathView& OpenScreen() {
    // Must come before the lookup below, which needs the mapped view model of collection 23. A
    // test sets the server's user missions before it opens the screen.
    Preload();
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    // The link's data holds the view model itself, not the id.
    data->Set("MissionCollectionViewModel", Orvex::Core::Value(Get<IMissionCollectionViewModelCollection>()->GetByIdentifier(23)));
    navigation->Open(VNT::UI::Templates::AddedMainLinks().front(), data, false);
    UserMissionPathView* view = nullptr;
    // Waits for the Bottom lane to have five cells, as many as the main lane has columns, though
    // just 322 and 323 are on it. The view is looked up again on each pass, because the top
    // controller may still be missing or be another one.
    EXPECT_TRUE(engine.PumpUntil([&] {
      auto top = navigation->topViewController();
      view = top ? top->GetGameObject()->GetComponent<UserMissionPathView>().get() : nullptr;
      return view && view->_userMissionPathOverView->cells(Direction::Bottom).size() == 5;
    }));
    // The expectation above does not stop the test on failure, and without a view there is nothing
    // to return a reference to.
    if (!view) throw std::runtime_error("the path did not open");
    // The presenter the screen's controller was given by the module's registration.
    presenter = std::dynamic_pointer_cast<UserMissionPathPresenter>(
        navigation->topViewController()->GetGameObject()->GetComponent<UserMissionPathViewController>()->presenter());
    return *view;
  }
  // Takes the same lane and column as At(), so (Bottom, 2) means mission 322 in both.
  static Orvex::Economy::OrvexProductButton& Button(const UserMissionPathView& view, Direction lane, std::size_t column) {
    return *view._userMissionPathOverView->cells(lane).at(column)->_productButton;
  }
  // The button's title is its price, already formatted by the currency.
  static std::string Price(const Orvex::Economy::OrvexProductButton& button) { return button._titleTextView.get()->text(); }
  // A finger's tap on the button: it clicks only while the button takes input.
  static void Tap(Orvex::Economy::OrvexProductButton& button) {
    Engine::PointerEventData data;
    button.OnPointerClick(data);
  }
  // Stricter than being shown: a button can be visible and still refuse input, as 322's is while
  // 319 is not owned.
  static bool Live(const Orvex::Economy::OrvexProductButton& button) { return button.IsActive() && button.IsInteractable(); }
  // Counts from the last ClearRecord(), so clear the record just before the tap to be measured.
  std::size_t Buys() const { return server.RequestsTo("api/v2/user/payment/buy").size(); }

  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  std::shared_ptr<Orvex::Economy::UserBalances> balances = std::make_shared<Orvex::Economy::UserBalances>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

// Main lane 306, 318, 319, 320, 321; the branch 322, 323 below 319. The first node never offers a
// product; 318 offers the skip while 306 runs and nothing once 306 is done; 322 offers its own
// product, live only while 319 is owned. A shown button that is not live buys nothing on a tap.
struct ButtonState {
  // Compared with the object's state in the hierarchy, so a hidden parent counts as not shown.
  bool shown;
  // Implies shown. Shown but not live is a case of its own: the product is visible but cannot be
  // bought yet.
  bool live;
  const char* price;  // checked when live
};
struct ButtonCase {
  const char* what;
  // The coach's user missions as the server returns them, in JSON.
  const char* missions;
  // The buttons of 306 (Middle 0), 318 (Middle 1) and 322 (Bottom 2), in that order.
  ButtonState first, afterFirst, branchStart;
};
// GoogleTest finds this by its name and prints the case's name in a failure, not the bytes of the
// struct.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.what; }

// Each case is a test of its own with a fresh server, screen and balance, so no state passes from
// one case to the next.
class UserMissionPathButtonTest : public UserMissionPathScreenTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(UserMissionPathButtonTest, TheNodeCellsOfferTheirProductByTheStateOfTheNodeBefore) {
  const ButtonCase& c = GetParam();
  // Set before the screen opens, because opening it runs the preload that fetches these missions.
  server.SetUserMissions("coach", c.missions);
  auto& screen = OpenScreen();
  const std::pair<const ButtonState*, Orvex::Economy::OrvexProductButton*> buttons[] = {
      {&c.first, &Button(screen, Direction::Middle, 0)},
      {&c.afterFirst, &Button(screen, Direction::Middle, 1)},
      {&c.branchStart, &Button(screen, Direction::Bottom, 2)}};
  // The index in a failure message names the button: 0 is 306, 1 is 318 and 2 is 322.
  for (std::size_t index = 0; index < std::size(buttons); ++index) {
    const auto& [expect, button] = buttons[index];
    EXPECT_EQ(button->GetGameObject()->ActiveInHierarchy(), expect->shown) << index;
    EXPECT_EQ(Live(*button), expect->live) << index;
    // A button that is hidden or refuses input has no price worth comparing, and its case gives an
    // empty text.
    if (expect->live) {
      EXPECT_EQ(Price(*button), expect->price) << index;
    }
  }
  // Forgets the requests made while opening, so the count below is about the tap alone.
  server.ClearRecord();
  auto& branch = Button(screen, Direction::Bottom, 2);
  // Runs in the two cases where 319 is not owned. Where 322 is live, the tap would really buy, and
  // the test of the two quick taps covers that.
  if (!Live(branch)) {
    Tap(branch);
    // Gives a purchase started by mistake the time to reach the server before none is expected.
    engine.RunFrames(3);
    EXPECT_EQ(Buys(), 0u);
  }
}

// Progress 1 already finishes 306, so the first two cases differ in its progress alone, and 318
// goes from offering the skip to offering nothing. The third case keeps 306 running and adds 319,
// which turns 322 from shown but dead to live at 150 coins. The function at the end names each
// test after its case.
INSTANTIATE_TEST_SUITE_P(
    States, UserMissionPathButtonTest,
    ::testing::Values(ButtonCase{"Running_319NotOwned", R"([{"id": 8806, "baseId": 306, "progress": 0}])",
                                 {false, false, ""}, {true, true, "100 coins"}, {true, false, ""}},
                      ButtonCase{"Done_319NotOwned", R"([{"id": 8806, "baseId": 306, "progress": 1}])",
                                 {false, false, ""}, {false, false, ""}, {true, false, ""}},
                      ButtonCase{"Running_319Owned",
                                 R"([{"id": 8806, "baseId": 306, "progress": 0}, {"id": 8819, "baseId": 319, "progress": 0}])",
                                 {false, false, ""}, {true, true, "100 coins"}, {true, true, "150 coins"}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.what); });

// Two quick taps on 318's skip: one purchase at the server, applied to 306 (the node before), whose
// mission then waits for its claim, and 318's button goes; two on 322's own product: one purchase,
// its node fills and its button goes.
TEST_F(UserMissionPathScreenTest, ATapOnANodesProductBuysItOnce) {
  // 306 is running, so 318 offers the skip, and 319 is owned, so 322's own product is live. Both
  // purchases can then be made on one screen.
  server.SetUserMissions("coach", R"([{"id": 8806, "baseId": 306, "progress": 0}, {"id": 8819, "baseId": 319, "progress": 0}])");
  auto& screen = OpenScreen();
  server.ClearRecord();
  auto& skip = Button(screen, Direction::Middle, 1);
  ASSERT_TRUE(Live(skip));
  Tap(skip);
  // No frame runs between the taps, so the second one comes while the first purchase is still
  // under way.
  Tap(skip);
  // Waits for the state and not for a number of frames, since the purchase, the apply and the
  // node's refresh take several steps.
  ASSERT_TRUE(engine.PumpUntil([&] { return Describe(At(Direction::Middle, 0)) == "306/8806!"; })) << Describe(At(Direction::Middle, 0));
  const auto buys = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].body, R"({"priceId":71482})");
  // The tap was on 318's cell, yet the skip went to 306's user mission, the node before it.
  EXPECT_EQ(completion->subjects, std::vector<std::int64_t>{8806});
  // 318's mission now comes with 306's claim: its cell no longer offers the skip.
  EXPECT_TRUE(engine.PumpUntil([&] { return !skip.GetGameObject()->ActiveInHierarchy(); }));

  // Clears the skip's purchase from the record, so the unlock is counted by itself.
  server.ClearRecord();
  auto& unlock = Button(screen, Direction::Bottom, 2);
  ASSERT_TRUE(Live(unlock));
  Tap(unlock);
  Tap(unlock);
  // The node fills when the granted mission arrives through the session list, which also takes the
  // offer off its cell.
  ASSERT_TRUE(engine.PumpUntil([&] { return !At(Direction::Bottom, 2)->IsEmpty(); }));
  // Runs on a little after the node has filled, so that a late second purchase would be in the
  // record too.
  engine.RunFrames(3);
  const auto unlocks = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0].body, R"({"priceId":71480})");
  EXPECT_TRUE(engine.PumpUntil([&] { return !unlock.GetGameObject()->ActiveInHierarchy(); })) << "an owned node offers nothing";
}

// The details panel of the running 306 offers the skip for 306 itself; two quick taps buy it once.
TEST_F(UserMissionPathScreenTest, TheDetailsPanelOfARunningMissionBuysItsSkipOnce) {
  server.SetUserMissions("coach", R"([{"id": 8806, "baseId": 306, "progress": 0}])");
  auto& screen = OpenScreen();
  Engine::PointerEventData tap;
  // A tap on the node's own button, not its product button, opens the details panel for that node.
  screen._userMissionPathOverView->cells(Direction::Middle).at(0)->_button->OnPointerClick(tap);
  auto& buy = *screen.contextView->productButton;
  // The panel's button exists before it has a product to offer, so wait until it takes input.
  ASSERT_TRUE(engine.PumpUntil([&] { return Live(buy); }));
  EXPECT_EQ(Price(buy), "100 coins");
  server.ClearRecord();
  Tap(buy);
  Tap(buy);
  ASSERT_TRUE(engine.PumpUntil([&] { return Describe(At(Direction::Middle, 0)) == "306/8806!"; })) << Describe(At(Direction::Middle, 0));
  const auto buys = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].body, R"({"priceId":71482})");
  // Here the skip goes to the node that was tapped. The same product at 318's cell also ends at
  // 8806, as the skip for the node before.
  EXPECT_EQ(completion->subjects, std::vector<std::int64_t>{8806});
}

// The toast a player reads: each text as the current language gives it.
class ReadToast final : public Orvex::Presentation::IToastView {
 public:
  // Title and text go into one list in the order they are set, so a test can compare the whole
  // toast at once.
  std::vector<std::string> lines;
  IToastView& SetRawTitle(const std::string& text) override { return Add(text); }
  IToastView& SetRawText(const std::string& text) override { return Add(text); }
  // Resolves the text with its arguments right away, so the list holds what a player would read
  // and not a key.
  IToastView& SetTitle(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) override {
    return Add(text.GetLocalizedString(arguments));
  }
  IToastView& SetText(const Engine::LocalizedString& text, const std::vector<Engine::FormatArg>& arguments) override {
    return Add(text.GetLocalizedString(arguments));
  }
  // Icons and timing leave no line. These setters just keep the chain of calls going.
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return *this; }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IToastView& SetAutoDismissAfter(float) override { return *this; }

 private:
  // Returns the toast itself, because the interface's setters are made to be chained.
  IToastView& Add(std::string line) {
    lines.push_back(std::move(line));
    return *this;
  }
};

// Keeps the messages themselves, because a text exists only once the message's builder has run on
// a toast.
struct ToastLog final : Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
  std::vector<Orvex::Presentation::DisplayToastMessage> received;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { received.push_back(message); }
};

// 50 coins against the skip's 100: a tap on the live skip buys nothing and the toast says, in
// English, how much is missing.
TEST_F(UserMissionPathScreenTest, ASkipTheCoinsDoNotCoverSaysWhatIsMissingAndBuysNothing) {
  server.SetUserMissions("coach", R"([{"id": 8806, "baseId": 306, "progress": 0}])");
  auto& screen = OpenScreen();
  // Carries the id 101 and the currency of the fixture's balance, so it replaces the 1,000 coins
  // with 50 and does not add a second balance. The screen is already open, so the tap must go by
  // the current balance.
  auto coins = std::make_shared<Orvex::Economy::BalanceViewModel>(101, currencies->GetByIdentifier(1));
  coins->amount = 50;
  balances->AddOrUpdateBalance(coins);
  auto toasts = std::make_shared<ToastLog>();
  Get<Orvex::Core::IMessageBus>()->Subscribe(toasts);
  server.ClearRecord();
  auto& skip = Button(screen, Direction::Middle, 1);
  // The button stays live without enough coins: it goes by the state of the path, and the balance
  // is checked on the tap.
  ASSERT_TRUE(Live(skip));
  Tap(skip);
  engine.RunFrames(3);
  // The shortfall is noticed on the client, so no request goes out.
  EXPECT_EQ(Buys(), 0u);
  ASSERT_EQ(toasts->received.size(), 1u);
  ReadToast read;
  // The toast's text comes from its builder, so without one there is nothing to run or compare.
  ASSERT_TRUE(toasts->received[0].builder);
  toasts->received[0].builder(read);
  // The title and then the text: the skip costs 100 and the balance is 50, so 100 - 50 = 50 coins
  // are missing.
  EXPECT_EQ(read.lines, (Strings{"Not enough", "You need 50 coins more."}));
}

}  // namespace
}  // namespace VNT::Missions::Path

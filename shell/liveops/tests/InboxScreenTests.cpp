// The inbox screen over the real presenter, the real inbox actions on the marketing fake's device
// inbox, the real virtual purchase against the stand-in, the badge task and a router that records
// what it is asked (links go on to the real router's checks).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/liveops/inbox/AnnouncementCollectionView.h"
#include "shell/liveops/inbox/AnnouncementCollectionViewCell.h"
#include "shell/liveops/inbox/AnnouncementPresenter.h"
#include "shell/liveops/inbox/AnnouncementTaskNotification.h"
#include "shell/liveops/inbox/AnnouncementView.h"
#include "shell/liveops/inbox/AnnouncementViewController.h"
#include "startup/OrvexSettings.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/platform/FakeCleverTap.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::LiveOps::Testing {
namespace {

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Lines = std::vector<std::string>;

// The id of the signed-in player's franchise. A claim needs a current franchise; without one it
// fails before any purchase is sent.
constexpr std::int64_t kFranchiseId = 4242;

// The list has a single section, so the row number alone names a cell.
IndexPath Row(int row) { return IndexPath{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell}; }

// One message of the device inbox, as a test writes it.
struct Message {
  // Also the source of the title, text and picture address, which keeps the messages of one test
  // distinguishable.
  std::string id;
  std::int64_t delivered = 0;  // Unix seconds; 0: no date
  bool isRead = false;
  // Sent as text, the way the service delivers custom pairs. With a product the pane shows the
  // claim button, and opening the message no longer marks it as read.
  std::optional<std::string> productId{};
  std::optional<std::string> cta{};
  // The order matters: the call to action routes the first link and ignores the rest.
  std::vector<std::string> links{};
};

// Each row is 600 × 100; the layout asks the list.
class Rows : public AnnouncementCollectionView {
 public:
  using AnnouncementCollectionView::_layout;

 protected:
  // Ten such rows fill the 600 × 1000 viewport, so the one or two rows of these tests are in view
  // together.
  Engine::Vector2 SizeForItemAtIndexPath(const IndexPath&) override { return {600, 100}; }
};

class RowCell : public AnnouncementCollectionViewCell {
 protected:
  // The cell builds its bindable child in code, where a designed cell would already contain one.
  // The field keeps a plain pointer; the child object owns the component.
  void Awake() override {
    AnnouncementCollectionViewCell::Awake();
    auto child = Engine::GameObject::Create("Bindable", GetGameObject());
    Engine::RectTransform::GetOrAdd(*child);
    _bindableView = child->AddComponent<AnnouncementBindableView>().get();
  }
};

// The view, logging what its presenter calls.
class LoggingView : public AnnouncementView {
 public:
  // Points at the fixture's log and has to be set before the presenter calls the view. Build does
  // so while the screen is still inactive.
  Lines* log = nullptr;
  // The entry is written before the base method runs, so whatever the base call sets off appears
  // after it in the log. The size is taken before the list is moved away.
  void DidLoadData(std::vector<AnnouncementViewModelPtr> list) override {
    log->push_back("view:loaded:" + std::to_string(list.size()));
    AnnouncementView::DidLoadData(std::move(list));
  }
  void DidLoadNoData() override {
    log->push_back("view:nodata");
    AnnouncementView::DidLoadNoData();
  }
  // Unlike the other overrides, this one only logs and does not call the base.
  void DidFailToLoadData() override { log->push_back("view:failtoload"); }
  void DidOpen(AnnouncementViewModelPtr a) override {
    log->push_back("view:open:" + a->id);
    AnnouncementView::DidOpen(a);
  }
  void DidBuyProduct(AnnouncementViewModelPtr a) override {
    log->push_back("view:bought:" + a->id);
    AnnouncementView::DidBuyProduct(a);
  }
  void DidFailToBuyProduct(AnnouncementViewModelPtr a) override {
    log->push_back("view:failtobuy:" + a->id);
    AnnouncementView::DidFailToBuyProduct(a);
  }
};

// Records the routing requests; links go on to the real router, which opens only what it may.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Lines* log = nullptr;
  std::shared_ptr<UIViewController> inboxScreen;
  std::shared_ptr<Orvex::Presentation::Router> links;
  std::vector<Completion> completions;
  // A request carries a builder instead of data. Running it against this object turns the request
  // into calls on the methods below, within the publish itself.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  // Returns the recorder, so the calls chained after it are recorded as well.
  IRouter& Force() override { return *this; }
  // Logged before the real router sees the link. A link the real router turns down therefore still
  // shows in the log, but not among the opened addresses.
  IRouter& Route(std::string_view url) override {
    log->push_back("route:" + std::string(url));
    links->Route(url);
    return *this;
  }
  // This overload, like the other calls below that only return the router, writes no log entry and
  // never runs its completion.
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  // The predicate is tried on the inbox screen, so the entry tells whether the request would
  // remove that screen. The completion is kept and not run, which lets a test decide when the
  // removal is over.
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion completion) override {
    log->push_back(std::string("remove:inbox=") + (isView(*inboxScreen) ? "1" : "0") + ":animated=" + (animated ? "1" : "0"));
    completions.push_back(std::move(completion));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  // Both overlay calls answer with tasks that are already complete and carry nothing.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// Holds the parts the inbox tests share. A test fills messages, calls InstallInbox and then Open,
// presses a button of the screen, and reads the result from the log, the marketing fake, the test
// server and the pane. The view, the router and the bus listeners write into the same log, so its
// order shows how their steps follow one another.
class InboxScreen : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    // The preferences open before the base fixture is set up and close after it is torn down, so
    // they are there for as long as the base needs them.
    Engine::PlayerPrefs::Open(engine.PersistentPath() + "/playerprefs.sqlite");
    EconomyServerTest::SetUp();
    // Starts from the real string tables, since one test compares the text the player reads.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Engine::ExternalBrowser::Reset();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchiseId;
    franchise->SetCurrent(own);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    RegisterInbox(container);
    // Every resolve gives a new presenter, so a screen rebuilt for the next case of a table does
    // not inherit the state of the last one.
    container.Register<IAnnouncementPresenter, AnnouncementPresenter>(Orvex::Core::DependencyScope::PerResolve);
    // Steps of this type add entries starting with "step15:" to the log. The claim test counts on
    // one for each grant.
    RecordSteps({15});
    Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
    Await(Get<Orvex::Economy::IProductGetAllAction>()->ProcessAsync());

    router->log = &log;
    linkObject = Engine::GameObject::Create("Links");
    router->links = linkObject->AddComponent<Orvex::Presentation::Router>();
    // Takes the real router off the bus, so a routing request reaches it only through the
    // recorder. Left subscribed, it would also carry out the request itself.
    Orvex::Core::MessageBus::Default()->Unsubscribe(router->links);
    Orvex::Core::MessageBus::Default()->Subscribe(router);
    Listen<AnnouncementReadMessage>("read");
    // The entry carries the number of granted entities, and 0 when the message has no list: two
    // grants give "reward:2".
    Listen<Progression::RoutingRewardRequestMessage>("reward", [](const auto& m) {
      return std::to_string(m.entityReferences ? m.entityReferences->size() : 0);
    });
    Listen<Orvex::Presentation::DisplayToastMessage>("toast", [](const auto& m) {
      // What the builder writes: the localized text's "table/key".
      Orvex::Presentation::Testing::RecordingToastView toast;
      if (m.builder) m.builder(toast);
      // Id, priority and text are joined by colons, as in
      // "AnnouncementViewModel.Claimed:High:Generic/Claimed_Toast".
      return m.id + (m.priority == Orvex::Presentation::OverlayPriority::High ? ":High:" : ":Low:") + toast.content.text;
    });
    RegisterAnnouncementViewType();
    // Forgets the requests made while setting up, so a test counts only its own.
    server.ClearRecord();
  }
  // Works from the screen outwards: the screen is destroyed while the services it uses still
  // stand, and the preferences close last.
  void TearDown() override {
    TearDownScreen();
    if (linkObject) Engine::DestroyImmediate(linkObject.get());
    Engine::Screen::Reset();
    Engine::LocalizationSettings::Reset();
    UninstallInbox();
    EconomyServerTest::TearDown();
    Engine::PlayerPrefs::Close();
  }
  // Destroys the screen (a table's next case builds a new one).
  void TearDownScreen() {
    // Handles are dropped and set to null as their objects go, so a second call, as TearDown makes
    // after a table test, finds nothing left to destroy.
    rows.reset();
    view.reset();
    pane.reset();
    controller.reset();
    cta = discord = instagram = reddit = nullptr;
    buy.reset();
    if (screen) Engine::DestroyImmediate(screen.get());
    screen.reset();
    // Only the handle is dropped here: the templates are children of the canvas and go with it.
    templates.reset();
    if (canvas) Engine::DestroyImmediate(canvas.get());
    canvas.reset();
    // Cleared after the destruction, so entries written while the screen went away do not reach
    // the next case.
    log.clear();
    Engine::ExternalBrowser::Reset();
  }

  // ---- The inbox (the marketing fake and the inbox actions) -------------------------------------
  void RegisterInbox(Orvex::Core::DependencyContainer& container);
  void InstallInbox();
  void UninstallInbox();
  Lines MarkedAtService();
  // What the next InstallInbox puts on the device. Left empty, the inbox shows its default message
  // alone.
  std::vector<Message> messages;
  // Null until the first InstallInbox, so a test has to install the inbox before it reads the
  // recorded calls.
  std::shared_ptr<Engine::FakeCleverTap> marketing;
  std::size_t markedFrom = 0;  // MarkedAtService lists the calls from this one on

  // ---- The badge ----------------------------------------------------------------------------------
  std::shared_ptr<AnnouncementTaskNotification> Badge() {
    // The badge is put together by hand. Its identifier is set first, then both Constructor
    // methods run; the first is called by its qualified name because the derived class's own
    // Constructor hides it.
    auto badge = std::make_shared<AnnouncementTaskNotification>();
    badge->identifier = std::make_shared<Orvex::UI::UITaskNotificationIdentifier>("inbox");
    badge->TaskNotificationDefinition::Constructor(std::make_shared<Orvex::Presentation::ContentRestrictionHandler>(), badges,
                                                   Orvex::Core::MessageBus::Default());
    badge->Constructor(Get<IAnnouncementGetAllAction>());
    // The fixture holds the badge too, so it lives on even if a test lets go of the returned
    // pointer.
    keep.push_back(badge);
    return badge;
  }
  // The inbox badge is the only one these tests schedule, so any entry at all means that it is
  // shown.
  bool BadgeShown() { return !badges->GetAll()->empty(); }

  // ---- The screen ---------------------------------------------------------------------------------
  void Build();
  // Shows the screen: it wakes, loads when it starts, and the list settles.
  void Open() {
    // Build leaves the screen inactive with its references set. Activating it afterwards lets the
    // components wake with everything in place.
    Build();
    screen->SetActive(true);
    Settle();
  }
  // The condition itself runs one frame at each check, so the list keeps moving while the test
  // waits for it. Three more frames let the work that follows the last layout finish.
  void Settle() {
    engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !CollectionViewTestPeer::Busy(*rows);
    });
    engine.RunFrames(3);
  }
  // Null when the row has no bound cell or the cell has no bindable view, so tests assert on it
  // before reading the model.
  AnnouncementViewModelPtr RowModel(int row) {
    auto cell = std::dynamic_pointer_cast<RowCell>(CollectionViewTestPeer::Bound(*rows, Row(row)));
    if (!cell || !cell->_bindableView.get()) return nullptr;
    return cell->_bindableView->model;
  }
  // Null as long as no message was opened, as after a failed read.
  AnnouncementViewModelPtr PaneModel() { return pane->_announcementBindable->model; }
  void Claim() {
    buy->onClick.Raise();
    engine.PumpUntil([&] {
      engine.RunFrames(1);
      return false;
    }, std::chrono::milliseconds(300));
  }

  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  // The cache comes from the base fixture, which is constructed before this initializer runs.
  std::shared_ptr<Orvex::UI::TaskNotificationCachedDataSource> badges =
      std::make_shared<Orvex::UI::TaskNotificationCachedDataSource>(std::make_shared<Orvex::UI::TaskNotificationDataSource>(), cache);
  // The screen and the templates are children of the canvas. The link object stands apart, which
  // is why TearDown destroys it by itself.
  std::shared_ptr<Engine::GameObject> canvas, screen, templates, linkObject;
  std::shared_ptr<Rows> rows;
  std::shared_ptr<LoggingView> view;
  std::shared_ptr<AnnouncementSelectedView> pane;
  std::shared_ptr<Orvex::UI::UIButton> cta, discord, instagram, reddit;
  std::shared_ptr<UI::BaseButton> buy;
  std::shared_ptr<AnnouncementViewController> controller;
};

// Builds the inbox screen in code and connects its parts through the same fields a designed screen
// would fill. It ends with the screen still inactive.
void InboxScreen::Build() {
  Engine::Screen::SetSize(600, 1000);
  canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*canvas);
  canvas->AddComponent<Engine::Canvas>();
  templates = Engine::GameObject::Create("Templates", canvas.get());
  // The row template sits under this inactive object, so it serves only as the source for the rows
  // and is not shown.
  templates->SetActive(false);
  screen = Engine::GameObject::Create("Inbox", canvas.get());
  Engine::RectTransform::GetOrAdd(*screen);
  screen->SetActive(false);
  // A null parent places the part directly under the screen.
  auto part = [&](const std::string& name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent ? parent : screen.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto scrollObject = part("Scroll", nullptr);
  auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
  // With both anchors on the same point, the size set below is the viewport's actual size and does
  // not depend on the parent.
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 0});
  viewport.SetSizeDelta({600, 1000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  // Without inertia and without limits the content does not drift or spring back by itself, so the
  // list can settle.
  scroll->inertia = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
  auto contentObject = part("Content", scrollObject.get());
  auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
  // Anchored along the top edge, the content takes the viewport's width and grows downwards as
  // rows are added.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0, 1});
  content.SetSizeDelta({0, 0});
  scroll->content = &content;

  auto cellObject = part("Row", templates.get());
  auto cellTemplate = cellObject->AddComponent<RowCell>();
  rows = part("Rows", nullptr)->AddComponent<Rows>();
  rows->scrollView = scroll.get();
  rows->_layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  // High enough that the few rows of a test need not be spread over several frames.
  rows->_initialCellsPerFrameInstantiateLimit = 100;
  rows->Register<AnnouncementCollectionViewCell>(cellTemplate, 8);

  auto paneObject = part("Pane", nullptr);
  // Inactive while its fields are filled, so the pane cannot wake without its buttons. It is
  // switched on again below, once they are set.
  paneObject->SetActive(false);
  pane = paneObject->AddComponent<AnnouncementSelectedView>();
  pane->_announcementBindable = part("Bindable", paneObject.get())->AddComponent<AnnouncementBindableView>().get();
  cta = part("CallToAction", paneObject.get())->AddComponent<Orvex::UI::UIButton>();
  pane->_ctaButton = cta.get();
  buy = part("Claim", paneObject.get())->AddComponent<UI::BaseButton>();
  // The tests see these two colours: orange while the product can be claimed and gray once it has
  // been.
  buy->_styles = {{.color = UI::BaseButton::ButtonColor::Gray, .definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>()},
                  {.color = UI::BaseButton::ButtonColor::Orange, .definition = std::make_shared<Orvex::UI::SpriteStyleDefinition>()}};
  pane->_buyProductButton = buy.get();
  paneObject->SetActive(true);

  view = screen->AddComponent<LoggingView>();
  view->log = &log;
  // The view keeps plain pointers. The objects own the components, and the fixture's shared
  // pointers are dropped in TearDownScreen.
  view->collectionView = rows.get();
  view->announcementSelectedView = pane.get();
  discord = part("Discord", nullptr)->AddComponent<Orvex::UI::UIButton>();
  instagram = part("Instagram", nullptr)->AddComponent<Orvex::UI::UIButton>();
  reddit = part("Reddit", nullptr)->AddComponent<Orvex::UI::UIButton>();
  view->discordButton = discord.get();
  view->instagramButton = instagram.get();
  view->redditButton = reddit.get();
  screen->AddComponent<Engine::Canvas>();
  screen->AddComponent<Engine::CanvasGroup>();
  controller = screen->AddComponent<AnnouncementViewController>();
  controller->view = view;
  // The recorder tries removal predicates on this screen, so it has to be known before a call to
  // action is pressed.
  router->inboxScreen = controller;
}


// The message as the service's SDK parses it: one content item with a picture, the links as its
// action, the product and call-to-action as custom pairs.
std::shared_ptr<Engine::CleverTapInboxMessage> ServiceMessage(const Message& m) {
  using M = Engine::CleverTapInboxMessage;
  auto text = [](std::string value) { return std::make_shared<const M::TextInfo>(M::TextInfo{std::move(value)}); };
  auto item = std::make_shared<M::ContentItem>();
  item->Title = text("Title of " + m.id);
  item->Message = text("Text of " + m.id);
  item->Media = std::make_shared<const M::MediaInfo>(M::MediaInfo{"https://images.invalid/" + m.id + ".png"});
  auto action = std::make_shared<M::ActionInfo>();
  // Creates the list even when there are no links, so such a message has an empty list and not an
  // absent one.
  action->Links.emplace();
  for (const auto& link : m.links) {
    auto url = std::make_shared<M::LinkUrlInfo>();
    // The link is given for Android alone; the other fields of the link stay as they were
    // constructed.
    url->Android = text(link);
    action->Links->push_back(M::LinkInfo{url});
  }
  item->Action = action;
  auto info = std::make_shared<M::MessageInfo>();
  info->Content.emplace();
  info->Content->push_back(item);
  info->CustomKeyValuePairs.emplace();
  // Without a value the pair is left out altogether, which differs from a pair with empty text.
  if (m.productId) info->CustomKeyValuePairs->push_back({"productId", text(*m.productId)});
  if (m.cta) info->CustomKeyValuePairs->push_back({"cta", text(*m.cta)});
  auto message = std::make_shared<M>();
  message->Id = m.id;
  message->IsRead = m.isRead;
  message->Date = m.delivered;
  message->Message = info;
  return message;
}

// The game's handler of the mark-as-read action.
class InboxWiring : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  // Once the messages are marked, the handler publishes AnnouncementReadMessage. The "read"
  // entries of the log and the badge's re-evaluation both depend on it.
  void RegisterHandlers(Orvex::Core::DependencyContainer&) override {
    Orvex::Actions::AddHandlers<IAnnouncementMarkAsReadAction, AnnouncementMarkAsReadAction, std::vector<std::string>, bool>(this)
        .AddPublishMessageHandler<AnnouncementReadMessage>();
  }
};

void InboxScreen::RegisterInbox(Orvex::Core::DependencyContainer& container) {
  using Orvex::Core::DependencyScope;
  container.RegisterSingleton<Orvex::Core::IPlayerPrefWrapper>(std::make_shared<Orvex::Core::PlayerPrefWrapper>());
  container.Register<IAnnouncementGetAllAction, AnnouncementGetAllAction>(DependencyScope::Singleton);
  container.Register<IAnnouncementMarkAsReadAction, AnnouncementMarkAsReadAction>(DependencyScope::Singleton);
  container.Register<IAnnouncementOpenAction, AnnouncementOpenAction>(DependencyScope::Singleton);
  // The stand-in's product 1101 (prices 701 and 702) as the product collection maps it.
  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  auto gift = std::make_shared<Orvex::Economy::ProductViewModel>();
  gift->id = 1101;
  gift->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  // The order counts, for a claim buys the first price: 701 is sent although 702 has the smaller
  // amount.
  gift->prices->push_back({.id = 701, .amount = 500});
  gift->prices->push_back({.id = 702, .amount = 40});
  products->Add(1101, gift);
  // This product's price list is never created, which is what the claim of a product without a
  // price needs.
  auto priceless = std::make_shared<Orvex::Economy::ProductViewModel>();
  priceless->id = 1102;
  products->Add(1102, priceless);
  container.RegisterSingleton<Orvex::Economy::IProductViewModelCollection>(products);
  container.Register<IAnnouncementViewModelMapper, AnnouncementViewModelMapper>(DependencyScope::Singleton);
  InboxWiring().RegisterHandlers(container);
}

// Replaces the device inbox with the current messages, so it has to be called again after they
// change. The fake is created once per test; its record of read calls therefore grows across the
// cases of a table.
void InboxScreen::InstallInbox() {
  if (!marketing) {
    marketing = std::make_shared<Engine::FakeCleverTap>();
    Engine::CleverTap().Install(marketing);
  }
  Engine::CleverTapInboxMessageList list;
  for (const auto& m : messages) list.push_back(ServiceMessage(m));
  marketing->SetInboxMessages(std::move(list));
}

// Removes the fake from the global service, so it does not outlast the test.
void InboxScreen::UninstallInbox() { Engine::CleverTap().Install(nullptr); }

// Flattens the recorded calls into one list of ids in the order they were made. A call for a
// single message, as the open action makes it, gets a prefix: marking "a" and then opening "promo"
// gives "a", "open:promo".
Lines InboxScreen::MarkedAtService() {
  Lines ids;
  const auto& calls = marketing->MarkReadCalls();
  for (std::size_t i = markedFrom; i < calls.size(); ++i)
    for (const auto& id : calls[i].ids) ids.push_back((calls[i].single ? "open:" : "") + id);
  return ids;
}


TEST_F(InboxScreen, OpeningTheInboxOpensTheNewestMessageMarksItReadAndTheBadgeFollows) {
  // The older message is listed first on purpose, so the expected order can only come from the
  // delivery times.
  messages = {{.id = "older", .delivered = 1000}, {.id = "newest", .delivered = 2000}};
  InstallInbox();
  auto badge = Badge();
  // Scheduled once before the screen opens. The later changes of the badge then come from the
  // messages on the bus, not from a further call here.
  Await(badge->ScheduleAsync());
  ASSERT_TRUE(BadgeShown());

  Open();
  EXPECT_EQ(MarkedAtService(), (Lines{"newest"}));
  ASSERT_NE(PaneModel(), nullptr);
  EXPECT_EQ(PaneModel()->id, "newest");
  ASSERT_NE(RowModel(0), nullptr);
  EXPECT_EQ(RowModel(0)->id, "newest");
  EXPECT_TRUE(RowModel(0)->isRead);  // reloaded as read
  EXPECT_FALSE(RowModel(1)->isRead);
  EXPECT_EQ(rows->selectedIndexPath(), Row(0));
  EXPECT_TRUE(BadgeShown());  // re-evaluated on the read message: "older" is still unread

  // A tap on the second row opens it, and with nothing unread left the badge goes.
  auto tap = Engine::PointerEventData();
  // Press and release point at the same cell, so the two events together count as a tap on the
  // second row.
  tap.pointerPressRaycast.gameObject = CollectionViewTestPeer::Bound(*rows, Row(1))->GameObjectPtr();
  tap.pointerCurrentRaycast.gameObject = tap.pointerPressRaycast.gameObject;
  rows->OnPointerDown(tap);
  rows->OnPointerClick(tap);
  Settle();
  EXPECT_EQ(MarkedAtService(), (Lines{"newest", "older"}));
  EXPECT_EQ(rows->selectedIndexPath(), Row(1));
  EXPECT_EQ(PaneModel()->id, "older");
  EXPECT_TRUE(RowModel(1)->isRead);
  EXPECT_FALSE(BadgeShown());
  // Each message is marked before the view opens it, and the single "loaded" entry shows that the
  // rows turn to read without the list being delivered again.
  EXPECT_EQ(log, (Lines{"view:loaded:2", "read", "view:open:newest", "read", "view:open:older"}));
}

TEST_F(InboxScreen, AMessageWithAProductIsMarkedOnlyByItsClaimWhichRoutesTheGrantsAndGraysTheButton) {
  messages = {{.id = "gift", .delivered = 2000, .productId = "1101"}};
  InstallInbox();
  Open();
  EXPECT_TRUE(MarkedAtService().empty());  // opening it marks nothing
  ASSERT_NE(PaneModel(), nullptr);
  EXPECT_TRUE(buy->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cta->GetGameObject()->ActiveSelf());
  EXPECT_EQ(buy->_defaultColor, UI::BaseButton::ButtonColor::Orange);

  log.clear();
  buy->onClick.Raise();
  // This is the last entry a successful claim writes, so the whole sequence is in the log once it
  // appears.
  ASSERT_TRUE(engine.PumpUntil([&] {
    engine.RunFrames(1);
    return !log.empty() && log.back() == "view:bought:gift";
  }));
  auto requests = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, R"({"priceId":701})");  // the product's first price
  // The id has no "open:" prefix, so the claim went through the mark-as-read action and not
  // through the open action.
  EXPECT_EQ(MarkedAtService(), (Lines{"gift"}));
  // The purchase assigned both grants (two steps), then the message was marked and the grants routed.
  ASSERT_EQ(log.size(), 6u);
  // Only the start of the two step entries is compared; what follows the prefix is left unchecked.
  EXPECT_EQ(log[0].rfind("step15:", 0), 0u);
  EXPECT_EQ(log[1].rfind("step15:", 0), 0u);
  EXPECT_EQ(Lines(log.begin() + 2, log.end()), (Lines{"read", "reward:2", "view:open:gift", "view:bought:gift"}));
  EXPECT_TRUE(PaneModel()->isRead);
  EXPECT_EQ(buy->_defaultColor, UI::BaseButton::ButtonColor::Gray);

  // Claimed: a further tap only says so.
  log.clear();
  buy->onClick.Raise();
  // Gives a second purchase time to start, so the request count below would show it.
  engine.RunFrames(2);
  EXPECT_EQ(log, (Lines{"toast:AnnouncementViewModel.Claimed:High:Generic/Claimed_Toast"}));
  EXPECT_EQ(Engine::LocalizedString("Generic", "Claimed_Toast").GetLocalizedString(), "You have already claimed this reward.");
  EXPECT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), 1u);
}


// Each case ends a claim in failure by another route. A message may be marked at the service only
// if the purchase itself went through, and in none of the cases is the reward routed or the button
// grayed.
TEST_F(InboxScreen, AFailedClaimReBindsThePaneAndOnlyAClaimThatWasSoldMarksTheMessage) {
  struct Case {
    const char* name;
    std::string productId;
    std::optional<VNT::Tools::ScriptedAnswer> buyAnswer;
    // False clears the current franchise before the screen opens. The claim then stops without a
    // request, which is why no purchase is expected.
    bool withFranchise;
    std::size_t buys;
    Lines marked;
  };
  const Case cases[] = {
      // The server sold it but granted nothing: the claim fails, the message is read at the service
      // all the same, and its view model keeps its flag.
      {"grants nothing", "1101", VNT::Tools::ScriptedAnswer{.body = "[]", .times = 1}, true, 1, {"gift"}},
      {"refused by the server", "1101", VNT::Tools::ScriptedAnswer{.status = 400, .body = R"({"code":"payment-failed"})", .times = 1},
       true, 1, {}},
      {"a product without a price", "1102", std::nullopt, true, 0, {}},
      {"no current franchise", "1101", std::nullopt, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages = {{.id = "gift", .delivered = 2000, .productId = c.productId}};
    InstallInbox();
    if (c.buyAnswer) server.Script("POST", "api/v2/user/payment/buy", *c.buyAnswer);
    if (!c.withFranchise) Get<Account::IFranchise>()->Reset();
    Open();
    // Requests and log entries from opening the screen are dropped here, so the numbers below
    // belong to the claim.
    server.ClearRecord();
    log.clear();
    // The fake keeps the read calls of earlier cases. Moving the start forward leaves only those
    // made from here on.
    markedFrom = marketing->MarkReadCalls().size();
    buy->onClick.Raise();
    engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !log.empty() && log.back() == "view:failtobuy:gift";
    });
    EXPECT_EQ(log.back(), "view:failtobuy:gift");
    EXPECT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), c.buys);
    EXPECT_EQ(MarkedAtService(), c.marked);
    // "reward:0" would be an empty grant passed on and "reward:2" the usual one; neither may occur
    // after a failure.
    EXPECT_EQ(std::count(log.begin(), log.end(), "reward:0") + std::count(log.begin(), log.end(), "reward:2"), 0);
    EXPECT_FALSE(PaneModel()->isRead);
    EXPECT_EQ(buy->_defaultColor, UI::BaseButton::ButtonColor::Orange);
    TearDownScreen();
    marketing->SetInboxMessages({});
    // Puts the franchise back for the next case, since one case clears it.
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kFranchiseId;
    Get<Account::IFranchise>()->SetCurrent(own);
  }
}

TEST_F(InboxScreen, TwoQuickTapsOnClaimBuyOnceAndAClaimTheServerRefusedMayBeTriedAgain) {
  messages = {{.id = "gift", .delivered = 2000, .productId = "1101"}};
  InstallInbox();
  // Answers the first purchase with a refusal and then runs out, so the second claim is sold.
  server.Script("POST", "api/v2/user/payment/buy",
                VNT::Tools::ScriptedAnswer{.status = 400, .body = R"({"code":"payment-failed"})", .times = 1});
  Open();
  server.ClearRecord();
  // Both taps come without a frame between them, so the second one meets a claim still under way.
  // The return value counts how often the given entry was logged; the extra frames leave room for
  // a late duplicate.
  const auto tapTwiceUntil = [&](const char* last) {
    log.clear();
    buy->onClick.Raise();
    buy->onClick.Raise();
    EXPECT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !log.empty() && log.back() == last;
    })) << last;
    engine.RunFrames(3);
    return std::count(log.begin(), log.end(), std::string(last));
  };
  // Refused: one purchase for both taps, one failure shown.
  EXPECT_EQ(tapTwiceUntil("view:failtobuy:gift"), 1);
  EXPECT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), 1u);
  EXPECT_TRUE(MarkedAtService().empty());
  // The refusal ends the claim: two quick taps again buy once more, sold this time.
  EXPECT_EQ(tapTwiceUntil("view:bought:gift"), 1);
  // The record was not cleared in between, so two is the refused purchase plus the sold one.
  EXPECT_EQ(server.RequestsTo("api/v2/user/payment/buy").size(), 2u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "reward:2"), 1);
  EXPECT_EQ(MarkedAtService(), (Lines{"gift"}));
}

TEST_F(InboxScreen, TheCallToActionRoutesTheFirstLinkRemovesTheInboxAndThenOpensTheMessage) {
  messages = {{.id = "promo", .delivered = 2000, .cta = std::string("Play now"),
               .links = {"https://example.invalid/promo", "vnt://store"}}};
  InstallInbox();
  Open();
  EXPECT_TRUE(cta->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(buy->GetGameObject()->ActiveSelf());
  // Empties the device inbox once the message is open, so the steps below work with the message
  // the pane already holds.
  marketing->SetInboxMessages({});
  const auto calls = marketing->MarkReadCalls().size();  // opening marked it with the mark-as-read action
  log.clear();

  cta->onClick.Raise();
  // Complete as soon as the button is pressed. The first link alone is routed, and the removal
  // predicate picks the inbox screen.
  EXPECT_EQ(log, (Lines{"route:https://example.invalid/promo", "remove:inbox=1:animated=1"}));
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), (Lines{"https://example.invalid/promo"}));
  EXPECT_EQ(marketing->MarkReadCalls().size(), calls);  // the open action waits for the removal
  ASSERT_EQ(router->completions.size(), 1u);
  // Opening the message had already set this flag. Clearing it shows that the open action sets it
  // again.
  PaneModel()->isRead = false;
  router->completions[0]();
  ASSERT_EQ(marketing->MarkReadCalls().size(), calls + 1);
  // The flag true stands for a call made for a single message, which sets the open action apart
  // from the mark-as-read action.
  EXPECT_EQ(marketing->MarkReadCalls().back(), (Engine::FakeCleverTapInbox::MarkReadCall{{"promo"}, true}));
  EXPECT_TRUE(PaneModel()->isRead);
}

// The first three links are all handed to the router, and the inbox is removed each time, but no
// address reaches the browser. Without a link the button does nothing at all.
TEST_F(InboxScreen, CallToActionLinksGoOnlyThroughTheRoutersChecksAndAMessageWithoutOneRoutesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> links;
    Lines routed;
  };
  const Case cases[] = {
      {"plain http", {"http://example.invalid/promo"}, {"route:http://example.invalid/promo", "remove:inbox=1:animated=1"}},
      {"a script", {"javascript:alert(1)"}, {"route:javascript:alert(1)", "remove:inbox=1:animated=1"}},
      {"user information", {"https://user:pw@example.invalid/"}, {"route:https://user:pw@example.invalid/", "remove:inbox=1:animated=1"}},
      {"no link", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages = {{.id = "promo", .delivered = 2000, .isRead = true, .cta = std::string("Go"), .links = c.links}};
    InstallInbox();
    Open();
    log.clear();
    // The router lives through the whole table, so completions of the last case must not be run
    // again in this one.
    router->completions.clear();
    const auto calls = marketing->MarkReadCalls().size();
    cta->onClick.Raise();
    engine.RunFrames(2);
    EXPECT_EQ(log, c.routed);
    EXPECT_TRUE(Engine::ExternalBrowser::OpenedURLs().empty());
    // Running the kept completions stands for the end of the removal, after which the open action
    // may mark the message.
    for (const auto& completion : router->completions) completion();
    // Only a routed link leads to the open action.
    EXPECT_EQ(marketing->MarkReadCalls().size(), calls + (c.links.empty() ? 0 : 1));
    TearDownScreen();
  }
}

TEST_F(InboxScreen, TheBadgeExistsExactlyWhileSomeMessageTheDefaultOneIncludedIsUnread) {
  struct Case {
    const char* name;
    std::vector<Message> inbox;
    bool defaultRead;
    bool shown;
  };
  // In the first case the default message is unread and the badge still stays away: the default
  // counts only while the device has no messages.
  const Case cases[] = {
      {"every message read", {{.id = "a", .delivered = 10, .isRead = true}, {.id = "b", .isRead = true}}, false, false},
      {"one unread", {{.id = "a", .delivered = 10, .isRead = true}, {.id = "b"}}, false, true},
      {"only the unread default message", {}, false, true},
      {"only the default message, read", {}, true, false},
  };
  auto badge = Badge();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages = c.inbox;
    InstallInbox();
    // The preference outlasts a case, so it is removed before each one sets its own state.
    Engine::PlayerPrefs::DeleteKey(kDefaultAnnouncementIsReadPreference);
    if (c.defaultRead) Engine::PlayerPrefs::SetInt(kDefaultAnnouncementIsReadPreference, 1);
    ASSERT_TRUE(Await(badge->ScheduleAsync()).IsCompletedSuccessfully());
    EXPECT_EQ(BadgeShown(), c.shown);
    // Scheduling again has to replace the earlier badge and not add a second one.
    EXPECT_LE(badges->GetAll()->size(), 1u);
  }
  // A new message arriving re-evaluates it; a read with no list fails the scheduling after the
  // stale badge went.
  messages = {{.id = "new"}};
  InstallInbox();
  // The badge is not scheduled by the test here; it reacts to the message while it is being
  // published.
  Orvex::Core::MessageBus::Default()->Publish(AnnouncementReceivedMessage{});
  EXPECT_TRUE(BadgeShown());
  // A service that returns no list is different from one with an empty list: the empty one leads
  // to the default message, the absent one to a failure.
  marketing->SetInboxListMissing(true);
  EXPECT_TRUE(Await(badge->ScheduleAsync()).IsFaulted());
  EXPECT_FALSE(BadgeShown());
}

TEST_F(InboxScreen, TheDefaultMessageHasNoButtonsAndOpeningItStoresItsReadFlag) {
  InstallInbox();  // nothing on the device
  Open();
  ASSERT_NE(PaneModel(), nullptr);
  EXPECT_EQ(PaneModel()->id, "default");
  EXPECT_FALSE(cta->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(buy->GetGameObject()->ActiveSelf());
  // The default message is unknown to the service, so its read state is kept as 1 in the
  // preferences and no read call is made.
  EXPECT_EQ(Engine::PlayerPrefs::TryGetInt(kDefaultAnnouncementIsReadPreference), 1);
  EXPECT_TRUE(marketing->MarkReadCalls().empty());
  EXPECT_TRUE(RowModel(0)->isRead);
}

TEST_F(InboxScreen, AFailedReadLeavesTheEmptyStateAndTheCommunityButtonsOpenTheSettingsAddresses) {
  InstallInbox();
  marketing->SetInboxListMissing(true);
  Open();
  // The failed read reaches the view as having no data, not through the separate call for a failed
  // load.
  EXPECT_EQ(log, (Lines{"view:nodata"}));
  EXPECT_EQ(PaneModel(), nullptr);
  EXPECT_EQ(rows->GetTotalRowCount(), 0);

  // Registers the settings asset before anything asks for it, so the view and the test read their
  // addresses from the same instance.
  Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] { return std::make_shared<Startup::OrvexSettings>(); });
  auto settings = Startup::OrvexSettings::instance();
  // Pressed in the order of the expected addresses, since the browser record keeps the order of
  // opening.
  discord->onClick.Raise();
  instagram->onClick.Raise();
  reddit->onClick.Raise();
  EXPECT_EQ(Engine::ExternalBrowser::OpenedURLs(), (Lines{settings->discordURL, settings->instagramURL, settings->redditURL}));
}

}  // namespace
}  // namespace VNT::LiveOps::Testing

// The web shop's return screen against the stand-in server: the invoice's payment is read once per
// session, its product's entities shown, and every other answer ends in the nothing-found state;
// the reload button restarts the session whatever the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/reader/ScreenReader.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/presentation/ExternalPurchaseRedirect.h"
#include "game/shop/presentation/ShopScreenTemplates.h"
#include "startup/ApplicationRestartRequestMessage.h"

namespace VNT::Shop {
namespace {

namespace Content = Orvex::Content;
using Lines = std::vector<std::string>;

// Turns each call of the presenter into one line, so a test can compare both which outcome arrived
// and how often.
class RecordingView final : public IExternalPurchaseRedirectView {
 public:
  std::vector<std::string> heard;
  void DidLoadData(Content::EntityReferenceViewModelList models) override {
    // Each model adds one space and its id, so three models give a line with three spaces. An
    // empty list would leave the bare word, which the "entries " prefix check does not accept.
    std::string line = "entries";
    for (const auto& model : *models) line += " " + std::to_string(model->id);
    heard.push_back(line);
  }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

// Shows and hides at once, keeping its state.
class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  // The last state asked for, false until the first Show. The flag passed to Show and Hide is
  // ignored.
  bool shown = false;

 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
};

// Runs a real presenter against the test server, with a recording view in place of the screen. The
// first two tests use this presenter; the two screen tests register its mapper and let the
// container create the presenters they need.
class ExternalPurchaseRedirectTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    // The base class comes first: the server, the log and the services fetched through Get below
    // belong to it.
    EconomyServerTest::SetUp();
    mapper = std::make_shared<Content::EntityReferenceViewModelMapper>(std::make_shared<Content::BehaviourViewModelMapper>(),
                                                                        std::make_shared<VNTEntityReferenceSorter>(),
                                                                        std::make_shared<VNTEntityReferenceTypeValidator>());
    presenter = std::make_shared<ExternalPurchaseRedirectPresenter>(Orvex::Core::MessageBus::Default(),
                                                                    Get<Orvex::Economy::IProductGetByStorePaymentIdAction>(), mapper);
    // Bound before any load, so that each outcome has a view to go to.
    presenter->Bind(view);
    Listen<Orvex::Presentation::DisplayToastMessage>("toast");
    Listen<Startup::ApplicationRestartRequestMessage>("restart");
    // Starts the record empty, so Paths lists just what a test itself causes.
    server.ClearRecord();
  }
  void TearDown() override {
    // The presenter lets go of the view while the base class's services are still in place.
    presenter->Unbind();
    EconomyServerTest::TearDown();
  }

  // Keeps the payment lookups in the order they were made and drops all other requests, so loading
  // content along the way does not disturb the comparison.
  Lines Paths() const {
    Lines paths;
    for (const auto& request : server.Requests())
      if (request.path.rfind("api/v1.5/user/payment/", 0) == 0) paths.push_back(request.path);
    return paths;
  }

  // Kept as a member because the screen tests also register it in the container; their presenters
  // then map entities just as this one does.
  std::shared_ptr<Content::IEntityReferenceViewModelMapper> mapper;
  std::shared_ptr<ExternalPurchaseRedirectPresenter> presenter;
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
};

TEST_F(ExternalPurchaseRedirectTest, TheInvoicesProductShowsItsEntitiesAndIsReadOncePerSession) {
  Await(presenter->LoadDataAsync("inv-5521"));
  // The invoice id becomes one path segment, and a load with an invoice asks for platform 3.
  EXPECT_EQ(Paths(), Lines{"api/v1.5/user/payment/inv-5521/platform/3"});
  ASSERT_EQ(view->heard.size(), 1u);
  EXPECT_EQ(view->heard[0].rfind("entries ", 0), 0u) << view->heard[0];
  // Counts the spaces, one per entry, so the check depends on the number of entities and not on
  // their ids.
  EXPECT_EQ(std::count(view->heard[0].begin(), view->heard[0].end(), ' '), 3) << "three entries: " << view->heard[0];

  // Emptied between the two loads, so an empty list of paths proves that the second one sent no
  // payment request.
  server.ClearRecord();
  Await(presenter->LoadDataAsync("inv-5521"));
  EXPECT_EQ(Paths(), Lines{}) << "the payment comes from the session's cache";
  EXPECT_EQ(view->heard.size(), 2u);
  // The view is told again even without a request, and gets the same entries in the same order.
  EXPECT_EQ(view->heard[1], view->heard[0]);
  EXPECT_TRUE(std::find(log.begin(), log.end(), "toast") == log.end());
}

// Whatever the lookup answers other than a product with entities, the screen ends empty; only a
// server error adds the toast.
TEST_F(ExternalPurchaseRedirectTest, EveryOtherAnswerEndsInTheNothingFoundState) {
  // The path serves twice: it is the request expected in each case and, where a status is given,
  // the address the scripted answer is set for.
  struct Case {
    const char* name;
    std::string invoice;
    int serverStatus;  // 0: the data set answers
    std::string path;
    std::string heard;
    bool toast;
  };
  // An empty invoice id still sends a request, with an empty segment and platform 0. In "a/b?c"
  // the slash and the question mark are encoded as %2F and %3F; left as they are, they would split
  // the path and begin a query.
  const Case cases[] = {
      {"no invoice id", "", 0, "api/v1.5/user/payment//platform/0", "no data", false},
      {"an unknown payment", "inv-0000", 0, "api/v1.5/user/payment/inv-0000/platform/3", "no data", false},
      {"an id that reads like a path and a query", "a/b?c", 0, "api/v1.5/user/payment/a%2Fb%3Fc/platform/3", "no data", false},
      {"a server error", "inv-7000", 500, "api/v1.5/user/payment/inv-7000/platform/3", "failed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The server record, the view and the log are shared by all cases, so each is emptied to keep
    // one case's results out of the next.
    server.ClearRecord();
    view->heard.clear();
    log.clear();
    if (c.serverStatus) server.Script("GET", c.path, {.status = c.serverStatus, .body = "{}"});
    Await(presenter->LoadDataAsync(c.invoice));
    // Comparing with a list of one also rules out a second attempt after the server error.
    EXPECT_EQ(Paths(), Lines{c.path}) << "one request, the id one segment of the path";
    EXPECT_EQ(view->heard, Lines{c.heard});
    EXPECT_EQ(std::count(log.begin(), log.end(), "toast"), c.toast ? 1 : 0);
  }
}

// The screen itself: the spinner while loading, then exactly one of the two canvas groups; the
// reload button restarts the session while loading, with contents and with nothing found.
TEST_F(ExternalPurchaseRedirectTest, TheScreenShowsOneStateAndItsReloadRestartsInEach) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Content::IEntityReferenceViewModelMapper>(mapper);
  // PerResolve gives each screen its own presenter, so the second case does not meet a presenter
  // still bound to the first screen's view.
  container.Register<IExternalPurchaseRedirectPresenter, ExternalPurchaseRedirectPresenter>(Orvex::Core::DependencyScope::PerResolve);
  struct Case {
    const char* name;
    std::string invoice;
    bool contents;
  };
  const Case cases[] = {{"a known invoice", "inv-5521", true}, {"an unknown one", "inv-0404", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // Creates a root object when the parent is null and a child otherwise. Each gets a
    // RectTransform before any component is added to it.
    auto ui = [](const char* name, Engine::GameObject* parent) {
      auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
      Engine::RectTransform::GetOrAdd(*object);
      return object;
    };
    auto screen = ui("Redirect", nullptr);
    // Kept off while the parts are put together. The view's references, the controller's view and
    // the context all have to be set before the activation below starts the load.
    screen->SetActive(false);
    auto view = screen->AddComponent<ExternalPurchaseRedirectView>();
    auto spinner = ui("Spinner", screen.get())->AddComponent<Spinner>();
    auto contents = ui("Contents", screen.get())->AddComponent<Engine::CanvasGroup>();
    auto empty = ui("Empty", screen.get())->AddComponent<Engine::CanvasGroup>();
    auto entries = ui("Entries", screen.get())->AddComponent<Content::EntityReferencesBindableView>();
    auto reload = ui("Reload", screen.get())->AddComponent<UI::BaseButton>();
    view->_activityIndicator = spinner;
    view->_entityReferencesCanvasGroup = contents;
    view->_emptyEntityReferencesCanvasGroup = empty;
    view->_entityReferencesBindableView = entries;
    view->_reloadButton = reload.get();
    auto controller = screen->AddComponent<ExternalPurchaseRedirectViewController>();
    controller->view = view;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The invoice reaches the screen through the context under this key, not through a call to the
    // presenter.
    context->Set("invoice_id", Orvex::Core::Value(c.invoice));
    controller->SetContext(context);
    screen->SetActive(true);

    // Read before any frame has run, so this is the loading state: neither group takes input and
    // both are transparent.
    EXPECT_FALSE(contents->interactable() || empty->interactable()) << "both groups start off";
    EXPECT_EQ(contents->alpha(), 0.f);
    EXPECT_EQ(empty->alpha(), 0.f);
    // The click is raised directly and no frame runs first, so the restart request has to go out
    // while the answer is still pending.
    reload->onClick.Raise();
    EXPECT_EQ(std::count(log.begin(), log.end(), "restart"), 1) << "while loading";
    // The answers arrive in real time, from the server's threads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The groups start out equal, so the loop ends as soon as one of them takes input. If no
    // answer comes, the deadline ends it and the checks below fail instead of the test hanging.
    while (contents->interactable() == empty->interactable() && std::chrono::steady_clock::now() < deadline) {
      engine.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.RunFrames(30);  // the fades end

    EXPECT_FALSE(spinner->shown);
    EXPECT_EQ(contents->interactable(), c.contents);
    EXPECT_EQ(empty->interactable(), !c.contents);
    // Alpha can be compared exactly because the fades are over; interactable alone would already
    // differ while they still run.
    EXPECT_EQ(contents->alpha(), c.contents ? 1.f : 0.f);
    EXPECT_EQ(empty->alpha(), c.contents ? 0.f : 1.f);
    if (c.contents) {
      // An assertion, because the next line reads through the model. The three entries match the
      // three ids the recording view gets for the same invoice.
      ASSERT_TRUE(entries->model);
      EXPECT_EQ(entries->model->size(), 3u);
    }
    reload->onClick.Raise();
    // The log is cleared once per case, so 2 is the click while loading plus this one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "restart"), 2) << "once shown";
    // Takes the screen and its children away before the next case builds its own; the extra frame
    // lets the engine finish with them.
    Engine::DestroyImmediate(screen.get());
    engine.RunFrames(1);
  }
}

// The module's template as a player reads it: with contents each bought item's name and not the
// nothing-found text; with nothing found only that text (in English), no slot.
TEST_F(ExternalPurchaseRedirectTest, TheTemplateReadsTheBoughtItemsOrTheNothingFoundText) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<Content::IEntityReferenceViewModelMapper>(mapper);
  container.Register<IExternalPurchaseRedirectPresenter, ExternalPurchaseRedirectPresenter>(Orvex::Core::DependencyScope::PerResolve);
  // Localization is shared by the whole process, so it is emptied, loaded from the game's own
  // files and set to English before a template is made. The expected texts depend on that.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
  // The inner quotes belong to the target: a quoted target is a text on the screen, an unquoted
  // one the path of an element below the screen's name.
  const std::string nothingFound = "\"Nothing found for this purchase.\"";
  struct Case {
    const char* name;
    std::string invoice;
    Lines shown, hidden;
  };
  // The reload button is expected in both cases. The slot is looked up by its path, so an entry
  // left over in the empty state would be found whatever its text.
  const Case cases[] = {
      {"a known invoice", "inv-5521", {"\"StarterPack\"", "\"Coins\"", "\"Gems\"", "ExternalPurchaseRedirect/Reload"}, {nothingFound}},
      {"an unknown one", "inv-0404", {nothingFound, "ExternalPurchaseRedirect/Reload"}, {"ExternalPurchaseRedirect/Contents/Entries"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = MakeExternalPurchaseRedirectTemplate();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("invoice_id", Orvex::Core::Value(c.invoice));
    // Set before the screen is activated, since the load needs the invoice id from the context.
    screen->GetComponent<ExternalPurchaseRedirectViewController>()->SetContext(context);
    screen->SetActive(true);
    auto view = screen->GetComponent<ExternalPurchaseRedirectView>();
    // Either group taking input means the answer has arrived; the loop does not care which one, as
    // the targets below tell the two outcomes apart.
    auto shownGroup = [&] {
      return view->_entityReferencesCanvasGroup->interactable() || view->_emptyEntityReferencesCanvasGroup->interactable();
    };
    // The answers arrive in real time, from the server's threads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!shownGroup() && std::chrono::steady_clock::now() < deadline) {
      engine.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.RunFrames(30);  // the fades end
    // Read once, after the fades, so the shown and the hidden targets are checked against the same
    // picture of the screen.
    const auto screens = Engine::Reader::Read({{.name = "ExternalPurchaseRedirect", .root = screen}});
    for (const auto& target : c.shown) EXPECT_TRUE(Engine::Reader::Find(screens, target).element) << target << " not shown";
    for (const auto& target : c.hidden) EXPECT_FALSE(Engine::Reader::Find(screens, target).element) << target << " shown";
    Engine::DestroyImmediate(screen.get());
    engine.RunFrames(1);
  }
  // Drops the loaded texts and the chosen locale, so later tests in the process start without
  // them.
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Shop

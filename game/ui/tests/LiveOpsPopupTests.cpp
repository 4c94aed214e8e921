/*
 * Runs two popup views against a scripted local server and a folder of image files, and checks
 * when their content becomes visible and how often their handler is told. The fixture puts a
 * texture source over the API client into the global container and names the marketing folder;
 * Popup then builds a view, wires it and injects it. Tests hand an address to WithBackground and
 * step the engine until a texture arrives or the handler runs. A background that arrives shows the
 * content and keeps the handler quiet, while a refused or failed one tells it once at the failure
 * and again at destruction.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/ApiMessages.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/services/RemoteTextureDataSource.h"
#include "game/ui/liveops/BaseLiveOpsView.h"
#include "game/ui/liveops/BaseMarketingPopupView.h"
#include "game/ui/liveops/LiveOpsBackgroundSource.h"
#include "tools/standin/StandInServer.h"

namespace VNT::UI {
namespace {

namespace fs = std::filesystem;

// A 2x1 RGBA PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

// Listens on the bus the client publishes to, so a test can tell an address refused up front from
// one that was requested and then failed.
class RequestCounter : public Orvex::Core::ISubscriber<Orvex::Core::ApiRequestStartedMessage> {
 public:
  void OnMessage(const Orvex::Core::ApiRequestStartedMessage&) override { ++started; }
  int started = 0;
};

class CentrePopupView : public BaseLiveOpsView {};
class TwinPopupView : public BaseMarketingPopupView {};

// The container and the marketing folder setting belong to the whole process, so the destructor
// clears both for the next test. `client` is built from `bus`, which therefore has to stay
// declared above it.
class LiveOpsPopupTest : public ::testing::Test {
 protected:
  LiveOpsPopupTest() {
    server.Start();
    bus->Subscribe(counter);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(
        std::make_shared<Orvex::Services::RemoteTextureDataSource>(client));
    folder = fs::path(engine.PersistentPath()) / "marketing";
    fs::create_directories(folder);
    // The same bytes go inside and outside the folder, so a refusal of the outer file can only
    // come from where it lies.
    Write(folder / "popup.png", kPng);
    Write(fs::path(engine.PersistentPath()) / "outside.png", kPng);
    LiveOpsBackgroundSource::SetMarketingAssetFolder(folder.string());
    // The delay leaves a stretch in which a popup can be watched, or destroyed, while its download
    // is still pending.
    server.Script("GET", "img/popup.png", {.body = kPng, .contentType = "image/png", .delay = std::chrono::milliseconds(300)});
    // Labelled as an image but not decodable: a failure in the bytes, unlike a path the server has
    // no script for.
    server.Script("GET", "img/broken.png", {.body = "not an image", .contentType = "image/png"});
  }
  ~LiveOpsPopupTest() override {
    LiveOpsBackgroundSource::SetMarketingAssetFolder("");
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  template <class TView>
  std::shared_ptr<TView> Popup() {
    auto object = Engine::GameObject::Create("popup");
    // Stays inactive until the view's pointers are set; SetActive(true) below then wakes a view
    // that is already wired.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto content = Engine::GameObject::Create("content", object.get());
    group = content->AddComponent<Engine::CanvasGroup>();
    auto background = Engine::GameObject::Create("background", object.get());
    Engine::RectTransform::GetOrAdd(*background);
    image = background->AddComponent<Orvex::UI::UIRawImageView>();
    auto view = object->AddComponent<TView>();
    view->_contentCanvasGroup = group.get();
    view->_backgroundImageView = image.get();
    object->SetActive(true);
    Orvex::Core::InjectionUtils::HandleConstructorInjection(*view);  // as its screen does when it wakes
    // The fixture holds only the latest popup, so `group`, `image` and `popupObject` change with
    // each call. Its shared pointers also let a test read them after the popup is destroyed.
    popupObject = object;
    return view;
  }
  // Not the opposite of ContentHidden: a group at alpha 0.5, or opaque but not interactable,
  // satisfies neither.
  bool ContentShown() const { return group->alpha() == 1 && group->interactable() && group->blocksRaycasts(); }
  bool ContentHidden() const { return group->alpha() == 0 && !group->interactable() && !group->blocksRaycasts(); }
  void Pump(const std::function<bool()>& until) { EXPECT_TRUE(engine.PumpUntil(until)) << "never happened"; }

  Engine::Testing::EngineHarness engine;
  VNT::Tools::StandInServer server{{"c", "s"}};
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RequestCounter> counter = std::make_shared<RequestCounter>();
  std::shared_ptr<Orvex::Core::ApiClient> client = Orvex::Core::ApiClient::Create(
      "c", "s", "https://api.example.org/", 1,
      std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
      std::make_shared<Orvex::Core::ApiRequestFactory>(), bus, "u");
  fs::path folder;
  std::shared_ptr<Engine::GameObject> popupObject;
  std::shared_ptr<Engine::CanvasGroup> group;
  std::shared_ptr<Orvex::UI::UIRawImageView> image;
};

TEST_F(LiveOpsPopupTest, TheContentStaysHiddenUntilTheBackgroundIsInThenShowsAtOnce) {
  auto view = Popup<CentrePopupView>();
  EXPECT_TRUE(ContentHidden()) << "from wake";
  int dismissed = 0;
  view->WithDismissHandler([&] { ++dismissed; }).WithBackground(server.BaseUrl() + "img/popup.png");
  for (int frame = 0; frame < 5; ++frame) {
    engine.RunFrames(1);
    EXPECT_TRUE(ContentHidden());
  }
  Pump([&] { return image->texture() != nullptr; });
  // No further frame is run between the texture's arrival and this check, so a fade over several
  // frames would be caught half way.
  EXPECT_TRUE(ContentShown()) << "no fade";
  EXPECT_EQ(image->texture()->Width(), 2);
  EXPECT_EQ(dismissed, 0);
  Engine::DestroyImmediate(popupObject.get());
  EXPECT_EQ(dismissed, 1) << "destruction always reports";
}

TEST_F(LiveOpsPopupTest, AFailedDownloadTellsTheHandlerDestroysThePopupAndTellsItAgain) {
  for (const char* path : {"img/missing.png", "img/broken.png"}) {
    SCOPED_TRACE(path);
    auto view = Popup<CentrePopupView>();
    // Notes at each call whether the view was already gone, which gives both the number of calls
    // and their place around the destruction.
    std::vector<bool> destroyedWhenTold;
    view->WithDismissHandler([&] { destroyedWhenTold.push_back(view->isNullOrDestroyed()); })
        .WithBackground(server.BaseUrl() + path);
    Pump([&] { return view->isNullOrDestroyed(); });
    EXPECT_EQ(destroyedWhenTold, (std::vector<bool>{false, true})) << "told, destroyed, told again";
    EXPECT_TRUE(ContentHidden());
  }
}

TEST_F(LiveOpsPopupTest, TheTwinReportsThroughItsCloseHandler) {
  auto view = Popup<TwinPopupView>();
  int closed = 0;
  view->WithCloseHandler([&] { ++closed; }).WithBackground("data:image/png;base64,AAAA");
  // One call for the refusal and one for the destruction, both within two frames; hence the 2
  // below.
  engine.RunFrames(2);
  EXPECT_TRUE(view->isNullOrDestroyed());
  EXPECT_EQ(closed, 2);

  auto shown = Popup<TwinPopupView>();
  shown->WithBackground((folder / "popup.png").string());
  Pump([&] { return image->texture() != nullptr; });
  EXPECT_TRUE(ContentShown());
}

TEST_F(LiveOpsPopupTest, OnlyTheClientsDownloadAndTheMarketingFolderMayProvideTheBackground) {
  // Both links sit in the folder but lead out of it, so a comparison of path text alone would
  // accept them.
  fs::create_symlink(fs::path(engine.PersistentPath()) / "outside.png", folder / "link.png");
  fs::create_directories(fs::path(engine.PersistentPath()) / "elsewhere");
  Write(fs::path(engine.PersistentPath()) / "elsewhere" / "popup.png", kPng);
  fs::create_symlink(fs::path(engine.PersistentPath()) / "elsewhere", folder / "linked-folder");
  ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);  // opening it would block for a writer
  struct Case {
    std::string file;
    bool shown;
  };
  // A bare name is looked up in the folder, and a path counts by where it ends up:
  // `folder/./popup.png` is still inside, while `folder/../outside.png` starts with the folder's
  // text and lands beside it.
  const std::vector<Case> cases = {
      {.file = (folder / "popup.png").string(), .shown = true},
      {.file = "file://" + (folder / "popup.png").string(), .shown = true},
      {.file = "popup.png", .shown = true},
      {.file = "data:image/png;base64,iVBORw0KGgo=", .shown = false},
      {.file = "http://images.invalid/popup.png", .shown = false},
      {.file = "ftp://images.invalid/popup.png", .shown = false},
      {.file = (fs::path(engine.PersistentPath()) / "outside.png").string(), .shown = false},
      {.file = (folder / ".." / "outside.png").string(), .shown = false},
      {.file = "../outside.png", .shown = false},
      {.file = (folder / "link.png").string(), .shown = false},
      {.file = "linked-folder/popup.png", .shown = false},
      {.file = (folder / "linked-folder" / "popup.png").string(), .shown = false},
      {.file = "fifo.png", .shown = false},
      {.file = (folder / "." / "popup.png").string(), .shown = true},
      {.file = "file://other.host" + (folder / "popup.png").string(), .shown = false},
      {.file = "", .shown = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto view = Popup<CentrePopupView>();
    int dismissed = 0;
    view->WithDismissHandler([&] { ++dismissed; }).WithBackground(c.file);
    Pump([&] { return dismissed > 0 || image->texture() != nullptr; });
    EXPECT_EQ(ContentShown(), c.shown);
    // A refused popup has told once here, not twice: the pump stops at the first call, before the
    // end-of-frame destruction brings the second.
    EXPECT_EQ(dismissed, c.shown ? 0 : 1);
    Engine::DestroyImmediate(popupObject.get());
  }
  EXPECT_EQ(counter->started, 0) << "no address here reached the network";

  // Without the marketing service's folder no local file is read.
  LiveOpsBackgroundSource::SetMarketingAssetFolder("");
  auto view = Popup<CentrePopupView>();
  int dismissed = 0;
  // This very file was shown in the first case above, so only the folder setting can cause the
  // refusal.
  view->WithDismissHandler([&] { ++dismissed; }).WithBackground((folder / "popup.png").string());
  Pump([&] { return dismissed > 0; });
  EXPECT_TRUE(ContentHidden());
  // The refused popup destroys itself at the end of the frame and tells the handler again then; it
  // must be gone before `dismissed` goes out of scope, or the engine's shutdown would call the
  // handler on a dead stack frame.
  Pump([&] { return view->isNullOrDestroyed(); });
  EXPECT_EQ(dismissed, 2);
}

TEST_F(LiveOpsPopupTest, APopupDestroyedWhileLoadingIsToldOnceAndNotTouchedAgain) {
  auto view = Popup<CentrePopupView>();
  int dismissed = 0;
  view->WithDismissHandler([&] { ++dismissed; }).WithBackground(server.BaseUrl() + "img/popup.png");
  engine.RunFrames(1);
  Engine::DestroyImmediate(popupObject.get());
  EXPECT_EQ(dismissed, 1);
  Engine::ConsoleCapture console;
  Pump([&] { return server.RequestsTo("img/popup.png").size() == 1; });
  // The condition is never true, so this runs the full 500 ms, longer than the server's 300 ms
  // delay. It goes around Pump, which would report the timeout as a failure.
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(500));  // the answer arrives meanwhile
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(image->texture(), nullptr);
  EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
}

}  // namespace
}  // namespace VNT::UI

// The remote-content tile base over the real download manager and the engine's content delivery:
// content registered with a download size is missing until downloaded, a byte per frame budget
// spreads a download over frames, and the free-space query is the real one on Android. The
// manager's confirmation goes to an alert recorder, the tile's toast to a toast recorder, its deep
// link to a real navigation stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/handlers/DownloadAssetsView.h"
#include "startup/screens/RemoteContentTileViewController.h"
#include "startup/screens/tests/ScreenTestSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/assets/ContentDownloadManager.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"

namespace VNT::Startup::Testing {
namespace {

using Orvex::Presentation::TileViewControllerView;
using Orvex::Presentation::Testing::Lines;
using Orvex::Presentation::Testing::Log;

// One mebibyte, 1048576 bytes. Download sizes and the per-frame budget are both multiples of it,
// so a size of 3 * kMiB takes about three frames and reads as 3 MB in the alert and on the panel.
constexpr std::int64_t kMiB = 1 << 20;

// Logs each hook call under the name of its game object, which lets a test with several tiles tell
// who was told what, and in which order.
class BookTile final : public RemoteContentTileViewController<TileViewControllerView> {
 protected:
  void OnRemoteContentAvailable() override { Log(GetGameObject()->Name() + ":available"); }
  void OnRemoteContentUnavailable() override { Log(GetGameObject()->Name() + ":unavailable"); }
};

// Shared pointers to a tile's components, so a test can still hold them after the game object has
// been destroyed.
struct TileParts {
  std::shared_ptr<BookTile> tile;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<Engine::CanvasGroup> content;
  std::shared_ptr<Engine::CanvasGroup> panel;
  std::shared_ptr<Orvex::UI::UIProgressBar> bar;
  std::shared_ptr<Orvex::UI::UITextView> size;
};

class RemoteContentTileTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // Everything a tile is injected with or heard through is in place before Start and before the
  // first MakeTile. The two recorders sit on different buses: the manager's question arrives on
  // the default bus, while the tile publishes its toast on the fixture's bus.
  RemoteContentTileTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Orvex::UI::IContentDownloadManager>(manager);
    Orvex::Core::MessageBus::Default()->Subscribe(alerts);
    bus->Subscribe(toasts);
    Engine::ContentDelivery::SetDownloadBytesPerFrame(kMiB);
    Start();
    book = Definition("Book", "vnt://book");
  }
  // Puts back state that outlives the fixture: the default bus would keep the alert recorder, and
  // registered assets or a switched platform would leak into the next test.
  ~RemoteContentTileTest() override {
    Orvex::Core::MessageBus::Default()->Unsubscribe(alerts);
    Engine::ContentDelivery::ResetAssets();
    Engine::Application::SetPlatform(platform);
  }

  // The key is also the label a tile asks for. A size of 0 makes the content present from the
  // start; a positive size makes it missing until downloaded.
  static void Remote(const std::string& key, std::int64_t bytes) {
    Engine::AssetRegistry::Register<Engine::TextAsset>(key, [] { return std::make_shared<Engine::TextAsset>(); },
                                                        {.downloadSize = bytes});
  }

  static std::shared_ptr<Engine::GameObject> Child(const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }

  // A tile as its template builds it, on the stack's screen, started.
  TileParts MakeTile(const std::string& name, const std::string& label) {
    TileParts parts;
    auto object = Engine::GameObject::Create(name);
    // Kept inactive while the fields are filled in, because loading copies remoteContentLabel and
    // hides contentCanvasGroup straight away.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    parts.tile = object->AddComponent<BookTile>();
    parts.tile->view = object->AddComponent<TileViewControllerView>();
    parts.tile->definition = std::make_shared<Orvex::Presentation::TileViewControllerDefinition>();
    parts.tile->_deepLinkDefinition = book;
    parts.tile->remoteContentLabel = label;
    parts.button = Child("Button", object.get())->AddComponent<Orvex::UI::UIButton>();
    parts.tile->_button = parts.button.get();
    parts.content = Child("Content", object.get())->AddComponent<Engine::CanvasGroup>();
    // Starts fully visible, so a low alpha seen after loading can only come from the tile hiding
    // its content.
    parts.content->SetAlpha(1);
    parts.tile->contentCanvasGroup = parts.content.get();

    auto panelObject = Child("Download", object.get());
    parts.panel = panelObject->AddComponent<Engine::CanvasGroup>();
    parts.bar = Child("Bar", panelObject.get())->AddComponent<Orvex::UI::UIProgressBar>();
    parts.bar->SetRange(0, 100);
    parts.size = Child("Size", panelObject.get())->AddComponent<Orvex::UI::UITextView>();
    auto panel = panelObject->AddComponent<DownloadAssetsView>();
    panel->_uiProgressBar = parts.bar.get();
    panel->_downloadSizeText = parts.size.get();
    panel->_canvasGroup = parts.panel.get();
    parts.tile->downloadAssetsView = panel.get();

    parts.tile->SetNavigationController(stack);
    object->SetActive(true);
    engine.RunFrames(1);
    return parts;
  }

  void Tap(const TileParts& parts) {
    // Three frames follow the click because TapAsync first awaits IsContentAvailable and only then
    // reaches the deep link, the question or the toast.
    parts.button->onClick.Raise();
    engine.RunFrames(3);
  }
  // Frames until the download call of the label has ended (content delivery idle).
  void FinishDownloads() {
    EXPECT_TRUE(engine.RunUntil([] { return Engine::ContentDelivery::LiveOperationCount() == 0; }, 600));
    // Idle delivery does not yet mean the tile has reacted: DownloadAsync still has to resume, end
    // the panel and call its hook, and these frames give it time.
    engine.RunFrames(2);
  }
  // Picks the hook lines out of the shared log in call order. Both searches are needed, because
  // the colon keeps \":available\" from matching inside \":unavailable\".
  std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const auto& line : log)
      if (line.find(":available") != std::string::npos || line.find(":unavailable") != std::string::npos)
        heard.push_back(line);
    return heard;
  }

  // One manager serves all tiles of a test, so they compete for its single listener. The concrete
  // type lets a test start a download without a tile.
  std::shared_ptr<Orvex::UI::ContentDownloadManager> manager = std::make_shared<Orvex::UI::ContentDownloadManager>();
  std::shared_ptr<AlertRecorder> alerts = std::make_shared<AlertRecorder>();
  std::shared_ptr<Orvex::Presentation::Testing::ToastRecorder> toasts =
      std::make_shared<Orvex::Presentation::Testing::ToastRecorder>();
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> book;
  // Read while the fixture is being constructed, before a test body can switch the platform, so
  // the destructor restores the original value.
  Engine::RuntimePlatform platform = Engine::Application::platform();
};

TEST_F(RemoteContentTileTest, PresentContentFadesInOverTwoTenthsIsReportedAvailableAndATapOpensTheDeepLink) {
  Remote("Scrapbook", 0);
  auto parts = MakeTile("Tile", "Scrapbook");
  EXPECT_LT(parts.content->alpha(), 0.1f) << "hidden at once, then fading in";
  // Samples the 0.2 s fade about 0.05 s, 0.1 s and 0.2 s in: the alpha has to rise between the
  // first two, still be below 1 at the second and be exactly 1 at the third.
  engine.Advance(0.05);
  const float early = parts.content->alpha();
  engine.Advance(0.05);
  EXPECT_GT(parts.content->alpha(), early);
  EXPECT_LT(parts.content->alpha(), 1.0f) << "still fading a tenth of a second in";
  engine.Advance(0.1);
  EXPECT_EQ(parts.content->alpha(), 1.0f) << "done after 0.2 s";
  EXPECT_TRUE(parts.content->interactable());
  EXPECT_EQ(Heard(), Lines{"Tile:available"});
  EXPECT_EQ(parts.panel->alpha(), 0.0f);

  Tap(parts);
  EXPECT_EQ(Names(), Lines{"Book"});
  EXPECT_TRUE(alerts->alerts.empty()) << "nothing to download, nothing asked";
}

TEST_F(RemoteContentTileTest, MissingContentAsksWithItsSizeAndDownloadsOnlyWhenConfirmed) {
  Remote("Scrapbook", 3 * kMiB);
  auto parts = MakeTile("Tile", "Scrapbook");
  // Longer than the 0.2 s fade, so the alpha has settled at exactly 1 when it is read.
  engine.Advance(0.25);
  EXPECT_EQ(parts.content->alpha(), 1.0f) << "shown";
  EXPECT_EQ(Heard(), Lines{"Tile:unavailable"});

  // Declined: nothing starts, nothing changes; the next tap asks again.
  Tap(parts);
  ASSERT_EQ(alerts->alerts.size(), 1u);
  // The recorder holds the view by shared pointer, so this reference stays valid even when a later
  // alert makes the vector reallocate.
  auto& question = *alerts->alerts.back().view;
  EXPECT_EQ(question.title, "ContentDownload/ContentDownloadConfirm_Title");
  ASSERT_EQ(question.textArgs.size(), 1u);
  ASSERT_EQ(question.textArgs[0].size(), 1u);
  // 3145728 bytes divided by 1048576 is exactly 3, which a float holds without rounding, so exact
  // comparison works.
  EXPECT_EQ(question.textArgs[0][0].AsFloat(), 3.0f) << "the size in MB";
  // Cancelling ends the download call with OperationCanceledException. DownloadAsync returns from
  // that catch before ShowContent, which is why the hook list further down holds only one
  // \"unavailable\".
  question.Tap("ContentDownload/ContentDownloadConfirm_Cancel");
  engine.RunFrames(3);
  EXPECT_TRUE(Names().empty()) << "a missing tile's tap never opens its deep link";
  EXPECT_FALSE(manager->IsContentDownloading("Scrapbook"));
  EXPECT_EQ(parts.panel->alpha(), 0.0f);
  EXPECT_EQ(parts.content->alpha(), 1.0f);
  EXPECT_TRUE(toasts->toasts.empty());

  Tap(parts);
  ASSERT_EQ(alerts->alerts.size(), 2u);
  alerts->alerts.back().view->Tap("ContentDownload/ContentDownloadConfirm_Confirm");
  engine.RunFrames(2);
  EXPECT_EQ(parts.panel->alpha(), 1.0f) << "the panel while it downloads";
  EXPECT_EQ(parts.content->alpha(), 0.0f) << "the content hidden meanwhile";
  std::vector<std::string> sizes;
  // Looks at the text once per frame and keeps it only when it changed, so the list length counts
  // distinct steps. At one mebibyte per frame, six frames are enough for the 3 MB download to
  // reach its last text.
  for (int frame = 0; frame < 6; ++frame) {
    if (sizes.empty() || sizes.back() != parts.size->text()) sizes.push_back(parts.size->text());
    engine.RunFrames(1);
  }
  EXPECT_EQ(sizes.back(), "3/3 MB");
  EXPECT_GE(sizes.size(), 2u) << "the text follows the download";
  EXPECT_GT(parts.bar->value, 0.0f);

  // The end: the panel goes, and the content comes back at once, available.
  FinishDownloads();
  engine.Advance(0.25);
  EXPECT_EQ(parts.panel->alpha(), 0.0f);
  EXPECT_EQ(parts.content->alpha(), 1.0f);
  EXPECT_EQ(Heard(), (Lines{"Tile:unavailable", "Tile:available"}));
  Tap(parts);
  EXPECT_EQ(Names(), Lines{"Book"});
  // Still two alerts: the tap after the download took the deep-link path and asked nothing.
  EXPECT_EQ(alerts->alerts.size(), 2u);
}

TEST_F(RemoteContentTileTest, ADownloadRunningWhenTheTileLoadsShowsThePanelAtOnce) {
  // Needs about eight frames at the fixture's budget. Two frames here, one in MakeTile and two
  // after it make five, so the download is still running when the panel is checked.
  Remote("Scrapbook", 8 * kMiB);
  auto running = manager->DownloadAssetsAsync("Scrapbook");  // started elsewhere, before the menu opened
  engine.RunFrames(2);
  ASSERT_TRUE(manager->IsContentDownloading("Scrapbook"));

  auto parts = MakeTile("Tile", "Scrapbook");
  engine.RunFrames(2);
  EXPECT_EQ(parts.panel->alpha(), 1.0f);
  EXPECT_EQ(parts.content->alpha(), 0.0f);
  // LoadAsync went straight to DownloadAsync without calling ShowContent, so neither hook has run;
  // the first report comes when the download ends.
  EXPECT_TRUE(Heard().empty()) << "nothing known yet";
  // The tile turns confirmation on before it joins, so this also checks that the manager does not
  // ask about a download that is already running.
  EXPECT_TRUE(alerts->alerts.empty()) << "joining asks nothing";

  FinishDownloads();
  engine.Advance(0.25);
  EXPECT_TRUE(running.IsCompletedSuccessfully());
  EXPECT_EQ(parts.panel->alpha(), 0.0f);
  EXPECT_EQ(parts.content->alpha(), 1.0f);
  EXPECT_EQ(Heard(), Lines{"Tile:available"});
}

TEST_F(RemoteContentTileTest, TooLittleFreeSpaceShowsTheDiskSpaceToastAndNoPanel) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);  // the real free-space query
  // 2 to the power of 62 bytes is 4 EiB, far beyond a device's free space yet within a signed
  // 64-bit value. The shift is done on an int64_t because an int could not hold the result.
  Remote("Scrapbook", std::int64_t{1} << 62);
  auto parts = MakeTile("Tile", "Scrapbook");
  engine.Advance(0.25);
  Tap(parts);
  ASSERT_EQ(toasts->toasts.size(), 1u);
  // A copy, not a reference: the second tap adds to the vector and may reallocate it, and the id
  // is compared after that.
  const auto toast = toasts->toasts[0];
  EXPECT_EQ(toast.content.text, "ContentDownload/DownloadDiskSpace");
  EXPECT_EQ(toast.message.priority, Orvex::Presentation::OverlayPriority::Low);
  EXPECT_FALSE(toast.message.id.empty());
  EXPECT_FALSE(toast.message.shouldShowOnceDuringLifetime);
  // The space check fails before the manager gets to its question, so the player is never asked
  // about a download that cannot fit.
  EXPECT_TRUE(alerts->alerts.empty());
  EXPECT_EQ(parts.panel->alpha(), 0.0f);
  EXPECT_EQ(parts.content->alpha(), 1.0f) << "untouched";
  EXPECT_FALSE(manager->IsContentDownloading("Scrapbook"));
  Tap(parts);
  EXPECT_EQ(toasts->toasts.size(), 2u);
  EXPECT_NE(toasts->toasts[1].message.id, toast.message.id) << "a new id each time";
}

// Only the tapped tile binds itself as listener; the other one loads, finds its content missing
// and stops there. Its OnDestroy still calls Unbind, which must compare the listener before
// clearing it.
TEST_F(RemoteContentTileTest, DestroyingATileLeavesTheListenerAnotherTileBound) {
  Remote("Scrapbook", 8 * kMiB);
  Remote("Album", 2 * kMiB);
  auto downloading = MakeTile("Tile", "Scrapbook");
  auto other = MakeTile("Other", "Album");
  engine.Advance(0.25);
  Tap(downloading);
  alerts->alerts.back().view->Tap("ContentDownload/ContentDownloadConfirm_Confirm");
  engine.RunFrames(3);
  // Taken in mid-download: three of roughly eight frames have passed, which leaves progress for
  // the later comparison to see.
  const std::string before = downloading.size->text();
  EXPECT_FALSE(before.empty());

  Engine::DestroyImmediate(other.tile->GetGameObject());  // a tile that was never bound goes
  engine.RunFrames(2);
  EXPECT_NE(downloading.size->text(), before) << "the downloading tile still hears the progress";
  FinishDownloads();
  EXPECT_EQ(downloading.size->text(), "8/8 MB");

  // A tile destroyed while it downloads takes the listener with it and is left alone after.
  Remote("Poster", 8 * kMiB);
  auto gone = MakeTile("Gone", "Poster");
  engine.Advance(0.25);
  Tap(gone);
  alerts->alerts.back().view->Tap("ContentDownload/ContentDownloadConfirm_Confirm");
  engine.RunFrames(3);
  // OnDestroy unbinds this tile while its own download is running; the delivery itself carries on,
  // and FinishDownloads waits for it.
  Engine::DestroyImmediate(gone.tile->GetGameObject());
  FinishDownloads();
  // The absent \"Gone:available\" is the point: after the download, DownloadAsync locks its guard
  // again, finds the tile destroyed although the test still holds a pointer to it, and returns
  // before ShowContent.
  EXPECT_EQ(Heard(), (Lines{"Tile:unavailable", "Other:unavailable", "Tile:available", "Gone:unavailable"}));
}

}  // namespace
}  // namespace VNT::Startup::Testing

/*
 * Runs a ContentDownloadManager against registered assets whose downloads advance by a byte budget
 * per engine frame, and checks what callers, listeners and the player get to see. A test registers
 * a key with a size, starts a call, runs frames until an alert shows or the task ends, then
 * compares the recorded alert and listener lines. Alerts travel over the default message bus to a
 * recording layer, so a test answers them by pressing a recorded button or by dropping the view.
 * Bus, delivery and platform are process-wide state, which the fixture sets up and puts back
 * around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/IOException.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/Singleton.h"
#include "framework/core/foundation/Log.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/ui/assets/ContentDownloadManager.h"
#include "framework/ui/assets/OrvexAssetsDependencyRegistrator.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Presentation::AlertViewButtonColor;
using Presentation::IAlertView;

constexpr std::int64_t kMiB = 1 << 20;

// An alert that records what a builder does with it and lets the test press its buttons, or close
// it the other ways (which run the alert's completion, as the alert screen does).
class RecordingAlertView : public IAlertView {
 public:
  // One line per recorded builder call, in call order, so a test can compare the whole layout at
  // once. The setters that return without recording leave no trace here.
  std::vector<std::string> calls;
  // Kept in the order they were added, which is how Press finds them: for the download
  // confirmation 0 is cancel and 1 is confirm.
  std::vector<std::pair<AlertViewButtonColor, ButtonCompletion>> buttons;
  std::vector<Engine::FormatArg> textArgs;
  // Lives as long as the view does. Dropping the view also drops this and the button completions,
  // which a test below uses as a way to close the alert.
  std::function<void()> onComplete;

  IAlertView& SetTitle(const Engine::LocalizedString& title, const std::vector<Engine::FormatArg>&) override {
    calls.push_back("title " + title.TableReference() + "/" + title.TableEntryReference());
    return *this;
  }
  IAlertView& SetTitle(const std::string& title) override {
    calls.push_back("title " + title);
    return *this;
  }
  IAlertView& SetTapToClose(bool) override { return *this; }
  IAlertView& AddText(const Engine::LocalizedString& text, float fontSize,
                      const std::vector<Engine::FormatArg>& args) override {
    // The size is cut to an int so that 36.0f reads as "36" and not "36.000000".
    calls.push_back("text " + text.TableEntryReference() + " " + std::to_string(static_cast<int>(fontSize)));
    // Each localized text replaces the arguments of the one before, so the last one's remain.
    textArgs = args;
    return *this;
  }
  IAlertView& AddText(const std::string& text, float) override {
    calls.push_back("text " + text);
    return *this;
  }
  IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
  IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                            int32_t, int32_t, bool) override {
    return *this;
  }
  IAlertView& AddButton(AlertViewButtonColor color, const Engine::LocalizedString& title,
                        ButtonCompletion completion) override {
    // The colour is recorded as its enum number, so reordering AlertViewButtonColor changes the
    // expected lines.
    calls.push_back("button " + std::to_string(static_cast<int>(color)) + " " + title.TableEntryReference());
    buttons.emplace_back(color, std::move(completion));
    return *this;
  }
  // Stores the completion so that the button can be pressed, but adds no line to calls.
  IAlertView& AddButton(AlertViewButtonColor color, const std::string& title, ButtonCompletion completion) override {
    buttons.emplace_back(color, std::move(completion));
    return *this;
  }
  IAlertView& SetHideCloseButton(bool) override { return *this; }
  IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
  // The alert's own completion runs before the caller's, so code in the caller's completion
  // already sees the alert as closed.
  void Dismiss(std::function<void()> completion) override {
    calls.push_back("dismiss");
    if (onComplete) onComplete();
    if (completion) completion();
  }
  void SetOnComplete(std::function<void()> completion) override { onComplete = std::move(completion); }
  void SetUserInteractionEnabled(bool) override {}
  void SetButtonLoading(bool, std::shared_ptr<UIButton>) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // The completion receives the view itself, so it can dismiss it, and null for the button. An
  // index past the last button throws std::out_of_range instead of reading out of bounds.
  void Press(std::size_t button) { buttons.at(button).second(*this, nullptr); }
  // The back key or the close button: the alert closes without a button's answer.
  void CloseOtherwise() {
    if (onComplete) onComplete();
  }
};

// The alert layer: builds every requested alert on a recording view.
class AlertLayer : public Core::ISubscriber<Presentation::DisplayAlertMessage> {
 public:
  // The builder runs here, before the view joins alerts. A test that sees alerts non-empty can
  // therefore count on a fully built alert with its buttons in place.
  void OnMessage(const Presentation::DisplayAlertMessage& message) override {
    auto view = std::make_shared<RecordingAlertView>();
    messages.push_back(message);
    message.builder(*view);
    alerts.push_back(view);
  }
  // Holds copies of the messages, builders included. Clearing alerts does not touch these, so it
  // releases just what the builders attached to the views.
  std::vector<Presentation::DisplayAlertMessage> messages;
  std::vector<std::shared_ptr<RecordingAlertView>> alerts;
};

class RecordingListener : public IDownloadListener {
 public:
  void BeginDownload(float maxSizeInMb) override { calls.push_back("begin " + Number(maxSizeInMb)); }
  void SetProgress(float progress, float downloadedSizeInMb, float maxSizeInMb) override {
    // The raw value is kept beside the rounded text, so order and an exact 1.0f can be checked
    // without rounding hiding a difference.
    progresses.push_back(progress);
    calls.push_back("progress " + Number(progress) + " " + Number(downloadedSizeInMb) + "/" + Number(maxSizeInMb));
  }
  void FinishDownload() override { calls.push_back("finish"); }
  // Rounds to two decimals and strips the zeros std::to_string pads with: 6 becomes "6.000000",
  // then "6.", then "6", while 1.5 stays "1.5". For 0 the search stops at the point, so the digit
  // before it survives and the result is "0".
  static std::string Number(float v) {
    const float rounded = std::round(v * 100) / 100;
    std::string s = std::to_string(rounded);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  std::vector<std::string> calls;
  std::vector<float> progresses;
};

// A listener that is an engine component, destroyed while a download runs.
class TileListener : public Engine::Component, public IDownloadListener {
 public:
  void BeginDownload(float) override { ++calls; }
  void SetProgress(float, float, float) override { ++calls; }
  void FinishDownload() override {}
  // Counts begin and progress calls together; a finish is not counted.
  int calls = 0;
};

// A listener that fails as soon as a download begins.
class FailingListener : public IDownloadListener {
 public:
  // Throws out of the manager's own call to the listener, in the middle of following a download.
  void BeginDownload(float) override { throw Engine::InvalidOperationException("The tile is gone."); }
  void SetProgress(float, float, float) override {}
  void FinishDownload() override {}
};

class ContentDownloadManagerTest : public Testing::UiComponentFixture {
 protected:
  // The members' initializers have run by now, so alerts exists when it is subscribed. The budget
  // is set for each test because it is static and one test lowers it. At 1 MiB per frame, a
  // download of n MiB needs about n frames.
  ContentDownloadManagerTest() {
    Core::MessageBus::Default()->Subscribe(alerts);
    Engine::ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  }
  // Undoes the process-wide changes. Without this, a later test would publish to this test's alert
  // layer too, find its keys registered, or run on the platform it had set.
  ~ContentDownloadManagerTest() override {
    Core::MessageBus::Default()->Unsubscribe(alerts);
    Engine::ContentDelivery::ResetAssets();
    Engine::Application::SetPlatform(platform);
  }
  // Registers an asset whose content is an empty TextAsset; what matters to these tests is the
  // download size. A size of 0 stands for content that needs no download.
  static void Remote(const std::string& key, std::int64_t bytes) {
    Engine::AssetRegistry::Register<Engine::TextAsset>(key, [] { return std::make_shared<Engine::TextAsset>(); },
                                                        {.downloadSize = bytes});
  }
  // Runs at most 600 frames, so a call that hangs fails the test instead of blocking it. The task
  // is returned even then. Callers may ignore the result and read their own copy, since copies
  // share one outcome.
  template <class T>
  Engine::Task<T> Finish(Engine::Task<T> task) {
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 600)) << "the call never ended";
    return task;
  }

  std::shared_ptr<AlertLayer> alerts = std::make_shared<AlertLayer>();
  std::shared_ptr<ContentDownloadManager> manager = std::make_shared<ContentDownloadManager>();
  std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
  // Read while the fixture is built, before a test can change the platform, so the destructor has
  // the original value to restore.
  Engine::RuntimePlatform platform = Engine::Application::platform();
};

// Asking for the confirmation and binding a listener both have no effect when the size is 0: the
// call ends with true, and the manager keeps no record of the key.
TEST_F(ContentDownloadManagerTest, NothingToDownloadAnswersTrueWithoutAskingAnythingOrKeepingAnEntry) {
  Remote("Shipped", 0);
  auto task = Finish(manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Shipped"));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(task.Result());
  EXPECT_TRUE(alerts->alerts.empty());
  EXPECT_TRUE(listener->calls.empty());
  EXPECT_FALSE(manager->IsContentDownloading("Shipped"));
}

TEST_F(ContentDownloadManagerTest, TheConfirmationNamesTheWholeMebibytesInThePartsOrder) {
  struct Case {
    std::int64_t bytes;
    float megabytes;
  };
  // The sizes are chosen so that rounding to nearest would fail: one byte under 3 MiB must give 2,
  // 1.5 MiB must give 1, and one byte under 1 MiB must give 0.
  const Case cases[] = {{.bytes = 3'145'727, .megabytes = 2}, {.bytes = 1'572'864, .megabytes = 1},
                        {.bytes = 1'048'575, .megabytes = 0}};
  // With the fixture's 1 MiB budget the smallest case would fit in a single frame; at 256 KiB it
  // takes four.
  Engine::ContentDelivery::SetDownloadBytesPerFrame(256 * 1024);  // every download spans frames
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // A new key per case, because content already downloaded by an earlier case would raise no
    // question.
    const std::string key = "Remote" + std::to_string(c.bytes);
    Remote(key, c.bytes);
    // Hides the fixture's listener on purpose, so that calls.front() belongs to this case and not
    // to the first one.
    auto listener = std::make_shared<RecordingListener>();
    auto task = manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync(key);
    ASSERT_TRUE(engine.RunUntil([&] { return !alerts->alerts.empty(); }, 10));
    // The local pointer has to be taken before the clear: it keeps the view and its callbacks
    // alive, and losing them would cancel the call. The clear makes the next case wait for its own
    // alert.
    auto alert = alerts->alerts.back();
    alerts->alerts.clear();
    EXPECT_EQ(alert->calls, (std::vector<std::string>{"title ContentDownload/ContentDownloadConfirm_Title",
                                                      "text ContentDownloadConfirm_Message 36",
                                                      "button 5 ContentDownloadConfirm_Cancel",
                                                      "button 3 ContentDownloadConfirm_Confirm"}));
    ASSERT_EQ(alert->textArgs.size(), 1u);
    // The number travels as a float argument although it is whole, so the kind is checked before
    // the value.
    ASSERT_EQ(alert->textArgs[0].kind(), Engine::FormatArg::Kind::Float);
    EXPECT_EQ(alert->textArgs[0].AsFloat(), c.megabytes);
    EXPECT_EQ(alerts->messages.back().priority, Presentation::OverlayPriority::Low);
    EXPECT_TRUE(alerts->messages.back().shouldRespondToBackButton);
    alert->Press(1);
    Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(task.Result());
    ASSERT_FALSE(listener->calls.empty());
    // The listener is told the same truncated size as the player, so the smallest case starts with
    // "begin 0".
    EXPECT_EQ(listener->calls.front(), "begin " + RecordingListener::Number(c.megabytes));
  }
}

TEST_F(ContentDownloadManagerTest, CancellingOrClosingTheConfirmationEndsCancelledWithNothingStarted) {
  // One key serves both passes. That works because a cancelled call leaves no entry behind, so the
  // second pass is asked again.
  Remote("Remote", 2 * kMiB);
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "cancel button" : "back key");
    alerts->alerts.clear();
    auto task = manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Remote");
    ASSERT_TRUE(engine.RunUntil([&] { return !alerts->alerts.empty(); }, 10));
    if (byButton) alerts->alerts.back()->Press(0);
    else alerts->alerts.back()->CloseOtherwise();
    Finish(task);
    // Cancelling is its own outcome, distinct from the false that a failed download returns.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(manager->IsContentDownloading("Remote"));
    EXPECT_TRUE(listener->calls.empty());
    // Whatever was opened to answer the size question must be released as well, not just the
    // download left unstarted.
    EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
  }
}

TEST_F(ContentDownloadManagerTest, AConfirmedDownloadReportsEveryFrameAndASecondCallFollowsTheSameHandle) {
  Remote("Remote", 6 * kMiB);
  auto first = manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Remote");
  ASSERT_TRUE(engine.RunUntil([&] { return !alerts->alerts.empty(); }, 10));
  alerts->alerts.back()->Press(1);
  // Checked before another frame runs: the entry exists as soon as the button's completion
  // returns. The second call below relies on it to join the download.
  EXPECT_TRUE(manager->IsContentDownloading("Remote"));
  auto second = manager->DownloadAssetsAsync("Remote");  // no new confirmation: it applied once
  Finish(first);
  Finish(second);
  EXPECT_EQ(alerts->alerts.size(), 1u) << "one question, for the first call only";
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  ASSERT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  // Both calls follow the one download: each begins once, progress climbs, each ends at 1.
  ASSERT_GE(listener->calls.size(), 4u);
  EXPECT_EQ(listener->calls.front(), "begin 6");
  // Two begins, one per call, because both calls follow the handle and report to the same bound
  // listener.
  EXPECT_EQ(std::count(listener->calls.begin(), listener->calls.end(), "begin 6"), 2);
  EXPECT_GE(std::count(listener->calls.begin(), listener->calls.end(), "progress 1 6/6"), 2);
  // A FinishDownload after the last progress would add a "finish" line and break this.
  EXPECT_EQ(listener->calls.back(), "progress 1 6/6");
  // The list mixes the reports of both calls. It stays sorted because they read the same handle,
  // so neither falls behind the other; equal neighbours are fine.
  EXPECT_TRUE(std::is_sorted(listener->progresses.begin(), listener->progresses.end()));
  EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u) << "the download released itself";

  // Finished: still counted as downloading in this run, and available.
  EXPECT_TRUE(manager->IsContentDownloading("Remote"));
  // Being listed as downloading and being available are separate answers: the entry outlives the
  // finished download.
  EXPECT_TRUE(Finish(manager->IsContentAvailable("Remote")).Result());
  listener->calls.clear();
  auto again = Finish(manager->DownloadAssetsAsync("Remote"));
  EXPECT_TRUE(again.Result());
  EXPECT_TRUE(listener->calls.empty()) << "nothing left to download: no listener calls";
}

TEST_F(ContentDownloadManagerTest, TooLittleFreeSpaceFailsWithAnIOErrorBeforeAnyDialog) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);  // the real free-space query
  // 2^62 bytes is 4 EiB, more than a device has free yet still within a signed 64-bit value. The
  // 64-bit literal is needed, as shifting a plain int that far is undefined.
  Remote("Huge", std::int64_t{1} << 62);
  auto task = Finish(manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Huge"));
  ASSERT_TRUE(task.IsFaulted());
  // The failure is stored in the task and rethrown by Result(). The checks below show that the
  // space test comes before the dialog and before the entry is made.
  EXPECT_THROW(task.Result(), Engine::IOException);
  EXPECT_TRUE(alerts->alerts.empty());
  EXPECT_FALSE(manager->IsContentDownloading("Huge"));
}

TEST_F(ContentDownloadManagerTest, AFailedDownloadAnswersFalseWithoutTheFinalProgressAndIsNotRejoined) {
  Remote("Remote", 4 * kMiB);
  auto task = manager->Bind(listener).DownloadAssetsAsync("Remote");
  // Three frames at 1 MiB each leave the 4 MiB download under way but unfinished.
  engine.RunFrames(3);
  // The content goes away mid-way: the download fails (the catalogue no longer knows the key).
  Engine::ContentDelivery::ResetAssets();
  Engine::ConsoleCapture console;
  Finish(task);
  // A failed download is an answer and not an exception: the task succeeds and its result is
  // false.
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result());
  EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty());
  // Success reports exactly 1, so its absence shows that the final report is skipped on failure.
  EXPECT_TRUE(std::find(listener->progresses.begin(), listener->progresses.end(), 1.0f) == listener->progresses.end());
  EXPECT_FALSE(manager->IsContentDownloading("Remote")) << "a retry starts a new download";
}

TEST_F(ContentDownloadManagerTest, AFailureWhileFollowingIsLoggedWithItsMessageAndAnswersFalse) {
  Remote("Remote", 2 * kMiB);
  // Capturing starts before the call, so the comparison below covers the whole run and demands
  // exactly one error.
  Engine::ConsoleCapture console;
  auto task = Finish(manager->Bind(std::make_shared<FailingListener>()).DownloadAssetsAsync("Remote"));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(task.Result());
  // The expected text goes through the logger's own formatting, so a change of the log layout does
  // not break the test.
  EXPECT_EQ(console.Texts(Engine::LogType::Error),
            std::vector<std::string>{Core::Log::BuildLogMessage(Core::LogChannel::General, "The tile is gone.")});
}

TEST_F(ContentDownloadManagerTest, AReleasedHandleAnswersItsOutcome) {
  Remote("Remote", 2 * kMiB);
  // With false the operation stays until the caller releases it; with true, as used further down,
  // it releases itself on completion.
  auto released = Engine::ContentDelivery::DownloadDependenciesAsync("Remote", false);
  released.Release();  // before it finished: cancelled
  Engine::ConsoleCapture console;
  auto answer = Finish(manager->Bind(listener).DownloadAssetsByHandleAsync(released));
  EXPECT_FALSE(answer.Result());
  EXPECT_TRUE(listener->calls.empty());
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);

  auto finished = Engine::ContentDelivery::DownloadDependenciesAsync("Remote", true);
  // The handle turning invalid is the sign that the download ended and released itself. The
  // manager then gets a dead handle, as in the first half, but with a successful outcome behind
  // it.
  engine.RunUntil([&] { return !finished.IsValid(); }, 60);
  auto done = Finish(manager->DownloadAssetsByHandleAsync(finished));
  EXPECT_TRUE(done.Result());
  // The listener is still bound from the first call. With nothing left to follow it gets the final
  // progress alone, with no begin.
  EXPECT_EQ(listener->calls, std::vector<std::string>{"progress 1 2/2"});
}

TEST_F(ContentDownloadManagerTest, AListenerDestroyedWithoutUnbindIsNoLongerCalled) {
  Remote("Remote", 8 * kMiB);
  auto object = Engine::GameObject::Create("tile");
  auto tile = object->AddComponent<TileListener>();
  auto task = manager->Bind(tile).DownloadAssetsAsync("Remote");
  engine.RunFrames(3);
  const int before = tile->calls;
  EXPECT_GT(before, 0);
  // The component is destroyed in the engine's sense, while tile still owns the C++ object. That
  // keeps the counter readable, and a count that stands still shows that the manager stopped
  // calling.
  Engine::DestroyImmediate(object.get());
  Finish(task);
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(tile->calls, before);

  // Unbinding takes effect on the next frame too.
  manager->Bind(listener).Unbind();
  EXPECT_TRUE(Finish(manager->DownloadAssetsAsync("Remote")).Result());
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(ContentDownloadManagerTest, UnbindingAListenerClearsOnlyTheBoundOne) {
  Remote("Remote", 2 * kMiB);
  auto earlier = std::make_shared<RecordingListener>();
  manager->Bind(earlier).Bind(listener);
  // Has to compare identities: clearing whatever is bound would silence the later listener.
  manager->Unbind(*earlier);  // the earlier listener goes after the later one was bound
  EXPECT_TRUE(Finish(manager->DownloadAssetsAsync("Remote")).Result());
  EXPECT_TRUE(earlier->calls.empty());
  ASSERT_FALSE(listener->calls.empty()) << "the bound listener stays bound";
  EXPECT_EQ(listener->calls.front(), "begin 2");

  manager->Unbind(*listener);
  listener->calls.clear();
  // Started directly because DownloadAssetsAsync makes no listener calls once the content is
  // there. Following a handle does report to a bound listener, so the silence below comes from the
  // unbinding.
  auto followed = Engine::ContentDelivery::DownloadDependenciesAsync("Remote", false);
  EXPECT_TRUE(Finish(manager->DownloadAssetsByHandleAsync(followed)).Result());
  EXPECT_TRUE(listener->calls.empty()) << "unbound as the bound one";
  // Started without automatic release, so the test has to give the handle back itself.
  followed.Release();
}

TEST_F(ContentDownloadManagerTest, TheRegistratorRegistersTheOneManager) {
  auto& container = Core::DependencyContainer::Instance();
  OrvexAssetsDependencyRegistrator().Register(container);
  // The cast brings both sides to the interface type. Equality means that code resolving the
  // interface and code using the singleton share one set of downloads and one bound listener.
  EXPECT_EQ(container.Resolve<IContentDownloadManager>().get(),
            static_cast<IContentDownloadManager*>(Core::Singleton<ContentDownloadManager>::Instance().get()));
}

}  // namespace
}  // namespace Orvex::UI

namespace Orvex::UI {
namespace {

// The back key removes an alert without running its completion; the alert then lets go of what the
// builder attached, and that alone must end the call.
TEST_F(ContentDownloadManagerTest, AnAlertClosedWithoutItsCompletionStillCancelsWhenItLetsGo) {
  Remote("Remote", 2 * kMiB);
  auto task = manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Remote");
  ASSERT_TRUE(engine.RunUntil([&] { return !alerts->alerts.empty(); }, 10));
  engine.RunFrames(2);
  EXPECT_FALSE(task.IsCompleted()) << "waiting for the player";
  // Drops the last references to the view, and with them its button completions and onComplete.
  // Neither Dismiss nor a completion runs, so the cancel can come just from their destruction.
  alerts->alerts.clear();  // the alert screen is gone, its callbacks with it
  Finish(task);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(listener->calls.empty());

  // An answer given first stands: the later release changes nothing.
  auto confirmed = manager->WithConfirmationDialog(true).Bind(listener).DownloadAssetsAsync("Remote");
  ASSERT_TRUE(engine.RunUntil([&] { return !alerts->alerts.empty(); }, 10));
  alerts->alerts.back()->Press(1);
  // The callbacks are released right after the confirmation, before a frame has run, so the cancel
  // on release must respect an answer already given.
  alerts->alerts.clear();
  Finish(confirmed);
  ASSERT_TRUE(confirmed.IsCompletedSuccessfully());
  EXPECT_TRUE(confirmed.Result());
}

}  // namespace
}  // namespace Orvex::UI

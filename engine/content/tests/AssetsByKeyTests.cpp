/*
 * Checks how assets registered under a key or guid are loaded, downloaded, instantiated and
 * released, with frames run by hand so that the state between two steps can be read. A test
 * registers factories or a catalogue in AssetRegistry, starts operations through ContentDelivery
 * and moves them on with engine.RunFrames or WaitForCompletion. Registry, delivery settings and
 * operation counts are reached through static calls and so outlive a single test object; the
 * fixture resets them after each test. The download tests also depend on marker files in the
 * bundle cache folder, which decide whether content counts as downloaded.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/async/MainThread.h"
#include "engine/base/Console.h"
#include "engine/content/AssetReference.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "TempFolder.h"

namespace Engine {
namespace {

constexpr int64_t kMiB = 1 << 20;

// No file may grow while it lives (a full disk, as the process sees it): a write fails with EFBIG
// instead of raising SIGXFSZ.
class FullDisk {
 public:
  // The signal is ignored before the limit drops, so no write can meet the new limit while SIGXFSZ
  // would still end the process.
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit becomes 0. The hard limit keeps its old value, because a process without
    // privileges cannot raise a lowered hard limit and the destructor could then not restore the
    // saved one.
    const rlimit none{0, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undoes the constructor in reverse order: the limit is lifted first, so the signal's old
  // handling returns only when writes can no longer run into the zero limit.
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // The limit belongs to the whole process. A copy's destructor would lift it while the first
  // object still lives, so copying is forbidden.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
  // The handling of SIGXFSZ found at construction, as std::signal returned it.
  void (*previous_)(int) = nullptr;
};

// One opaque white pixel: 1 × 1 × 4 bytes, all 255. Each call makes a new object, so two results
// that compare equal as pointers come from one load.
std::shared_ptr<Texture2D> MakeTexture() { return std::make_shared<Texture2D>(1, 1, std::vector<std::uint8_t>(4, 255)); }

class AssetsByKeyTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the assets are reset while the engine
  // harness still exists.
  void TearDown() override { ContentDelivery::ResetAssets(); }

  template <class T>
  static std::string FailureText(const AsyncOperationHandle<T>& handle) {
    return DescribeException(handle.OperationException());
  }

  Testing::EngineHarness engine;
};

TEST_F(AssetsByKeyTest, ShippedAssetLoadsInTheNextFrameAndProgressEndsAtOne) {
  // The factory hands out this one object, so the checks below can compare the result by identity
  // and not merely by content.
  const auto texture = MakeTexture();
  AssetRegistry::Register<Texture2D>("Background", [texture] { return texture; });
  auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("Background");
  // The task is taken before any frame runs, to show that it is completed by the frame that
  // completes the handle.
  auto task = handle.Task();
  EXPECT_TRUE(handle.IsValid());
  EXPECT_FALSE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
  EXPECT_LT(handle.PercentComplete(), 1.0f);
  engine.RunFrames(1);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  EXPECT_EQ(handle.Result(), texture);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), texture);
  ContentDelivery::Release(handle);
  // One load and one release leave no operation alive; the task still held here does not count as
  // a user of it.
  EXPECT_EQ(ContentDelivery::LiveOperationCount(), 0u);
}

TEST_F(AssetsByKeyTest, RemoteContentDownloadsOverFramesThenStaysDownloaded) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.guid = "guid-remote", .downloadSize = 3 * kMiB});
  ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  auto size = ContentDelivery::GetDownloadSizeAsync("Remote");
  // This frame only answers the size query. The load starts after it, so the frame is not part of
  // the progress counted below.
  engine.RunFrames(1);
  EXPECT_EQ(size.Result(), 3 * kMiB);

  // The size was asked by key and the load goes by guid: both names lead to the same registered
  // asset.
  auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("guid-remote");
  std::vector<float> progress{handle.PercentComplete()};
  // The limit of 20 readings ends the loop if the load never finishes; the status check after it
  // then fails instead of the test hanging.
  while (!handle.IsDone() && progress.size() < 20) {
    engine.RunFrames(1);
    progress.push_back(handle.PercentComplete());
  }
  ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
  // The first reading is taken before any frame. 3 MiB at 1 MiB a frame take three frames and
  // loading a fourth, which gives 1 + 4 = 5 readings.
  EXPECT_EQ(progress.size(), 5u);  // three frames of download, one of loading
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_LT(progress[progress.size() - 2], 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(handle.GetDownloadStatus().TotalBytes, 3 * kMiB);
  EXPECT_TRUE(handle.GetDownloadStatus().IsDone);

  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Remote").WaitForCompletion(), 0);
  // Clearing the cached content makes its full size due again, which the next query confirms.
  EXPECT_TRUE(ContentDelivery::ClearDependencyCacheAsync("Remote", false).WaitForCompletion());
  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Remote").WaitForCompletion(), 3 * kMiB);
}

TEST_F(AssetsByKeyTest, DamagedDownloadMarkersAreKeptBesideAtOpeningAndTheContentDownloadsAgain) {
  namespace fs = std::filesystem;
  for (const char* key : {"Kept", "Cut", "Stray", "Folder"})
    AssetRegistry::Register<Texture2D>(key, MakeTexture, {.downloadSize = 2 * kMiB});
  for (const char* key : {"Kept", "Cut", "Stray", "Folder"}) ContentDelivery::DownloadDependenciesAsync(key, false).WaitForCompletion();
  const fs::path folder = ContentDelivery::BundleCachePath();
  std::string good;
  {
    // The inner block closes the reader before the same file is opened again for truncation.
    std::ifstream in(folder / "Cut.bundle", std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(good, "VNTBUNDLE1 2097152\n");
  // The marker has 19 characters, so half of it, 19 / 2 = 9, leaves "VNTBUNDLE": the beginning of
  // a good marker without its size.
  std::ofstream(folder / "Cut.bundle", std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 2);
  std::ofstream(folder / "Stray.bundle", std::ios::binary | std::ios::trunc) << "\x7f\x7f\x7f";
  // The marker file has to go first, since a directory cannot be created under a name a file
  // holds. The inner folder makes the new directory non-empty, so a plain remove would not clear
  // it away.
  fs::remove(folder / "Folder.bundle");
  fs::create_directories(folder / "Folder.bundle" / "inside");

  ConsoleCapture console;
  ContentDelivery::OpenBundleCache();
  const auto warnings = console.Texts(LogType::Warning);
  // Three damaged markers give one warning, which describes one of them and counts the other two.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("(and 2 more, each kept beside its name likewise)"), std::string::npos) << warnings[0];
  for (const char* name : {"Cut.bundle", "Stray.bundle", "Folder.bundle"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::exists(folder / name));
    bool kept = false;
    // The kept name has an ending after ".damaged-" that the test does not fix, so the folder is
    // searched for a name starting with that prefix; rfind from position 0 matches only at the
    // start.
    for (const auto& file : fs::directory_iterator(folder))
      kept = kept || file.path().filename().string().rfind(std::string(name) + ".damaged-", 0) == 0;
    EXPECT_TRUE(kept);
  }
  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Kept").WaitForCompletion(), 0) << "a good marker stays";
  for (const char* key : {"Cut", "Stray", "Folder"})
    EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync(key).WaitForCompletion(), 2 * kMiB) << key << " downloads again";

  // A file in the place of the folder goes beside it; the next download stores its marker again.
  fs::remove_all(folder);
  // With the folder removed, opening a stream on its path creates an ordinary file of that name.
  std::ofstream(folder) << "stray";
  console.Clear();
  ContentDelivery::OpenBundleCache();
  ASSERT_EQ(console.Texts(LogType::Warning).size(), 1u);
  EXPECT_NE(console.Texts(LogType::Warning)[0].find("a file in the place of its folder"), std::string::npos);
  ContentDelivery::DownloadDependenciesAsync("Kept", false).WaitForCompletion();
  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Kept").WaitForCompletion(), 0);
  console.Clear();
  ContentDelivery::OpenBundleCache();
  EXPECT_TRUE(console.Texts(LogType::Warning).empty()) << "opened again: nothing more is said";
}

TEST_F(AssetsByKeyTest, LoadsOfOneKeyShareACountedOperation) {
  AssetRegistry::Register<Texture2D>("Background", MakeTexture);
  auto first = ContentDelivery::LoadAssetAsync<Texture2D>("Background");
  auto second = ContentDelivery::LoadAssetAsync<Texture2D>("Background");
  // The second load joins the running operation and adds one to its count, so two releases are
  // needed to end it.
  EXPECT_EQ(first.Operation(), second.Operation());
  engine.RunFrames(1);
  EXPECT_EQ(first.Result(), second.Result());

  ContentDelivery::Release(first);
  // The count belongs to the operation and not to a handle: after one release, even the handle
  // that was passed to Release is still valid.
  EXPECT_TRUE(first.IsValid());
  EXPECT_TRUE(second.IsValid());
  ContentDelivery::Release(second);
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(second.IsValid());
  // A released handle still answers IsDone with true, so a loop waiting on it ends, while Result
  // and Task throw.
  EXPECT_TRUE(second.IsDone());
  EXPECT_EQ(ContentDelivery::LiveOperationCount(), 0u);
  try {
    ContentDelivery::Release(first);
    ADD_FAILURE() << "a third release was accepted";
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Attempting to use an invalid operation handle");
  }
  EXPECT_THROW(first.Result(), InvalidOperationException);
  EXPECT_THROW(first.Task(), InvalidOperationException);

  // After the last release the key starts over with a new operation; the old handles do not come
  // back to life through it.
  auto fresh = ContentDelivery::LoadAssetAsync<Texture2D>("Background");
  EXPECT_NE(fresh.Operation(), first.Operation());
}

TEST_F(AssetsByKeyTest, MissingKeyOrWrongTypeFailsTheTask) {
  AssetRegistry::Register<Texture2D>("Background", MakeTexture);
  auto missing = ContentDelivery::LoadAssetAsync<Texture2D>("Nope");
  // The key exists but holds a texture, so the type asked for makes this load fail. Neither call
  // throws: the failure arrives through the operation in the next frame.
  auto wrongType = ContentDelivery::LoadAssetAsync<TextAsset>("Background");
  auto task = missing.Task();
  engine.RunFrames(1);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), InvalidKeyException);
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(FailureText(missing).find("'Nope'"), std::string::npos) << FailureText(missing);
  EXPECT_NE(FailureText(wrongType).find("Engine.TextAsset"), std::string::npos) << FailureText(wrongType);
  EXPECT_THROW(missing.WaitForCompletion(), InvalidKeyException);
  EXPECT_THROW(ContentDelivery::GetDownloadSizeAsync("Nope").WaitForCompletion(), InvalidKeyException);
}

TEST_F(AssetsByKeyTest, InstancesAreNewObjectsReleasedOneByOne) {
  // Counts calls of the release callback, which holds it by reference. Both instances are released
  // before the test ends, so the callback does not run after this variable is gone.
  int destroyed = 0;
  AssetRegistry::RegisterPrefab<GameObject>(
      "Popup", [] { return GameObject::Create("Popup"); },
      [&destroyed](const std::shared_ptr<GameObject>& instance) {
        ++destroyed;
        DestroyImmediate(instance.get());
      });
  auto a = ContentDelivery::InstantiateAsync<GameObject>("Popup");
  auto b = ContentDelivery::InstantiateAsync<GameObject>("Popup");
  engine.RunFrames(2);
  ASSERT_EQ(a.Status(), AsyncOperationStatus::Succeeded);
  ASSERT_EQ(b.Status(), AsyncOperationStatus::Succeeded);
  // A copy of the shared pointer, so the object can still be examined after its release has made
  // handle a invalid.
  const auto first = a.Result();
  EXPECT_NE(first, b.Result());
  EXPECT_EQ(first->Name(), "Popup");

  EXPECT_TRUE(ContentDelivery::ReleaseInstance(first));
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_FALSE(a.IsValid());
  EXPECT_TRUE(b.IsValid());
  // An instance already released and an object never made by InstantiateAsync are both refused
  // with false. The callback does not run for them, so the count ends at 2.
  EXPECT_FALSE(ContentDelivery::ReleaseInstance(first));
  EXPECT_FALSE(ContentDelivery::ReleaseInstance(GameObject::Create("Stranger")));
  EXPECT_TRUE(ContentDelivery::ReleaseInstance(b.Result()));
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(ContentDelivery::LiveOperationCount(), 0u);  // the template's load went with the last instance

  // Registered as a plain asset without a prefab's instance functions, so instantiating it fails
  // although loading it would work.
  AssetRegistry::Register<Texture2D>("Plain", MakeTexture);
  auto plain = ContentDelivery::InstantiateAsync<Texture2D>("Plain");
  EXPECT_THROW(plain.WaitForCompletion(), InvalidOperationException);
}

TEST_F(AssetsByKeyTest, WaitForCompletionFinishesWithinTheCall) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.downloadSize = 10 * kMiB});
  // At one byte a frame, 10 MiB would need 10485760 frames. The test runs none before the wait, so
  // the wait itself must finish the load.
  ContentDelivery::SetDownloadBytesPerFrame(1);
  auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("Remote");
  const auto texture = handle.WaitForCompletion();
  EXPECT_NE(texture, nullptr);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_EQ(handle.PercentComplete(), 1.0f);
  engine.RunFrames(2);  // the queued step finds it done
  EXPECT_EQ(handle.Result(), texture);
}

TEST_F(AssetsByKeyTest, ReleasingARunningOperationCancelsItsTask) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.downloadSize = 10 * kMiB});
  ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("Remote");
  // Taken while the handle is valid, since Task throws on a released handle.
  auto task = handle.Task();
  engine.RunFrames(2);
  ContentDelivery::Release(handle);
  EXPECT_TRUE(task.IsCanceled());
  // Further frames after the release show that a step still queued does not bring the operation
  // back.
  engine.RunFrames(2);
  EXPECT_EQ(ContentDelivery::LiveOperationCount(), 0u);
}

TEST_F(AssetsByKeyTest, DependencyDownloadReportsProgressAndCanReleaseItself) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.downloadSize = 4 * kMiB});
  ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  // With true the operation releases itself on finishing. The handle is then invalid, but IsDone
  // and the download status can still be read from it.
  auto download = ContentDelivery::DownloadDependenciesAsync("Remote", true);
  engine.RunFrames(2);
  // Two frames at 1 MiB bring 2 of 4 MiB, which is 0.5. The next two finish the download; unlike
  // an asset load, it needs no extra frame.
  EXPECT_FLOAT_EQ(download.GetDownloadStatus().Percent(), 0.5f);
  EXPECT_EQ(download.GetDownloadStatus().DownloadedBytes, 2 * kMiB);
  engine.RunFrames(2);
  EXPECT_FALSE(download.IsValid());
  EXPECT_TRUE(download.IsDone());
  EXPECT_TRUE(download.GetDownloadStatus().IsDone);
  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Remote").WaitForCompletion(), 0);
}

// The bundle cache's marker of a finished download cannot be written (a full disk). The truncating
// stream left an empty marker and lost its write error, so the download succeeded and the content
// counted as downloaded; now the download fails saying so, and the content is still to download.
TEST_F(AssetsByKeyTest, ADownloadWhoseMarkerCannotBeWrittenFailsAndStaysToDownload) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.downloadSize = 2 * kMiB});
  ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  auto download = ContentDelivery::DownloadDependenciesAsync("Remote");
  {
    // Lives only while the frames run: the limit holds for every file of the process, so it must
    // be lifted before the checks. The 2 MiB take two frames; the third leaves room for the end.
    const FullDisk full;
    engine.RunFrames(3);
  }
  ASSERT_TRUE(download.IsDone());
  EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(FailureText(download).find("could not be stored"), std::string::npos) << FailureText(download);
  EXPECT_EQ(ContentDelivery::GetDownloadSizeAsync("Remote").WaitForCompletion(), 2 * kMiB);
  ContentDelivery::Release(download);
}

TEST_F(AssetsByKeyTest, InitializationCompletesInTheNextFrameOnce) {
  auto first = ContentDelivery::InitializeAsync();
  auto second = ContentDelivery::InitializeAsync();
  // A second call while the first is pending returns the same operation, so one frame completes
  // both handles.
  EXPECT_EQ(first.Operation(), second.Operation());
  EXPECT_FALSE(first.IsDone());
  engine.RunFrames(1);
  EXPECT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
  EXPECT_TRUE(second.Task().IsCompletedSuccessfully());
}

// The handles are taken by value, so the coroutine keeps its own copies after the caller's
// temporaries are gone. The result is the size in bytes, or -1 if the texture is null or the code
// resumed off the main thread.
Task<int> AwaitBoth(AsyncOperationHandle<Texture2D> a, AsyncOperationHandle<int64_t> size) {
  auto texture = co_await a.Task();
  const int64_t bytes = co_await size.Task();
  co_return texture && MainThread::IsCurrent() ? static_cast<int>(bytes) : -1;
}

TEST_F(AssetsByKeyTest, AwaitingCodeResumesOnTheMainThreadInTheFrameLoop) {
  AssetRegistry::Register<Texture2D>("Remote", MakeTexture, {.downloadSize = 2 * kMiB});
  ContentDelivery::SetDownloadBytesPerFrame(kMiB);
  auto both = AwaitBoth(ContentDelivery::LoadAssetAsync<Texture2D>("Remote"), ContentDelivery::GetDownloadSizeAsync("Remote"));
  EXPECT_FALSE(both.IsCompleted());
  // Two frames of download and one of loading are expected; the limit of 10 keeps a coroutine that
  // is never resumed from hanging the test.
  ASSERT_TRUE(engine.RunUntil([&] { return both.IsCompleted(); }, 10));
  EXPECT_EQ(both.Result(), 2 * kMiB);  // measured in the first frame, before the download ended
}

// A small type of the test's own, registered as a sub-object to show that an asset need not be an
// engine class.
struct Sprite {
  std::string name;
};

TEST_F(AssetsByKeyTest, TypedReferencesLoadByGuidAndSubObject) {
  AssetRegistry::Register<Texture2D>("Atlas", MakeTexture, {.guid = "a1b2"});
  // The sub-object is registered under the key "Atlas", while the reference below finds it through
  // the guid as "a1b2[Star]".
  AssetRegistry::RegisterSubObject<Sprite>("Atlas", "Star", [] { return std::make_shared<Sprite>(Sprite{.name = "Star"}); });
  AssetReferenceT<Sprite> star("a1b2");
  star.SetSubObjectName("Star");
  EXPECT_EQ(star.RuntimeKey(), "a1b2[Star]");
  auto handle = star.LoadAssetAsync();
  // A reference holds one load at a time: a second one is refused until ReleaseAsset gives the
  // first back.
  EXPECT_THROW(star.LoadAssetAsync(), InvalidOperationException);
  EXPECT_EQ(star.Asset(), nullptr);
  engine.RunFrames(1);
  ASSERT_NE(star.Asset(), nullptr);
  EXPECT_EQ(star.Asset()->name, "Star");
  star.ReleaseAsset();
  EXPECT_FALSE(star.IsValid());
  star.ReleaseAsset();  // nothing held: nothing happens

  AssetReferenceT<Sprite> missing("a1b2");
  // The guid is known but the sub-object is not. The load call itself returns normally and its
  // operation fails in the next frame.
  missing.SetSubObjectName("Moon");
  auto failed = missing.LoadAssetAsync();
  engine.RunFrames(1);
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AssetsByKeyTest, CatalogueFilesRegisterAssetsInsideTheirFolder) {
  Testing::TempFolder folder;
  std::ofstream(folder.File("tips.txt")) << "Tip one";
  // The stream is a temporary, closed at the end of the statement, so the catalogue is completely
  // written before LoadCatalog reads it.
  std::ofstream(folder.File("catalog.json"))
      << R"({"assets": [{"key": "Tips", "guid": "t-1", "type": "TextAsset", "path": "tips.txt", "downloadSize": 0}]})";
  AssetRegistry::LoadCatalog(folder.File("catalog.json"));
  auto tips = ContentDelivery::LoadAssetAsync<TextAsset>("t-1");
  EXPECT_EQ(tips.WaitForCompletion()->text, "Tip one");

  std::ofstream(folder.File("escape.json"))
      << R"({"assets": [{"key": "Secret", "type": "TextAsset", "path": "../../etc/passwd"}]})";
  // A path that leaves the folder by its own text is refused when the catalogue is read. The error
  // names the catalogue file, and the key is not registered.
  try {
    AssetRegistry::LoadCatalog(folder.File("escape.json"));
    ADD_FAILURE();
  } catch (const FormatException& e) {
    EXPECT_NE(e.Message().find("escape.json"), std::string::npos);
  }
  EXPECT_FALSE(AssetRegistry::Contains("Secret"));
}

// A link inside the catalogue's folder that points out of it is not followed, whether it stands for
// the file or for a folder on its path; a hard link is the folder owner's own file.
TEST_F(AssetsByKeyTest, CatalogueAssetsAreReadThroughNoLink) {
  Testing::TempFolder outside;
  std::ofstream(outside.File("secret.txt")) << "Secret";
  Testing::TempFolder folder;
  std::ofstream(folder.File("tips.txt")) << "Tip one";
  std::filesystem::create_symlink(outside.File("secret.txt"), folder.File("file-link.txt"));
  // Here the last part of the path is an ordinary file and only the folder before it is a link, so
  // checking the file alone would not notice it.
  std::filesystem::create_symlink(outside.Path(), folder.File("folder-link"));
  std::filesystem::create_hard_link(folder.File("tips.txt"), folder.File("hard.txt"));
  std::ofstream(folder.File("catalog.json")) << R"({"assets": [
      {"key": "FileLink", "type": "TextAsset", "path": "file-link.txt"},
      {"key": "FolderLink", "type": "TextAsset", "path": "folder-link/secret.txt"},
      {"key": "Hard", "type": "TextAsset", "path": "hard.txt"}]})";
  // The catalogue itself loads, since its paths look ordinary as text; the links are met only when
  // an asset is loaded, and the failure then belongs to that load.
  AssetRegistry::LoadCatalog(folder.File("catalog.json"));
  struct Case {
    const char* key;
    const char* text;  // null: the load fails
  };
  for (const Case c : {Case{"FileLink", nullptr}, Case{"FolderLink", nullptr}, Case{"Hard", "Tip one"}}) {
    SCOPED_TRACE(c.key);
    auto handle = ContentDelivery::LoadAssetAsync<TextAsset>(c.key);
    if (c.text) {
      auto asset = handle.WaitForCompletion();
      ASSERT_NE(asset, nullptr);
      EXPECT_EQ(asset->text, c.text);
    } else {
      EXPECT_THROW(handle.WaitForCompletion(), InvalidOperationException);
      EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    }
  }
}

}  // namespace
}  // namespace Engine

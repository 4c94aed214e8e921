/*
 * Loads sprites through loader components on a simulated engine and checks what the image shows,
 * which handle the loader keeps and how many content operations stay alive. The fixture puts an
 * image and a recording loader on one object; a test registers assets, starts loads, steps frames
 * and then reads the results. The registered assets and the download rate are reached through
 * static calls, so the fixture resets both after each test. The last tests drive a loader from a
 * view model through a binding and fetch a configuration asset through its singleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/InvalidKeyException.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/assets/AssetReferenceComponentBindingWrapper.h"
#include "framework/ui/assets/ConfigAssetSingleton.h"
#include "framework/ui/assets/UIAtlasedSpriteAssetReferenceComponent.h"
#include "framework/ui/assets/UINonAtlasedSpriteAssetReferenceComponent.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace Orvex::UI {
namespace {

using Engine::Color;
using Engine::ContentDelivery::LiveOperationCount;

// Records the loading switches with the validity of the handle held before the load.
class RecordingLoader : public UINonAtlasedSpriteAssetReferenceComponent {
 public:
  // One entry per SetLoadingEnabled call, in call order.
  struct Switch {
    bool isLoading;
    // Sampled at the moment of the switch, so it tells whether the earlier asset was still held
    // just then.
    bool previousStillValid;
  };
  std::vector<Switch> switches;
  // Set by a test to a copy of the held handle before the next load starts. Until then it is a
  // default handle, and previousStillValid says nothing useful.
  Engine::AsyncOperationHandle<Engine::Sprite> watched;

 protected:
  // Records first and forwards afterwards, so an entry shows the state before the base class acts.
  // The forwarding must stay: the colour checks rely on the real loading behaviour.
  void SetLoadingEnabled(UIImageView* component, bool isLoading) override {
    switches.push_back({.isLoading = isLoading, .previousStillValid = watched.IsValid()});
    UINonAtlasedSpriteAssetReferenceComponent::SetLoadingEnabled(component, isLoading);
  }
};

class AssetLoaderTest : public Testing::UiComponentFixture {
 protected:
  AssetLoaderTest() {
    object = MakeUi("art");
    image = object->AddComponent<UIImageView>();
    loader = object->AddComponent<RecordingLoader>();
    // The target is wired by hand, and every image check of the fixture reads this same image.
    loader->_component = image.get();
  }
  // The rate must go back to 1 << 20 because the fade test lowers it to 1000. At that rate a
  // download of 3 << 20 bytes would take about 3146 frames instead of the three other tests count
  // on.
  ~AssetLoaderTest() override {
    Engine::ContentDelivery::ResetAssets();
    Engine::ContentDelivery::SetDownloadBytesPerFrame(1 << 20);
  }
  // A sprite under `key`; remote content of `bytes` takes bytes / (bytes per frame) frames.
  std::shared_ptr<Engine::Sprite> Register(const std::string& key, int64_t bytes = 0) {
    // The factory captures this one sprite, so a load of the key yields the same instance and
    // tests can compare pointers.
    auto sprite = Engine::Sprite::Create({.name = key});
    Engine::AssetRegistry::Register<Engine::Sprite>(key, [sprite] { return sprite; }, {.guid = {}, .downloadSize = bytes});
    return sprite;
  }

  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<UIImageView> image;
  std::shared_ptr<RecordingLoader> loader;
};

TEST_F(AssetLoaderTest, TheNextLoadReleasesTheHeldAssetBeforeItIsRequested) {
  auto a = Register("player-a");
  auto b = Register("player-b");
  auto first = loader->LoadAssetAsync(AssetReferenceSprite("player-a"));
  engine.RunUntil([&] { return first.IsCompleted(); });
  ASSERT_EQ(first.Result(), a);
  EXPECT_EQ(image->sprite(), a);

  // Copies A's handle before the second load replaces it, and empties the list so that entry 0 is
  // the first switch of B's load.
  loader->watched = loader->_currentHandle->handle;
  loader->switches.clear();
  auto second = loader->LoadAssetAsync(AssetReferenceSprite("player-b"));
  ASSERT_FALSE(loader->switches.empty());
  EXPECT_FALSE(loader->switches[0].previousStillValid) << "A is released before B's loading starts";
  // No frame has run since the call, so the one live operation is B's pending load; A's is already
  // gone.
  EXPECT_EQ(LiveOperationCount(), 1u);
  engine.RunUntil([&] { return second.IsCompleted(); });
  EXPECT_EQ(second.Result(), b);
  EXPECT_EQ(image->sprite(), b);
  EXPECT_EQ(loader->_currentHandle->handle.Result(), b) << "the loader ends holding only B";
  EXPECT_EQ(LiveOperationCount(), 1u);
}

// A load still waiting when the next one starts has lost its handle: whatever it receives later
// is neither shown nor kept, also when another owner keeps the shared operation going.
TEST_F(AssetLoaderTest, AReplacedLoadShowsNothingAndHoldsNothing) {
  Register("player-a");
  auto b = Register("player-b", 3 << 20);  // arrives three frames after A
  // A second owner keeps A's operation alive after the loader gives up its share. Without it the
  // test would not cover an asset that still arrives for a replaced load.
  auto otherOwner = Engine::ContentDelivery::LoadAssetAsync<Engine::Sprite>("player-a");
  auto first = loader->LoadAssetAsync(AssetReferenceSprite("player-a"));
  auto second = loader->LoadAssetAsync(AssetReferenceSprite("player-b"));
  // Stops as soon as the first load ends, while B still has frames to download. The two image
  // checks below need that window.
  engine.RunUntil([&] { return first.IsCompleted(); });
  EXPECT_TRUE(first.IsCanceled());
  EXPECT_EQ(image->sprite(), nullptr) << "A never shows over B's loading";
  EXPECT_NE(image->color(), Color::white()) << "B is still loading";
  engine.RunUntil([&] { return second.IsCompleted(); });
  EXPECT_EQ(second.Result(), b);
  EXPECT_EQ(image->sprite(), b);
  EXPECT_EQ(image->color(), Color::white());
  // Operations are counted, not requests: three loads were started, but both for A share one. A
  // for the other owner and B for the loader make two, and the release below leaves one.
  EXPECT_EQ(LiveOperationCount(), 2u) << "A's operation is the other owner's alone";
  otherOwner.Release();
  EXPECT_EQ(LiveOperationCount(), 1u);
}

TEST_F(AssetLoaderTest, CancellingTheWaitReleasesTheLoadAndLeavesTheOldSprite) {
  auto old = Register("old");
  Register("remote", 3 << 20);
  // The last argument makes the load finish within the call, so the old sprite is on the image
  // without running a frame.
  loader->LoadAssetAsync(AssetReferenceSprite("old"), {}, true);
  Engine::CancellationTokenSource source;
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("remote"), source.Token());
  // One of the three download frames passes, so the cancellation hits a load that is under way.
  engine.RunFrames(1);
  source.Cancel();
  // No frame runs between Cancel and this check: the load has to end inside the Cancel call.
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_TRUE(load.IsCanceled());
  EXPECT_EQ(loader->_currentHandle, nullptr);
  // Zero, not one: the old sprite's handle was given up when the remote load began, although the
  // image still shows that sprite.
  EXPECT_EQ(LiveOperationCount(), 0u);
  EXPECT_EQ(image->sprite(), old);
  EXPECT_EQ(image->color(), Color::white()) << "the loading state ends opaque";
  // Five frames are more than the rest of the download needs, so a late arrival would have changed
  // the image by now.
  engine.RunFrames(5);
  EXPECT_EQ(image->sprite(), old);
}

// A blocking load whose token was cancelled meanwhile: the asset is there, the answer is none.
TEST_F(AssetLoaderTest, AnAssetThatArrivesAfterTheTokenWasCancelledIsReleasedUnseen) {
  auto old = Register("old");
  Register("late");
  loader->LoadAssetAsync(AssetReferenceSprite("old"), {}, true);
  Engine::CancellationTokenSource source;
  source.Cancel();
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("late"), source.Token(), true);
  // Unlike a cancelled wait, this load ends successfully and reports the cancellation only through
  // a null result.
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(load.Result(), nullptr);
  EXPECT_EQ(image->sprite(), old);
  EXPECT_EQ(loader->_currentHandle, nullptr);
  EXPECT_EQ(LiveOperationCount(), 0u);
  EXPECT_EQ(image->color(), Color::white());
}

TEST_F(AssetLoaderTest, TheImageFadesInWhileASlowLoadRunsAndIsOpaqueAtItsEnd) {
  loader->_fadeDuration = 0.25f;
  // 30 frames at the pace of 6 frames per 0.1 s are 0.5 s, twice the fade, so the load is still
  // running when the midway colour is read.
  Engine::ContentDelivery::SetDownloadBytesPerFrame(1000);
  auto sprite = Register("remote", 30'000);  // 30 frames of download
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("remote"));
  EXPECT_EQ(image->color(), Color::clear()) << "transparent as the load starts";
  engine.RunFrames(6);  // 0.1 s of the 0.25 s fade
  // Only the open range between 0 and 1 is checked, so the test does not depend on the easing of
  // the fade.
  const float midway = image->color().a;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  EXPECT_GT(image->color().r, 0.0f) << "towards white";
  EXPECT_EQ(image->sprite(), nullptr);
  engine.RunUntil([&] { return load.IsCompleted(); });
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(image->color(), Color::white());
}

TEST_F(AssetLoaderTest, ABlockingLoadShowsTheSpriteWithinTheCallWithoutFade) {
  auto sprite = Register("logo");
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("logo"), {}, true);
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(image->sprite(), sprite);
  EXPECT_EQ(image->color(), Color::white());
  // No fade may be left running, since it would change the colour again in later frames.
  EXPECT_FALSE(loader->_colorFadeTween.IsActive());
}

TEST_F(AssetLoaderTest, AFailedLoadReleasesItsHandleAndReachesTheCaller) {
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("missing"));
  engine.RunUntil([&] { return load.IsCompleted(); });
  ASSERT_TRUE(load.IsFaulted());
  // The failure is stored in the load and thrown when the result is read, not when the load is
  // started.
  EXPECT_THROW(load.Result(), Engine::InvalidKeyException);
  EXPECT_EQ(loader->_currentHandle, nullptr);
  EXPECT_EQ(LiveOperationCount(), 0u);
  EXPECT_EQ(image->color(), Color::white());
  // One switch at the start and one at the end; a failure must not skip the second, or the image
  // would stay in its loading colour.
  ASSERT_EQ(loader->switches.size(), 2u);
  EXPECT_FALSE(loader->switches.back().isLoading) << "the loading state ends last";
}

TEST_F(AssetLoaderTest, DestroyingTheLoaderReleasesWhatItHolds) {
  Register("logo");
  loader->LoadAssetAsync(AssetReferenceSprite("logo"), {}, true);
  EXPECT_EQ(LiveOperationCount(), 1u);
  // The fixture still holds a shared pointer, so the C++ object survives this call. The release
  // therefore has to come from the destroy handling, not from a destructor.
  Engine::DestroyImmediate(loader.get());
  EXPECT_EQ(LiveOperationCount(), 0u);
}

// The loader's screen goes while its load runs; the shared operation lives on with another owner
// and completes later: the late asset touches neither the loader nor its image.
TEST_F(AssetLoaderTest, ALoadThatCompletesAfterItsLoaderWasDestroyedTouchesNothing) {
  auto old = Register("old");
  Register("remote", 3 << 20);
  loader->LoadAssetAsync(AssetReferenceSprite("old"), {}, true);
  auto otherOwner = Engine::ContentDelivery::LoadAssetAsync<Engine::Sprite>("remote");
  auto load = loader->LoadAssetAsync(AssetReferenceSprite("remote"));
  // Taken after the load began, so the switch at its start is already counted and any further one
  // shows as a difference.
  const size_t switchesBefore = loader->switches.size();
  // Red lies nowhere on the fade from clear to white, so a later write by the fade or by the end
  // of the load would be noticed.
  image->SetColor(Color::red());
  Engine::DestroyImmediate(loader.get());
  engine.RunUntil([&] { return otherOwner.IsDone(); });
  // Gives whatever waits on the finished operation two more frames to run before the checks.
  engine.RunFrames(2);
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_TRUE(load.IsCanceled());
  EXPECT_EQ(image->sprite(), old);
  EXPECT_EQ(image->color(), Color::red()) << "no loading state switched on a destroyed loader";
  EXPECT_EQ(loader->switches.size(), switchesBefore);
  otherOwner.Release();
  EXPECT_EQ(LiveOperationCount(), 0u) << "the loader's share was released";
}

// A loader on a template that never woke gets no destroy handling: its load must release itself.
TEST_F(AssetLoaderTest, ALoadOfALoaderDestroyedBeforeItWokeReleasesWhatItLoaded) {
  Register("logo");
  auto dormant = Engine::GameObject::Create("template");
  // Deactivated before the component is added, so the loader never wakes.
  dormant->SetActive(false);
  auto dormantLoader = dormant->AddComponent<UINonAtlasedSpriteAssetReferenceComponent>();
  auto load = dormantLoader->LoadAssetAsync(AssetReferenceSprite("logo"));
  Engine::DestroyImmediate(dormant.get());
  engine.RunUntil([&] { return load.IsCompleted(); });
  EXPECT_TRUE(load.IsCanceled());
  EXPECT_EQ(LiveOperationCount(), 0u);
}

TEST_F(AssetLoaderTest, AnAtlasedLoaderLoadsTheNamedSpriteOfItsAtlas) {
  // The atlas is registered under a key and a guid. The reference below finds it by the guid and
  // then picks the sub-object by name, so the image must get the badge and not the sheet.
  Engine::AssetRegistry::Register<Engine::Sprite>("atlas", [] { return Engine::Sprite::Create({.name = "sheet"}); },
                                                  {.guid = "9f1c"});
  auto badge = Engine::Sprite::Create({.name = "badge"});
  Engine::AssetRegistry::RegisterSubObject<Engine::Sprite>("atlas", "badge", [badge] { return badge; });
  auto atlasLoader = object->AddComponent<UIAtlasedSpriteAssetReferenceComponent>();
  atlasLoader->_component = image.get();
  atlasLoader->LoadAssetAsync(AssetReferenceAtlasedSprite("9f1c", "badge"), {}, true);
  EXPECT_EQ(image->sprite(), badge);
}

// ---- Bindings -----------------------------------------------------------------------------------

struct CardViewModel : Presentation::IBindable {
  std::string artAssetId;
};

// Carries the asset id one way, from the model to the loader.
class CardArtBinding : public AssetReferenceComponentBinding<UINonAtlasedSpriteAssetReferenceComponent, CardViewModel> {
 public:
  void Bind(std::shared_ptr<UINonAtlasedSpriteAssetReferenceComponent> loader,
            std::shared_ptr<CardViewModel> model) override {
    // The load is not awaited, so Bind returns before the art is shown and a caller can only watch
    // the image.
    loader->LoadAssetAsync(AssetReferenceSprite(model->artAssetId)).Forget();
  }
};

// Publishes the binding list so that a test can fill it directly.
class CardView : public Presentation::BaseBindableView<CardViewModel> {
 public:
  using BaseBindableView::_bindings;
};

TEST_F(AssetLoaderTest, AViewModelDrivesTheLoaderThroughItsBinding) {
  auto gold = Register("card-gold");
  auto silver = Register("card-silver");
  auto cardObject = MakeUi("card");
  // The card stays inactive while its parts are wired, so the view wakes only with a complete
  // binding list.
  cardObject->SetActive(false);
  auto view = cardObject->AddComponent<CardView>();
  auto wrapper = cardObject->AddComponent<AssetReferenceComponentBindingWrapper<CardViewModel, UINonAtlasedSpriteAssetReferenceComponent>>();
  auto artLoader = cardObject->AddComponent<UINonAtlasedSpriteAssetReferenceComponent>();
  artLoader->_component = image.get();
  wrapper->component = artLoader;
  wrapper->binding = std::make_shared<CardArtBinding>();
  view->_bindings = {wrapper};
  cardObject->SetActive(true);

  auto model = std::make_shared<CardViewModel>();
  model->artAssetId = "card-gold";
  view->Bind(model);
  engine.RunUntil([&] { return image->sprite() == gold; }, 10);
  EXPECT_EQ(image->sprite(), gold);

  auto next = std::make_shared<CardViewModel>();
  next->artAssetId = "card-silver";
  view->Bind(next);
  engine.RunUntil([&] { return image->sprite() == silver; }, 10);
  EXPECT_EQ(image->sprite(), silver);
  // Both loads went through the same loader, which gives up the held art when the next load
  // starts.
  EXPECT_EQ(LiveOperationCount(), 1u) << "the gold art was released for the silver one";
}

// ---- Configuration-asset singleton --------------------------------------------------------------

class ShopLayoutSettings : public ConfigAssetSingleton<ShopLayoutSettings> {
 public:
  int columns = 3;
};

TEST_F(AssetLoaderTest, TheConfigAssetSingletonLoadsOnceAndRetriesAfterAFailure) {
  // Nothing is registered yet, so the first access must fail; this needs a singleton that no
  // earlier code has filled.
  EXPECT_THROW(ShopLayoutSettings::instance(), Engine::InvalidKeyException);
  EXPECT_EQ(LiveOperationCount(), 0u) << "the failed load is not kept";
  int loads = 0;
  // The asset is found under the class name as text, so renaming the class means changing this key
  // too.
  Engine::AssetRegistry::Register<ShopLayoutSettings>("ShopLayoutSettings", [&] {
    ++loads;
    return std::make_shared<ShopLayoutSettings>();
  });
  auto first = ShopLayoutSettings::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ShopLayoutSettings::instance(), first);
  // The factory ran once for two successful accesses: the second returned the kept instance.
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace Orvex::UI

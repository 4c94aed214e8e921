/*
 * Exercises the product track's bindings one at a time, by handing each a small view model and
 * reading back the canvas group, text or image it drives. MakeEntry and Track build these models
 * directly, so neither a mapper nor a presenter takes part and a test sets just the fields its
 * binding reads. The first fixture runs on a plain engine harness. The picture fixture also
 * registers a texture source in the process-wide dependency container, which it empties before and
 * after each test. Localization settings are global too, so the test that fills them resets them
 * at both ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/memory/tests/MemoryTestSupport.h"
#include "framework/ui/components/UITextView.h"
#include "game/shop/presentation/ProductTrackBindings.h"

namespace VNT::Shop {
namespace {

using Entry = ProductTrackProductViewModel;

// An entry of the track; `price` < 0 for a product without prices, `balance` < 0 for no balance.
std::shared_ptr<Entry> MakeEntry(bool isAvailable, bool isCurrentDay, std::int64_t price = 100, std::int64_t balance = 0) {
  auto entry = std::make_shared<Entry>();
  entry->isAvailable = isAvailable;
  entry->isCurrentDay = isCurrentDay;
  entry->product = std::make_shared<Orvex::Economy::ProductViewModel>();
  entry->product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
  // A negative price leaves the list empty but not null, while a negative balance leaves the
  // balance pointer itself null. The defaults give a price of 100 against a balance of 0, so a
  // current day made without amounts is one the user cannot pay for.
  if (price >= 0) entry->product->prices->push_back({.id = 1, .amount = price});
  if (balance >= 0) {
    entry->balance = std::make_shared<Orvex::Economy::BalanceViewModel>();
    entry->balance->amount = balance;
  }
  return entry;
}

std::shared_ptr<ProductTrackViewModel> Track(std::vector<std::shared_ptr<Entry>> entries) {
  auto track = std::make_shared<ProductTrackViewModel>();
  for (auto& entry : entries) track->productTrackProducts.push_back(entry);
  return track;
}

class ProductTrackBindingTest : public ::testing::Test {
 protected:
  std::shared_ptr<Engine::CanvasGroup> Group() {
    auto object = Engine::GameObject::Create("Group");
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<Engine::CanvasGroup>();
  }
  // Alpha, interactable and blocksRaycasts must all agree. A group with mixed state is neither
  // Enabled nor Disabled, so a binding that switches just one of the three fails whichever check
  // is used.
  static bool Enabled(const Engine::CanvasGroup& group) {
    return group.alpha() == 1.0f && group.interactable() && group.blocksRaycasts();
  }
  static bool Disabled(const Engine::CanvasGroup& group) {
    return group.alpha() == 0.0f && !group.interactable() && !group.blocksRaycasts();
  }

  Engine::Testing::EngineHarness engine;
};

TEST_F(ProductTrackBindingTest, CountsMissedDaysByTheCurrentDaysPriceAgainstItsBalance) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Entry>> entries;
    std::int32_t missed;
  };
  // The count is the number of available entries, less one unless the first current day costs more
  // than its balance. With 100 against 99 the three available entries all count, giving 3; with
  // 100 against 100 they give 2. A missing balance counts as not covering the price, so two
  // entries stay 2, and no available entry gives 0 - 1 = -1.
  const std::vector<Case> cases = {
      {"current day costs more than its balance",
       {MakeEntry(true, false), MakeEntry(true, true, 100, 99), MakeEntry(true, false), MakeEntry(false, false)}, 3},
      {"the balance covers it", {MakeEntry(true, false), MakeEntry(true, true, 100, 100), MakeEntry(true, false)}, 2},
      {"no current day", {MakeEntry(true, false), MakeEntry(true, false), MakeEntry(true, false)}, 2},
      {"only the first current day counts",
       {MakeEntry(true, true, 10, 50), MakeEntry(true, true, 100, 0), MakeEntry(true, false)}, 2},
      // Not above the balance: an unpriced entry must not break the count.
      {"current day without a price", {MakeEntry(true, false), MakeEntry(true, true, -1, 0), MakeEntry(true, false)}, 2},
      {"current day without a balance", {MakeEntry(true, true, 100, -1), MakeEntry(true, false)}, 2},
      {"nothing available", {MakeEntry(false, false)}, -1},
  };
  // One group serves all the cases, so each Bind has to overwrite what the case before it left
  // behind.
  auto group = Group();
  ProductTrackHasMissedCanvasGroupBinding hasMissed;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto track = Track(c.entries);
    EXPECT_EQ(GetMissedCount(*track), c.missed);
    hasMissed.Bind(group, track);
    // The mark needs a count above zero, so the -1 of an empty track hides it just as 0 would.
    EXPECT_TRUE(c.missed > 0 ? Enabled(*group) : Disabled(*group));
  }
  // A current day whose product is null is treated like one without a price: two available entries
  // give 2 - 1 = 1, and nothing is dereferenced.
  auto withoutProduct = MakeEntry(true, true);
  withoutProduct->product = nullptr;
  EXPECT_EQ(GetMissedCount(*Track({withoutProduct, MakeEntry(true, false)})), 1);
}

TEST_F(ProductTrackBindingTest, MissedMarkFadesWhenAnimated) {
  auto group = Group();
  ProductTrackHasMissedCanvasGroupBinding hasMissed;
  hasMissed._animated = true;
  // The fade needs a hidden group to start from; the alpha read right after Bind could not show a
  // fade if it began at 1.
  group->SetAlpha(0.0f);
  hasMissed.Bind(group, Track({MakeEntry(true, false), MakeEntry(true, false)}));
  EXPECT_TRUE(group->interactable()) << "input switches at once";
  EXPECT_LT(group->alpha(), 1.0f) << "the alpha fades";
  // Moves engine time on by half a second, within which the fade must have reached full alpha.
  engine.Advance(0.5);
  EXPECT_TRUE(Enabled(*group));
}

TEST_F(ProductTrackBindingTest, MissedAmountFormatsTheDesignersString) {
  Engine::LocalizationSettings::Reset();
  auto en = Engine::Locale::CreateLocale("en");
  Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
  Engine::LocalizationSettings::SetSelectedLocale(en);
  auto table = std::make_shared<Engine::StringTable>("Shop", "en");
  table->AddEntry("Missed", "{0:plural:{} day|{} days} missed");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  auto object = Engine::GameObject::Create("Text");
  Engine::RectTransform::GetOrAdd(*object);
  auto text = object->AddComponent<Orvex::UI::UITextView>();
  ProductTrackMissedAmountTextBinding amount;
  amount._localizedString = Engine::LocalizedString("Shop", "Missed");
  // Three available entries with a current day of 100 against 0 give 3, the plural form. The
  // second track has no current day, so 2 - 1 = 1 selects the singular.
  amount.Bind(text, Track({MakeEntry(true, false), MakeEntry(true, true, 100, 0), MakeEntry(true, false)}));
  EXPECT_EQ(text->text(), "3 days missed");
  amount.Bind(text, Track({MakeEntry(true, false), MakeEntry(true, false)}));
  EXPECT_EQ(text->text(), "1 day missed");
  Engine::LocalizationSettings::Reset();
}

TEST_F(ProductTrackBindingTest, ModeAndCurrentEntryChooseTheirCanvasGroups) {
  using Mode = ProductTrackViewModel::Mode;
  struct Case {
    Mode trackMode;
    Mode bindingMode;
    bool enableCanvasGroup;
    bool enabled;
  };
  // The group is on when the answer to "do the modes match" equals enableCanvasGroup. With the
  // flag false the binding is inverted, so a track in another mode turns the group on.
  const std::vector<Case> cases = {
      {Mode::UnlockByLogin, Mode::UnlockByLogin, true, true},
      {Mode::UnlockByTime, Mode::UnlockByLogin, true, false},
      {Mode::UnlockByLogin, Mode::UnlockByLogin, false, false},
      {Mode::UnlockByTime, Mode::UnlockByLogin, false, true},
  };
  auto group = Group();
  for (const auto& c : cases) {
    ProductTrackModeActiveRectTransformBinding binding;
    binding._mode = c.bindingMode;
    binding._enableCanvasGroup = c.enableCanvasGroup;
    auto track = Track({});
    track->mode = c.trackMode;
    binding.Bind(group, track);
    EXPECT_TRUE(c.enabled ? Enabled(*group) : Disabled(*group)) << "at once";
  }

  ProductTrackProductCurrentCanvasGroupBinding current;
  auto entry = MakeEntry(true, false);
  // Only isCurrent changes between the two binds. The entry's isCurrentDay stays false throughout,
  // which shows that this binding does not depend on it.
  entry->isCurrent = true;
  current.Bind(group, entry);
  EXPECT_TRUE(Enabled(*group));
  entry->isCurrent = false;
  current.Bind(group, entry);
  EXPECT_TRUE(Disabled(*group));
}

class ProductTrackPictureTest : public ::testing::Test, public Orvex::Services::Testing::RemotePictures {
 protected:
  ProductTrackPictureTest() {
    // The container outlives the test, so registrations left by others go first. The source comes
    // from the RemotePictures base, which is already constructed when this body runs.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(source);
  }
  ~ProductTrackPictureTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  std::shared_ptr<Orvex::Services::RemoteImageView> Picture() {
    auto object = Engine::GameObject::Create("Picture");
    Engine::RectTransform::GetOrAdd(*object);
    // The fitter must sit on the same object as the image view, since the test reads the loaded
    // picture's ratio from there.
    object->AddComponent<Engine::AspectRatioFitter>();
    auto view = object->AddComponent<Orvex::Services::RemoteImageView>();
    view->SetSprite(current);
    return view;
  }
  std::shared_ptr<Engine::Sprite> current =
      Engine::Sprite::Create({.texture = Engine::Texture2D::whiteTexture(), .rect = {0, 0, 4, 4}});
};

TEST_F(ProductTrackPictureTest, BackgroundsKeepTheShownSpriteWhileLoadingThenApplyTheirAspectRatio) {
  auto trackView = Picture();
  auto track = Track({});
  track->backgroundRemoteImageUrl = Url("portrait-green.png");
  // The binding is a temporary that is gone after this statement, so the download has to finish
  // without it. Until then the view must go on showing the sprite it had.
  ProductTrackBackgroundRemoteSpriteBinding().Bind(trackView, track);
  EXPECT_EQ(trackView->sprite(), current);

  auto entryView = Picture();
  auto entry = MakeEntry(true, false);
  entry->backgroundRemoteImageUrl = Url("banner-blue.png");
  ProductTrackProductBackgroundRemoteSpriteBinding().Bind(entryView, entry);
  EXPECT_EQ(entryView->sprite(), current);

  // Both loads are awaited together, and the ratios are read only once each view has left its
  // first sprite.
  ASSERT_TRUE(engine.PumpUntil([&] { return trackView->sprite() != current && entryView->sprite() != current; }));
  EXPECT_FLOAT_EQ(trackView->GetComponent<Engine::AspectRatioFitter>()->aspectRatio(), 3.0f / 5.0f);
  EXPECT_FLOAT_EQ(entryView->GetComponent<Engine::AspectRatioFitter>()->aspectRatio(), 8.0f);
}

}  // namespace
}  // namespace VNT::Shop

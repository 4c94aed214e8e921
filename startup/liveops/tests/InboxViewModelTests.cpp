/*
 * Follows inbox content from plain records to widgets. Mappers turn announcements and promotion
 * tuples into view models, a promotion's view model decides whether it is visible and can be
 * tapped, and bindings write model fields into text, button, canvas group and remote image
 * components. Cases that depend on time pin the device clock around kNow, so expected ages and
 * windows are exact. The picture tests also share the global container, which their fixture
 * empties before and after each test because a texture source is registered there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/presentation/AnnouncementBindableView.h"
#include "startup/liveops/presentation/AnnouncementBindings.h"
#include "startup/liveops/presentation/AnnouncementViewModel.h"
#include "startup/liveops/presentation/PromotionBindableView.h"
#include "startup/liveops/presentation/PromotionBindings.h"
#include "startup/liveops/presentation/PromotionViewModel.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/memory/tests/MemoryTestSupport.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"

// gcc 12 counts the empty marker base of a designated initializer's record (IBindable, IMessage) as
// a member left out; the base holds nothing to initialise, and clang does not warn.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace VNT::LiveOps {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Orvex::Core::Dictionary;
using Orvex::Economy::ProductViewModel;

// 2026-03-04 12:00:00 UTC.
constexpr std::int64_t kNow = 1772625600;
// Gives a UTC date, the same kind as the pinned clocks, so kNow minus a number of seconds is an
// exact age.
DateTime At(std::int64_t seconds) { return DateTime::FromUnixSeconds(seconds, DateTimeKind::Utc); }

// Stores each value as text, so a product id such as "12" reaches the mapper as a string that it
// has to parse.
std::shared_ptr<Dictionary> Data(std::initializer_list<std::pair<std::string, std::string>> pairs) {
  auto data = std::make_shared<Dictionary>();
  for (const auto& [key, value] : pairs) data->Add(key, Orvex::Core::Value(value));
  return data;
}

// Sets just the id; the tests tell products apart by pointer, not by content.
std::shared_ptr<ProductViewModel> Product(std::int64_t id) {
  auto product = std::make_shared<ProductViewModel>();
  product->id = id;
  return product;
}

// ---- Mappers ----------------------------------------------------------------------------------

TEST(AnnouncementViewModelMapperTest, CopiesTheFieldsAndKeepsTheOrder) {
  // The collection is empty and has no fallback, and the first announcement's data names no
  // product, so its product stays null.
  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  AnnouncementViewModelMapper mapper(products);
  auto message = std::make_shared<Engine::CleverTapInboxMessage>();
  auto first = std::make_shared<Announcement>(Announcement{.id = "m1",
                                                           .title = "Title",
                                                           .subTitle = "Text",
                                                           .isRead = true,
                                                           .imageUrl = "https://images.example.invalid/m1.png",
                                                           .deliveryDate = At(kNow),
                                                           .data = Data({{"tag", "Event"}}),
                                                           .cleverTapInboxMessage = message});
  // Only the id is set, which shows what the mapper does with absent optional parts: missing data
  // becomes an empty dictionary, a missing delivery date stays missing.
  auto second = std::make_shared<Announcement>(Announcement{.id = "m2"});
  const auto viewModels = mapper.MapMany({first, second});
  ASSERT_EQ(viewModels.size(), 2u);
  const auto& a = *viewModels[0];
  EXPECT_EQ(a.id, "m1");
  EXPECT_EQ(a.title, "Title");
  EXPECT_EQ(a.subTitle, "Text");
  EXPECT_TRUE(a.isRead);
  EXPECT_EQ(a.imageUrl, "https://images.example.invalid/m1.png");
  EXPECT_EQ(a.deliveryDate, At(kNow));
  EXPECT_EQ(a.data, first->data) << "the announcement's own dictionary";
  EXPECT_EQ(a.cleverTapInboxMessage, message);
  EXPECT_EQ(a.product, nullptr);
  EXPECT_EQ(viewModels[1]->id, "m2");
  ASSERT_NE(viewModels[1]->data, nullptr) << "a new empty dictionary without data";
  EXPECT_EQ(viewModels[1]->data->Count(), 0u);
  EXPECT_FALSE(viewModels[1]->deliveryDate.has_value());
}

TEST(AnnouncementViewModelMapperTest, NamesTheProductByItsIdWithTheCollectionsFallbackForUnknownIds) {
  auto products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  auto held = Product(12);
  auto fallback = Product(0);
  products->Add(12, held);
  // The fallback is a separate object from the held product, so the pointer comparison below shows
  // which of the two was returned.
  products->SetFallback(fallback);
  AnnouncementViewModelMapper mapper(products);
  struct Case {
    std::shared_ptr<Dictionary> data;
    std::shared_ptr<ProductViewModel> product;
  };
  // An id that parses but is not in the collection, such as 99, gives the fallback. The id 0, an
  // empty text, a missing key and missing data all mean that no product is named, so they give
  // null even though a fallback is set.
  const std::vector<Case> cases = {
      {Data({{"productid", "12"}}), held},
      {Data({{"productId", "12"}}), held},  // as written, before the lower-cased form
      {Data({{"productid", "99"}}), fallback},
      {Data({{"productid", "0"}}), nullptr},
      {Data({{"productid", ""}}), nullptr},
      {Data({}), nullptr},
      {nullptr, nullptr},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mapper.MapSingle(Announcement{.id = "m", .data = cases[i].data})->product, cases[i].product);
  }
  // Text that is not a number is an error, not an unknown id: the mapping throws instead of using
  // the fallback.
  EXPECT_THROW(mapper.MapSingle(Announcement{.id = "m", .data = Data({{"productid", "abc"}})}), Engine::FormatException);
}

TEST(PromotionViewModelMapperTest, CopiesTheEightElementsInOrder) {
  PromotionViewModelMapper mapper;
  // The tuple starts with four strings in a row and ends with two timestamps, so swapped elements
  // would still compile. Each element of the first promotion has its own value, which makes such a
  // swap fail the comparison.
  const auto viewModels = mapper.MapMany({PromotionTuple{"New", "https://images.example.invalid/p.png", "vnt://shop",
                                                         "msg-1", 3, true, 100, 200},
                                          PromotionTuple{"", "", "", "", -1, false, 0, 0}});
  ASSERT_EQ(viewModels.size(), 2u);
  // Compares the whole record at once. The extra parentheses keep the commas inside the braces
  // from splitting the macro's arguments.
  EXPECT_EQ(*viewModels[0], (PromotionViewModel{.tag = "New",
                                                .imageUrl = "https://images.example.invalid/p.png",
                                                .deeplink = "vnt://shop",
                                                .messageId = "msg-1",
                                                .priority = 3,
                                                .isEnabled = true,
                                                .startTimestamp = 100,
                                                .endTimestamp = 200}));
  EXPECT_EQ(viewModels[1]->priority, -1);
  EXPECT_FALSE(viewModels[1]->isEnabled);
}

// ---- Promotion rules --------------------------------------------------------------------------

TEST(PromotionViewModelTest, CanDeeplinkWithALinkOrAMessageId) {
  EXPECT_TRUE((PromotionViewModel{.deeplink = "vnt://shop"}).CanDeeplink());
  EXPECT_TRUE((PromotionViewModel{.messageId = "msg-1"}).CanDeeplink()) << "a message id alone can be tapped";
  EXPECT_TRUE((PromotionViewModel{.deeplink = "vnt://shop", .messageId = "msg-1"}).CanDeeplink());
  EXPECT_FALSE((PromotionViewModel{.tag = "New", .imageUrl = "https://images.example.invalid/p.png"}).CanDeeplink());
}

TEST(PromotionViewModelTest, IsVisibleWhenEnabledAndStrictlyInsideItsWindow) {
  // The clock stands one microsecond before kNow + 1, so the rule must work with whole seconds
  // rounded down. Compared with the fraction, a start of kNow would already be past and "starts
  // now" would be visible; rounded up, an end of kNow + 1 would already be reached and "strictly
  // between" would be hidden.
  Engine::ScopedDeviceClock clock(DateTime::FromUnixMicroseconds(kNow * 1'000'000 + 999'999, DateTimeKind::Utc));
  struct Case {
    const char* what;
    bool isEnabled;
    std::int64_t start;
    std::int64_t end;
    bool visible;
  };
  // An end of 0 means no end, and a start of 0 lies in the past. Both limits are exclusive: with
  // the time at kNow, a start of kNow - 1 passes and kNow does not, and an end of kNow + 1 passes
  // and kNow does not. A disabled promotion stays hidden whatever its window.
  const std::vector<Case> cases = {
      {"disabled", false, 0, 0, false},
      {"disabled inside its window", false, kNow - 10, kNow + 10, false},
      {"both 0", true, 0, 0, true},
      {"start past, end 0", true, kNow - 1, 0, true},
      {"start now, end 0", true, kNow, 0, false},
      {"start in the future, end 0", true, kNow + 1, 0, false},
      {"start in the future, end later", true, kNow + 1, kNow + 10, false},
      {"strictly between", true, kNow - 1, kNow + 1, true},
      {"starts now", true, kNow, kNow + 10, false},
      {"ends now", true, kNow - 10, kNow, false},
      {"ended", true, kNow - 10, kNow - 1, false},
      {"start 0, end later", true, 0, kNow + 1, true},
  };
  for (const auto& c : cases) {
    // IsVisible takes no time argument; it reads the device clock pinned above.
    const PromotionViewModel promotion{.isEnabled = c.isEnabled, .startTimestamp = c.start, .endTimestamp = c.end};
    EXPECT_EQ(promotion.IsVisible(), c.visible) << c.what;
  }
}

// ---- Bindings ---------------------------------------------------------------------------------

class InboxBindingTest : public ::testing::Test {
 protected:
  // Puts each object under root with a RectTransform already in place before a test adds its UI
  // component.
  std::shared_ptr<Engine::GameObject> Child(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  // The starting text is a marker: if it is still there after Bind, the binding wrote nothing,
  // which an empty starting text could not tell apart from writing an empty string.
  std::shared_ptr<Orvex::UI::UITextView> TextView(const std::string& initial = "unchanged") {
    auto text = Child("Text")->AddComponent<Orvex::UI::UITextView>();
    text->SetText(initial);
    return text;
  }
  // The default is an empty dictionary, made anew for each call; passing nullptr instead gives a
  // model without any data, which is a separate case for the bindings.
  static std::shared_ptr<AnnouncementViewModel> Message(std::shared_ptr<Dictionary> data = Data({}),
                                                        std::optional<DateTime> deliveryDate = std::nullopt) {
    auto model = std::make_shared<AnnouncementViewModel>();
    model->id = "m1";
    model->title = "Title";
    model->subTitle = "Text";
    model->data = std::move(data);
    model->deliveryDate = deliveryDate;
    return model;
  }

  // Members are built in this order and destroyed in reverse, so the harness exists before the
  // root object is created and outlives it.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{DateTime::FromUnixSeconds(kNow, DateTimeKind::Utc)};
  std::shared_ptr<Engine::GameObject> root = [] {
    auto object = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }();
};

TEST_F(InboxBindingTest, AgeTextCountsWholeDaysElseHoursElseMinutes) {
  struct Case {
    std::int64_t secondsAgo;
    const char* text;
  };
  // The largest unit with a count of at least one is used and the rest is dropped, not rounded.
  // 86400 + 23 * 3600 seconds is 47 hours and reads as 1 day; 59 * 60 + 59 is 3599 seconds, one
  // short of an hour, and reads as 59 minutes. Minutes are the smallest unit, so 40 seconds gives
  // 0. The unit keeps its plural form even for 1.
  const std::vector<Case> cases = {
      {2 * 86400 + 3 * 3600, "2 Days ago"},
      {86400 + 23 * 3600, "1 Days ago"},
      {3 * 3600 + 59 * 60, "3 Hours ago"},
      {3600 + 5 * 60, "1 Hours ago"},
      {59 * 60 + 59, "59 Minutes ago"},
      {40, "0 Minutes ago"},
  };
  AnnouncementDeliveryDateTextBinding binding;
  for (const auto& c : cases) {
    // Each row gets a new text view, so a result left by the row before cannot make it pass.
    auto text = TextView();
    binding.Bind(text, Message(Data({}), At(kNow - c.secondsAgo)));
    EXPECT_EQ(text->text(), c.text) << c.secondsAgo;
  }
  auto undated = TextView();
  binding.Bind(undated, Message());
  EXPECT_EQ(undated->text(), "unchanged") << "without a delivery date the text stays";
}

TEST_F(InboxBindingTest, TextsShowTitleSubtitleTagAndCallToAction) {
  struct Case {
    const char* what;
    std::shared_ptr<Dictionary> data;
    const char* tag;
    const char* cta;  // the call-to-action text; "unchanged" when nothing is written
    bool buttonActive;
  };
  // The presence of the "cta" key decides, not its content: an empty value is still written and
  // still shows the button, while without the key the text is untouched and the button is hidden.
  // A missing tag falls back to "News".
  const std::vector<Case> cases = {
      {"neither key", Data({}), "News", "unchanged", false},
      {"no data", nullptr, "News", "unchanged", false},
      {"both keys", Data({{"tag", "Event"}, {"cta", "Open shop"}}), "Event", "Open shop", true},
      {"an empty call to action", Data({{"cta", ""}}), "News", "", true},
  };
  AnnouncementTitleTextBinding title;
  AnnouncementSubTitleTextBinding subTitle;
  AnnouncementTagTextBinding tag;
  AnnouncementCTATextBinding ctaText;
  AnnouncementCTAButtonBinding ctaButton;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto model = Message(c.data);
    auto titleText = TextView(), subTitleText = TextView(), tagText = TextView(), cta = TextView();
    auto button = Child("Button")->AddComponent<Engine::Button>();
    // Starts the button in the opposite state, so the row passes only if the binding sets it,
    // whether that means showing or hiding.
    button->GetGameObject()->SetActive(!c.buttonActive);
    title.Bind(titleText, model);
    subTitle.Bind(subTitleText, model);
    tag.Bind(tagText, model);
    ctaText.Bind(cta, model);
    ctaButton.Bind(button, model);
    EXPECT_EQ(titleText->text(), "Title");
    EXPECT_EQ(subTitleText->text(), "Text");
    EXPECT_EQ(tagText->text(), c.tag);
    EXPECT_EQ(cta->text(), c.cta);
    EXPECT_EQ(button->GetGameObject()->ActiveSelf(), c.buttonActive);
  }
}

TEST_F(InboxBindingTest, ReadStateChoosesTheClaimTextAndTheUnreadMark) {
  AnnouncementProductLocalizedTextBinding claim;
  // The two strings are fields of the binding and must be set before Bind, which picks one of them
  // by the read state.
  claim._claimLocalizedString = Engine::LocalizedString("Generic", "Claim");
  claim._claimedLocalizedString = Engine::LocalizedString("Generic", "Claimed");
  AnnouncementIsReadCanvasGroupBinding unreadMark;
  auto text = Child("Claim")->AddComponent<Orvex::UI::LocalizeStringEvent>();
  auto group = Child("Unread")->AddComponent<Engine::CanvasGroup>();
  auto model = Message();

  model->isRead = false;
  claim.Bind(text, model);
  unreadMark.Bind(group, model);
  // The check is on the entry key that was chosen, not on a translated text.
  EXPECT_EQ(text->StringReference().TableEntryReference(), "Claim");
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts());

  // Binding the same components again must undo the first pass: the claim entry is replaced, alpha
  // goes from 1 to 0, and both input flags go from on to off so the invisible mark takes no
  // touches.
  model->isRead = true;
  claim.Bind(text, model);
  unreadMark.Bind(group, model);
  EXPECT_EQ(text->StringReference().TableEntryReference(), "Claimed");
  EXPECT_EQ(group->alpha(), 0.0f) << "at once, without a fade";
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
}

TEST_F(InboxBindingTest, PromotionTagShowsItsTextAndHidesWhenEmpty) {
  PromotionTagTextBinding tagText;
  PromotionTagCanvasGroupBinding tagGroup;
  auto text = TextView();
  auto group = Child("Tag")->AddComponent<Engine::CanvasGroup>();
  // Turned off beforehand because a binding that also set interactivity, as the unread mark's
  // does, would switch it back on for a visible tag.
  group->SetInteractable(false);
  auto tagged = std::make_shared<PromotionViewModel>(PromotionViewModel{.tag = "New"});
  tagText.Bind(text, tagged);
  tagGroup.Bind(group, tagged);
  EXPECT_EQ(text->text(), "New");
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_FALSE(group->interactable()) << "interactivity is left alone";
  // A default promotion has an empty tag, so the group that was just shown has to be hidden again.
  tagGroup.Bind(group, std::make_shared<PromotionViewModel>());
  EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(InboxBindingTest, TheBindableViewsPassTheirModelsToTheirBindingsInOrder) {
  // The using declaration makes the inherited list of bindings public, so the test can fill it
  // directly.
  class TestAnnouncementView : public AnnouncementBindableView {
   public:
    using AnnouncementBindableView::_bindings;
  };
  class TestPromotionView : public PromotionBindableView {
   public:
    using PromotionBindableView::_bindings;
  };
  auto messageView = Child("Message")->AddComponent<TestAnnouncementView>();
  auto titleWrapper = Child("Title")->AddComponent<AnnouncementTextBindingWrapper>();
  // A wrapper pairs one component with one binding. The view holds wrappers and hands them the
  // model, so both members have to be set before the view's Bind.
  titleWrapper->component = titleWrapper->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  titleWrapper->binding = std::make_shared<AnnouncementTitleTextBinding>();
  auto markWrapper = Child("Mark")->AddComponent<AnnouncementCanvasGroupBindingWrapper>();
  markWrapper->component = markWrapper->GetGameObject()->AddComponent<Engine::CanvasGroup>();
  markWrapper->binding = std::make_shared<AnnouncementIsReadCanvasGroupBinding>();
  messageView->_bindings = {titleWrapper, markWrapper};
  auto model = Message();
  model->isRead = true;
  // One call on the view has to reach both wrappers: the title text is written and, as the model
  // is read, the mark's alpha becomes 0.
  messageView->Bind(model);
  EXPECT_EQ(titleWrapper->component->text(), "Title");
  EXPECT_EQ(markWrapper->component->alpha(), 0.0f);

  // The same path with the promotion types: the view passes its model through the wrapper to the
  // tag binding.
  auto promotionView = Child("Promotion")->AddComponent<TestPromotionView>();
  auto tagWrapper = Child("Tag")->AddComponent<PromotionTextBindingWrapper>();
  tagWrapper->component = tagWrapper->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  tagWrapper->binding = std::make_shared<PromotionTagTextBinding>();
  promotionView->_bindings = {tagWrapper};
  promotionView->Bind(std::make_shared<PromotionViewModel>(PromotionViewModel{.tag = "Hot"}));
  EXPECT_EQ(tagWrapper->component->text(), "Hot");
}

// ---- Remote pictures, from the stand-in's image route ---------------------------------------

class InboxPictureTest : public ::testing::Test, public Orvex::Services::Testing::RemotePictures {
 protected:
  // The base classes are already built when this body runs, so the source can be registered.
  // Clearing first removes anything an earlier test left in the shared container.
  InboxPictureTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Services::IRemoteTextureDataSource>(source);
  }
  // Empties the container so that the registered source does not stay there for later tests.
  ~InboxPictureTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // A remote image view with an aspect-ratio fitter beside it.
  std::shared_ptr<Orvex::Services::RemoteImageView> Picture() {
    auto object = Engine::GameObject::Create("Picture");
    Engine::RectTransform::GetOrAdd(*object);
    // The starting ratio of 1 differs from both expected results, 8 and 2, so a changed value
    // shows that the loaded picture's size was applied.
    object->AddComponent<Engine::AspectRatioFitter>()->SetAspectRatio(1.0f);
    return object->AddComponent<Orvex::Services::RemoteImageView>();
  }
  static float Ratio(const std::shared_ptr<Orvex::Services::RemoteImageView>& view) {
    return view->GetComponent<Engine::AspectRatioFitter>()->aspectRatio();
  }

  // A 4 x 4 sprite already on show before loading, which lets the tests tell apart a cleared view,
  // an untouched one and one with the new picture.
  std::shared_ptr<Engine::Sprite> current =
      Engine::Sprite::Create({.texture = Engine::Texture2D::whiteTexture(), .rect = {0, 0, 4, 4}});
};

TEST_F(InboxPictureTest, LoadsThePictureAndAppliesItsAspectRatio) {
  auto message = Picture();
  message->SetSprite(current);
  auto model = std::make_shared<AnnouncementViewModel>();
  model->imageUrl = Url("banner-blue.png");
  // The binding is a temporary that is gone when this statement ends, while the picture arrives
  // later, so the load must not rely on the binding object staying alive.
  AnnouncementRemoteSpriteBinding().Bind(message, model);
  EXPECT_EQ(message->sprite(), nullptr) << "no placeholder while loading";
  // Runs the engine until the sprite appears; if it never does, the assertion ends the test before
  // the ratio is read.
  ASSERT_TRUE(engine.PumpUntil([&] { return message->sprite() != nullptr; }));
  EXPECT_EQ(message->currentUrl(), Url("banner-blue.png"));
  EXPECT_FLOAT_EQ(Ratio(message), 8.0f) << "8 x 1 pixels";

  auto promotion = Picture();
  promotion->SetSprite(current);
  PromotionImageTextureBinding().Bind(promotion, std::make_shared<PromotionViewModel>(
                                                     PromotionViewModel{.imageUrl = Url("portrait-red.png")}));
  EXPECT_EQ(promotion->sprite(), current) << "the sprite shown stays while loading";
  // This view is never emptied, so the wait is for a sprite other than the current one; the null
  // check used above would succeed at once.
  ASSERT_TRUE(engine.PumpUntil([&] { return promotion->sprite() != current; }));
  EXPECT_FLOAT_EQ(Ratio(promotion), 2.0f) << "4 x 2 pixels";
}

TEST_F(InboxPictureTest, AnAddressOtherThanHttpsIsNeverFetched) {
  auto promotion = Picture();
  promotion->SetSprite(current);
  PromotionImageTextureBinding().Bind(
      promotion, std::make_shared<PromotionViewModel>(PromotionViewModel{.imageUrl = "http://images.example.invalid/p.png"}));
  // Loads finish in later frames, so a few are run to give one that had been started some time to
  // show itself.
  engine.RunFrames(3);
  EXPECT_EQ(promotion->sprite(), current) << "refused before any connection: the placeholder stays";
  EXPECT_FLOAT_EQ(Ratio(promotion), 1.0f);
  // Sprites are cached under "Sprite/" plus their address; the refused address must leave no entry
  // there.
  EXPECT_EQ(cache->Get<std::shared_ptr<Orvex::Services::RefSprite>>("Sprite/http://images.example.invalid/p.png"), nullptr);
}

}  // namespace
}  // namespace VNT::LiveOps

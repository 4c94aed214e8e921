// The bindings through which screens show users: texts, online state, logo sprites and colours
// on graphics, bars, loaded sprites, particle effects and speed lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "game/account/SpeedLineBindings.h"
#include "game/account/UserBindings.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/bindings/UserBindingWrappers.h"

namespace VNT::Account::Testing {
namespace {

using Engine::Color;
using Orvex::Content::CollectibleDefinition;
using Orvex::Content::CollectibleViewModel;
using Orvex::Content::CollectibleViewModelCollection;
using Orvex::Content::ICollectibleViewModelCollection;

// Unix seconds at which the fixture pins the device clock. User() subtracts the age of a login
// from it, so an age of 301 gives the timestamp 1'699'999'699 and the spans in the tests are exact
// to the second.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// The five colours differ from one another, so a failed check shows which style and which slot a
// colour came from. The exception is kContrast, which Hawks and Fallback share: a contrast colour
// alone cannot tell those two apart.
constexpr Color kPrimary{0.1f, 0.2f, 0.3f, 1};
constexpr Color kSecondary{0.4f, 0.5f, 0.6f, 1};
constexpr Color kContrast{0.7f, 0.8f, 0.9f, 1};
constexpr Color kFallbackPrimary{0.9f, 0.1f, 0.1f, 1};
constexpr Color kFallbackSecondary{0.1f, 0.9f, 0.1f, 1};

// Compares channel by channel with non-fatal checks, so one failure still reports the other
// channels. `what` labels the case when a test calls this in a loop.
void ExpectColor(Color actual, Color expected, const std::string& what = {}) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

// Re-exports the inherited `_bindings` as public, so that a test can put its wrappers into the
// view before the view wakes.
class TestUserView : public UserBindableView {
 public:
  using UserBindableView::_bindings;
};

// An engine, the English "Profile" table, the server clock at kNow, and a collectible collection
// with the logo 7 (franchise style "Hawks"), the logo 8 (a definition without a style) and a
// fallback whose style is "Fallback".
class UserBindingTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine is up and the device clock stands
  // at kNow by now. Localization, the server clock and the container are shared by the whole
  // process. They are therefore set up afresh here and put back in the destructor.
  UserBindingTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Profile", "en");
    table->AddEntry("Online", "Online");
    table->AddEntry("LessThanHour", "Less than an hour ago");
    // The part before the bar is the form for one, the part after it the form for other counts: 1
    // gives "1 hour ago", 2 gives "2 hours ago".
    table->AddEntry("Hours", "{0:plural:{} hour|{} hours} ago");
    table->AddEntry("Days", "{0:plural:{} day|{} days} ago");
    table->AddEntry("Inactive", "Inactive");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    // With an offset of zero the server clock agrees with the pinned device clock, so both read
    // kNow until a test moves the offset.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);

    hawks = Style("Hawks", kPrimary, kSecondary, kContrast);
    hawks->sprite = Engine::Sprite::Create({.name = "hawks-small"});
    fallbackStyle = Style("Fallback", kFallbackPrimary, kFallbackSecondary, kContrast);
    fallbackStyle->sprite = Engine::Sprite::Create({.name = "fallback-small"});
    collectibles->Add(7, Logo(7, hawks));
    collectibles->Add(8, Logo(8, nullptr));
    collectibles->SetFallback(Logo(0, fallbackStyle));
    // The container shares the very object the fixture holds. A test can thus still add a logo or
    // drop the fallback through `collectibles`, and bindings that resolve the interface see the
    // change.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<ICollectibleViewModelCollection>(collectibles);
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  // Undoes the process-wide state for the next test, including the server offset and the assets
  // that single tests change. It runs before the members are destroyed, so the engine and the
  // pinned clock still exist during the clean-up.
  ~UserBindingTest() override {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::ContentDelivery::ResetAssets();
    Engine::LocalizationSettings::Reset();
  }

  // Sets the name and the three colours and leaves the small sprite and the large sprite reference
  // to the caller.
  static std::shared_ptr<Content::FranchiseStyleDefinition> Style(const std::string& name, Color primary, Color secondary,
                                                                 Color contrast) {
    auto style = std::make_shared<Content::FranchiseStyleDefinition>();
    style->SetName(name);
    style->primaryColor = primary;
    style->secondaryColor = secondary;
    style->contrastColor = contrast;
    return style;
  }
  // A null style adds no metadata at all. Such a logo is found in the collection and has a
  // definition, but a lookup of its franchise style comes back empty, which is a different case
  // from an id the collection does not hold.
  static std::shared_ptr<CollectibleViewModel> Logo(std::int64_t id, std::shared_ptr<Content::FranchiseStyleDefinition> style) {
    auto definition = std::make_shared<CollectibleDefinition>();
    definition->id = id;
    definition->type = 4;
    if (style) definition->metaData.AddMetadata(std::make_shared<Content::CollectibleFranchiseStyleMetadata>(style));
    auto model = std::make_shared<CollectibleViewModel>();
    model->id = id;
    model->type = 4;
    model->definition = definition;
    return model;
  }
  // A negative `secondsSinceLogin` puts the login into the future: -3600 gives kNow + 3600. The id
  // 42 and the name "Ada" are what the text tests expect to read back.
  static std::shared_ptr<UserViewModel> User(std::int64_t logoId, std::int64_t secondsSinceLogin = 0, bool own = false) {
    auto user = std::make_shared<UserViewModel>();
    user->id = 42;
    user->name = "Ada";
    user->logoId = logoId;
    user->lastLoginTimestamp = kNow - secondsSinceLogin;
    user->isOwn = own;
    return user;
  }
  // The RectTransform is added before any UI component. Many callers drop the returned pointer
  // within the same expression and go on using the component, so they count on the object living
  // on under `root`.
  std::shared_ptr<Engine::GameObject> Child(const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  // A binding asset as the bindable view's wake leaves it: injected.
  template <class B>
  static std::shared_ptr<B> Injected(std::shared_ptr<B> binding) {
    // Needed where a test calls Bind on the binding itself, with no view to wake it. The
    // collection must be registered in the container before this call, which the fixture's
    // constructor sees to.
    binding->Initialize();
    return binding;
  }
  template <class B>
  static std::shared_ptr<B> Injected() {
    return Injected(std::make_shared<B>());
  }

  // Declared first, so it is built before the other members and destroyed after them. Keep it
  // ahead of anything that creates engine objects.
  Engine::Testing::EngineHarness engine;
  // Seconds times 1'000'000 gives microseconds: 1'700'000'000'000'000, which fits easily into 64
  // bits.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixMicroseconds(kNow * 1'000'000, Engine::DateTimeKind::Utc)};
  std::shared_ptr<CollectibleViewModelCollection> collectibles = std::make_shared<CollectibleViewModelCollection>();
  std::shared_ptr<Content::FranchiseStyleDefinition> hawks;
  std::shared_ptr<Content::FranchiseStyleDefinition> fallbackStyle;
  std::shared_ptr<Engine::GameObject> root;
};

// ---- Texts and online state ----------------------------------------------------------------------

TEST_F(UserBindingTest, LastOnlineTextFollowsTheSpanOnTheServerClock) {
  // Created without Injected: this binding gets its five texts from the fields set below and is
  // bound without a call to Initialize.
  auto binding = std::make_shared<UserLastOnlineTextBinding>();
  binding->_onlineLocalizedString = Engine::LocalizedString("Profile", "Online");
  binding->_lessThenOneHourLocalizedString = Engine::LocalizedString("Profile", "LessThanHour");
  binding->_hoursLocalizedString = Engine::LocalizedString("Profile", "Hours");
  binding->_daysLocalizedString = Engine::LocalizedString("Profile", "Days");
  binding->_inactiveLocalizedString = Engine::LocalizedString("Profile", "Inactive");
  auto text = Child("LastOnline")->AddComponent<Orvex::UI::UITextView>();

  struct Case {
    const char* name;
    std::int64_t secondsAgo;
    bool own;
    const char* expected;
  };
  // The rows sit on and around the limits. 300 seconds still counts as online and 301 does not;
  // 3600 still falls under the hour text; 86400 still counts in hours, 30 days no longer in days.
  // Counts are rounded down: 9000 / 3600 = 2.5 shows 2 hours, and 2'588'400 / 86400 = 29.96 shows
  // 29 days. The own user is online whatever the span, and a future login has a negative span,
  // which is below the first limit.
  const Case cases[] = {
      {"own user, long ago", 90 * kDay, true, "Online"},
      {"exactly 5 minutes", 5 * kMinute, false, "Online"},
      {"a login in the future", -kHour, false, "Online"},
      {"5 minutes and a second", 5 * kMinute + 1, false, "Less than an hour ago"},
      {"exactly one hour", kHour, false, "Less than an hour ago"},
      {"61 minutes", 61 * kMinute, false, "1 hour ago"},
      {"2 h 30", 2 * kHour + 30 * kMinute, false, "2 hours ago"},
      {"exactly 24 hours", kDay, false, "24 hours ago"},
      {"3 days", 3 * kDay, false, "3 days ago"},
      {"29 days 23 hours", 29 * kDay + 23 * kHour, false, "29 days ago"},
      {"30 days", 30 * kDay, false, "Inactive"},
  };
  for (const auto& c : cases) {
    // Several neighbouring rows expect the same text. Without this reset, a Bind that wrote
    // nothing would pass on the text left by the row before.
    text->SetText("unset");
    binding->Bind(text, User(7, c.secondsAgo, c.own));
    EXPECT_EQ(text->text(), c.expected) << c.name;
  }

  // The server's clock counts, not the device's: an hour ahead, a login 10 minutes ago by the
  // device is 70 minutes old.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(kHour);
  // 600 seconds by the device plus the offset of 3600 make 4200, which is past the one-hour limit
  // and rounds down to 1. Measured by the device clock the text would be "Less than an hour ago".
  binding->Bind(text, User(7, 10 * kMinute));
  EXPECT_EQ(text->text(), "1 hour ago");
}

// The expected colours alternate green, red, green, so each later Bind has to change the graphic
// to pass. The first user logged in 40 days ago and is online solely because it is the own user;
// the other two sit one second apart on the limit of 300 seconds.
TEST_F(UserBindingTest, OnlineGraphicIsOnlineForTheOwnUserAndUpToFiveMinutes) {
  auto binding = std::make_shared<UserOnlineGraphicBinding>();
  binding->_onlineColor = std::make_shared<Orvex::UI::ColorStyleDefinition>();
  binding->_onlineColor->color = Color::green();
  binding->_offlineColor = std::make_shared<Orvex::UI::ColorStyleDefinition>();
  binding->_offlineColor->color = Color::red();
  auto graphic = Child("Dot")->AddComponent<Orvex::UI::UIImageView>();

  binding->Bind(graphic, User(7, 40 * kDay, /*own=*/true));
  ExpectColor(graphic->color(), Color::green(), "own");
  binding->Bind(graphic, User(7, 5 * kMinute + 1));
  ExpectColor(graphic->color(), Color::red(), "just over 5 minutes");
  binding->Bind(graphic, User(7, 5 * kMinute));
  ExpectColor(graphic->color(), Color::green(), "exactly 5 minutes");
}

// A missing user and a user with an empty field end in the same text: "0" for the id and the
// placeholder name for the name. The same user object is changed and bound again, so the bindings
// must read it anew on each call.
TEST_F(UserBindingTest, IdAndNameTextsHaveTheirDefaults) {
  auto id = std::make_shared<UserIdTextBinding>();
  auto name = std::make_shared<UserNameTextBinding>();
  auto text = Child("Text")->AddComponent<Orvex::UI::UITextView>();

  auto user = User(7);
  id->Bind(text, user);
  EXPECT_EQ(text->text(), "42");
  user->id = 0;
  id->Bind(text, user);
  EXPECT_EQ(text->text(), "0");
  // The text already reads "0" from the bind before, so it is overwritten first to prove that a
  // null user writes the default and does not just leave the text alone.
  text->SetText("unset");
  id->Bind(text, nullptr);
  EXPECT_EQ(text->text(), "0");

  name->Bind(text, user);
  EXPECT_EQ(text->text(), "Ada");
  user->name.clear();
  name->Bind(text, user);
  EXPECT_EQ(text->text(), "Zodudozodo");
  text->SetText("unset");
  name->Bind(text, nullptr);
  EXPECT_EQ(text->text(), "Zodudozodo");
}

// ---- Logo sprite and colours ---------------------------------------------------------------------

TEST_F(UserBindingTest, TheUserViewPassesTheUserToItsBindingsInOrder) {
  auto object = Child("User");
  // Inactive before the component is added, so the view does not wake until its list of bindings
  // is complete. Bindings put into the list after the wake would miss the initialization it
  // performs.
  object->SetActive(false);
  auto view = object->AddComponent<TestUserView>();
  auto nameWrapper = Child("Name")->AddComponent<UserTextBindingWrapper>();
  nameWrapper->component = nameWrapper->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
  nameWrapper->binding = std::make_shared<UserNameTextBinding>();
  auto logoWrapper = Child("Logo")->AddComponent<UserSpriteBindingWrapper>();
  logoWrapper->component = logoWrapper->GetGameObject()->AddComponent<Orvex::UI::UIImageView>();
  logoWrapper->binding = std::make_shared<UserSpriteBinding>();
  auto tintWrapper = Child("Tint")->AddComponent<UserGraphicBindingWrapper>();
  tintWrapper->component = tintWrapper->GetGameObject()->AddComponent<Orvex::UI::UIImageView>();
  auto tint = std::make_shared<UserGraphicBinding>();
  // Secondary rather than Primary, so the check depends on the type set here and on the right slot
  // of the style.
  tint->type = UserGraphicBinding::Type::Secondary;
  tintWrapper->binding = tint;
  view->_bindings = {nameWrapper, logoWrapper, tintWrapper};
  object->SetActive(true);  // wakes the view: its bindings receive their collaborators

  // One call runs through the list: the view hands the user to each wrapper, and the wrapper
  // passes its own component and the user to its binding. The two logo bindings look up id 7 in
  // the collection and end at the Hawks style.
  view->Bind(User(7));
  EXPECT_EQ(nameWrapper->component->text(), "Ada");
  EXPECT_EQ(logoWrapper->component->sprite(), hawks->sprite);
  ExpectColor(tintWrapper->component->color(), kSecondary);

  // A logo the collection does not hold shows the collection's fallback.
  view->Bind(User(999));
  EXPECT_EQ(logoWrapper->component->sprite(), fallbackStyle->sprite);
  ExpectColor(tintWrapper->component->color(), kFallbackSecondary);
}

// Covers the three named types, two numbers outside them, the alpha option and a logo without a
// style. In the cases that yield no colour the graphic must stay exactly as it was.
TEST_F(UserBindingTest, GraphicBindingTakesTheColourOfItsTypeAndKeepsTheGraphicsOtherwise) {
  auto graphic = Child("Graphic")->AddComponent<Orvex::UI::UIImageView>();
  auto binding = Injected<UserGraphicBinding>();
  struct Case {
    UserGraphicBinding::Type type;
    Color expected;
  };
  // A grey that equals no style colour, so an untouched graphic cannot be mistaken for a coloured
  // one.
  const Color start{0.25f, 0.25f, 0.25f, 1};
  const Case cases[] = {{UserGraphicBinding::Type::Primary, kPrimary},
                        {UserGraphicBinding::Type::Secondary, kSecondary},
                        {UserGraphicBinding::Type::Contrast, kContrast},
                        {static_cast<UserGraphicBinding::Type>(3), start},
                        {static_cast<UserGraphicBinding::Type>(-1), start}};
  for (const auto& c : cases) {
    // Reset for each row: the rows with the types 3 and -1 expect the starting colour, not the
    // contrast colour that the row before them leaves behind.
    graphic->SetColor(start);
    binding->type = c.type;
    binding->Bind(graphic, User(7));
    ExpectColor(graphic->color(), c.expected, "type " + std::to_string(static_cast<int>(c.type)));
  }

  // With _preserveAlpha a half-transparent graphic keeps its alpha and takes the style's colour.
  binding->type = UserGraphicBinding::Type::Contrast;
  binding->_preserveAlpha = true;
  // White at alpha 0.5 must become (0.7, 0.8, 0.9, 0.5): the three colour channels come from the
  // style and the alpha from the graphic, although the style's own alpha is 1.
  graphic->SetColor({1, 1, 1, 0.5f});
  binding->Bind(graphic, User(7));
  ExpectColor(graphic->color(), {kContrast.r, kContrast.g, kContrast.b, 0.5f});

  // A logo whose definition carries no franchise style leaves the graphic as it is.
  graphic->SetColor(start);
  // The collection has a fallback here, yet it is not used: it stands in for an id the collection
  // does not hold, not for a known logo that lacks a style.
  binding->Bind(graphic, User(8));
  ExpectColor(graphic->color(), start);
}

TEST_F(UserBindingTest, WithoutAFallbackAnUnknownLogoLeavesImagesAsTheyAre) {
  // Takes effect for the bindings because the container holds this same collection. The two binds
  // below then reach the same result by different ways: 999 finds no logo at all, while 8 finds
  // one without a style.
  collectibles->SetFallback(nullptr);
  auto image = Child("Logo")->AddComponent<Orvex::UI::UIImageView>();
  auto keep = Engine::Sprite::Create({.name = "keep"});
  image->SetSprite(keep);
  Injected<UserSpriteBinding>()->Bind(image, User(999));
  EXPECT_EQ(image->sprite(), keep);
  Injected<UserSpriteBinding>()->Bind(image, User(8));
  EXPECT_EQ(image->sprite(), keep);
}

TEST_F(UserBindingTest, ProgressBarPairColoursFillAndBackgroundFromTheTwoUsers) {
  // The rival's secondary slot holds kFallbackPrimary, which differs from Hawks' kSecondary, so
  // swapping the two users or taking another slot would fail the checks on fill and background.
  auto rivals = Style("Comets", kContrast, kFallbackPrimary, kPrimary);
  collectibles->Add(9, Logo(9, rivals));
  auto object = Child("Compare");
  object->SetActive(false);
  auto view = object->AddComponent<TestUserView>();
  auto wrapper = Child("Bar")->AddComponent<Orvex::Presentation::ProgressBarBindingWrapper<UserViewModel>>();
  auto* barObject = wrapper->GetGameObject();
  wrapper->component = barObject->AddComponent<Orvex::UI::UIProgressBar>();
  auto fill = Child("Fill")->AddComponent<Orvex::UI::UISlicedFilledImageView>();
  auto background = Child("Background")->AddComponent<Orvex::UI::UISlicedFilledImageView>();
  // The bar gets its two images from separate objects. The binding colours them through these
  // fields, so both must be set before the view binds.
  wrapper->component->fill = fill.get();
  wrapper->component->background = background.get();
  wrapper->binding = std::make_shared<UserProgressBarColorBinding>();
  view->_bindings = {wrapper};
  object->SetActive(true);

  // The two-user form reaches the binding through the view and its wrapper. The first user decides
  // the fill, the second the background.
  view->Bind(User(7), User(9));
  ExpectColor(fill->color(), kSecondary, "fill: the first user's secondary colour");
  ExpectColor(background->color(), kFallbackPrimary, "background: the other user's secondary colour");

  // The single form writes nothing.
  fill->SetColor(Color::black());
  // User 9 has a styled logo whose secondary colour is not black, so a write to the fill would
  // show.
  view->Bind(User(9));
  ExpectColor(fill->color(), Color::black());
}

TEST_F(UserBindingTest, AssetSpriteLoadsTheLargeLogoWithinTheCallOnlyForAStyledLogoWithAKey) {
  auto large = Engine::Sprite::Create({.name = "hawks-large"});
  // The loader returns the sprite captured by value, which keeps it alive for as long as the
  // registration lasts. The fixture's destructor clears the registry again.
  Engine::AssetRegistry::Register<Engine::Sprite>("hawks-large", [large] { return large; });
  // Set after the logo was added to the collection. That works because the logo's metadata refers
  // to the same style object as `hawks`.
  hawks->largeSpriteAssetReference = std::make_shared<Orvex::UI::OrvexSpriteAssetReference>("hawks-large");
  auto object = Child("LargeLogo");
  auto image = object->AddComponent<Orvex::UI::UIImageView>();
  auto loader = object->AddComponent<Orvex::UI::UINonAtlasedSpriteAssetReferenceComponent>();
  // The component loads the sprite and shows it on this image, so the checks read the result from
  // `image`.
  loader->_component = image.get();
  auto binding = Injected<UserAssetSpriteBinding>();

  binding->Bind(loader, User(7));
  EXPECT_EQ(image->sprite(), large) << "loaded before the call returns";
  // Fatal on purpose: the later comparison with `held` would say nothing if no handle had been
  // kept in the first place.
  ASSERT_NE(loader->_currentHandle, nullptr);

  // No franchise style, or a style without a valid key: nothing is loaded, what is held stays.
  auto held = loader->_currentHandle;
  binding->Bind(loader, User(8));
  // User 999 reaches this style through the collection's fallback. The style has a reference
  // object, so this covers a key that is not valid, as opposed to user 8, who has no style.
  fallbackStyle->largeSpriteAssetReference = std::make_shared<Orvex::UI::OrvexSpriteAssetReference>("");
  binding->Bind(loader, User(999));
  EXPECT_EQ(loader->_currentHandle, held);
  EXPECT_EQ(image->sprite(), large);
}

// ---- Particle colours ----------------------------------------------------------------------------

class ParticleBindingTest : public UserBindingTest {
 protected:
  // Runs after the base constructor, which has made `root`. The two systems are appended by hand
  // in the order of the names, so index 0 is Sparks and index 1 is Glow.
  ParticleBindingTest() {
    auto object = Child("Particles");
    effect = object->AddComponent<Engine::UIParticle>();
    for (const char* name : {"Sparks", "Glow"}) {
      auto system = Engine::GameObject::Create(name, object.get())->AddComponent<Engine::ParticleSystem>();
      effect->particles().push_back(system);
    }
  }
  // Checks neither the index nor the entry. Call it with 0 or 1, and not for an entry that a test
  // has destroyed or set to null.
  Engine::ParticleSystem& System(int index) { return *effect->particles()[static_cast<size_t>(index)]; }

  std::shared_ptr<Engine::UIParticle> effect;
};

TEST_F(ParticleBindingTest, PrimaryColourColoursEverySystemAndFallsBackToOpaqueWhite) {
  auto binding = Injected<FranchiseParticlePrimaryColorBinding>();
  ExpectColor(binding->_fallbackColor, Color::white());
  binding->_type = FranchiseColorType::Secondary;
  binding->Bind(effect, User(7));
  for (int i = 0; i < 2; ++i) {
    ExpectColor(System(i).startColor().color, kSecondary, "system " + std::to_string(i));
    EXPECT_EQ(System(i).startColor().mode, Engine::ParticleSystem::MinMaxGradient::Mode::Color);
  }

  // The logo has a style here, yet the unknown type makes the binding write `_fallbackColor` over
  // the secondary colour. UserGraphicBinding behaves differently in this case and leaves its
  // graphic untouched.
  binding->_type = static_cast<FranchiseColorType>(5);
  binding->Bind(effect, User(7));
  ExpectColor(System(0).startColor().color, Color::white(), "a type outside the three");
  binding->_type = FranchiseColorType::Primary;
  binding->Bind(effect, User(8));
  ExpectColor(System(1).startColor().color, Color::white(), "a logo without a franchise style");

  // Preserving alpha keeps each system's own.
  binding->_preserveAlpha = true;
  // The two alphas differ so that one value read from the first system and used for both would
  // fail: the results must be (0.1, 0.2, 0.3, 0.3) and (0.1, 0.2, 0.3, 0.6).
  System(0).SetStartColor(Engine::ParticleSystem::MinMaxGradient::Single({1, 1, 1, 0.3f}));
  System(1).SetStartColor(Engine::ParticleSystem::MinMaxGradient::Single({1, 1, 1, 0.6f}));
  binding->Bind(effect, User(7));
  ExpectColor(System(0).startColor().color, {kPrimary.r, kPrimary.g, kPrimary.b, 0.3f});
  ExpectColor(System(1).startColor().color, {kPrimary.r, kPrimary.g, kPrimary.b, 0.6f});
}

TEST_F(ParticleBindingTest, MinMaxColoursSetTheRangeKeepTheModeAndFallBackToOpaqueWhite) {
  auto binding = Injected<FranchiseParticleMinMaxColorBinding>();
  ExpectColor(binding->_fallbackColor, Color::white());
  // Puts the first system into the two-colour mode and leaves the second in its single-colour
  // mode. The binding writes the range to both without switching either mode, which the checks on
  // `mode` and on the second system's `colorMin` show.
  System(0).SetStartColor(Engine::ParticleSystem::MinMaxGradient::Range(Color::black(), Color::black()));
  binding->Bind(effect, User(7));
  ExpectColor(System(0).startColor().colorMin, kPrimary, "default minimum: primary");
  ExpectColor(System(0).startColor().colorMax, kContrast, "default maximum: contrast");
  EXPECT_EQ(System(0).startColor().mode, Engine::ParticleSystem::MinMaxGradient::Mode::TwoColors);
  EXPECT_EQ(System(1).startColor().mode, Engine::ParticleSystem::MinMaxGradient::Mode::Color);
  ExpectColor(System(1).startColor().colorMin, kPrimary);

  // The two ends are resolved independently: the unknown type turns the minimum white while the
  // maximum still takes the style's secondary colour.
  binding->_minColorType = static_cast<FranchiseColorType>(9);
  binding->_maxColorType = FranchiseColorType::Secondary;
  binding->Bind(effect, User(7));
  ExpectColor(System(0).startColor().colorMin, Color::white(), "a type outside the three");
  ExpectColor(System(0).startColor().colorMax, kSecondary);

  binding->_minColorType = FranchiseColorType::Primary;
  binding->_preserveAlpha = true;
  // Each end keeps its own alpha: the minimum stays at 0.2 and the maximum at 0.7, while the
  // colour channels come from the style.
  System(0).SetStartColor(Engine::ParticleSystem::MinMaxGradient::Range({0, 0, 0, 0.2f}, {0, 0, 0, 0.7f}));
  binding->Bind(effect, User(7));
  ExpectColor(System(0).startColor().colorMin, {kPrimary.r, kPrimary.g, kPrimary.b, 0.2f});
  ExpectColor(System(0).startColor().colorMax, {kSecondary.r, kSecondary.g, kSecondary.b, 0.7f});
}

TEST_F(ParticleBindingTest, TheWrapperBindsThroughAViewAndSkipsDestroyedSystems) {
  auto object = Child("Badge");
  object->SetActive(false);
  auto view = object->AddComponent<TestUserView>();
  auto wrapper = object->AddComponent<FranchiseParticleBindingWrapper>();
  wrapper->component = effect;
  wrapper->binding = std::make_shared<FranchiseParticlePrimaryColorBinding>();
  view->_bindings = {wrapper};
  object->SetActive(true);
  // Done after the wake and before the bind, so the binding meets the list as it can become at run
  // time: a destroyed system at index 0, a live one at 1 and a null at 2. It must pass over the
  // first and still colour Glow.
  Engine::DestroyImmediate(effect->particles()[0].get());
  effect->particles().push_back(nullptr);

  view->Bind(User(7));
  ExpectColor(System(1).startColor().color, kPrimary);
}

TEST_F(UserBindingTest, SpeedLinesTakeTheLogoStylesColourByType) {
  auto view = Child("Lines")->AddComponent<Effects::SpeedLinesView>();
  auto binding = Injected<Effects::FranchiseSpeedLineBinding>();
  using Type = Effects::FranchiseSpeedLineBinding::Type;
  struct Case {
    Type type;
    Color expected;
  };
  // Contrast comes last on purpose: the two checks after the loop expect its colour to be still in
  // place.
  for (const Case c : {Case{Type::Primary, kPrimary}, Case{Type::Secondary, kSecondary}, Case{Type::Contrast, kContrast}}) {
    binding->type = c.type;
    binding->Bind(view, User(7));
    // Exactly one entry after each pass shows that a bind replaces the colours and does not append
    // to them. It is fatal because the next line reads index 0.
    ASSERT_EQ(view->_colors.size(), 1u);
    ExpectColor(view->_colors[0], c.expected, "type " + std::to_string(static_cast<int>(c.type)));
  }
  // A logo without a franchise style, and a type outside the four, leave the colours as they are.
  binding->type = Type::Primary;
  binding->Bind(view, User(8));
  ExpectColor(view->_colors[0], kContrast, "no style");
  binding->type = static_cast<Type>(7);
  binding->Bind(view, User(7));
  ExpectColor(view->_colors[0], kContrast, "unknown type");
}


}  // namespace
}  // namespace VNT::Account::Testing

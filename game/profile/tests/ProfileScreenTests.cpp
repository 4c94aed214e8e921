// The profile screen's views: the tier-points trail of the profile's navigation-bar item over a
// real trail and the bus, the profile view with its presenter over a remote product track and a
// fixed clock, and the tiers tile.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/bootstrap/ProfileModule.h"
#include "game/profile/screens/ProfileTrailTweenView.h"
#include "game/progression/logic/TierMessages.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"
#include "game/profile/presentation/UserProfilePresenter.h"
#include "game/profile/screens/UserProfileTiersTileView.h"
#include "game/profile/screens/UserProfileView.h"
#include "game/profile/screens/UserProfileViewController.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/tests/UiComponentTestSupport.h"

namespace VNT::Profile {
namespace {


using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Lines = std::vector<std::string>;

// The profile trail with its start hook recorded.
class RecordingTrail final : public ProfileTrailTweenView {
 public:
  // Set by MakeView before the object wakes. Nothing is recorded while it is null.
  Lines* log = nullptr;
  using ProfileTrailTweenView::AnimateAmount;
  // Records start and amount, as in "4 10", without calling the base. Declaring this overload
  // would hide the base's version with a completion callback, which the using line keeps visible
  // for the progress test.
  void AnimateAmount(std::int64_t startAmount, std::int64_t amount) override {
    if (log) log->push_back(std::to_string(startAmount) + " " + std::to_string(amount));
  }
};

// A 600 x 400 trail container on a 1080 x 1920 screen; the profile content is a root canvas of its
// own; the navigation-bar item's definition puts the front on layer 7 and the back on layer 3.
class ProfileTrailTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  // The initialisers depend on one another: the canvas is the container's parent and the container
  // the template's. They run in the order the members are declared, so that order must stay
  // canvas, container, templ.
  ProfileTrailTest() : canvas(MakeCanvas()), container(MakeUi("container", canvas.get())), templ(MakeUi("icon", container.get())) {
    RT(*container).SetSizeDelta({600, 400});
    templ->AddComponent<Orvex::UI::UIImageView>();
    templ->SetActive(false);
    auto destination = MakeUi("bar", container.get());
    auto host = MakeUi("trail", canvas.get());
    // Kept inactive while its fields are filled, so the trail wakes only once container, template
    // and destination are in place.
    host->SetActive(false);
    trail = host->AddComponent<Orvex::UI::TrailTween>();
    trail->_container = &RT(*container);
    trail->_template = templ->GetComponent<Orvex::UI::UIImageView>().get();
    trail->_destination = &RT(*destination);
    // No start delay and a fixed seed below make the flight repeatable, so the tests can count on
    // its timing.
    trail->SetStartDelayRange({0, 0});
    trail->SeedRandom(3);
    host->SetActive(true);
    trailObject = host;

    // A canvas of its own, because the tests check that its sorting is changed separately from the
    // canvas carrying the trail.
    content = MakeCanvas("ProfileContent");
    contentCanvas = content->GetComponent<Engine::Canvas>();
    contentGroup = content->AddComponent<Engine::CanvasGroup>();
    itemObject = MakeUi("ProfileItem");
    itemObject->SetActive(false);
    item = itemObject->AddComponent<Orvex::Presentation::UINavigationBarItem>();
    auto definition = std::make_shared<Orvex::Presentation::UINavigationBarItemDefinition>();
    // Two distinct layers, neither of them 0, so ExpectContentInFront can tell a layer taken from
    // the definition from an unset one.
    definition->foregroundLayer = 7;
    definition->defaultLayer = 3;
    item->SetDefinition(definition);
  }

  // Builds a view wired to the fixture's trail, item and content. The view holds plain pointers to
  // them, so they must outlive it.
  std::shared_ptr<RecordingTrail> MakeView() {
    auto object = MakeUi("ProfileTrail", canvas.get());
    object->SetActive(false);
    auto view = object->AddComponent<RecordingTrail>();
    // Has to be set before the object is activated, since the view subscribes to the bus on
    // waking.
    view->log = &log;
    view->_trailTween = trail.get();
    view->navigationBarItem = item.get();
    view->_profileContentCanvas = contentCanvas.get();
    view->_profileContentCanvasGroup = contentGroup.get();
    object->SetActive(true);  // wakes: injected and subscribed
    // Keeps the object itself, because the returned pointer is to the component. Tests destroy a
    // view through views.back().
    views.push_back(object);
    return view;
  }
  // Goes through the default bus, so every view that is awake and subscribed receives the gain,
  // not just the latest one made.
  static void Gain(std::int32_t points) {
    Progression::TierPointsChangedMessage message;
    message.tierPointsGained = points;
    Orvex::Core::MessageBus::Default()->Publish(message);
  }
  static void Animate() { Orvex::Core::MessageBus::Default()->Publish(Shop::BalanceAnimateMessage{}); }
  // Four settings have to switch together: in front means overridden sorting on layer 7 at order
  // 100 with parent groups ignored; at rest it is layer 3 at order 1 with both flags off.
  void ExpectContentInFront(bool front) {
    EXPECT_EQ(contentCanvas->overrideSorting(), front);
    EXPECT_EQ(contentCanvas->sortingLayerID(), front ? 7 : 3);
    EXPECT_EQ(contentCanvas->sortingOrder(), front ? 100 : 1);
    EXPECT_EQ(contentGroup->ignoreParentGroups(), front);
  }

  std::shared_ptr<Engine::GameObject> canvas, container, templ, trailObject, content, itemObject;
  std::vector<std::shared_ptr<Engine::GameObject>> views;
  std::shared_ptr<Orvex::UI::TrailTween> trail;
  std::shared_ptr<Engine::Canvas> contentCanvas;
  std::shared_ptr<Engine::CanvasGroup> contentGroup;
  std::shared_ptr<Orvex::Presentation::UINavigationBarItem> item;
  Lines log;
};

TEST_F(ProfileTrailTest, GainsBeforeOneAnimateMessageFlyAsOneTrailWithTheContentInFrontWhileItFlies) {
  auto view = MakeView();
  // The total is raised before the start is taken. The first gain makes total and start 4; the
  // second raises total and queued amount to 10 and leaves the start at 4.
  Gain(4);
  Gain(6);
  EXPECT_EQ(view->currentAmount(), 10);
  EXPECT_EQ(view->queue().amount, 10);
  EXPECT_EQ(view->queue().startAmount, 4) << "the total after the first gain";
  // Half of the 1080 x 1920 screen, used because these messages name no origin.
  EXPECT_EQ(view->queue().startPosition, (Engine::Vector2{540, 960})) << "the screen centre";

  Animate();
  Animate();  // the same frame: already scheduled
  EXPECT_TRUE(view->isQueued());
  EXPECT_TRUE(log.empty()) << "the trail waits for the end of the frame";
  engine.RunFrames(2);  // played at the end of this frame, started in the next
  EXPECT_EQ(log, (Lines{"4 10"}));
  EXPECT_EQ(trail->pooledIcons(), 10) << "one icon per point";
  EXPECT_FALSE(view->isQueued());
  // The queue is emptied when the trail starts, so gains made later form a trail of their own.
  EXPECT_EQ(view->queue().amount, 0);
  EXPECT_EQ(view->queue().startAmount, 0);
  ExpectContentInFront(true);

  // Two and a half seconds in steps of 0.05 are enough for the flight to end, after which the
  // content must be back at rest.
  engine.Advance(2.5, 0.05);
  ExpectContentInFront(false);
  EXPECT_EQ(log.size(), 1u) << "no second trail";

  // An animate message with an empty queue must neither start a trail nor leave the view marked as
  // queued.
  Animate();  // nothing queued
  engine.RunFrames(2);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_FALSE(view->isQueued());

  Gain(2);  // a new trail starts from the total after it
  Animate();
  engine.RunFrames(2);
  // The running total was 10, so a gain of 2 starts at 12 and flies 2.
  EXPECT_EQ(log, (Lines{"4 10", "12 2"}));
}

TEST_F(ProfileTrailTest, GainsBelowOneChangeOnlyTheRunningTotal) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> gains;
    std::int64_t total;
    Lines trails;
  };
  // In the last case the total goes 0, -2, 3. Only the gain of 5 is queued, and it starts from the
  // total after it, hence "3 5".
  const Case cases[] = {
      {"a gain of 0", {0}, 0, {}},
      {"a loss", {-3}, -3, {}},
      {"0 and a loss, then a gain", {0, -2, 5}, 3, {"3 5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // A new view per case, so its running total starts at 0 and not at the total of the case
    // before.
    auto view = MakeView();
    for (auto gain : c.gains) Gain(gain);
    EXPECT_EQ(view->currentAmount(), c.total);
    Animate();
    engine.RunFrames(2);
    EXPECT_EQ(log, c.trails);
    // The trail is shared by all cases, so a flight in progress is given time to end before the
    // next case begins.
    engine.Advance(2.5, 0.05);
    views.back()->SetActive(false);
    // A view left alive would stay on the default bus, react to the next case's gains as well and
    // write to the same log.
    Engine::DestroyImmediate(views.back().get());
    engine.RunFrames(1);
  }
}

TEST_F(ProfileTrailTest, AnOriginRectangleMovesTheStartAndNoContextQueuesNothing) {
  auto view = MakeView();
  auto origin = MakeUi("origin", container.get());
  RT(*origin).SetAnchorMin({0, 0});
  RT(*origin).SetAnchorMax({0, 0});
  RT(*origin).SetAnchoredPosition({120, 80});
  // The expected position comes from the trail's own conversion, so the test does not depend on
  // how the canvas maps to the screen.
  const auto where = trail->ConvertTransformToAbsoluteScreenCoordinate(RT(*origin));

  // The total still rises to 3 without a context, which is why the next amount starts at 5 and not
  // at 2.
  view->DidUpdateAmount(3, nullptr);
  EXPECT_EQ(view->currentAmount(), 3);
  EXPECT_EQ(view->queue().amount, 0) << "no context: nothing flies";

  auto notARect = std::make_shared<Dictionary>();
  // An origin that is no rectangle is not an error; the start falls back to the screen centre.
  notARect->Set("origin", Value(std::int64_t{5}));
  view->DidUpdateAmount(2, notARect);
  EXPECT_EQ(view->queue().startPosition, (Engine::Vector2{540, 960}));
  EXPECT_EQ(view->queue().startAmount, 5);

  auto withOrigin = std::make_shared<Dictionary>();
  withOrigin->Set("origin", Value(Engine::RectTransform::Of(origin.get())->SharedAs<Engine::RectTransform>()));
  view->DidUpdateAmount(1, withOrigin);
  // The latest origin replaces the start position, while the amounts add up to 2 + 1 = 3 and the
  // start amount stays as first queued.
  EXPECT_EQ(view->queue().startPosition, where);
  EXPECT_EQ(view->queue().amount, 3);
  EXPECT_EQ(view->queue().startAmount, 5) << "kept from the first queued amount";
}

TEST_F(ProfileTrailTest, TheProgressFillRunsItsDurationAndDiesWithTheView) {
  auto view = MakeView();
  int done = 0;
  // The explicit 64-bit arguments go with a completion callback, which picks the base's overload
  // and not the recording one.
  view->AnimateAmount(std::int64_t{10}, std::int64_t{40}, [&] { ++done; });
  engine.Advance(0.6, 0.05);
  EXPECT_EQ(done, 0);
  // Brings the elapsed time from 0.6 to 0.9 seconds, past the duration of 0.75, so the callback
  // must have run exactly once.
  engine.Advance(0.3, 0.05);
  EXPECT_EQ(done, 1) << "after 0.75 s";

  view->AnimateAmount(std::int64_t{40}, std::int64_t{60}, [&] { ++done; });
  // The test still holds a pointer to the component, so the fill has to stop because the object
  // was destroyed and not because the last reference went away. One second would otherwise be
  // enough for it to finish.
  Engine::DestroyImmediate(views.back().get());
  engine.Advance(1.0, 0.05);
  EXPECT_EQ(done, 1) << "the view's object went first";
}

// ---- The profile view ----

class RemoteTrack final : public Orvex::Core::IRemoteConfigCollection {
 public:
  // Replaced as a whole by SetTrack. FindValue hands out the address of this member, so the next
  // lookup reads the new dictionary.
  std::shared_ptr<Dictionary> productTrack = std::make_shared<Dictionary>();
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "ProductTrack" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &productTrack : nullptr;
  }
};

// Runs a real view with the presenter from the game's registrations. Tests change the session
// variables, the remote track or the clock and then look at the view's components.
class ProfileViewTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  static constexpr std::int64_t kCreated = 1'000'000;

  ProfileViewTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Account::IUser>(user);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(remote);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    ProfileModule().RegisterPresentation(container);
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
    auto coach = std::make_shared<Account::UserViewModel>();
    coach->name = "Ana";
    // Reappears as "styleId" in the data handed to the logo screen.
    coach->logoId = 42;
    coach->createdTimestamp = kCreated;
    user->SetCurrent(coach);
    auto bears = std::make_shared<Account::FranchiseViewModel>();
    bears->name = "Bears";
    franchise->SetCurrent(bears);

    root = MakeCanvas();
    screen = MakeUi("UserProfile", root.get());
    // Inactive until all fields are set, so the view first wakes with its buttons and bindable
    // views in place.
    screen->SetActive(false);
    view = screen->AddComponent<UserProfileView>();
    auto reward = MakeUi("DailyReward", screen.get());
    view->dailyRewardButtonCanvasGroup = reward->AddComponent<Engine::CanvasGroup>().get();
    // Visible before waking, so an alpha of 0 afterwards can only come from the view hiding the
    // button itself.
    view->dailyRewardButtonCanvasGroup->SetAlpha(1);
    auto style = MakeUi("Style", screen.get());
    view->franchiseStyleButton = style->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get();
    auto name = MakeUi("UserName", screen.get());
    button = name->AddComponent<Orvex::UI::UIButton>();
    view->userNameButton = name->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get();
    // Ties the deeplink button to the UIButton on the same object; the tests read that button's
    // interactable state to see whether the name can be edited.
    view->userNameButton->_button = button.get();
    view->_userNameEditIcon = MakeUi("Pencil", name.get())->AddComponent<Orvex::UI::UIImageView>().get();
    view->_userBindableView = MakeUi("User", screen.get())->AddComponent<Account::UserBindableView>().get();
    view->_franchiseBindableView = MakeUi("Franchise", screen.get())->AddComponent<Account::FranchiseBindableView>().get();
    screen->SetActive(true);
  }
  // Runs before the members are destroyed, so the presenter drops its subscriptions while the
  // session variables and the view still exist. Tests that resolve no presenter of their own leave
  // it null.
  ~ProfileViewTest() override {
    if (presenter) presenter->Unbind();
  }

  // {"31": {"ProductTrack": {isEnabled?, "startTimestamp": 3600, "endTimestamp": 90000}}}
  void SetTrack(std::optional<Value> isEnabled) {
    auto track = std::make_shared<Dictionary>();
    // Without a value the key is left out, which the presenter answers with an exception and not
    // with "off".
    if (isEnabled) track->Set("isEnabled", *isEnabled);
    track->Set("startTimestamp", Value(std::int64_t{3600}));
    track->Set("endTimestamp", Value(std::int64_t{90000}));
    auto entry = std::make_shared<Dictionary>();
    entry->Set("ProductTrack", Value(track));
    remote->productTrack = std::make_shared<Dictionary>();
    remote->productTrack->Set("31", Value(entry));
  }

  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<RemoteTrack> remote = std::make_shared<RemoteTrack>();
  std::shared_ptr<Engine::GameObject> screen, root;
  std::shared_ptr<UserProfileView> view;
  std::shared_ptr<Orvex::UI::UIButton> button;
  std::shared_ptr<IUserProfilePresenter> presenter;
};

TEST_F(ProfileViewTest, TheDailyRewardShowsWhileTheTrackIsOpenForThisAccount) {
  EXPECT_EQ(view->dailyRewardButtonCanvasGroup->alpha(), 0) << "hidden at once when it wakes";
  // Resolved here and not in the constructor, so the check above sees the view before any
  // presenter has touched it.
  presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IUserProfilePresenter>();
  presenter->Bind(view);
  struct Case {
    const char* name;
    std::optional<Value> isEnabled;
    std::int64_t now;
    bool shown;
  };
  // The view is shared by all cases and keeps its alpha between them, so the order matters. "No
  // switch" leaves the button as it was and therefore has to follow a case that hid it.
  const Case cases[] = {
      {"on, the first second", Value(true), kCreated + 3600, true},
      {"switched off", Value(false), kCreated + 3600, false},
      // The track must name its switch: without it the check raises and the view hears nothing,
      // so the button stays hidden.
      {"no switch", std::nullopt, kCreated + 3600, false},
      {"on, the last second", Value(true), kCreated + 90000, true},
      {"on, one second late", Value(true), kCreated + 90001, false},
      {"on, one second early", Value(true), kCreated + 3599, false},
      {"the text \"false\", the last second", Value("false"), kCreated + 90000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetTrack(c.isEnabled);
    Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(c.now, Engine::DateTimeKind::Utc)};
    // The check for the raise sits in the loop, so the button's state is examined after it just as
    // in the other cases.
    if (c.isEnabled) {
      presenter->LoadDailyReward(31);
    } else {
      EXPECT_ANY_THROW(presenter->LoadDailyReward(31));
    }
    engine.Advance(0.5, 0.05);  // the standard fade
    // Both are checked after the fade: a hidden button must also refuse input, not merely be
    // transparent.
    EXPECT_EQ(view->dailyRewardButtonCanvasGroup->alpha(), c.shown ? 1 : 0);
    EXPECT_EQ(view->dailyRewardButtonCanvasGroup->interactable(), c.shown);
  }
}

TEST_F(ProfileViewTest, LoadsAndRenamesBindAndHandTheLogoScreenItsData) {
  presenter = Orvex::Core::DependencyContainer::Instance().Resolve<IUserProfilePresenter>();
  presenter->Bind(view);
  presenter->LoadData();
  // Compares pointers, so the views must be bound to the session's own models and not to copies.
  EXPECT_EQ(view->_userBindableView->model, user->current());
  EXPECT_EQ(view->_franchiseBindableView->model, franchise->current());
  auto data = view->franchiseStyleButton->data();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->At("styleId").As<std::int64_t>(), 42);
  EXPECT_EQ(data->At("franchiseName").As<std::string>(), "Bears");
  EXPECT_EQ(data->At("userName").As<std::string>(), "Ana");
  // The logo screen receives the view's own event object, so a style chosen there is raised on the
  // event that listeners of this view hold.
  EXPECT_EQ(data->At("completion").As<std::shared_ptr<Engine::Event<int>>>(), view->onStyleSelected);

  // While a rename is pending the button is blocked and the pencil is made transparent; the rename
  // further down must undo both.
  view->SetLoadingUsername(true);
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(view->_userNameEditIcon->color(), Engine::Color::clear());

  // The rename lands on IUser: the button idles and the new name travels to the logo screen.
  auto renamed = std::make_shared<Account::UserViewModel>(*user->current());
  renamed->name = "Bea";
  user->SetCurrent(renamed);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(view->_userNameEditIcon->color(), Engine::Color::white());
  EXPECT_EQ(view->_userBindableView->model, renamed);
  // Fetched from the button again, because the dictionary read earlier may be the one built for
  // the old name.
  EXPECT_EQ(view->franchiseStyleButton->data()->At("userName").As<std::string>(), "Bea");
}

// A screen with its root canvas and group, as the screen template supplies them.
template <class TScreen>
class Supplied : public TScreen {
 public:
  // Fills the two root fields before the screen is activated or added to a stack. They are reached
  // through this-> because the base class depends on the template parameter.
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    this->_rootCanvas = std::move(canvas);
    this->_rootCanvasGroup = std::move(group);
  }
};

TEST_F(ProfileViewTest, TheScreenHandsTheDailyRewardItsCurrencyAndLoadsBothParts) {
  auto navigation = MakeUi("Navigation");
  // Inactive until the template is set, so the navigation controller wakes with it in place.
  navigation->SetActive(false);
  auto viewObject = MakeUi("View", navigation.get());
  auto stack = navigation->AddComponent<Orvex::Presentation::UINavigationController>();
  stack->SetTemplate(Engine::RectTransform::Of(viewObject.get())->SharedAs<Engine::RectTransform>(), nullptr, {}, true);
  navigation->SetActive(true);
  auto homeObject = MakeUi("Home");
  auto home = homeObject->AddComponent<Supplied<Orvex::Presentation::UIViewController>>();
  home->Supply(homeObject->AddComponent<Engine::Canvas>(), homeObject->AddComponent<Engine::CanvasGroup>());
  // A full-screen root comes first, so that the profile has something to be presented over. The
  // frames below let it settle.
  stack->Add(home, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);

  // Track and clock are set before the screen is added, since here the screen itself asks for the
  // daily reward. The clock stays fixed until the test ends, at the first second of the window.
  SetTrack(Value(true));
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kCreated + 3600, Engine::DateTimeKind::Utc)};
  auto object = MakeUi("Profile");
  object->SetActive(false);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto profile = object->AddComponent<Supplied<UserProfileViewController>>();
  profile->Supply(canvas, group);
  // The same currency that SetTrack writes as key "31". With another number the lookup would find
  // no entry.
  profile->_currencyIdentifier.identifier = 31;
  // Only the parts this test looks at are wired; the other fields of the view keep their defaults,
  // so presenting the screen must cope with those.
  auto shown = object->AddComponent<UserProfileView>();
  shown->dailyRewardButtonCanvasGroup = MakeUi("DailyReward", object.get())->AddComponent<Engine::CanvasGroup>().get();
  shown->dailyRewardDeeplinkButton =
      MakeUi("DailyRewardButton", object.get())->AddComponent<Orvex::Presentation::BaseDeeplinkButton>().get();
  shown->_userBindableView = MakeUi("User", object.get())->AddComponent<Account::UserBindableView>().get();
  profile->view = shown;
  object->SetActive(true);
  stack->Add(profile, true, Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext);
  // Leaves time for the presentation and for the button's fade, so the alpha below is the final
  // one.
  engine.Advance(1.0, 0.05);

  ASSERT_TRUE(profile->presenter()) << "resolved from the game's presentation registrations";
  ASSERT_TRUE(shown->dailyRewardDeeplinkButton->data());
  // The currency id travels to the daily-reward screen as a 64-bit number, not as the text used
  // for the track's key.
  EXPECT_EQ(shown->dailyRewardDeeplinkButton->data()->At("CurrencyIdentifier").As<std::int64_t>(), 31);
  EXPECT_EQ(shown->_userBindableView->model, user->current());
  EXPECT_EQ(shown->dailyRewardButtonCanvasGroup->alpha(), 1) << "open for this account now";
}

// ---- The tiers tile ----

class TiersTileTest : public Orvex::UI::Testing::UiComponentFixture {
 protected:
  // Wires the tile and wakes it without a presenter; the test calls the view's callback directly.
  TiersTileTest() {
    root = MakeCanvas();
    tile = MakeUi("Tiers", root.get());
    tile->SetActive(false);
    view = tile->AddComponent<UserProfileTiersTileView>();
    view->_claimedCanvasGroup = MakeUi("Claimed", tile.get())->AddComponent<Engine::CanvasGroup>().get();
    view->_franchiseBindableView = MakeUi("Franchise", tile.get())->AddComponent<Account::FranchiseBindableView>().get();
    view->_currentTierBindableView = MakeUi("Current", tile.get())->AddComponent<Orvex::Content::TierBindableView>().get();
    view->_nextTierBindableView = MakeUi("Next", tile.get())->AddComponent<Orvex::Content::TierBindableView>().get();
    view->_rewardTierBindableView = MakeUi("TierReward", tile.get())->AddComponent<Orvex::Content::TierRewardBindableView>().get();
    view->_rewardBindableView = MakeUi("Reward", tile.get())->AddComponent<Orvex::Content::RewardBindableView>().get();
    tile->SetActive(true);
  }
  // Sets only what the tile decides by: the two flags, the maximum and a reward. The reward is a
  // new object per tier, so comparing pointers shows whose reward was bound.
  static Orvex::Content::TierViewModelPtr Tier(std::int32_t level, std::int32_t maxPoints, bool current, bool next) {
    auto tier = std::make_shared<Orvex::Content::TierViewModel>();
    tier->level = level;
    tier->maxPoints = maxPoints;
    tier->isCurrent = current;
    tier->isNext = next;
    tier->reward = std::make_shared<Orvex::Content::RewardViewModel>();
    tier->reward->id = level;
    return tier;
  }
  std::shared_ptr<Engine::GameObject> root, tile;
  std::shared_ptr<UserProfileTiersTileView> view;
};

TEST_F(TiersTileTest, CurrentAndNextTierWithTheClaimedMarkAtTheCurrentMaximum) {
  // Only the current tier's maximum, 250, decides the claimed mark; the values 100 and 500 on its
  // neighbours would give other results if the wrong tier were read.
  auto bottom = Tier(3, 100, false, false), current = Tier(2, 250, true, false), next = Tier(1, 500, false, true);
  struct Case {
    const char* name;
    Orvex::Content::TierViewModelList tiers;
    std::int32_t highest;
    Orvex::Content::TierViewModelPtr current, next;
    bool claimed;
  };
  // 249 is below 250 and leaves the mark off, while 250 and 400 set it. Without a current tier
  // there is no maximum to reach, so even 1000 points leave it off.
  const Case cases[] = {
      {"below the maximum", {bottom, current, next}, 249, current, next, false},
      {"at the maximum", {bottom, current, next}, 250, current, next, true},
      {"above it", {bottom, current, next}, 400, current, next, true},
      {"the top tier, no next", {bottom, current}, 250, current, nullptr, true},
      {"no current tier", {bottom, next}, 1000, nullptr, next, false},
      {"no tiers", {}, 0, nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto model = std::make_shared<Account::FranchiseViewModel>();
    model->highestTierPoints = c.highest;
    // The same view takes every case in turn, so an absent tier has to clear the model bound by an
    // earlier case and the mark has to go off again.
    view->DidLoadData(model, c.tiers);
    EXPECT_EQ(view->_currentTierBindableView->model, c.current);
    EXPECT_EQ(view->_nextTierBindableView->model, c.next);
    EXPECT_EQ(view->_franchiseBindableView->model, model);
    // The reward shown belongs to the next tier, not the current one, and is null when there is no
    // next tier.
    EXPECT_EQ(view->_rewardBindableView->model, c.next ? c.next->reward : nullptr);
    EXPECT_EQ(view->_rewardTierBindableView->model, c.next);
    // No frame is run between the callback and this check, so the mark must be set directly and
    // not faded.
    EXPECT_EQ(view->_claimedCanvasGroup->alpha(), c.claimed ? 1 : 0) << "at once";
  }
}

}  // namespace
}  // namespace VNT::Profile

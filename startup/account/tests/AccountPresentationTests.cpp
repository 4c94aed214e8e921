// The account's view models, session variables, message listeners and support links.
#include <gtest/gtest.h>

#include "startup/OrvexSettings.h"
#include "startup/account/presentation/AccountViewModelMappers.h"
#include "startup/account/presentation/SupportLinkActions.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/DeviceFacts.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Account::Testing {
namespace {

// Adds the settings asset with the two support addresses to the account world, and holds the
// session variables for the user and the franchise, which the mappers and link actions read.
class AccountPresentationTest : public AccountFixture {
 public:
  AccountPresentationTest() {
    // Registers a factory in place of a real asset. Both addresses already carry a query, so the
    // link actions have to append their fields with "&".
    Engine::AssetRegistry::Register<Startup::OrvexSettings>("OrvexSettings", [] {
      auto settings = std::make_shared<Startup::OrvexSettings>();
      settings->supportUrl = "https://support.example.invalid/hc/requests/new?ticket_form_id=1";
      settings->feedbackUrl = "https://support.example.invalid/hc/requests/new?ticket_form_id=2";
      return settings;
    });
  }
  // Assets and device facts are shared by the whole process, so values set in one test would
  // otherwise still be there in the next.
  ~AccountPresentationTest() override {
    Engine::ContentDelivery::ResetAssets();
    Engine::DeviceFacts::Reset();
  }

  // These initializers run after the base constructor has filled the container, but before this
  // class's constructor body registers the settings asset. What is resolved here must therefore
  // not need that asset.
  std::shared_ptr<IUser> user = Resolve<IUser>();
  std::shared_ptr<IFranchise> franchise = Resolve<IFranchise>();
};

// Only an assignment with a value raises the update. Clearing through SetCurrent(nullptr) or Reset
// is silent, so both counters stay at 1.
TEST_F(AccountPresentationTest, AssigningAUserOrFranchiseMarksItOwnAndRaisesNoneIsStoredSilently) {
  int userUpdates = 0;
  int franchiseUpdates = 0;
  user->onUpdated().Add([&] { ++userUpdates; });
  franchise->onUpdated().Add([&] { ++franchiseUpdates; });
  auto model = std::make_shared<UserViewModel>();
  user->SetCurrent(model);
  EXPECT_TRUE(model->isOwn);
  EXPECT_EQ(userUpdates, 1);
  user->SetCurrent(nullptr);
  EXPECT_EQ(user->current(), nullptr);
  EXPECT_EQ(userUpdates, 1);
  auto club = std::make_shared<FranchiseViewModel>();
  franchise->SetCurrent(club);
  EXPECT_TRUE(club->isOwn);
  EXPECT_EQ(franchiseUpdates, 1);
  franchise->Reset();
  EXPECT_EQ(franchise->current(), nullptr);
  EXPECT_EQ(franchiseUpdates, 1);
}

// Ownership is found by comparing the record's id with the session variable at the time of
// mapping, so the same record maps differently before and after SetCurrent.
TEST_F(AccountPresentationTest, MappersCopyTheRecordAndTellTheSignedInPlayersRecords) {
  auto users = Resolve<IUserViewModelMapper>();
  auto record = std::make_shared<User>(User{.id = 42, .name = "Ada", .createdTimestamp = 10, .lastLoginTimestamp = 20,
                                            .collectionPoints = 30, .logoId = 40});
  auto mapped = users->MapSingle(record);
  EXPECT_EQ(mapped->name, "Ada");
  EXPECT_EQ(mapped->lastLoginTimestamp, 20);
  EXPECT_EQ(mapped->collectionPoints, 30);
  EXPECT_EQ(mapped->logoId, 40);
  EXPECT_TRUE(mapped->countryCode.empty());
  EXPECT_FALSE(mapped->isOwn) << "nobody is signed in";
  // From here on id 42 is the signed-in user. The next record has the same id but another name and
  // still counts as own, which shows that the id alone decides.
  user->SetCurrent(users->MapSingle(record));
  auto fromLeague = users->MapSingle(std::make_shared<User>(User{.id = 42, .name = "Ada in a league list"}));
  EXPECT_TRUE(fromLeague->isOwn);
  auto many = users->MapMany(std::make_shared<std::vector<UserPtr>>(
      std::vector<UserPtr>{std::make_shared<User>(User{.id = 7}), record}));
  ASSERT_EQ(many->size(), 2u);
  // Order is kept: id 7 comes first and belongs to someone else, id 42 comes second and is the
  // player's.
  EXPECT_FALSE((*many)[0]->isOwn);
  EXPECT_TRUE((*many)[1]->isOwn);
  EXPECT_THROW(users->MapMany(nullptr), Engine::ArgumentNullException);

  auto franchises = Resolve<IFranchiseViewModelMapper>();
  // The two mappers differ on a null list: the one for users throws, this one hands the null back.
  EXPECT_EQ(franchises->MapMany(nullptr), nullptr);
  auto club = franchises->MapSingle(std::make_shared<Franchise>(Franchise{.id = 7, .userId = 42, .name = "Hawks",
                                                                          .tierPoints = 3, .highestTierPoints = 9}));
  EXPECT_EQ(club->highestTierPoints, 9);
  EXPECT_FALSE(club->isOwn);
  franchise->SetCurrent(club);
  EXPECT_TRUE(franchises->MapSingle(std::make_shared<Franchise>(Franchise{.id = 7}))->isOwn);

  auto preference = Resolve<IUserPreferenceViewModelMapper>()->MapSingle(
      std::make_shared<UserPreference>(UserPreference{.id = 3, .name = "lang-code", .value = "de"}));
  // The record's name becomes the view model's key.
  EXPECT_EQ(preference->key, "lang-code");
  EXPECT_EQ(preference->value, "de");
}

// Checks the rounding on both sides of zero with the device and server clocks an hour apart.
TEST_F(AccountPresentationTest, DaysSinceCreationAreWholeDaysOnTheServerClockRoundedDown) {
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixMicroseconds(1'700'000'000'000'000, Engine::DateTimeKind::Utc));
  // The device stands at 1'700'000'000, so the server's now is 1'700'003'600. Counting from the
  // device clock would give wrong days near the boundaries.
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(3600);  // the server is an hour ahead
  const std::int64_t serverNow = 1'700'003'600;
  UserViewModel model;
  // 47 hours are 1.96 days and give 1; exactly 48 give 2. For a creation in the future, rounding
  // down differs from cutting off: one second ahead gives -1, not 0, and 25 hours ahead are -1.04
  // days and give -2.
  const std::vector<std::pair<std::int64_t, int>> cases = {
      {serverNow - 23 * 3600, 0}, {serverNow - 25 * 3600, 1}, {serverNow - 47 * 3600, 1},
      {serverNow - 48 * 3600, 2}, {serverNow, 0},             {serverNow + 1, -1},
      {serverNow + 25 * 3600, -2},
  };
  for (const auto& [created, days] : cases) {
    model.createdTimestamp = created;
    EXPECT_EQ(model.GetDaysSinceCreation(), days) << created - serverNow;
  }
}

// Each update call raises the event, without comparing old and new value: one for the focus and
// two for the same strength make 3.
TEST_F(AccountPresentationTest, StrengthUpdatesRaiseEvenUnchangedAndStartFromAnEmptyModel) {
  auto strength = Resolve<IUserStrength>();
  int updates = 0;
  strength->onUpdated().Add([&] { ++updates; });
  strength->UpdateFocus(0.5f);  // mended: no value yet
  ASSERT_NE(strength->current(), nullptr);
  // 0.5 and 81 have exact float representations, so plain equality is enough here.
  EXPECT_EQ(strength->current()->focus, 0.5f);
  EXPECT_EQ(strength->current()->strength, 0.0f);
  EXPECT_EQ(updates, 1);
  strength->UpdateStrength(81.0f);
  strength->UpdateStrength(81.0f);
  EXPECT_EQ(strength->current()->strength, 81.0f);
  EXPECT_EQ(updates, 3);
}

// Publishes straight on the bus, with no action involved. The listeners were attached by the
// fixture's registrators, and the results are read without pumping the engine, so delivery has to
// happen within Publish.
TEST_F(AccountPresentationTest, BothUpdateMessagesRefreshTheirSessionVariable) {
  int updates = 0;
  user->onUpdated().Add([&] { ++updates; });
  Orvex::Core::MessageBus::Default()->Publish(UserUpdatedMessage{{}, std::make_shared<User>(User{.id = 5, .name = "Bea"})});
  ASSERT_NE(user->current(), nullptr);
  EXPECT_EQ(user->current()->name, "Bea");
  EXPECT_TRUE(user->current()->isOwn);
  // Exactly one update also shows that the listener was attached only once.
  EXPECT_EQ(updates, 1);
  Orvex::Core::MessageBus::Default()->Publish(
      FranchiseUpdatedMessage{{}, std::make_shared<Franchise>(Franchise{.id = 7, .name = "Owls"})});
  ASSERT_NE(franchise->current(), nullptr);
  EXPECT_EQ(franchise->current()->name, "Owls");
}

// ---- support links ------------------------------------------------------------------------------

class SupportLinkTest : public AccountPresentationTest {
 public:
  // Fills the two session variables only; no request is sent and no token is obtained. The id 42
  // is the one that turns up in the expected address.
  void SignedIn(const std::string& userName, const std::string& franchiseName) {
    auto model = std::make_shared<UserViewModel>();
    model->id = 42;
    model->name = userName;
    user->SetCurrent(model);
    auto club = std::make_shared<FranchiseViewModel>();
    club->name = franchiseName;
    franchise->SetCurrent(club);
  }
};

// The whole address is compared as one string, so a field that moves, is missing or is escaped
// differently fails the test.
TEST_F(SupportLinkTest, TheSupportAddressCarriesTheFieldsInOrderEscapedAsUriData) {
  Engine::DeviceFacts::SetDeviceModel("motorola moto g(60)");
  Engine::DeviceFacts::SetOperatingSystem("Android OS 14 / API-34");
  Engine::Application::SetVersion("1.4.2");
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  // A name outside ASCII shows that the escapes are made from UTF-8 bytes: the first letter is C5
  // 81 and becomes %C5%81, while the plain "d" stays as it is.
  SignedIn("Łódź", "Harbor Hawks");
  auto address = Run(Resolve<ISupportURLGetAction>()->ProcessAsync("50% off?"));
  EXPECT_EQ(address,
            "https://support.example.invalid/hc/requests/new?ticket_form_id=1"
            "&tf_18130133404689=in-game_yes&tf_22859591=channel_mobile"
            "&tf_18289699452049=motorola%20moto%20g%2860%29&tf_18198864602897=1.4.2"
            "&tf_18289813304209=ig_device_android&tf_18198822879761=Android%20OS%2014%20%2F%20API-34"
            "&tf_18199724658577=us&tf_9861188015121=Harbor%20Hawks&tf_9861118174609=%C5%81%C3%B3d%C5%BA"
            "&tf_22867176=42&tf_description=50%25%20off%3F");
  // Checked before the further calls below, so it counts the requests of a single link.
  EXPECT_EQ(server.RequestsTo("country").size(), 1u) << "the country code comes from the service";
  // The "&" in the player's text turns into %26. Left as it is, it would end the description and
  // begin another field.
  EXPECT_TRUE(Run(Resolve<ISupportURLGetAction>()->ProcessAsync("a b&c")).ends_with("&tf_description=a%20b%26c"));
  EXPECT_TRUE(Run(Resolve<ISupportURLGetAction>()->ProcessAsync("")).ends_with("&tf_description="));
}

TEST_F(SupportLinkTest, AnUnknownCountryStillBuildsAndAMissingUserOrFranchiseFails) {
  // The container was given this same settings object, so the country action sees the new address
  // without being registered again. Names under .invalid are reserved and never resolve.
  countrySettings->_serviceAddress = "https://geo.example.invalid";
  auto support = Resolve<ISupportURLGetAction>();
  EXPECT_EQ(FailureOf(support->ProcessAsync("help")), "A support request needs the signed-in user and franchise.");
  SignedIn("Ada", "Hawks");
  // Takes away the franchise alone, to show that a user without a franchise is refused too.
  franchise->SetCurrent(nullptr);
  EXPECT_NE(FailureOf(support->ProcessAsync("help")), "");
  SignedIn("Ada", "Hawks");
  auto address = Run(support->ProcessAsync("help"));
  // The "&" on both sides makes sure that ZZ is the whole value of the field.
  EXPECT_NE(address.find("&tf_18199724658577=ZZ&"), std::string::npos) << address;
  EXPECT_TRUE(server.RequestsTo("country").empty()) << "nothing was sent to the .invalid address";
}

TEST_F(SupportLinkTest, FeedbackCarriesTheTextAloneAndTheOsCodeFollowsThePlatform) {
  auto feedback = Resolve<IFeedbackURLGetAction>();
  // No user or franchise was set in this test, so the feedback link does not depend on a signed-in
  // player as the support link does. An empty text still leaves the field in place.
  EXPECT_EQ(Run(feedback->ProcessAsync("")),
            "https://support.example.invalid/hc/requests/new?ticket_form_id=2&tf_description=");
  EXPECT_EQ(Run(feedback->ProcessAsync("Great game!")),
            "https://support.example.invalid/hc/requests/new?ticket_form_id=2&tf_description=Great%20game%21");
  using Engine::RuntimePlatform;
  // The players and the editor are told apart: OSXPlayer counts as a computer, OSXEditor as other.
  // The value 99 stands for a platform the mapping does not list and must end in the fallback.
  const std::vector<std::pair<RuntimePlatform, const char*>> cases = {
      {RuntimePlatform::OSXPlayer, "ig_device_computer"},    {RuntimePlatform::WindowsPlayer, "ig_device_computer"},
      {RuntimePlatform::WebGLPlayer, "ig_device_computer"},  {RuntimePlatform::XboxOne, "ig_device_computer"},
      {RuntimePlatform::IPhonePlayer, "ig_device_ios"},      {RuntimePlatform::Android, "ig_device_android"},
      {RuntimePlatform::LinuxPlayer, "ig_device_other"},     {RuntimePlatform::OSXEditor, "ig_device_other"},
      {RuntimePlatform::tvOS, "ig_device_other"},            {static_cast<RuntimePlatform>(99), "ig_device_other"},
  };
  for (const auto& [platform, code] : cases) EXPECT_EQ(MapPlatformToOSCode(platform), code) << static_cast<int>(platform);
}

}  // namespace
}  // namespace VNT::Account::Testing

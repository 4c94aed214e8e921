// The account actions with their wiring, and the name rules, against the stand-in.
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/logic/UserPreferenceActions.h"
#include "startup/account/logic/validators/NameValidators.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "framework/actions/ValidationException.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Account::Testing {
namespace {

using Tools::ScriptedAnswer;

// Resolves through the interface, as production callers do, then downcasts so that a test can read
// the validators and handlers of the concrete class. The result is null when the container holds
// another implementation, so check it before use.
template <class TImplementation, class TInterface, class TFixture>
std::shared_ptr<TImplementation> ActionOf(TFixture& fixture) {
  // The fixture's type is a template parameter here, so the word template is needed for the
  // compiler to read Resolve<TInterface> as a template call.
  return std::dynamic_pointer_cast<TImplementation>(fixture.template Resolve<TInterface>());
}

// Starts signed out and without an account. A test that needs one calls CreateAccount itself, so
// tests of creation and of the name rules can begin from the bare state.
class AccountLogicTest : public AccountFixture {
 public:
  // Signs in and creates the user and franchise through the actions.
  void CreateAccount(const std::string& user = "Ada", const std::string& franchise = "Hawks") {
    // The order is fixed by the data: the API client needs its sign-in first, and the franchise
    // needs the id of the user just created. An ASSERT that fails in here leaves only this helper,
    // and the calling test goes on.
    SignIn();
    auto created = Run(Resolve<IUserCreateAction>()->ProcessAsync(user));
    ASSERT_TRUE(created);
    Run(Resolve<IFranchiseCreateAction>()->ProcessAsync({.userId = created->id, .name = franchise, .styleId = 0}));
    // Set-up traffic and messages are dropped, so a test can compare whole lists of requests and
    // messages against what its own steps caused.
    server.ClearRecord();
    recorder->heard.clear();
  }
};

// Checks which rules and handlers the registrators attached. A validator that is added, dropped or
// moved fails here, even if no name rule changes its verdict.
TEST_F(AccountLogicTest, TheRegistratorsWireValidatorsAndHandlersInTheirOrder) {
  auto franchiseCreate = ActionOf<FranchiseCreateAction, IFranchiseCreateAction>(*this);
  auto franchiseRename = ActionOf<FranchiseChangeNameAction, IFranchiseChangeNameAction>(*this);
  auto userCreate = ActionOf<UserCreateAction, IUserCreateAction>(*this);
  auto userRename = ActionOf<UserChangeNameAction, IUserChangeNameAction>(*this);
  auto userDelete = ActionOf<UserDeleteAction, IUserDeleteAction>(*this);
  // Each cast may have given null, and the lists are read through these pointers below, so the
  // test has to stop here if one is missing.
  ASSERT_TRUE(franchiseCreate && franchiseRename && userCreate && userRename && userDelete);
  // Applying typeid to the dereferenced item gives the type of the object itself, not of the base
  // the list is declared with. That makes the comparison cover both the types and their order.
  auto names = [](const auto& list) {
    std::vector<std::type_index> out;
    for (const auto& item : list) out.emplace_back(typeid(*item));
    return out;
  };
  using Types = std::vector<std::type_index>;
  // Order is part of the contract, because the first rule that fails decides the text the player
  // sees: server check, empty, length, pattern. The two rename lists add the same-name rule at the
  // end, so an ill-formed name is reported as such before it is compared with the current one.
  EXPECT_EQ(names(franchiseCreate->validators),
            (Types{typeid(FranchiseCreateNameAllowedValidator), typeid(FranchiseCreateNameEmptyStringValidator), typeid(FranchiseCreateNameCharacterLengthValidator), typeid(FranchiseCreateNameRegexValidator)}));
  EXPECT_EQ(names(franchiseRename->validators),
            (Types{typeid(FranchiseChangeNameAllowedValidator), typeid(FranchiseChangeNameEmptyStringValidator), typeid(FranchiseChangeNameCharacterLengthValidator), typeid(FranchiseChangeNameRegexValidator), typeid(FranchiseChangeSameNameValidator)}));
  EXPECT_EQ(names(userCreate->validators),
            (Types{typeid(UserCreateNameAllowedValidator), typeid(UserCreateNameEmptyStringValidator), typeid(UserCreateNameCharacterLengthValidator), typeid(UserCreateNameRegexValidator)}));
  EXPECT_EQ(names(userRename->validators),
            (Types{typeid(UserChangeNameAllowedValidator), typeid(UserChangeNameEmptyStringValidator), typeid(UserChangeNameCharacterLengthValidator), typeid(UserChangeNameRegexValidator), typeid(UserChangeSameNameValidator)}));
  EXPECT_EQ(franchiseCreate->handlers.size(), 1u);
  EXPECT_EQ(franchiseRename->handlers.size(), 1u);
  // Only the number is checked here. What the handlers of a creation do, and that the preferences
  // are written before the message goes out, is checked through behaviour in the next test.
  EXPECT_EQ(userCreate->handlers.size(), 2u);
  EXPECT_EQ(userDelete->handlers.size(), 2u);
  EXPECT_EQ(userRename->handlers.size(), 1u);
  auto logoChange = ActionOf<UserLogoChangeAction, IUserLogoChangeAction>(*this);
  // The fixture runs the account registrators alone, so an entry here would mean that this module
  // had attached a handler of its own.
  EXPECT_TRUE(logoChange->handlers.empty())
      << "the league module attaches the logo change's handlers";
  // Singletons: one action object per interface.
  EXPECT_EQ(Resolve<IUserGetCurrentAction>(), Resolve<IUserGetCurrentAction>());
  EXPECT_NE(Resolve<IUserPreferenceGetAction>(), nullptr);
  EXPECT_NE(Resolve<IFranchiseGetByUserAction>(), nullptr);
  EXPECT_NE(Resolve<IUserGetByFranchiseAction>(), nullptr);
}

// The order is observed from inside the message: the recorder's hook runs while UserCreated is
// being delivered, so whatever it finds in the cache and the preferences was stored before
// publishing.
TEST_F(AccountLogicTest, UserCreationStoresTheUserThenWritesTheRegistrationPreferencesThenPublishes) {
  // Freezes the time at 1'700'000'000'000'000 microseconds. With a server offset of 0, the stored
  // timestamp must be that value divided by 1'000'000, which is 1'700'000'000 seconds.
  Engine::ScopedDeviceClock clock(Engine::DateTime::FromUnixMicroseconds(1'700'000'000'000'000, Engine::DateTimeKind::Utc));
  Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);
  server.SetServerTime(std::nullopt);
  SignIn();
  // Starting from 5 makes the later 0 prove a write. The read below uses -1 as its default, so a
  // key that was removed is not mistaken for a reset one.
  prefs->SetInt(kRatingPromptCountPreference, 5);  // an earlier account on this device had raised it
  bool checked = false;
  // The hook captures this test's locals by reference, so it may only be called while the test
  // body runs.
  recorder->onUserCreated = [&] {
    checked = true;
    EXPECT_NE(cache->Get<UserPtr>("User/current"), nullptr);
    EXPECT_TRUE(prefs->GetBool(kRegisteredPreference));
    EXPECT_EQ(prefs->GetLong(kRatingLatestTimestampPreference), 1'700'000'000);
    EXPECT_EQ(prefs->GetInt(kRatingPromptCountPreference, -1), 0);
  };
  auto user = Run(Resolve<IUserCreateAction>()->ProcessAsync("Ada"));
  // Without this flag a message that never arrived would skip the expectations in the hook, and
  // the test would pass without having checked them.
  EXPECT_TRUE(checked);
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"UserCreated Ada"});

  // The franchise is created with the fixed style, whatever the input holds.
  auto franchise = Run(Resolve<IFranchiseCreateAction>()->ProcessAsync({.userId = user->id, .name = "Hawks", .styleId = 9}));
  auto posts = server.RequestsTo("api/v1/user/franchise");
  // Stops before posts[0] is read from an empty list, and also rules out a second creation
  // request.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(BodyOf(posts[0])["logoId"], 2147483646);
  EXPECT_EQ(recorder->heard.back(), "FranchiseCreated Hawks");
  // The lookup by user has to give back what the creation returned.
  EXPECT_EQ(Run(Resolve<IFranchiseGetByUserAction>()->ProcessAsync(user->id)), franchise);
}

// Follows one preference through its saves: unknown name, same value, new value, and a name that
// differs only in case. The record of requests shows which path each save took.
TEST_F(AccountLogicTest, PreferenceSavesCompareNamesAndValuesExactly) {
  CreateAccount();
  auto save = Resolve<IUserPreferenceSaveAction>();
  auto first = Run(save->ProcessAsync({.key = "lang-code", .value = "de"}));
  // The first save has no list to look in, so it loads one with GET, finds no "lang-code" and
  // creates it with POST. The later saves show no GET, because the list is cached by then.
  EXPECT_EQ(Requests(), (std::vector<std::string>{"GET api/v1/user/preferences", "POST api/v1/user/preferences"}));
  server.ClearRecord();
  EXPECT_EQ(Run(save->ProcessAsync({.key = "lang-code", .value = "de"})), first);
  EXPECT_TRUE(server.Requests().empty()) << "the same value: no request, the cached record";
  auto updated = Run(save->ProcessAsync({.key = "lang-code", .value = "pl"}));
  // A known name with a new value updates the existing record, so the path ends in the id from the
  // first save. The unchanged save before it sent nothing, which is why the record needs no
  // clearing in between.
  EXPECT_EQ(Requests(), std::vector<std::string>{"PUT api/v1/user/preferences/" + std::to_string(first->id)});
  EXPECT_EQ(updated->value, "pl");
  server.ClearRecord();
  Run(save->ProcessAsync({.key = "Lang-Code", .value = "pl"}));
  EXPECT_EQ(Requests(), std::vector<std::string>{"POST api/v1/user/preferences"}) << "another letter case is another name";

  auto get = Resolve<IUserPreferenceGetAction>();
  EXPECT_EQ(Run(get->ProcessAsync("lang-code"))->value, "pl");
  // A name that is not stored gives null, not a failure. Both "lang-code" and "Lang-Code" exist at
  // this point, and neither matches "LANG-CODE".
  EXPECT_EQ(Run(get->ProcessAsync("LANG-CODE")), nullptr);
  auto all = Run(Resolve<IUserPreferenceGetAllAction>()->ProcessAsync());
  // The two are "lang-code" and "Lang-Code". The registration preferences written at user creation
  // are kept on the device and do not appear in this list.
  EXPECT_EQ(all->size(), 2u);
  // This compares the pointers of the lists, not their contents. Adding to or removing from the
  // returned list therefore leaves the cached one as it was.
  EXPECT_NE(all, cache->Get<UserPreferenceList>("UserPreference")) << "a new array over the cached records";
}

// The id passed in is the current user's plus 77, so it cannot be the current id, and still the
// cached current user is the one that changes.
TEST_F(AccountLogicTest, TheLogoChangeSendsNothingAndChangesTheCurrentUserWhateverIdItGets) {
  CreateAccount();
  auto current = cache->Get<UserPtr>("User/current");
  auto changed = Run(Resolve<IUserLogoChangeAction>()->ProcessAsync({.userId = current->id + 77, .logoId = 4100}));
  // Pointer equality: the cached object is changed in place, so code that already holds it sees
  // the new logo as well.
  EXPECT_EQ(changed, current);
  EXPECT_EQ(current->logoId, 4100);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(AccountLogicTest, RenamesPublishTheirUpdateAndARefusedOnePublishesNothingAndLeavesTheCache) {
  CreateAccount();
  const auto id = server.AccountId("ada");
  // CreateAccount has left exactly the new franchise to find here; front() needs that list to be
  // cached and not empty.
  auto franchise = cache->Get<FranchiseList>(AccountCacheKeys::UserFranchises(id))->front();
  auto renamed = Run(Resolve<IUserChangeNameAction>()->ProcessAsync({.userId = id, .franchiseId = franchise->id, .name = "Bea"}));
  EXPECT_EQ(renamed->name, "Bea");
  Run(Resolve<IFranchiseChangeNameAction>()->ProcessAsync({.userId = id, .name = "Owls"}));
  EXPECT_EQ(recorder->heard, (std::vector<std::string>{"UserUpdated Bea", "FranchiseUpdated Owls"}));

  recorder->heard.clear();
  // Keeps the cached object, so that the checks below can tell an untouched entry from one
  // replaced by an equal copy.
  auto before = cache->Get<UserPtr>("User/current");
  server.ClearRecord();
  // "x!" breaks two rules: it has 2 units where 3 are needed, and it holds a character the pattern
  // refuses. The length text is expected because that rule runs first.
  EXPECT_EQ(FailureOf(Resolve<IUserChangeNameAction>()->ProcessAsync({.userId = id, .franchiseId = 1, .name = "x!"})),
            Engine::LocalizedString("UserProfile", "NameChange_Input_Validate_User_InvalidCharacterLength_Toast")
                .GetLocalizedString({3, 16}));
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_EQ(cache->Get<UserPtr>("User/current"), before);
  EXPECT_EQ(before->name, "Bea");
  EXPECT_FALSE(cache->TryGet<Orvex::Core::Value>("User/1").has_value());
  EXPECT_TRUE(server.RequestsTo("api/v1/user/name").empty()) << "the rename was not sent";
}

// Goes through the answers the server can give: 202 and 404 must leave the device as it is, 204
// and 200 must wipe it and publish once.
TEST_F(AccountLogicTest, DeletionWipesAndPublishesOnlyWhenTheServerConfirmedIt) {
  CreateAccount();
  // A key the account module does not own. Its presence later tells whether the whole preference
  // store was wiped or nothing at all.
  prefs->SetString("com.quorvane.example", "kept");
  auto remove = Resolve<IUserDeleteAction>();

  // 202 is in the success range but only says the request was accepted, so it must count as not
  // confirmed. With times = 1 the script serves a single request and does not reach the next step.
  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 202, .times = 1});
  EXPECT_EQ(FailureOf(remove->ProcessAsync()), "The server did not confirm the deletion of the account.");
  EXPECT_TRUE(prefs->HasKey("com.quorvane.example")) << "mended: a refused deletion keeps everything";
  EXPECT_TRUE(recorder->heard.empty());
  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 404, .times = 1});
  // FailureOf would keep only the text. Here the exception's type matters, so the task is awaited
  // and its result is read inside the assertion.
  auto missing = Await(remove->ProcessAsync());
  EXPECT_THROW(missing.Result(), Orvex::Core::NotFoundException);
  EXPECT_TRUE(recorder->heard.empty());

  server.Script("DELETE", "api/v1/user", ScriptedAnswer{.status = 204, .contentType = "", .times = 1});
  EXPECT_TRUE(Run(remove->ProcessAsync())) << "204 counts as success";
  EXPECT_FALSE(prefs->HasKey("com.quorvane.example"));
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"UserDeleted"});

  recorder->heard.clear();
  EXPECT_TRUE(Run(remove->ProcessAsync())) << "the stand-in's own 200";
  EXPECT_EQ(recorder->heard, std::vector<std::string>{"UserDeleted"});
}

// ---- name rules ---------------------------------------------------------------------------------

class NameRuleTest : public AccountLogicTest {};

// Two things are shown: the server is asked even about a name the local rules would refuse, and an
// error from that check counts as a refusal.
TEST_F(NameRuleTest, TheServerCheckRunsFirstAndAFailedCheckGivesTheDisallowedText) {
  SignIn();
  auto create = Resolve<IUserCreateAction>();
  // The empty name gets past the server check and then fails the next rule, which is why the text
  // is the one for an empty name and not for a disallowed one.
  EXPECT_EQ(FailureOf(create->ProcessAsync("")), Text("NameChange_Input_Validate_User_EmptyName_Toast"));
  ASSERT_EQ(server.Requests().size(), 1u) << "only the name check was sent";
  EXPECT_EQ(server.Requests()[0].path, "api/v1/user/name/validate");
  EXPECT_EQ(server.Requests()[0].body, R"({"name":""})");

  server.Script("POST", "api/v1/user/name/validate", ScriptedAnswer{.status = 500, .times = 1});
  EXPECT_EQ(FailureOf(create->ProcessAsync("Ada")), Text("NameChange_Input_Validate_User_DisallowedName_Toast"));
  EXPECT_EQ(FailureOf(create->ProcessAsync("Support")), Text("NameChange_Input_Validate_User_DisallowedName_Toast"));
  auto franchise = Resolve<IFranchiseCreateAction>();
  EXPECT_EQ(FailureOf(franchise->ProcessAsync({.userId = 1, .name = "Admin", .styleId = 0})),
            Text("NameChange_Input_Validate_Franchise_DisallowedName_Toast"));
  // Relies on RequestsTo matching the whole path: the name checks recorded above went to a path
  // that begins with this one, and they must not be counted.
  EXPECT_TRUE(server.RequestsTo("api/v1/user").empty()) << "nothing was created";
  EXPECT_TRUE(server.RequestsTo("api/v1/user/franchise").empty());
}

TEST_F(NameRuleTest, LengthAndPatternAreTheFixedRulesMeasuredInUtf16UnitsWithoutTrimming) {
  SignIn();
  // The limits are filled into the text as arguments, so the expected string has to be built with
  // the same 3 and 16.
  const std::string length = Engine::LocalizedString("UserProfile", "NameChange_Input_Validate_User_InvalidCharacterLength_Toast")
                                 .GetLocalizedString({3, 16});
  // Expected and actual text come from the same string table. If a placeholder were lost there,
  // both would still be equal, and only these two checks would notice.
  EXPECT_NE(length.find("3"), std::string::npos);
  EXPECT_NE(length.find("16"), std::string::npos);
  const std::string pattern = Text("NameChange_Input_Validate_User_InvalidRegex_Toast");
  struct Case {
    std::string name;
    std::string failure;  // "" passes
  };
  // Length is decided before the pattern: "a-" breaks both rules and gives the length text. Three
  // spaces pass, as nothing is trimmed. The emoji takes 4 bytes in UTF-8 but 2 units in UTF-16, so
  // "ab" plus emoji is 2 + 2 = 4 and goes on to the pattern, while 15 letters plus emoji is 17 and
  // is too long. Fourteen letters and two accented ones are 16 units, just within the limit.
  const std::vector<Case> cases = {
      {"abc", ""},
      {"ab", length},
      {std::string(16, 'a'), ""},
      {std::string(17, 'a'), length},
      {"   ", ""},
      {" a1 B ", ""},
      {"ab-c", pattern},
      {"ab_c", pattern},
      {"abé", pattern},
      {"a-", length},
      {"abc\n", pattern},
      {"ab\xF0\x9F\x98\x80", pattern},                       // 4 UTF-16 units
      {std::string(15, 'a') + "\xF0\x9F\x98\x80", length},  // 17 units though 16 characters
      {std::string(14, 'a') + "\xC3\xA9\xC3\xA9", pattern},  // 16 units in 18 bytes
  };
  auto create = Resolve<IUserCreateAction>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names that pass go on to the creation request and get this canned user for an answer.
    server.Script("POST", "api/v1/user", ScriptedAnswer{.body = R"({"id":1,"name":"x"})", .times = 1});
    EXPECT_EQ(FailureOf(create->ProcessAsync(c.name)), c.failure);
    // A refused name never sends the creation, so its script is still waiting. Clearing it keeps
    // the scripts from piling up over the cases.
    server.ClearScripts();
  }
  // The literal is split because "a" is a hex digit and would otherwise be read as part of the
  // \xFE escape. The count is 1 + 1 + 1.
  EXPECT_EQ(BaseCharacterLengthValidator::Utf16Length("\xFF\xFE" "a"), 3u) << "ill-formed bytes count one each";
}

// Covers the rename actions and the franchise's creation, whose texts use other keys than those
// for creating a user. The steps build on each other, since a name that passes really is changed.
TEST_F(NameRuleTest, EveryFailureOfEveryActionUsesItsOwnKey) {
  CreateAccount("Ada", "Hawks");
  const auto id = server.AccountId("ada");
  auto userRename = Resolve<IUserChangeNameAction>();
  auto franchiseRename = Resolve<IFranchiseChangeNameAction>();
  auto franchiseCreate = Resolve<IFranchiseCreateAction>();
  EXPECT_EQ(FailureOf(userRename->ProcessAsync({.userId = id, .name = ""})), Text("NameChange_Input_Validate_User_EmptyName_Toast"));
  EXPECT_EQ(FailureOf(userRename->ProcessAsync({.userId = id, .name = "a_b"})), Text("NameChange_Input_Validate_User_InvalidRegex_Toast"));
  EXPECT_EQ(FailureOf(userRename->ProcessAsync({.userId = id, .name = "Ada"})), Text("NameChange_Input_User_Failure_SameName"));
  // The same-name rule compares exactly, so "ADA" differs from "Ada" and the user carries the new
  // spelling from here on.
  EXPECT_EQ(FailureOf(userRename->ProcessAsync({.userId = id, .name = "ADA"})), "") << "another letter case passes";
  EXPECT_EQ(FailureOf(franchiseRename->ProcessAsync({.userId = id, .name = ""})),
            Text("NameChange_Input_Validate_Franchise_EmptyName_Toast"));
  EXPECT_EQ(FailureOf(franchiseRename->ProcessAsync({.userId = id, .name = "ab"})),
            Engine::LocalizedString("UserProfile", "NameChange_Input_Validate_Franchise_InvalidCharacterLength_Toast")
                .GetLocalizedString({3, 16}));
  EXPECT_EQ(FailureOf(franchiseCreate->ProcessAsync({.userId = id, .name = "ab-c"})),
            Text("NameChange_Input_Validate_Franchise_InvalidRegex_Toast"));
  // The franchise rule looks at the current user's first franchise, whatever user id it is given.
  EXPECT_EQ(FailureOf(franchiseRename->ProcessAsync({.userId = 999999, .name = "Hawks"})),
            Text("NameChange_Input_Franchise_Failure_SameName"));
  // Has to come after the check for "Hawks": this rename succeeds, and the franchise no longer has
  // that spelling afterwards.
  EXPECT_EQ(FailureOf(franchiseRename->ProcessAsync({.userId = id, .name = "hawks"})), "");

  // An empty franchise list fails with that list's error instead of a verdict.
  cache->AddOrUpdate(AccountCacheKeys::UserFranchises(id), std::make_shared<std::vector<FranchisePtr>>(),
                     AccountCacheKeys::kLifetime);
  // "Larks" satisfies the rules on emptiness, length and pattern, so validation gets as far as the
  // comparison with the first franchise, and there is none to read.
  EXPECT_EQ(FailureOf(franchiseRename->ProcessAsync({.userId = id, .name = "Larks"})), "Sequence contains no elements");
}

}  // namespace
}  // namespace VNT::Account::Testing

/*
 * Checks the ways to read a setting by name: the get action, the by-key search over the full list,
 * the view model collection and the identifier that resolves itself. The first two go through the
 * settings actions, while the collection holds what the map handler last put in it. Tests
 * therefore set the served settings and active ids before calling Fill. The rest covers failing
 * requests, equality and mapping.
 */
#include <gtest/gtest.h>

#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/BaseSettingCollection.h"
#include "framework/content/settings/BaseSettingNames.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

class SettingsTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    RegisterContent();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }
  // Runs the map handler by hand in place of the preload. The collection is a copy made at this
  // moment, so later changes on the server don't show in it.
  void Fill() {
    SettingViewModelCollectionMapHandler handler(Get<ISettingViewModelCollection>(), Get<IBaseSettingGetAllAction>(),
                                                 Get<ISettingViewModelMapper>());
    Await(handler.HandleAsync());
  }
  BaseSettingPtr ByAction(const std::string& name) { return Await(Get<IBaseSettingGetAction>()->ProcessAsync(name)).Result(); }
  // Searches the list the get-all action returns, so the segmentation has already been applied.
  // The list must not be null, since it is dereferenced.
  BaseSettingPtr ByKey(const std::string& name) {
    auto all = Await(Get<IBaseSettingGetAllAction>()->ProcessAsync()).Result();
    return BaseSettingCollection::GetByKey(*all, name);
  }
  SettingViewModelPtr InCollection(const std::string& name) { return Get<ISettingViewModelCollection>()->GetByIdentifier(name); }
};

TEST_F(SettingsTest, TheLookupsByNameKeepTheirOwnCaseRules) {
  // Two names that differ in case alone, with the lower-case one first, so an exact search and a
  // case-blind search give different ids.
  ServeSettings(R"([{"id": 4, "name": "fitnessreplenishmentduration", "value": 60},
                    {"id": 3, "name": "FitnessReplenishmentDuration", "value": 14400}])");
  Fill();

  EXPECT_EQ(ByAction("FitnessReplenishmentDuration")->id, 3);  // exact, wherever it stands
  EXPECT_EQ(ByAction("FITNESSREPLENISHMENTDURATION"), nullptr);
  EXPECT_EQ(ByKey("FITNESSREPLENISHMENTDURATION")->id, 4);     // ignoring case: the first
  // Even the exact spelling of id 3 finds id 4: the search ignores case and stops at the first
  // match, with no preference for an exact one.
  EXPECT_EQ(ByKey("FitnessReplenishmentDuration")->id, 4);
  // The collection distinguishes case as the action does, so both spellings are kept side by side
  // as separate entries.
  EXPECT_EQ(InCollection("FITNESSREPLENISHMENTDURATION"), nullptr);
  EXPECT_EQ(InCollection("FitnessReplenishmentDuration")->id, 3);
  EXPECT_EQ(InCollection("fitnessreplenishmentduration")->id, 4);
}

TEST_F(SettingsTest, NamesWithANumberReadTheNumberedSetting) {
  Fill();
  SettingIdentifier weekendLeague;
  // The number replaces the placeholder in the name pattern, which gives "MaxFixturesInSeason_4";
  // the result is then looked up like a plain name.
  weekendLeague.identifier = BaseSettingNames::WithNumber(BaseSettingNames::MaxFixturesInSeason, 4);

  EXPECT_EQ(weekendLeague.identifier, "MaxFixturesInSeason_4");
  ASSERT_NE(weekendLeague.GetData(), nullptr);
  EXPECT_EQ(weekendLeague.GetData()->value, 20);
  EXPECT_EQ(ByAction(BaseSettingNames::WithNumber(BaseSettingNames::BalanceReplenishmentMaximum, 1))->value, 5);
  // Each placeholder is replaced, not just the first, and a negative number keeps its sign.
  EXPECT_EQ(BaseSettingNames::WithNumber("{0}_{0}", -12), "-12_-12");
}

TEST_F(SettingsTest, UnlistedSettingsAreAbsentEverywhere) {
  // The data set's ids: MaxFriends is 3, MaxFriendRequests 4.
  server.SetActiveContentIds("coach", R"({"activeIds": {"settings": [3]}})");
  // Has to follow the line above: the collection takes in what the segmentation lets through at
  // this point, here id 3 alone.
  Fill();

  EXPECT_NE(ByAction("MaxFriends"), nullptr);
  EXPECT_EQ(ByAction("MaxFriendRequests"), nullptr);
  EXPECT_EQ(ByKey("MaxFriendRequests"), nullptr);
  EXPECT_EQ(InCollection("MaxFriendRequests"), nullptr);
  // A filtered setting takes no place in the collection, not even as a null entry.
  EXPECT_EQ(Get<ISettingViewModelCollection>()->ViewModels().size(), 1u);
  SettingIdentifier requests;
  requests.identifier = "MaxFriendRequests";
  EXPECT_EQ(requests.GetData(), nullptr);
}

TEST_F(SettingsTest, AFailingSettingsRequestFailsEveryReaderAndThePreloadGroup) {
  // The route answers each request this way, unlike an answer scripted for one time, so the three
  // readers below all meet the failure. The body is plain text, and the error type is still the
  // API's own.
  server.Route("GET", "api/v1/configuration/settings", [](const VNT::Tools::RecordedRequest&) {
    return VNT::Tools::ScriptedAnswer{.status = 500, .body = "down", .contentType = "text/plain"};
  });
  ContentPreloadGroupAction group;
  group.innerActions.push_back(Get<IBaseSettingGetAllAction>());

  EXPECT_THROW(Rethrow(Await(Get<IBaseSettingGetAllAction>()->ProcessAsync())), Core::ApiValidationException);
  EXPECT_THROW(Rethrow(Await(Get<IBaseSettingGetAction>()->ProcessAsync("MaxFriends"))), Core::ApiValidationException);
  // The group passes on the exception of its inner action unchanged, so a failed load can't look
  // like a finished one.
  EXPECT_THROW(Rethrow(Await(group.ProcessAsync())), Core::ApiValidationException);
  // The failure isn't cached, not even as an empty list.
  EXPECT_FALSE(cache->TryGet<BaseSettingList>("BaseSetting"));
}

TEST(BaseSettingRecord, EqualByIdAndMappedMemberForMember) {
  BaseSetting a{.id = 1, .name = "MaxFriends", .value = 50};
  BaseSetting b{.id = 1, .name = "Other", .value = 2};
  // Equality looks at the id alone: name and value differ here, and below the same name and value
  // under another id are unequal.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, (BaseSetting{.id = 2, .name = "MaxFriends", .value = 50}));
  // Equal records must hash alike, or unordered containers would miss them; the hash therefore
  // can't include name or value.
  EXPECT_EQ(std::hash<BaseSetting>{}(a), std::hash<BaseSetting>{}(b));

  SettingViewModelMapper mapper;
  // The null entry maps to null in its own place, so the result keeps the input's size and
  // positions.
  auto mapped = mapper.MapMany({std::make_shared<BaseSetting>(a), nullptr});
  ASSERT_EQ(mapped.size(), 2u);
  EXPECT_EQ(mapped[0]->id, 1);
  EXPECT_EQ(mapped[0]->name, "MaxFriends");
  EXPECT_EQ(mapped[0]->value, 50);
  EXPECT_EQ(mapped[1], nullptr);
}

}  // namespace
}  // namespace Orvex::Content::Testing

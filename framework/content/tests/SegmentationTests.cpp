/*
 * Checks how a player's active content ids filter the settings, and how that segmentation result
 * is fetched, cached and refreshed. Settings are read through their usual action, which applies
 * the result, so a failure to get it fails the settings as well. Both the result and the settings
 * are cached, so a test that changes the active ids must clear the cache or run the refresh action
 * to see the change. Await finishes a task without throwing; Rethrow brings out its failure.
 */
#include <gtest/gtest.h>

#include "framework/content/segmentation/SegmentationResultActions.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "engine/base/Console.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

// A null list and an empty one both give no ids, so this comparison can't tell them apart. The
// entries themselves must not be null, as they are dereferenced unchecked.
std::vector<std::int64_t> IdsOf(const BaseSettingList& settings) {
  std::vector<std::int64_t> ids;
  if (settings)
    for (const auto& setting : *settings) ids.push_back(setting->id);
  return ids;
}

class SegmentationTest : public ContentServerTest {
 protected:
  // The ids are served as 12, 7, 40, sorted neither up nor down, so a result in data order can't
  // be mistaken for a sorted one.
  void SetUp() override {
    ContentServerTest::SetUp();
    RegisterContent();
    ServeSettings(R"([{"id": 12, "name": "A", "value": 1}, {"id": 7, "name": "B", "value": 2},
                      {"id": 40, "name": "C", "value": 3}])");
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return Core::DependencyContainer::Instance().Resolve<T>();
  }
  std::vector<std::int64_t> SettingIds() { return IdsOf(Await(Get<IBaseSettingGetAllAction>()->ProcessAsync()).Result()); }
};

TEST_F(SegmentationTest, SegmentedKindsKeepTheListedIdsInTheDataOrder) {
  struct Case {
    const char* name;
    std::optional<std::string> activeIds;
    std::vector<std::int64_t> expected;
  };
  // The list 40, 12, 99 yields 12, 40: it selects but doesn't sort. A missing, empty or null list
  // for the kind means no filter, so the three settings remain. A list with nothing but unknown
  // ids is a real filter and leaves none.
  const Case cases[] = {
      {"listed ids, in the data's order; unknown ids ignored", R"({"activeIds": {"settings": [40, 12, 99]}})", {12, 40}},
      {"another kind's ids only", R"({"activeIds": {"rewards": [5, 9]}})", {12, 7, 40}},
      {"no active ids", R"({"activeIds": {}})", {12, 7, 40}},
      {"no activeIds member", R"({})", {12, 7, 40}},
      {"an empty list for the kind", R"({"activeIds": {"settings": []}})", {12, 7, 40}},
      {"a null list for the kind", R"({"activeIds": {"settings": null}})", {12, 7, 40}},
      {"only unknown ids", R"({"activeIds": {"settings": [1]}})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.SetActiveContentIds("coach", c.activeIds);
    // Drops the result cached by the previous case; otherwise its ids would still be applied.
    cache->DeleteAll();
    EXPECT_EQ(SettingIds(), c.expected);
  }
}

TEST_F(SegmentationTest, TheResultIsFetchedOnceWithoutAVersionAndServedFromTheCache) {
  server.SetActiveContentIds("coach", R"({"activeIds": {"settings": [7]}})");
  auto first = Await(Get<ISegmentationResultGetAction>()->ProcessAsync()).Result();
  // Two reads of the settings after the direct one make three uses of the segmentation, for which
  // one request is expected below.
  SettingIds();
  SettingIds();

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->activeIds.at("settings"), std::vector<std::int64_t>{7});
  EXPECT_EQ(RequestCount("api/v1/contentids/active"), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/contentids/active").at(0).query, "");
  // The comparison is by pointer: the cache holds the very object the first call returned.
  EXPECT_EQ(cache->Get<SegmentationResultPtr>(SegmentationResultCachedDataSource::GetCacheKey()), first);
}

TEST_F(SegmentationTest, APlayerWithoutASegmentationFailsWithNotFound) {
  // No value here makes the server answer as for a player without a segmentation, unlike "{}",
  // which is a valid result without a filter.
  server.SetActiveContentIds("coach", std::nullopt);
  auto get = Await(Get<ISegmentationResultGetAction>()->ProcessAsync());
  auto settings = Await(Get<IBaseSettingGetAllAction>()->ProcessAsync());

  EXPECT_THROW(Rethrow(get), Core::NotFoundException);
  EXPECT_THROW(Rethrow(settings), Core::NotFoundException);
  // The failure leaves no entry behind that a later read could be served from.
  EXPECT_FALSE(cache->TryGet<SegmentationResultPtr>("SegmentationResult"));
}

TEST_F(SegmentationTest, ARefreshReplacesTheCachedResultOnlyWithAValue) {
  server.SetActiveContentIds("coach", R"({"activeIds": {"settings": [12]}})");
  auto collection = Get<ISettingViewModelCollection>();
  SettingViewModelCollectionMapHandler handler(collection, Get<IBaseSettingGetAllAction>(), Get<ISettingViewModelMapper>());
  // Must run while 12 is the sole active id: the collection is filled with "A" alone, which the
  // checks after the refresh depend on.
  Await(handler.HandleAsync());
  auto refresh = Get<ISegmentationResultRefreshAction>();

  server.SetActiveContentIds("coach", R"({"activeIds": {"settings": [7, 40]}})");
  auto refreshed = Await(refresh->ProcessAsync()).Result();
  EXPECT_EQ(cache->Get<SegmentationResultPtr>("SegmentationResult"), refreshed);
  // The settings follow the new ids although the test did not clear the cache: replacing the
  // cached result is enough.
  EXPECT_EQ(SettingIds(), (std::vector<std::int64_t>{7, 40}));
  // The collection filled at load keeps what it held until the preload group runs again.
  EXPECT_NE(collection->GetByIdentifier("A"), nullptr);
  EXPECT_EQ(collection->GetByIdentifier("B"), nullptr);

  // An answer with no value, and a failure, leave the cached result as it was.
  server.Script("GET", "api/v1/contentids/active", {.status = 204, .times = 1});
  // A 204 completes with null. Storing that null would lose the ids 7 and 40, so the cached result
  // has to survive it.
  EXPECT_EQ(Await(refresh->ProcessAsync()).Result(), nullptr);
  server.SetActiveContentIds("coach", std::nullopt);
  EXPECT_THROW(Rethrow(Await(refresh->ProcessAsync())), Core::NotFoundException);
  // Still the same object after both the empty answer and the failure.
  EXPECT_EQ(cache->Get<SegmentationResultPtr>("SegmentationResult"), refreshed);
  EXPECT_EQ(SettingIds(), (std::vector<std::int64_t>{7, 40}));
}

// When a live event starts or ends the refresh runs unawaited: its failure reaches only the error
// log, and the cached result stays.
TEST_F(SegmentationTest, AnUnawaitedRefreshFailsOnlyIntoTheErrorLog) {
  // Puts a good result in the cache first, so there is something the failed refresh could have
  // damaged.
  auto cached = Await(Get<ISegmentationResultGetAction>()->ProcessAsync()).Result();
  server.SetActiveContentIds("coach", std::nullopt);
  // Capturing has to start before the refresh does, or the failure could be logged unseen.
  Engine::ConsoleCapture console;
  auto refresh = Get<ISegmentationResultRefreshAction>()->ProcessAsync();
  refresh.Forget();
  // Lets the forgotten task run to its end, so the log is complete when it is read; the failure
  // isn't rethrown here.
  Await(refresh);

  // Passes when at least one of the two log types received text, so the test doesn't fix which one
  // is used.
  EXPECT_FALSE(console.Texts(Engine::LogType::Error).empty() && console.Texts(Engine::LogType::Exception).empty());
  EXPECT_EQ(cache->Get<SegmentationResultPtr>("SegmentationResult"), cached);
}

}  // namespace
}  // namespace Orvex::Content::Testing

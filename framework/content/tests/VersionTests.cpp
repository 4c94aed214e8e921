/*
 * Exercises how content requests obtain the content version: a settings or tags request first
 * reads the version through the cache, fetches it when the cache has none, and then carries it as
 * the "version" query value. Each test scripts answers on the fixture's server, runs data sources
 * resolved from the container, and judges the outcome by the requests the server recorded and by
 * what the cache holds. Cache and request log are shared by all calls within a test, so the order
 * of calls decides the expected counts.
 */
#include <gtest/gtest.h>

#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/core/ContentVersionMissingException.h"
#include "framework/content/core/TagGetAllAction.h"
#include "framework/content/core/VersionDataSource.h"
#include "framework/content/core/VersionGetAction.h"
#include "framework/content/settings/BaseSettingActions.h"
#include "framework/content/settings/SettingViewModelCollectionMapHandler.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/content/tests/ContentTestSupport.h"

namespace Orvex::Content::Testing {
namespace {

using VNT::Tools::ScriptedAnswer;

class VersionTest : public ContentServerTest {
 protected:
  void SetUp() override {
    // The accessors below resolve from the container at each call, so they work only once this
    // set-up has registered the content services.
    ContentServerTest::SetUp();
    RegisterContent();
  }
  std::shared_ptr<IBaseSettingDataSource> Settings() { return Core::DependencyContainer::Instance().Resolve<IBaseSettingDataSource>(); }
  std::shared_ptr<ITagDataSource> Tags() { return Core::DependencyContainer::Instance().Resolve<ITagDataSource>(); }
};

TEST_F(VersionTest, ContentRequestsOfOneSessionShareOneVersionRequestAndNameIt) {
  auto settings = Await(Settings()->GetAllAsync()).Result();
  auto tags = Await(Tags()->GetAllAsync()).Result();

  // Stops the test on a null list, because the next lines dereference both pointers.
  ASSERT_TRUE(settings && tags);
  EXPECT_FALSE(settings->empty());
  EXPECT_FALSE(tags->empty());
  EXPECT_EQ(RequestCount("api/v1/version"), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/configuration/settings").at(0).query, "version=2026.12.4");
  EXPECT_EQ(server.RequestsTo("api/v2/content/tags").at(0).query, "version=2026.12.4");
  // The version request itself carries no version.
  EXPECT_EQ(server.RequestsTo("api/v1/version").at(0).query, "");
  EXPECT_EQ(cache->Get<VersionPtr>(VersionCachedDataSource::GetCacheKey())->id, "2026.12.4");
}

// The second settings call has to go out twice over: with the cache emptied, neither the settings
// list nor the version is there to answer it, so the newly scripted id must show up in the second
// query.
TEST_F(VersionTest, AnEmptiedCacheAsksForTheVersionAgain) {
  Await(Settings()->GetAllAsync());
  cache->DeleteAll();  // a session restart
  server.Script("GET", "api/v1/version", {.body = R"({"id": "2026.12.5"})"});
  Await(Settings()->GetAllAsync());

  EXPECT_EQ(RequestCount("api/v1/version"), 2u);
  EXPECT_EQ(server.RequestsTo("api/v1/configuration/settings").at(1).query, "version=2026.12.5");
}

TEST_F(VersionTest, AVersionWithNoValueSendsNoContentRequestAndCachesNothing) {
  // The 404 is served once only, which lets the later call in this test get the server's normal
  // version answer.
  server.Script("GET", "api/v1/version", {.status = 404, .times = 1});
  auto failed = Await(Settings()->GetAllAsync());

  // Await hands back the failed task without throwing; Rethrow raises the stored failure, so only
  // that call belongs inside the expectation.
  EXPECT_THROW(Rethrow(failed), ContentVersionMissingException);
  EXPECT_EQ(RequestCount("api/v1/configuration/settings"), 0u);
  EXPECT_FALSE(cache->TryGet<VersionPtr>(VersionCachedDataSource::GetCacheKey()));
  EXPECT_FALSE(cache->TryGet<BaseSettingList>(BaseSettingCachedDataSource::GetCacheKey()));

  // The next request asks for the version again.
  auto settings = Await(Settings()->GetAllAsync());
  EXPECT_NE(settings.Result(), nullptr);
  EXPECT_EQ(RequestCount("api/v1/version"), 2u);
  EXPECT_EQ(RequestCount("api/v1/configuration/settings"), 1u);
}

// Unlike a 404, which counts as a version with no value, a 500 is a failure of its own: the caller
// sees the version request's ApiValidationException rather than ContentVersionMissingException,
// and the tags request is never sent.
TEST_F(VersionTest, AFailingVersionRequestFailsTheContentRequestUnchanged) {
  server.Script("GET", "api/v1/version", {.status = 500, .body = "down", .contentType = "text/plain", .times = 1});
  auto failed = Await(Tags()->GetAllAsync());

  EXPECT_THROW(Rethrow(failed), Core::ApiValidationException);
  EXPECT_EQ(RequestCount("api/v2/content/tags"), 0u);
  EXPECT_FALSE(cache->TryGet<ContentList<Tag>>(TagCachedDataSource::GetCacheKey()));
}

TEST_F(VersionTest, AContentListAnsweredWithNoValueIsNotCachedAndAskedForAgain) {
  server.Script("GET", "api/v2/content/tags", {.status = 404, .times = 1});
  EXPECT_EQ(Await(Tags()->GetAllAsync()).Result(), nullptr);
  EXPECT_NE(Await(Tags()->GetAllAsync()).Result(), nullptr);
  EXPECT_EQ(RequestCount("api/v2/content/tags"), 2u);
  // The missing tag list does not disturb the cached version, so the repeated tags request reuses
  // it.
  EXPECT_EQ(RequestCount("api/v1/version"), 1u);
}

// Letters, digits and "-", "_", ".", "~" stay as they are; other characters are escaped byte by
// byte. In "2025.3 r&d" the space becomes %20 and "&" becomes %26, which keeps the "&" from
// starting a second query parameter. An accented letter of two UTF-8 bytes gives two escapes.
TEST_F(VersionTest, TheVersionIdGoesAsAnEscapedQueryValue) {
  struct Case {
    const char* id;
    const char* query;
  };
  const Case cases[] = {
      {"7", "version=7"},
      {"2025.3-rc_1~x", "version=2025.3-rc_1~x"},
      {"2025.3 r&d", "version=2025.3%20r%26d"},
      {"a/b?c=d#e+f", "version=a%2Fb%3Fc%3Dd%23e%2Bf"},
      {"\xC3\xA9t\xC3\xA9", "version=%C3%A9t%C3%A9"},
      {"", "version="},
  };
  for (const auto& c : cases) {
    // Names the id in the failure output, since all cases share one expectation.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(VersionedPath("api/v2/content/packs", c.id), std::string("api/v2/content/packs?") + c.query);
  }
  // And as it reaches the server.
  server.Script("GET", "api/v1/version", {.body = R"({"id": "2025.3 r&d"})"});
  Await(Tags()->GetAllAsync());
  EXPECT_EQ(server.RequestsTo("api/v2/content/tags").at(0).query, "version=2025.3%20r%26d");
}

TEST_F(VersionTest, SimultaneousFirstRequestsAreNotMergedAndTheLastVersionStays) {
  server.Script("GET", "api/v1/version", {.body = R"({"id": "first"})", .delay = std::chrono::milliseconds(50), .times = 1});
  server.Script("GET", "api/v1/version", {.body = R"({"id": "second"})", .delay = std::chrono::milliseconds(200), .times = 1});
  // Both calls start before either is awaited, so neither finds a cached version and each sends
  // its own request. The answers come after 50 ms and 200 ms; the later one replaces the earlier
  // entry, leaving "second" in the cache.
  auto settings = Settings()->GetAllAsync();
  auto tags = Tags()->GetAllAsync();
  Await(settings);
  Await(tags);

  EXPECT_EQ(RequestCount("api/v1/version"), 2u);
  EXPECT_EQ(cache->Get<VersionPtr>("Version")->id, "second");
}

// Every module's version pair reads the one "Version" entry; the content core's instance is the
// singleton later registrators resolve.
TEST_F(VersionTest, VersionPairsShareTheCacheKeyAndTheCoreOwnsTheSingleton) {
  // This pair is built by hand outside the container and has only the client and cache in common
  // with the registered one. A single version request in total therefore shows that both read the
  // same cache entry.
  auto ownPair = std::make_shared<VersionCachedDataSource>(std::make_shared<VersionDataSource>(client), cache);
  auto first = Await(ownPair->GetAsync()).Result();
  auto action = Core::DependencyContainer::Instance().Resolve<IVersionGetAction>();
  auto second = Await(action->ProcessAsync()).Result();
  Await(Settings()->GetAllAsync());

  EXPECT_EQ(first, second);  // the very cached object
  EXPECT_EQ(RequestCount("api/v1/version"), 1u);

  auto& container = Core::DependencyContainer::Instance();
  auto resolvedByRewards = container.Resolve<IVersionDataSource>();
  EXPECT_EQ(resolvedByRewards, container.Resolve<IVersionDataSource>());
  // The cast checks that the container hands out the caching wrapper, not the bare data source
  // that would send a request on each call.
  EXPECT_NE(std::dynamic_pointer_cast<VersionCachedDataSource>(resolvedByRewards), nullptr);
  EXPECT_EQ(container.Resolve<ITagGetAllAction>(), container.Resolve<ITagGetAllAction>());
  EXPECT_EQ(container.Resolve<IVersionGetAction>(), container.Resolve<IVersionGetAction>());
}

// The load's "Content" step, in the application's order: version, segmentation, then the content
// preload group with its settings member and map handler.
TEST_F(VersionTest, TheLoadStepTakesVersionSegmentationThenFillsTheCollections) {
  auto& container = Core::DependencyContainer::Instance();
  // Singleton scope matters here: the member and handler added to the instance resolved next must
  // be present when the group is resolved again to run.
  container.Register<IContentPreloadGroup, ContentPreloadGroupAction>(Core::DependencyScope::Singleton);
  auto group = std::dynamic_pointer_cast<ContentPreloadGroupAction>(container.Resolve<IContentPreloadGroup>());
  ASSERT_NE(group, nullptr);
  group->innerActions.push_back(container.Resolve<IBaseSettingGetAllAction>());
  group->handlers.push_back(std::make_shared<SettingViewModelCollectionMapHandler>(
      container.Resolve<ISettingViewModelCollection>(), container.Resolve<IBaseSettingGetAllAction>(),
      container.Resolve<ISettingViewModelMapper>()));

  // Awaiting the version before the other steps puts it in the cache, so the preload's settings
  // request finds it there.
  auto version = Await(container.Resolve<IVersionGetAction>()->ProcessAsync());
  auto segmentation = Await(container.Resolve<ISegmentationResultGetAction>()->ProcessAsync());
  auto preload = Await(container.Resolve<IContentPreloadGroup>()->ProcessAsync());

  ASSERT_TRUE(preload.IsCompletedSuccessfully());
  EXPECT_EQ(version.Result()->id, "2026.12.4");
  EXPECT_NE(segmentation.Result(), nullptr);
  auto maxFriends = container.Resolve<ISettingViewModelCollection>()->GetByIdentifier("MaxFriends");
  ASSERT_NE(maxFriends, nullptr);
  EXPECT_EQ(maxFriends->value, 50);
  std::vector<std::string> order;
  for (const auto& request : server.Requests()) order.push_back(request.path);
  // Comparing the whole list checks the order and also that no step sent an extra or repeated
  // request.
  EXPECT_EQ(order, (std::vector<std::string>{"api/v1/version", "api/v1/contentids/active", "api/v1/configuration/settings"}));
}

}  // namespace
}  // namespace Orvex::Content::Testing

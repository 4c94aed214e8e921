/*
 * Drives the consumable actions against a scripted HTTP server and judges each call by three
 * traces: the shared log, the cached owned list and the requests that arrived. The fixture
 * subscribes to the created and deleted messages and installs a recording handler for type 6, and
 * these write to one log, so comparing the whole vector also checks the order of events. Tests
 * that need a cached list load it through Owned() first, since adding or deleting without one
 * stores nothing. The last test covers the consumable content, which is fetched once under the
 * content version and then searched by id.
 */
#include <gtest/gtest.h>

#include "framework/content/consumables/ConsumableActions.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/api/ApiExceptions.h"

namespace Orvex::Content::Testing {
namespace {

// An apply handler that logs "handler:<owner>:<unit>:<subject>:<result>".
class RecordingApplyHandler : public Actions::ScriptableActionInputVoid<UserConsumableApplyHandlerInput>,
                              public IUserConsumableApplyHandler {
 public:
  // The vector is borrowed, not owned: the handler is stored in the apply table and writes through
  // this pointer on each apply, so the log must outlive it.
  explicit RecordingApplyHandler(std::vector<std::string>* log) : log_(log) {}

 protected:
  Engine::Task<void> GenerateOutputAsync(UserConsumableApplyHandlerInput input) override {
    // Owner 9 applying unit 717 to subject 35 with result 1 gives "handler:9:717:35:1". The
    // consumable is dereferenced, so the input must carry one.
    log_->push_back("handler:" + std::to_string(input.ownerId) + ":" + std::to_string(input.consumable->id) + ":" +
                    std::to_string(input.subjectId) + ":" + std::to_string(input.result));
    return Engine::CompletedTask();
  }

 private:
  std::vector<std::string>* log_;
};

class ConsumablesTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    // The lambda supplies the part after the label, so removing unit 717 logs "deleted:717".
    Listen<UserConsumableDeletedMessage>("deleted", [](const auto& m) { return std::to_string(m.consumable->id); });
    Listen<UserConsumableCreatedMessage>("created", [](const auto& m) { return std::to_string(m.consumable->id); });
    Get<UserConsumableApplyHandlerTable>()->AddAction(6, std::make_shared<RecordingApplyHandler>(&log));
  }
  // Reads through the get-all action, which also leaves the list in the cache for the later calls.
  UserConsumableList Owned() { return Await(Get<IUserConsumableGetAllAction>()->ProcessAsync()).Result(); }
  // The input order is owner, unit, subject. The task comes back completed but perhaps failed, so
  // callers check its state or rethrow its failure.
  Engine::Task<std::int64_t> ApplyById(std::int64_t unit, std::int64_t subject = 35) {
    return Await(Get<IUserConsumableApplyByIdAction>()->ProcessAsync({9, unit, subject}));
  }
  // Looks at the cache alone and sends no request, so it shows what the actions stored.
  UserConsumableList Cached() { return cache->Get<UserConsumableList>("UserConsumable"); }
};

TEST_F(ConsumablesTest, ApplyingSendsTheSubjectThenRemovesAnnouncesAndRunsTheTypesHandler) {
  server.SetInventory("coach", R"({"consumables": [{"id": 717, "baseId": 11, "type": 6, "value": 1},
                                                   {"id": 718, "baseId": 11, "type": 6, "value": 1}]})");
  // Holding the list from before the apply lets the check below tell a replaced list from one
  // edited in place.
  auto snapshot = Owned();
  auto apply = ApplyById(717);

  ASSERT_TRUE(apply.IsCompletedSuccessfully());
  EXPECT_EQ(apply.Result(), 1);
  auto sent = server.RequestsTo("api/v2/user/consumables/717/apply");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "PUT");
  // The unit id travels in the path and the subject in the body. Comparing parsed JSON keeps the
  // check independent of spacing.
  EXPECT_EQ(nlohmann::json::parse(sent[0].body), nlohmann::json({{"subjectId", 35}}));
  EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
  // The removal is announced before the handler runs, and the handler's last field is the same 1
  // that the apply returned.
  EXPECT_EQ(log, (std::vector<std::string>{"deleted:717", "handler:9:717:35:1"}));
  EXPECT_EQ(IdsOf(Cached()), std::vector<std::int64_t>{718});
  EXPECT_EQ(IdsOf(snapshot), (std::vector<std::int64_t>{717, 718}));  // a snapshot stays as it was
  EXPECT_EQ(IdsIn("consumables"), std::vector<std::int64_t>{718});
  EXPECT_EQ(RequestCount("api/v2/user/consumables"), 1u);  // the owned list is read once
}

TEST_F(ConsumablesTest, ATypeWithoutAHandlerIsAppliedAndRemovedWithoutOne) {
  // The account's duel ticket; the stand-in plays a duel only against a friend, which this account
  // has none of, so the server's success is scripted: what is under test is the client's side.
  server.Script("PUT", "api/v2/user/consumables/303/apply", {.body = "6501", .times = 1});
  // Nothing is cached at this point, so the apply loads the owned list itself; the cache check
  // below finds the four remaining ids.
  auto apply = ApplyById(303, 12);

  ASSERT_TRUE(apply.IsCompletedSuccessfully());
  EXPECT_EQ(log, std::vector<std::string>{"deleted:303"});
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 801, 802}));
}

TEST_F(ConsumablesTest, ARefusedApplyOrAnUnknownUnitChangesNothing) {
  server.Script("PUT", "api/v2/user/consumables/301/apply", {.status = 400, .body = R"({"code":"fixture-notpending"})"});
  // Awaiting a failed task does not throw here; the exception appears when Rethrow asks for the
  // result.
  auto refused = ApplyById(301);
  EXPECT_THROW(Rethrow(refused), Core::ApiValidationException);
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 303, 801, 802}));

  server.ClearRecord();
  // Id 999 is not in the owned list, so the call fails on the client and no PUT goes out.
  auto unknown = ApplyById(999);
  EXPECT_THROW(Rethrow(unknown), Engine::InvalidOperationException);
  EXPECT_TRUE(server.RequestsTo("api/v2/user/consumables/999/apply").empty());
  // One check covers both halves: neither the refused nor the unknown unit was announced or
  // handled.
  EXPECT_TRUE(log.empty());
}

// A grant delivered again (a store purchase redelivered after a restart, once the data load has
// read the server's list that already holds it) adds nothing: an owned id is one unit.
TEST_F(ConsumablesTest, AddAppendsOncePerOwnedIdAndDeleteRemovesOnlyTheFirstEqualUnit) {
  // The list has to be cached first, because an add without one stores nothing.
  Owned();
  // Each call builds a new object, so the matches below cannot rest on pointer identity.
  auto unit = [](std::int64_t id) { return std::make_shared<UserConsumable>(UserConsumable{id, 11, 6, 1}); };
  Await(Get<IUserConsumableAddAction>()->ProcessAsync(unit(301)));  // its id is listed already
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 303, 801, 802}));
  Await(Get<IUserConsumableAddAction>()->ProcessAsync(unit(901)));
  Await(Get<IUserConsumableAddAction>()->ProcessAsync(unit(901)));
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 303, 801, 802, 901}));

  auto removed = Await(Get<IUserConsumableDeleteAction>()->ProcessAsync(unit(901))).Result();
  EXPECT_EQ(removed->id, 901);
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 303, 801, 802}));
  Await(Get<IUserConsumableDeleteAction>()->ProcessAsync(unit(555)));  // none equal: announced all the same
  EXPECT_EQ(IdsOf(Cached()), (std::vector<std::int64_t>{301, 302, 303, 801, 802}));
  // Announcements follow the calls, not the changes: five calls give five entries, though just one
  // add and one delete altered the list.
  EXPECT_EQ(log, (std::vector<std::string>{"created:301", "created:901", "created:901", "deleted:901", "deleted:555"}));
}

TEST_F(ConsumablesTest, WithNoOwnedListCachedAddAndDeleteStoreNothingAndStillAnnounce) {
  auto unit = std::make_shared<UserConsumable>(UserConsumable{5, 11, 6, 1});
  auto added = Await(Get<IUserConsumableAddAction>()->ProcessAsync(unit));
  auto deleted = Await(Get<IUserConsumableDeleteAction>()->ProcessAsync(unit));

  EXPECT_TRUE(added.IsCompletedSuccessfully());
  EXPECT_TRUE(deleted.IsCompletedSuccessfully());
  // A list holding just unit 5 would pass for the complete owned list and keep the server's five
  // units from being read.
  EXPECT_FALSE(cache->TryGet<UserConsumableList>("UserConsumable"));
  EXPECT_EQ(log, (std::vector<std::string>{"created:5", "deleted:5"}));
  EXPECT_EQ(IdsOf(Owned()), (std::vector<std::int64_t>{301, 302, 303, 801, 802}));  // the next read is the server's
}

TEST_F(ConsumablesTest, ContentIsFetchedUnderTheVersionAndLookedUpById) {
  auto found = Await(Get<IConsumableGetAction>()->ProcessAsync(13)).Result();
  // An id that the content lacks gives a null result rather than a failure, and both lookups share
  // one request.
  auto missing = Await(Get<IConsumableGetAction>()->ProcessAsync(99)).Result();

  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->value, 3600);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(RequestCount("api/v2/content/consumables"), 1u);
  EXPECT_EQ(server.RequestsTo("api/v2/content/consumables").at(0).query, "version=2026.12.4");
}

}  // namespace
}  // namespace Orvex::Content::Testing

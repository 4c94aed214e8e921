/*
 * Tests how entity references are assigned and presented, and how the records behind them compare,
 * decode and cache. Assignment picks a step by the reference's type, runs it, announces the
 * reference and then moves on, while steps and listeners write to one log whose order is checked.
 * The router works on whole batches: it announces a start and an end around each one and queues
 * whatever arrives while its handling flag is set. A subclass exposes that flag and the queue, so
 * the tests can hold the router busy without a real presentation.
 */
#include <gtest/gtest.h>

#include "engine/json/Adapter.h"
#include "engine/json/JsonException.h"
#include "framework/content/entities/BehaviourDataSource.h"
#include "framework/content/entities/UserEntityReferenceRouter.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/api/ApiDecode.h"

namespace Orvex::Content::Testing {
namespace {

class EntitiesTest : public InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    // Logs the reference's id, so "assigned:1" belongs to Reference(1, ...).
    Listen<UserEntityReferenceAssignedMessage>("assigned", [](const auto& m) { return std::to_string(m.reference->id); });
  }
  // Moves the list into shared ownership for the action and returns the completed task, which may
  // hold a failure. The owner is handed on to each step.
  Engine::Task<void> Assign(std::vector<UserEntityReferencePtr> references, std::int64_t owner = 35) {
    return Await(Get<IUserEntityReferencesAssignAction>()->ProcessAsync(
        {std::make_shared<std::vector<UserEntityReferencePtr>>(std::move(references)), owner}));
  }
};

TEST_F(EntitiesTest, StepsRunOneAtATimeInListOrderAndEachIsAnnouncedBeforeTheNext) {
  RecordSteps({15, 16});
  // The second argument is the type that selects the step. Type 9 has none, so reference 2 leaves
  // no trace in the log.
  auto run = Assign({Reference(1, 15), Reference(2, 9), Reference(3, 16), Reference(4, 15)});

  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (std::vector<std::string>{"step15:1", "assigned:1", "step16:3", "assigned:3", "step15:4", "assigned:4"}));
}

TEST_F(EntitiesTest, TheFirstFailingStepEndsTheRunWithItsOwnFailure) {
  // The step logs its entry before the predicate fails it, which is why "step15:1" still appears
  // below.
  RecordSteps({15, 16}, [](const auto& input) { return input.reference->id == 1; });
  auto run = Assign({Reference(1, 15), Reference(2, 16)});

  EXPECT_THROW(Rethrow(run), std::runtime_error);
  EXPECT_EQ(log, std::vector<std::string>{"step15:1"});  // nothing announced, the second never ran

  log.clear();
  RecordSteps({3}, [](const auto& input) { return input.reference->id == 8; });
  // A failure midway undoes nothing: 7 stays assigned and announced, 8 is attempted but not
  // announced, and 9 is not reached.
  EXPECT_THROW(Rethrow(Assign({Reference(7, 3), Reference(8, 3), Reference(9, 3)})), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"step3:7", "assigned:7", "step3:8"}));
}

TEST_F(EntitiesTest, ReferencesWithoutAStepAreSkippedAndDuplicatesAssignedTwice) {
  RecordSteps({2, 3});
  EXPECT_TRUE(Assign({}).IsCompletedSuccessfully());
  // A list in which no reference has a step completes successfully rather than failing.
  EXPECT_TRUE(Assign({Reference(1, 4), Reference(2, 8)}).IsCompletedSuccessfully());
  EXPECT_TRUE(log.empty());

  auto same = Reference(5, 3);
  // The same pointer is passed twice and not merged, so its step runs and is announced twice. The
  // reference of type 4 in between is skipped.
  Assign({Reference(4, 2), Reference(9, 4), same, same}, 77);
  EXPECT_EQ(log, (std::vector<std::string>{"step2:4", "assigned:4", "step3:5", "assigned:5", "step3:5", "assigned:5"}));
  auto table = Get<UserEntityReferenceAssignTable>();
  // Each type has its own recorder, so step 3 holds two owners and the call to step 2 is not among
  // them.
  EXPECT_EQ(std::dynamic_pointer_cast<RecordingStep>(table->GetAction(3))->owners, (std::vector<std::int64_t>{77, 77}));
  // The table holds one step per type and refuses a second instead of replacing the first.
  EXPECT_THROW(table->AddAction(3, std::make_shared<RecordingStep>(&log)), Engine::ArgumentException);
}

TEST_F(EntitiesTest, RecordsCompareByEveryMemberAndBehaviourPropertiesByIdentity) {
  const char* json = R"({"id": 4, "name": "Gold", "properties": [{"propertyId": 5, "name": "Quality", "value": "3"}]})";
  auto a = Core::DecodeJsonAs<BehaviourPtr>(json);
  auto b = Core::DecodeJsonAs<BehaviourPtr>(json);
  // The copy shares the property array with its source, so it compares equal, while decoding the
  // same text twice gives two arrays.
  Behaviour copy = *a;

  EXPECT_EQ(copy, *a);
  EXPECT_NE(*a, *b);  // equal values, two arrays
  EXPECT_EQ(a->properties->at(0), b->properties->at(0));

  auto reference = Core::DecodeJsonAs<UserEntityReferencePtr>(
      R"({"id": 501, "entity": {"id": 77, "name": "StarterPack", "typeId": 1, "behaviour": null}, "behaviour": null})");
  UserEntityReference other = *reference;
  EXPECT_EQ(other, *reference);
  other.entity = std::make_shared<EntityReference>(*reference->entity);
  EXPECT_EQ(other, *reference);  // the entity compares by value
  // The entity was replaced by a separate object above. Otherwise this write would reach the
  // original too, and the two would still be equal.
  other.entity->typeId = 2;
  EXPECT_NE(other, *reference);
  EXPECT_EQ(reference->behaviour, nullptr);

  EXPECT_EQ(Behaviour::none()->id, 0);
  EXPECT_TRUE(Behaviour::none()->name.empty());
  EXPECT_TRUE(Behaviour::none()->properties->empty());
  // Compares what two calls return, so both must hand back the same instance.
  EXPECT_EQ(Behaviour::none(), Behaviour::none());
  EXPECT_EQ(PropertyIdentifierConstants::Rarity, 3);
  EXPECT_EQ(PropertyIdentifierConstants::IsUnsellable, 30);
  EXPECT_EQ(PropertyIdentifierConstants::SellMaxPrice, 47);
  EXPECT_EQ(PropertyIdentifierConstants::CaptainSlotIndex, 51);
  // An id given as a string is rejected, not converted to a number.
  EXPECT_THROW(Core::DecodeJsonAs<UserEntityReferencePtr>(R"({"id": "501"})"), Engine::Json::JsonException);
}

TEST_F(EntitiesTest, BehavioursAreFetchedUnderTheVersionOnceAndCached) {
  auto first = Await(Get<IBehaviourGetAllAction>()->ProcessAsync()).Result();
  auto second = Await(Get<IBehaviourGetAllAction>()->ProcessAsync()).Result();

  ASSERT_NE(first, nullptr);
  EXPECT_EQ(IdsOf(first), (std::vector<std::int64_t>{1, 2}));
  // Both calls give the same list object, so the second was answered from the cache.
  EXPECT_EQ(first, second);
  ASSERT_EQ(RequestCount("api/v1/content/behaviours"), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/content/behaviours").at(0).query, "version=2026.12.4");
  EXPECT_EQ(cache->Get<BehaviourList>("Behaviour"), first);
  EXPECT_EQ(first->at(1)->properties->at(1).value, "2");
}

// A router that records each batch it presents; its flag is the test's to set.
class HeldRouter : public UserEntityReferenceRouter {
 public:
  // The base gets null as its first argument, and the override below takes over the presenting.
  explicit HeldRouter(std::shared_ptr<Core::IMessageBus> bus) : UserEntityReferenceRouter(nullptr, std::move(bus)) {}
  std::vector<std::vector<std::int64_t>> batches;
  bool fail = false;
  // While the flag is on, RouteAsync queues its references instead of presenting them.
  void SetHandling(bool on) { _isHandling = on; }
  void Check() { CheckQueue(); }
  std::size_t Queued() const { return _queue.size(); }

 protected:
  // Ids are noted before the failure branch, so a failed batch is recorded too. The failure
  // travels inside the returned task and is not thrown.
  Engine::Task<void> HandleEntityReferences(std::vector<UserEntityReferencePtr> references) override {
    std::vector<std::int64_t> ids;
    for (const auto& r : references) ids.push_back(r->id);
    batches.push_back(ids);
    if (fail) return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("presentation failed")));
    return Engine::CompletedTask();
  }
};

TEST_F(EntitiesTest, TheRouterQueuesWhileHandlingAndRoutesTheQueueAsOneBatch) {
  Listen<UserEntityReferenceRoutingStartedMessage>("started");
  Listen<UserEntityReferenceRoutingEndedMessage>("ended");
  auto router = std::make_shared<HeldRouter>(Core::MessageBus::Default());

  // An empty batch still announces both its start and its end.
  EXPECT_TRUE(Await(router->RouteAsync({})).IsCompletedSuccessfully());
  EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
  log.clear();

  router->Check();  // nothing queued
  router->SetHandling(true);
  auto ab = router->RouteAsync({Reference(1, 3), Reference(2, 3)});
  auto c = router->RouteAsync({Reference(3, 3)});
  // Queued calls complete at once, so completion does not mean that the references were presented.
  EXPECT_TRUE(ab.IsCompleted() && c.IsCompleted());
  router->Check();  // still handling: straight back into the queue
  EXPECT_EQ(router->Queued(), 3u);
  EXPECT_TRUE(log.empty());

  router->SetHandling(false);
  router->Check();
  // Check() returns no task to wait for, so the test pumps until both messages are in the log.
  engine.PumpUntil([&] { return log.size() == 2; });
  EXPECT_EQ(log, (std::vector<std::string>{"started", "ended"}));
  // The two calls, with references 1, 2 and 3, come out as one batch in order of arrival.
  EXPECT_EQ(router->batches.back(), (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(router->Queued(), 0u);

  log.clear();
  router->fail = true;
  auto failed = Await(router->RouteAsync({Reference(4, 3)}));
  EXPECT_THROW(Rethrow(failed), std::runtime_error);
  // The failure reaches the caller through the task, and no end is announced for that batch.
  EXPECT_EQ(log, std::vector<std::string>{"started"});
}

}  // namespace
}  // namespace Orvex::Content::Testing

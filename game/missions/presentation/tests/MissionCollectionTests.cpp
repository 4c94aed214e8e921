// The keyed mission and collection view-model collections and their preload handlers against the
// stand-in: queries in insertion order, the first of an id kept, a second run replacing the first,
// failures, and the mapping on a worker thread with the collection complete back on the main one
// (this suite also runs under ThreadSanitizer, scripts/tsan).
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/storage/ICache.h"
#include "game/missions/presentation/tests/MissionPresentationTestSupport.h"

namespace VNT::Missions {
namespace {

using namespace Testing;

// Sets only the two fields these tests read: `type` lands in collectionGroupId, the value
// GetByType selects by, and everything else keeps its default.
MissionCollectionViewModelPtr Collection(std::int64_t id, std::int32_t type) {
  auto viewModel = std::make_shared<MissionCollectionViewModel>();
  viewModel->id = id;
  viewModel->collectionGroupId = type;
  return viewModel;
}

MissionViewModelPtr MissionOf(std::int64_t id, std::string key) {
  auto viewModel = std::make_shared<MissionViewModel>();
  viewModel->id = id;
  viewModel->progressKey = std::move(key);
  return viewModel;
}

// Takes anything that can be iterated, so the same helper reads a GetByType result and a whole
// collection. Each entry is dereferenced unchecked, so the list must hold no nulls.
std::vector<std::int64_t> Ids(const auto& list) {
  std::vector<std::int64_t> ids;
  for (const auto& entry : list) ids.push_back(entry->id);
  return ids;
}

TEST(MissionViewModelCollectionTest, TypesAndTrackerNamesAnswerInInsertionOrderAndTheFirstOfAnIdStays) {
  MissionCollectionViewModelCollection collections;
  // The key is passed apart from the model. The two must agree here, because GetByIdentifier goes
  // by the key while Ids reads the id inside the model.
  collections.Add(5, Collection(5, 3));
  collections.Add(6, Collection(6, 1));
  collections.Add(7, Collection(7, 3));
  collections.Add(5, Collection(5, 1));  // a duplicate id: ignored
  EXPECT_EQ(Ids(collections.GetByType(3)), (std::vector<std::int64_t>{5, 7}));
  EXPECT_TRUE(collections.GetByType(0).empty());
  // Group 3 comes from the first Add of id 5. A replacement would answer 1 and would also drop 5
  // from the GetByType(3) result above.
  EXPECT_EQ(collections.GetByIdentifier(5)->collectionGroupId, 3);
  EXPECT_EQ(Ids(collections), (std::vector<std::int64_t>{5, 6, 7}));

  MissionViewModelCollection missions;
  const auto first = MissionOf(1, "wins");
  missions.Add(1, first);
  missions.Add(2, MissionOf(2, "wins"));
  missions.Add(3, MissionOf(3, "Matches"));
  // Missions 1 and 2 share the key, so comparing pointers proves that the earlier one answers, not
  // merely one with the same key.
  EXPECT_EQ(missions.GetByTrackerName("wins"), first);
  EXPECT_EQ(missions.GetByTrackerName("Wins"), nullptr);
  EXPECT_EQ(missions.GetByTrackerName("matches"), nullptr);
  EXPECT_EQ(missions.GetByIdentifier(99), nullptr);  // no fallback is set for missions
  missions.Clear();
  EXPECT_EQ(missions.GetByIdentifier(1), nullptr);
  EXPECT_TRUE(missions.ViewModels().empty());
}

// Records the threads a mapper runs on, then maps as the real one does.
class ThreadRecordingMapper final : public IMissionViewModelMapper {
 public:
  explicit ThreadRecordingMapper(std::shared_ptr<IMissionViewModelMapper> inner) : inner(std::move(inner)) {}
  MissionViewModelPtr MapSingle(const MissionPtr& mission) override {
    {
      // MapSingle is called off the main thread, so the list needs the lock. It is released before
      // the inner mapper runs, so recording never holds up the mapping itself.
      std::lock_guard lock(mutex);
      threads.push_back(std::this_thread::get_id());
    }
    return inner->MapSingle(mission);
  }
  // Calls through here are not recorded. A handler that mapped in bulk would leave `threads` empty
  // and fail the size check in the worker test.
  std::vector<MissionViewModelPtr> MapMany(const std::vector<MissionPtr>& missions) override { return inner->MapMany(missions); }
  std::shared_ptr<IMissionViewModelMapper> inner;
  std::mutex mutex;
  // The test reads this without the lock, which is sound only once Run has returned and no mapping
  // is under way.
  std::vector<std::thread::id> threads;
};

class MissionPreloadTest : public MissionPresentationTest {
 protected:
  // Goes before the mission handler wherever a test expects missions to find their collection,
  // since the mission mapper looks collections up while it maps. The handler is a local, so its
  // task has to be finished inside Run.
  void RunCollectionHandler() {
    MissionCollectionViewModelCollectionMapHandler handler(Get<IMissionCollectionViewModelCollection>(),
                                                           Get<IMissionCollectionGetAllAction>(),
                                                           Get<IMissionCollectionViewModelMapper>());
    Run(handler.HandleAsync());
  }
  // Hands the task back instead of driving it, so a test can choose Run for a success or Await to
  // inspect a failure. The local pointer is gone on return, so the task cannot rely on this
  // function to keep the handler alive.
  Engine::Task<void> MissionHandler(std::shared_ptr<IMissionViewModelMapper> mapper) {
    auto handler = std::make_shared<MissionViewModelCollectionMapHandler>(Get<IMissionViewModelCollection>(), Get<IMissionGetAllAction>(),
                                                                         std::move(mapper));
    return handler->HandleAsync();
  }
};

TEST_F(MissionPreloadTest, TheMappingRunsOnAWorkerAndTheCollectionIsCompleteBackOnTheMainThread) {
  RunCollectionHandler();
  auto mapper = std::make_shared<ThreadRecordingMapper>(Get<IMissionViewModelMapper>());
  const auto main = std::this_thread::get_id();
  auto task = MissionHandler(mapper);
  Run(std::move(task));
  EXPECT_EQ(std::this_thread::get_id(), main);
  auto missions = Get<IMissionViewModelCollection>();
  // The stand-in's missions 301 to 324 and 340 to 345 in server order, each with its collection looked up.
  std::vector<std::int64_t> expected;
  // The two ranges give 24 and 6 ids, 30 in all, which is also the count the next test starts
  // from.
  for (std::int64_t id = 301; id <= 324; ++id) expected.push_back(id);
  for (std::int64_t id = 340; id <= 345; ++id) expected.push_back(id);
  EXPECT_EQ(Ids(*missions), expected);
  EXPECT_EQ(missions->GetByIdentifier(306)->collection->id, 23);
  EXPECT_EQ(Ids(Get<IMissionCollectionViewModelCollection>()->GetByType(1)), (std::vector<std::int64_t>{21, 22, 25}));
  // One recorded thread per mission. It is an ASSERT because with an empty list the loop below
  // would pass without checking anything.
  ASSERT_EQ(mapper->threads.size(), expected.size());
  for (const auto& thread : mapper->threads) EXPECT_NE(thread, main);
}

TEST_F(MissionPreloadTest, ASecondRunLeavesOnlyItsOwnModelsAndDuplicateIdsKeepTheFirst) {
  RunCollectionHandler();
  Run(MissionHandler(Get<IMissionViewModelMapper>()));
  // Establishes that the first run filled the collection; without it, the absence of 301 at the
  // end would prove nothing.
  ASSERT_EQ(Get<IMissionViewModelCollection>()->ViewModels().size(), 30u);

  // Three records with two distinct ids: 401 comes with threshold 2 and again with 9, so the
  // threshold shows which of them was kept.
  ServeContent("api/v3/content/missions", R"([{"id": 401, "collectionId": 99, "threshold": 2, "progressKey": "wins"},
    {"id": 402, "collectionId": 21, "threshold": 3}, {"id": 401, "collectionId": 21, "threshold": 9}])");
  // Without this the second run could be answered from what the first one read, and the new
  // content would never be asked for.
  Get<Orvex::Core::ICache>()->DeleteAll();  // as a session restart does
  Run(MissionHandler(Get<IMissionViewModelMapper>()));
  auto missions = Get<IMissionViewModelCollection>();
  EXPECT_EQ(Ids(*missions), (std::vector<std::int64_t>{401, 402}));
  EXPECT_EQ(missions->GetByIdentifier(401)->threshold, 2);
  EXPECT_EQ(missions->GetByIdentifier(401)->collection, nullptr);  // collection 99 is not known
  EXPECT_EQ(missions->GetByIdentifier(301), nullptr);
}

TEST_F(MissionPreloadTest, AFailingReadFailsTheHandlerAndLeavesTheCollectionEmpty) {
  RunCollectionHandler();
  // Fills the collection first, so that finding it empty at the end shows the failed run removed
  // the old models rather than that nothing was ever added.
  Run(MissionHandler(Get<IMissionViewModelMapper>()));
  Get<Orvex::Core::ICache>()->DeleteAll();
  server.Route("GET", "api/v3/content/missions",
               [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500, .body = "{}"}; });
  // Await hands back the finished task with its failure still inside, so IsFaulted can be checked.
  auto task = Await(MissionHandler(Get<IMissionViewModelMapper>()));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_TRUE(Get<IMissionViewModelCollection>()->ViewModels().empty());
}

}  // namespace
}  // namespace VNT::Missions

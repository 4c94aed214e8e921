// The consumable counter over a scripted list of owned units: only fitness-timer units of tracked
// bases count, tracked created or deleted units reload, and a failed load tells the view nothing.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "game/shop/presentation/ConsumablePresenter.h"

namespace VNT::Shop {
namespace {

using Orvex::Content::UserConsumable;
using Orvex::Content::UserConsumablePtr;

class OwnedUnits final : public Orvex::Content::IUserConsumableGetAllAction {
 public:
  std::vector<UserConsumablePtr> units;
  bool fail = false;
  int calls = 0;
  Engine::Task<Orvex::Content::UserConsumableList> ProcessAsync() override {
    ++calls;
    if (fail) return Engine::Task<Orvex::Content::UserConsumableList>::FromException(std::runtime_error("offline"));
    return Engine::Task<Orvex::Content::UserConsumableList>::FromResult(
        std::make_shared<std::vector<UserConsumablePtr>>(units));
  }
};

// Keeps every count it is told, in order, so a test sees both the values and how many loads
// reported one.
class CountView final : public IConsumableView {
 public:
  std::vector<std::int32_t> counts;
  int failures = 0;
  void DidLoadItems(std::int32_t count) override { counts.push_back(count); }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failures; }
};

UserConsumablePtr Unit(std::int64_t id, std::int32_t type, std::int64_t baseId) {
  auto unit = std::make_shared<UserConsumable>();
  unit->id = id;
  unit->type = type;
  unit->baseId = baseId;
  return unit;
}

// Runs the presenter on its own bus and view, without UI components. The presenter is bound before
// each test body and unbound in the destructor, while bus, list and view still exist.
class ConsumablePresenterTest : public ::testing::Test {
 protected:
  ConsumablePresenterTest() {
    // For base 61 units 1 and 2 count; unit 3 has type 1 and unit 4 belongs to base 62.
    owned->units = {Unit(1, 2, 61), Unit(2, 2, 61), Unit(3, 1, 61), Unit(4, 2, 62)};
    presenter->Bind(view);
  }
  ~ConsumablePresenterTest() override { presenter->Unbind(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<OwnedUnits> owned = std::make_shared<OwnedUnits>();
  // Built from bus and owned, so it must stay declared after both: members are initialized in
  // declaration order.
  std::shared_ptr<ConsumablePresenter> presenter = std::make_shared<ConsumablePresenter>(bus, owned);
  std::shared_ptr<CountView> view = std::make_shared<CountView>();
};

TEST_F(ConsumablePresenterTest, OnlyFitnessTimerUnitsOfTrackedBasesCountAndOnlyTrackedChangesReload) {
  // The task is not awaited; the frame that follows lets it finish and report to the view.
  presenter->LoadDataAsync({61}).Forget();
  engine.RunFrames(1);
  EXPECT_EQ(view->counts, std::vector<std::int32_t>{2}) << "the type 1 unit of base 61 and base 62 do not count";

  Orvex::Content::UserConsumableCreatedMessage created;
  // Type 2 matches, so only the untracked base can be the reason that neither this message nor the
  // delete below causes a read.
  created.consumable = Unit(5, 2, 62);
  bus->Publish(created);
  Orvex::Content::UserConsumableDeletedMessage deleted;
  deleted.consumable = Unit(4, 2, 62);
  bus->Publish(deleted);
  engine.RunFrames(1);
  EXPECT_EQ(owned->calls, 1) << "base 62 is not tracked";

  // The list changes before the message goes out, because the new count comes from reading the
  // list again and not from adding one to the old count.
  owned->units.push_back(Unit(6, 2, 61));
  created.consumable = owned->units.back();
  bus->Publish(created);
  engine.RunFrames(1);
  EXPECT_EQ(view->counts, (std::vector<std::int32_t>{2, 3}));
  // The message carries a new object with the same id, type and base as the erased first unit, so
  // the reload does not depend on it being the same pointer. Units 2 and 6 remain for base 61,
  // which gives 2.
  deleted.consumable = Unit(1, 2, 61);
  owned->units.erase(owned->units.begin());
  bus->Publish(deleted);
  engine.RunFrames(1);
  EXPECT_EQ(view->counts, (std::vector<std::int32_t>{2, 3, 2}));
}

TEST_F(ConsumablePresenterTest, NoFitnessUnitsGiveZeroAndAFailedLoadCountsNothing) {
  // One unit is owned, but its type does not count. The view gets a DidLoadItems with 0, which is
  // a reported result and differs from a failure.
  owned->units = {Unit(3, 1, 61)};
  presenter->LoadDataAsync({61, 62}).Forget();
  engine.RunFrames(1);
  EXPECT_EQ(view->counts, std::vector<std::int32_t>{0});
  owned->fail = true;
  presenter->LoadDataAsync({61}).Forget();
  engine.RunFrames(1);
  // The list is still the single 0 of the first load: a failure adds no entry, not even another 0.
  EXPECT_EQ(view->counts, std::vector<std::int32_t>{0}) << "no count after a failure";
}

}  // namespace
}  // namespace VNT::Shop

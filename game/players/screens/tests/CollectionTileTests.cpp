// The owned-player collection tile: the presenter counts every owned player on a real bus and
// counts again on each message that may change the count; the tile's view writes the count and
// its word.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "game/players/screens/tile/UserPlayerCollectionTile.h"

namespace VNT::Players {
namespace {

// Parks each load on a completion source of its own and answers nothing by itself, so a test
// decides when a load ends and with what. The number of pending entries is the number of loads
// still unanswered, which the tests read as "how often did it count".
class OwnedPlayers final : public IUserPlayerGetAllAction {
 public:
  Engine::Task<UserPlayerList> ProcessAsync() override {
    pending.emplace_back();
    return pending.back().Task();
  }
  // Ends the oldest unanswered load with that many blank players. At least one load must be
  // pending, since the front of an empty deque is undefined. The source is copied and popped
  // before it is completed, so code that runs on completion and asks again finds the queue already
  // without it.
  void Answer(std::size_t count) {
    UserPlayerList players;
    for (std::size_t i = 0; i < count; ++i) players.push_back(std::make_shared<UserPlayer>());
    auto source = pending.front();
    pending.pop_front();
    source.TrySetResult(players);
  }
  std::deque<Engine::TaskCompletionSource<UserPlayerList>> pending;
};

class TileView final : public Progression::IUserPlayerCollectionTileView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { ++failures; }
  void DidLoadData(std::int32_t playerCount) override { counts.push_back(playerCount); }
  std::vector<std::int32_t> counts;
  int failures = 0;
};

// The engine harness is declared first and so is destroyed last. The bus and the read stand before
// the presenter because its initialiser passes them in; moving it above them would hand it empty
// pointers.
class CollectionTileTest : public ::testing::Test {
 protected:
  CollectionTileTest() { presenter->Bind(view); }
  // Unbinds while the bus, the read and the view still exist, as the members go after this body
  // has run.
  ~CollectionTileTest() override { presenter->Unbind(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<OwnedPlayers> owned = std::make_shared<OwnedPlayers>();
  std::shared_ptr<TileView> view = std::make_shared<TileView>();
  std::shared_ptr<UserPlayerCollectionTilePresenter> presenter = std::make_shared<UserPlayerCollectionTilePresenter>(bus, owned);
};

TEST_F(CollectionTileTest, EachOfItsSixMessagesCountsOnceAndACreatedCardDoesNot) {
  presenter->LoadDataAsync().Forget();
  // Answers the explicit first load, so the queue is empty before the first message and a size of
  // 1 below means exactly one new load.
  owned->Answer(0);
  EXPECT_EQ(view->counts, std::vector<std::int32_t>{0}) << "no players reads 0";

  struct Case {
    const char* name;
    std::function<void()> publish;
  };
  // The rows capture the fixture and publish when called, so a failing row is reported by its
  // name.
  const Case cases[] = {
      {"location changed", [this] { bus->Publish(UserPlayerLocationChangedMessage{}); }},
      {"removed", [this] { bus->Publish(UserPlayerRemovedMessage{}); }},
      {"bought", [this] { bus->Publish(Market::MarketPlayerBoughtMessage{}); }},
      {"listing deleted", [this] { bus->Publish(Market::MarketPlayerDeletedMessage{}); }},
      {"consumable deleted", [this] { bus->Publish(Orvex::Content::UserConsumableDeletedMessage{}); }},
      {"sold", [this] { bus->Publish(Market::PlayersSoldMessage{}); }},
  };
  // Rises with the rows, 1 for the first message up to 6 for the last, so the count expected
  // differs from the one already shown and a load whose answer was dropped can't pass.
  std::int32_t count = 1;
  for (const Case& row : cases) {
    row.publish();
    // Stops the test here rather than going on, because Answer needs a pending load.
    ASSERT_EQ(owned->pending.size(), 1u) << row.name << ": one new count";
    owned->Answer(static_cast<std::size_t>(count));
    EXPECT_EQ(view->counts.back(), count) << row.name;
    ++count;
  }
  bus->Publish(UserPlayerCreatedMessage{});
  EXPECT_TRUE(owned->pending.empty()) << "a created card alone does not count again";
}

// Nothing is loaded by hand before the messages, so binding alone must be enough for the presenter
// to hear them. The two loads are neither merged nor cancelled: 5 and then 3 both reach the view,
// in the order they were asked, and 3 is what stays.
TEST_F(CollectionTileTest, TwoMessagesInOneFrameLoadTwiceAndTheLaterAnswerWinsAFailureShowsTheFailedState) {
  bus->Publish(UserPlayerRemovedMessage{});
  bus->Publish(Market::PlayersSoldMessage{});
  ASSERT_EQ(owned->pending.size(), 2u);
  owned->Answer(5);
  owned->Answer(3);
  EXPECT_EQ(view->counts, (std::vector<std::int32_t>{5, 3}));
  presenter->LoadDataAsync().Forget();
  // Fails the load directly, as Answer can only succeed. The failed source stays in the queue,
  // which does no harm because nothing is answered after it.
  owned->pending.front().TrySetException(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_EQ(view->failures, 1);
}

TEST(CollectionTileViewTest, TheCountIsFollowedByItsWord) {
  Engine::Testing::EngineHarness engine;
  // The localization settings are shared by the whole process, so they are reset before use and
  // again at the end; otherwise the added entry would stay for later tests.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
  Engine::LocalizationSettings::InitializationOperation();
  // Adds an entry of the test's own, so the expected word does not depend on the texts in the
  // localization directory.
  Engine::LocalizationSettings::StringDatabase().GetTable("Players")->AddEntry("Test_Players", "players");
  auto object = Engine::GameObject::Create("Tile");
  Engine::RectTransform::GetOrAdd(*object);
  auto text = object->AddComponent<Orvex::UI::UITextView>();
  auto tile = std::make_shared<Progression::UserPlayerCollectionTileView>();
  tile->_playerCountAmountTextView = text;
  tile->_playerCountAmountLocalizedString = Engine::LocalizedString("Players", "Test_Players");
  tile->DidLoadData(0);
  EXPECT_EQ(text->text(), "0 players");
  // A four-digit count shows that the number is written without a thousands separator.
  tile->DidLoadData(1234);
  EXPECT_EQ(text->text(), "1234 players");
  Engine::DestroyImmediate(object.get());
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Players

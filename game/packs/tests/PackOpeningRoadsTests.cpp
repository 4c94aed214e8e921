/*
 * Follows one owned pack from the selection to its opening on the test server. The selection
 * presenter routes to the experience, the recording router keeps the parameters, and the test
 * passes the recorded reference to an experience presenter it builds itself. One message bus joins
 * both presenters, the router and the recorder of drawn players, and the recorders subscribe
 * before anything is sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/foundation/ValueOr.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/tests/PackExperienceFakes.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {
namespace {

using namespace Orvex::Content;
using namespace Orvex::Content::Testing;

class SwitchOn final : public Orvex::Core::IRemoteConfigCollection {
 public:
  bool on = true;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "AB.PackExperienceEnabled" && type == Engine::TypeOf<bool>() ? &on : nullptr;
  }
};

class Drawn final : public Orvex::Core::ISubscriber<PackExperienceEntitiesReceivedMessage> {
 public:
  std::vector<std::vector<std::int64_t>> players;
  void OnMessage(const PackExperienceEntitiesReceivedMessage& message) override {
    std::vector<std::int64_t> ids;
    // A null player is written as 0, so an empty place stays visible in the recorded order.
    for (const auto& player : message.players) ids.push_back(player ? player->id : 0);
    players.push_back(ids);
  }
};

// The selection hands the chosen owned pack to the experience, which opens it at the stand-in.
class PackOpeningRoadsTest : public InventoryServerTest {};

TEST_F(PackOpeningRoadsTest, TheExperienceRoadOpensTheChosenOwnedPackAtTheStandIn) {
  server.SetInventory("coach", R"({"nextId": 100, "packs": [{"id": 9001, "baseId": 80, "type": 1}, {"id": 9002, "baseId": 81, "type": 1}]})");
  auto bus = Orvex::Core::MessageBus::Default();
  auto router = std::make_shared<Testing::RecordingRouter>();
  auto drawn = std::make_shared<Drawn>();
  bus->Subscribe(router);
  bus->Subscribe(drawn);
  // No view is bound to this presenter; only its route matters here.
  auto selection = std::make_shared<PackOpenSelectPresenter>(bus, std::make_shared<SwitchOn>());

  auto content = std::make_shared<PackViewModel>();
  content->id = 80;
  content->type = Pack::Type::Default;
  auto chosen = std::make_shared<UserPackViewModel>();
  chosen->id = 9001;
  chosen->content = content;
  // The selection is given one of the server's two packs, so it is also the last one and its route
  // carries onComplete.
  selection->LoadDataAsync({chosen});
  selection->OpenPack(chosen);
  ASSERT_EQ(router->heard, std::vector<std::string>{"route IPackExperienceView {onComplete, UserEntityReference}"});
  auto reference = Orvex::Core::ValueOr<UserEntityReferencePtr>(router->parameters.back(), "UserEntityReference", nullptr);

  auto players = std::make_shared<Testing::OwnedPlayers>();
  // The owned players are set by hand, while the open action comes from the container and reaches
  // the server.
  players->answer = {Testing::Owned(500, 3004, 77), Testing::Owned(501, 3005, 90)};
  auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
  auto current = std::make_shared<Account::FranchiseViewModel>();
  current->id = 35;
  franchise->SetCurrent(current);
  auto experience = std::make_shared<PackExperiencePresenter>(bus, Get<IUserPackOpenAction>(), players,
                                                              std::make_shared<Testing::CardMapper>(),
                                                              std::make_shared<Testing::ReferenceMapper>(), franchise, nullptr);
  auto load = Await(experience->LoadDataAsync(reference));
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(server.RequestsTo("api/v2/user/packs/9001/open").size(), 1u);
  EXPECT_EQ(IdsIn("packs"), std::vector<std::int64_t>{9002}) << "opened on the server";
  // The player given with 90 comes before the one given with 77, although it was listed second.
  // The closing 0 is a place without a player. Pack 9002, which was never chosen, is still in the
  // inventory.
  EXPECT_EQ(drawn->players, (std::vector<std::vector<std::int64_t>>{{3005, 3004, 0}}));
  EXPECT_EQ(router->heard.size(), 1u) << "the experience stays";
}

}  // namespace
}  // namespace VNT::Packs

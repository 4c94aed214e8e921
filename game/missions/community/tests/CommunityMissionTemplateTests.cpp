// The community mission templates over the stand-in: the tile, in a slot as the collection overview
// places it, shows its mission and opens the screen made from its template, whose strip shows a
// cell per tier; a tap on the current reward claims it at the server once, however often it is
// tapped while the claim runs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/tests/NavigationCanvas.h"
#include "framework/presentation/tests/OpenContentRestrictions.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/missions/community/presentation/CommunityMissionTemplates.h"
#include "game/missions/community/presentation/CommunityMissionViews.h"
#include "game/missions/community/tests/CommunityMissionTestSupport.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions::Community {
namespace {

// Drops each listener it is given, so nothing that asks this ticker for updates is called back and
// a displayed text can't change by a tick in the middle of a test.
class NoTicks final : public Orvex::Core::ITimestampTicker {
 public:
  void AddListener(Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>) override {}
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>&) override {}
};

using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;

// Returns the text of the first text view whose object has this name. A missing object gives "(no
// Name)" instead of failing, so a poll can go on asking until the object appears and a failed
// comparison says what was not there.
std::string TextOf(Engine::GameObject& root, const std::string& name) {
  for (const auto& text : root.GetComponentsInChildren<Orvex::UI::UITextView>(true))
    if (text->GetGameObject()->Name() == name) return text->text();
  return "(no " + name + ")";
}

// Only the row and the type are set and the other members keep their defaults; these paths are
// used both to look up bound cells and to select them.
IndexPath Row(std::int32_t row) {
  IndexPath path;
  path.row = row;
  path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
  return path;
}

// Adds to the server fixture what a whole screen needs: English texts, a fixed screen size, a
// clock without offset, presenters, templates and a navigation canvas.
class CommunityMissionTemplateTest : public Testing::CommunityMissionServerTest {
 protected:
  void SetUp() override {
    // The base comes first because it registers the mission module; the mapper registered further
    // down has to follow it to take the place of the module's own.
    CommunityMissionServerTest::SetUp();
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The expected strings, such as "Claim" and "Reach 200", are the English ones, so the locale
    // is fixed and not left to the machine.
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    clock = Orvex::Core::ServerDateTime::Instance();
    // The clock is one shared instance, so an offset left by an earlier test would shift the
    // mission's window; TearDown sets it back to zero too.
    clock->UpdateServerTimeOffset(0);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clock);
    container.RegisterSingleton<Orvex::Core::ITimestampTicker>(std::make_shared<NoTicks>());
    container.RegisterSingleton<Orvex::UI::ITimeTextFormatter>(std::make_shared<Orvex::UI::TimeTextFormatter>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::Testing::OpenContentRestrictions>());
    auto franchise = std::make_shared<Account::FranchiseSessionVariable>();
    // The view model is set before the next line because the id is written through current().
    franchise->SetCurrent(std::make_shared<Account::FranchiseViewModel>());
    franchise->current()->id = 4242;
    container.RegisterSingleton<Account::IFranchise>(franchise);
    // With a presenter per resolve, the tile and the screen it opens don't share one presenter's
    // state.
    container.Register<ICommunityMissionPresenter, CommunityMissionPresenter>(Orvex::Core::DependencyScope::PerResolve);
    container.Register<ICommunityMissionTilePresenter, CommunityMissionTilePresenter>(Orvex::Core::DependencyScope::PerResolve);
    // Each product gets the price id 70000 + id, here 71470 and 71471; the test looks for the
    // first of these in the purchase request.
    AddFreeTierProducts(*products, {1470, 1471});
    // The mapper over those products (the module's own makes the economy's collection).
    container.RegisterSingleton<ICommunityMissionViewModelMapper>(std::make_shared<CommunityMissionViewModelMapper>(clock, products, purchases));
    RegisterCommunityMissionTemplates();

    // Fills the canvas member as well as returning the controller; Tile needs the canvas as the
    // parent of its holders.
    navigation = Orvex::Presentation::Testing::MakeNavigationCanvas(canvas);
    engine.RunFrames(1);
  }
  // The canvas goes first, while the services its views were built with are still registered, and
  // the base fixture goes last. The check covers a SetUp that ended before the canvas was made.
  // The asset registry, screen size and clock offset outlive a fixture, so they are put back by
  // hand.
  void TearDown() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    clock->UpdateServerTimeOffset(0);
    CommunityMissionServerTest::TearDown();
  }

  // A tile for mission `id` in a slot of its own, as the collection overview hands it out.
  CommunityMissionTileViewController* Tile(std::int64_t id) {
    auto holder = Engine::GameObject::Create("Grid", canvas.get());
    Engine::RectTransform::GetOrAdd(*holder);
    // The holder stays inactive until the tile has its navigation controller and context, so that
    // the tile doesn't start up without them; activating it below sets the tile going.
    holder->SetActive(false);
    auto* tile = MakeCommunityMissionTile(holder.get(), CommunityMissionLink());
    tile->navigationController = navigation;
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    context->Set("id", Orvex::Core::Value(id));
    tile->SetContext(context);
    holder->SetActive(true);
    // The pointer is not owning: the tile lives in the hierarchy under the canvas and is gone
    // after TearDown.
    return tile;
  }

  std::shared_ptr<Orvex::Core::ServerDateTime> clock;
  // The same collection is filled in SetUp and given to the mapper, so the tiers find their
  // products here without an economy preload.
  std::shared_ptr<Orvex::Economy::ProductViewModelCollection> products = std::make_shared<Orvex::Economy::ProductViewModelCollection>();
  // Takes the clock from its singleton because the clock member is still null while the members
  // are being initialised; SetUp assigns that same instance later.
  std::shared_ptr<Orvex::Economy::UserProductPurchases> purchases =
      std::make_shared<Orvex::Economy::UserProductPurchases>(Orvex::Core::ServerDateTime::Instance());
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

TEST_F(CommunityMissionTemplateTest, TheTileOpensTheScreenWhereTheCurrentRewardIsClaimedOnce) {
  // Running since a while, its claim period open: 120 of the first tier's 100 reached.
  const auto now = clock->GetCurrentTimestamp();
  // Progress 120 passes the threshold 100 but not 200, so product 1470 is the reward to claim and
  // 1471 the current tier. The start lies 600 seconds back, the claim time 60 seconds back and the
  // end a day ahead, so the time the test takes can't move it out of the claim period.
  Missions(R"({"12": {"communityMissions": {"isEnabled": true, "progress": 120, "name": "Kick-off week",
              "description": "Score together", "startTimestamp": )" + std::to_string(now - 600) +
           R"(, "claimTimestamp": )" + std::to_string(now - 60) + R"(, "endTimestamp": )" + std::to_string(now + 86400) +
           R"(, "products": {"1470": {"threshold": 100}, "1471": {"threshold": 200}}}}})");
  // Subscribed before any tap, so that the log holds each reward request the test causes.
  Listen<Progression::RoutingRewardRequestMessage>("reward request");

  auto* tile = Tile(12);
  auto* slot = tile->GetGameObject();
  // The mission arrives over several frames, so the test polls; on a timeout the message shows the
  // text found instead.
  ASSERT_TRUE(engine.PumpUntil([&] { return TextOf(*slot, "Name") == "Kick-off week"; })) << TextOf(*slot, "Name");
  EXPECT_TRUE(slot->ActiveInHierarchy());
  // The bound is the threshold of the current tier, the second one, and not that of the tier being
  // claimed.
  EXPECT_EQ(TextOf(*slot, "Progress"), "120 / 200");

  tile->_button.get()->onClick.Raise();
  ASSERT_TRUE(engine.PumpUntil([&] {
    // There may be no top controller yet while the screen is being opened, hence the null check
    // before its name is read.
    auto top = navigation->topViewController();
    return top && top->GetGameObject()->Name() == kCommunityMissionTemplate;
  }));
  auto* screen = navigation->topViewController()->GetGameObject();
  auto view = screen->GetComponent<CommunityMissionView>();
  ASSERT_TRUE(view);
  auto* strip = view->_communityMissionCollectionView.get();
  ASSERT_TRUE(strip);
  ASSERT_TRUE(engine.PumpUntil([&] { return TextOf(*screen, "Description") == "Score together"; }));
  // The description shows that the mission has reached the view, but the strip binds its cells
  // separately, so both are awaited before a cell is looked up.
  ASSERT_TRUE(engine.PumpUntil([&] { return CollectionViewTestPeer::BoundCount(*strip) == 2; }));
  // The first tier is the reward to claim; the second, current, shows its goal while claims are open.
  std::vector<std::string> goals;
  for (std::int32_t row : {0, 1}) {
    auto cell = CollectionViewTestPeer::Bound(*strip, Row(row));
    ASSERT_TRUE(cell) << row;
    goals.push_back(TextOf(*cell->GetGameObject(), "Goal"));
  }
  EXPECT_EQ(goals, (std::vector<std::string>{"Claim", "Reach 200"}));

  // Tapped twice before the server answers: one claim.
  server.ClearRecord();
  // The cell is fetched once and held for both taps. No frame is pumped between them, so the first
  // claim is still running when the second tap comes.
  auto claimed = CollectionViewTestPeer::Bound(*strip, Row(0));
  strip->Select(*claimed, Row(0));
  strip->Select(*claimed, Row(0));
  // The requests are counted only after the reward message, when the claim has run through to its
  // result.
  ASSERT_TRUE(engine.PumpUntil([&] { return !log.empty(); }));
  const auto buys = server.RequestsTo("api/v2/user/payment/buy");
  ASSERT_EQ(buys.size(), 1u);
  // The request names the price, 70000 + 1470 = 71470.
  EXPECT_NE(buys[0].body.find("71470"), std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"reward request"}));
  // The stand-in keeps the claim among the limited purchases.
  EXPECT_NE(server.Economy("coach").find("\"productId\":1470"), std::string::npos);
}

}  // namespace
}  // namespace VNT::Missions::Community

// The game's presentation, logic and data registrators and the platoon of each position.
#include "shell/VNTConstants.h"
#include "game/profile/presentation/ProfileMappers.h"
#include "shell/session/SessionPresenter.h"
#include "shell/tests/ShellTestSupport.h"
#include "startup/liveops/RemoteConfigCollection.h"
#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "game/training/presentation/TeamTrainingTilePresenter.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/RecentMatchActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/FranchiseDropdownPresenter.h"
#include "game/leagues/presentation/LeagueMapAction.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/players/logic/PlayerInteractors.h"

namespace VNT::Shell {
namespace {

using Testing::ShellFixture;
using Orvex::Core::DependencyContainer;

TEST(PlatoonTest, EveryPositionFindsItsPlatoon) {
  using P = VNTConstants::player::Position;
  using Platoon = Players::Platoon;
  // Lists each position with its platoon, plus two cases without one: the Unknown enumerator and
  // 99, cast to a value outside the named positions. Both must map to Platoon::Unknown.
  const std::pair<P, Platoon> cases[] = {
      {P::QB, Platoon::Offense}, {P::RB, Platoon::Offense}, {P::WR, Platoon::Offense}, {P::TE, Platoon::Offense},
      {P::C, Platoon::Offense},  {P::OT, Platoon::Offense}, {P::OG, Platoon::Offense}, {P::DT, Platoon::Defense},
      {P::DE, Platoon::Defense}, {P::LB, Platoon::Defense}, {P::CB, Platoon::Defense}, {P::S, Platoon::Defense},
      {P::K, Platoon::Special},  {P::P, Platoon::Special},  {P::Unknown, Platoon::Unknown},
      {static_cast<P>(99), Platoon::Unknown},
  };
  for (const auto& [position, platoon] : cases) {
    // Names the position in a failure message. It also runs for the value 99, so ToString has to
    // accept an unnamed position too.
    SCOPED_TRACE(Players::ToString(position));
    EXPECT_EQ(VNTConstants::player::GetPlatoon(position), platoon);
  }
}

class GameRegistratorsTest : public ShellFixture {};

// Checks the lifetimes by comparing addresses: two resolves that differ mean a new object per
// resolve, two that match mean a shared one. The second half runs each registrator again and
// expects the container to refuse it.
TEST_F(GameRegistratorsTest, PresentersPerResolveOthersOnceAndEachInterfaceOnlyOnce) {
  auto& container = DependencyContainer::Instance();
  // The league sources the match interactor is built over.
  Leagues::VNTModesLeagueStandingsDependencyRegistrator().Register(container);
  Leagues::VNTModesLeagueDependencyRegistrator().Register(container);
  QVOrvexDataDependencyRegistrator().Register(container);
  QVOrvexLogicDependencyRegistrator().Register(container);
  QVOrvexPresentationDependencyRegistrator().Register(container);
  // Both results stay alive until the comparison is done, so a second presenter cannot reuse the
  // first one's address and look equal.
  EXPECT_NE(Resolve<ISessionPresenter>(), Resolve<ISessionPresenter>());
  EXPECT_EQ(Resolve<Profile::IUserProfileViewModelMapper>(), Resolve<Profile::IUserProfileViewModelMapper>());
  auto profiles = Resolve<Profile::IUserProfileViewModelMapper>();
  EXPECT_NE(profiles->MapSingle(), nullptr);
  EXPECT_NE(profiles->MapSingle(), profiles->MapSingle()) << "a new view each time";
  EXPECT_TRUE(profiles->MapMany().empty());
  EXPECT_EQ(Resolve<Leagues::IMatchInteractor>(), Resolve<Leagues::IMatchInteractor>());
  EXPECT_EQ(Resolve<Players::IPlayerStatisticsDataSource>(), Resolve<Players::IPlayerStatisticsDataSource>());
  // The interface alone would not show which source was registered; the cast proves that it is the
  // cached one.
  EXPECT_TRUE(std::dynamic_pointer_cast<Players::PlayerStatisticsCachedDataSource>(Resolve<Players::IPlayerStatisticsDataSource>()));

  struct Case {
    const char* name;
    std::function<void()> again;
    const char* message;
  };
  // A repeated registrator stops at the first registration the container refuses, so each message
  // pins down one interface. Adding a registration ahead of it in a registrator, or reordering
  // them, can change the expected text here.
  const Case cases[] = {
      {"presentation", [&] { QVOrvexPresentationDependencyRegistrator().Register(container); },
       "Dependency VNT.Shell.ILoadScreenPresenter already registered."},
      {"logic", [&] { QVOrvexLogicDependencyRegistrator().Register(container); },
       "Dependency VNT.Leagues.IMatchInteractor already registered."},
      {"data", [&] { QVOrvexDataDependencyRegistrator().Register(container); },
       "Dependency VNT.Leagues.IFranchiseFormatDataSource already registered."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.again();
      // Reached only if the second registration did not throw. Without this line, a container that
      // silently accepts duplicates would pass.
      ADD_FAILURE() << "registered twice";
    } catch (const Engine::ArgumentException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// Both callbacks add to one counter, so a single expectation of zero covers them together.
class CountingTeamTrainingTileView final : public Training::ITeamTrainingTileView {
 public:
  int calls = 0;
  void DidLoadNoData() override { ++calls; }
  void DidFailToLoadData() override { ++calls; }
};

TEST_F(GameRegistratorsTest, EveryTileGetsItsOwnPresenterAndTheTeamTrainingOneCallsItsViewNever) {
  auto& container = DependencyContainer::Instance();
  // Only the presentation registrator runs in this test, so the mapper and the remote
  // configuration are supplied by hand before the promotion presenter is resolved.
  container.Register<LiveOps::IPromotionViewModelMapper, LiveOps::PromotionViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
  container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<LiveOps::RemoteConfigCollection>());
  QVOrvexPresentationDependencyRegistrator().Register(container);
  auto promotions = Resolve<LiveOps::IPromotionTilePresenter>();
  ASSERT_TRUE(std::dynamic_pointer_cast<LiveOps::PromotionTilePresenter>(promotions));
  EXPECT_NE(promotions, Resolve<LiveOps::IPromotionTilePresenter>());

  auto presenter = Resolve<Training::ITeamTrainingTilePresenter>();
  ASSERT_TRUE(std::dynamic_pointer_cast<Training::TeamTrainingTilePresenter>(presenter));
  EXPECT_NE(presenter, Resolve<Training::ITeamTrainingTilePresenter>());
  auto view = std::make_shared<CountingTeamTrainingTileView>();
  presenter->Bind(view);
  // Gives deferred work three frames to reach the view while it is bound; the frame after Unbind
  // would catch a call that arrives late.
  engine.RunFrames(3);
  presenter->Unbind();
  engine.RunFrames(1);
  EXPECT_EQ(view->calls, 0);
}

}  // namespace
}  // namespace VNT::Shell

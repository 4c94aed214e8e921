// The routes the friends', notifications', account and live-ops screens ask the main router for,
// by view type or by link: each must find one of vnt's links whose template the composed
// modules register and whose screen shows a view of the type asked for; the router opens
// nothing for a type it has no link for, which would drop the player's step there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "game/friends/screens/presentation/FriendDuel.h"
#include "game/friends/screens/presentation/FriendDuelMatchList.h"
#include "game/friends/screens/presentation/FriendTab.h"
#include "game/profile/presentation/INameChangeView.h"
#include "game/profile/presentation/IUserLogoChangeView.h"
#include "game/profile/screens/UserProfileView.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "shell/scenes/SceneLinks.h"
#include "shell/scenes/tests/ComposedModules.h"
#include "shell/liveops/inbox/AnnouncementView.h"

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

class FriendsRoutesTest : public ::testing::Test {
 protected:
  FriendsRoutesTest() {
    VNT::Shell::Testing::RegisterComposedTemplates();
    links = VNT::Shell::MainLinks();
  }
  ~FriendsRoutesTest() override {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::AssetRegistry::Clear();
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Presentation::DeeplinkCollection> links;
};

struct Taken {
  const char* route;
  Engine::TypeId type;
  Mode mode;
  std::function<bool(Engine::GameObject&)> showsTheView;
};

template <class TView>
std::function<bool(Engine::GameObject&)> Shows() {
  return [](Engine::GameObject& screen) { return screen.GetComponent<TView>() != nullptr; };
}

TEST_F(FriendsRoutesTest, EveryViewTypeTheseScreensRouteToOpensATemplateShowingThatView) {
  const Taken taken[] = {
      // The duel screen's add-friend entry.
      {"the friends screen", Engine::TypeOf<VNT::Friends::IFriendTabView>(), Mode::FullScreen, Shows<VNT::Friends::IFriendTabView>()},
      // The duel screen's played-games button.
      {"the played friend duels", Engine::TypeOf<VNT::Friends::IFriendDuelMatchListView>(), Mode::FullScreen,
       Shows<VNT::Friends::IFriendDuelMatchListView>()},
      // The duel tile of the Friends tab.
      {"the friend duel screen", Engine::TypeOf<VNT::Friends::IFriendDuelView>(), Mode::FullScreen, Shows<VNT::Friends::IFriendDuelView>()},
      // A friend invite link that carries a league.
      {"the league join screen", Engine::TypeOf<VNT::Leagues::ILeagueJoinView>(), Mode::FullScreen, Shows<VNT::Leagues::ILeagueJoinView>()},
      // The navigation bar's inbox item, by the screen's own type.
      {"the inbox", Engine::TypeOf<VNT::LiveOps::AnnouncementView>(), Mode::OverCurrentContext, Shows<VNT::LiveOps::IAnnouncementView>()},
      // The call-to-action's removal of the inbox names its view interface.
      {"the inbox by its view", Engine::TypeOf<VNT::LiveOps::IAnnouncementView>(), Mode::OverCurrentContext,
       Shows<VNT::LiveOps::IAnnouncementView>()},
  };
  for (const auto& route : taken) {
    SCOPED_TRACE(route.route);
    auto link = links->GetByType(route.type);
    ASSERT_NE(link, nullptr) << "no link for " << route.route;
    EXPECT_EQ(link->presentationMode, route.mode);
    ASSERT_TRUE(Engine::AssetRegistry::Contains(link->viewControllerTemplate)) << link->viewControllerTemplate;
    auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(link->viewControllerTemplate).WaitForCompletion();
    ASSERT_NE(screen, nullptr) << link->viewControllerTemplate;
    EXPECT_TRUE(route.showsTheView(*screen)) << link->viewControllerTemplate << " shows another view";
    Engine::DestroyImmediate(screen.get());
  }
}

TEST_F(FriendsRoutesTest, TheFriendsLinkOpensTheFriendsScreenByItsAddress) {
  // Notifications and the friends tile name the friends screen by its link.
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> found;
  for (const auto& link : links->GetAll())
    if (link && link->url == "vnt://friends") found = link;
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->viewControllerTemplate, "FriendTab");
  EXPECT_EQ(links->GetByType(Engine::TypeOf<VNT::Friends::IFriendTabView>()), found);
}

TEST_F(FriendsRoutesTest, TheProfilesEditButtonsOpenTemplatesShowingTheirScreensViews) {
  auto profile = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>("UserProfile").WaitForCompletion();
  ASSERT_NE(profile, nullptr);
  auto view = profile->GetComponent<VNT::Profile::UserProfileView>();
  ASSERT_NE(view, nullptr);
  const struct {
    const char* button;
    Orvex::Presentation::BaseDeeplinkButton* link;
    std::function<bool(Engine::GameObject&)> showsTheView;
  } edits[] = {
      {"the manager's name", view->userNameButton, Shows<VNT::Profile::INameChangeView>()},
      {"the franchise's name", view->franchiseNameButton, Shows<VNT::Profile::INameChangeView>()},
      {"the logo", view->franchiseStyleButton, Shows<VNT::Profile::IUserLogoChangeView>()},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.button);
    ASSERT_NE(edit.link, nullptr);
    auto link = std::dynamic_pointer_cast<Orvex::Presentation::DeeplinkDefinition>(edit.link->_deeplinkDefinition);
    ASSERT_NE(link, nullptr);
    const auto& key = link->viewControllerTemplate;
    ASSERT_TRUE(Engine::AssetRegistry::Contains(key)) << key;
    auto screen = Engine::ContentDelivery::InstantiateAsync<Engine::GameObject>(key).WaitForCompletion();
    ASSERT_NE(screen, nullptr) << key;
    EXPECT_TRUE(edit.showsTheView(*screen)) << key << " shows another view";
    Engine::DestroyImmediate(screen.get());
  }
  Engine::DestroyImmediate(profile.get());
}

TEST_F(FriendsRoutesTest, TheFriendRowsComparisonHasItsLink) {
  // Asked for by the friend rows, the look-up and the duel screen; the league screens' module adds it.
  EXPECT_NE(links->GetByType(Engine::TypeOf<VNT::Leagues::IFranchiseCompareView>()), nullptr);
}

}  // namespace

/*
 * Checks that a restart leaves the main-menu state and brings up the shared loading screen in its
 * default style.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "game/ui/UILoadingScreenSingleton.h"
#include "shell/scenes/RestartApplicationStateListener.h"

TEST(RestartListener, ARestartShowsTheLoadingScreenInFrontAfterClearingTheMainMenuFlag) {
  Engine::Testing::EngineHarness engine;
  auto listener = Engine::GameObject::Create("restart")->AddComponent<VNT::Shell::RestartApplicationStateListener>();
  // Entering the main menu first makes the later IsInMainMenu check prove that the restart cleared
  // the flag.
  listener->OnApplicationMainMenuStarted();
  listener->OnApplicationRestart();
  EXPECT_FALSE(listener->IsInMainMenu());
  auto screen = VNT::UI::UILoadingScreenSingleton::Instance();
  EXPECT_EQ(screen->state(), VNT::UI::UILoadingScreenSingleton::State::Visible);
  EXPECT_EQ(screen->styleIdentifier(), "default");
}

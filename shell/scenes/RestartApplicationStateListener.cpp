/*
 * Puts up the loading screen on a restart; its singleton must exist by then, as the pointer is
 * used unchecked.
 */
#include "shell/scenes/RestartApplicationStateListener.h"

#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Shell {

void RestartApplicationStateListener::OnApplicationRestart() {
  BaseApplicationStateListener::OnApplicationRestart();
  VNT::UI::UILoadingScreenSingleton::Instance()->Show(VNT::UI::UILoadingScreenSingleton::Layer::Foreground, "default", false);
}

}  // namespace VNT::Shell

/*
 * On an application restart, runs the base listener's handling first, then shows the "default"
 * loading screen on the foreground layer.
 */
#include "main/RestartApplicationStateListener.h"

#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT {

void RestartApplicationStateListener::OnApplicationRestart() {
  BaseApplicationStateListener::OnApplicationRestart();
  UI::UILoadingScreenSingleton::Instance()->Show(UI::UILoadingScreenSingleton::Layer::Foreground, "default", false);
}

}  // namespace VNT

#pragma once
// Covers a restart: after the base behaviour, the UI kit's loading screen in front ("default"
// style, not animated). The reload of "Session" runs under it; the main window hides it once
// the main menu has started again.
#include "startup/BaseApplicationStateListener.h"

namespace VNT::Shell {

class RestartApplicationStateListener final : public Startup::BaseApplicationStateListener {
 public:
  void OnApplicationRestart() override;
};

}  // namespace VNT::Shell

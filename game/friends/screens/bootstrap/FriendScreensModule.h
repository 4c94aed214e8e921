#pragma once
// The friends presentation's entry in the start-up: at the game presentation registrator's place
// the friend-duel view-model mapper (a singleton). The friend screens read the league screens'
// comparison and are read by nothing below them, so they are a module of their own.
#include "startup/modules/GameModule.h"

namespace VNT::Friends {

class FriendScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "FriendScreens"; }
  void RegisterPresentation(Startup::GameModule::Container& container) override;
};

}  // namespace VNT::Friends

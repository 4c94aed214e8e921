#pragma once
// The friends presentation's entry in the start-up (its registrations are those of the friends
// presentation registrator, the friend-duel view-model mapper among them). The friend screens read the league screens'
// comparison and are read by nothing below them, so they are a module of their own.
#include "startup/modules/GameModule.h"

namespace VNT::Friends {

class FriendScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "FriendScreens"; }
  void RegisterPresentation(Startup::GameModule::Container& container) override;
  // The social grid page of the main tab "Friends", the friends screen and its three tab pages.
  void RegisterTemplates() override;
};

}  // namespace VNT::Friends

#pragma once
// The market screens' entry in the start-up: the buy screen's view type, so the search list's
// presenter can route to it by its view interface. The buy screen embeds the players screens'
// roster context, so the screens are a module of their own above them.
#include "startup/modules/GameModule.h"

namespace VNT::Market {

class MarketScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "MarketScreens"; }
  std::vector<std::string_view> Needs() const override { return {"Market", "PlayerScreens"}; }
  void RegisterPresentation(Container& container) override;
};

}  // namespace VNT::Market

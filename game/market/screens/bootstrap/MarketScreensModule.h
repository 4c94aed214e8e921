#pragma once
// The market screens' entry in the start-up: the view types of the buy, search, price-compare and
// status screens, so presenters can route to them by their view interfaces. The buy screen embeds the players screens'
// roster context, so the screens are a module of their own above them.
#include "startup/modules/GameModule.h"

namespace VNT::Market {

class MarketScreensModule final : public Startup::GameModule {
 public:
  std::string_view Name() const override { return "MarketScreens"; }
  std::vector<std::string_view> Needs() const override { return {"Market", "PlayerScreens"}; }
  void RegisterPresentation(Container& container) override;
  // The market's screen templates and the main router's links to them (MarketTemplates.h).
  void RegisterTemplates() override;
};

}  // namespace VNT::Market

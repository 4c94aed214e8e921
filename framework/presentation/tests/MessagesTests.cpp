#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/AlertViewButtonColor.h"
#include "framework/presentation/presenters/DeepLinkActivatedMessage.h"
#include "framework/presentation/presenters/DeepLinkMainTabMessage.h"
#include "framework/presentation/presenters/DisplayAlertMessage.h"
#include "framework/presentation/presenters/DisplaySurfacingMessage.h"
#include "framework/presentation/presenters/DisplayToastMessage.h"
#include "framework/presentation/presenters/DisplayTooltipMessage.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/presenters/ShowTriggeredOfferMessage.h"

namespace Orvex::Presentation {
namespace {

const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

TEST(PresentationMessages, MessagesWithoutSenderIdCarryDistinctGuids) {
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    for (const std::string& id : {DisplayToastMessage{}.id, DisplayAlertMessage{}.id, DisplayTooltipMessage{}.id}) {
      EXPECT_TRUE(std::regex_match(id, kGuid)) << id;
      ids.insert(id);
    }
  }
  EXPECT_EQ(ids.size(), 150u);
}

TEST(PresentationMessages, ConstructionDefaults) {
  const DisplayToastMessage toast;
  EXPECT_EQ(toast.priority, OverlayPriority::Low);
  EXPECT_FALSE(toast.shouldShowOnceDuringLifetime);
  EXPECT_FALSE(toast.builder);

  const DisplayAlertMessage alert;
  EXPECT_EQ(alert.priority, OverlayPriority::Low);
  EXPECT_TRUE(alert.shouldRespondToBackButton);
  EXPECT_FALSE(alert.builder);

  const DisplayTooltipMessage tooltip;
  EXPECT_FALSE(tooltip.builder);
  EXPECT_EQ(tooltip.target, nullptr);

  const ShowTriggeredOfferMessage offer;
  EXPECT_EQ(offer.priority, OverlayPriority::Low);
  EXPECT_EQ(offer.productId, 0);

  EXPECT_TRUE(DisplaySurfacingMessage{}.surfacingText.empty());
  EXPECT_FALSE(RoutingRequestMessage{}.builder);
  EXPECT_EQ(DeepLinkMainTabMessage{}.tab, 0);
  EXPECT_TRUE(DeepLinkActivatedMessage{}.Parameters.Count() == 0);
}

TEST(PresentationMessages, SenderSetIdReplacesTheGuid) {
  DisplayToastMessage toast;
  toast.id = "ValidationException";
  toast.priority = OverlayPriority::High;
  EXPECT_EQ(toast.id, "ValidationException");
  EXPECT_EQ(toast.priority, OverlayPriority::High);
}

TEST(PresentationMessages, OverlayMessagesAreTheThreeThatCarryAPriority) {
  static_assert(DisplayOverlayMessage<DisplayToastMessage>);
  static_assert(DisplayOverlayMessage<DisplayAlertMessage>);
  static_assert(DisplayOverlayMessage<ShowTriggeredOfferMessage>);
  static_assert(!DisplayOverlayMessage<DisplayTooltipMessage>);
  EXPECT_EQ(static_cast<int>(OverlayPriority::High), 0);
  EXPECT_EQ(static_cast<int>(OverlayPriority::Low), 1);
}

TEST(PresentationMessages, EnumerationNumbers) {
  const std::vector<std::pair<AlertViewButtonColor, int>> colors = {
      {AlertViewButtonColor::Gray, 0},     {AlertViewButtonColor::Green, 1}, {AlertViewButtonColor::Orange, 2},
      {AlertViewButtonColor::LightBlue, 3}, {AlertViewButtonColor::DarkBlue, 4}, {AlertViewButtonColor::Red, 5},
      {AlertViewButtonColor::Blue, 6}};
  for (const auto& [color, number] : colors) EXPECT_EQ(static_cast<int>(color), number);
}

TEST(PresentationMessages, OverlayQueueNames) {
  EXPECT_EQ(IRouter::OverlayConstants::main, "main");
  EXPECT_EQ(IRouter::OverlayConstants::quickmatch, "quickmatch");
  EXPECT_EQ(IRouter::OverlayConstants::quickmatchSkip, "quickmatch_skip");
  EXPECT_EQ(IRouter::OverlayConstants::weekendLeague, "weekendleague");
  EXPECT_EQ(IRouter::OverlayConstants::friendduel, "friendduel");
  EXPECT_EQ(IRouter::OverlayConstants::seasonReset, "season_reset_check");
}

}  // namespace
}  // namespace Orvex::Presentation

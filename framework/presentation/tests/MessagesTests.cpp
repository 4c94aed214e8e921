/*
 * Pins down what a default-built presentation message holds and how the overlay builders are run.
 * The first tests create messages without arguments and read their fields: ids, priorities, empty
 * builders and zero numbers. Later ones fix the numeric values of two enumerations and the overlay
 * queue strings, so a reordered or renamed constant fails here. The builder test shows the path of
 * a message: the sender stores a function in it, the receiver calls that function with a concrete
 * view, and the view records what it was asked to do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "framework/presentation/navigation/IRouter.h"
#include "framework/ui/contracts/AlertViewButtonColor.h"
#include "framework/presentation/presenters/DeepLinkActivatedMessage.h"
#include "framework/presentation/presenters/DeepLinkMainTabMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/presentation/presenters/DisplaySurfacingMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/presenters/ShowTriggeredOfferMessage.h"

namespace Orvex::Presentation {
namespace {

// Accepts lowercase hexadecimal in groups of 8-4-4-4-12 joined by hyphens. An id in uppercase or
// in braces would not match, so the spelling of generated ids is checked along with their length.
const std::regex kGuid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

// Fifty rounds over three message types give 150 ids. The set drops repeats, so a single
// collision, even between two different message types, leaves fewer than 150 entries and fails the
// final check.
TEST(PresentationMessages, MessagesWithoutSenderIdCarryDistinctGuids) {
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    // The list holds its own string copies, which stay alive for the whole loop although the
    // temporary messages they come from are gone once the list has been built.
    for (const std::string& id : {DisplayToastMessage{}.id, DisplayAlertMessage{}.id, DisplayTooltipMessage{}.id}) {
      EXPECT_TRUE(std::regex_match(id, kGuid)) << id;
      ids.insert(id);
    }
  }
  EXPECT_EQ(ids.size(), 150u);
}

// A sender sets just the fields it cares about, so these defaults decide how an otherwise empty
// message behaves. Changing one alters each sender that leaves that field alone. An unset builder
// is an empty function and tests as false, which a receiver can check before calling it.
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

// The generated id is only a starting value in a plain writable field. A sender that wants a
// stable, known id assigns it after construction, as with "ValidationException" here.
TEST(PresentationMessages, SenderSetIdReplacesTheGuid) {
  DisplayToastMessage toast;
  toast.id = "ValidationException";
  toast.priority = OverlayPriority::High;
  EXPECT_EQ(toast.id, "ValidationException");
  EXPECT_EQ(toast.priority, OverlayPriority::High);
}

// The concept is checked at compile time, so a message type that stops or starts satisfying it
// breaks the build rather than a test run. High is 0 and Low is 1: the smaller number is the more
// urgent one, which matters to code that sorts by the raw value.
TEST(PresentationMessages, OverlayMessagesAreTheThreeThatCarryAPriority) {
  static_assert(DisplayOverlayMessage<DisplayToastMessage>);
  static_assert(DisplayOverlayMessage<DisplayAlertMessage>);
  static_assert(DisplayOverlayMessage<ShowTriggeredOfferMessage>);
  static_assert(!DisplayOverlayMessage<DisplayTooltipMessage>);
  EXPECT_EQ(static_cast<int>(OverlayPriority::High), 0);
  EXPECT_EQ(static_cast<int>(OverlayPriority::Low), 1);
}

// The numbers are written out by hand, so inserting a colour in the middle of the enumeration
// shifts the later values and fails. A new colour leaves the existing pairs intact if it is added
// after Blue, which is 6.
TEST(PresentationMessages, EnumerationNumbers) {
  const std::vector<std::pair<AlertViewButtonColor, int>> colors = {
      {AlertViewButtonColor::Gray, 0},     {AlertViewButtonColor::Green, 1}, {AlertViewButtonColor::Orange, 2},
      {AlertViewButtonColor::LightBlue, 3}, {AlertViewButtonColor::DarkBlue, 4}, {AlertViewButtonColor::Red, 5},
      {AlertViewButtonColor::Blue, 6}};
  for (const auto& [color, number] : colors) EXPECT_EQ(static_cast<int>(color), number);
}

// A builder chains its calls on the view it is given; an alert button's completion receives the
// alert and the tapped button.
TEST(PresentationMessages, BuildersChainOnTheViewTheyAreGiven) {
  // A toast view that turns each call into a short string, so both the arguments and the order of
  // calls can be compared in one go.
  struct Toast : IToastView {
    std::vector<std::string> calls;
    IToastView& SetRawTitle(const std::string& t) override { return Add("title=" + t); }
    IToastView& SetRawText(const std::string& t) override { return Add("text=" + t); }
    IToastView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override {
      return Add("title(localized)");
    }
    IToastView& SetText(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override {
      return Add("text(localized)");
    }
    IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return Add("texture"); }
    IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return Add("sprite"); }
    // The cast drops the fraction, so 3 seconds is recorded as "dismiss=3" rather than the six
    // decimals std::to_string gives for a float.
    IToastView& SetAutoDismissAfter(float d) override { return Add("dismiss=" + std::to_string(static_cast<int>(d))); }
    // Returning this same object is what lets the setters chain: every call in the chain lands in
    // the one calls list.
    IToastView& Add(std::string call) {
      calls.push_back(std::move(call));
      return *this;
    }
  };
  DisplayToastMessage message;
  message.builder = [](IToastView& toast) { toast.SetRawTitle("Saved").SetRawText("Lineup stored").SetAutoDismissAfter(3); };
  Toast toast;
  message.builder(toast);
  EXPECT_EQ(toast.calls, (std::vector<std::string>{"title=Saved", "text=Lineup stored", "dismiss=3"}));

  // An alert view that keeps the title and buttons given as plain strings. The overloads taking a
  // LocalizedString return the view without recording anything, so a builder using those would
  // leave title and buttons empty.
  struct Alert : IAlertView {
    std::vector<std::pair<AlertViewButtonColor, ButtonCompletion>> buttons;
    std::string title;
    void DidLoadNoData() override {}
    void DidFailToLoadData() override {}
    IAlertView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
    IAlertView& SetTitle(const std::string& t) override {
      title = t;
      return *this;
    }
    IAlertView& SetTapToClose(bool) override { return *this; }
    IAlertView& AddText(const Engine::LocalizedString&, float, const std::vector<Engine::FormatArg>&) override {
      return *this;
    }
    IAlertView& AddText(const std::string&, float) override { return *this; }
    IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
    IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                              int32_t, int32_t, bool) override {
      return *this;
    }
    IAlertView& AddButton(AlertViewButtonColor, const Engine::LocalizedString&, ButtonCompletion) override {
      return *this;
    }
    // The completion is kept beside its colour so the test can play the tap itself later. The
    // button's text is not recorded.
    IAlertView& AddButton(AlertViewButtonColor color, const std::string&, ButtonCompletion completion) override {
      buttons.emplace_back(color, std::move(completion));
      return *this;
    }
    IAlertView& SetHideCloseButton(bool) override { return *this; }
    IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
    void Dismiss(std::function<void()>) override {}
    void SetOnComplete(std::function<void()>) override {}
    void SetUserInteractionEnabled(bool) override {}
    void SetButtonLoading(bool, std::shared_ptr<UI::UIButton>) override {}
  };
  DisplayAlertMessage alertMessage;
  IAlertView* tappedOn = nullptr;
  alertMessage.builder = [&](IAlertView& alert) {
    // The explicit std::string selects the plain-text overloads, the ones Alert records. Stay gets
    // an empty completion, which must not be called without a check.
    alert.SetTitle(std::string("Quit?"))
        .AddButton(AlertViewButtonColor::Red, std::string("Quit"), [&](IAlertView& a, auto) { tappedOn = &a; })
        .AddButton(AlertViewButtonColor::Gray, std::string("Stay"), {});
  };
  Alert alert;
  alertMessage.builder(alert);
  EXPECT_EQ(alert.title, "Quit?");
  // Stops the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(alert.buttons.size(), 2u);
  EXPECT_EQ(alert.buttons[0].first, AlertViewButtonColor::Red);
  EXPECT_EQ(alert.buttons[1].first, AlertViewButtonColor::Gray);
  // Plays the tap on Quit. The completion ignores its second argument, so a null button is enough,
  // and tappedOn then shows that it was handed this very alert.
  alert.buttons[0].second(alert, nullptr);
  EXPECT_EQ(tappedOn, &alert);
}

// These strings are compared literally. The spelling is not uniform: quickmatch_skip and
// season_reset_check have underscores while weekendleague and friendduel have none, so a name
// cannot be derived from its constant.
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

/*
 * Pins down how the CleverTap fake behaves: when fetches answer, what state the setters leave
 * behind, and when in-app templates are presented. Each test builds its own service, so nothing
 * carries over between them. Handlers and callbacks append to local vectors captured by reference,
 * and comparing a whole vector checks the order of events as well as their content. That works
 * because the fake runs its handlers inside the call that triggers them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakeCleverTap.h"

namespace Engine {
namespace {

TEST(CleverTapFakeTest, FetchesAnswerAtOnceOrWhenCompletedOldestFirst) {
  FakeCleverTap service;
  std::vector<std::string> heard;
  // Shares the list with the fetch callbacks, so the comparisons below also fix whether the
  // announcement comes before or after an answer.
  service.VariablesChanged().Add([&] { heard.push_back("changed"); });
  // The returned callback copies the label pointer, since the parameter is gone once the factory
  // returns, and refers to the list, which outlives the service's use of it. Labels must be string
  // literals or live as long.
  auto record = [&](const char* what) { return [&heard, what](bool success) { heard.push_back(std::string(what) + (success ? ":ok" : ":failed")); }; };

  service.FetchVariables(record("variables"));
  service.fetchVariablesSucceeds = false;
  service.FetchVariables(record("variables"));
  service.fetchInAppsSucceeds = false;
  service.FetchInApps(record("in-apps"));
  // Fetched values are announced before the fetch answers; a failed fetch announces nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "variables:ok", "variables:failed", "in-apps:failed"}));

  heard.clear();
  // From here fetches wait, and the completing call decides their outcome. The two switches set to
  // false above no longer count: the in-apps fetch still ends as ok.
  service.HoldFetches(true);
  service.FetchVariables(record("first"));
  service.FetchVariables(record("second"));
  service.FetchInApps(record("in-apps"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(service.PendingVariablesFetches(), 2u);
  // The oldest fetch is answered first, so the failure goes to "first" without an announcement,
  // and the success goes to "second" after "changed". A third completion finds nothing waiting and
  // returns false.
  EXPECT_TRUE(service.CompleteVariablesFetch(false));
  EXPECT_TRUE(service.CompleteVariablesFetch(true));
  EXPECT_FALSE(service.CompleteVariablesFetch(true));
  EXPECT_TRUE(service.CompleteInAppsFetch(true));
  EXPECT_FALSE(service.CompleteInAppsFetch(true));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:failed", "changed", "second:ok", "in-apps:ok"}));
  // Counts cover both modes: two immediate and two held variables fetches make 4, one of each for
  // in-apps makes 2.
  EXPECT_EQ(service.VariablesFetchCount(), 4);
  EXPECT_EQ(service.InAppsFetchCount(), 2);
}

TEST(CleverTapFakeTest, ChannelsAndSwitchesStandAsLastSetAndEveryCallIsLogged) {
  FakeCleverTap service;
  // An opt-out that was never set has no value, which differs from one set to false.
  EXPECT_FALSE(service.OptOut().has_value());
  service.CreateNotificationChannel("a", "A", "first", 3, true);
  service.CreateNotificationChannel("b", "B", "", 2, false);
  service.CreateNotificationChannel("a", "A2", "again", 4, false);  // updates in place
  service.DeleteNotificationChannel("b");
  // Deleting an unknown channel leaves the list alone but is still recorded, both among the
  // deletions and in the call log.
  service.DeleteNotificationChannel("missing");
  ASSERT_EQ(service.NotificationChannels().size(), 1u);
  EXPECT_EQ(service.NotificationChannels()[0].name, "A2");
  EXPECT_EQ(service.NotificationChannels()[0].importance, 4);
  EXPECT_EQ(service.DeletedNotificationChannels(), (std::vector<std::string>{"b", "missing"}));

  service.SetOptOut(true, false);
  service.EnableDeviceNetworkInfoReporting(true);
  service.EnablePersonalization();
  service.DisablePersonalization();
  service.SuspendInAppNotifications();
  service.InitializeInbox();
  service.RecordEvent("MainMenu");
  service.ProfilePush({{"Name", "Ada"}});
  EXPECT_EQ(service.OptOut(), true);
  EXPECT_EQ(service.OptOutAllowsSystemEvents(), false);
  EXPECT_EQ(service.DeviceNetworkInfoReporting(), true);
  EXPECT_EQ(service.Personalization(), false);
  EXPECT_TRUE(service.InAppNotificationsSuspended());
  EXPECT_TRUE(service.InboxInitialized());
  ASSERT_EQ(service.ProfilePushes().size(), 1u);
  // Reads the first push, its first entry and that entry's value; the dereference requires the
  // value to hold a string.
  EXPECT_EQ(*service.ProfilePushes()[0][0].second.If<std::string>(), "Ada");
  // The log keeps calls in order, including those later overridden, such as the first creation of
  // "a". Some entries carry arguments, while ProfilePush is logged by name alone.
  EXPECT_EQ(service.Calls(),
            (std::vector<std::string>{"CreateNotificationChannel a", "CreateNotificationChannel b",
                                      "CreateNotificationChannel a", "DeleteNotificationChannel b",
                                      "DeleteNotificationChannel missing", "SetOptOut true false",
                                      "EnableDeviceNetworkInfoReporting true", "EnablePersonalization",
                                      "DisablePersonalization", "SuspendInAppNotifications", "InitializeInbox",
                                      "RecordEvent MainMenu", "ProfilePush"}));
}

TEST(CleverTapFakeTest, TemplateContextsAnswerTheirArgumentsAndRecordTheAnswers) {
  FakeCleverTap service;
  auto context = std::make_shared<FakeCleverTapTemplateContext>("VNTTriggeredOfferTemplate");
  context->strings["Message"] = "Half price";
  context->files["BackgroundImage"] = "offer.png";
  context->ints["DiscountPercentage"] = 50;
  // Too large for 32 bits, so it has to go through the long arguments rather than the int ones.
  context->longs["ProductId"] = 8801700000000;

  std::vector<std::string> seen;
  // These expectations run inside PresentTemplate. Were the handler not called, they would be
  // skipped silently; the comparison of the seen list afterwards rules that out.
  service.TemplatePresented().Add([&](const CleverTapTemplateContextPtr& shown) {
    seen.push_back("presented " + shown->TemplateName());
    EXPECT_EQ(shown->GetString("Message"), "Half price");
    // A missing text or file reads as an empty string, whereas a missing number has no value, so a
    // caller can tell it from 0.
    EXPECT_EQ(shown->GetString("Title"), "");
    EXPECT_EQ(shown->GetFile("BackgroundImage"), "offer.png");
    EXPECT_EQ(shown->GetFile("Other"), "");
    EXPECT_EQ(shown->GetInt("DiscountPercentage"), 50);
    EXPECT_FALSE(shown->GetInt("EventWave").has_value());
    EXPECT_EQ(shown->GetLong("ProductId"), 8801700000000);
    EXPECT_FALSE(shown->GetLong("Missing").has_value());
    shown->SetPresented();
    shown->TriggerAction("Confirm Action");
  });
  service.TemplateClosed().Add([&](const CleverTapTemplateContextPtr& closed) {
    seen.push_back("closed");
    closed->SetDismissed();
  });
  service.PresentTemplate(context);
  service.CloseTemplate(context);
  EXPECT_EQ(seen, (std::vector<std::string>{"presented VNTTriggeredOfferTemplate", "closed"}));
  EXPECT_EQ(context->presentedCount, 1);
  EXPECT_EQ(context->dismissedCount, 1);
  EXPECT_EQ(context->triggeredActions, (std::vector<std::string>{"Confirm Action"}));

  std::string payload;
  service.PushOpened().Add([&](const std::string& text) { payload = text; });
  service.OpenPush("{\"wzrk_id\":\"7\"}");
  EXPECT_EQ(payload, "{\"wzrk_id\":\"7\"}");
}

// A campaign is presented once, at its own event, after the campaigns added before it; while
// in-app messages are suspended it waits for their resumption. An action reaches the context's
// listeners after it is recorded.
TEST(CleverTapFakeTest, ACampaignIsPresentedOnceAtItsEventAndHeldWhileInAppsAreSuspended) {
  struct Case {
    const char* what;
    bool suspended;
    // Event names passed to RecordEvent one by one; a name may repeat to show that a campaign does
    // not come back.
    std::vector<std::string> events;       // recorded in order
    std::vector<std::string> presented;    // before any resumption
    std::vector<std::string> afterResume;  // all presented once in-apps resume
  };
  const Case cases[] = {
      {"at its event", false, {"MainMenu"}, {"first", "second"}, {"first", "second"}},
      {"not at another event", false, {"Purchase"}, {}, {}},
      {"once, however often its event comes", false, {"MainMenu", "MainMenu"}, {"first", "second"}, {"first", "second"}},
      {"held while suspended", true, {"MainMenu"}, {}, {"first", "second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCleverTap service;
    std::vector<std::string> presented;
    service.TemplatePresented().Add([&](const CleverTapTemplateContextPtr& shown) { presented.push_back(shown->TemplateName()); });
    service.PresentTemplateAtEvent("MainMenu", std::make_shared<FakeCleverTapTemplateContext>("first"));
    // No case records this event, so this template is never presented and remains waiting to the
    // end.
    service.PresentTemplateAtEvent("Other", std::make_shared<FakeCleverTapTemplateContext>("elsewhere"));
    service.PresentTemplateAtEvent("MainMenu", std::make_shared<FakeCleverTapTemplateContext>("second"));
    // Suspension starts after the campaigns are added and before any event, so it is the event's
    // presentation that gets held, not the adding.
    if (c.suspended) service.SuspendInAppNotifications();
    for (const auto& event : c.events) service.RecordEvent(event);
    EXPECT_EQ(presented, c.presented);
    // Called in the unsuspended cases too, where it must add nothing: their lists are the same
    // before and after.
    service.ResumeInAppNotifications();
    EXPECT_EQ(presented, c.afterResume);
    // Of three templates, those presented leave the waiting set: 3 - 2 = 1 when "MainMenu" came, 3
    // - 0 = 3 when only "Purchase" did.
    EXPECT_EQ(service.WaitingTemplates(), 3 - c.afterResume.size());
    const auto& calls = service.Calls();
    // Counts log entries rather than handler calls. With "MainMenu" recorded twice the entry must
    // still appear once, and without that event not at all.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PresentTemplate first"), c.afterResume.empty() ? 0 : 1);
  }

  auto context = std::make_shared<FakeCleverTapTemplateContext>("VNTTriggeredOfferTemplate");
  std::vector<std::string> heard;
  context->actionTriggered.Add([&](const std::string& action) {
    // Reading the last action needs a non-empty list, which holds only if the action is recorded
    // before listeners are called.
    EXPECT_EQ(context->triggeredActions.back(), action);
    heard.push_back(action);
  });
  context->TriggerAction("Decline Action");
  EXPECT_EQ(heard, std::vector<std::string>{"Decline Action"});
}

}  // namespace
}  // namespace Engine

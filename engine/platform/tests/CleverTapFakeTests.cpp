#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakeCleverTap.h"

namespace Engine {
namespace {

TEST(CleverTapFakeTest, FetchesAnswerAtOnceOrWhenCompletedOldestFirst) {
  FakeCleverTap service;
  std::vector<std::string> heard;
  service.VariablesChanged().Add([&] { heard.push_back("changed"); });
  auto record = [&](const char* what) { return [&heard, what](bool success) { heard.push_back(std::string(what) + (success ? ":ok" : ":failed")); }; };

  service.FetchVariables(record("variables"));
  service.fetchVariablesSucceeds = false;
  service.FetchVariables(record("variables"));
  service.fetchInAppsSucceeds = false;
  service.FetchInApps(record("in-apps"));
  // Fetched values are announced before the fetch answers; a failed fetch announces nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "variables:ok", "variables:failed", "in-apps:failed"}));

  heard.clear();
  service.HoldFetches(true);
  service.FetchVariables(record("first"));
  service.FetchVariables(record("second"));
  service.FetchInApps(record("in-apps"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(service.PendingVariablesFetches(), 2u);
  EXPECT_TRUE(service.CompleteVariablesFetch(false));
  EXPECT_TRUE(service.CompleteVariablesFetch(true));
  EXPECT_FALSE(service.CompleteVariablesFetch(true));
  EXPECT_TRUE(service.CompleteInAppsFetch(true));
  EXPECT_FALSE(service.CompleteInAppsFetch(true));
  EXPECT_EQ(heard, (std::vector<std::string>{"first:failed", "changed", "second:ok", "in-apps:ok"}));
  EXPECT_EQ(service.VariablesFetchCount(), 4);
  EXPECT_EQ(service.InAppsFetchCount(), 2);
}

TEST(CleverTapFakeTest, ChannelsAndSwitchesStandAsLastSetAndEveryCallIsLogged) {
  FakeCleverTap service;
  EXPECT_FALSE(service.OptOut().has_value());
  service.CreateNotificationChannel("a", "A", "first", 3, true);
  service.CreateNotificationChannel("b", "B", "", 2, false);
  service.CreateNotificationChannel("a", "A2", "again", 4, false);  // updates in place
  service.DeleteNotificationChannel("b");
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
  EXPECT_EQ(*service.ProfilePushes()[0][0].second.If<std::string>(), "Ada");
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
  context->longs["ProductId"] = 8801700000000;

  std::vector<std::string> seen;
  service.TemplatePresented().Add([&](const CleverTapTemplateContextPtr& shown) {
    seen.push_back("presented " + shown->TemplateName());
    EXPECT_EQ(shown->GetString("Message"), "Half price");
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

}  // namespace
}  // namespace Engine

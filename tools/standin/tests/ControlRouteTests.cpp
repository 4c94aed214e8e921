#include <string>

#include <gtest/gtest.h>

#include "tools/standin/StandInControl.h"
#include "tools/standin/tests/StandInTestSupport.h"

namespace VNT::Tools::Testing {
namespace {

class ControlRoute : public StandInFixture {
 protected:
  ControlRoute() { server.Script("GET", "api/v1/user", {.body = "me"}); }

  int UserStatus() {
    auto result = client->Get("/api/v1/user");
    return result ? result->status : -1;
  }
};

TEST_F(ControlRoute, TheKeyedSwitchTurnsMaintenanceOnAndOffAndIsNeverRecorded) {
  auto on = TellStandIn(server.Port(), server.ControlKey(), "maintenance on");
  const int during = UserStatus();
  // Told while in maintenance: the control routes are not refused with 503.
  auto off = TellStandIn(server.Port(), server.ControlKey(), "maintenance off");
  const int after = UserStatus();

  EXPECT_TRUE(on.ok) << on.line;
  EXPECT_EQ(on.line, "maintenance on");
  EXPECT_TRUE(off.ok) << off.line;
  EXPECT_EQ(off.line, "maintenance off");
  EXPECT_EQ(during, 503);
  EXPECT_EQ(after, 200);
  EXPECT_EQ(server.Requests().size(), 2u) << "only the client's two reads are recorded";
}

TEST_F(ControlRoute, RefusesWhatItDoesNotKnowAndChangesNothing) {
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    std::string key;
    const char* body;
    int status;
  };
  const std::string key = server.ControlKey();
  const Case cases[] = {
      {"no key", "PUT", "/standin/control/maintenance", "", "on", 403},
      {"a wrong key", "PUT", "/standin/control/maintenance", std::string(key.size(), '0'), "on", 403},
      {"the key and more", "PUT", "/standin/control/maintenance", key + "0", "on", 403},
      {"the key cut short", "PUT", "/standin/control/maintenance", key.substr(1), "on", 403},
      {"another mode", "PUT", "/standin/control/weather", key, "on", 404},
      {"another method", "POST", "/standin/control/maintenance", key, "on", 404},
      {"another value", "PUT", "/standin/control/maintenance", key, "yes", 400},
      {"an empty value", "PUT", "/standin/control/maintenance", key, "", 400},
  };
  for (const auto& c : cases) {
    httplib::Headers headers;
    if (!c.key.empty()) headers.emplace("StandIn-Control-Key", c.key);
    auto result = std::string(c.method) == "PUT" ? client->Put(c.path, headers, c.body, "text/plain")
                                                 : client->Post(c.path, headers, c.body, "text/plain");
    ASSERT_TRUE(result) << c.what;
    EXPECT_EQ(result->status, c.status) << c.what;
    EXPECT_EQ(UserStatus(), 200) << c.what << ": maintenance must stay off";
  }
}

TEST_F(ControlRoute, TheHarnessSideNamesWhatWentWrong) {
  struct Case {
    const char* words;
    bool rightKey;
    const char* line;
  };
  const Case cases[] = {
      {"maintenance", true, "the stand-in is told a mode and its value (maintenance on), not 'maintenance'"},
      {"maintenance on now", true, "the stand-in is told a mode and its value (maintenance on), not 'maintenance on now'"},
      {"maintenance maybe", true, "the stand-in refused 'maintenance maybe' with 400: maintenance is on or off"},
      {"weather sunny", true, "the stand-in refused 'weather sunny' with 404"},
      {"maintenance on", false, "the stand-in refused 'maintenance on' with 403"},
  };
  for (const auto& c : cases) {
    auto told = TellStandIn(server.Port(), c.rightKey ? server.ControlKey() : "not-the-key", c.words);
    EXPECT_FALSE(told.ok) << c.words;
    EXPECT_EQ(told.line, c.line) << c.words;
  }
  EXPECT_EQ(UserStatus(), 200);
  EXPECT_FALSE(TellStandIn(0, server.ControlKey(), "maintenance on").ok);
}

TEST(ControlRouteKey, EachServerHasItsOwn) {
  StandInServer first({.clientId = kClientId, .clientSecret = kClientSecret});
  StandInServer second({.clientId = kClientId, .clientSecret = kClientSecret});
  EXPECT_EQ(first.ControlKey().size(), 32u);
  EXPECT_NE(first.ControlKey(), second.ControlKey());
}

}  // namespace
}  // namespace VNT::Tools::Testing

#pragma once
// What the mission core's tests share: the stand-in with the "coach" account signed in, the content,
// entities and inventory registrators, the mission registrators with the grant table's steps for
// missions (17) and collections (18), the device clock fixed and the server clock at second 5,000.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "framework/content/tests/InventoryTestSupport.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/missions/core/bootstrap/OrvexMissionsRegistrators.h"
#include "game/missions/core/logic/MissionActions.h"

namespace VNT::Missions::Testing {

inline constexpr std::int64_t kDeviceSeconds = 1'767'000'000;
inline constexpr std::int64_t kServerSecond = 5'000;

class MissionServerTest : public Orvex::Content::Testing::InventoryServerTest {
 protected:
  void SetUp() override {
    InventoryServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    clockService = Orvex::Core::ServerDateTime::Instance();
    clockService->UpdateServerTimeOffset(kServerSecond - kDeviceSeconds);
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(clockService);
    OrvexMissionsDependencyRegistrator().Register(container);
    OrvexMissionsScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Get<Orvex::Content::UserEntityReferenceAssignTable>()
        ->AddAction(17, Get<IUserMissionAssignFromUserEntityReferenceAction>())
        .AddAction(18, Get<IUserMissionCollectionAssignFromUserEntityReferenceAction>());
  }
  void TearDown() override {
    clockService->UpdateServerTimeOffset(0);
    InventoryServerTest::TearDown();
  }

  // The coach's user missions from now on (a JSON array).
  void UserMissions(const std::string& json) { server.SetUserMissions("coach", json); }
  // The content the server answers from now on for the versioned path, whatever the version.
  void ServeContent(const std::string& path, const std::string& json) {
    server.Route("GET", path, [json](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.body = json}; });
  }

  // The server calls since the record was cleared: "METHOD path" (content reads apart).
  std::vector<std::string> Calls() const {
    std::vector<std::string> lines;
    for (const auto& request : server.Requests())
      if (!request.path.starts_with("api/v3/content/") && request.path != "api/v1/version")
        lines.push_back(request.method + " " + request.path + (request.body.empty() ? "" : " " + request.body));
    return lines;
  }

  template <class T>
  T Run(Engine::Task<T> task) {
    task = Await(std::move(task));
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }

  Engine::ScopedDeviceClock deviceClock{Engine::DateTime::FromUnixSeconds(kDeviceSeconds, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Core::ServerDateTime> clockService;
};

inline std::vector<std::int64_t> Ids(const UserMissionList& list) { return Orvex::Content::Testing::IdsOf(list); }

}  // namespace VNT::Missions::Testing

#pragma once
// What the community mission tests share: the economy's stand-in fixture ("coach" signed in) with
// the community mission data registrator and a remote "CommunityMissions" the test writes as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "framework/economy/tests/EconomyTestSupport.h"
#include "game/missions/community/bootstrap/VNTCommunityMissionsDependencyRegistrator.h"
#include "game/missions/community/logic/CommunityMissionActions.h"

namespace VNT::Missions::Community::Testing {

class CommunityMissionServerTest : public Orvex::Economy::Testing::EconomyServerTest {
 protected:
  void SetUp() override {
    EconomyServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    VNTCommunityMissionsDependencyRegistrator().Register(container);
  }

  // The variable's value from now on, given as JSON text (members keep their order).
  void Missions(const std::string& json) {
    remoteConfig->dictionaries["CommunityMissions"] = LiveOps::NestedDictionaryConverter::ReadDictionary(json);
  }
  void NoMissions() { remoteConfig->dictionaries.erase("CommunityMissions"); }
};

}  // namespace VNT::Missions::Community::Testing

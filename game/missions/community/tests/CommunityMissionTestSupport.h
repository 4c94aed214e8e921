#pragma once
// What the community mission tests share: the economy's stand-in fixture ("coach" signed in) with
// the community mission data registrator and a remote "CommunityMissions" the test writes as JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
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

  // The tiers' products as the economy's preload leaves them: a free price each, one claim.
  static void AddFreeTierProducts(Orvex::Economy::ProductViewModelCollection& products, std::initializer_list<std::int64_t> ids) {
    for (std::int64_t id : ids) {
      auto product = std::make_shared<Orvex::Economy::ProductViewModel>();
      product->id = id;
      product->settings.limit = 1;
      product->prices = std::make_shared<std::vector<Orvex::Economy::ProductViewModel::PriceViewModel>>();
      product->prices->push_back({70000 + id, 0, nullptr});
      products.Add(id, product);
    }
  }
};

}  // namespace VNT::Missions::Community::Testing

#include <gtest/gtest.h>

#include <map>

#include "framework/core/config/IRemoteConfigCollection.h"

using namespace Orvex::Core;

namespace {
class FixedRemoteConfig : public IRemoteConfigCollection {
 public:
  std::map<std::string, Value> variables;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  Value GetVariable(const std::string& name) override {
    auto it = variables.find(name);
    return it == variables.end() ? Value() : it->second;
  }
};
}  // namespace

TEST(RemoteConfigContract, TypedReadsFallBackToTheDefaultAndKeyPathsFollowDictionaries) {
  FixedRemoteConfig config;
  auto shop = std::make_shared<Dictionary>();
  auto refresh = std::make_shared<Dictionary>();
  refresh->Add("seconds", Value(std::int64_t{90}));
  shop->Add("refresh", Value(refresh));
  config.variables["Shop"] = Value(shop);
  config.variables["Enabled"] = Value(true);
  config.variables["Count"] = Value(std::int32_t{3});

  EXPECT_TRUE(config.GetValue<bool>("Enabled"));
  EXPECT_FALSE(config.GetValue<bool>("Count"));  // holds no bool
  EXPECT_EQ(config.GetValue<std::int32_t>("Missing"), 0);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Shop", "refresh.seconds", 60), 90);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Shop", "refresh.minutes", 60), 60);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Enabled", "refresh.seconds", 60), 60);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Missing", "a", 5), 5);
}

/*
 * Checks what typed reads of a remote config collection answer when the name, the type or the key
 * path does not fit. The tests fill a map-backed collection through Set, and the reads inherited
 * from the base class get at those values through the overridden FindValue.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/config/IRemoteConfigCollection.h"

using namespace Orvex::Core;

namespace {
// Variables of fixed values: each holds one value of its own static type.
class FixedRemoteConfig : public IRemoteConfigCollection {
 public:
  template <class T>
  void Set(const std::string& name, T value) {
    // A shared_ptr<void> made from a shared_ptr<T> keeps T's deleter, so the map can destroy
    // values whose type it no longer knows.
    auto held = std::make_shared<T>(std::move(value));
    variables[name] = {Engine::TypeOf<T>(), held};
  }
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    auto it = variables.find(name);
    // A type mismatch answers null just like an unknown name. The caller casts the bare pointer,
    // so the type check must come first.
    return it == variables.end() || it->second.first != type ? nullptr : it->second.second.get();
  }

 private:
  std::map<std::string, std::pair<Engine::TypeId, std::shared_ptr<void>>> variables;
};
}  // namespace

TEST(RemoteConfigContract, ReadsAnswerOnlyTheExactTypeAndKeyPathsFollowDictionaries) {
  FixedRemoteConfig config;
  auto shop = std::make_shared<Dictionary>();
  auto refresh = std::make_shared<Dictionary>();
  refresh->Add("seconds", Value(std::int64_t{90}));
  shop->Add("refresh", Value(refresh));
  shop->Add("title", Value("Shop"));
  config.Set("Shop", shop);
  config.Set("Enabled", true);
  config.Set("Count", std::int32_t{3});

  EXPECT_TRUE(config.GetValue<bool>("Enabled"));
  EXPECT_FALSE(config.GetValue<bool>("Count"));
  EXPECT_EQ(config.GetValue<std::int32_t>("Count"), 3);
  EXPECT_EQ(config.GetValue<std::int64_t>("Count"), 0) << "a 32-bit variable read as 64-bit";
  EXPECT_EQ(config.GetValue<std::int32_t>("Missing"), 0);
  EXPECT_EQ(config.GetValue<std::shared_ptr<Dictionary>>("Shop"), shop) << "shared, not copied";
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Shop", "refresh.seconds", 60), 90);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Shop", "refresh.minutes", 60), 60);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Enabled", "refresh.seconds", 60), 60);
  EXPECT_EQ(config.GetValueByKeyPath<std::int64_t>("Missing", "a", 5), 5);
  // A missing key gives the default, but stepping into the string "title", or reading a 64-bit
  // number as 32-bit, throws.
  EXPECT_THROW(config.GetValueByKeyPath<std::int64_t>("Shop", "title.x", 5), Engine::InvalidCastException);
  EXPECT_THROW(config.GetValueByKeyPath<std::int32_t>("Shop", "refresh.seconds", 5), Engine::InvalidCastException);
}

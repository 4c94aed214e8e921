/*
 * Exercises the fakes for variable refresh rate and performance scaling, and the static holders
 * through which code finds them. The holders are shared by the whole process, so the fixture
 * empties them after each test; the other tests use local fakes without installing them.
 */
#include <gtest/gtest.h>

#include "engine/platform/FakePerformanceScaling.h"
#include "engine/platform/FakeVariableRefreshRate.h"

namespace Engine {
namespace {

class PerformanceServicesTest : public ::testing::Test {
 protected:
  // Without this reset an installed fake would outlive its test, and the expectation of null below
  // would depend on test order.
  ~PerformanceServicesTest() override {
    VariableRefreshRate::SetInstance(nullptr);
    PerformanceScaling::SetInstance(nullptr);
  }
};

TEST_F(PerformanceServicesTest, ADeviceOffersNeitherServiceUntilTheHostInstallsOne) {
  EXPECT_EQ(VariableRefreshRate::Instance(), nullptr);
  EXPECT_EQ(PerformanceScaling::Instance(), nullptr);
  auto vrr = std::make_shared<FakeVariableRefreshRate>();
  VariableRefreshRate::SetInstance(vrr);
  EXPECT_EQ(VariableRefreshRate::Instance(), vrr);
}

TEST_F(PerformanceServicesTest, ASwitchOfTheDisplayIsSeenByTheNoticeWithTheNewRate) {
  FakeVariableRefreshRate vrr(90, {60, 120});
  std::vector<std::int32_t> seen;
  auto token = vrr.RefreshRateChanged().Add([&] { seen.push_back(vrr.CurrentRefreshRate()); });
  // Changing the list of supported rates is not a switch of the display, so no notice is due.
  vrr.SetSupportedRefreshRates({60, 90});
  EXPECT_TRUE(seen.empty());
  vrr.SwitchTo(60);
  vrr.SwitchTo(90);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{60, 90}));
  vrr.RefreshRateChanged().Remove(token);
  EXPECT_EQ(vrr.listenerCount(), 0u);
}

TEST_F(PerformanceServicesTest, ProfileLoadsAreRecordedInOrderOnlyWithAProvider) {
  FakePerformanceScaling scaling;
  ASSERT_NE(scaling.ActiveProviderSettings(), nullptr);
  scaling.ActiveProviderSettings()->LoadScalerProfile("Default");
  scaling.ActiveProviderSettings()->LoadScalerProfile("Idle");
  EXPECT_EQ(scaling.LoadedProfiles(), (std::vector<std::string>{"Default", "Idle"}));

  // The second argument drops the provider while scaling stays active, so active scaling does not
  // imply non-null settings.
  FakePerformanceScaling withoutProvider(true, false);
  EXPECT_TRUE(withoutProvider.IsActive());
  EXPECT_EQ(withoutProvider.ActiveProviderSettings(), nullptr);
  EXPECT_FALSE(FakePerformanceScaling(false).IsActive());
}

}  // namespace
}  // namespace Engine

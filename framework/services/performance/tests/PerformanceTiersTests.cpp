/*
 * Checks how a tiers configuration sorts a device into Low, Medium or High from what the engine's
 * device facts report. Those facts are shared static state, so the fixture writes a strong device
 * into them before each test and puts them back afterwards. The tests with device tables restore
 * the strong device for each row and then change one or two facts, so a row shows the effect of
 * that change alone. Other tests call the version parser, the bad-device check and the requirement
 * check directly. The last test starts an engine and checks the configuration loaded from the
 * content folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeviceFacts.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/services/performance/OrvexPerformanceTiersConfiguration.h"

namespace Orvex::Performance {
namespace {

using Tiers = OrvexPerformanceTiersConfiguration;
using Tier = Tiers::Tier;

// A device that meets the reset High set exactly.
void SetHighEndDevice() {
  // Memory and version lie right on the High limits: 5999 MB or OpenGL ES 3.0 is already enough to
  // drop to Medium in the sorting test.
  Engine::DeviceFacts::SetSystemMemorySize(6000);
  Engine::DeviceFacts::SetProcessorCount(8);
  Engine::DeviceFacts::SetGraphicsShaderLevel(50);
  Engine::DeviceFacts::SetMaxTextureSize(8192);
  Engine::DeviceFacts::SetGraphicsDeviceVersion("OpenGL ES 3.1");
  // The configured lists are searched for parts of these texts, so the rows using "goo", "mali-g7"
  // or "g710" depend on the exact names set here.
  Engine::DeviceFacts::SetManufacturer("Google");
  Engine::DeviceFacts::SetDeviceModel("Pixel 7");
  Engine::DeviceFacts::SetGraphicsDeviceName("Mali-G710");
}

// Works without an engine harness: the configuration is a plain object and the device facts are
// static.
class PerformanceTiersTest : public ::testing::Test {
 protected:
  PerformanceTiersTest() {
    // A newly made set asks for nothing, so without the reset there would be no limits to sort by.
    tiers->Reset();
    SetHighEndDevice();
  }
  ~PerformanceTiersTest() override { Engine::DeviceFacts::Reset(); }

  std::shared_ptr<Tiers> tiers = std::make_shared<Tiers>();
};

TEST_F(PerformanceTiersTest, ResetValuesSortDevicesByMemoryCoresAndVersion) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas can capture nothing and act only through the static
    // device facts.
    void (*change)();
    Tier tier;
  };
  const std::vector<Case> cases{
      {"the high-end device", [] {}, Tier::High},
      {"5,999 MB", [] { Engine::DeviceFacts::SetSystemMemorySize(5999); }, Tier::Medium},
      {"OpenGL ES 3.0", [] { Engine::DeviceFacts::SetGraphicsDeviceVersion("OpenGL ES 3.0"); }, Tier::Medium},
      {"OpenGL ES 3.2 with a driver suffix", [] { Engine::DeviceFacts::SetGraphicsDeviceVersion("OpenGL ES 3.2 V@0502.0"); },
       Tier::High},
      {"4,000 MB and 5 cores: not bad, but Medium needs 6 cores",
       [] {
         // Both values are above the bad-device limits (3000 MB, 4 cores) and the memory also
         // meets Medium's 3000 MB, so the core count alone decides. Low is what remains when
         // neither High nor Medium is met.
         Engine::DeviceFacts::SetSystemMemorySize(4000);
         Engine::DeviceFacts::SetProcessorCount(5);
       },
       Tier::Low},
      {"shader level 40 and 4096 textures", [] {
         // Exactly Medium's limits for these two facts; being equal is enough to meet them.
         Engine::DeviceFacts::SetGraphicsShaderLevel(40);
         Engine::DeviceFacts::SetMaxTextureSize(4096);
       }, Tier::Medium},
      {"not OpenGL ES: every set asks for a version", [] { Engine::DeviceFacts::SetGraphicsDeviceVersion("Vulkan 1.3.0"); },
       Tier::Low},
      {"no version text at all", [] { Engine::DeviceFacts::SetGraphicsDeviceVersion(""); }, Tier::Low},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Facts set by the row before would otherwise still hold and mix with this row's change.
    SetHighEndDevice();
    c.change();
    // All rows share one configuration, which keeps its tier. Without the forced refresh the first
    // row's High would come back for every other row.
    EXPECT_EQ(tiers->EvaluateCurrentDevice(true), c.tier);
  }
}

TEST_F(PerformanceTiersTest, BadDevicesAreLowByContainedTextsOrLimits) {
  struct Case {
    const char* name;
    void (*change)();
    bool bad;
  };
  // Entries match as parts of a text whatever the case, so a short one reaches beyond a single
  // model: "a3" also hits "Galaxy A32". A space at the start of an entry counts, which is why "
  // c71" hits "Blade C71" but not "Xc71 Pro". The memory and core limits are inclusive: 3000 MB or
  // 4 cores alone makes a device bad.
  const std::vector<Case> cases{
      {"maker Bluboo contains \"blu\"", [] { Engine::DeviceFacts::SetManufacturer("Bluboo"); }, true},
      {"maker WIKO, any case", [] { Engine::DeviceFacts::SetManufacturer("WIKO"); }, true},
      {"model Blade C71 contains \" c71\"", [] { Engine::DeviceFacts::SetDeviceModel("Blade C71"); }, true},
      {"model Xc71 Pro has no space before c71", [] { Engine::DeviceFacts::SetDeviceModel("Xc71 Pro"); }, false},
      {"model Galaxy A32 contains \"a3\"", [] { Engine::DeviceFacts::SetDeviceModel("Galaxy A32"); }, true},
      {"graphics Mali-G52 MC2", [] { Engine::DeviceFacts::SetGraphicsDeviceName("Mali-G52 MC2"); }, true},
      {"3,000 MB", [] { Engine::DeviceFacts::SetSystemMemorySize(3000); }, true},
      {"4 cores", [] { Engine::DeviceFacts::SetProcessorCount(4); }, true},
      {"3,001 MB and 5 cores", [] {
         Engine::DeviceFacts::SetSystemMemorySize(3001);
         Engine::DeviceFacts::SetProcessorCount(5);
       }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetHighEndDevice();
    c.change();
    // The capabilities have to be read after the change, because the check judges the values it is
    // handed.
    EXPECT_EQ(tiers->IsBadDevice(tiers->ReadCapabilities()), c.bad);
  }
  // A listed maker is Low even with plenty of everything.
  SetHighEndDevice();
  // With 12000 MB and the strong device's other facts the High set would be met, so the Low result
  // shows that the bad-device check outweighs the requirement sets.
  Engine::DeviceFacts::SetManufacturer("wiko");
  Engine::DeviceFacts::SetSystemMemorySize(12000);
  EXPECT_EQ(tiers->EvaluateCurrentDevice(true), Tier::Low);
}

TEST_F(PerformanceTiersTest, TheVersionIsTheFirstOpenGlEsNumberPair) {
  struct Case {
    const char* text;
    // {0, 0} means that no version was found. Since the reset sets ask for a version, such a
    // device ends up Low.
    std::pair<int, int> version;
  };
  // A match needs the exact case, white space after "ES" and digits on both sides of the dot; a
  // failed spot does not end the search, so the text with "x" still gives 3.2. A number too large
  // for an int becomes 0 by itself and leaves its partner alone: 99999999999.1 gives {0, 1}, while
  // 2147483647 still fits and is kept.
  for (const auto& c : std::vector<Case>{{"OpenGL ES 3.2 V@0502.0", {3, 2}},
                                         {"OpenGL ES 3.1", {3, 1}},
                                         {"OpenGL ES\t 2.0 build 1.9", {2, 0}},
                                         {"OpenGL ES-CM 1.1", {0, 0}},
                                         {"Vulkan 1.3.0", {0, 0}},
                                         {"OpenGL ES3.2", {0, 0}},
                                         {"OpenGL ES 3.", {0, 0}},
                                         {"opengl es 3.2", {0, 0}},
                                         {"OpenGL ES x OpenGL ES 3.2", {3, 2}},
                                         {"OpenGL ES 99999999999.1", {0, 1}},
                                         {"OpenGL ES 2147483647.2147483648", {2147483647, 0}},
                                         {"", {0, 0}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tiers::ParseGlesVersion(c.text), c.version);
  }
}

TEST_F(PerformanceTiersTest, AnUnreadableMakerIsUnknownAndMatchesNoList) {
  // The maker is still set to Google at this point, so "Unknown" comes from the failed read and
  // not from a missing value.
  Engine::DeviceFacts::SetBridgeReadFails(true);
  EXPECT_EQ(Tiers::ReadManufacturer(), "Unknown");
  EXPECT_EQ(tiers->EvaluateCurrentDevice(true), Tier::High);
  Engine::DeviceFacts::SetBridgeReadFails(false);
  // A missing maker and an empty one are treated alike.
  for (auto none : {std::optional<std::string>(), std::optional<std::string>("")}) {
    Engine::DeviceFacts::SetManufacturer(none);
    EXPECT_EQ(Tiers::ReadManufacturer(), "Unknown");
  }
  // A requirement that allows only some makers refuses the unknown one.
  tiers->_high.manufacturerAllowAny = {"", "google"};
  // The empty entry must not match, although an empty text is contained in every text; "google" is
  // not part of "Unknown" either. High is therefore refused and the device falls to Medium, which
  // has no such list.
  EXPECT_EQ(tiers->EvaluateCurrentDevice(true), Tier::Medium);
}

TEST_F(PerformanceTiersTest, TheTierIsKeptUnlessARefreshIsForced) {
  EXPECT_FALSE(tiers->hasCachedTier());
  EXPECT_EQ(tiers->EvaluateCurrentDevice(false), Tier::High);
  // Either change alone rules out High: 5999 MB is below 6000, and 8 cores are below 64. The kept
  // tier notices neither the device nor the edited limits, so whoever changes one of them has to
  // force a refresh.
  Engine::DeviceFacts::SetSystemMemorySize(5999);
  tiers->_high.minCpuCores = 64;
  EXPECT_EQ(tiers->EvaluateCurrentDevice(false), Tier::High);
  EXPECT_EQ(tiers->EvaluateCurrentDevice(true), Tier::Medium);
  // The forced result has replaced the kept one, so the unforced call now gives Medium.
  EXPECT_EQ(tiers->EvaluateCurrentDevice(false), Tier::Medium);
}

TEST_F(PerformanceTiersTest, RequirementSetsTestEachFieldAndTheirListsByContainment) {
  // Read once from the strong device and used for every row: OpenGL ES 3.1, Google, Mali-G710,
  // shader level 50, textures of 8192.
  const auto caps = tiers->ReadCapabilities();
  // A missing set counts as not met, rather than as one without demands.
  EXPECT_FALSE(Tiers::Meets(nullptr, caps));
  EXPECT_TRUE(Tiers::Meets(&tiers->_low, caps)) << "never consulted, but met";

  struct Case {
    const char* name;
    void (*edit)(Tiers::TierRequirements&);
    bool meets;
  };
  // Versions compare major first. The device's 3.1 fails 3.2 on the minor and 4.0 on the major,
  // but passes 2.5 because 3 is above 2 and the minor no longer matters. A filled allow list must
  // match at least once, so a list holding only an empty entry refuses everyone, while an empty
  // deny entry refuses no one.
  const std::vector<Case> cases{
      {"no requirements", [](auto&) {}, true},
      {"minor asked without major: 3.1 against 3.2", [](auto& r) { r.minGlesMinor = 2, r.minGlesMajor = 3; }, false},
      {"major above the minor's major: 4.0 asked", [](auto& r) { r.minGlesMajor = 4, r.minGlesMinor = 0; }, false},
      {"a lower major passes any minor: 2.5 asked", [](auto& r) { r.minGlesMajor = 2, r.minGlesMinor = 5; }, true},
      {"maker allowed by containment", [](auto& r) { r.manufacturerAllowAny = {"goo"}; }, true},
      {"maker not allowed", [](auto& r) { r.manufacturerAllowAny = {"samsung"}; }, false},
      {"empty allow entries never match", [](auto& r) { r.manufacturerAllowAny = {""}; }, false},
      {"maker denied", [](auto& r) { r.manufacturerDenyAny = {"GOOGLE"}; }, false},
      {"empty deny entries never exclude", [](auto& r) { r.manufacturerDenyAny = {""}; }, true},
      {"graphics allowed", [](auto& r) { r.gpuAllowAny = {"mali-g7"}; }, true},
      {"graphics not allowed", [](auto& r) { r.gpuAllowAny = {"adreno"}; }, false},
      {"graphics denied", [](auto& r) { r.gpuDenyAny = {"g710"}; }, false},
      {"texture size", [](auto& r) { r.minMaxTextureSize = 8193; }, false},
      {"shader level", [](auto& r) { r.minShaderLevel = 51; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each row, so nothing but the row's edit can make the check fail.
    Tiers::TierRequirements requirements;
    c.edit(requirements);
    EXPECT_EQ(Tiers::Meets(&requirements, caps), c.meets);
  }
}

// Reset cannot bring an edited configuration back to the standard values; that takes a new object,
// like the second one here.
TEST_F(PerformanceTiersTest, TheResetFillsOnlyUntouchedSets) {
  Tiers fresh;
  EXPECT_EQ(fresh._medium.minRam, -1);
  fresh._high.minRam = 7000;
  fresh.Reset();
  EXPECT_EQ(fresh._high.minRam, 7000);
  EXPECT_EQ(fresh._medium.minRam, -1) << "one set changed: the reset leaves all three";
  Tiers untouched;
  untouched.Reset();
  EXPECT_EQ((std::vector<int>{untouched._medium.minRam, untouched._medium.minCpuCores, untouched._medium.minShaderLevel,
                              untouched._medium.minMaxTextureSize, untouched._medium.minGlesMajor,
                              untouched._medium.minGlesMinor}),
            (std::vector<int>{3000, 6, 40, 4096, 3, 0}));
  EXPECT_EQ(untouched._low.minCpuCores, 2);
  EXPECT_EQ(untouched._high.minGlesMinor, 1);
}

// Uses no fixture, so it sets the device facts and puts them back itself.
TEST(PerformanceTiersAssetTest, TheShippedAssetLoadsWithTheStandardRequirements) {
  Engine::RuntimeOptions options;
  options.contentPath = VNT_CONFIG_DIR;
  Engine::Testing::EngineHarness engine{options};
  Core::ConfigAssetRegistry::RegisterType<Tiers>();
  auto asset = std::dynamic_pointer_cast<Tiers>(Core::ConfigAssetRegistry::Load("OrvexPerformanceTiersConfiguration"));
  // Has to stop the test on failure, since the lines below read through the pointer.
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->_high.minRam, 6000);
  EXPECT_EQ(asset->_medium.minCpuCores, 6);
  EXPECT_EQ(asset->_badModelContains.size(), 24u);
  // The space at the start must survive loading, or the entry would also hit models such as "Xc71
  // Pro".
  EXPECT_EQ(asset->_badModelContains[7], " c71");
  EXPECT_EQ(asset->_badMaxRam, 3000);
  SetHighEndDevice();
  // No forced refresh is needed, as this asset has not been asked for a tier before.
  EXPECT_EQ(asset->EvaluateCurrentDevice(false), Tier::High);
  Engine::DeviceFacts::Reset();
}

}  // namespace
}  // namespace Orvex::Performance

// The text-rendering resource provider: the name hash, the catalogue table of fonts, materials and
// sprite assets by name, and what goes to the engine's default loading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/TextRenderingInitializer.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/ResourcesAPI.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Material.h"
#include "engine/ui/TextResources.h"

namespace VNT::Startup {
namespace {

// A plain second form of the hash to compare with, taking the UTF-16 units ready made. The
// unsigned product wraps modulo 2^32. For "Ab": 0 × 33 ^ 65 = 65, then 65 × 33 = 2145 and 2145 ^
// 98 = 2051.
std::uint32_t Reference(const std::u16string& units) {
  std::uint32_t h = 0;
  for (char16_t c : units) h = (h * 33u) ^ static_cast<std::uint32_t>(c);
  return h;
}

TEST(TextNameHashTest, IsTimes33XorOverUtf16UnitsWithWrapAround) {
  EXPECT_EQ(TextNameHash(""), 0u);
  EXPECT_EQ(TextNameHash("A"), 65u);
  EXPECT_EQ(TextNameHash("Ab"), (65u * 33u) ^ 98u);
  EXPECT_EQ(TextNameHash("Gridiron-Bold SDF"), Reference(u"Gridiron-Bold SDF"));
  EXPECT_EQ(TextNameHash("Zürich Ü"), Reference(u"Zürich Ü")) << "one unit per BMP character, not per byte";
  // The four UTF-8 bytes are one code point above U+FFFF, hashed as two units, D83C and then DFC8.
  EXPECT_EQ(TextNameHash("ball \xF0\x9F\x8F\x88"), Reference(u"ball \U0001F3C8")) << "a surrogate pair";
  // Forty letters push the product far beyond 32 bits, so this name covers the wrap-around.
  const std::string longName(40, 'w');
  EXPECT_EQ(TextNameHash(longName), Reference(std::u16string(40, u'w')));
}

class TextResourcesTest : public ::testing::Test {
 protected:
  // The settings are cleared before the provider is installed, and api() is read only after
  // InitializeRuntime, which sets it up.
  TextResourcesTest() {
    Engine::TextSettings::Reset();
    TextRenderingInitializer::InitializeRuntime();
    api = TextRenderingInitializer::api();
  }
  // The override, the settings, the delivered assets and the registry outlive a test. Without
  // these resets the next test would start with this one's provider and content.
  ~TextResourcesTest() override {
    Engine::ResourcesAPI::Reset();
    Engine::TextSettings::Reset();
    Engine::ContentDelivery::ResetAssets();
    Engine::AssetRegistry::Clear();
  }
  // Registers one ready-made asset under a key and a label. The factory hands out the same
  // instance on each run, so tests can compare pointers. A counter passed as loads is kept by
  // address and must live as long as the asset can be loaded.
  template <class T>
  std::shared_ptr<T> Asset(const std::string& key, const std::string& label, int* loads = nullptr) {
    auto asset = std::make_shared<T>();
    Engine::AssetRegistry::Register<T>(
        key,
        [asset, loads] {
          if (loads) ++*loads;
          return asset;
        },
        {.labels = {label}});
    return asset;
  }
  // Goes in through the engine's general entry point, so the installed override decides whether
  // the table or the default loading answers. The result is untyped, which lets a test see an
  // object of another type than it asked for.
  template <class T>
  std::shared_ptr<void> Load(const std::string& path) {
    return Engine::ResourcesAPI::LoadResource(path, Engine::TypeOf<T>());
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<TextRenderingResourcesAPI> api;
};

TEST_F(TextResourcesTest, TheInitializerInstallsOneProviderAsTheOverride) {
  EXPECT_EQ(Engine::ResourcesAPI::overrideAPI(), api);
  EXPECT_FALSE(api->locationsFilled()) << "filled at the first lookup, not before";
}

TEST_F(TextResourcesTest, AFontAndAMaterialOfOneNameKeepTheFontAndLogTheDuplicate) {
  auto font = Asset<Engine::FontAsset>("Fonts/Gridiron SDF.asset", "glf_fonts");
  // Differs from the font's key in the extension alone, so both reduce to the name "Gridiron SDF"
  // and compete for one entry.
  Asset<Engine::Material>("Fonts/Gridiron SDF.mat", "glf_fonts");
  auto sprites = Asset<Engine::SpriteAsset>("Sprites/Icons.asset", "glf_sprites");
  Engine::ConsoleCapture capture;
  EXPECT_EQ(Load<Engine::FontAsset>("Fonts & Materials/Gridiron SDF"), font);
  const auto errors = capture.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[Assets]"), std::string::npos) << errors[0];
  const std::string material = Engine::TypeOf<Engine::Material>()->ShortName();
  EXPECT_NE(errors[0].find("Trying to register multiple font assets: Fonts/Gridiron SDF.mat - " + material +
                           ". Required type: " + material),
            std::string::npos)
      << errors[0];
  // Three assets were registered, but the refused material leaves two entries: the font and the
  // sprite asset.
  EXPECT_EQ(api->locationCount(), 2u);
  EXPECT_EQ(Load<Engine::Material>("Fonts & Materials/Gridiron SDF Material"), nullptr) << "not in the table";
  // The requested type picks the path rule, not the entry: the name alone is looked up, so a
  // material request can answer a font.
  EXPECT_EQ(Load<Engine::Material>("Fonts & Materials/Gridiron SDF"), font) << "the name's entry is the font";
  EXPECT_EQ(Load<Engine::SpriteAsset>("Sprite Assets/Icons"), sprites);
}

TEST_F(TextResourcesTest, AFontUnderAnyFolderIsFoundByItsFileName) {
  auto font = Asset<Engine::FontAsset>("Content/Fonts/Latin/Headline.ASSET", "glf_fonts");
  // The folder part is dropped for both kinds of slash and the extension is optional. The key's
  // upper-case ".ASSET" shows that the extension's case does not matter.
  for (const char* path : {"Headline", "Fonts & Materials/Headline", "a/b/c/Headline.asset", "x\\y\\Headline"})
    EXPECT_EQ(Load<Engine::FontAsset>(path), font) << path;
  EXPECT_EQ(Load<Engine::FontAsset>("Fonts & Materials/Headline2"), nullptr);
}

// Each asset breaks one condition: a font with the material extension, a material with the font
// extension, a label that is not read, and a font under the sprite label.
TEST_F(TextResourcesTest, OnlyExactTypesAndExtensionsEnterTheTable) {
  Asset<Engine::FontAsset>("Fonts/Wrong.mat", "glf_fonts");
  Asset<Engine::Material>("Fonts/AlsoWrong.asset", "glf_fonts");
  Asset<Engine::FontAsset>("Fonts/Unlabelled.asset", "other");
  Asset<Engine::FontAsset>("Sprites/FontInSprites.asset", "glf_sprites");
  EXPECT_EQ(Load<Engine::FontAsset>("Wrong"), nullptr);
  EXPECT_EQ(Load<Engine::FontAsset>("Unlabelled"), nullptr);
  EXPECT_EQ(Load<Engine::FontAsset>("FontInSprites"), nullptr);
  // Checked after the lookups, because the table is filled by the first of them and would be empty
  // before it in any case.
  EXPECT_EQ(api->locationCount(), 0u);
}

TEST_F(TextResourcesTest, OtherTypesAndMaterialsOutsideTheFontPathGoToTheDefaultLoading) {
  auto builtInMaterial = std::make_shared<Engine::Material>("UI/Default");
  auto builtInTexture = std::make_shared<int>(7);
  Engine::ResourcesAPI::RegisterBuiltIn("Materials/Panel", Engine::TypeOf<Engine::Material>(), [=] { return builtInMaterial; });
  Engine::ResourcesAPI::RegisterBuiltIn("Textures/Panel", Engine::TypeOf<int>(), [=] { return builtInTexture; });
  // Has the same file name as the built-in material, so a lookup by name alone would find this
  // one. The path "Materials/Panel" lies outside the font path and must keep the request away from
  // the table.
  Asset<Engine::Material>("Fonts/Panel.mat", "glf_fonts");
  EXPECT_EQ(Load<Engine::Material>("Materials/Panel"), builtInMaterial);
  EXPECT_EQ(Load<int>("Textures/Panel"), builtInTexture);
  EXPECT_FALSE(api->locationsFilled()) << "no lookup was needed";
}

TEST_F(TextResourcesTest, TheTableIsFilledOnceAndLaterContentIsNotSeen) {
  int loads = 0;
  auto font = Asset<Engine::FontAsset>("Fonts/First.asset", "glf_fonts", &loads);
  EXPECT_EQ(Load<Engine::FontAsset>("First"), font);
  ASSERT_TRUE(api->locationsFilled());
  Asset<Engine::FontAsset>("Fonts/Later.asset", "glf_fonts");
  // The table was filled by the load of "First", before this font was registered, so its name is
  // missing although the registry has it.
  EXPECT_EQ(Load<Engine::FontAsset>("Later"), nullptr);
  EXPECT_EQ(Load<Engine::FontAsset>("First"), font);
  // The two successful loads of "First" count one each, even for the same asset; the miss on
  // "Later" adds none.
  EXPECT_EQ(api->operationCount(), 2u) << "every load is kept for release";
  api->ReleaseOperations();
  EXPECT_EQ(api->operationCount(), 0u);
  EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
}

TEST_F(TextResourcesTest, TheSettingsAreLoadedWithTheRequestedPathAsTheirKey) {
  auto settings = std::make_shared<Engine::TextSettings>();
  settings->defaultFontAssetPath = "Glyphs/";
  // Registered without a label, so it can be found by its key alone, unlike the fonts and
  // materials of the table.
  Engine::AssetRegistry::Register<Engine::TextSettings>(Engine::TextSettings::kResourcePath, [=] { return settings; });
  auto font = Asset<Engine::FontAsset>("Fonts/Body.asset", "glf_fonts");
  Asset<Engine::Material>("Fonts/Body Outline.mat", "glf_fonts");
  EXPECT_EQ(Engine::TextSettings::instance(), settings);
  // With the settings loaded, "Glyphs/" is the prefix that sends a material request to the table.
  // The old prefix falls through to the default loading, where no such built-in is registered.
  EXPECT_EQ(Load<Engine::Material>("Fonts & Materials/Body Outline"), nullptr) << "outside the settings' path: the default";
  EXPECT_NE(Load<Engine::Material>("Glyphs/Body Outline"), nullptr);
  EXPECT_EQ(Load<Engine::TextSettings>("No Such Settings"), nullptr) << "a missing key answers none";
}

}  // namespace
}  // namespace VNT::Startup

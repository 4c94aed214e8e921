/*
 * Checks hand-filled presentation records by reading back what lookups, bindings and resets leave
 * behind. A style collection is queried by id and answers with one chosen style when the id is
 * unknown; two bindings then put the small or large sprite of a collectible's style on an image
 * view. The sprite checks compare the objects themselves, so an equal name would not be enough.
 * The last test separates what a product definition loses in a build reset from what it keeps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"
#include "framework/ui/components/UIImageView.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "game/content/presentation/ItemDefinitions.h"

namespace Orvex::Content::Testing {
namespace {

CollectibleViewModelPtr CollectibleOf(std::int64_t id, std::int32_t type) {
  auto viewModel = std::make_shared<CollectibleViewModel>();
  viewModel->id = id;
  viewModel->type = type;
  return viewModel;
}

// ---- franchise styles --------------------------------------------------------------------------------

VNT::Content::FranchiseStyleDefinitionPtr Style(std::int32_t id) {
  auto style = std::make_shared<VNT::Content::FranchiseStyleDefinition>();
  style->styleId = id;
  style->sprite = Engine::Sprite::Create({.name = "small" + std::to_string(id)});
  style->largeSprite = Engine::Sprite::Create({.name = "large" + std::to_string(id)});
  return style;
}

TEST(FranchiseStyles, DefaultStylesLookupAndTheFallback) {
  VNT::Content::FranchiseStyleCollection styles;
  for (std::int32_t id : {0, 1, 20, 40, 41}) styles.styles().push_back(Style(id));
  auto twin = Style(20);  // a second style of id 20: the first wins
  styles.styles().push_back(twin);
  // The fallback is also a listed entry, id 0. Six styles are listed, and GetAllItems returns five
  // because this one is skipped; GetAllDefaultItems skips it too.
  styles._fallbackDefinition = styles.styles()[0];
  // The limit is inclusive: 40 counts as a default style and 41 does not. The twin of 20 stays in
  // the default list, since duplicates are settled only in the lookup by id.
  styles._maxDefaultStyleId = 40;

  std::vector<std::int32_t> defaults;
  for (const auto& style : styles.GetAllDefaultItems()) defaults.push_back(style->styleId);
  EXPECT_EQ(defaults, (std::vector<std::int32_t>{1, 20, 40, 20}));
  EXPECT_EQ(styles.GetAllItems().size(), 5u);  // the listed fallback left out
  EXPECT_EQ(styles.GetAllItems().front()->styleId, 1);

  // Listing the items does not build the lookup; the first GetByFranchiseStyleId does, so the
  // styles must be complete before that call.
  EXPECT_FALSE(styles.HasLookup());
  EXPECT_EQ(styles.GetByFranchiseStyleId(20), styles.styles()[2]);
  EXPECT_TRUE(styles.HasLookup());
  EXPECT_EQ(styles.GetByFranchiseStyleId(99), styles._fallbackDefinition);
  styles.styles().push_back(Style(99));  // built once: a later style is not looked up
  EXPECT_EQ(styles.GetByFranchiseStyleId(99), styles._fallbackDefinition);
}

class LogoBindingTest : public SceneTest {};

TEST_F(LogoBindingTest, LogoBindingsUseTheCollectiblesStyleOrLeaveTheImage) {
  auto image = Object("Logo")->AddComponent<UI::UIImageView>();
  auto before = Engine::Sprite::Create({.name = "before"});
  auto style = Style(3);
  auto styled = CollectibleOf(41, 4);
  styled->definition = std::make_shared<CollectibleDefinition>();
  styled->definition->metaData.AddMetadata(std::make_shared<VNT::Content::CollectibleFranchiseStyleMetadata>(style));
  // Has a definition but no style metadata, so both bindings must leave the earlier sprite in
  // place instead of clearing it.
  auto plain = CollectibleOf(42, 4);
  plain->definition = std::make_shared<CollectibleDefinition>();

  VNT::Content::CollectibleUserLogoSmallSpriteBinding small;
  VNT::Content::CollectibleUserLogoSpriteBinding large;
  image->SetSprite(before);
  small.Bind(image, plain);
  large.Bind(image, plain);
  EXPECT_EQ(image->sprite(), before);
  small.Bind(image, styled);
  EXPECT_EQ(image->sprite(), style->sprite);
  large.Bind(image, styled);
  EXPECT_EQ(image->sprite(), style->largeSprite);
}

TEST(ItemDefinitions, ResetOnBuildClearsStoreDataAndDownloadedVisuals) {
  VNT::Content::ProductDefinitionOld product;
  product.priceUSD = 4.99;
  product.iapData = std::make_shared<VNT::Content::ProductDefinitionOld::IapData>();
  product.visualData = std::make_shared<VNT::Content::ProductDefinitionOld::VisualData>();
  product.visualData->remoteTextureUrl = "https://cdn.invalid/a.png";
  product.visualData->cachedRemoteSprite = Engine::Sprite::Create({.name = "cached"});
  product.visualData->sprite = Engine::Sprite::Create({.name = "kept"});
  // The visual data object survives with its own sprite; the remote address and the cached sprite
  // are emptied inside it, while iapData is dropped as a whole.
  product.ResetOnBuild();
  EXPECT_EQ(product.priceUSD, 0);
  EXPECT_EQ(product.iapData, nullptr);
  EXPECT_TRUE(product.visualData->remoteTextureUrl.empty());
  EXPECT_EQ(product.visualData->cachedRemoteSprite, nullptr);
  EXPECT_NE(product.visualData->sprite, nullptr);
}

}  // namespace
}  // namespace Orvex::Content::Testing

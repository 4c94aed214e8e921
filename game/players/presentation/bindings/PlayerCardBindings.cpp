/*
 * Writes one aspect of a content card into one component: a text, a localized string reference, a
 * colour, a sprite, a material or a group's visibility. Plain fields are copied straight from the
 * model, titles are looked up by position, and the card's look comes from the rarity definition
 * found by its quality and rarity. Where that definition is missing, most look bindings leave the
 * component as it was, so a reused view keeps its former look. The methods dereference their view
 * and, where they use it, the model without a check, so callers must pass both.
 */
#include "game/players/presentation/bindings/PlayerCardBindings.h"

#include <array>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Players {

namespace {

// Tints used to show or hide a graphic while the component itself stays enabled; kClear has zero
// in all components, alpha included.
constexpr Engine::Color kOpaque{1, 1, 1, 1};
constexpr Engine::Color kClear{0, 0, 0, 0};

// The platoon whose positions hold `position` (the game's platoon table); Unknown for none.
Platoon PlatoonOf(Player::Position position) {
  // The walk stops at the first platoon that lists the position, so a position entered under two
  // platoons would count for the earlier one.
  for (const auto& [platoon, positions] : UI::VNTUIConstants::positions())
    for (const auto member : positions)
      if (member == position) return platoon;
  return Platoon::Unknown;
}

// Compares whole names, skips null entries and returns the first match. It scans the entire atlas
// on a miss, a cost PlayerSpriteBinding can pay twice for one card.
std::shared_ptr<Engine::Sprite> FindSprite(const Engine::SpriteAtlas& atlas, const std::string& name) {
  for (const auto& sprite : atlas.sprites())
    if (sprite && sprite->name() == name) return sprite;
  return nullptr;
}

}  // namespace

UI::BasePlayerCardRarityDefinitionPtr RarityDefinitionOf(UI::IPlayerRarityDefinitionCollection* collection,
                                                         const PlayerViewModel* model) {
  // A null result covers three cases alike: no collection, no model, or no definition for this
  // pair. Callers need just one test.
  if (!collection || !model) return nullptr;
  return collection->GetByQualityAndRarity(model->quality, model->rarity);
}

// ---- Texts ----------------------------------------------------------------------------------------

void PlayerFirstNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(model->firstName);
}
void PlayerLastNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(model->lastName);
}
void PlayerFullNameTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(model->fullName);
}
void PlayerAgeTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  // An age of 0 is shown as a dash, as are a height and a weight of 0 below.
  text->SetText(model->age == 0 ? "-" : std::to_string(model->age));
}
void PlayerHeightTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  if (model->height == 0) {
    text->SetText("-");
    return;
  }
  // Splits the height by twelve into two format arguments: 74 gives 6 and 2, 72 gives 6 and 0. The
  // localized format decides their order and the unit signs.
  const std::array<Engine::FormatArg, 2> arguments{model->height / 12, model->height % 12};
  FormatString(*text, _heightLocalizedString, arguments);
}
void PlayerWeightTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  if (model->weight == 0) {
    text->SetText("-");
    return;
  }
  // The number goes in unconverted; any unit has to come from the localized format.
  const std::array<Engine::FormatArg, 1> arguments{model->weight};
  FormatString(*text, _weightLocalizedString, arguments);
}
void PlayerPrimaryRatingTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(std::to_string(model->primaryRating()));
}
void PlayerNextPrimaryRatingTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                              std::shared_ptr<PlayerViewModel> model) {
  // Shows the rating one step up, so 87 reads 88. The widening to 64 bits comes before the
  // addition, so even the largest 32-bit rating does not overflow.
  text->SetText(std::to_string(static_cast<std::int64_t>(model->primaryRating()) + 1));
}
void PlayerRatingOneValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(std::to_string(model->rating1()));
}
void PlayerRatingTwoValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerViewModel> model) {
  text->SetText(std::to_string(model->rating2()));
}
void PlayerRatingThreeValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                             std::shared_ptr<PlayerViewModel> model) {
  text->SetText(std::to_string(model->rating3()));
}

void BasePlayerRatingAndLocalizedTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                        std::shared_ptr<PlayerViewModel> model) {
  // The collection is optional: without it the title is an empty reference and the rating is still
  // written.
  const Engine::LocalizedString title = _playerLocalizedRatingTitleCollection
                                            ? _playerLocalizedRatingTitleCollection->GetLocalization(model->position, _playerRatingBindingType)
                                            : Engine::LocalizedString();
  // An empty reference is turned into an empty string here, so GetLocalizedString is only called
  // on a reference that points to an entry.
  const std::string titleText = title.IsEmpty() ? std::string() : title.GetLocalizedString();
  // Puts rating and title in one rich text: the number at full size, then a line break and the
  // title at 60 percent, with the line height reduced to bring the two together. With a rating of
  // 87 and no title the second line is still there but blank. GetRating picks the number, while
  // `_playerRatingBindingType` picks the title, so the two must be set to the same rating.
  text->SetText("<line-height=60%>" + std::to_string(GetRating(*model)) + "\n<size=60%>" + titleText + "</size></line-height>");
}

void PlayerLocalizedRatingsTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                  std::shared_ptr<PlayerViewModel> model) {
  const Engine::LocalizedString name = _playerLocalizedPositionCollection
                                           ? _playerLocalizedPositionCollection->GetPositionLocalization(model->position, PlayerLocalizationType::Title)
                                           : Engine::LocalizedString();
  // A missing name becomes an empty argument rather than an early return, so the fixed words of
  // the format still appear.
  const std::array<Engine::FormatArg, 1> arguments{name.IsEmpty() ? std::string() : name.GetLocalizedString()};
  FormatString(*text, _formatLocalizedString, arguments);
}

// ---- Localized texts ------------------------------------------------------------------------------

void PlayerRatingTitleLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                 std::shared_ptr<PlayerViewModel> model) {
  // Without the collection the text keeps its present reference, unlike the combined rating text
  // above, which writes the number with an empty title.
  if (!_playerLocalizedRatingTitleCollection) return;
  text->SetStringReference(_playerLocalizedRatingTitleCollection->GetLocalization(model->position, _playerRatingBindingType));
}
void PlayerPrimaryRatingTitleLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                        std::shared_ptr<PlayerViewModel>) {
  // The model is left unnamed because the title is the same for every card, whatever its position.
  text->SetStringReference(_localizedString);
}
void PlayerPositionLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                              std::shared_ptr<PlayerViewModel> model) {
  if (!playerLocalizedPositionCollection) return;
  text->SetStringReference(playerLocalizedPositionCollection->GetPositionLocalization(model->position, playerPositionBindingType));
}
void PlayerPlatoonLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                             std::shared_ptr<PlayerViewModel> model) {
  // The platoon is derived from the position table, not stored on the card. A position added to
  // the game must therefore also be entered in that table, or binding its card ends in the
  // exception below.
  switch (PlatoonOf(model->position)) {
    case Platoon::Offense: text->SetStringReference(_offensiveLocalizedString); return;
    case Platoon::Defense: text->SetStringReference(_defensiveLocalizedString); return;
    case Platoon::Special: text->SetStringReference(_specialLocalizedString); return;
    default:
      // Reached for Platoon::Unknown, which PlatoonOf returns for a position no platoon lists; the
      // message carries the numeric position to find the gap.
      throw Engine::ArgumentOutOfRangeException(
          "Position " + std::to_string(static_cast<int>(model->position)) + " is in no platoon.", "position");
  }
}
void PlayerRatingDescriptionTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                              std::shared_ptr<PlayerViewModel> model) {
  if (!_playerLocalizedRatingDescriptionCollection) return;
  text->SetStringReference(_playerLocalizedRatingDescriptionCollection->GetLocalization(model->position));
}
void PlayerCityTextBinding::Constructor(std::shared_ptr<Account::IFranchiseDefinitionCollection> franchiseDefinitionCollection) {
  _franchiseDefinitionCollection = std::move(franchiseDefinitionCollection);
}
void PlayerCityTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<PlayerViewModel> model) {
  // A missing collection and an unknown franchise id both end as null, and the text then keeps its
  // reference.
  const auto franchise = _franchiseDefinitionCollection ? _franchiseDefinitionCollection->GetById(model->franchiseId) : nullptr;
  if (franchise) text->SetStringReference(franchise->localizedName);
}
void PlayerQualityLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                             std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) text->SetStringReference(definition->qualityLocalization);
}

// ---- Rarity look ----------------------------------------------------------------------------------

void PlayerMainStatsTextColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  // The four colour bindings from here differ only in the definition field they read; without a
  // definition the graphic's colour stays untouched.
  if (const auto definition = DefinitionOf(model.get())) graphic->SetColor(definition->mainStatsTextColor);
}
void PlayerSubStatsTextColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) graphic->SetColor(definition->subStatsTextColor);
}
void PlayerNamesTextColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) graphic->SetColor(definition->namesTextColor);
}
void PlayerRarityPackOpenTextColorBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) graphic->SetColor(definition->packOpenTextColor);
}
void PlayerRarityBackgroundBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) {
  // Works as a pair with the material binding below: a definition with an override material gets a
  // null sprite here and its material there, any other gets its sprite here and a null material
  // there. Both must read the same flag, or a card would show both backgrounds or neither.
  if (const auto definition = DefinitionOf(model.get()))
    image->SetSprite(definition->hasOverrideBackgroundMaterial ? nullptr : definition->background);
}
void PlayerRarityBackgroundMaterialBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  // Null is set on purpose when there is no override, as it removes the material an earlier card
  // may have left on the same graphic.
  if (const auto definition = DefinitionOf(model.get()))
    graphic->SetMaterial(definition->hasOverrideBackgroundMaterial ? definition->overrideBackgroundMaterial : nullptr);
}
void PlayerRaritySideBackgroundBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) image->SetSprite(definition->sideBackground);
}
void PlayerRarityForegroundBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) {
  const auto definition = DefinitionOf(model.get());
  if (!definition) return;
  // Sprite, enabled state and colour are all written on each bind, in both cases. An image that
  // was switched off and cleared for a card without a foreground thus comes back fully for the
  // next card that has one.
  const bool hasForeground = definition->foreground != nullptr;
  image->SetSprite(definition->foreground);
  image->SetEnabled(hasForeground);
  image->SetColor(hasForeground ? _color : kClear);
}
void PlayerPrimaryRatingIndicatorSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                     std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get())) image->SetSprite(definition->primaryRatingIndicator);
}
void PlayerPrimaryRatingSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) {
  // Qualities count from 1 and the styles from 0: quality 1 takes entry 0, and with four styles
  // quality 4 takes entry 3. The signed 64-bit type keeps quality 0 at -1, where an unsigned index
  // would wrap to a huge value.
  const auto index = static_cast<std::int64_t>(model->quality) - 1;
  // A quality with no style of its own, such as 0 or 5 with four styles, leaves the image as it
  // is.
  if (index < 0 || index >= static_cast<std::int64_t>(_rarities.size())) return;
  if (const auto& style = _rarities[static_cast<std::size_t>(index)]) style->ApplyStyle(image.get());
}
void PlayerSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerViewModel> model) {
  std::shared_ptr<Engine::Sprite> sprite;
  if (_atlas) {
    // The card's own picture goes before the one under its main id. A card with id 512 and main id
    // 77 tries player_512, then player_77, so an edition without its own art can share the main
    // one.
    sprite = FindSprite(*_atlas, "player_" + std::to_string(model->id));
    if (!sprite) sprite = FindSprite(*_atlas, "player_" + std::to_string(model->mainId));
  }
  if (!sprite) {
    const auto definition = DefinitionOf(model.get());
    // With neither a picture nor a definition there is nothing to put in, and the image keeps its
    // current sprite. A definition whose placeholder is null does clear it.
    if (!definition) return;
    sprite = definition->profilePlaceholder;
  }
  image->SetSprite(std::move(sprite));
}
void PlayerRemoteSpriteBinding::Bind(std::shared_ptr<Orvex::Services::RemoteImageView> image,
                                     std::shared_ptr<PlayerViewModel> model) {
  const auto definition = DefinitionOf(model.get());
  // Unlike the other look bindings this one goes on without a definition, as the picture comes
  // from the model's address and only the placeholder is lost. Forget drops the returned task, so
  // Bind does not wait for the picture and its outcome is not reported here.
  image->Bind(model->imageUrl, definition ? definition->profilePlaceholder : nullptr, {}).Forget();
}
void PlayerRarityPackOpenEnableConfettiOverlayCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                                       std::shared_ptr<PlayerViewModel> model) {
  // A definition with confetti switched off actively hides the group, while a missing definition
  // leaves its visibility alone. The effects overlay below follows the same rule with its own
  // flag.
  if (const auto definition = DefinitionOf(model.get()))
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupVisibility(*group, definition->enabledConfetti, _animated);
}
void PlayerRarityPackOpenEnableEffectsOverlayCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                                      std::shared_ptr<PlayerViewModel> model) {
  if (const auto definition = DefinitionOf(model.get()))
    Orvex::UI::CanvasGroupExtensions::SetCanvasGroupVisibility(*group, definition->enabledEffectsOverlay, _animated);
}
void PlayerUpgradeGraphicBinding::Constructor(std::shared_ptr<IUserLineup> userLineup) { _userLineup = std::move(userLineup); }
void PlayerUpgradeGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<PlayerViewModel> model) {
  // The tint is set on each bind, so the mark also disappears when the lineup no longer has an
  // upgrade for the card. With no lineup it is always clear.
  graphic->SetColor(_userLineup && _userLineup->GetUpgradeFor(*model) ? kOpaque : kClear);
}

}  // namespace VNT::Players

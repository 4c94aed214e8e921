/*
 * Fills a definition's members from the named fields of its data asset. The field names are the
 * contract with the data files, so renaming one here means renaming it in the data as well.
 */
#include "framework/economy/presentation/EconomyDefinitions.h"

#include "engine/content/AssetReader.h"
#include "framework/content/presentation/core/DefinitionFields.h"

namespace Orvex::Economy {

void CurrencyDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  smallIcon = Content::ReadSprite(fields, "smallIcon");
  largeIcon = Content::ReadSprite(fields, "largeIcon");
  isPurchasable = fields.GetBool("isPurchasable");
  requiresConfirmation = fields.GetBool("requiresConfirmation");
  // The member's current value is passed as the fallback, so the default set in the header stands
  // when the field is absent; the same holds for numberFormat.
  format = fields.GetString("format", format);
  numberFormat = fields.GetString("numberFormat", numberFormat);
  glyph = fields.GetString("glyph");
  localizedName = Content::ReadLocalizedString(fields, "localizedName");
  writtenFormat = Content::ReadLocalizedString(fields, "writtenFormat");
  requiresVideo = fields.GetBool("requiresVideo");
  placement = fields.GetString("placement");
  repleneshInLocalizedString = Content::ReadLocalizedString(fields, "repleneshInLocalizedString");
}

void ProductDefinition::Deserialize(const Engine::AssetReader& fields) {
  id = fields.GetLong("id");
  metadata = Content::ReadMetadata(fields, "metadata");
}

}  // namespace Orvex::Economy

// Reading the override assets from designer data files.
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/ui/overrides/ConditionalAudioOverrideComponent.h"
#include "framework/ui/overrides/ConditionalOverrideConditions.h"
#include "framework/ui/overrides/ConditionalSpriteOverrideComponent.h"

namespace Orvex::UI {

namespace {

// Reads a field that must have text. An empty value counts as missing, and the exception names the
// asset and the field so that the data file can be found.
std::string RequiredKey(const Engine::AssetReader& fields, const std::string& field) {
  auto key = fields.GetString(field);
  if (key.empty()) throw Engine::FormatException("Asset " + fields.Origin() + ": " + field + " is missing.");
  return key;
}

// The condition asset named by "condition"; none without the field.
std::shared_ptr<ConditionalOverrideConditionBase> ReadCondition(const Engine::AssetReader& fields) {
  // Leaving the field out is allowed and gives null, but a field that is present and empty throws
  // in RequiredKey.
  if (!fields.Has("condition")) return nullptr;
  const auto key = RequiredKey(fields, "condition");
  // The cast gives null both for an asset of another type and for a null load result, so one check
  // covers both.
  auto condition = std::dynamic_pointer_cast<ConditionalOverrideConditionBase>(Core::ConfigAssetRegistry::Load(key));
  if (!condition)
    throw Engine::FormatException("Asset " + fields.Origin() + ": condition '" + key + "' is no override condition.");
  return condition;
}

// "<id>" or "<atlas id>[<sprite name>]".
std::shared_ptr<OrvexSpriteAssetReference> ReadSpriteReference(const std::string& text, const std::string& origin) {
  const auto bad = [&] { return Engine::FormatException("Asset " + origin + ": overrideSprite '" + text + "' is no asset id."); };
  std::string id = text;
  std::string subObject;
  const auto open = text.find('[');
  if (open == std::string::npos) {
    if (text.find(']') != std::string::npos) throw bad();
  } else {
    // The closing bracket must be the last character and each bracket may occur once: "a[b]c" and
    // "a[b][c]" are refused. The text holds at least the '[' here, so back() is valid.
    if (text.back() != ']' || text.find('[', open + 1) != std::string::npos || text.find(']') != text.size() - 1)
      throw bad();
    id = text.substr(0, open);
    // For "12[icon]" the size is 8 and open is 2, so the name is the 4 characters from index 3,
    // "icon".
    subObject = text.substr(open + 1, text.size() - open - 2);
    if (subObject.empty()) throw bad();
  }
  // Catches an empty text as well as one that starts with the bracket, such as "[icon]".
  if (id.empty()) throw bad();
  auto reference = std::make_shared<OrvexSpriteAssetReference>(id);
  if (!subObject.empty()) reference->SetSubObjectName(subObject);
  return reference;
}

}  // namespace

void ConditionalSpriteOverrideDefinition::Deserialize(const Engine::AssetReader& fields) {
  targetSprite = targetSpriteLink_.Load(RequiredKey(fields, "targetSprite"), fields.Origin(), "targetSprite");
  // Emptied first so that reading the asset again replaces the list instead of adding to it. One
  // bad entry throws and fails the whole asset.
  overrideSprite.clear();
  for (const auto& text : fields.GetStringList("overrideSprite"))
    overrideSprite.push_back(ReadSpriteReference(text, fields.Origin()));
  condition = ReadCondition(fields);
}

void ConditionalAudioOverrideDefinition::Deserialize(const Engine::AssetReader& fields) {
  // ApplyConditionalOverride compares this pointer with the publisher's definition, so the
  // override applies only when both hold the same object; an equal copy would not match.
  targetAudioClipGroupDefinition = targetLink_.Load(RequiredKey(fields, "targetAudioClipGroupDefinition"),
                                                    fields.Origin(), "targetAudioClipGroupDefinition");
  overrideAudioClipGroupDefinition = overrideLink_.Load(RequiredKey(fields, "overrideAudioClipGroupDefinition"),
                                                        fields.Origin(), "overrideAudioClipGroupDefinition");
  condition = ReadCondition(fields);
}

// Registers the condition types with the registry that ReadCondition loads from, then the
// definition and collection types for sprites and audio.
void RegisterConditionalOverrideAssetTypes() {
  Core::ConfigAssetRegistry::RegisterType<AlwaysOverrideCondition>();
  Core::ConfigAssetRegistry::RegisterType<GameVersionOverrideCondition>();
  Core::ConfigAssetRegistry::RegisterType<IsEventOverrideCondition>();
  Core::ConfigAssetRegistry::RegisterType<ConditionalSpriteOverrideDefinition>();
  Core::ConfigAssetRegistry::RegisterType<ConditionalSpriteOverrideDefinitionCollection>();
  Core::ConfigAssetRegistry::RegisterType<ConditionalAudioOverrideDefinition>();
  Core::ConfigAssetRegistry::RegisterType<ConditionalAudioOverrideDefinitionCollection>();
}

}  // namespace Orvex::UI

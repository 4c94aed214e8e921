/*
 * Holds one shared settings object, filled on first request and kept until Reset, after which the
 * next request loads again.
 */
#include "engine/ui/TextResources.h"

#include "engine/content/ResourcesAPI.h"

namespace Engine {

namespace {
std::shared_ptr<TextSettings>& Loaded() {
  static std::shared_ptr<TextSettings> settings;
  return settings;
}
}  // namespace

std::shared_ptr<TextSettings> TextSettings::instance() {
  auto& settings = Loaded();
  if (settings) return settings;
  settings = ResourcesAPI::LoadResource<TextSettings>(kResourcePath);
  // The defaults are cached too, so a failed load is not retried before Reset.
  if (!settings) settings = std::make_shared<TextSettings>();
  return settings;
}

void TextSettings::Reset() { Loaded().reset(); }

}  // namespace Engine

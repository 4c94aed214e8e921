#include "framework/content/settings/BaseSettingCollection.h"

#include "engine/text/TextComparer.h"

namespace Orvex::Content {

BaseSettingPtr BaseSettingCollection::GetByKey(const std::vector<BaseSettingPtr>& settings, std::string_view key) {
  // A collator serves one thread at a time: one per thread.
  thread_local const Engine::TextComparer ignoringCase(Engine::Culture::Invariant(), Engine::CompareOptions::IgnoreCase);
  for (const auto& setting : settings)
    if (setting && ignoringCase.Equals(setting->name, key)) return setting;
  return nullptr;
}

}  // namespace Orvex::Content

/*
 * Builds a string table from JSON and keeps it editable at run time. Entries live in a vector that
 * preserves their order, and a hash map gives each key's position in it. Parse fills the table
 * through AddEntry, so loaded and added entries obey the same rules, and AddEntry and RemoveEntry
 * must change the vector and the map together.
 */
#include "engine/text/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/json/OrderedJson.h"

namespace Engine {

namespace {
using Tree = nlohmann::ordered_json;

constexpr int kMaxDepth = 8;
}  // namespace

std::shared_ptr<StringTable> StringTable::Parse(std::string_view json, std::string tableCollectionName,
                                                std::string localeCode, const std::string& origin) {
  const auto fail = [&](const std::string& reason) { return FormatException("String table " + origin + ": " + reason + "."); };
  // Tables are flat; refuse deep nesting before the reader can recurse far.
  Tree document;
  try {
    document = Engine::Json::ParseOrdered(json, kMaxDepth, [&] { throw fail("nested too deeply"); });
  } catch (const Tree::exception& e) {
    throw fail(std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) throw fail("not a JSON object");
  auto table = std::make_shared<StringTable>(std::move(tableCollectionName), std::move(localeCode));
  auto entries = document.find("entries");
  // A missing or null "entries" is accepted and gives an empty table.
  if (entries == document.end() || entries->is_null()) return table;
  if (!entries->is_object()) throw fail("'entries' is not an object");
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    const Tree& entry = it.value();
    if (it.key().empty()) throw fail("an entry has an empty key");
    if (entry.is_string()) {
      table->AddEntry(it.key(), entry.get<std::string>(), true);
    } else if (entry.is_object()) {
      auto text = entry.find("text");
      if (text == entry.end() || !text->is_string()) throw fail("entry '" + it.key() + "' has no text");
      bool smart = true;
      if (auto flag = entry.find("smart"); flag != entry.end()) {
        if (!flag->is_boolean()) throw fail("entry '" + it.key() + "': 'smart' is not a boolean");
        smart = flag->get<bool>();
      }
      table->AddEntry(it.key(), text->get<std::string>(), smart);
    } else {
      throw fail("entry '" + it.key() + "' is neither a text nor an object");
    }
  }
  return table;
}

// The pointer refers into the vector, so adding or removing an entry may invalidate it; the same
// holds for the reference AddEntry returns.
const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

StringTableEntry& StringTable::AddEntry(std::string key, std::string value, bool isSmart) {
  // An empty key could never be referred to (an empty reference gives the empty text).
  if (key.empty()) throw ArgumentException("A string table key cannot be empty.", "key");
  // A known key is updated in place, so it keeps its position in the order.
  if (auto it = index_.find(key); it != index_.end()) {
    auto& entry = entries_[it->second];
    entry.SetValue(std::move(value));
    entry.SetIsSmart(isSmart);
    return entry;
  }
  // The current size is the position the new entry is about to take. The map copies the key before
  // the next line moves it away.
  index_.emplace(key, entries_.size());
  return entries_.emplace_back(std::move(key), std::move(value), isSmart);
}

bool StringTable::RemoveEntry(std::string_view key) {
  auto it = index_.find(std::string(key));
  if (it == index_.end()) return false;
  const std::size_t at = it->second;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
  index_.erase(it);
  // Erasing shifts the later entries down by one, so their stored positions must follow or lookups
  // would return a neighbour. This visits the whole map, so removal takes time linear in the
  // table's size.
  for (auto& [k, i] : index_)
    if (i > at) --i;
  return true;
}

}  // namespace Engine

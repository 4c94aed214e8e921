/*
 * Loads the fake marketing service with variables and in-app campaigns from one JSON file.
 * SeedMarketingService parses the file, replaces the server placeholder in each member's texts
 * through Substituted, and sorts the members: the campaign list goes to Campaigns, the rest become
 * service values by kind. Both results are collected in local lists first and given to the service
 * only after the whole file has been read, so a format error part way through leaves the service
 * unchanged.
 */
#include "main/MarketingSeed.h"

#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/RemoteConfigDictionaryVariable.h"
#include "engine/base/Exceptions.h"
#include "engine/base/IOException.h"

namespace VNT {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::List;
using Orvex::Core::Value;
using Orvex::Core::ValueKind;

// Works on its own copy of the text, so the caller's string stays as it was; a text without the
// placeholder comes back unchanged.
std::string Substitute(std::string text, const std::string& standInBaseUrl) {
  static const std::string kPlaceholder = "{standin}";
  // The search resumes after the inserted address, so each placeholder is replaced once and
  // inserted text is not searched again, which also keeps the loop finite if the address held the
  // placeholder. With the address "B/", "{standin}a{standin}b" becomes "B/a{standin}b" and then
  // "B/aB/b".
  for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + standInBaseUrl.size()))
    text.replace(at, kPlaceholder.size(), standInBaseUrl);
  return text;
}

// Declared ahead because the two overloads call each other: a dictionary substitutes its values,
// and a value may be a dictionary.
Value Substituted(const Value& value, const std::string& standInBaseUrl);

// Builds a new dictionary and leaves the source alone. Keys are copied as they are; only texts in
// the values have the placeholder replaced.
std::shared_ptr<Dictionary> Substituted(const Dictionary& dictionary, const std::string& standInBaseUrl) {
  auto copy = std::make_shared<Dictionary>();
  for (const auto& [key, value] : dictionary) copy->Add(key, Substituted(value, standInBaseUrl));
  return copy;
}

// Walks a value to any depth and rebuilds the texts, dictionaries and lists on the way. Containers
// are held by shared pointer, so changing them in place would also change the parsed tree they
// came from.
Value Substituted(const Value& value, const std::string& standInBaseUrl) {
  switch (value.Kind()) {
    case ValueKind::String:
      return Value(Substitute(value.As<std::string>(), standInBaseUrl));
    case ValueKind::Dictionary:
      return Value(Substituted(*value.As<std::shared_ptr<Dictionary>>(), standInBaseUrl));
    case ValueKind::List: {
      auto list = std::make_shared<List>();
      for (const Value& element : *value.As<std::shared_ptr<List>>()) list->push_back(Substituted(element, standInBaseUrl));
      return Value(list);
    }
    // Numbers, booleans and null hold no text and are returned with their kind unchanged, which
    // the kind checks further on depend on.
    default:
      return value;
  }
}

// The campaigns of the seed's "InAppTemplates" list: each an object naming its "event" and
// "template" (texts) and its "arguments" (an object of texts and integers; optional).
std::vector<std::pair<std::string, std::shared_ptr<Engine::FakeCleverTapTemplateContext>>> Campaigns(const Value& list) {
  // A wrong kind is an error even for null, so a seed without campaigns leaves the member out or
  // gives an empty list.
  if (list.Kind() != ValueKind::List) throw Engine::FormatException("The marketing seed's \"InAppTemplates\" is no list.");
  // Reads a required text. A missing key, a value of another kind and an empty text all end in the
  // same exception, which names the key; the key is tested first so that At is asked only for one
  // that exists.
  const auto text = [](const Dictionary& campaign, const char* key) {
    if (!campaign.ContainsKey(key) || campaign.At(key).Kind() != ValueKind::String || campaign.At(key).As<std::string>().empty())
      throw Engine::FormatException(std::string("An in-app template of the marketing seed has no \"") + key + "\" text.");
    return campaign.At(key).As<std::string>();
  };
  std::vector<std::pair<std::string, std::shared_ptr<Engine::FakeCleverTapTemplateContext>>> campaigns;
  for (const Value& entry : *list.As<std::shared_ptr<List>>()) {
    if (entry.Kind() != ValueKind::Dictionary) throw Engine::FormatException("An in-app template of the marketing seed is no object.");
    const Dictionary& campaign = *entry.As<std::shared_ptr<Dictionary>>();
    // The template name is needed to construct the context, so it is the first thing checked in
    // each campaign.
    auto context = std::make_shared<Engine::FakeCleverTapTemplateContext>(text(campaign, "template"));
    // "arguments" may be left out, and the context's maps then get nothing from here; when present
    // it must be an object, and an empty one is accepted.
    if (campaign.ContainsKey("arguments")) {
      const Value& arguments = campaign.At("arguments");
      if (arguments.Kind() != ValueKind::Dictionary)
        throw Engine::FormatException("An in-app template's \"arguments\" in the marketing seed is no object.");
      for (const auto& [name, argument] : *arguments.As<std::shared_ptr<Dictionary>>()) {
        if (argument.Kind() == ValueKind::String) {
          // Texts go into a map of their own, apart from the numbers, so each argument name is
          // filed under the kind it had in the file.
          context->strings[name] = argument.As<std::string>();
          continue;
        }
        if (argument.Kind() != ValueKind::Int32 && argument.Kind() != ValueKind::Int64)
          throw Engine::FormatException("The in-app template argument \"" + name + "\" of the marketing seed is no text or integer.");
        // The service answers an integer argument as either width; a 32-bit read of a wider one is none.
        const std::int64_t number = argument.Kind() == ValueKind::Int32 ? argument.As<std::int32_t>() : argument.As<std::int64_t>();
        // An integer is stored in the wide map in each case and in the narrow one only if it fits:
        // 251 lands in both, 3000000000 in `longs` alone. Without the range test the cast would
        // store a different number.
        context->longs[name] = number;
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
          context->ints[name] = static_cast<std::int32_t>(number);
      }
    }
    // The template's files (a downloaded asset's place, here an address) and the links its open-link
    // actions open: objects of texts.
    const auto texts = [&](const char* key, std::map<std::string, std::string>& into) {
      // An absent object is fine and adds nothing to the map; one that is present must hold texts
      // only.
      if (!campaign.ContainsKey(key)) return;
      const Value& members = campaign.At(key);
      if (members.Kind() != ValueKind::Dictionary)
        throw Engine::FormatException(std::string("An in-app template's \"") + key + "\" in the marketing seed is no object.");
      for (const auto& [name, member] : *members.As<std::shared_ptr<Dictionary>>()) {
        if (member.Kind() != ValueKind::String)
          throw Engine::FormatException(std::string("The in-app template's ") + key + " entry \"" + name +
                                        "\" of the marketing seed is no text.");
        into[name] = member.As<std::string>();
      }
    };
    // The same reader fills both maps, so files and action links follow the same rules and their
    // errors name the object concerned.
    texts("files", context->files);
    texts("actions", context->actionLinks);
    // The event is read last, so a campaign without one is refused here, after its other members
    // have passed. Campaigns keep the file's list order, and several may name the same event.
    campaigns.emplace_back(text(campaign, "event"), std::move(context));
  }
  return campaigns;
}

}  // namespace

// Returns the number of variables, not of campaigns. Throws before the service is touched if the
// file cannot be opened or a campaign is malformed.
int SeedMarketingService(Engine::FakeCleverTap& service, const std::string& file, const std::string& standInBaseUrl) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Engine::IOException("Cannot read the marketing seed " + file);
  std::ostringstream text;
  text << in.rdbuf();
  const auto root = LiveOps::NestedDictionaryConverter::ReadDictionary(text.str());
  // When the converter gives no dictionary there is nothing to seed: the answer is 0 and the
  // service keeps what it held.
  if (!root) return 0;
  // Holding places for the results; the service sees them only in the two loops at the end.
  std::vector<std::pair<std::string, Engine::CleverTapValue>> values;
  std::vector<std::pair<std::string, std::shared_ptr<Engine::FakeCleverTapTemplateContext>>> campaigns;
  for (const auto& [name, raw] : *root) {
    // Substitution comes before the member is sorted, so the texts inside campaigns, such as file
    // addresses and action links, get the server's address as well as those of variables.
    const Value value = Substituted(raw, standInBaseUrl);
    // The campaign list is taken out before the switch. It must be a list, and the switch drops
    // lists without an error.
    if (name == kInAppTemplates) {
      campaigns = Campaigns(value);
      continue;
    }
    switch (value.Kind()) {
      case ValueKind::Dictionary:
        // Nested dictionaries are converted to the service's own form, the other kinds here are
        // wrapped directly.
        values.emplace_back(name, Engine::CleverTapValue(LiveOps::RemoteConfigDictionaryVariable::ToServiceDictionary(
                                      *value.As<std::shared_ptr<Dictionary>>())));
        break;
      case ValueKind::String: values.emplace_back(name, Engine::CleverTapValue(value.As<std::string>())); break;
      case ValueKind::Bool: values.emplace_back(name, Engine::CleverTapValue(value.As<bool>())); break;
      case ValueKind::Int64: {
        const std::int64_t number = value.As<std::int64_t>();
        // The range decides the type the service will report: 2147483647 is stored as a 32-bit
        // integer, 2147483648 as a float. A float keeps about seven digits, so large numbers are
        // rounded: 3000000001 becomes 3000000000.
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
          values.emplace_back(name, Engine::CleverTapValue(static_cast<std::int32_t>(number)));
        else
          values.emplace_back(name, Engine::CleverTapValue(static_cast<float>(number)));
        break;
      }
      // Narrowed to float, so digits beyond a float's precision are lost, and a number written
      // with a fraction is stored as a float even if it is whole.
      case ValueKind::Double: values.emplace_back(name, Engine::CleverTapValue(static_cast<float>(value.As<double>()))); break;
      default: break;
    }
  }
  // From here on the file has been fully read and checked. The names are passed as they are and
  // the values moved, since the list is not read again except for its size.
  for (auto& [name, value] : values) service.SetRemoteValue(name, std::move(value));
  for (auto& [event, context] : campaigns) service.PresentTemplateAtEvent(std::move(event), std::move(context));
  // Moving the values out of the elements does not shrink the vector, so its size is still the
  // number of variables set.
  return static_cast<int>(values.size());
}

}  // namespace VNT

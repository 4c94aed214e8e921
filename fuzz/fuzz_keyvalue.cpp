// The key=value decoder (FromKeyValuePairString) and its encoder, and the query decoders of links
// (GetDictionaryFromQuery, DecodeQueryParameters), on any text and separators.
//
// Input: a first byte choosing the separators (the default '&' and '=' or two taken from the input),
// then the text. Decoding fails only with ArgumentException, for a key already held or repeated
// (the pairs before it staying added); a text without duplicates decodes to pairs that encode back
// to a text decoding to the same pairs. The text is also read as a link: its query decodes as the
// key=value text it holds, and DecodeQueryParameters never fails and gives each key once, non-empty,
// with a text value holding no separator.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/text/UriExtensions.h"
#include "framework/core/foundation/Value.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions;

std::vector<std::pair<std::string, std::string>> Entries(const StringDictionary& dictionary) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
  return entries;
}

void Links(std::string_view link) {
  Dictionary parameters;
  Fuzz::Run<>("DecodeQueryParameters", [&] { parameters = UriExtensions::DecodeQueryParameters(link); });
  for (const auto& [key, value] : parameters) {
    FUZZ_CHECK(!key.empty() && key.find_first_of("&;=") == std::string::npos);
    FUZZ_CHECK(value.Kind() == ValueKind::String && value.StringView().find_first_of("&;") == std::string_view::npos);
  }

  // The query, as the key=value text between the "?" characters and the fragment.
  StringDictionary fromLink;
  const bool linkDecoded = Fuzz::Run<Engine::ArgumentException>(
      "GetDictionaryFromQuery", [&] { fromLink = UriExtensions::GetDictionaryFromQuery(link); });
  std::string_view query;
  if (const std::size_t mark = link.find_first_of("?#"); mark != std::string_view::npos && link[mark] == '?') {
    query = link.substr(mark);
    query = query.substr(0, query.find('#'));
    const std::size_t start = query.find_first_not_of('?');
    query = start == std::string_view::npos ? std::string_view() : query.substr(start);
  }
  StringDictionary fromQuery;
  const bool queryDecoded =
      Fuzz::Run<Engine::ArgumentException>("FromKeyValuePairString", [&] { FromKeyValuePairString(fromQuery, query); });
  FUZZ_CHECK(linkDecoded == queryDecoded);
  if (linkDecoded) FUZZ_CHECK(Entries(fromLink) == Entries(fromQuery));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  char pairSeparator = '&', keyValueSeparator = '=';
  if (!text.empty() && (text.front() & 1) && text.size() >= 3) {
    pairSeparator = text[1];
    keyValueSeparator = text[2];
    text.remove_prefix(3);
  } else if (!text.empty()) {
    text.remove_prefix(1);
  }

  Links(text);

  StringDictionary decoded;
  const bool whole = Fuzz::Run<Engine::ArgumentException>(
      "FromKeyValuePairString", [&] { FromKeyValuePairString(decoded, text, pairSeparator, keyValueSeparator); });
  // Never more pairs than pieces of text.
  std::size_t pieces = 1;
  for (char c : text) pieces += c == pairSeparator;
  FUZZ_CHECK(decoded.Count() <= pieces);
  if (!whole || pairSeparator == keyValueSeparator) return 0;

  const std::string encoded = ToKeyValuePairString(&decoded, pairSeparator, keyValueSeparator);
  StringDictionary again;
  Fuzz::Run<>("FromKeyValuePairString (round trip)",
              [&] { FromKeyValuePairString(again, encoded, pairSeparator, keyValueSeparator); });
  FUZZ_CHECK(Entries(again) == Entries(decoded));

  // Into a dictionary already holding a decoded key: the duplicate-key error, the earlier pairs kept.
  if (decoded.Count() > 0) {
    StringDictionary held;
    held.Add(decoded.begin()->first, "held");
    FUZZ_CHECK(!Fuzz::Run<Engine::ArgumentException>(
        "FromKeyValuePairString (held key)", [&] { FromKeyValuePairString(held, encoded, pairSeparator, keyValueSeparator); }));
    FUZZ_CHECK(held.At(decoded.begin()->first) == "held");
  }
  return 0;
}

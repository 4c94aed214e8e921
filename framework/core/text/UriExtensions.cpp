/*
 * Cuts the query out of a link's text and turns it into a dictionary. Both public functions pass
 * the link through QueryOf and WithoutLeadingMarks; GetDictionaryFromQuery then leaves the
 * splitting to FromKeyValuePairString, while DecodeQueryParameters splits the pieces itself. The
 * helpers return views into the caller's text, which must outlive them.
 */
#include "framework/core/text/UriExtensions.h"

#include <string>
#include <vector>

#include "framework/core/foundation/IDictionaryExtensions.h"

namespace Orvex::Core::Extensions::UriExtensions {

namespace {

// The query from its "?" on, without the fragment; "" when there is none.
std::string_view QueryOf(std::string_view uri) {
  const std::size_t mark = uri.find_first_of("?#");
  if (mark == std::string_view::npos || uri[mark] == '#') return {};
  const std::size_t fragment = uri.find('#', mark);
  return uri.substr(mark, fragment == std::string_view::npos ? std::string_view::npos : fragment - mark);
}

std::string_view WithoutLeadingMarks(std::string_view query) {
  const std::size_t start = query.find_first_not_of('?');
  return start == std::string_view::npos ? std::string_view() : query.substr(start);
}

// The non-empty pieces of `text` between any of `separators`.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The last piece sets end to text.size(), so start becomes size() + 1 and the loop stops; an
  // empty text takes one pass and adds nothing.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(separators, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

StringDictionary GetDictionaryFromQuery(std::string_view uri, char pairSeparator, char keyValueSeparator) {
  StringDictionary dictionary;
  FromKeyValuePairString(dictionary, WithoutLeadingMarks(QueryOf(uri)), pairSeparator, keyValueSeparator);
  return dictionary;
}

Dictionary DecodeQueryParameters(std::string_view uri) {
  Dictionary parameters;
  for (const std::string_view piece : SplitDroppingEmpty(WithoutLeadingMarks(QueryOf(uri)), "&;")) {
    const std::vector<std::string_view> parts = SplitDroppingEmpty(piece, "=");
    if (parts.empty()) continue;
    // Checked before Add so that a repeated key is passed over: "a=1;a=2" keeps "1".
    if (parameters.ContainsKey(parts[0])) continue;
    std::string value;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      // Puts back the "=" between parts only: "b=x=y" gives "x=y", while "b=x=" gives "x".
      if (i > 1) value += '=';
      value.append(parts[i]);
    }
    parameters.Add(std::string(parts[0]), Value(std::move(value)));
  }
  return parameters;
}

}  // namespace Orvex::Core::Extensions::UriExtensions

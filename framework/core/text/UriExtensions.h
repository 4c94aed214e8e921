#pragma once
// The query of a link as a dictionary (the deep-link router reads its parameters this way).
//
//   GetDictionaryFromQuery("vnt://open?a=1&b=2")      // a -> "1", b -> "2"
//   DecodeQueryParameters("vnt://open?a=1&b=x=y;a=2&c")  // a -> "1", b -> "x=y", c -> ""
//
// `uri` is the link's text. Its query is the part from the first "?" up to the fragment ("#"); a "?"
// inside the fragment starts no query, and a link without "?" has an empty query. Nothing is escaped or
// unescaped: percent escapes and plus signs reach the caller as they stand in the link.
//
// Stateless; safe on any thread.
#include <string_view>

#include "framework/core/foundation/Value.h"

namespace Orvex::Core::Extensions::UriExtensions {

// The query without its leading "?" characters, read by FromKeyValuePairString: pieces split at
// `pairSeparator` (empty ones dropped), each at its first `keyValueSeparator`. A repeated key is the
// duplicate-key ArgumentException.
StringDictionary GetDictionaryFromQuery(std::string_view uri, char pairSeparator = '&', char keyValueSeparator = '=');

// The query without its leading "?" characters, split at every "&" and ";" (empty pieces dropped), each
// piece split at "=" (empty parts dropped): the key is the first part, the value the remaining parts
// joined with "=" ("" when there are none; "a==b" is a -> "b"). A piece with no part at all ("=") has
// no key and is skipped. The first value of a key (compared ordinally) wins. Every value is a text.
Dictionary DecodeQueryParameters(std::string_view uri);

}  // namespace Orvex::Core::Extensions::UriExtensions

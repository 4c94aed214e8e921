/*
 * Forms the versioned content path, escaping the id byte by byte.
 */
#include "framework/content/core/BaseVersionApiDataSource.h"

namespace Orvex::Content {

std::string VersionedPath(std::string_view path, std::string_view versionId) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string formed;
  // 9 is the length of "?version="; each escaped byte needs two more characters, and the string
  // grows for them.
  formed.reserve(path.size() + 9 + versionId.size());
  formed.append(path);
  formed.append("?version=");
  // Unsigned, so bytes from 0x80 up give table indexes of 0 to 15, not negative ones.
  for (unsigned char c : versionId) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '.' || c == '_' || c == '~';
    if (unreserved) {
      formed.push_back(static_cast<char>(c));
    } else {
      formed.push_back('%');
      formed.push_back(kHex[c >> 4]);
      formed.push_back(kHex[c & 0xF]);
    }
  }
  return formed;
}

}  // namespace Orvex::Content

/*
 * Fills in platform notifications one property at a time and packs a data dictionary into the
 * single text field they carry. SetData and GetData are the two ends of that path: encoding
 * escapes the parts while joining them, and decoding splits first and unescapes afterwards. The
 * setters change the notification passed in and return that same object, so a chain makes no
 * copies of it.
 */
#include "game/notifications/data/MobileNotificationExtensions.h"


namespace VNT::Notifications {

namespace {

// A value of "a&b=5%" becomes "a%26b%3D5%25". The "%" has to be escaped as well, or a literal
// "%26" would decode to "&".
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case '&': out += "%26"; break;
      case '=': out += "%3D"; break;
      default: out += c;
    }
  }
}

// Gives 0 to 15 for a digit in either case and -1 for other characters, which Unescaped uses as
// its validity test.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Unescaped(const std::string& text) {
  if (text.find('%') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound makes sure both digits exist: in "5%2" only one character follows the "%", so it
    // is kept as it is.
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // For "%3D" this is 3 * 16 + 13 = 61, the code of "=".
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Steps over the digits so that decoded output is not decoded again: "%2526" becomes "%26",
      // not "&".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string EncodeNotificationData(const Orvex::Core::StringDictionary* data) {
  std::string out;
  if (!data) return out;
  bool first = true;
  for (const auto& [key, value] : *data) {
    if (!first) out += '&';
    first = false;
    AppendEscaped(out, key);
    out += '=';
    AppendEscaped(out, value);
  }
  return out;
}

Orvex::Core::StringDictionary DecodeNotificationData(std::string_view text) {
  Orvex::Core::StringDictionary data;
  if (text.empty()) return data;
  // Split as the unescaped text always was (the escapes hold no "&" or "="), then unescape each part;
  // a repeated key, escaped or not, fails at Add.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('&', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view piece = text.substr(start, end - start);
    if (!piece.empty()) {
      // Further "=" signs belong to the value: "a=b=c" gives the key "a" and the value "b=c".
      const std::size_t separator = piece.find('=');
      std::string key(separator == std::string_view::npos ? piece : piece.substr(0, separator));
      std::string value(separator == std::string_view::npos ? std::string_view() : piece.substr(separator + 1));
      data.Add(Unescaped(key), Unescaped(value));
    }
    // After the last piece this is one past the text's size, which ends the loop.
    start = end + 1;
  }
  return data;
}

namespace MobileNotificationExtensions {

Notification& SetIdentifier(Notification& n, int32_t identifier) {
  n.id = identifier;
  return n;
}
Notification& SetTitle(Notification& n, std::string value) {
  n.title = std::move(value);
  return n;
}
Notification& SetBody(Notification& n, std::string value) {
  n.body = std::move(value);
  return n;
}
Notification& SetData(Notification& n, const Orvex::Core::StringDictionary* data) {
  n.data = EncodeNotificationData(data);
  return n;
}
Notification& SetDeliveryTime(Notification& n, std::optional<Engine::DateTime> dateTime) {
  n.deliveryTime = dateTime;
  return n;
}
Notification& SetDeliveryTimeInSeconds(Notification& n, std::optional<int32_t> deliveryTimeInSeconds) {
  if (deliveryTimeInSeconds) n.deliveryTime = Engine::DeviceClock::Now().AddSeconds(*deliveryTimeInSeconds);
  return n;
}
Notification& SetGroup(Notification& n, std::string value) {
  n.group = std::move(value);
  return n;
}
Notification& SetSmallIcon(Notification& n, std::string value) {
  n.smallIcon = std::move(value);
  return n;
}
Notification& SetLargeIcon(Notification& n, const std::string& value) {
  // An empty name does not clear an icon that was set earlier.
  if (!value.empty()) n.largeIcon = value;
  return n;
}
int64_t GetTimeRemaining(const Notification* n) {
  if (!n || !n->deliveryTime) return 0;
  // Negative once the delivery time has passed: 2.5 seconds ago gives -2.
  const int64_t micros = n->deliveryTime->UnixMicroseconds() - Engine::DeviceClock::Now().UnixMicroseconds();
  return micros / Engine::DateTime::kMicrosecondsPerSecond;  // truncates toward zero
}
Orvex::Core::StringDictionary GetData(const Notification* n) {
  if (!n) return Orvex::Core::StringDictionary();
  return DecodeNotificationData(n->data);
}

}  // namespace MobileNotificationExtensions

}  // namespace VNT::Notifications

/*
 * Decides whether an override condition holds, by game version or by a time window. The window's
 * dates are kept as the text from the data file, and HasOverride parses them on each call through
 * ParseDate, which steps over the text with Cursor. Text that doesn't parse makes the condition
 * false instead of throwing.
 */
#include "framework/ui/overrides/ConditionalOverrideConditions.h"

#include <cctype>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/core/Runtime.h"
#include "framework/core/time/ServerDateTime.h"

namespace Orvex::UI {

namespace {

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  void SkipSpaces() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // 1..maxDigits decimal digits.
  std::optional<int> Number(size_t minDigits, size_t maxDigits) {
    size_t start = pos_;
    int value = 0;
    // Stops at maxDigits even if more digits follow. Callers ask for 4 at most, so the int can't
    // overflow. On failure the digits read stay consumed, which is harmless as ParseDate then
    // gives up.
    while (pos_ < text_.size() && pos_ - start < maxDigits && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      value = value * 10 + (text_[pos_++] - '0');
    if (pos_ - start < minDigits) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

void GameVersionOverrideCondition::Deserialize(const Engine::AssetReader& fields) {
  version = fields.Has("version") ? std::optional<std::string>(fields.GetString("version")) : std::nullopt;
}

void IsEventOverrideCondition::Deserialize(const Engine::AssetReader& fields) {
  _startDateTime = fields.GetString("_startDateTime");
  _endDateTime = fields.GetString("_endDateTime");
}

bool GameVersionOverrideCondition::HasOverride() const {
  // The texts must match exactly, so "1.2" does not match "1.2.0". Without a version the condition
  // never holds.
  return version && *version == Engine::Application::version();
}

// Reads day/month/year, then an optional time and an optional 'Z' or offset; without an offset the
// time is taken as UTC.
std::optional<Engine::DateTime> IsEventOverrideCondition::ParseDate(std::string_view text) {
  Cursor c(text);
  c.SkipSpaces();
  auto day = c.Number(1, 2);
  if (!day || !c.Take('/')) return std::nullopt;
  auto month = c.Number(1, 2);
  if (!month || !c.Take('/')) return std::nullopt;
  auto year = c.Number(4, 4);
  if (!year) return std::nullopt;
  // A date alone means 00:00:00, so an end date without a time closes the window as that day
  // begins.
  int hour = 0, minute = 0, second = 0;
  c.SkipSpaces();
  if (std::isdigit(static_cast<unsigned char>(c.Peek()))) {
    auto h = c.Number(1, 2);
    if (!h || !c.Take(':')) return std::nullopt;
    auto m = c.Number(2, 2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (c.Take(':')) {
      auto s = c.Number(2, 2);
      if (!s) return std::nullopt;
      second = *s;
    }
  }
  c.SkipSpaces();
  int offsetSeconds = 0;
  if (c.Take('Z')) {
  } else if (c.Peek() == '+' || c.Peek() == '-') {
    // The comma expression consumes the '+'. The colon is optional: "+05:30" and "+0530" both give
    // 19800 seconds.
    int sign = c.Take('-') ? -1 : (c.Take('+'), 1);
    auto oh = c.Number(2, 2);
    if (!oh) return std::nullopt;
    c.Take(':');
    auto om = c.Number(2, 2);
    if (!om || *oh > 14 || *om > 59) return std::nullopt;
    offsetSeconds = sign * (*oh * 3600 + *om * 60);
  }
  c.SkipSpaces();
  if (!c.AtEnd()) return std::nullopt;
  try {
    auto local = Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, *year, *month, *day, hour, minute, second);
    // The offset is subtracted to reach UTC: 12:30 +02:00 becomes 10:30.
    return local.AddSeconds(-offsetSeconds);
  } catch (const Engine::ArgumentOutOfRangeException&) {
    return std::nullopt;  // 31/02, 25:00 …: not a date
  }
}

bool IsEventOverrideCondition::HasOverride() const {
  auto start = ParseDate(_startDateTime);
  auto end = ParseDate(_endDateTime);
  if (!start || !end) return false;
  auto now = Core::ServerDateTime::UtcNow();
  // Both ends are inclusive; a start later than the end never holds.
  return *start <= now && now <= *end;
}

}  // namespace Orvex::UI

#pragma once
// Compile-time names of enumeration members and types, without a reflection library.
//
//   enum class MatchMode { League = 1, QuickGame = 2 };
//   EnumName(MatchMode::League)                 // "League"
//   EnumName(static_cast<MatchMode>(9))         // "9": not a member, so the number as text
//   IsDefined<MatchMode>(2)                     // true
//   TryParseName<MatchMode>("quickgame", true)  // MatchMode::QuickGame
//   EnumTypeShortName<MatchMode>()              // "MatchMode", also for an enum nested in a class
//
// How: the compiler spells a template's arguments in __PRETTY_FUNCTION__ (g++ and clang both), so
// instantiating a probe for every value of a range tells which values are members and what they are
// called. The range is -16..255 by default, clamped to the underlying type; members outside it are
// unknown to these functions (named as numbers, not defined, not parsed). An enumeration with other
// values widens or moves its range by specialising the trait beside its definition:
//
//   template <> struct Orvex::Core::EnumNameRange<LogChannel> { static constexpr int64_t min = 0, max = 4096; };
//
// Each enumeration's table is one constexpr object built once per program, its names packed into one
// character array; every probe costs one template instantiation, so keep ranges tight. Meant for
// `enum class` or enumerations with a fixed underlying type (casting a value outside an unfixed
// enumeration's range is not a constant expression). Of two members with the same value, the
// compiler names one.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Orvex::Core {

template <class E>
struct EnumNameRange {
  static constexpr std::int64_t min = -16;
  static constexpr std::int64_t max = 255;
};

template <class E>
struct EnumMember {
  E value;
  std::string_view name;
};

namespace internal::enum_names {

// sizeof, not strlen: the length costs no constant-evaluation steps (clang limits them).
template <class E, E V>
constexpr auto ProbeValue() noexcept {
  return std::string_view(__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1);
}

template <class E>
constexpr auto ProbeType() noexcept {
  return std::string_view(__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 1);
}

constexpr bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// "... [with E = ns::Color; E V = ns::Color::Red]" (g++) or "... [E = ns::Color, V = ns::Color::Red]"
// (clang) gives "Red"; a value that is no member is spelt as a cast, "(ns::Color)5", and gives "".
constexpr std::string_view MemberName(std::string_view probe) {
  const std::size_t close = probe.rfind(']');
  const std::size_t equals = probe.rfind("= ", close);
  if (close == std::string_view::npos || equals == std::string_view::npos) return {};
  std::string_view value = probe.substr(equals + 2, close - equals - 2);
  const std::size_t colon = value.rfind(':');
  if (colon != std::string_view::npos) value.remove_prefix(colon + 1);
  if (value.empty() || (value[0] >= '0' && value[0] <= '9')) return {};
  for (char c : value) {
    if (!IsIdentifierChar(c)) return {};
  }
  return value;
}

// "... [with E = ns::Outer::MatchMode]" gives "MatchMode": the last name outside template arguments
// and parameter lists, so neither namespaces nor enclosing classes or functions remain.
constexpr std::string_view TypeShortName(std::string_view probe) {
  const std::size_t equals = probe.find("= ");
  const std::size_t close = probe.rfind(']');
  if (close == std::string_view::npos || equals == std::string_view::npos) return {};
  const std::string_view full = probe.substr(equals + 2, close - equals - 2);
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == '<' || c == '(') ++depth;
    else if (c == '>' || c == ')') --depth;
    else if (c == ':' && depth == 0) start = i + 1;
  }
  return full.substr(start);
}

// One constant per probed value: each is evaluated on its own, so a table's cost in evaluation steps
// (which clang caps per evaluation) grows only by a few steps per value.
template <class E, E V>
inline constexpr std::string_view kMemberName = MemberName(ProbeValue<E, V>());

template <class E>
struct Table {
  using Underlying = std::underlying_type_t<E>;
  using Limits = std::numeric_limits<Underlying>;

  static constexpr std::int64_t kMin =
      std::is_signed_v<Underlying> ? std::max<std::int64_t>(EnumNameRange<E>::min, static_cast<std::int64_t>(Limits::min()))
                                   : std::max<std::int64_t>(EnumNameRange<E>::min, 0);
  static constexpr std::int64_t kMax =
      static_cast<std::uint64_t>(Limits::max()) > static_cast<std::uint64_t>(EnumNameRange<E>::max)
          ? EnumNameRange<E>::max
          : static_cast<std::int64_t>(Limits::max());
  static_assert(kMin <= kMax, "EnumNameRange: min must not exceed max");
  static constexpr std::size_t kSpan = static_cast<std::size_t>(kMax - kMin + 1);

  template <std::size_t... I>
  static constexpr std::array<std::string_view, kSpan> Probe(std::index_sequence<I...>) {
    return {{kMemberName<E, static_cast<E>(kMin + static_cast<std::int64_t>(I))>...}};
  }
  static constexpr std::array<std::string_view, kSpan> ProbeAll() { return Probe(std::make_index_sequence<kSpan>{}); }

  static constexpr std::pair<std::size_t, std::size_t> CountAndChars() {
    std::size_t count = 0, chars = 0;
    for (std::string_view name : ProbeAll()) {
      if (!name.empty()) {
        ++count;
        chars += name.size();
      }
    }
    return {count, chars};
  }
  static constexpr std::pair<std::size_t, std::size_t> kCountAndChars = CountAndChars();
  static constexpr std::size_t kCount = kCountAndChars.first;
  static constexpr std::size_t kChars = kCountAndChars.second;

  struct Packed {
    std::array<E, kCount> values{};
    std::array<std::size_t, kCount + 1> offsets{};  // name i is text[offsets[i], offsets[i + 1])
    std::array<char, kChars + 1> text{};
  };

  static constexpr Packed Pack() {
    Packed out{};
    const auto names = ProbeAll();
    std::size_t member = 0, at = 0;
    for (std::size_t i = 0; i < kSpan; ++i) {
      if (names[i].empty()) continue;
      out.values[member] = static_cast<E>(kMin + static_cast<std::int64_t>(i));
      out.offsets[member] = at;
      for (char c : names[i]) out.text[at++] = c;
      ++member;
    }
    out.offsets[member] = at;
    return out;
  }
  static constexpr Packed kPacked = Pack();

  static constexpr std::string_view NameAt(std::size_t i) {
    return std::string_view(kPacked.text.data() + kPacked.offsets[i], kPacked.offsets[i + 1] - kPacked.offsets[i]);
  }

  // Members in ascending order of value.
  static constexpr std::array<EnumMember<E>, kCount> MakeMembers() {
    std::array<EnumMember<E>, kCount> out{};
    for (std::size_t i = 0; i < kCount; ++i) out[i] = {kPacked.values[i], NameAt(i)};
    return out;
  }
  static constexpr std::array<EnumMember<E>, kCount> kMembers = MakeMembers();
};

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace internal::enum_names

// Every member in the probed range, in ascending order of value.
template <class E>
constexpr const auto& EnumMembers() noexcept {
  static_assert(std::is_enum_v<E>);
  return internal::enum_names::Table<E>::kMembers;
}

// The member's name, or "" when the value is no member.
template <class E>
constexpr std::string_view EnumMemberName(E value) noexcept {
  for (const auto& member : EnumMembers<E>()) {
    if (member.value == value) return member.name;
  }
  return {};
}

// The member's name, or the number as decimal text when the value is no member.
template <class E>
std::string EnumName(E value) {
  const std::string_view name = EnumMemberName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
constexpr bool IsDefined(std::int64_t value) noexcept {
  for (const auto& member : EnumMembers<E>()) {
    if (static_cast<std::int64_t>(member.value) == value) return true;
  }
  return false;
}

// The member with exactly this name (ASCII letters compared without case when ignoreCase).
template <class E>
constexpr std::optional<E> TryParseName(std::string_view text, bool ignoreCase) noexcept {
  for (const auto& member : EnumMembers<E>()) {
    if (ignoreCase ? internal::enum_names::EqualsIgnoreAsciiCase(member.name, text) : member.name == text) {
      return member.value;
    }
  }
  return std::nullopt;
}

// The type's simple name: no namespace and no enclosing class ("MatchMode").
template <class E>
constexpr std::string_view EnumTypeShortName() noexcept {
  static_assert(std::is_enum_v<E>);
  constexpr std::string_view name = internal::enum_names::TypeShortName(internal::enum_names::ProbeType<E>());
  return name;
}

}  // namespace Orvex::Core

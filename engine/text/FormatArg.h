#pragma once
// One argument of a composite or smart format: a number, text, boolean, date, time span, a map of
// named values, or a nested text (a localized string that renders itself when it is used).
//
//   Engine::FormatArg count = 3;                         // an integer
//   Engine::FormatArg name = std::string("Jo");          // text, always inserted as it is
//   Engine::FormatArg user = Engine::FormatMap{{"name", "Jo"}, {"level", 12}};
//
// Text arguments are data: the formatter never parses them as a format. A plain value, copyable;
// nested texts are shared.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

class Culture;
class FormatArg;
using FormatMap = std::map<std::string, FormatArg, std::less<>>;

// A value that writes its own text when a format uses it (localized string references).
class INestedText {
 public:
  virtual ~INestedText() = default;
  virtual std::string RenderText() const = 0;
};

class FormatArg {
 public:
  enum class Kind { Null, Bool, Int, UInt, Double, Float, Text, Date, Span, Map, Nested };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : value_(value) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
  FormatArg(T value) : value_(static_cast<int64_t>(value)), wide_(sizeof(T) > 4) {}
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
  FormatArg(T value) : value_(static_cast<uint64_t>(value)), wide_(sizeof(T) > 4) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(float value) : value_(FloatValue{value}) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
  FormatArg(DateTime value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  FormatArg(FormatMap value) : value_(std::make_shared<const FormatMap>(std::move(value))) {}
  template <class T>
    requires std::is_base_of_v<INestedText, T>
  FormatArg(std::shared_ptr<T> value) : value_(std::shared_ptr<const INestedText>(std::move(value))) {}

  Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }
  bool IsNull() const noexcept { return kind() == Kind::Null; }
  bool IsNumber() const noexcept {
    const Kind k = kind();
    return k == Kind::Int || k == Kind::UInt || k == Kind::Double || k == Kind::Float;
  }
  // Whether an integer came from a type wider than 32 bits (hexadecimal formats use the width).
  bool IsWide() const noexcept { return wide_; }

  bool AsBool() const { return std::get<bool>(value_); }
  int64_t AsInt() const { return std::get<int64_t>(value_); }
  uint64_t AsUInt() const { return std::get<uint64_t>(value_); }
  double AsDouble() const;  // any number
  float AsFloat() const { return std::get<FloatValue>(value_).value; }
  const std::string& AsText() const { return std::get<std::string>(value_); }
  DateTime AsDate() const { return std::get<DateTime>(value_); }
  TimeSpan AsSpan() const { return std::get<TimeSpan>(value_); }
  const FormatMap& AsMap() const { return *std::get<std::shared_ptr<const FormatMap>>(value_); }
  const INestedText& AsNested() const { return *std::get<std::shared_ptr<const INestedText>>(value_); }

 private:
  struct FloatValue {
    float value;
  };
  std::variant<std::monostate, bool, int64_t, uint64_t, double, FloatValue, std::string, DateTime, TimeSpan,
               std::shared_ptr<const FormatMap>, std::shared_ptr<const INestedText>>
      value_;
  bool wide_ = false;
};

inline double FormatArg::AsDouble() const {
  switch (kind()) {
    case Kind::Int: return static_cast<double>(AsInt());
    case Kind::UInt: return static_cast<double>(AsUInt());
    case Kind::Float: return AsFloat();
    default: return std::get<double>(value_);
  }
}

}  // namespace Engine

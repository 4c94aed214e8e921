#pragma once
// The emptiness test presenters use to choose between a view's data and its "no data" state
// (Presenter::IsDataEmpty). Values are judged as the client's data travels here:
//
//   - absent: a null pointer or an empty optional is empty;
//   - default: a number or enumeration of 0, and a tuple (or pair) whose every member is absent or
//     default, is empty; a structure with == is empty when it equals a value-initialised one;
//   - a collection (vector, map, array, ... ; also behind a pointer or an optional) is empty when it
//     holds no element.
//
// A collection or a text held by value counts like a present reference inside a tuple: a tuple of two
// empty vectors is not empty (the tuple is judged as a whole, never member by member), and a
// collection holding only empty elements is not empty either. A text is never empty by this test.
#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Orvex::Presentation::internal {

template <class T>
struct IsTupleLike : std::false_type {};
template <class... Ts>
struct IsTupleLike<std::tuple<Ts...>> : std::true_type {};
template <class A, class B>
struct IsTupleLike<std::pair<A, B>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept PointerLike = std::is_pointer_v<T> || std::is_null_pointer_v<T> || requires(const T& value) {
  typename T::element_type;
  { value.get() } -> std::convertible_to<const void*>;
  { static_cast<bool>(value) };
};

template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept Collection = !Text<T> && requires(const T& value) {
  { value.size() } -> std::convertible_to<std::size_t>;
  value.begin();
  value.end();
};

// Whether `value` equals its type's default under the rules above.
template <class T>
bool IsDefault(const T& value) {
  if constexpr (PointerLike<T>) {
    return value == nullptr;
  } else if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return value == T{};
  } else if constexpr (IsTupleLike<T>::value) {
    return std::apply([](const auto&... members) { return (IsDefault(members) && ...); }, value);
  } else if constexpr (Collection<T> || Text<T>) {
    return false;
  } else if constexpr (std::equality_comparable<T> && std::is_default_constructible_v<T>) {
    return value == T{};
  } else {
    return false;
  }
}

template <class T>
bool IsEmptyCollection(const T& value) {
  if constexpr (Collection<T>) {
    return value.size() == 0;
  } else if constexpr (PointerLike<T> && !std::is_null_pointer_v<T> && !std::is_void_v<std::remove_pointer_t<T>>) {
    using Pointee = std::remove_cvref_t<decltype(*value)>;
    if constexpr (Collection<Pointee>) return value != nullptr && value->size() == 0;
    else return false;
  } else if constexpr (IsOptional<T>::value) {
    if constexpr (Collection<typename T::value_type>) return value.has_value() && value->size() == 0;
    else return false;
  } else {
    return false;
  }
}

template <class T>
bool IsDataEmpty(const T& data) {
  return IsDefault(data) || IsEmptyCollection(data);
}

}  // namespace Orvex::Presentation::internal

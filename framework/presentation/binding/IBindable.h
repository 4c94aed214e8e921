#pragma once
// Marker of view models bound through the binding layer (BaseBindableView, bindings). View models
// are records that derive from it and travel as std::shared_ptr (absent = null).
#include <concepts>
#include <cstdint>

namespace Orvex::Presentation {

struct IBindable {};

// A set of a view model's fields, one bit each as the view model names them; a binding tells which
// it reads, so a bind after a change of only some fields reaches only the bindings that show them.
using BoundFields = std::uint64_t;
inline constexpr BoundFields kEveryField = ~BoundFields{0};

template <class T>
concept Bindable = std::derived_from<T, IBindable>;

}  // namespace Orvex::Presentation

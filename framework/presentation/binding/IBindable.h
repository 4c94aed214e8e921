#pragma once
// Marker of view models bound through the binding layer (BaseBindableView, bindings). View models
// are records that derive from it and travel as std::shared_ptr (absent = null).
#include <concepts>

namespace Orvex::Presentation {

struct IBindable {};

template <class T>
concept Bindable = std::derived_from<T, IBindable>;

}  // namespace Orvex::Presentation

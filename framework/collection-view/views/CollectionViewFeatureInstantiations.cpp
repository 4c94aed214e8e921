// The feature-layer views and controls in the forms the game uses, compiled once here so that every
// member builds for each kind of section key and model (an object reference stands for each
// feature's own view-model class).
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/core/Object.h"
#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/SortableDropdownBase.h"
#include "framework/collection-view/controls/SortableHeaderViewBase.h"
#include "framework/collection-view/controls/UIDropdown.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewRowCountComponent.h"
#include "framework/collection-view/views/BaseCollectionViewScrollRefresh.h"
#include "framework/collection-view/views/BaseSortableDictionaryCollectionView.h"
#include "framework/collection-view/views/BaseSortableListCollectionView.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/collection-view/views/OrvexCollectionViewManagedSequenceComponent.h"
#include "framework/collection-view/views/OrvexCollectionViewRowCountComponent.h"

namespace Orvex::CollectionView {
namespace {
using Ref = std::shared_ptr<Engine::Object>;
// Unlike SectionKind, this is used as a tuple element in a model and not as a section key. The
// unnamed namespace gives both enumerations internal linkage, so instantiations that name them
// cannot be linked to from other source files and serve as a build check.
enum class RowKind : std::int32_t { Quarter = 0, Drive = 1, Play = 2 };
enum class SectionKind : std::int32_t { Unfit = 0, Fit = 1 };
}  // namespace

// Status views: integer, enumeration, 64-bit and reference keys.
template class BaseCollectionView<std::int32_t, Ref>;
// Element order is part of the type: this and the tuple of Ref and bool below are unrelated
// classes, and each needs its own line. Repeating an identical instantiation is an error.
template class BaseCollectionView<std::int32_t, std::tuple<bool, Ref>>;
template class BaseCollectionView<std::int32_t, std::tuple<std::int32_t, bool>>;
template class BaseCollectionView<std::int32_t, std::tuple<Ref, bool>>;
template class BaseCollectionView<std::int32_t, std::tuple<Ref, bool, std::int32_t>>;
template class BaseCollectionView<std::int32_t, std::tuple<Ref, Ref, RowKind, bool>>;
template class BaseCollectionView<SectionKind, Ref>;
template class BaseCollectionView<SectionKind, std::tuple<Ref, bool, std::int32_t>>;
template class BaseCollectionView<std::int64_t, Ref>;
template class BaseCollectionView<Ref, Ref>;
template class BaseCollectionView<Ref, std::tuple<Ref, bool, std::int64_t>>;

// FormatCount is pure virtual, so no object of this class can exist, yet explicit instantiation
// still builds its other members.
template class CollectionViewRowCountComponent<BaseCollectionView<SectionKind, Ref>>;
template class BaseCollectionViewScrollRefresh<std::int32_t, Ref>;

// Sorting.
template class BaseSortableDictionaryCollectionView<std::int32_t, Ref>;
// Implements ISortDescriptorListener for the tuple, a type unrelated to the listener for plain
// Ref, so a control built for Ref models cannot take this view as its listener.
template class BaseSortableDictionaryCollectionView<std::int32_t, std::tuple<Ref, bool>>;
template class BaseSortableDictionaryCollectionView<SectionKind, Ref>;
// Takes the model alone because the section key is fixed to std::int32_t in the template.
template class BaseSortableListCollectionView<Ref>;
template class SortableHeaderViewBase<Ref>;
template class SortDescriptorView<Ref>;

// Dropdowns.
template class UIDropdown<UIDropdownCell>;
template class BaseDropdown<UIDropdownCell>;
template class SortableDropdownBase<Ref, UIDropdownCell>;

// The framework's own view and its companions.
template class OrvexCollectionView<std::int32_t, Ref>;
// Here kRowCountFromWake is true, so this line compiles the branch of Awake that reports 0.
template class CollectionViewRowCountComponent<OrvexCollectionView<std::int32_t, Ref>>;
// Key and model must repeat those of the view, or the static_assert fails; the last Ref is the
// object kept per index path. UpdateVisibleCell is a member template and is not built by this
// line.
template class OrvexCollectionViewManagedObjectComponent<OrvexCollectionView<std::int32_t, Ref>, std::int32_t, Ref, Ref>;
template class OrvexCollectionViewManagedSequenceComponent<OrvexCollectionView<std::int32_t, Ref>, std::int32_t, Ref>;

}  // namespace Orvex::CollectionView

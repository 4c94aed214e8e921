// The forms of the collection view and its typed cell that the game's lists use, compiled once here
// so that every member builds for each kind of section key and model (an object reference stands
// for each feature's own view-model class).
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Object.h"
#include "framework/collection-view/engine/UICollectionView.h"

namespace Orvex::CollectionView {
namespace {
using Ref = std::shared_ptr<Engine::Object>;
enum class RowKind : std::int32_t { Quarter = 0, Drive = 1, Play = 2 };
enum class SectionKind : std::int32_t { Unfit = 0, Fit = 1 };
}  // namespace

// Integer keys.
template class UICollectionView<std::int32_t, std::tuple<bool, Ref>>;
template class UICollectionView<std::int32_t, std::tuple<std::int32_t, bool>>;
template class UICollectionView<std::int32_t, std::tuple<Ref, bool>>;
template class UICollectionView<std::int32_t, std::tuple<Ref, bool, std::int32_t>>;
template class UICollectionView<std::int32_t, std::tuple<Ref, Ref, RowKind, bool>>;
template class UICollectionView<std::int32_t, Ref>;
// Enumeration, 64-bit and text keys.
template class UICollectionView<SectionKind, std::tuple<Ref, bool, std::int32_t>>;
template class UICollectionView<SectionKind, Ref>;
template class UICollectionView<std::int64_t, Ref>;
template class UICollectionView<std::string, std::tuple<Ref, bool, std::int64_t>>;
template class UICollectionView<std::string, std::tuple<Ref, Ref, std::int64_t>>;
template class UICollectionView<std::string, Ref>;

// Typed cells: value models stored inline, reference models by reference.
template class UICollectionViewCell<std::int32_t>;
template class UICollectionViewCell<RowKind>;
template class UICollectionViewCell<std::tuple<std::int32_t, bool>>;
template class UICollectionViewCell<std::tuple<bool, Ref>>;
template class UICollectionViewCell<std::tuple<Ref, bool>>;
template class UICollectionViewCell<std::tuple<Ref, bool, std::int32_t>>;
template class UICollectionViewCell<std::tuple<Ref, bool, std::int64_t>>;
template class UICollectionViewCell<std::tuple<Ref, Ref, bool>>;
template class UICollectionViewCell<std::tuple<Ref, Ref, RowKind, bool>>;
template class UICollectionViewCell<Ref>;

}  // namespace Orvex::CollectionView

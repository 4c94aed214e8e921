// The styled cell's forms for the game's models, compiled once here.
#include "framework/collection-view/views/BaseCollectionViewCell.h"

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/core/Object.h"

namespace Orvex::CollectionView {
namespace {
using Ref = std::shared_ptr<Engine::Object>;
}  // namespace

template class BaseCollectionViewCell<std::int32_t>;
template class BaseCollectionViewCell<Ref>;
template class BaseCollectionViewCell<std::tuple<Ref, bool>>;
template class BaseCollectionViewCell<std::tuple<Ref, bool, std::int32_t>>;

}  // namespace Orvex::CollectionView

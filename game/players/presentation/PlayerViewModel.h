#pragma once
// A content player card as screens show it, keyed by its content id in the players' collection.
// Least form; the players' issues complete the card and fill the collection.
#include <cstdint>
#include <memory>

#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/presentation/binding/IBindable.h"

namespace VNT::Players {

struct PlayerViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
};
using PlayerViewModelPtr = std::shared_ptr<PlayerViewModel>;

class IPlayerViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, PlayerViewModel> {};
class PlayerViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, PlayerViewModel>,
                                        public IPlayerViewModelCollection {};

}  // namespace VNT::Players

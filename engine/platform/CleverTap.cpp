/*
 * Builds the container kinds of CleverTapValue and keeps the service slot. Each container moves
 * into a shared const allocation, so copying a value copies only a pointer.
 */
#include "engine/platform/CleverTap.h"

namespace Engine {

CleverTapValue::CleverTapValue(List list) : storage_(std::make_shared<const List>(std::move(list))) {}
CleverTapValue::CleverTapValue(Dictionary dictionary)
    : storage_(std::make_shared<const Dictionary>(std::move(dictionary))) {}
CleverTapValue::CleverTapValue(ObjectDictionary dictionary)
    : storage_(std::make_shared<const ObjectDictionary>(std::move(dictionary))) {}

PlatformServiceSlot<ICleverTap>& CleverTap() {
  static PlatformServiceSlot<ICleverTap> slot;
  return slot;
}

}  // namespace Engine

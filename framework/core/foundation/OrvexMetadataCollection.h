#pragma once
// Metadata bags: the open set of optional, typed extras a designer attaches to a definition (a
// promotion badge, a visual style, a forced route) without a field per extra.
//
//   class MissionTitleMetadata : public IOrvexMetadata { public: std::string title; };
//
//   OrvexMetadataCollection metadata;
//   metadata.AddMetadata(std::make_shared<MissionTitleMetadata>());
//   std::shared_ptr<MissionTitleMetadata> title;
//   if (metadata.TryGetMetaData(title)) ...
//   auto promotion = metadata.GetOrCreateMetadata<ProductDefinitionPromotionMetadata>();
//
// A bag is an ordered list of shared metadata objects. The same class may occur more than once;
// every lookup by type takes the first entry, in list order, whose class is T or derives from T
// (an interface too, for Contains<T>). Entries compare by identity. A null entry (a reference the
// editor lost) is kept in the list and matches no type.
//
// Not synchronised: one writer, or readers only.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace Orvex::Core {

// Marker of metadata classes.
class IOrvexMetadata {
 public:
  virtual ~IOrvexMetadata() = default;
};

class IOrvexMetadataCollection {
 public:
  using Entries = std::vector<std::shared_ptr<IOrvexMetadata>>;

  virtual ~IOrvexMetadataCollection() = default;

  virtual const Entries& entries() const = 0;

  // The first entry that is a T, or nullptr.
  template <class TObject>
  std::shared_ptr<TObject> GetMetadata() const {
    static_assert(std::is_base_of_v<IOrvexMetadata, TObject>, "metadata types implement IOrvexMetadata");
    for (const auto& entry : entries())
      if (auto found = std::dynamic_pointer_cast<TObject>(entry)) return found;
    return nullptr;
  }

  // Appends, also an entry that is already there.
  virtual void AddMetadata(std::shared_ptr<IOrvexMetadata> metadata) = 0;
  // Removes the first entry that is `metadata`; whether one was removed.
  virtual bool RemoveMetadata(const std::shared_ptr<IOrvexMetadata>& metadata) = 0;

  // Whether any entry is a T; T may be any class, an interface that only some entries implement too.
  template <class T>
  bool Contains() const {
    static_assert(std::is_class_v<T>, "Contains<T> tests for a class or interface");
    return std::any_of(entries().begin(), entries().end(),
                       [](const auto& entry) { return dynamic_cast<const T*>(entry.get()) != nullptr; });
  }

  virtual bool Contains(const std::shared_ptr<IOrvexMetadata>& md) const = 0;
};

class OrvexMetadataCollection : public IOrvexMetadataCollection {
 public:
  using IOrvexMetadataCollection::Contains;  // the template form beside the override

  const Entries& entries() const override { return _entries; }

  template <class TObject>
  bool HasMetadata() const {
    return GetMetadata<TObject>() != nullptr;
  }

  // `metadata` = GetMetadata<T>(); whether it found one.
  template <class T>
  bool TryGetMetaData(std::shared_ptr<T>& metadata) const {
    metadata = GetMetadata<T>();
    return metadata != nullptr;
  }

  // The first T entry, or a new default-made T appended to the bag.
  template <class T>
  std::shared_ptr<T> GetOrCreateMetadata() {
    if (auto found = GetMetadata<T>()) return found;
    auto created = std::make_shared<T>();
    _entries.push_back(created);
    return created;
  }

  void AddMetadata(std::shared_ptr<IOrvexMetadata> metadata) override { _entries.push_back(std::move(metadata)); }

  bool RemoveMetadata(const std::shared_ptr<IOrvexMetadata>& metadata) override {
    const auto found = std::find(_entries.begin(), _entries.end(), metadata);
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
  }

  // Removes the entry GetMetadata<T>() finds; false when there is none.
  template <class T>
  bool RemoveMetadata() {
    auto found = GetMetadata<T>();
    if (!found) return false;
    return RemoveMetadata(std::static_pointer_cast<IOrvexMetadata>(found));
  }

  bool Contains(const std::shared_ptr<IOrvexMetadata>& md) const override {
    return std::find(_entries.begin(), _entries.end(), md) != _entries.end();
  }

  void Clear() { _entries.clear(); }

 private:
  Entries _entries;
};

}  // namespace Orvex::Core

#pragma once
// The rectangles of a collection view's laid-out elements, flat and in layout order: sections
// ascending, each as its header, its rows, its footer. A path is found by arithmetic on its
// section's place in the array (no hashing, no node per element), so a reload writes one array
// front to back and the visibility pass reads neighbours that sit side by side.
//
//   cache.Clear();
//   cache.Append(header, rect);  cache.Append(row0, rect); ...   // in layout order only
//   const Engine::Rect* r = cache.Find(path);                    // null: not laid out
//
// It holds exactly the paths appended since the last Clear (a pass that fails half way leaves the
// ones before the failure). Lookups compare section, row and type, as IndexPath does; a header is
// row -1 and a footer row = its section's row count. Append out of layout order is a logic error
// (std::invalid_argument). Copies are independent (an animation keeps the layout it started from).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/base/Rect.h"
#include "framework/collection-view/engine/IndexPath.h"

namespace Orvex::CollectionView {

class IndexPathRectCache {
 public:
  void Clear() noexcept {
    rects_.clear();
    sections_.clear();
  }
  void Reserve(std::size_t elements) { rects_.reserve(elements); }

  void Append(const IndexPath& path, const Engine::Rect& rect) {
    if (path.section < 0) throw std::invalid_argument("IndexPathRectCache: negative section");
    const auto s = static_cast<std::size_t>(path.section);
    // Only a later section may open: an earlier one is closed for good.
    const bool opens = s >= sections_.size();
    if (!opens && s + 1 != sections_.size()) throw std::invalid_argument("IndexPathRectCache: section out of order");
    if (opens) {
      sections_.resize(s + 1);
      sections_[s].first = static_cast<std::int32_t>(rects_.size());
    }
    Section& section = sections_[s];
    switch (path.type) {
      case UICollectionViewCellType::Header:
        if (!opens || path.row != -1) throw std::invalid_argument("IndexPathRectCache: header out of order");
        section.header = true;
        break;
      case UICollectionViewCellType::Cell:
        if (section.footer || path.row != section.rows) throw std::invalid_argument("IndexPathRectCache: row out of order");
        ++section.rows;
        break;
      case UICollectionViewCellType::Footer:
        if (section.footer || path.row != section.rows) throw std::invalid_argument("IndexPathRectCache: footer out of order");
        section.footer = true;
        break;
      default:
        throw std::invalid_argument("IndexPathRectCache: no element type");
    }
    rects_.push_back(rect);
  }

  // The rectangle of `path`, or null when it is not laid out.
  const Engine::Rect* Find(const IndexPath& path) const noexcept {
    const std::int32_t i = IndexOf(path);
    return i < 0 ? nullptr : &rects_[static_cast<std::size_t>(i)];
  }
  bool Contains(const IndexPath& path) const noexcept { return IndexOf(path) >= 0; }
  // The rectangle of `path`; std::out_of_range when it is not laid out.
  const Engine::Rect& at(const IndexPath& path) const {
    const std::int32_t i = IndexOf(path);
    if (i < 0) throw std::out_of_range("IndexPathRectCache::at: the index path is not laid out");
    return rects_[static_cast<std::size_t>(i)];
  }

  std::size_t size() const noexcept { return rects_.size(); }
  bool empty() const noexcept { return rects_.empty(); }
  // Every rectangle in layout order (editable in place: the paths stay).
  std::vector<Engine::Rect>& rects() noexcept { return rects_; }
  const std::vector<Engine::Rect>& rects() const noexcept { return rects_; }

 private:
  struct Section {
    std::int32_t first = -1;  // index of its first element; -1: not laid out
    std::int32_t rows = 0;
    bool header = false;
    bool footer = false;
  };

  std::int32_t IndexOf(const IndexPath& path) const noexcept {
    if (path.section < 0 || static_cast<std::size_t>(path.section) >= sections_.size()) return -1;
    const Section& s = sections_[static_cast<std::size_t>(path.section)];
    if (s.first < 0) return -1;
    const std::int32_t rowsFrom = s.first + (s.header ? 1 : 0);
    switch (path.type) {
      case UICollectionViewCellType::Header:
        return s.header && path.row == -1 ? s.first : -1;
      case UICollectionViewCellType::Cell:
        return path.row >= 0 && path.row < s.rows ? rowsFrom + path.row : -1;
      case UICollectionViewCellType::Footer:
        return s.footer && path.row == s.rows ? rowsFrom + s.rows : -1;
      default:
        return -1;
    }
  }

  std::vector<Engine::Rect> rects_;
  std::vector<Section> sections_;  // by section number
};

}  // namespace Orvex::CollectionView

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "data/catalogue.h"
#include "data/colors.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace corvane {

/// What a cell of the item grid shows.
using GridContent =
    std::variant<std::monostate, std::shared_ptr<DecorationItem>, std::shared_ptr<PinchColorData>>;

/// The content when it is a `T`, else null.
template <class T>
std::shared_ptr<T> ContentAs(const GridContent& content) {
  const auto* held = std::get_if<std::shared_ptr<T>>(&content);
  return held ? *held : nullptr;
}

/// The entries of the item grid.
class PinchItemListBank final : public Component {
 public:
  struct Entry {
    GridContent Content;
    std::string UniqueID;  ///< A decoration's `nid`; empty for anything else.
  };

  void SetContents(std::vector<GridContent> data);
  /// Makes the entries again from what `SetContents` was given last.
  void Rebuild();

  int GetListLength() const { return static_cast<int>(entries_.size()); }
  /// An empty entry outside the list.
  Entry GetEntry(int index) const;
  const std::vector<Entry>& Entries() const { return entries_; }
  void SetEntries(std::vector<Entry> entries) { entries_ = std::move(entries); }

  int GetCellPreferredTypeIndex(int /*index*/) const { return 0; }
  Vec2 GetCellPreferredSize(int index) const;

 private:
  std::vector<GridContent> _initData;
  std::vector<Entry> entries_;
};

}  // namespace corvane

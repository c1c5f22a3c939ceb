#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "ui/pooled_list.h"

namespace corvane {

/// The record that `content` shares when that is a `T`, else null.
template <class T>
std::shared_ptr<T> ContentAs(const std::any& content) {
  const auto* held = std::any_cast<std::shared_ptr<T>>(&content);
  return held ? *held : nullptr;
}

struct LoopListItem {
  std::any Content;
  std::string UniqueID;
};

/// The data of a recycling list: its elements, each with a unique id.
class LoopListBase : public Component {
 public:
  /// Appends: clear the list first to replace its elements.
  template <class Range>
  void SetRawData(const Range& elements) {
    for (const auto& element : elements) {
      const std::any raw = element;
      listData_.push_back({raw, InitItemUniqueID(raw)});
    }
  }
  void ClearData() { listData_.clear(); }
  /// Ignores an index outside the list.
  void RemoveItemByIndex(int index);
  const std::vector<LoopListItem>& ListData() const { return listData_; }

  /// Ends the list with one extra slot that stands for the items still to load.
  void SetSupportLoadingMore(bool support) { _supportLoadingMore = support; }
  void SetHasMore(bool hasMore) { _hasLoadingMore = hasMore; }

  virtual std::string InitItemUniqueID(const std::any& raw) const = 0;
  /// The number of slots that the scroll list shows.
  virtual int GetListLength() const = 0;
  /// An empty item for the extra slot, null outside the list. Valid until the list changes.
  virtual const LoopListItem* GetItemByIndex(int index) const;
  /// The first item of that id, or -1.
  virtual int GetIndexByItem(std::string_view itemId) const;
  /// Which cell template a slot takes, and its size.
  virtual int GetTypeByIndex(int index) const = 0;
  virtual Vec2 GetItemSizeByIndex(int listIndex) const = 0;

 protected:
  bool _supportLoadingMore = false;
  bool _hasLoadingMore = false;

 private:
  std::vector<LoopListItem> listData_;
  LoopListItem placeholder_;
};

/// A cell that shows one item of a `LoopListBase`.
class LoopItemBase : public PooledCell, public PointerHandler {
 public:
  Signal<> onClick;

  /// Binds the cell to an item; `clickUniqueID` is the id of the list's selected one.
  virtual void ScrollCellIndex(int idx, const std::any& content, std::string_view clickUniqueID);
  virtual void UpdateSelect(std::string_view /*clickUniqueID*/) {}
  virtual void SetLayoutElementPreferredWidth(float value) { m_Element->preferredWidth = value; }
  virtual void SetLayoutElementPreferredHeight(float value) { m_Element->preferredHeight = value; }

  int GetIndexID() const { return _indexID; }
  const std::string& GetUniqueID() const { return _uniqueID; }
  void SetUniqueID(std::string id) { _uniqueID = std::move(id); }
  const std::any& GetContent() const { return _content; }

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& /*event*/) override { onClick(); }

 private:
  Ref<LayoutItem> m_Element;
  int _indexID = 0;
  std::string _uniqueID;
  std::any _content;
};

}  // namespace corvane

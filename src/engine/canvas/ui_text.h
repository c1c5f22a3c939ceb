#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/edges.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace corvane {

/// Shaped text in any script; "Text" in templates.
class UiText final : public Graphic {
 public:
  std::string text;  ///< UTF-8; a line feed starts a new line.
  TextStyle style;
  Edges padding;
  Color shadow = kTransparent;

  /// What a text field adds to its label: one line that slides to keep the caret in view.
  struct Editing {
    std::string placeholder;  ///< Shown while the text is empty.
    Color placeholderColor;
    uint32_t caret = 0;  ///< In UTF-16 code units.
    bool caretVisible = false;

    bool operator==(const Editing&) const = default;
  };
  std::optional<Editing> editing;

  /// The width of its widest line, unwrapped, with the padding.
  float PreferredWidth() override;
  float PreferredHeightAt(float width) override;
  /// The height of all its lines at the rectangle's present width.
  float PreferredHeight() { return PreferredHeightAt(UiRect::Of(*this).Size().x); }
  /// Whether an ellipsis stands for some of it.
  bool IsCut();
  /// The caret position, in UTF-16 code units, that is nearest to `x` from the pivot.
  uint32_t CaretAt(float x);

  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(UiMesh& mesh, const UiBox& box) override;
  void WatchFields() override;

 private:
  bool ShowsPlaceholder() const { return editing && text.empty(); }
  TextLayout& Shaped();
  const PlacedText& Place(const UiBox& area);
  void AddGlyphs(UiMesh& mesh, const PlacedText& placed, const UiBox& box, Vec2 origin,
                 Color tint) const;
  void AddCaret(UiMesh& mesh, const PlacedText& placed, Vec2 origin) const;

  TextLayout layout_;
  float slide_ = 0;  ///< How far an edited line has moved to the right.

  std::string shapedText_;
  bool shapedBold_ = false;
  uint32_t shapedFonts_ = 0;
  uint32_t seenGlyphs_ = 0;
  TextStyle seenStyle_;
  Edges seenPadding_;
  Color seenShadow_;
  std::optional<Editing> seenEditing_;
};

}  // namespace corvane

/*
 * Packs bitmaps side by side on shelves and keeps their texels in memory, so that adding them
 * makes no GL call; Bind creates the texture when it is missing and sends what is staged. After a
 * lost context RenewIfSpent has to run before Bind, which would otherwise make a new texture
 * without the earlier bitmaps and hide the loss.
 */
#include "engine/gfx/ui_atlas.h"

#include <GLES3/gl3.h>

namespace corvane {

std::optional<glm::ivec2> UiAtlas::Add(glm::ivec2 size, std::span<const uint8_t> texels) {
  Shelf* shelf = FindShelf(size);
  if (!shelf) {
    full_ = true;
    return std::nullopt;
  }
  const glm::ivec2 at(shelf->used, shelf->top);
  shelf->used += size.x;
  uploads_.push_back({at, size, staged_.size()});
  staged_.insert(staged_.end(), texels.begin(), texels.end());
  return at;
}

UiAtlas::Shelf* UiAtlas::FindShelf(glm::ivec2 size) {
  constexpr int kHeightStep = 8;
  // Rounds up to a multiple of 8 so that bitmaps of similar height share a shelf: 17 becomes 24.
  const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + size.x <= size_.x) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > size_.y || size.x > size_.x) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height});
}

bool UiAtlas::RenewIfSpent() {
  const bool lost = created_ && !texture_;
  if (!full_ && !lost) return false;
  ++generation_;
  full_ = false;
  created_ = static_cast<bool>(texture_);
  shelves_.clear();
  uploads_.clear();
  staged_.clear();
  return true;
}

void UiAtlas::Bind(Gpu& gpu) {
  const bool coverage = format_ == Format::Coverage;
  const bool isNew = !texture_;
  if (isNew) texture_ = GlObject(gpu, GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  if (isNew) {
    created_ = true;
    glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (uploads_.empty()) return;
  // Rows are packed tight, while GL by default expects rows aligned to 4 bytes: a Coverage bitmap
  // 5 texels wide would be read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const Upload& upload : uploads_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, upload.at.x, upload.at.y, upload.size.x, upload.size.y,
                    coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, staged_.data() + upload.offset);
  }
  uploads_.clear();
  staged_.clear();
}

}  // namespace corvane

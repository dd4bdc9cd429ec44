#include "engine/render/paint_ahead.h"

#include <algorithm>

namespace engine {
namespace {

using Wish = std::vector<Asset<Texture>>;

// A finished picture that was asked for and is asked for no more.
struct Dropped {
  std::weak_ptr<Texture> texture;
  int framesLeft = PaintAhead::kKeptFrames;
};

struct Queue {
  // Every screen's wishes, in the order in which they were first made.
  std::vector<std::weak_ptr<Wish>> wishes;
  std::vector<Dropped> dropped;
};

Queue& TheQueue() {
  static Queue queue;
  std::erase_if(queue.wishes, [](const std::weak_ptr<Wish>& each) { return each.expired(); });
  return queue;
}

bool Wanted(const Asset<Texture>& texture) {
  return std::ranges::any_of(TheQueue().wishes, [&](const std::weak_ptr<Wish>& each) {
    const std::shared_ptr<Wish> wish = each.lock();
    return std::ranges::find(*wish, texture) != wish->end();
  });
}

// What was begun for a wish that is gone goes with it, unless another wish wants it too.
void LetGo(const Wish& textures) {
  for (const Asset<Texture>& texture : textures) {
    if (!texture || Wanted(texture)) continue;
    if (texture->partlyPainted()) {
      texture->AbandonPainting();
    } else if (!texture->unpainted()) {
      TheQueue().dropped.push_back({texture.shared()});
    }
  }
}

// A picture painted ahead that was not drawn after all keeps its pixels no longer.
void ForgetDropped() {
  std::vector<Dropped>& dropped = TheQueue().dropped;
  for (Dropped& each : dropped) {
    if (--each.framesLeft > 0) continue;
    const std::shared_ptr<Texture> texture = each.texture.lock();
    if (texture && !Wanted(texture)) texture->ReleasePixels();
  }
  std::erase_if(dropped, [](const Dropped& each) { return each.framesLeft <= 0; });
}

}  // namespace

PaintAhead::PaintAhead() : wanted_(std::make_shared<Wanted>()) {
  TheQueue().wishes.push_back(wanted_);
}

PaintAhead::~PaintAhead() {
  const Wanted gone = std::move(*wanted_);
  wanted_.reset();
  LetGo(gone);
}

void PaintAhead::Ask(std::vector<Asset<Texture>> textures) {
  const Wanted before = std::exchange(*wanted_, std::move(textures));
  LetGo(before);
}

void PaintAhead::PaintNext() {
  ForgetDropped();
  for (const std::weak_ptr<Wish>& each : TheQueue().wishes) {
    const std::shared_ptr<Wish> wish = each.lock();
    for (const Asset<Texture>& texture : *wish) {
      if (!texture || !texture->unpainted()) continue;
      // Held here while it is painted, whatever its screen does meanwhile.
      const Asset<Texture> painted = texture;
      painted->PaintStep();
      return;
    }
  }
}

}  // namespace engine

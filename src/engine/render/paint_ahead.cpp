#include "engine/render/paint_ahead.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ranges>

#include "engine/render/paint_budget.h"

namespace engine {

struct PaintAhead::Wanted {
  std::vector<Asset<Texture>> textures;
  // How many of the first are hurried.
  size_t hurried = 0;
};

namespace {

using Textures = std::vector<Asset<Texture>>;

// A finished picture that was asked for and is asked for no more.
struct Dropped {
  std::weak_ptr<Texture> texture;
  int framesLeft = PaintAhead::kKeptFrames;
};

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Queue {
  // Every screen's wishes, in the order in which they were first made.
  std::vector<std::weak_ptr<PaintAhead::Wanted>> wishes;
  std::vector<Dropped> dropped;
  PaintBudget budget{PaintAhead::kMostMilliseconds};
  // When the frame's painting ahead ended, to measure what drawing it takes beside.
  std::optional<Clock::time_point> painted;
  // What the last part of the picture being painted took: the next is taken to take as long.
  std::weak_ptr<Texture> lastPainted;
  double lastPartMilliseconds = 0;
};

Queue& TheQueue() {
  static Queue queue;
  std::erase_if(queue.wishes,
                [](const std::weak_ptr<PaintAhead::Wanted>& each) { return each.expired(); });
  return queue;
}

bool Wanted(const Asset<Texture>& texture) {
  return std::ranges::any_of(TheQueue().wishes, [&](const std::weak_ptr<PaintAhead::Wanted>& each) {
    const std::shared_ptr<PaintAhead::Wanted> wish = each.lock();
    return std::ranges::find(wish->textures, texture) != wish->textures.end();
  });
}

// What was begun for a wish that is gone goes with it, unless another wish wants it too.
void LetGo(const Textures& textures) {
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

// Whether the picture is still to be painted, and not one of those that wait for what they are
// painted from.
bool ToPaint(const Asset<Texture>& texture, const Textures& waiting) {
  return texture && texture->unpainted() && std::ranges::find(waiting, texture) == waiting.end();
}

// The first picture that something asks for and that is not painted yet, but for those that wait.
Asset<Texture> NextToPaint(const Textures& waiting) {
  for (const std::weak_ptr<PaintAhead::Wanted>& each : TheQueue().wishes) {
    for (const Asset<Texture>& texture : each.lock()->textures) {
      if (ToPaint(texture, waiting)) return texture;
    }
  }
  return {};
}

// Whether a hurried screen still has a picture to paint.
bool Hurried() {
  return std::ranges::any_of(TheQueue().wishes, [](const std::weak_ptr<PaintAhead::Wanted>& each) {
    const std::shared_ptr<PaintAhead::Wanted> wish = each.lock();
    const auto first = wish->textures | std::views::take(wish->hurried);
    return std::ranges::any_of(first,
                               [](const Asset<Texture>& texture) { return ToPaint(texture, {}); });
  });
}

// Whether another part of the picture fits in what is left of the budget, as far as the part of it
// painted before tells: one whose cost is not known yet does not.
bool Fits(const Asset<Texture>& texture, double spent, double budget) {
  const Queue& queue = TheQueue();
  return queue.lastPainted.lock() == texture.shared() &&
         spent + queue.lastPartMilliseconds <= budget;
}

}  // namespace

PaintAhead::PaintAhead() : wanted_(std::make_shared<Wanted>()) {
  TheQueue().wishes.push_back(wanted_);
}

PaintAhead::~PaintAhead() {
  const Textures gone = std::move(wanted_->textures);
  wanted_.reset();
  LetGo(gone);
}

void PaintAhead::Ask(std::vector<Asset<Texture>> textures) {
  const Textures before = std::exchange(wanted_->textures, std::move(textures));
  LetGo(before);
}

void PaintAhead::Hurry(size_t count) { wanted_->hurried = count; }

void PaintAhead::PaintNext() {
  ForgetDropped();
  Queue& queue = TheQueue();
  const Clock::time_point start = Clock::now();
  const double budget = Hurried() ? kMostMilliseconds : queue.budget.milliseconds();
  Textures waiting;
  // The first part of a frame is painted whatever it costs, so that painting ahead goes on.
  for (bool paintedAny = false;;) {
    // Held here while it is painted, whatever its screen does meanwhile.
    const Asset<Texture> painted = NextToPaint(waiting);
    if (!painted || (paintedAny && !Fits(painted, MillisecondsSince(start), budget))) break;
    const Clock::time_point began = Clock::now();
    painted->PaintStep(std::max(budget - MillisecondsSince(start), 0.0));
    if (painted->waiting()) {
      waiting.push_back(painted);
      continue;
    }
    paintedAny = true;
    queue.lastPainted = painted.shared();
    queue.lastPartMilliseconds = MillisecondsSince(began);
  }
  queue.painted = Clock::now();
}

void PaintAhead::FrameDrawn() {
  Queue& queue = TheQueue();
  if (queue.painted) queue.budget.Drawn(MillisecondsSince(*std::exchange(queue.painted, {})));
}

}  // namespace engine

/*
 * Worker threads take orders from the front of waiting_, synthesise them and leave 16-bit samples
 * in finished_, from which Take moves them out. One mutex guards the queues, and one condition
 * signals both new orders and finished ones. ordered_ keeps each recipe, compared by pointer, so
 * none is made twice.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>

#include "engine/audio/synthesis.h"
#include "engine/core/frame.h"

namespace engine::audio {

namespace {

// Two, so that a click never waits behind a piece of music.
constexpr int kThreads = 2;

}  // namespace

Synthesiser::Synthesiser() {
  for (int i = 0; i < kThreads; ++i) {
    // threads_ is declared last and so destroyed first: the threads stop and join while the mutex
    // and queues still exist.
    threads_.emplace_back([this](const std::stop_token& stop) { Run(stop); });
  }
}

void Synthesiser::Request(const Order& recipe) {
  const std::lock_guard lock(mutex_);
  if (!ordered_.insert(recipe).second) return;
  waiting_.push_back(recipe);
  changed_.notify_all();
}

std::optional<Synthesiser::Pcm> Synthesiser::Take(const Order& recipe) {
  Request(recipe);
  std::unique_lock lock(mutex_);
  if (std::erase(waiting_, recipe) > 0) waiting_.push_front(recipe);
  if (Frame::deterministic()) changed_.wait(lock, [&] { return finished_.contains(recipe); });
  auto made = finished_.extract(recipe);
  if (!made) return std::nullopt;
  return std::move(made.mapped());
}

void Synthesiser::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) &&
         !stop.stop_requested()) {
    const Order recipe = waiting_.front();
    waiting_.pop_front();
    // The lock is let go during synthesis, so the other thread and callers can go on.
    lock.unlock();
    Pcm pcm;
    for (const float sample : Synthesise(*recipe))
      pcm.push_back(static_cast<int16_t>(sample * INT16_MAX));
    lock.lock();
    finished_[recipe] = std::move(pcm);
    changed_.notify_all();
  }
}

}  // namespace engine::audio

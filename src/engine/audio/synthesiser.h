#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/audio/recipe.h"

namespace engine::audio {

// Makes samples on threads of its own, so that no frame waits for them.
class Synthesiser {
 public:
  using Order = std::shared_ptr<const Recipe>;
  using Pcm = std::vector<int16_t>;

  Synthesiser();

  // Does nothing for a recipe that has been ordered before.
  void Request(const Order& recipe);
  // The samples, once. Until they are made, this moves them to the head of the queue. In a scripted
  // run it waits for them.
  std::optional<Pcm> Take(const Order& recipe);

 private:
  void Run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::set<Order> ordered_;
  std::deque<Order> waiting_;
  std::map<Order, Pcm> finished_;
  std::vector<std::jthread> threads_;
};

}  // namespace engine::audio

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/alignment.h"

namespace engine {

enum class LayoutKind { Row, Column, Grid };

// Places its active children in order, from the top left, each at its own size.
class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  // It happens by itself at the end of every frame.
  void Arrange();

  LayoutKind kind = LayoutKind::Row;
  // Of a grid.
  int columns = 3;
  Vec2 spacing;
  // Left, bottom, right, top.
  Vec4 padding;
  Alignment align = Alignment::Center;
  // Sizes the object to what it holds.
  bool fitWidth = false;
  bool fitHeight = false;

 private:
  void OnCreate() override;
};

// Keeps an object out of its parent's Layout.
class LayoutIgnore : public Component {};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vec.h"

namespace engine::gl {

// What still opaque scenery hides from an eye that stands, whichever way it looks. Round the eye
// lie the six faces of a cube, each a square of texels; a texel holds how far off, at most,
// something opaque covers the whole of it, or nothing where that is not certain. A triangle that
// lies beyond that over every texel it can reach has no pixel that passes the depth test in a view
// from that eye, so long as what covers it is drawn as well.
class EyeCover {
 public:
  // Texels along a face's side: a quarter of a turn in 512, some three pixels of a picture with a
  // lens of 60 degrees; they are kept in square tiles of texels where anything covers them.
  static constexpr int kSide = 512;
  static constexpr int kTile = 32;

  // Covers count only from `nearest` to `farthest` off, where no view from the eye cuts them. What
  // it hides stays hidden from anywhere within `reach` of the eye.
  EyeCover(Vec3 eye, float reach, float nearest, float farthest);

  Vec3 eye() const { return eye_; }
  // Adds triangles, three corners each in the world, that are drawn wherever they can be seen
  // from the eye. `across` holds for each edge (ab, bc, ca) the triangle on its other side, or
  // -1. Only those of `drawn` count.
  void Add(std::span<const Vec3> corners, std::span<const int32_t> across,
           const std::vector<bool>& drawn);
  // Whether nothing that was added lets any pixel of the triangle show. Each triangle that crosses
  // an edge of the cube's faces, or lies nearer than the covers may, shows.
  bool Hides(Vec3 a, Vec3 b, Vec3 c) const;

 private:
  struct Face {
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    // For each texel, in sixteenths of a metre, how far off at most it is covered, in square tiles
    // of texels; none where nothing is.
    std::vector<std::unique_ptr<std::array<uint16_t, kTile * kTile>>> tiles;
    uint16_t At(int column, int row) const;
    uint16_t& Cover(int column, int row);
  };
  // Where a corner lies on a face: x and y in texels, z along the face's axis.
  using Placed = std::array<Vec3, 3>;
  // The texels of a face that one sheet of covers reaches, as the sheet is laid on it.
  struct Patch {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    // How far off the sheet's nearest corner lies.
    float nearest = 0;
    std::vector<float> farthest;
    std::vector<uint8_t> held;
    std::vector<uint8_t> outlined;
  };
  // A sheet: covers that meet edge to edge, with nothing of them between.
  struct Sheet {
    std::vector<uint32_t> triangles;
    float nearest = 0;
  };

  std::optional<Placed> Place(const Face& face, const Vec3* corners, float least) const;
  // `inner` holds, for each edge, the triangle across it where the two are of one sheet, or -1.
  std::vector<Sheet> Sheets(std::span<const int32_t> inner, const std::vector<bool>& counts,
                            std::span<const Vec3> corners) const;
  // Whether the triangles on the two sides of the edge lie on either side of it as the eye sees
  // them.
  bool Inside(std::span<const Vec3> corners, std::span<const int32_t> across, size_t triangle,
              size_t at) const;
  void Lay(Face& face, const Sheet& sheet, std::span<const Vec3> corners,
           std::span<const int32_t> inner);
  void Fill(Patch& patch, const Placed& placed, const Face& face, const Vec3* corners) const;
  // Marks each texel that the line from `from` to `to` passes through, or nearly.
  void Outline(Patch& patch, Vec3 from, Vec3 to) const;
  // How far texels shift on a face, at most, as the eye moves within reach, for something that
  // far off and placed there.
  float Shift(float distance, std::span<const Vec3> placed) const;

  Vec3 eye_;
  float reach_;
  float nearest_;
  float farthest_;
  std::array<Face, 6> faces_;
  Patch patch_;
};

// For each edge of the triangles (ab, bc, ca), the one other triangle that has the same two corners
// in the same places, or -1 where none or more than one do.
std::vector<int32_t> Neighbours(std::span<const Vec3> corners);

}  // namespace engine::gl

// Smooths the stairs along the edges of a finished picture. Low-poly scenery is all long straight
// edges between flat colours, so each pixel on a strong edge looks along it for the edge's two
// ends, and blends with its neighbour across the edge by how far it lies from the nearer end: the
// stairs of a gentle slope become a gradient.
//
// The alpha of the picture says how much a pixel may change. The overlay lowers it where it covers
// the world, so that type and panels stay as crisp as they were drawn.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else
uniform sampler2D _MainTex;

// Below this difference of brightness from its neighbours a pixel is not on an edge.
const float kThreshold = 0.05;
const float kRelativeThreshold = 0.1;
// How far the search along an edge looks each way, in pixels. A uniform, not a constant, so that
// the compiler keeps the loop, and a block of pixels without an edge leaves it at once.
uniform float _Reach;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 At(ivec2 pixel) {
  return texelFetch(_MainTex, clamp(pixel, ivec2(0), textureSize(_MainTex, 0) - 1), 0).rgb;
}

// How far from `start` along `step` the pixels of this row and the next across stop straddling
// the edge, whose middle brightness is `mean`.
int EdgeLength(ivec2 start, ivec2 step, ivec2 across, float mean, bool brighterSide) {
  int reach = int(_Reach);
  int length = reach;
  for (int i = 1; i <= reach; ++i) {
    ivec2 here = start + step * i;
    bool mine = Luma(At(here)) > mean;
    bool theirs = Luma(At(here + across)) > mean;
    if (mine != brighterSide || theirs == brighterSide) {
      length = i;
      break;
    }
  }
  return length;
}

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 centre = texelFetch(_MainTex, at, 0);
  vec3 north = At(at + ivec2(0, 1));
  vec3 south = At(at - ivec2(0, 1));
  vec3 east = At(at + ivec2(1, 0));
  vec3 west = At(at - ivec2(1, 0));
  float middle = Luma(centre.rgb);
  vec4 around = vec4(Luma(north), Luma(south), Luma(east), Luma(west));
  float brightest = max(max(max(around.x, around.y), max(around.z, around.w)), middle);
  float darkest = min(min(min(around.x, around.y), min(around.z, around.w)), middle);
  float contrast = brightest - darkest;
  vec3 color = centre.rgb;

  if (centre.a > 0.01 && contrast >= max(kThreshold, brightest * kRelativeThreshold)) {
    // An edge across the rows changes brightness from row to row.
    bool acrossRows =
        abs(around.x + around.y - 2.0 * middle) >= abs(around.z + around.w - 2.0 * middle);
    vec2 pair = acrossRows ? around.xy : around.zw;
    bool towardsFirst = abs(pair.x - middle) >= abs(pair.y - middle);
    float other = towardsFirst ? pair.x : pair.y;
    ivec2 across = acrossRows ? ivec2(0, 1) : ivec2(1, 0);
    if (!towardsFirst) across = -across;
    ivec2 along = acrossRows ? ivec2(1, 0) : ivec2(0, 1);
    vec3 neighbour = acrossRows ? (towardsFirst ? north : south) : (towardsFirst ? east : west);

    float mean = 0.5 * (middle + other);
    bool brighter = middle > mean;
    int forward = EdgeLength(at, along, across, mean, brighter);
    int backward = EdgeLength(at, -along, across, mean, brighter);
    // Where the edge ends, does it step over to this pixel's side? Then this pixel is the start of
    // a stair and takes more of its neighbour the nearer it is to that end.
    ivec2 nearEnd = at + along * (forward < backward ? forward : -backward);
    bool steps = (Luma(At(nearEnd)) > mean) != brighter;
    float span = float(forward + backward - 1);
    float blend = steps ? 0.5 - (float(min(forward, backward)) - 0.5) / span : 0.0;
    color = mix(color, neighbour, clamp(blend, 0.0, 0.5) * centre.a);
  }
  oColor = vec4(color, 1.0);
}
#endif

// Softens the stairs along the edges of a finished picture. A pixel at the corner of a stair, where
// one neighbour beside it and one above or below it lie across an edge, takes a quarter of them;
// a pixel that juts out, with three neighbours across, takes half. Straight edges along the rows or
// columns, thin lines and flat areas stay as they are. The work is a handful of look-ups a pixel,
// since a software driver runs every instruction for every pixel.
//
// The alpha of the picture says how much a pixel may change. The overlay lowers it where it covers
// the world, so that type and panels stay as crisp as they were drawn.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else
uniform sampler2D _MainTex;
// Where the picture lies in the window that it is drawn into.
uniform vec4 _Origin;

// Below this difference of brightness a neighbour lies on the same side.
const float kThreshold = 0.05;
const float kRelativeThreshold = 0.15;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy - _Origin.xy);
  ivec2 last = textureSize(_MainTex, 0) - 1;
  vec4 centre = texelFetch(_MainTex, at, 0);
  vec3 north = texelFetch(_MainTex, min(at + ivec2(0, 1), last), 0).rgb;
  vec3 south = texelFetch(_MainTex, max(at - ivec2(0, 1), ivec2(0)), 0).rgb;
  vec3 east = texelFetch(_MainTex, min(at + ivec2(1, 0), last), 0).rgb;
  vec3 west = texelFetch(_MainTex, max(at - ivec2(1, 0), ivec2(0)), 0).rgb;
  float middle = Luma(centre.rgb);
  vec4 around = vec4(Luma(north), Luma(south), Luma(east), Luma(west));
  vec4 difference = abs(around - middle);
  float threshold = max(kThreshold, max(middle, max(max(around.x, around.y), max(around.z, around.w))) * kRelativeThreshold);
  // 1 for each neighbour across an edge.
  vec4 across = step(vec4(threshold), difference);
  float vertical = max(across.x, across.y);
  float horizontal = max(across.z, across.w);
  float count = dot(across, vec4(1.0));
  // A corner has a neighbour across both ways; a line has two across one way only.
  float blend = vertical * horizontal * 0.25 * (count - 1.0);
  vec3 others = (north * across.x + south * across.y + east * across.z + west * across.w) / max(count, 1.0);
  oColor = vec4(mix(centre.rgb, others, clamp(blend, 0.0, 0.5) * centre.a), 1.0);
}
#endif

// Softens the stairs along the edges of a finished picture. A pixel at the corner of a stair, where
// one neighbour beside it and one above or below it lie across an edge, takes a quarter of them;
// a pixel that juts out, with three neighbours across, takes half. Straight edges along the rows or
// columns, thin lines and flat areas stay as they are. The work is a handful of look-ups a pixel,
// since a software driver runs every instruction for every pixel.
//
// The alpha of the picture says how much a pixel may change. The overlay lowers it where it covers
// the world, so that type and panels stay as crisp as they were drawn.
//
// Everything is reckoned in whole numbers of colour levels, which a float holds exactly, so that
// every device gives the same pixels as the processor's copy of this pass (gl/edge_smoothing.cpp),
// which the compositor uses where that is faster.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else
uniform sampler2D _MainTex;
// Where the picture lies in the window that it is drawn into.
uniform vec4 _Origin;

vec4 Levels(vec4 color) { return floor(color * 255.0 + 0.5); }

// In thousandths of a level: white is 255000.
float Luma(vec3 levels) { return dot(levels, vec3(299.0, 587.0, 114.0)); }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy - _Origin.xy);
  ivec2 last = textureSize(_MainTex, 0) - 1;
  vec4 centre = Levels(texelFetch(_MainTex, at, 0));
  vec3 north = Levels(texelFetch(_MainTex, min(at + ivec2(0, 1), last), 0)).rgb;
  vec3 south = Levels(texelFetch(_MainTex, max(at - ivec2(0, 1), ivec2(0)), 0)).rgb;
  vec3 east = Levels(texelFetch(_MainTex, min(at + ivec2(1, 0), last), 0)).rgb;
  vec3 west = Levels(texelFetch(_MainTex, max(at - ivec2(1, 0), ivec2(0)), 0)).rgb;
  float middle = Luma(centre.rgb);
  vec4 around = vec4(Luma(north), Luma(south), Luma(east), Luma(west));
  // A neighbour lies across an edge if it differs by a twentieth of white, and by 15% of the
  // brightest of them.
  float brightest = max(middle, max(max(around.x, around.y), max(around.z, around.w)));
  vec4 across = step(vec4(max(255000.0, 3.0 * brightest)), 20.0 * abs(around - middle));
  float vertical = max(across.x, across.y);
  float horizontal = max(across.z, across.w);
  float count = dot(across, vec4(1.0));
  vec3 others = north * across.x + south * across.y + east * across.z + west * across.w;
  // A corner has a neighbour across both ways and moves a quarter of the way to them, a pixel that
  // juts out half way; the alpha scales that. The move's sum is over 255 times eight, or six for
  // three across, and is rounded to the nearest level, a half down. A device's quotient is off by
  // far less than the small step added to it, which keeps its floor right.
  float share = count == 3.0 ? 1530.0 : 2040.0;
  vec3 moved = floor(
      (centre.rgb * share + (others - count * centre.rgb) * centre.a + 0.5 * share - 1.0) / share +
      0.0002);
  oColor = vec4((vertical * horizontal > 0.0 ? moved : centre.rgb) / 255.0, 1.0);
}
#endif

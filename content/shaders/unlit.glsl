// Vertex colours times a texture.
//   PLAIN    no texture; also set by the renderer when there is none
//   CUTOUT   drops the pixels that are mostly clear
//   GRAY     takes the colour out
//   RIM      shows mostly where the surface turns away, like a bubble
//   PULSE    as bright as _LightProbeInt says
//   OUTLINE  swells the mesh by _Width of its distance
VARYING vec4 vColor;
#ifndef PLAIN
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexOffset;
uniform float _LightProbeInt;
uniform float _Width;

void main() {
  vec4 world = WorldPosition();
  vec4 color = _Color * uTint;
#ifdef OUTLINE
  world.xyz += WorldNormal() * (_Width * distance(uEye, world.xyz));
#else
  color *= aColor;
#endif
#ifdef RIM
  float rim = 1.0 - abs(dot(WorldNormal(), normalize(uEye - world.xyz)));
  float ripple = 0.5 + 0.5 * sin(world.y * 9.0 + (_MainTexOffset.x + _MainTexOffset.y) * 6.2832);
  color = vec4(_Color.rgb, _Color.a * uTint.a * (0.2 + 0.2 * ripple + 0.6 * rim));
#endif
#ifdef PULSE
  color.rgb *= 2.0 * _LightProbeInt;
#endif
#ifndef PLAIN
  vUv = aUv + _MainTexOffset.xy;
#endif
  vColor = Premultiply(color);
  gl_Position = uViewProjection * world;
}

#else
uniform sampler2D _MainTex;

void main() {
#ifdef PLAIN
  oColor = vColor;
#else
  oColor = vColor * texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
  if (oColor.a < 0.5) discard;
  oColor /= oColor.a;
#endif
#ifdef GRAY
  oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
#endif

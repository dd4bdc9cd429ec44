// Flattens a mesh along the light onto a plane.
VARYING vec4 vColor;
VARYING float vHeight;

#ifdef VERTEX
uniform vec4 _LightDir;
uniform vec4 _Plane;
uniform vec4 _ShadowColor;

// The ground is never quite flat, so the shadow is moved towards the eye until it has risen this
// far. That leaves it in the same place on the screen.
const float kLift = 0.15;
const float kLongestShift = 1.2;

void main() {
  vec4 world = WorldPosition();
  float height = dot(_Plane, world);
  vec3 flattened = world.xyz + _LightDir.xyz * (height / max(-dot(_Plane.xyz, _LightDir.xyz), 0.2));
  vec3 toEye = normalize(uEye - flattened);
  flattened += toEye * min(kLift / max(dot(toEye, _Plane.xyz), 0.001), kLongestShift);

  vec4 color = _ShadowColor;
  color.a *= 1.0 - FogAt(flattened);
#ifdef _FadeByHeight
  color.a *= clamp(1.0 - height * 0.09, 0.0, 1.0);
#endif
  vHeight = height;
  vColor = Premultiply(color);
  gl_Position = uViewProjection * vec4(flattened, 1.0);
}

#else
// What has sunk this far into the ground casts no shadow.
const float kBuried = -0.4;

void main() {
  if (vHeight < kBuried) discard;
  oColor = vColor;
}
#endif

// Darkens what lies inside a projector's box, wherever its texture is covered.
VARYING vec3 vBox;

#ifdef VERTEX
uniform vec4 _ProjectorX;
uniform vec4 _ProjectorY;
uniform vec4 _ProjectorZ;

void main() {
  vec4 world = WorldPosition();
  vBox = vec3(dot(_ProjectorX, world), dot(_ProjectorY, world), dot(_ProjectorZ, world));
  gl_Position = uViewProjection * world;
  // Keeps the coat in front of the surface that it lies on.
  gl_Position.z -= 0.00001 * gl_Position.w;
}

#else
uniform sampler2D _ShadowTex;
uniform float _shadowfactor;

void main() {
  float inside = step(max(max(abs(vBox.x), abs(vBox.y)), -vBox.z), 1.0);
  oColor = vec4(0.0, 0.0, 0.0, texture(_ShadowTex, vBox.xy * 0.5 + 0.5).a * _shadowfactor * inside);
}
#endif

// A picture with a band of light that crosses it in _LightDuration, every _LightInterval seconds.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec4 vLight;  // Its colour, and the distance from the band's middle in half widths.

#ifdef VERTEX
uniform vec4 _LightColor;
uniform float _LightPower;
uniform float _LightScale;
uniform float _LightAngle;
uniform float _LightDuration;
uniform float _LightInterval;
uniform float _LightOffSetX;

void main() {
  float along = dot(aUv - 0.5, vec2(sin(radians(_LightAngle)), -cos(radians(_LightAngle))));
  float band = 2.0 * mod(uTime, _LightInterval) / _LightDuration - 1.0 + _LightOffSetX;
  vLight = vec4(_LightColor.rgb * _LightColor.a * _LightPower, (along - band) / (0.15 * _LightScale));
  vColor = Premultiply(aColor * uTint);
  vUv = aUv;
  gl_Position = uViewProjection * WorldPosition();
}

#else
uniform sampler2D _MainTex;

void main() {
  oColor = vColor * texture(_MainTex, vUv);
  oColor.rgb += vLight.rgb * (oColor.a * max(1.0 - abs(vLight.a), 0.0));
}
#endif

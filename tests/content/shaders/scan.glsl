// Lights a band of the world at `_ScanDistance` from the eye, found from the picture's depth.
#ifdef VERTEX
void main() { gl_Position = vec4(aPosition.xy, 0.0, 1.0); }

#else
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform float _ScanDistance;
uniform float _ScanWidth;
uniform float _Near;
uniform float _Far;
uniform vec4 _ScanColor;

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 picture = texelFetch(_MainTex, at, 0);
  float depth = texelFetch(_CameraDepthTexture, at, 0).r;
  float distance = 2.0 * _Near * _Far / (_Far + _Near - (2.0 * depth - 1.0) * (_Far - _Near));
  // Nothing before a scan starts, and nothing on the sky.
  float band = (1.0 - clamp(abs(distance - _ScanDistance) / _ScanWidth, 0.0, 1.0)) *
               step(0.001, _ScanDistance) * step(depth, 0.99999);
  oColor = vec4(mix(picture.rgb, _ScanColor.rgb, band * _ScanColor.a), picture.a);
}
#endif

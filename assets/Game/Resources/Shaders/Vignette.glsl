// Darkens the edges of a picture, smears them towards the middle and parts their colours.
#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#else
uniform vec4 uVignette;  // intensity, blur, blur spread, chromatic aberration

const float kDarkening = 0.17;
const float kSmear = 0.012;
const float kFringe = 0.0018;

void main() {
    vec2 outwards = vUv - 0.5;
    float edge = 2.0 * dot(outwards, outwards);
    vec3 sharp = texture(uTexture, vUv).rgb;
    vec3 smeared = texture(uTexture, vUv - outwards * edge * uVignette.z * kSmear).rgb;
    sharp.g = texture(uTexture, vUv - outwards * edge * uVignette.w * kFringe).g;
    oColor = vec4(mix(sharp, smeared, uVignette.y * min(2.0 * edge, 1.0)) * (1.0 - edge * uVignette.x * kDarkening), 1.0);
}
#endif

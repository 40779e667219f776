// A gradient from the fog's colour up, behind a panorama that stands on the horizon and turns with the road.
#ifdef VERTEX
const float kPanoramaRise = 0.4;
const float kTurnsForEachBend = 20.0;

void main() {
    gl_Position = (uViewProjection * vec4(aPosition + vec3(0.0, uFog.z, 0.0), 0.0)).xyww;
    gl_Position.z *= 0.99999;
    vColor = vec4(SkyColor(aPosition.y), 1.0);
#ifdef TEXTURED
    vUv = vec2(aUv.x - uBend.x * kTurnsForEachBend, aPosition.y / kPanoramaRise) * uUvMapping.xy + uUvMapping.zw;
#endif
}
#else
void main() {
    oColor = vColor;
#ifdef TEXTURED
    // The strip repeats round the sky, but not up it.
    vec4 panorama = textureLod(uTexture, vUv, 0.0) * step(abs(vUv.y - 0.5), 0.495);
    oColor = oColor * (1.0 - panorama.a) + panorama;
#endif
}
#endif

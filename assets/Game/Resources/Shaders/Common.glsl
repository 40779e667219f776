// Stands before every shader. One of VERTEX and FRAGMENT is defined, and any of TEXTURED, BLENDED, SKINNED and
// SHADOWED. All that can be is done for each vertex, because pixels are dear in software. Textures and results
// hold colours that are multiplied by their opacity.
precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

// Where a texture multiplies the colour, the fog and the tint must be added after it.
#if (defined(TEXTURED) || defined(SHADOWED)) && !defined(BLENDED)
#define VEILED
VARYING vec3 vVeil;
#endif
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWED
VARYING vec2 vShadowUv;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aExtra;
layout(location = 4) in vec3 aNormal;
layout(location = 5) in vec4 aJoints;
layout(location = 6) in vec4 aWeights;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uBend;  // x and y for each square metre, and the z where it starts
uniform vec3 uFog;   // its start, its growth for each metre, and the slope of the horizon
uniform vec4 uHorizon;
uniform vec4 uZenith;
uniform vec4 uShadowMapping;  // scale and offset, like uUvMapping

uniform mat4 uModel;
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uUvMapping;

#ifdef SKINNED
uniform mat4 uBones[MOST_BONES];

// Our models hang a vertex on two bones at most.
mat4 Model() { return uBones[int(aJoints.x)] * aWeights.x + uBones[int(aJoints.y)] * (1.0 - aWeights.x); }
#else
mat4 Model() { return uModel; }
#endif

vec3 SkyColor(float riseAboveHorizon) {
    const float kRiseOfZenithColor = 0.34;
    float rest = 1.0 - clamp(riseAboveHorizon / kRiseOfZenithColor, 0.0, 1.0);
    float haze = rest * sqrt(rest);
    // Blending the squares keeps the middle of the gradient from going grey.
    return sqrt(mix(uZenith.rgb * uZenith.rgb, uHorizon.rgb * uHorizon.rgb, haze));
}

// Bends, tints and fogs a point of the world, and hands it to the fragment stage.
void Emit(vec3 world, vec4 color, vec3 light) {
    float ahead = max(0.0, world.z - uBend.z);
    vec3 bent = world + vec3(uBend.xy * ahead * ahead, 0.0);
    gl_Position = uViewProjection * vec4(bent, 1.0);

    float away = max(distance(world.xz, uEye.xz), 0.01);
    float fog = clamp((away - uFog.x) * uFog.y, 0.0, 1.0);
    light *= 1.0 - fog;
    vec3 own = color.rgb * light * (1.0 - uTint.a);
    vec3 veil = uTint.rgb * light * uTint.a;
#ifdef BLENDED
    vColor = vec4(own + veil, 1.0 - fog) * color.a;
#else
    // The fog takes the colour of the sky behind it, so that tall things melt away too.
    veil += fog * SkyColor((bent.y - uEye.y) / away - uFog.z);
#ifdef VEILED
    vColor = vec4(own, 1.0);
    vVeil = veil;
#else
    vColor = vec4(own + veil, 1.0);
#endif
#endif

#ifdef TEXTURED
    vUv = aUv * uUvMapping.xy + uUvMapping.zw;
#endif
#ifdef SHADOWED
    vShadowUv = world.xz * uShadowMapping.xy + uShadowMapping.zw;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
uniform sampler2D uShadowMap;
out vec4 oColor;

vec4 Surface() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef SHADOWED
    const vec3 kShade = vec3(0.56, 0.60, 0.76);
    color.rgb *= mix(kShade, vec3(1.0), texture(uShadowMap, vShadowUv).r);
#endif
#ifdef VEILED
    color.rgb += vVeil;
#endif
    return color;
}
#endif

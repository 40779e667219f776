// A warm sun, a cool sky, light from the ground and a rim. A vertex's alpha is how much they count: 0 glows.
#ifdef VERTEX
uniform vec3 uSun;
uniform vec4 uKey;
uniform vec4 uFill;
uniform vec4 uBounce;
uniform vec4 uRim;

vec3 Light(vec3 world, vec3 normal) {
    float grazing = 1.0 - clamp(dot(normal, normalize(uEye - world)), 0.0, 1.0);
    // Level ground is always seen at a grazing angle, and must not shine for it.
    float rim = grazing * grazing * (1.0 - normal.y * normal.y);
    return mix(uBounce.rgb, uFill.rgb, normal.y * 0.5 + 0.5) + uKey.rgb * max(dot(normal, uSun), 0.0) + uRim.rgb * rim;
}

// A thing that is thrown at the race camera dwindles rather than blot out the picture. The room kept clear goes
// with the camera's height, so that it never reaches the player, not even in the near view.
float Dwindling() {
#ifdef SKINNED
    return 1.0;
#else
    const float kAirborneMetres = 1.5;
    const float kMostRoomMetres = 5.5;
    vec3 origin = uModel[3].xyz;
    bool outdoors = uFog.y > 0.0;
    if (!outdoors || origin.y < kAirborneMetres) return 1.0;
    float room = clamp(uEye.y, 1.0, kMostRoomMetres);
    return smoothstep(0.4 * room, room, distance(origin, uEye));
#endif
}

void main() {
    mat4 model = Model();
    vec3 world = (model * vec4(aPosition * Dwindling(), 1.0)).xyz;
    vec3 light = Light(world, normalize(mat3(model) * aNormal));
    Emit(world, vec4(aColor.rgb, 1.0) * uColor, mix(vec3(1.0), light, aColor.a));
}
#else
void main() { oColor = Surface(); }
#endif

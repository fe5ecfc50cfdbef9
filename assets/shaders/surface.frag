// Lit and unlit surfaces, the terrain among them.
in vec3 fromEye;
in vec3 vertexNormal;
in vec2 uv;
in vec2 detailUv;
in vec4 vertexColor;
in float vertexClearness;

uniform sampler2D picture;
uniform sampler2D normals;
uniform sampler2D detail;
uniform vec4 glowAndGloss;
uniform vec2 detailRates;  // repeats a metre, and 1 / its distance squared

out vec4 result;

// Ground seen at a slant blurs without anisotropic filtering; this wins some of it back.
const float sharpening = -0.6;

vec3 surfaceNormal() {
#if defined(NORMAL_MAPPED)
    vec3 stored = texture(normals, uv).xyz * 2.0 - 1.0;
    vec2 level = stored.x * vec2(vertexNormal.z, -vertexNormal.x) + stored.z * vertexNormal.xz;
    return vec3(level.x, stored.y, level.y);
#elif defined(TWO_SIDED)
    return normalize(gl_FrontFacing ? vertexNormal : -vertexNormal);
#else
    return normalize(vertexNormal);
#endif
}

vec3 detailShade() {
    vec3 grain = texture(detail, detailUv, sharpening).rgb;
    return mix(grain * 2.0, vec3(1.0), saturated(dot(fromEye, fromEye) * detailRates.y));
}

vec3 diffuseLight(vec3 normal) {
    vec3 light = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5);
    light += sunColor.rgb * max(dot(normal, toSun.xyz), 0.0);
#ifdef SPOT
    light += spotLight(fromEye, normal);
#endif
    return light;
}

vec3 groundLight(float sunShare) {
    vec3 light = ambientAbove.rgb + sunColor.rgb * sunShare;
#ifdef SPOT
    light += spotLight(fromEye, vec3(0.0, 1.0, 0.0));
#endif
    return light;
}

// Glass also grows more solid where it mirrors.
vec4 polished(vec4 color, vec3 normal, float gloss) {
    vec3 sight = normalize(fromEye);
    vec3 bounce = reflect(sight, normal);
    float slant = 1.0 - saturated(-dot(sight, normal));
    float mirror = gloss * mix(0.3 * gloss, 0.8, slant * slant * slant);
    vec3 surroundings = mix(ambientBelow.rgb, mirroredSky(bounce.y), saturated(bounce.y * 5.0 + 1.0));
    float highlight = gloss * peak(dot(bounce, toSun.xyz), 10.0 + 70.0 * gloss);
    return vec4(mix(color.rgb, surroundings, mirror) + sunColor.rgb * highlight * 1.5,
                mix(color.a, 1.0, saturated(mirror + highlight) * saturated(color.a * 4.0)));
}

void main() {
    vec4 color = vertexColor;
    float finish = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(picture, uv, sharpening);
#ifdef SOLID
    color.rgb *= texel.rgb;
    finish = texel.a;
#else
    color *= texel;
#endif
#endif

#ifdef CUT_OUT
    if (color.a < 0.5) discard;
    color.a = 1.0;
#endif

#if defined(GROUND)
    color = vec4(texel.rgb * detailShade() * groundLight(texel.a), 1.0);
#elif defined(LIT)
    vec3 normal = surfaceNormal();
    color.rgb *= diffuseLight(normal);
#ifdef GLOSSY
    color = polished(color, normal, glowAndGloss.a * finish);
#endif
    color.rgb += glowAndGloss.rgb * finish;
#endif

#if defined(FOGGED) && defined(ADDITIVE)
    color.a *= clearness(fromEye);
#elif defined(FOGGED) && defined(NORMAL_MAPPED)
    // The pictures of trees are small and lie many deep, so their fog is worked out at the corners.
    color.rgb = mix(fogColor.rgb, color.rgb, vertexClearness);
#elif defined(FOGGED)
    color.rgb = mix(fogColor.rgb, color.rgb, clearness(fromEye));
#endif
    result = color;
}

// Put in front of every shader, after the switches of its variant. Colours are lit as they are
// shown, without a linear working space. All is high precision: software renderers are slower at
// medium.
precision highp float;
precision highp sampler2D;

// Mirrors PassUniforms.
layout(std140) uniform Pass {
    mat4 worldToClip;
    vec4 eyeAndTime;
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 skyColor;
    vec4 fogColor;
    vec4 fogRates;       // by squared distance: of the haze, and slope and start of the closing wall
    vec4 spotFromEye;    // the spot's place less the eye's; w: 1 / range squared
    vec4 spotAxis;       // both scaled by 1 / the soft rim's width in cosines; w: the rim's cosine
    vec4 spotColor;
};

float saturated(float value) {
    return clamp(value, 0.0, 1.0);
}

// Small for all but values near 1: about value^sharpness, at the price of one division.
float peak(float value, float sharpness) {
    float base = saturated(value) / (sharpness * 0.25 * (1.0 - saturated(value)) + 1.0);
    base *= base;
    return base * base;
}

// Within 0.02 of exp(-value), for a third of the work.
float decay(float value) {
    float share = max(1.0 - value / 16.0, 0.0);
    share *= share;
    share *= share;
    share *= share;
    return share * share;
}

// The share of a surface's own colour that reaches the eye.
float clearness(vec3 fromEye) {
    float squared = dot(fromEye, fromEye);
    float wall = saturated(squared * fogRates.y - fogRates.z);
    return decay(squared * fogRates.x) * (1.0 - wall * wall * (3.0 - 2.0 * wall));
}

// What a mirror shows in a direction of that height. It dims with the ambient light, so that
// nothing shines blue in a storm.
vec3 mirroredSky(float height) {
    return mix(fogColor.rgb, skyColor.rgb * min(ambientAbove.rgb * 1.8, 1.0), saturated(height * 2.0));
}

// Every pixel of a lit surface pays for it while a spot shines, so the ray is never normalised:
// its two cosines share one inverse length, and the shares are multiplied before the colour.
vec3 spotLight(vec3 fromEye, vec3 normal) {
    vec3 ray = fromEye - spotFromEye.xyz;
    float squared = dot(ray, ray);
    float inverseLength = inversesqrt(squared);
    float cone = saturated(dot(ray, spotAxis.xyz) * inverseLength - spotAxis.w);
    float reach = saturated(1.0 - squared * spotFromEye.w);
    float facing = saturated(0.35 - dot(ray, normal) * inverseLength);
    return spotColor.rgb * (cone * cone * reach * facing);
}

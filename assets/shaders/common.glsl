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
    vec4 spotPosition;   // w: 1 / range squared
    vec4 spotDirection;  // w: cosine of the angle from the axis to the rim
    vec4 spotColor;      // w: 1 / width of the soft rim, in cosines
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

vec3 spotLight(vec3 fromEye, vec3 normal) {
    vec3 ray = fromEye + eyeAndTime.xyz - spotPosition.xyz;
    float squared = dot(ray, ray);
    ray *= inversesqrt(squared);
    float cone = saturated((dot(ray, spotDirection.xyz) - spotDirection.w) * spotColor.w);
    float reach = saturated(1.0 - squared * spotPosition.w);
    return spotColor.rgb * cone * cone * reach * saturated(0.35 - dot(ray, normal));
}

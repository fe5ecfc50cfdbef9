// The sky has the fog's colour at the horizon and below, so the world never shows an edge.
in vec3 fromEye;
in vec4 vertexColor;

uniform sampler2D picture;  // a ceiling of clouds
uniform vec4 tilingAndOffset;

out vec4 result;

const vec2 cloudDrift = vec2(0.0016, 0.0007);

void main() {
    vec3 sight = normalize(fromEye);
    float height = saturated(sight.y);
    float low = 1.0 - height;
    low *= low;

    float sunward = dot(sight, toSun.xyz);
    float sun = 0.35 * peak(sunward, 14.0) + 5.0 * peak(sunward, 5000.0);
    vec3 color = mix(skyColor.rgb, fogColor.rgb, low * low * 0.85) + sunColor.rgb * sun;

#ifdef TEXTURED
    vec2 onCeiling = sight.xz / (height + 0.16) * 0.2;
    vec4 cloud = texture(picture, onCeiling * tilingAndOffset.xy + tilingAndOffset.zw +
                                      cloudDrift * eyeAndTime.w);
    color = mix(min(color, 1.0), cloud.rgb, cloud.a);
#endif

    result = vec4(mix(fogColor.rgb, color * vertexColor.rgb, smoothstep(0.0, 0.16, height)), 1.0);
}

// Two layers of ripples drift across each other. They lie in the world, so that separate sheets of
// water join without a seam; the material's offset adds a current.
in vec3 fromEye;
in vec4 vertexColor;

uniform sampler2D picture;  // red and green: slope; blue: height
uniform vec4 tilingAndOffset;

out vec4 result;

const float swellRepeats = 1.0 / 130.0;
const float chopRepeats = 1.0 / 31.0;

vec3 ripples() {
    float time = eyeAndTime.w;
    vec2 place = (fromEye.xz + eyeAndTime.xz) * tilingAndOffset.xy;
    vec2 turned = vec2(0.8 * place.x - 0.6 * place.y, 0.6 * place.x + 0.8 * place.y);
    vec2 swell = place * swellRepeats + time * vec2(0.008, 0.005) + tilingAndOffset.zw;
    vec2 chop = turned * chopRepeats + time * vec2(-0.021, 0.014);
    return texture(picture, swell, -0.5).rgb + texture(picture, chop, -0.5).rgb - 1.0;
}

void main() {
    vec3 wave = ripples();
    vec3 normal = normalize(vec3(wave.x, 2.6, wave.y));
    vec3 sight = normalize(fromEye);
    vec3 bounce = reflect(sight, normal);

    vec3 light = ambientAbove.rgb + sunColor.rgb * max(dot(normal, toSun.xyz), 0.0);
#ifdef SPOT
    light += spotLight(fromEye, normal);
#endif
    vec3 color = vertexColor.rgb * light * (1.0 + 0.16 * wave.z);

    float slant = 1.0 - saturated(-dot(sight, normal));
    float mirror = 0.05 + 0.6 * slant * slant * slant * slant;
    float glint = peak(dot(bounce, toSun.xyz), 160.0) * 1.6;
    color = mix(color, mirroredSky(abs(bounce.y)), mirror) + sunColor.rgb * glint;

#ifdef FOGGED
    color = mix(fogColor.rgb, color, clearness(fromEye));
#endif
    float alpha = vertexColor.a;
    result = vec4(color, mix(alpha, 1.0, saturated(mirror + glint) * saturated(alpha * 3.0)));
}

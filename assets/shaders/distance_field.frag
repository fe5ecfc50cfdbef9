// Shapes such as letters, from a texture that holds the distance to their edge.
in vec3 fromEye;
in vec2 uv;
in vec4 vertexColor;

uniform sampler2D picture;
uniform vec4 outlineColor;
uniform float outlineWidth;

out vec4 result;

void main() {
    float inside = texture(picture, uv).a - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    float body = saturated(inside / perPixel + 0.5);
    float rim = saturated((inside + outlineWidth) / perPixel + 0.5) - body;
    rim *= outlineColor.a;

    float cover = body + rim;
    vec3 color = mix(vertexColor.rgb, outlineColor.rgb, rim / max(cover, 1e-4));
#ifdef FOGGED
    color = mix(fogColor.rgb, color, clearness(fromEye));
#endif
    result = vec4(color, cover * vertexColor.a);
}

// Serves every shading; the linker drops the outputs that one does not read.
layout(location = 0) in vec3 ownPosition;
layout(location = 1) in vec3 ownNormal;
layout(location = 2) in vec2 ownUv;
layout(location = 3) in vec4 ownColor;

uniform mat4 ownToWorld;
uniform vec4 tint;
uniform vec4 tilingAndOffset;
uniform vec2 detailRates;

out vec3 fromEye;
out vec3 vertexNormal;
out vec2 uv;
out float across;  // uv again, for flat pictures
out float down;
out vec2 detailUv;
out vec4 vertexColor;
out float vertexClearness;

void main() {
    vec4 position = ownToWorld * vec4(ownPosition, 1.0);
    gl_Position = worldToClip * position;
    fromEye = position.xyz - eyeAndTime.xyz;
    vertexClearness = clearness(fromEye);

    // Without shear, undoing the scale twice is the same as the inverse transpose.
    mat3 axes = mat3(ownToWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vertexNormal = normalize(axes * (ownNormal / max(squaredScale, 1e-12)));

    uv = ownUv * tilingAndOffset.xy + tilingAndOffset.zw;
    across = uv.x;
    down = uv.y;
    // Height shifts the pattern, so that it does not run down cliffs in streaks.
    detailUv = (position.xz + position.y * 0.6) * detailRates.x;
    vertexColor = ownColor * tint;
}

// The viewport's rectangle, from the corners' numbers alone. The picture's top row comes first and
// the window's last.
out float across;
out float down;

void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    across = corner.x;
    down = 1.0 - corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

// The viewport's rectangle, from the corners' numbers alone, as two triangles that share a diagonal:
// the form in which a software driver finds a rectangle, which a strip is not. The picture's top row
// comes first and the window's last.
out float across;
out float down;

const int cornerOf[6] = int[6](0, 1, 2, 0, 2, 3);

void main() {
    int corner = cornerOf[gl_VertexID];
    vec2 at = vec2(float(corner == 1 || corner == 2), float(corner >= 2));
    across = at.x;
    down = 1.0 - at.y;
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}

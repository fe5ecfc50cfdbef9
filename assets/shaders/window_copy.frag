// Nothing but the picture, at coordinates put together here from what the corners gave: the form
// that a software driver's quick path for pictures looks for.
uniform sampler2D picture;
in float across;
in float down;
out vec4 color;

void main() {
    color = texture(picture, vec2(across, down));
}

// A picture as it is, tinted over the whole draw, or without one the corners' colour. The picture's
// coordinates come as two values and are put together here, and nothing else is done to them but
// the tint: the form that a software driver's quick path for pictures looks for. The corners' colour
// is left out of it, as the quick path showed nothing of a picture multiplied by that.
in float across;
in float down;
in vec4 vertexColor;

uniform sampler2D picture;
uniform vec4 tint;

out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(picture, vec2(across, down)) * tint;
#else
    result = vertexColor;
#endif
}

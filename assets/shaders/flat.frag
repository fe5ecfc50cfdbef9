// A picture as it is, or without one the corners' colour. The picture's coordinates come as two
// values and are put together here, and nothing else is done to them: the form that a software
// driver's quick path for pictures looks for.
in float across;
in float down;
in vec4 vertexColor;

uniform sampler2D picture;

out vec4 result;

void main() {
#ifdef TEXTURED
    result = texture(picture, vec2(across, down));
#else
    result = vertexColor;
#endif
}

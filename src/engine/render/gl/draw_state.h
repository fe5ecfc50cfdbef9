// How a draw meets what is already drawn: blending, depth and faces. The game's context and those
// that warm up programs beside it set them alike, since a software driver compiles a program for
// each such state.
#pragma once

#include "engine/render/draw_queue.h"

namespace engine::gl {

// What every draw of a context takes for granted.
void setFixedState();

void setBlending(Blending blending);
void setDepth(const Draw& draw);
// Every picture is stored with its top row first.
void setFaces(const Draw& draw);

}  // namespace engine::gl

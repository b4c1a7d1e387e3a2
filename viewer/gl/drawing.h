// The sphere in display list 1, the camera and the two redraw sequences.
// Each runs in the current GL context; none reads GL's error state.
#pragma once

#include "viewer/gl/surface.h"
#include "viewer/logic/view_state.h"

namespace tilvera::gl {

// The state every frame relies on: black clear colour, depth cleared to 1,
// flat shading, depth test and 2D texturing. Everything else keeps GL's
// initial values (lighting off, no culling, GL_LESS, GL_MODULATE).
void SetInitialState();

// Issues the sphere's 32 textured quad strips.
void Objekt();

// Compiles display list 1 anew while running it (clear, then the sphere),
// then swaps the surface's buffers.
void PaintSurface(DrawingSurface& surface);

// Model-view from Pitch, Yaw, Roll and SphereScale, then PaintSurface.
// Leaves GL_MODELVIEW current.
void otoc(const ViewState& view, DrawingSurface& surface);

// Viewport to the surface's size, then the projection from the identity
// through kamera. Leaves GL_PROJECTION current; draws nothing.
void Pohled(const ViewState& view, DrawingSurface& surface);

// Multiplies the perspective (vertical FieldOfView degrees, the surface's
// aspect, near 1, far 100000) and the look-at from EyePosition toward
// LookAtPoint, up +y, onto the current matrix. A surface without a positive,
// finite aspect ratio (zero height, for one) is drawn with aspect 1, so the
// projection never holds an infinity or a NaN.
void kamera(const ViewState& view, const DrawingSurface& surface);

// Model-view from the view state, replay of display list 1, buffer swap.
// Shows new angles and scale; the field of view, the camera and the surface's
// size wait for Pohled. Leaves GL_MODELVIEW current.
void PlainRedraw(const ViewState& view, DrawingSurface& surface);

// otoc, Pohled, PaintSurface: two frames, only the second with the new
// projection. Leaves GL_PROJECTION current.
void FullRedraw(const ViewState& view, DrawingSurface& surface);

}  // namespace tilvera::gl

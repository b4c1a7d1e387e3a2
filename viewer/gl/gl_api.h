// OpenGL 1.1 and GLU, without windows.h.
#pragma once

// NOTE: MinGW's gl.h pulls in windows.h unless WINGDIAPI and APIENTRY are
// defined, and its glu.h needs CALLBACK. The values are windows.h's own, so a
// windows.h included before or after this header agrees with them.
#if defined(_WIN32)
#ifndef APIENTRY
#define APIENTRY __stdcall
#endif
#ifndef WINGDIAPI
#define WINGDIAPI __declspec(dllimport)
#endif
#ifndef CALLBACK
#define CALLBACK __stdcall
#endif
#endif

#include <GL/gl.h>
#include <GL/glu.h>

// From EXT_bgra; the Windows SDK's gl.h stops at OpenGL 1.1 without it.
#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

#pragma once

// OpenGL ES 2 for the engine's renderer files (never included by public headers).
#include <GLES2/gl2.h>

#pragma once
// The GL entry points drawing uses: OpenGL ES 3.0, which a desktop core profile also answers.
#include <GLES3/gl3.h>

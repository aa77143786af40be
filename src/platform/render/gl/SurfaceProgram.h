#pragma once

#include "platform/render/Surface.h"
#include "platform/render/View.h"

namespace orvex::gl {

/// Where the surface shaders expect a vertex's parts.
enum Attribute : unsigned { PositionAttribute, UvAttribute, ColorAttribute, NormalAttribute };

/// Selects the cheapest program that can draw the surface, and gives it its values and texture.
void UseSurfaceProgram(const Surface& surface, const View& view, const Matrix4x4& toWorld);

/// What turns normals as `toWorld` turns a shape, up to their length.
Matrix4x4 NormalMatrix(const Matrix4x4& toWorld);
bool Mirrors(const Matrix4x4& toWorld);

} // namespace orvex::gl

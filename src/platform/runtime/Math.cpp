// The maths types as templates, clips and tables see them.

#include "platform/runtime/Math.h"

#include "platform/runtime/Curve.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(Vector2)
{
    FIELDS(x, y);
}

REFLECT(Vector3)
{
    FIELDS(x, y, z);
}

REFLECT(Vector4)
{
    FIELDS(x, y, z, w);
}

REFLECT(Quaternion)
{
    FIELDS(x, y, z, w);
}

REFLECT(Color)
{
    FIELDS(r, g, b, a);
}

REFLECT(Color32)
{
    FIELDS(r, g, b, a);
}

REFLECT(Rect)
{
    // Only the stored corner and size are listed; xMax and yMax are computed from them.
    FIELDS(x, y, width, height);
}

REFLECT(Bounds)
{
    // The extents are half the size, so a full size given here would double the box.
    FIELDS(center, extents);
}

REFLECT(CurveKey)
{
    FIELDS(time, value, inTangent, outTangent);
}

REFLECT(Curve)
{
    FIELDS(keys);
}

} // namespace orvex

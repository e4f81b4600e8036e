#pragma once
// The engine's value types and scalar helpers in one include: left-handed, Y up, +Z forward.
// Each type has its own header; this one only gathers them, since nearly every file uses several.
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#pragma once
// Tween shortcuts on engine components. Each tween targets the component (or transform, or
// material) it animates, so TweenManager::Kill(&component) stops it and destroying the
// component stops it quietly. Moves and rotations are in the engine's space (degrees, left-handed,
// Y up); "local" ones are relative to the parent.
#include "engine/core/Math.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class Material;
class Light;
class Camera;
class SpriteRenderer;
class TextMesh;

// Transform: position, rotation, scale.
TweenPtr DOMove(Transform& t, Vector3 end, float duration, bool snapping = false);
TweenPtr DOMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DOMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DOMoveZ(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
TweenPtr DOLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DOLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);
TweenPtr DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr DORotateQuaternion(Transform& t, Quaternion end, float duration);
TweenPtr DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration);
TweenPtr DOScale(Transform& t, Vector3 end, float duration);
TweenPtr DOScale(Transform& t, float end, float duration);
TweenPtr DOScaleX(Transform& t, float end, float duration);
TweenPtr DOScaleY(Transform& t, float end, float duration);
TweenPtr DOScaleZ(Transform& t, float end, float duration);
// Punches spring around the current local value and end exactly on it (see PunchTweener).
TweenPtr DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                         bool snapping = false);
TweenPtr DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Punch angles in degrees, applied on top of the start rotation about the local axes.
TweenPtr DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// Shakes jitter around the current local value and end exactly on it (see ShakeTweener).
TweenPtr DOShakePosition(Transform& t, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeRotation(Transform& t, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
TweenPtr DOShakeScale(Transform& t, Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// UI.
TweenPtr DOAnchorPos(RectTransform& t, Vector2 end, float duration, bool snapping = false);
TweenPtr DOAnchorPosX(RectTransform& t, float end, float duration, bool snapping = false);
TweenPtr DOAnchorPosY(RectTransform& t, float end, float duration, bool snapping = false);
TweenPtr DOSizeDelta(RectTransform& t, Vector2 end, float duration, bool snapping = false);
// Image and Text share their colour through Graphic.
TweenPtr DOColor(Graphic& g, Color end, float duration);
TweenPtr DOFade(Graphic& g, float endAlpha, float duration);
TweenPtr DOFillAmount(Image& image, float end, float duration);
TweenPtr DOFade(CanvasGroup& group, float endAlpha, float duration);

// Rendering.
TweenPtr DOColor(Material& m, Color end, float duration);
TweenPtr DOFade(Material& m, float endAlpha, float duration);
TweenPtr DOColor(Light& light, Color end, float duration);
TweenPtr DOIntensity(Light& light, float end, float duration);
TweenPtr DOColor(SpriteRenderer& s, Color end, float duration);
TweenPtr DOFade(SpriteRenderer& s, float endAlpha, float duration);
TweenPtr DOColor(TextMesh& t, Color end, float duration);
TweenPtr DOFade(TextMesh& t, float endAlpha, float duration);
TweenPtr DOFieldOfView(Camera& camera, float end, float duration);

}  // namespace engine

/*
 * Builds tweens for engine components: each function gives a Tweens factory a getter, a setter and
 * the goal, then marks the animated object as the target. The getter supplies the start value when
 * the tween first starts, so a delayed tween begins from the value found then, not at the call.
 * Plain fields are written directly through member pointers, transforms through their accessors,
 * and rotational punches and shakes as offsets from a stored start rotation. Tweens on the same
 * property do not replace each other; both run, and the one stepped later in a frame wins.
 */
#include "engine/tween/TweenShortcuts.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The lambdas below hold raw pointers: the tween targets the same object and stops before
// touching it once that object is destroyed.

template <class O, class V>
TweenPtr FieldTo(O* owner, V O::*field, V end, float duration) {
  // Both lambdas reach the field through a member pointer, so one template serves floats, vectors
  // and colours. It writes the field with no setter call, so it suits only properties that need no
  // further work on a change. For an owner derived from Object, overload resolution picks the
  // SetTarget that also tracks its lifetime.
  return Tweens::To([owner, field] { return owner->*field; }, [owner, field](V v) { owner->*field = v; }, end, duration)
      ->SetTarget(owner);
}

template <class O>
TweenPtr AlphaTo(O* owner, Color O::*field, float end, float duration) {
  // Only the alpha is read and written, so red, green and blue can be changed by other code during
  // the fade. A DOColor on the same owner writes the whole colour, alpha included, and so competes
  // with this tween.
  return Tweens::To([owner, field] { return (owner->*field).a; }, [owner, field](float a) { (owner->*field).a = a; },
                    end, duration)
      ->SetTarget(owner);
}

// Maps an axis index to a Vector3 member: 0 is x, 1 is y, 2 is z. The helpers index it without a
// range check, so callers must pass 0 to 2.
constexpr float Vector3::*kAxes[3] = {&Vector3::x, &Vector3::y, &Vector3::z};

// Animates a single float, so tweens on different axes of one transform can run side by side, each
// with its own ease and duration.
TweenPtr WorldAxis(Transform& t, int axis, float end, float duration, bool snapping) {
  Transform* p = &t;
  float Vector3::*a = kAxes[axis];
  return Tweens::To([p, a] { return p->position().*a; },
                    [p, a](float v) {
                      // Reads the position afresh on each step, so the other two axes keep
                      // whatever was last written to them. With (1, 2, 3), axis 0 and v = 5, the
                      // result is (5, 2, 3). Storing the start position instead would undo changes
                      // made by other tweens.
                      Vector3 pos = p->position();
                      pos.*a = v;
                      p->SetPosition(pos);
                    },
                    end, duration)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

// Same read, change and write back as WorldAxis, but on the position relative to the parent, so
// the end value is in the parent's space.
TweenPtr LocalAxis(Transform& t, int axis, float end, float duration, bool snapping) {
  Transform* p = &t;
  float Vector3::*a = kAxes[axis];
  return Tweens::To([p, a] { return p->localPosition().*a; },
                    [p, a](float v) {
                      Vector3 pos = p->localPosition();
                      pos.*a = v;
                      p->SetLocalPosition(pos);
                    },
                    end, duration)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

// Takes no snapping flag, unlike the position helpers; a caller can still chain SetSnapping on the
// returned tween.
TweenPtr ScaleAxis(Transform& t, int axis, float end, float duration) {
  Transform* p = &t;
  float Vector3::*a = kAxes[axis];
  return Tweens::To([p, a] { return p->localScale().*a; },
                    [p, a](float v) {
                      Vector3 s = p->localScale();
                      s.*a = v;
                      p->SetLocalScale(s);
                    },
                    end, duration)
      ->SetTarget(p);
}

// anchoredPosition is a plain field, so the chosen component is written in place and the other one
// is not touched, with no copy to write back.
TweenPtr AnchorAxis(RectTransform& t, float Vector2::*a, float end, float duration, bool snapping) {
  RectTransform* p = &t;
  return Tweens::To([p, a] { return p->anchoredPosition.*a; }, [p, a](float v) { p->anchoredPosition.*a = v; }, end,
                    duration)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

}  // namespace

// Writes all three axes on every step, so it overrides a DOMoveX, DOMoveY or DOMoveZ that was
// stepped before it in the same frame.
TweenPtr DOMove(Transform& t, Vector3 end, float duration, bool snapping) {
  Transform* p = &t;
  return Tweens::To([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

TweenPtr DOMoveX(Transform& t, float end, float duration, bool snapping) {
  return WorldAxis(t, 0, end, duration, snapping);
}
TweenPtr DOMoveY(Transform& t, float end, float duration, bool snapping) {
  return WorldAxis(t, 1, end, duration, snapping);
}
TweenPtr DOMoveZ(Transform& t, float end, float duration, bool snapping) {
  return WorldAxis(t, 2, end, duration, snapping);
}

TweenPtr DOLocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
  Transform* p = &t;
  return Tweens::To([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end, duration)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

TweenPtr DOLocalMoveX(Transform& t, float end, float duration, bool snapping) {
  return LocalAxis(t, 0, end, duration, snapping);
}
TweenPtr DOLocalMoveY(Transform& t, float end, float duration, bool snapping) {
  return LocalAxis(t, 1, end, duration, snapping);
}
TweenPtr DOLocalMoveZ(Transform& t, float end, float duration, bool snapping) {
  return LocalAxis(t, 2, end, duration, snapping);
}

// Works on Euler angles rather than a quaternion, because mode decides how the tween gets from the
// start angles to endEuler. The choice is made in RotateEuler; this function only supplies the
// world angles.
TweenPtr DORotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  return Tweens::RotateEuler([p] { return p->eulerAngles(); }, [p](Vector3 e) { p->SetEulerAngles(e); }, endEuler,
                             duration, mode)
      ->SetTarget(p);
}

TweenPtr DOLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  return Tweens::RotateEuler([p] { return p->localEulerAngles(); }, [p](Vector3 e) { p->SetLocalEulerAngles(e); },
                             endEuler, duration, mode)
      ->SetTarget(p);
}

// The animated value is the quaternion itself, so there are no angles to unwrap and no RotateMode
// to choose.
TweenPtr DORotateQuaternion(Transform& t, Quaternion end, float duration) {
  Transform* p = &t;
  return Tweens::To([p] { return p->rotation(); }, [p](Quaternion q) { p->SetRotation(q); }, end, duration)
      ->SetTarget(p);
}

TweenPtr DOLocalRotateQuaternion(Transform& t, Quaternion end, float duration) {
  Transform* p = &t;
  return Tweens::To([p] { return p->localRotation(); }, [p](Quaternion q) { p->SetLocalRotation(q); }, end, duration)
      ->SetTarget(p);
}

TweenPtr DOScale(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return Tweens::To([p] { return p->localScale(); }, [p](Vector3 s) { p->SetLocalScale(s); }, end, duration)
      ->SetTarget(p);
}

// Each axis still starts from its own value: a scale of (1, 2, 4) with end 2 goes to (2, 2, 2), so
// uneven proportions are evened out rather than kept.
TweenPtr DOScale(Transform& t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }
TweenPtr DOScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
TweenPtr DOScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
TweenPtr DOScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

// Uses the local position, so the punch vector points along the parent's axes and the object still
// follows a parent that moves meanwhile.
TweenPtr DOPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  Transform* p = &t;
  return Tweens::Punch([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, punch, duration,
                       vibrato, elasticity)
      ->SetTarget(p)
      ->SetSnapping(snapping);
}

TweenPtr DOPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Tweens::Punch([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, punch, duration,
                       vibrato, elasticity)
      ->SetTarget(p);
}

// The punch runs on offset angles around zero, not on the rotation. Both lambdas share start
// through a shared_ptr because they outlive this call and the setter must see what the getter
// stored. The getter has to run before the first write, or the offset would be applied to a
// rotation that was never read.
TweenPtr DOPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  // Punching the angles in quaternion space keeps the end exactly on the start rotation.
  auto start = std::make_shared<Quaternion>();
  return Tweens::Punch(
             [p, start] {
               *start = p->localRotation();
               // Zero is the centre of the punch. When the offset returns to zero, Euler gives the
               // identity and the setter writes the stored rotation. With e = (0, 10, 0) it writes
               // the start rotation turned by 10 degrees about its own Y axis.
               return Vector3{};
             },
             [p, start](Vector3 e) { p->SetLocalRotation(*start * Quaternion::Euler(e)); }, punch, duration, vibrato,
             elasticity)
      ->SetTarget(p);
}

TweenPtr DOShakePosition(Transform& t, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens::Shake([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, strength,
                       duration, vibrato, randomness, fadeOut)
      ->SetTarget(p);
}

// Follows the same scheme as DOPunchRotation: the getter stores the start rotation and reports
// zero, so the shake yields offset angles that the setter puts on top of it.
TweenPtr DOShakeRotation(Transform& t, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  auto start = std::make_shared<Quaternion>();
  return Tweens::Shake(
             [p, start] {
               *start = p->localRotation();
               return Vector3{};
             },
             [p, start](Vector3 e) { p->SetLocalRotation(*start * Quaternion::Euler(e)); }, strength, duration, vibrato,
             randomness, fadeOut)
      ->SetTarget(p);
}

// The strength is in units of scale, not a percentage, since the values go to the local scale as
// they are.
TweenPtr DOShakeScale(Transform& t, Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  Transform* p = &t;
  return Tweens::Shake([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, strength, duration,
                       vibrato, randomness, fadeOut)
      ->SetTarget(p);
}

// FieldTo has already set the target and returns a TweenPtr, so snapping can be chained after it.
TweenPtr DOAnchorPos(RectTransform& t, Vector2 end, float duration, bool snapping) {
  return FieldTo(&t, &RectTransform::anchoredPosition, end, duration)->SetSnapping(snapping);
}
TweenPtr DOAnchorPosX(RectTransform& t, float end, float duration, bool snapping) {
  return AnchorAxis(t, &Vector2::x, end, duration, snapping);
}
TweenPtr DOAnchorPosY(RectTransform& t, float end, float duration, bool snapping) {
  return AnchorAxis(t, &Vector2::y, end, duration, snapping);
}
TweenPtr DOSizeDelta(RectTransform& t, Vector2 end, float duration, bool snapping) {
  return FieldTo(&t, &RectTransform::sizeDelta, end, duration)->SetSnapping(snapping);
}

// Animates all four channels, so end.a matters: to keep the present opacity, pass the graphic's
// own alpha in end.
TweenPtr DOColor(Graphic& g, Color end, float duration) { return FieldTo(&g, &Graphic::color, end, duration); }
TweenPtr DOFade(Graphic& g, float endAlpha, float duration) { return AlphaTo(&g, &Graphic::color, endAlpha, duration); }
// The end value is passed on without clamping, so keeping it in a sensible range is up to the
// caller.
TweenPtr DOFillAmount(Image& image, float end, float duration) {
  return FieldTo(&image, &Image::fillAmount, end, duration);
}
// The group's alpha is a float of its own, not part of a Color, hence FieldTo rather than AlphaTo.
TweenPtr DOFade(CanvasGroup& group, float endAlpha, float duration) {
  return FieldTo(&group, &CanvasGroup::alpha, endAlpha, duration);
}

// The target is the material, not a renderer that uses it: Kill must be given the material's
// address, and everything drawn with this same material object changes colour together.
TweenPtr DOColor(Material& m, Color end, float duration) { return FieldTo(&m, &Material::color, end, duration); }
TweenPtr DOFade(Material& m, float endAlpha, float duration) {
  return AlphaTo(&m, &Material::color, endAlpha, duration);
}
// Colour and intensity are separate fields, so DOColor and DOIntensity can run on one light
// together. They share a target, so killing by the light's address stops both.
TweenPtr DOColor(Light& light, Color end, float duration) { return FieldTo(&light, &Light::color, end, duration); }
TweenPtr DOIntensity(Light& light, float end, float duration) {
  return FieldTo(&light, &Light::intensity, end, duration);
}
TweenPtr DOColor(SpriteRenderer& s, Color end, float duration) {
  return FieldTo(&s, &SpriteRenderer::color, end, duration);
}
TweenPtr DOFade(SpriteRenderer& s, float endAlpha, float duration) {
  return AlphaTo(&s, &SpriteRenderer::color, endAlpha, duration);
}
TweenPtr DOColor(TextMesh& t, Color end, float duration) { return FieldTo(&t, &TextMesh::color, end, duration); }
TweenPtr DOFade(TextMesh& t, float endAlpha, float duration) {
  return AlphaTo(&t, &TextMesh::color, endAlpha, duration);
}
TweenPtr DOFieldOfView(Camera& camera, float end, float duration) {
  return FieldTo(&camera, &Camera::fieldOfView, end, duration);
}

}  // namespace engine

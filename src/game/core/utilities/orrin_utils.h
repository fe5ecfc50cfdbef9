// Small functions that the whole game shares. Angles are in degrees; random draws are the rules'.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "game/prelude.h"

namespace engine {
class Object;
class Painter;
struct Color;
struct Rect;
struct Style;
}  // namespace engine

namespace game::OrrinUtils {

// Along the ground and along the axes, |dx| + |dz|. Every distance at which things are switched on
// and off is measured like this.
inline float DistanceFast(Vec3 p, Vec3 q) {
    return std::abs(q.x - p.x) + std::abs(q.z - p.z);
}

// The place in the catalogue; the first for an id that it does not hold.
int MissionGetPosFromId(int id);

// Of the values for low, normal and high quality, the one that applies.
float QualityToV3(Vec3 v);

int nbRandom(int max);
int nbRandomSens();   // -1 or +1
int nbRandomSens3();  // -1, 0 or +1
bool nbRandomIf();

// Folds once only.
float Angle180(float angle);

// The step that closes one part in InverseSpeed of the gap.
float DividedFollowStep(float current, float target, float InverseSpeed);
float DividedFollowAngleStep(float current, float target, float InverseSpeed);
Vec3 SmoothVector(Vec3 current, Vec3 target, float InverseSpeed);

// Moves by smoothIncrease, but jumps to the target's side of zero when it is on the other.
float SmoothFollow(float current, float target, float smoothIncrease);

// Steps like DividedFollowStep, with speed limits, that never pass the target.
float LerpFollowStep(float current, float target, float InverseSpeed, float maxSpeedFwd,
                     float maxSpeedBack);
float LerpFollowStepChangeSign(float current, float target, float InverseSpeed, float maxSpeed,
                               float maxSpeedChange);

// 1 on the target, falling to 0 at `offset` degrees from it.
float AngleTarget01(float current, float target, float offset);

// Shifts the angles of pos2 so that the way to them from pos is the short one, or the long one.
Vec3 normalizeAngle(Vec3 pos, Vec3 pos2, bool shortAngle);

// "1st", "2nd", "3rd", and "th" for all that follow.
std::string NbToPos(int nb);

// Within `end` of `start`.
inline bool IsInRange(float x, float start, float end) {
    return x >= start - end && x <= start + end;
}
inline bool IntToBool(int i) {
    return i != 0;
}
inline int BoolToInt(bool b) {
    return b ? 1 : 0;
}
inline Vec2 V3ToV2(Vec3 v) {
    return onMap(v);
}

// Show or hide the meshes of the object's children, or of their children.
void rendererEnable(const Object& obj, bool enable);
void rendererLevel2Enable(const Object& obj, bool enable);

// A label with a rim made of copies of itself, which is left out at a low frame rate.
void drawOutline(Painter& painter, Style& style, std::string_view msg, const Rect& position,
                 Color colorIn, Color colorOut, float outlineSize, bool lowFps);

// With the game time in front.
void Log(std::string_view msg);
void Log(float msg);
void Log(std::same_as<bool> auto msg) {
    Log(msg ? "True" : "False");
}

}  // namespace game::OrrinUtils

// Limbs hang from their joints, so a negative pitch swings one forward and a positive roll lifts it
// toward the right.
#include "content/models/people/person.h"

namespace content {
namespace {

Vec3 pitched(float degrees) {
    return {degrees, 0, 0};
}
Vec3 rolled(float degrees) {
    return {0, 0, degrees};
}

// There and back once in the clip.
void swing(Clip& clip, const std::string& part, Vec3 from, Vec3 to) {
    // The last key repeats the first, so a looping clip starts again without a jump. With a
    // duration of 4 the keys lie at 0, 2 and 4.
    clip.tracks.push_back(
        {part, Channel::angles, {{0, from}, {clip.duration / 2, to}, {clip.duration, from}}});
}

// The left and the right one in turn.
void alternate(Clip& clip, const std::string& part, float fromPitch, float toPitch) {
    // The right part starts where the left one turns back, which puts the two half a clip apart.
    swing(clip, "Left" + part, pitched(fromPitch), pitched(toPitch));
    swing(clip, "Right" + part, pitched(toPitch), pitched(fromPitch));
}

// Both at once, like mirror images.
void together(Clip& clip, const std::string& part, float fromRoll, float toRoll) {
    // The left roll is negated so that both parts lift outward: 6 gives -6 on the left and 6 on
    // the right.
    swing(clip, "Left" + part, rolled(-fromRoll), rolled(-toRoll));
    swing(clip, "Right" + part, rolled(fromRoll), rolled(toRoll));
}

Clip idling() {
    Clip clip{.name = "idle3", .duration = 4};
    swing(clip, "Head", {-12, -30, 0}, {-18, 30, 0});
    swing(clip, "Trunk", {0, -6, 0}, {0, 6, 0});
    together(clip, "Arm", 6, 10);
    alternate(clip, "Forearm", -10, -18);
    return clip;
}

Clip waving() {
    Clip clip{.name = "waving", .duration = 0.7f};
    together(clip, "Arm", 110, 160);
    together(clip, "Forearm", 0, 35);
    swing(clip, "Head", pitched(-20), pitched(-24));
    // These times are written out, unlike those of swing, so they must follow the clip's duration
    // if it changes.
    clip.tracks.push_back(
        {"Figure", Channel::position, {{0, Vec3(0)}, {0.35f, worldUp * 0.12f}, {0.7f, Vec3(0)}}});
    return clip;
}

Clip walking() {
    Clip clip{.name = "walking", .duration = 0.9f};
    alternate(clip, "Leg", -30, 22);
    alternate(clip, "Shin", 8, 38);
    // The signs are opposite to those of the legs, so the left arm is back while the left leg is
    // forward.
    alternate(clip, "Arm", 25, -25);
    alternate(clip, "Forearm", -15, -45);
    return clip;
}

Clip climbing() {
    Clip clip{.name = "climbing", .duration = 1.6f};
    alternate(clip, "Leg", -15, -70);
    alternate(clip, "Shin", 15, 85);
    // An arm reaches highest, at -140, while the leg on its side is nearly straight and the other
    // knee is drawn up.
    alternate(clip, "Arm", -140, -60);
    alternate(clip, "Forearm", -10, -70);
    swing(clip, "Head", pitched(-20), pitched(-25));
    return clip;
}

Clip falling() {
    Clip clip{.name = "death", .duration = 0.8f, .loops = false};
    // The figure turns about its feet, so a pitch of -88 lays it on its back.
    clip.tracks.push_back(
        {"Figure", Channel::angles, {{0, Vec3(0)}, {0.3f, pitched(-25)}, {0.8f, pitched(-88)}}});
    // Lifts the lying body by about half its thickness, which would otherwise sink into the
    // ground.
    clip.tracks.push_back({"Figure", Channel::position, {{0, Vec3(0)}, {0.8f, worldUp * 0.15f}}});
    together(clip, "Arm", 70, 120);
    return clip;
}

}  // namespace

// firstClip has to match the name of one of the clips in the list.
AnimatorDefinition personAnimation() {
    return {.clips = {idling(), waving(), walking(), climbing(), falling()}, .firstClip = "idle3"};
}

}  // namespace content

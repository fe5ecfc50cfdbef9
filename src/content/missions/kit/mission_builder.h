// Puts a mission's template together: a root with the child "Mission", which carries the script and
// has the script's companions below it. Everything is placed in the world's coordinates.
#pragma once

#include "content/maps/place.h"
#include "content/sounds/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/geometry/mesh.h"
#include "engine/scene/object.h"

namespace content {

class MissionBuilder {
public:
    struct Zone {
        Vec3 centre{0};
        float radius = 0;
    };

    struct EndPad {
        Place at;
        bool armed = false;
        std::string name = "EndMission";
    };

    explicit MissionBuilder(Object& root) : root_(root), mission_(root.addChild("Mission")) {}

    // For actors and props, which need not be below the script.
    Object& root() const { return root_; }
    Object& object() const { return mission_; }

    // The script, with the sound that it plays as its own.
    template <class Script>
    Script& script(sounds::Sound ownSound = sounds::star) {
        mission_.add<SoundSource>({.clip = ownSound()});
        return mission_.add<Script>();
    }

    // A further sound, for one of the script's fields.
    SoundSource& sound(sounds::Sound clip);

    // An empty child that marks a place, or a camera's place and direction.
    Object& point(std::string name, const Place& place);
    Object& point(std::string name, Vec3 position, Vec3 lookingAt);

    // Something small that is only there to be seen.
    Object& prop(Mesh shape, const Place& place);

    // It bursts when the companion switches it off.
    template <class Companion>
    Companion& star(Vec3 position) {
        return addStar(position).add<Companion>();
    }

    // An unseen ball that only the helicopter sets off.
    template <class Companion>
    Companion& zone(Zone zone) {
        return addZone(zone).add<Companion>();
    }

    // A light stands over it while it is armed.
    Object& endPad(const EndPad& pad);

    // "Beacon", a column of falling hoops that the arrow points at. With a carrier, it rides on it.
    Object& beacon(Vec3 position, Object* carrier = nullptr);

private:
    Object& addStar(Vec3 position);
    Object& addZone(Zone zone);

    Object& root_;
    Object& mission_;
};

}  // namespace content

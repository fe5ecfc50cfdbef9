// The older, simpler flight model, which no shipped helicopter has. Rather than push its body, it
// sets the velocity from four smoothed speeds, and tilts only the visible model, "ApacheModele".
// Whoever drives it sets Atterissage to 0 to take off, and undoes a fall.
#pragma once

#include "engine/scene/object.h"
#include "game/helicopter/older_model/model_tilt.h"
#include "game/prelude.h"

namespace engine {
class Body;
}

namespace game {

class CopterPhysique : public Component {
public:
    // The axes of setForce.
    static constexpr int yaw = 1, vertical = 2, forward = 3, sideways = 4;

    // Metres, degrees and seconds.
    static constexpr float MAXPSEED_ROTATION = 49;
    static constexpr float ACCELERATION_ROTATION = 139;
    static constexpr float ATTENUATION_ALTITUDE = 5.8f;
    static constexpr float ATTENUATION_TRANSLATION = 6;
    static constexpr float ATTENUATION_ROTATION0 = 20;  // the yaw input's dead zone
    float MAXPSEED_ALTITUDE = 7.7f;
    float MAXPSEED_TRANSLATION = 8.8f;
    float MAXPSEED_STRAFE = 7.2f;
    float ACCELERATION_ALTITUDE = 15;
    float ACCELERATION_TRANSLATION = 25;
    float ATTENUATION_ROTATION = 35;
    float MAX_ROTATION_Z = 14, MAX_ROTATION_Y = 13;  // roll and pitch
    float MAX_ACCROTATION_HELIZ = 20, MAX_ACCROTATION_HELIY = 15;

    // X is the yaw, Y up, Z forward and XZ sideways.
    float forceX = 0, forceY = 0, forceZ = 0, forceXZ = 0;
    float vitesseX = 0, vitesseY = 0, vitesseZ = 0, vitesseXZ = 0;
    ModelTilt rotHeliZ{{.radiansPerSecond = 3.3f, .overtone = 1.4f, .size = 0.62f}};
    ModelTilt rotHeliY{{.radiansPerSecond = 2.7f, .overtone = 1.7f, .size = 0.4f}};

    int Atterissage = 1;      // 1 while it is landed and held
    int stepAtterissage = 0;  // 1 while the contact that landed it lasts
    bool isStable = false;    // hovering

    void setForce(int xyz, float force);
    void setGoalRotZ(float tmproll);
    void setGoalRotY(float pitch);
    void ResetForce();
    void Reset(bool ForceRotation);
    void HeliFailedFall();

    static float attenuation(float vitesse, float attenuation) {
        return moveToward(vitesse, 0, attenuation);
    }
    bool isAlmostStop() const;
    static bool isHorizontale(float x, float y, float z) {
        return x < 0.05f && y > 0.95f && z < 0.05f;
    }

    void beforeFirstFrame() override;
    void onStep() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override { tryToLand(contact); }
    void onContactStay(const Contact& contact) override { tryToLand(contact); }
    void onContactEnd(const Contact& contact) override;
    void onTriggerBegin(Collider& other) override;

private:
    float climbRate();
    float yawAcceleration() const;
    void turn();
    void tiltModel();
    void tryToLand(const Contact& contact);
    void fall(float drag, float angularDrag);
    void zeroInputs();

    Ref<Body> body_;
    Ref<Object> modelHeli;
    float countStable = 0;  // seconds of hovering
    float sensStable = 1;   // which way it bobs first
};

}  // namespace game

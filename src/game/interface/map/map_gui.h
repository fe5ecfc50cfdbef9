// The map in the top right corner, on "MapButton". The minimap is a window around the helicopter;
// on request it grows into the whole map, with every start pad and its best rating. North is up.
// Sizes are pixels, and rectangles count from the top left.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/picture.h"
#include "game/prelude.h"

namespace game {

class ManageMission;
class StartMission;

// The side, in metres, of the square around the origin that a map's picture covers.
inline constexpr float mappedSide = 3000;

class MapGui : public Component {
public:
    enum State { minimap, growing, shrinking, wholeMap };

    // Once the map button has its rectangle.
    void StartMe();

    void wholemapShow() { startChange(growing); }
    void wholemapHide() { startChange(shrinking); }

    // From a world coordinate to its offset in the whole map.
    float ProjectionMap(float v) const { return ratioMap2D3D * v + wWholeMap / 2; }

    void onFrame() override;
    void onDraw(Painter& painter) override;

    // ---- Set with the scene

    Picture txtMap, txtFrame, txtPlayer, txtLevel, txtStarOn, txtStarOff;
    Ref<Object> garageButton;  // hidden while the whole map shows
    int mapN = 1;
    float Speed = 10;          // changes of size in a second
    float ZoomMiniMap = 0.3f;  // the part of the picture's side that the minimap shows

    // Drawn and answering. The mission manager switches it off during missions.
    bool isActive = true;

    State Step = minimap;
    Rect rectMap;

    // The start pads that the whole map shows, found when it starts.
    const std::vector<Ref<StartMission>>& pads() const { return allLevelPositions; }
    // Where the marker of the pad at that place in pads() shows on the whole map. Its stars lie
    // under it, nearly twice as wide.
    Rect markerOf(std::size_t pad) const;

private:
    void startChange(State change);
    void resize(float side);

    void drawMinimap(Painter& painter) const;
    void drawPicture(Painter& painter, const Rect& part) const;
    void placeMarkers();
    void drawPads(Painter& painter) const;
    // Of the pad at that place in allLevelPositions.
    void drawNumber(Painter& painter, std::size_t pad) const;
    void drawStars(Painter& painter, std::size_t pad, bool lit) const;
    void drawPlayer(Painter& painter, Vec2 centre, float side) const;
    Vec2 onWholeMap(Vec3 point) const;

    Ref<Object> playerPosition;
    Ref<ManageMission> manageMission;
    std::vector<Ref<StartMission>> allLevelPositions;
    // Where each pad's marker lies on the whole map, from its top left: by the pad, but clear of
    // the markers of the pads near it.
    std::vector<Vec2> markerPlaces;

    float wMiniMap = 0, wWholeMap = 0, wFrom = 0, currentW = 0;
    float wMiniPlayer = 0, wWholePlayer = 0, wWholeLevel = 0, wStar = 0;
    float ratioMap2D3D = 0;  // pixels of the whole map to a metre
    float timeStep = 0;      // how far a change has come, from 0 to 1
};

}  // namespace game

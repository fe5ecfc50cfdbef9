/*
 * Moves between two resting states, minimap and wholeMap, by way of growing and shrinking:
 * startChange enters a change and onFrame ends it once timeStep reaches 1. resize keeps currentW
 * and rectMap in step, and onDraw chooses what to paint from Step. StartMe has to run first, since
 * the sizes, the scale and the marker places all derive from the width of the map button.
 */
#include "game/interface/map/map_gui.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/clock.h"
#include "engine/ui/painter.h"
#include "engine/ui/spread_apart.h"
#include "game/core/flow/manage_mission.h"
#include "game/core/pads/start_mission.h"
#include "game/core/state/progress.h"
#include "game/core/utilities/orrin_utils.h"
#include "game/helicopter/controls/gui_button.h"
#include "game/interface/interface_scale.h"
#include "game/interface/localisation/zq_localization.h"

namespace game {
namespace {

constexpr Rect wholePicture{0, 0, 1, 1};
constexpr int tutorialId = 1;
constexpr int secondTutorialId = 21;

// A marker with the row of stars under it and a little room about them, in marker sides.
constexpr Vec2 markerWithStars{2, 1.3f};

}  // namespace

void MapGui::StartMe() {
    isActive = true;
    playerPosition = findObject("Player");
    // Without a "Missions" object no pads are gathered here, and the whole map then has no markers
    // to draw.
    if (const Ref<Object> missions = findObject("Missions")) {
        manageMission = missions->get<ManageMission>();
        allLevelPositions = missions->findAllBelow<StartMission>();
    }
    wMiniMap = object().get<GuiButtonRect>()->myRect.width;
    // The whole map is square, so the screen's height limits it: a minimap of 150 asks for 495
    // pixels, but gets 450 on a screen that high.
    wWholeMap = std::min(screenHeight(), 3.3f * wMiniMap);
    wMiniPlayer = 0.1f * wMiniMap;
    wWholePlayer = wWholeLevel = 0.05f * wWholeMap;
    wStar = 0.6f * wWholeLevel;
    ratioMap2D3D = wWholeMap / mappedSide;
    // Comes after the scale and wWholeLevel are set, because both the projection and the spacing
    // of the markers use them.
    placeMarkers();
    Step = minimap;
    resize(wMiniMap);
}

void MapGui::placeMarkers() {
    std::vector<Vec2> places;
    for (const auto& pad : allLevelPositions) {
        const Vec3 at = pad->object().position();
        // World z grows northwards while screen y grows downwards, hence the minus sign. On a
        // whole map of 600 pixels the scale is 0.2, so z = 500 gives -100 + 300 = 200 from the
        // top.
        places.emplace_back(ProjectionMap(at.x), ProjectionMap(-at.z));
    }
    // Entries are matched to allLevelPositions by index, so the order of the places matters.
    markerPlaces = spreadApart(std::move(places), markerWithStars * wWholeLevel);
}

void MapGui::startChange(State change) {
    if (!isActive) return;
    if (garageButton) garageButton->setActive(change == shrinking);
    timeStep = 0;
    // Starting from the present width, not from a resting size, lets a change be reversed halfway
    // without a jump.
    wFrom = currentW;
    Step = change;
    if (const Ref<SoundSource> sound = object().get<SoundSource>()) sound->play();
}

void MapGui::resize(float side) {
    currentW = side;
    rectMap = {screenWidth() - side, 0, side, side};
}

void MapGui::onFrame() {
    if (Step != growing && Step != shrinking) return;
    // At a Speed of 10 a change lasts about a tenth of a second.
    timeStep += frameTime() * Speed;
    resize(lerp(wFrom, Step == growing ? wWholeMap : wMiniMap, timeStep));
    if (timeStep >= 1) Step = Step == growing ? wholeMap : minimap;
}

void MapGui::onDraw(Painter& painter) {
    if (!isActive) return;
    painter.setDepth(boardDepth);
    if (Step == minimap || Step == shrinking) return drawMinimap(painter);

    drawPicture(painter, wholePicture);
    if (Step == growing) return;
    drawPads(painter);
    drawPlayer(painter, onWholeMap(playerPosition->position()), wWholePlayer);
}

void MapGui::drawMinimap(Painter& painter) const {
    const Vec3 position = playerPosition->drawnPose().position;
    // Picture coordinates run from 0 to 1 with the origin at the middle: x = 750, z = 750 becomes
    // (0.75, 0.25).
    const Vec2 inPicture = Vec2(position.x, -position.z) / mappedSide + 0.5f;
    // A zoom of 0.3 shows 0.3 * 3000 = 900 metres from side to side.
    drawPicture(painter, Rect::around(inPicture, Vec2(ZoomMiniMap)));
    drawPlayer(painter, {screenWidth() - wMiniMap / 2, wMiniMap / 2}, wMiniPlayer);
}

void MapGui::drawPicture(Painter& painter, const Rect& part) const {
    painter.picture(rectMap, txtMap, part);
    painter.picture(rectMap, txtFrame);
}

// Like is drawn with like, which takes four draw calls rather than four for each pad.
void MapGui::drawPads(Painter& painter) const {
    const std::size_t count = allLevelPositions.size();
    for (std::size_t pad = 0; pad < count; ++pad) painter.picture(markerOf(pad), txtLevel);
    for (std::size_t pad = 0; pad < count; ++pad) drawNumber(painter, pad);
    for (std::size_t pad = 0; pad < count; ++pad) drawStars(painter, pad, false);
    for (std::size_t pad = 0; pad < count; ++pad) drawStars(painter, pad, true);
}

Rect MapGui::markerOf(std::size_t pad) const {
    // markerPlaces is measured on the full-sized map, so the result fits the picture only while
    // rectMap has that size. This is why onDraw leaves the pads out while the map grows.
    return Rect::around(rectMap.origin() + markerPlaces[pad], Vec2(wWholeLevel));
}

void MapGui::drawNumber(Painter& painter, std::size_t pad) const {
    Style& style = Config::guiskin->style("GameLabelMission");
    style.text.size = fontSize(10);
    const Vec2 corner = markerOf(pad).at({0, 0.1f});
    painter.label({corner.x, corner.y, wWholeLevel, wStar},
                  localisedDigits(std::to_string(allLevelPositions[pad]->nbMission)), style);
}

void MapGui::drawStars(Painter& painter, std::size_t pad, bool lit) const {
    const int padId = allLevelPositions[pad]->ID;
    // On map 2 the pad with ID 21 shows the rating stored for ID 1.
    const int id = mapN == 2 && padId == secondTutorialId ? tutorialId : padId;
    const int rating = manageMission->tabStar[OrrinUtils::MissionGetPosFromId(id)];
    // Half the row's width is taken off, which centres the stars under the marker even though the
    // row may be wider than it.
    const Vec2 row = markerOf(pad).at({0.5f, 0.6f}) - Vec2(topRating * wStar / 2, 0);
    for (int star = 0; star < topRating; ++star) {
        // Each pass skips the stars of the other kind. With a rating of 2, stars 0 and 1 belong to
        // the lit pass and the rest to the unlit one.
        if ((star < rating) != lit) continue;
        painter.picture({row.x + star * wStar, row.y, wStar, wStar}, lit ? txtStarOn : txtStarOff);
    }
}

void MapGui::drawPlayer(Painter& painter, Vec2 centre, float side) const {
    // The rotation lasts as long as this named object lives, so it covers the picture drawn below
    // and ends with the method.
    const Painter::Scope turned = painter.rotated(playerPosition->heading(), centre);
    painter.picture(Rect::around(centre, Vec2(side)), txtPlayer);
}

Vec2 MapGui::onWholeMap(Vec3 point) const {
    return rectMap.origin() + Vec2(ProjectionMap(point.x), ProjectionMap(-point.z));
}

}  // namespace game

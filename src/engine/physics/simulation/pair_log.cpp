/*
 * Compares a step's touches with the pairs still open, and tells the colliders' objects, and those
 * that carry them, what has changed. report first closes the pairs missing from the touches, then
 * opens or renews the others one by one; forget closes a single volume's pairs out of turn. Since
 * a listener may switch a collider off and so have pairs forgotten, each report works from a copy
 * of the pair, and the map is searched afresh before it is used again.
 */
#include "engine/physics/simulation/pair_log.h"

#include <array>

#include "engine/physics/simulation/rigid.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Empty where the collider sits on the body's own object, which would otherwise be told twice.
Ref<Object> carrierOf(const Volume& volume) {
    if (!volume.rigid) return {};
    Object& carrier = volume.rigid->owner().object();
    return &carrier == &volume.collider.object() ? Ref<Object>() : Ref<Object>(carrier);
}

}  // namespace

void PairLog::report(std::span<const Meeting> touches) {
    reportEnds(touches);
    for (const Meeting& touch : touches) reportTouch(touch);
}

// Both are in order of ids, so one walk down the touches serves every open pair.
void PairLog::reportEnds(std::span<const Meeting> touches) {
    // With (1,2), (1,5) and (3,4) open and touches (1,5) and (2,6), the walk ends (1,2), keeps
    // (1,5), and has run out of touches by (3,4), which ends too.
    auto touch = touches.begin();
    for (auto next = open_.begin(); next != open_.end();) {
        const Ids ids = next->first;
        while (touch != touches.end() && touch->ids < ids) ++touch;
        if (touch != touches.end() && touch->ids == ids) {
            ++next;
            continue;
        }
        // Taken out before anyone is told, so that a listener that has a volume forgotten cannot
        // end this pair a second time.
        const Pair pair = open_.extract(next).mapped();
        for (const int side : {0, 1}) {
            if (isLive(ids, side)) tell(pair, side, Phase::end);
        }
        // Listeners may have removed other entries, so the walk resumes from the ids and not from
        // a kept iterator.
        next = open_.upper_bound(ids);
    }
}

void PairLog::reportTouch(const Meeting& touch) {
    Pair* pair = open(touch);
    for (const int side : {0, 1}) {
        if (!pair) return;
        // Set even where nobody listens, so that one who starts to listen later hears a stay and
        // not a begin.
        const bool hadBegun = std::exchange(pair->sides[side].hasBegun, true);
        const Phase phase = hadBegun ? Phase::stay : Phase::begin;
        // Only a listener runs game code, which may switch either collider off.
        if (!isHeard(pair->sides[side], phase)) continue;
        tell(Pair(*pair), side, phase);
        // The first side's listeners may have had the pair forgotten. If a collider is gone this
        // gives null, and the second side hears nothing.
        if (side == 0) pair = open(touch);
    }
}

// The pair, made if it is new, or null if either collider is gone. A collider that goes takes its
// pairs with it, so one that is still open needs no look-up of its volumes.
PairLog::Pair* PairLog::open(const Meeting& touch) {
    const auto found = open_.lower_bound(touch.ids);
    const bool isNew = found == open_.end() || found->first != touch.ids;
    if (isNew && (!isLive(touch.ids, 0) || !isLive(touch.ids, 1))) return nullptr;
    Pair& pair = isNew ? open_.emplace_hint(found, touch.ids, Pair{})->second : found->second;
    if (isNew) {
        const Volume &first = *volumes_.at(touch.ids.first),
                     &second = *volumes_.at(touch.ids.second);
        pair.sides[0] = {&first.collider, carrierOf(first)};
        pair.sides[1] = {&second.collider, carrierOf(second)};
    }
    pair.touch = touch;
    return &pair;
}

void PairLog::forget(const Volume& volume) {
    const auto involvesIt = [id = volume.id](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    };
    // Each report may change the map, so the search starts over until no pair holds the volume.
    for (auto found = std::ranges::find_if(open_, involvesIt); found != open_.end();
         found = std::ranges::find_if(open_, involvesIt)) {
        const Pair pair = open_.extract(found).mapped();
        const int survivor = pair.touch.ids.first == volume.id ? 1 : 0;
        const bool isTold = kind_ == Kind::contacts || pair.sides[survivor].collider->isTrigger();
        if (isTold && isLive(pair.touch.ids, survivor)) tell(pair, survivor, Phase::end);
    }
}

bool PairLog::isLive(Ids ids, int side) const {
    return volumes_.contains(side == 0 ? ids.first : ids.second);
}

void PairLog::tell(const Pair& pair, int side, Phase phase) const {
    const Side& own = pair.sides[side];
    // A side that was not reached for its begin gets no end either.
    if (!own.hasBegun) return;
    const Contact contact{.own = *own.collider,
                          .other = *pair.sides[1 - side].collider,
                          .point = pair.touch.point,
                          .normal = side == 0 ? pair.touch.normal : -pair.touch.normal};
    tell(own.collider->object(), contact, phase);
    if (own.carrier) tell(*own.carrier, contact, phase);
}

Callback PairLog::callbackOf(Phase phase) const {
    using enum Callback;
    // These must keep the order of Phase, whose value is the index.
    const std::array<Callback, 3> ofContacts{contactBegin, contactStay, contactEnd};
    const std::array<Callback, 3> ofTriggers{triggerBegin, triggerStay, triggerEnd};
    return (kind_ == Kind::contacts ? ofContacts : ofTriggers)[int(phase)];
}

// Asked before telling, it spares a pair without listeners the copy and the second look-up.
bool PairLog::isHeard(const Side& side, Phase phase) const {
    const Callback callback = callbackOf(phase);
    return side.collider->object().listensTo(callback) ||
           (side.carrier && side.carrier->listensTo(callback));
}

void PairLog::tell(Object& object, const Contact& contact, Phase phase) const {
    const auto send = [&](Callback callback, auto method, auto& argument) {
        object.notify(callback, [&](Component& component) { (component.*method)(argument); });
    };
    const auto pick = [&](auto... ofEachPhase) { return std::array{ofEachPhase...}[int(phase)]; };
    using enum Callback;
    using C = Component;
    if (kind_ == Kind::contacts) {
        send(pick(contactBegin, contactStay, contactEnd),
             pick(&C::onContactBegin, &C::onContactStay, &C::onContactEnd), contact);
    } else {
        // Triggers are handed just the other collider, without point or normal.
        send(pick(triggerBegin, triggerStay, triggerEnd),
             pick(&C::onTriggerBegin, &C::onTriggerStay, &C::onTriggerEnd), contact.other);
    }
}

}  // namespace engine

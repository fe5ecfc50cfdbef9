// A piece of behaviour on an object. A class overrides, in public, the callbacks that it needs, and
// is visited only for those. Among components the order is fixed: the class's `priority`, lowest
// first, then the order of creation.
//
// A component runs while it is enabled and its object is active. Only then does it get the frame,
// step and drawing callbacks; events of its object reach it even while it is disabled.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/scene/ref.h"

namespace engine {

class Collider;
class Object;
class Painter;
class Routine;
struct Contact;

enum class Callback : std::uint8_t {
    firstFrame,
    step,
    frame,
    afterFrame,
    draw,
    beforeDrawing,
    application,
    moved,
    contactBegin,
    contactStay,
    contactEnd,
    triggerBegin,
    triggerStay,
    triggerEnd,
    tap,
};

class CallbackSet {
public:
    constexpr bool has(Callback callback) const { return (bits_ & bitOf(callback)) != 0; }
    constexpr void set(Callback callback, bool present) {
        bits_ = present ? bits_ | bitOf(callback) : bits_ & ~bitOf(callback);
    }
    constexpr void include(CallbackSet others) { bits_ |= others.bits_; }

private:
    static constexpr unsigned bitOf(Callback callback) { return 1u << static_cast<int>(callback); }

    unsigned bits_ = 0;
};

// The priority of the engine's own components, which are ready before any of the game's.
inline constexpr int enginePriority = -1000;

class Component : public Referable {
public:
    static constexpr int priority = 0;

    virtual ~Component() = default;

    // Not yet known in the constructor: set-up that needs it belongs in onCreate.
    Object& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    bool isRunning() const { return running_; }
    void setEnabled(bool enabled);

    // Takes it off its object at the end of the frame.
    void destroy();

    // Once, when its object is first active, even if the component is disabled.
    virtual void onCreate() {}
    // Whenever it starts and stops running.
    virtual void onEnable() {}
    virtual void onDisable() {}
    // Only if onCreate has run.
    virtual void onDestroy() {}

    virtual void beforeFirstFrame() {}
    virtual void onStep() {}
    virtual void onFrame() {}
    virtual void afterFrame() {}
    virtual void onDraw(Painter&) {}
    // Only in a frame whose picture is made, just before it is: for work that the picture alone
    // needs, such as finding where a shadow falls. It must change nothing that the game reads.
    virtual void beforeDrawing() {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // The object's place in the world has changed since anyone last asked for it. This is for
    // taking note: it comes in the middle of the change, so the pose must be read later.
    virtual void onMoved() {}

    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerBegin(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerEnd(Collider& /*other*/) {}
    virtual void onTap() {}

    // Components that make up an object's looks add their like to its copy.
    virtual void copyTo(Object& /*copy*/) const {}

    // Delayed calls count game time, are made even while the component does not run, and die with
    // it. The name is for cancelling them.
    void callLater(std::string_view name, float delay, std::function<void()> action);
    void callEvery(std::string_view name, float delay, float period, std::function<void()> action);
    void cancelCalls();
    void cancelCalls(std::string_view name);
    bool isCallPending(std::string_view name) const;

    void startRoutine(Routine routine);
    void stopRoutines();

    bool has(Callback callback) const { return callbacks_.has(callback); }

    // Rises with each component created; with the priority it gives the order of calls.
    std::uint64_t serial() const { return serial_; }
    static bool inOrder(const Component* first, const Component* second);

    // Runs code of this component. A Fault in it is logged and goes no further.
    void guarded(auto&& action) {
        try {
            action();
        } catch (const Fault& fault) {
            report(fault);
        }
    }

private:
    friend class CallList;
    friend class Object;
    friend class World;

    void catchUp();
    void retire();
    void report(const Fault& fault) const;

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;
    int priority_ = 0;
    CallbackSet callbacks_;
    CallbackSet listedFor_;
    bool enabled_ = true;
    bool beingBuilt_ = true;
    bool created_ = false;
    bool running_ = false;
    bool retired_ = false;
    bool ownsRoutines_ = false;
};

// The callbacks that a class overrides: the address of any other still has Component's type.
template <class T>
constexpr CallbackSet callbacksOf() {
    constexpr auto overrides = []<class Owner, class... Arguments>(void (Owner::*)(Arguments...)) {
        return !std::is_same_v<Owner, Component>;
    };
    CallbackSet set;
    set.set(Callback::firstFrame, overrides(&T::beforeFirstFrame));
    set.set(Callback::step, overrides(&T::onStep));
    set.set(Callback::frame, overrides(&T::onFrame));
    set.set(Callback::afterFrame, overrides(&T::afterFrame));
    set.set(Callback::draw, overrides(&T::onDraw));
    set.set(Callback::beforeDrawing, overrides(&T::beforeDrawing));
    set.set(Callback::application,
            overrides(&T::onApplicationPause) || overrides(&T::onApplicationQuit));
    set.set(Callback::moved, overrides(&T::onMoved));
    set.set(Callback::contactBegin, overrides(&T::onContactBegin));
    set.set(Callback::contactStay, overrides(&T::onContactStay));
    set.set(Callback::contactEnd, overrides(&T::onContactEnd));
    set.set(Callback::triggerBegin, overrides(&T::onTriggerBegin));
    set.set(Callback::triggerStay, overrides(&T::onTriggerStay));
    set.set(Callback::triggerEnd, overrides(&T::onTriggerEnd));
    set.set(Callback::tap, overrides(&T::onTap));
    return set;
}

}  // namespace engine

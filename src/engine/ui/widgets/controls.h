// The widgets that the player works. Each is bound to a handler with a name, by which a test can
// find it on the screen. Handlers run at the start of a frame, before its physics steps.
#pragma once

#include "engine/ui/picture.h"
#include "engine/ui/widgets/widget.h"

namespace engine {

struct Handler {
    std::string name;
    std::function<void()> action;

    // Handler::of("onClickPlay", menu, &Menu::onClickPlay)
    template <class T>
    static Handler of(std::string name, T& receiver, void (T::*method)()) {
        return {std::move(name), [receiver = Ref<T>(receiver), method] { (*receiver.*method)(); }};
    }
};

class Control : public Widget {
public:
    explicit Control(Handler handler) : handler(std::move(handler)) {}

    void prepare(Painter& painter, const Rect& area) override;

    Handler handler;
    bool clickable = true;  // otherwise it is dimmed, with all below it

protected:
    void fire() const;
    virtual bool swellsUnderPointer() const { return true; }
};

// Makes a button of whatever its object and the objects below show.
class ButtonWidget : public Control {
public:
    using Definition = Handler;
    using Control::Control;

    void onClick() override { fire(); }
};

// Shows one of two pictures at the left of its panel, all of which can be clicked.
class Toggle : public Control {
public:
    struct Definition {
        Handler handler;
        Picture whenOff;
        Picture whenOn;
    };

    explicit Toggle(Definition definition);

    void paint(Painter& painter, const Rect& area) override;
    void onClick() override;

    bool isOn = false;  // setting it does not run the handler

private:
    Picture whenOff_;
    Picture whenOn_;
};

// A knob as high as the panel, which is dragged along it.
class Slider : public Control {
public:
    struct Definition {
        Handler handler;
        Picture track;
        Picture fill;  // over the track, as far as the knob
        Picture knob;
        float trackHeight = 12;
    };

    explicit Slider(Definition definition) : Control(definition.handler), look_(definition) {}

    void paint(Painter& painter, const Rect& area) override;
    void onDrag(Vec2 point, const Rect& area) override;

    float value = 0;  // from 0 to 1; setting it does not run the handler

private:
    bool swellsUnderPointer() const override { return false; }

    Definition look_;
};

}  // namespace engine

/*
 * Plays a written score into one track per instrument, then mixes the tracks once for each ear.
 * record walks the sections bar by bar, and Tracks::seconds is the shared clock that places what
 * is added, so it must move on by one bar after the harmony and rhythm of that bar. mix balances
 * the finished tracks, pans them, adds echo and room, and folds whatever rings past the end back
 * over the start.
 */
#include <array>

#include "content/sounds/synthesis/kit/instruments.h"
#include "content/sounds/synthesis/kit/notation.h"
#include "content/sounds/synthesis/recipes/recipe.h"

namespace content::synthesis {
namespace {

// The menu's tune: 28 bars in D major at 128 beats a minute. A short opening, a verse on the brass,
// a quiet bridge on the flute, and a chorus whose last two chords lift it back into the opening.
constexpr double bar = 4 * 60.0 / 128;
// A bar lasts 1.875 s, so an eighth is about 0.234 s and a sixteenth 0.117 s.
constexpr double eighth = bar / 8;
constexpr double sixteenth = bar / 16;

struct Chord {
    std::string_view root;                  // for the bass
    std::array<std::string_view, 3> notes;  // inverted so that each voice moves little
};

constexpr Chord D{"D2", {"A3", "D4", "F#4"}};
constexpr Chord Em{"E2", {"B3", "E4", "G4"}};
constexpr Chord FsharpM{"F#2", {"A3", "C#4", "F#4"}};
constexpr Chord G{"G1", {"B3", "D4", "G4"}};
constexpr Chord A{"A1", {"A3", "C#4", "E4"}};
constexpr Chord Bflat{"Bb1", {"Bb3", "D4", "F4"}};
constexpr Chord Bm{"B1", {"B3", "D4", "F#4"}};
constexpr Chord C{"C2", {"C4", "E4", "G4"}};

// One bar of accompaniment. The bass line is written over C, and moved to each chord's root.
struct Groove {
    // The bass line has eight steps of an eighth; the drum patterns have sixteen of a sixteenth.
    // Both must fill one bar, or they would leave a gap or run into the next.
    std::string_view bassLine;
    std::string_view kick, snare, hat;
};

constexpr Groove cruising{"C2 - . C2 C2 - G2 C3", "X.....x.X.......", "....X.......X...",
                          "X.x.X.x.X.x.X.x."};
constexpr Groove gliding{"C2 - - - - - G2 -", "X.........x.....", "........x.......",
                         "..x...x...x...x."};
constexpr Groove soaring{"C2 C3 C2 C3 C2 C3 G2 C3", "X...X...X...X...", "....X.......X..x",
                         "xxXxxxXxxxXxxxXx"};
// Takes the place of the groove's snare in a section's last bar.
constexpr std::string_view snareFill = "....X...x.xxXxXX";

struct Section {
    std::vector<Chord> chords;  // one to a bar
    Groove groove;
    Instrument lead;
    std::string_view melody;
    bool withBells = false;
};

// Each melody needs eight steps for each chord, as the lead is played in one go while the harmony
// advances bar by bar: the opening has 4 chords and 32 steps.
std::vector<Section> score() {
    return {
        {.chords = {D, C, G, A},
         .groove = cruising,
         .lead = brass,
         .melody =
             "D5 - - - - - . . | . . G4 C5 E5 - D5 C5 | B4 - - - - - . . | . . . . . E4 F#4 G4"},
        {.chords = {D, A, Bm, G, D, A, G, A},
         .groove = cruising,
         .lead = brass,
         .melody = "A4 - D5 - F#5 - - E5 | E5 - - C#5 A4 - . . | B4 - D5 - F#5 - - A5 |"
                   "G5 - - F#5 D5 - . . | A4 - D5 - F#5 - - A5 | A5 - - F#5 E5 - C#5 - |"
                   "D5 - - B4 D5 - G5 F#5 | E5 - - - - - . ."},
        {.chords = {Em, Bm, G, D, Em, FsharpM, G, A},
         .groove = gliding,
         .lead = flute,
         .melody = ". . G5 F#5 E5 - B4 - | D5 - - - F#5 - - - | . . G5 F#5 G5 - B5 - |"
                   "A5 - - - F#5 - - - | G5 - - F#5 - - E5 - | A5 - - F#5 - - C#5 - |"
                   "B4 - D5 - G5 - B5 - | A5 - - - . E5 F#5 A5"},
        {.chords = {G, A, D, Bm, G, A, Bflat, C},
         .groove = soaring,
         .lead = brass,
         .melody = "B5 - - A5 - - G5 - | A5 - - E5 - - A5 - | F#5 - - E5 F#5 - A5 - |"
                   "D5 - - - . D5 E5 F#5 | G5 - - A5 - - B5 - | A5 - - E5 - - C#5 - |"
                   "D5 - - F5 - - Bb5 - | G5 - - E5 - - C5 -",
         .withBells = true},
    };
}

// Multiplies the pitch before passing it on, so 2 is an octave up. The instrument is copied into
// the closure, which may therefore outlive the one given.
Instrument transposed(const Instrument& instrument, double ratio) {
    return [=](double hertz, double seconds) { return instrument(ratio * hertz, seconds); };
}

// Each player's part on a track of its own, to be mixed afterwards.
struct Tracks {
    Signal lead, bells, pad, arpeggio, low, kick, snare, hat, cymbals;
    double seconds = 0;

    void addSection(const Section& section) {
        // Levelled for each section, so that the brass and the flute lead equally loudly.
        lead.add(seconds, play(section.lead, section.melody, eighth).level(1));
        if (section.withBells)
            bells.add(seconds, play(transposed(bell, 2), section.melody, eighth));
        // One cymbal marks the start of the section, before the clock moves on.
        cymbals.add(seconds, cymbal());
        for (const Chord& chord : section.chords) {
            addHarmony(chord);
            // Compares addresses, not chords, since the last chord may also occur earlier. This
            // works because the loop takes references; a copy would never match.
            addRhythm(chord, section.groove, /*fill=*/&chord == &section.chords.back());
            seconds += bar;
        }
    }

    void addHarmony(const Chord& chord) {
        for (const std::string_view note : chord.notes)
            pad.add(seconds, strings(pitchOf(note), bar));
        // The voices run in groups of three, three and two, twice a bar, so the accents pull
        // against the beat.
        constexpr int voiceOfStep[] = {0, 1, 2, 0, 1, 2, 1, 2};
        for (int step = 0; step < 16; ++step) {
            // Doubling the pitch puts the arpeggio an octave above the pad, which plays the same
            // notes.
            const double hertz = 2 * pitchOf(chord.notes[voiceOfStep[step % 8]]);
            arpeggio.add(seconds + step * sixteenth,
                         harp(hertz, sixteenth) * (step % 2 == 0 ? 1 : 0.6));
        }
    }

    void addRhythm(const Chord& chord, const Groove& groove, bool fill) {
        // The ratio moves the line from C2 to the chord's root: for G1 it is about 49 / 65.4 =
        // 0.75, a fourth down.
        low.add(seconds, play(transposed(bass, pitchOf(chord.root) / pitchOf("C2")),
                              groove.bassLine, eighth));
        kick.add(seconds, beat(kickDrum(), groove.kick, sixteenth));
        snare.add(seconds, beat(snareDrum(), fill ? snareFill : groove.snare, sixteenth));
        hat.add(seconds, beat(hiHat(), groove.hat, sixteenth));
    }
};

Tracks record() {
    Tracks tracks;
    for (const Section& section : score()) tracks.addSection(section);
    return tracks;
}

// What one ear hears: `side` is -1 for the left and 1 for the right.
Signal mix(double side) {
    // Recorded on the first call and kept, so the second ear reuses the same performance instead
    // of playing the tune again.
    static const Tracks tracks = record();
    // Gives the gain for one ear: a place of 0.4 is 0.6 on the left and 1.4 on the right. It must
    // multiply the level from outside, as level would undo a gain applied before it.
    const auto panned = [side](double place) { return 1 + side * place; };
    // The lead returns after three sixteenths on the left, 0.35 s, and four on the right, 0.47 s,
    // so the echo moves between the ears.
    const Signal echo = tracks.lead.after((side < 0 ? 3 : 4) * sixteenth).lowPass(2000);
    const Signal band = tracks.lead.level(1) + echo.level(0.18) +
                        tracks.bells.level(0.3 * panned(0.4)) +
                        tracks.pad.level(0.42 * panned(0.2)) +
                        tracks.arpeggio.level(0.28 * panned(-0.55)) + tracks.snare.level(0.42);
    // These tracks stay out of the room, which keeps the low end and the beat clear.
    const Signal dry = tracks.low.level(0.72) + tracks.kick.level(0.8) +
                       tracks.hat.level(0.08 * panned(0.4)) +
                       tracks.cymbals.level(0.18 * panned(-0.3));
    // The room is a little smaller on the left, 1.23 against 1.37, so the echoes differ between
    // the ears and sound wide. Looping comes last, so that the room's tail is folded in too; 28
    // bars make 52.5 s.
    return (band.in({.decay = 1.5, .wet = 0.25, .size = 1.3 + 0.07 * side}) + dry)
        .looped(tracks.seconds);
}

}  // namespace

// Left comes first, then right. Both loop over the same period, so the two channels have equal
// lengths.
Recipes musicRecipes() {
    return {
        {sounds::menuTune, 0.12, [] { return mix(-1); }, [] { return mix(1); }},
    };
}

}  // namespace content::synthesis

#pragma once
// The soft dark halo drawn under text that stands over the open scene with no panel behind it. Every
// stroke is grown by a solid core and then a ramp that fades to nothing, so each edge of every letter
// has dark on its far side whatever lies beneath: a bright island, white foam or the sea. A halo reads
// better than a drop shadow at the HUD's sizes, where a one- or two-pixel shadow darkens only one side
// of a stroke and leaves the other against the bright ground.
#include <cstdint>
#include <vector>

namespace engine {

struct OutlineShape {
    float solid = 0.0f;  // pixels around the ink at full strength
    float reach = 0.0f;  // pixels from the ink where the halo has faded to nothing

    // In proportion to the text, within bounds: small text still gets a visible edge, large text no
    // more than a rim.
    static OutlineShape ForPixelSize(int pixelSize);
    // How far the halo's bitmap reaches past the glyph's on every side.
    int Margin() const;
};

// The halo of a coverage bitmap (width × height, rows pitch bytes apart), Margin() larger on every
// side, as rows of width + 2 × Margin() bytes. Each pixel is the strongest of the ink within reach
// weighed by its distance, so the halo is at least as strong as the glyph wherever the glyph has ink.
//
// Made one after another in storage the outliner keeps (a font keeps one), so that once it has made
// its largest halo, making another takes nothing from the heap: a text first shown during a battle
// outlines its new glyphs in the frame that shows it.
class SoftOutliner {
public:
    // Valid until the next call.
    const std::vector<std::uint8_t>& Outline(const std::uint8_t* coverage, int width, int height, int pitch,
                                             OutlineShape shape);

private:
    struct Tap {
        int dx;
        int dy;
        int weight;  // 0..255
    };
    void MakeTaps(OutlineShape shape);

    std::vector<Tap> taps;
    OutlineShape tapShape{-1.0f, -1.0f};  // what the taps were made for
    std::vector<std::uint8_t> halo;
};

// One halo with storage of its own.
std::vector<std::uint8_t> SoftOutline(const std::uint8_t* coverage, int width, int height, int pitch,
                                      OutlineShape shape);

}  // namespace engine

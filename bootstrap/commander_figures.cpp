/*
 * Builds a head-and-shoulders model for each commander design from lofts, ellipsoids, boxes and
 * frustums placed by hand. CommanderDesigns supplies the finishes and choices, and BuildCommander
 * passes one design through the bust, the face and the headgear, all adding to the same Model. The
 * steps share parts by name: Skin, Armour and Accent are each requested by two of them, with the
 * same finish from the design. Paired details are written for +x and wrapped in Mirrored.
 */
#include "bootstrap/commander_figures.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Korvane::Bootstrap {
namespace {

// The dome and the hood's shell are placed from kHead, but the nose, ears, eyes, brows, beard and
// hat use absolute coordinates, so moving or resizing the head means adjusting those by hand.
constexpr glm::vec3 kHead(0.0f, 1.95f, 0.02f);
constexpr glm::vec3 kHeadRadii(0.3f, 0.36f, 0.32f);

Finish Paint(float r, float g, float b, float smoothness = 0.25f) {
    return Finish{{r, g, b, 1.0f}, smoothness};
}

// An octagonal section of the body at height y, counter-clockwise about +y so the skin faces out.
Ring BodySection(float y, float halfWidth, float halfDepth) {
    Ring ring;
    for (int i = 0; i < 8; ++i) {
        // The half step puts a flat facet, not a corner, toward +z: the first corner is at 22.5
        // degrees and the last at 337.5. Corners therefore reach only about 0.92 of the half
        // sizes, so a half width of 0.9 gives 0.83.
        const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / 8.0f;
        ring.push_back({halfWidth * std::sin(angle), y, halfDepth * std::cos(angle)});
    }
    return ring;
}

void AddBust(Model& model, const CommanderDesign& design) {
    ModelPart& armour = model.Part("Armour", design.armour);
    // The sections run upward, and each has eight corners starting at the same angle, so
    // neighbouring rings match corner for corner.
    AddLoft(
        armour,
        {BodySection(-0.2f, 0.72f, 0.42f), BodySection(0.6f, 0.78f, 0.44f), BodySection(1.1f, 0.9f, 0.46f),
         BodySection(1.32f, 0.6f, 0.36f), BodySection(1.42f, 0.24f, 0.2f)},
        true, true);
    Mirrored(armour, [&] {
        AddEllipsoid(armour, {0.8f, 1.24f, 0.0f}, {0.34f, 0.2f, 0.38f}, 8, 4);
        AddBox(armour, Pose{{0.98f, 1.0f, 0.0f}, {0.0f, 0.0f, 14.0f}}, {0.1f, 0.36f, 0.62f});
    });

    ModelPart& accent = model.Part("Accent", design.accent);
    AddFrustum(accent, {0.0f, 1.28f, 0.0f}, {0.0f, 1.52f, 0.0f}, 0.3f, 0.22f, 8);
    AddFrustum(accent, {0.0f, 0.72f, 0.42f}, {0.0f, 0.72f, 0.5f}, 0.2f, 0.2f, 6);
    Mirrored(accent, [&] {
        AddBox(accent, Pose{{0.8f, 1.43f, 0.0f}, {0.0f, 0.0f, -8.0f}}, {0.5f, 0.04f, 0.66f});
    });

    ModelPart& skin = model.Part("Skin", design.skin);
    // Both ends are buried: the neck starts at 1.35, under the armour's top at 1.42, and ends at
    // 1.7, inside the head, whose lowest point is 1.95 - 0.36 = 1.59.
    AddFrustum(skin, {0.0f, 1.35f, 0.0f}, {0.0f, 1.7f, 0.0f}, 0.16f, 0.14f, 6);
}

void AddFace(Model& model, const CommanderDesign& design) {
    ModelPart& skin = model.Part("Skin", design.skin);
    AddEllipsoid(skin, kHead, kHeadRadii, 8, 6);
    // The nose starts inside the head at z 0.28 and its tip at 0.43 stands 0.09 beyond the head's
    // front, 0.02 + 0.32 = 0.34.
    AddFrustum(skin, {0.0f, 1.95f, 0.28f}, {0.0f, 1.88f, 0.43f}, 0.06f, 0.015f, 4);
    // The ears are centred at the head's x radius, 0.3, so their inner halves sink into it.
    Mirrored(skin, [&] { AddEllipsoid(skin, {0.3f, 1.95f, 0.0f}, {0.05f, 0.09f, 0.06f}, 5, 3); });

    ModelPart& eyes = model.Part("Eyes", design.eyes);
    Mirrored(eyes, [&] { AddBox(eyes, Pose{{0.11f, 2.0f, 0.31f}}, {0.1f, 0.05f, 0.04f}); });
    // The mouth shares the eyes' part and finish, so a design with bright eyes gets a mouth of the
    // same colour.
    AddBox(eyes, Pose{{0.0f, 1.78f, 0.3f}}, {0.14f, 0.025f, 0.04f});

    ModelPart& hair = model.Part("Hair", design.hair);
    Mirrored(hair, [&] {
        AddBox(hair, Pose{{0.11f, 2.07f, 0.31f}, {0.0f, 0.0f, -14.0f}}, {0.13f, 0.035f, 0.04f});
    });
    if (design.facialHair == FacialHair::Beard) {
        AddFrustum(hair, {0.0f, 1.74f, 0.22f}, {0.0f, 1.42f, 0.3f}, 0.17f, 0.04f, 6);
    }
    // Testing against None gives bearded commanders a moustache as well; Beard differs only by the
    // chin piece above.
    if (design.facialHair != FacialHair::None) {
        Mirrored(hair, [&] {
            AddFrustum(hair, {0.02f, 1.83f, 0.33f}, {0.16f, 1.74f, 0.3f}, 0.028f, 0.008f, 4);
        });
    }
    // The patch stands outside Mirrored, so it appears on the +x side alone.
    if (design.eyePatch) {
        AddBox(hair, Pose{{0.11f, 2.0f, 0.31f}}, {0.13f, 0.1f, 0.03f});
        // The strap is one thin slab through the head. At 0.62 by 0.7 it is slightly larger than
        // the head's 0.6 by 0.64, so only its rim shows as a band.
        AddBox(hair, Pose{{0.0f, 2.06f, 0.0f}, {-18.0f, 0.0f, 0.0f}}, {0.62f, 0.025f, 0.7f});
    }
}

// A helmet bowl that sits above the brows and leaves the face open.
void AddDome(ModelPart& part, float scale) {
    // This is a whole ellipsoid whose lower part hides in the head. At scale 1 its front reaches
    // about z 0.31 at brow height, just behind the head's 0.32, while higher up the head curves
    // away and the bowl shows.
    AddEllipsoid(part, kHead + glm::vec3(0.0f, 0.21f, -0.03f), glm::vec3(0.33f, 0.26f, 0.34f) * scale, 8, 5);
}

void AddHeadgear(Model& model, const CommanderDesign& design) {
    ModelPart& armour = model.Part("Armour", design.armour);
    ModelPart& accent = model.Part("Accent", design.accent);
    // Each Headgear value has its own case and there is no default, so a new value leaves the head
    // bare until a case is added here.
    switch (design.headgear) {
        case Headgear::CrestedHelmet:
            AddDome(armour, 1.05f);
            AddFrustum(armour, {0.0f, 2.1f, -0.04f}, {0.0f, 2.04f, -0.08f}, 0.4f, 0.48f, 10);
            Mirrored(accent, [&] {
                AddPanel(accent,
                         {{0.04f, 2.2f, 0.36f},
                          {0.34f, 2.72f, 0.3f},
                          {0.26f, 2.76f, 0.28f},
                          {0.02f, 2.34f, 0.34f}},
                         {0.0f, 0.0f, 0.03f});
            });
            break;
        case Headgear::HornedHelmet:
            AddDome(armour, 1.0f);
            Mirrored(accent, [&] {
                AddFrustum(accent, {0.28f, 2.2f, 0.05f}, {0.58f, 2.62f, 0.02f}, 0.07f, 0.0f, 6);
            });
            // This fin lies in the plane x = 0 and takes its thickness along x, so it is added
            // once and not mirrored.
            AddPanel(accent,
                     {{0.0f, 2.38f, 0.1f}, {0.0f, 2.72f, -0.1f}, {0.0f, 2.45f, -0.5f}, {0.0f, 2.2f, -0.3f}},
                     {0.04f, 0.0f, 0.0f});
            break;
        case Headgear::DemonHelm:
            AddDome(armour, 1.02f);
            // The mask spans roughly y 1.70 to 1.94, which covers the mouth at 1.78 and stops
            // below the eyes at 2.0.
            AddBox(accent, Pose{{0.0f, 1.82f, 0.33f}, {-6.0f, 0.0f, 0.0f}}, {0.5f, 0.24f, 0.06f});
            Mirrored(accent, [&] {
                AddFrustum(accent, {0.14f, 2.3f, 0.18f}, {0.24f, 2.62f, 0.12f}, 0.06f, 0.0f, 5);
                AddFrustum(accent, {0.15f, 1.76f, 0.36f}, {0.2f, 1.62f, 0.4f}, 0.03f, 0.0f, 4);
            });
            break;
        case Headgear::TallHat:
            // The hat is a tapering crown plus a flat disc for the brim, 0.03 thick; it needs no
            // dome beneath it.
            AddFrustum(armour, {0.0f, 2.12f, -0.02f}, {0.0f, 2.75f, -0.08f}, 0.3f, 0.22f, 8);
            AddFrustum(armour, {0.0f, 2.12f, -0.02f}, {0.0f, 2.15f, -0.02f}, 0.58f, 0.58f, 12);
            // A stiff collar standing up behind the head.
            AddPanel(accent,
                     {{-0.5f, 1.3f, -0.28f},
                      {0.5f, 1.3f, -0.28f},
                      {0.68f, 2.05f, -0.42f},
                      {-0.68f, 2.05f, -0.42f}},
                     {0.0f, 0.0f, 0.04f});
            break;
        case Headgear::SerpentHood:
        case Headgear::GhostHood: {
            // Pushed back so the face looks out of the hood's opening.
            AddEllipsoid(armour, kHead + glm::vec3(0.0f, 0.1f, -0.22f), {0.42f, 0.5f, 0.42f}, 8, 6);
            AddFrustum(armour, {0.0f, 1.3f, -0.15f}, {0.0f, 1.9f, -0.3f}, 0.7f, 0.4f, 8);
            // Both hoods share the shell and the mantle above; only the accent pieces differ.
            if (design.headgear == Headgear::SerpentHood) {
                AddFrustum(accent, {0.0f, 2.46f, 0.12f}, {0.0f, 2.4f, 0.48f}, 0.1f, 0.02f, 5);
                Mirrored(accent, [&] {
                    AddFrustum(accent, {0.06f, 2.5f, 0.24f}, {0.16f, 2.6f, 0.32f}, 0.03f, 0.0f, 4);
                });
            } else {
                Mirrored(accent, [&] {
                    AddPanel(
                        accent,
                        {{0.3f, 1.5f, 0.1f}, {0.55f, 1.2f, 0.1f}, {0.46f, 0.6f, 0.2f}, {0.34f, 0.9f, 0.28f}},
                        {0.0f, 0.0f, 0.03f});
                });
            }
            break;
        }
    }
}

}  // namespace

// The commanders by region: Kurogane's black crested helmet, Akatsuki's red horns, Onimaru's demon
// mask, Shiranui's storm hat and eye patch, Kage-Orochi's serpent hood, and the pale sea ghost with
// glowing eyes.
std::vector<CommanderDesign> CommanderDesigns() {
    // These two finishes are shared by the three designs that don't bring their own skin and eyes.
    const Finish skin = Paint(0.86f, 0.66f, 0.5f);
    const Finish darkEyes = Paint(0.08f, 0.06f, 0.06f, 0.6f);
    // The five finishes follow the struct's order: skin, hair, armour, accent, eyes. They have one
    // type, so swapping two still compiles and only changes the colours. Designs that stop at the
    // headgear get no facial hair and no eye patch.
    return {
        {"Commander Kurogane", skin, Paint(0.08f, 0.07f, 0.07f), Paint(0.12f, 0.12f, 0.14f, 0.55f),
         Paint(0.86f, 0.66f, 0.24f, 0.6f), darkEyes, Headgear::CrestedHelmet, FacialHair::Beard},
        {"Commander Akatsuki", skin, Paint(0.2f, 0.08f, 0.06f), Paint(0.62f, 0.1f, 0.08f, 0.45f),
         Paint(0.95f, 0.5f, 0.16f, 0.5f), darkEyes, Headgear::HornedHelmet, FacialHair::Moustache},
        {"Commander Onimaru", Paint(0.72f, 0.52f, 0.42f), Paint(0.14f, 0.12f, 0.1f),
         Paint(0.28f, 0.34f, 0.3f, 0.4f), Paint(0.72f, 0.16f, 0.12f, 0.4f), Paint(1.0f, 0.8f, 0.2f, 0.6f),
         Headgear::DemonHelm},
        {"Commander Shiranui", skin, Paint(0.1f, 0.1f, 0.14f), Paint(0.14f, 0.2f, 0.34f, 0.4f),
         Paint(0.72f, 0.8f, 0.9f, 0.5f), darkEyes, Headgear::TallHat, FacialHair::Moustache, true},
        {"Commander Kage Orochi", Paint(0.78f, 0.7f, 0.56f), Paint(0.1f, 0.14f, 0.1f),
         Paint(0.14f, 0.26f, 0.16f, 0.3f), Paint(0.7f, 0.78f, 0.3f, 0.55f), Paint(0.9f, 0.85f, 0.2f, 0.6f),
         Headgear::SerpentHood, FacialHair::Beard},
        {"Commander Sea Ghost", Paint(0.7f, 0.78f, 0.76f), Paint(0.3f, 0.34f, 0.34f),
         Paint(0.1f, 0.1f, 0.14f, 0.2f), Paint(0.32f, 0.42f, 0.42f, 0.2f), Paint(0.4f, 1.0f, 0.75f, 0.8f),
         Headgear::GhostHood},
    };
}

// The design's name becomes the model's name, from which the content pack derives the file name,
// so names must stay distinct.
Model BuildCommander(const CommanderDesign& design) {
    Model model{design.name, {}};
    AddBust(model, design);
    AddFace(model, design);
    AddHeadgear(model, design);
    return model;
}

}  // namespace Korvane::Bootstrap

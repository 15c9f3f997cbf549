/*
 * Paints a ship at any position, angle and length from a ShipPose. The exhaust glows go down
 * first. The hull is then rasterised by mapping each pixel of its bounding box back into ship
 * coordinates and finding the part polygon there; it is shaded into a separate layer, outlined and
 * drawn over the canvas. Running lights and nozzle glows are painted last, on top. Part shapes and
 * light positions are fixed tables in ship coordinates, so one function maps every size and
 * rotation.
 */
#include "world/ShipPainter.h"

#include "common/Noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One hull part: a polygon in ship coordinates (u from the nose 0 to the nozzles 1, v across the hull,
// negative = the lit top side), with its plate colour.
struct Part {
    // Flattened (u, v) pairs, one pair per vertex.
    std::vector<float> uv;
    Rgba colour;
    // A PartId; only the Drum value changes the shading (its ribs).
    int id;
};

enum PartId { Spine, Bridge, Drum, Vault, Shuttle, EngineBlock, NacelleTop, NacelleBottom, Nozzle, Antenna };

const std::vector<Part>& shipParts()
{
    static const Rgba hull = rgb(150, 160, 172);
    static const Rgba darkHull = rgb(92, 100, 114);
    static const Rgba accent = rgb(176, 120, 50);
    // List order is stacking order: partAt keeps the last polygon that contains a point, so later
    // entries cover earlier ones, e.g. the Spine lies under everything else.
    static const std::vector<Part> parts = {
        {{0.10f, -0.045f, 0.80f, -0.045f, 0.80f, 0.045f, 0.10f, 0.045f}, darkHull, Spine},
        {{0.30f, -0.175f, 0.52f, -0.175f, 0.54f, -0.13f, 0.54f, 0.13f, 0.52f, 0.175f, 0.30f, 0.175f, 0.28f, 0.13f,
          0.28f, -0.13f},
         hull, Drum},
        {{0.58f, -0.10f, 0.70f, -0.10f, 0.70f, 0.10f, 0.58f, 0.10f}, accent, Vault},
        {{0.0f, 0.01f, 0.05f, -0.05f, 0.16f, -0.085f, 0.24f, -0.07f, 0.24f, 0.07f, 0.16f, 0.085f, 0.05f, 0.06f},
         hull, Bridge},
        {{0.15f, -0.125f, 0.19f, -0.15f, 0.27f, -0.15f, 0.27f, -0.09f, 0.16f, -0.09f}, rgb(196, 200, 206), Shuttle},
        {{0.74f, -0.12f, 0.90f, -0.12f, 0.93f, -0.08f, 0.93f, 0.08f, 0.90f, 0.12f, 0.74f, 0.12f}, hull, EngineBlock},
        {{0.68f, -0.23f, 0.72f, -0.25f, 0.97f, -0.25f, 0.97f, -0.15f, 0.72f, -0.15f}, darkHull, NacelleTop},
        {{0.68f, 0.23f, 0.72f, 0.25f, 0.97f, 0.25f, 0.97f, 0.15f, 0.72f, 0.15f}, darkHull, NacelleBottom},
        {{0.93f, -0.06f, 1.0f, -0.08f, 1.0f, 0.08f, 0.93f, 0.06f}, rgb(70, 70, 80), Nozzle},
        {{0.72f, -0.15f, 0.76f, -0.15f, 0.76f, -0.12f, 0.72f, -0.12f}, darkHull, Antenna},
        {{0.72f, 0.15f, 0.76f, 0.15f, 0.76f, 0.12f, 0.72f, 0.12f}, darkHull, Antenna},
    };
    return parts;
}

bool insidePolygon(const std::vector<float>& uv, float u, float v)
{
    bool in = false;
    const size_t n = uv.size() / 2;
    // Even-odd crossing test: j starts at the last vertex so the closing edge is counted. The
    // first condition only admits edges spanning row v, which also keeps vj - vi from being zero
    // in the division. Each crossing to the right of u flips the result.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const float ui = uv[2 * i];
        const float vi = uv[2 * i + 1];
        const float uj = uv[2 * j];
        const float vj = uv[2 * j + 1];
        if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) {
            in = !in;
        }
    }
    return in;
}

// The topmost part at (u, v), or nullptr.
const Part* partAt(float u, float v)
{
    // Scanning every part and keeping the last hit is what makes later parts sit on top.
    const Part* hit = nullptr;
    for (const Part& p : shipParts()) {
        if (insidePolygon(p.uv, u, v)) {
            hit = &p;
        }
    }
    return hit;
}

// Windows and running lights, in ship coordinates.
struct Light {
    float u;
    float v;
    Rgba colour;
};

std::vector<Light> shipLights()
{
    std::vector<Light> lights;
    lights.push_back({0.055f, -0.01f, rgb(120, 230, 255)}); // bridge canopy
    lights.push_back({0.075f, -0.025f, rgb(150, 240, 255)});
    // Five mirrored pairs at v = ±0.06, at u = 0.315, 0.36, … 0.495, all inside the drum's
    // u-range.
    for (int i = 0; i < 5; ++i) { // cryo pod windows along the drum
        lights.push_back({0.315f + 0.045f * static_cast<float>(i), -0.06f, rgb(110, 255, 170)});
        lights.push_back({0.315f + 0.045f * static_cast<float>(i), 0.06f, rgb(110, 255, 170)});
    }
    lights.push_back({0.64f, 0.0f, rgb(255, 190, 90)}); // seed vault lamp
    lights.push_back({0.96f, -0.22f, rgb(255, 70, 60)}); // port and starboard beacons
    lights.push_back({0.96f, 0.22f, rgb(80, 255, 110)});
    return lights;
}
} // namespace

void paintShip(Canvas& canvas, const ShipPose& pose)
{
    // Both u and v are scaled by the length in pixels, so a v of 0.175 is 0.175·L pixels from the
    // centre line.
    const float L = pose.length;
    const float ca = std::cos(pose.angle);
    const float sa = std::sin(pose.angle);
    // Ship (u, v) → canvas: the nose points toward −x at angle 0.
    auto toCanvas = [&](float u, float v, float& x, float& y) {
        const float lx = (u - 0.5f) * L;
        const float ly = v * L;
        x = pose.centreX + lx * ca - ly * sa;
        y = pose.centreY + lx * sa + ly * ca;
    };
    auto toShip = [&](float x, float y, float& u, float& v) {
        const float dx = x - pose.centreX;
        const float dy = y - pose.centreY;
        u = (dx * ca + dy * sa) / L + 0.5f;
        v = (-dx * sa + dy * ca) / L;
    };

    // Fixed seeds give the same plates and scorch marks every time for the same pose.
    const Noise plates(77);
    const Noise scorch(91);

    // Exhaust first, so the nozzles sit over it.
    if (pose.flame > 0.f) {
        // Roughly two samples per pixel of flame length, and never fewer than 8: flame 0.5 at L =
        // 100 gives 100 steps.
        const int steps = std::max(8, static_cast<int>(pose.flame * L * 2.f));
        for (int i = 0; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float u = 1.0f + t * pose.flame;
            // The flame narrows to 15% of its width at the tail; flicker 0..1 scales it from 0.85
            // to 1.15.
            const float width = 0.065f * (1.f - t * 0.85f) * (0.85f + 0.3f * pose.flicker);
            float x = 0.f;
            float y = 0.f;
            toCanvas(u, 0.f, x, y);
            const Rgba core = mix(rgb(230, 250, 255), rgb(90, 170, 255), t);
            canvas.glow(x, y, std::max(1.6f, width * L * 1.6f), core, 1.f * (1.f - t));
            // A solid core keeps the flame readable over black space at small sizes.
            canvas.blend(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), withAlpha(core, 1.f - t * t));
            for (float side : {-1.f, 1.f}) { // the two nacelles burn too
                // Nacelle plumes come from v = ±0.2, the middle of the nacelles (0.15 to 0.25).
                toCanvas(u * 0.98f + 0.02f, side * 0.2f, x, y);
                canvas.glow(x, y, std::max(1.f, width * L), rgb(120, 190, 255), 0.5f * (1.f - t) * (1.f - t));
            }
        }
    }

    float minX = 1e9f;
    float minY = 1e9f;
    float maxX = -1e9f;
    float maxY = -1e9f;
    // The rotated corners of a box slightly larger than every part (u 0..1, v within ±0.25) give
    // the pixel range to scan.
    for (float u : {-0.05f, 1.05f}) {
        for (float v : {-0.3f, 0.3f}) {
            float x = 0.f;
            float y = 0.f;
            toCanvas(u, v, x, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // A separate layer lets the outline trace only the hull's pixels, not the exhaust already on
    // the canvas.
    Canvas hullLayer(canvas.width(), canvas.height());
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(canvas.height() - 1, static_cast<int>(maxY)); ++y) {
        for (int x = std::max(0, static_cast<int>(minX)); x <= std::min(canvas.width() - 1, static_cast<int>(maxX));
             ++x) {
            float u = 0.f;
            float v = 0.f;
            toShip(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
            const Part* part = partAt(u, v);
            if (part == nullptr) {
                continue;
            }
            if (pose.damage > 0.f) {
                const float hole = static_cast<float>(scorch.fractal(u * 30.0, v * 30.0, 4));
                // With damage 1, pixels whose noise falls below 0.55 are skipped, so the flame or
                // background shows through.
                if (hole < pose.damage * 0.55f) {
                    continue; // torn away
                }
            }
            // Light from the top: plates are bright above and dark below, with panel seams.
            float minV = 1.f;
            float maxV = -1.f;
            for (size_t i = 1; i < part->uv.size(); i += 2) {
                minV = std::min(minV, part->uv[i]);
                maxV = std::max(maxV, part->uv[i]);
            }
            // across is 0 on the part's own top edge and 1 on its bottom edge, so shade runs from
            // 1.18 down to 0.56, with +0.15 in the top 12%.
            const float across = (v - minV) / std::max(1e-3f, maxV - minV);
            float shade = 1.18f - 0.62f * across;
            if (across < 0.12f) {
                shade += 0.15f; // a highlight along the top edge
            }
            // Plates: small ships get a few broad plates, big pictures fine plates with seams between them.
            const bool large = L >= 60.f;
            const float plateU = large ? 56.f : 28.f;
            const float plateV = large ? 28.f : 14.f;
            // Flooring gives one noise value per plate cell, so each plate keeps a single tone.
            const float panel = static_cast<float>(plates.value(std::floor(u * plateU), std::floor(v * plateV)));
            shade *= (large ? 0.95f : 0.9f) + (large ? 0.1f : 0.18f) * panel;
            if (large) {
                const float pixelU = 1.f / L;
                // pixelU·plateU is one pixel measured in plate cells, so a seam is about 0.9 pixel
                // wide at any length. Adding 1 keeps v positive, since fmod of a negative number
                // would stay negative and mark every pixel as seam.
                const bool seamU = std::fmod(u * plateU, 1.f) < pixelU * plateU * 0.9f;
                const bool seamV = std::fmod((v + 1.f) * plateV, 1.f) < pixelU * plateV * 0.9f;
                if (seamU || seamV) {
                    shade *= 0.78f;
                }
                // Ribs repeat every 1/90 of the length, about one pixel wide.
                if (part->id == Drum && std::fmod(u * 90.f, 1.f) < pixelU * 90.f) {
                    shade *= 0.85f; // ribs of the cryo drum
                }
            }
            Rgba c = scaled(part->colour, shade);
            if (pose.damage > 0.f) {
                // A different scale and offset from the holes makes scorch marks fall elsewhere;
                // scorched plates keep 45% of their brightness.
                const float burn = static_cast<float>(scorch.fractal(u * 16.0 + 4.0, v * 16.0, 4));
                if (burn < pose.damage * 0.8f) {
                    c = scaled(c, 0.45f);
                }
            }
            c.a = 1.f;
            hullLayer.at(x, y) = c;
        }
    }
    hullLayer.outline(rgb(12, 14, 22), 0.5f);
    canvas.draw(hullLayer, 0, 0);

    if (pose.lights > 0.f) {
        // size is 1 at L = 60. Below 1.2 (L < 72) each light is a single pixel; above, a dot with
        // a halo.
        const float size = L / 60.f;
        for (const Light& l : shipLights()) {
            float x = 0.f;
            float y = 0.f;
            toCanvas(l.u, l.v, x, y);
            const int px = static_cast<int>(std::floor(x));
            const int py = static_cast<int>(std::floor(y));
            if (size < 1.2f) {
                canvas.blend(px, py, withAlpha(l.colour, pose.lights));
            } else {
                canvas.fillCircle(x, y, size * 0.8f, withAlpha(l.colour, pose.lights));
                canvas.glow(x, y, size * 3.f, l.colour, 0.35f * pose.lights);
            }
        }
    }
    if (pose.flame > 0.f) {
        // Glows at the main nozzle (v = 0) and both nacelles, drawn after the hull so they cover
        // the nozzle plates.
        for (float side : {-0.2f, 0.f, 0.2f}) {
            float x = 0.f;
            float y = 0.f;
            toCanvas(1.0f, side, x, y);
            canvas.glow(x, y, std::max(2.f, L * 0.06f), rgb(200, 235, 255), 0.9f);
        }
    }
}

/*
 * Renders a shaded, textured sphere onto a Canvas with pixel-art lighting. For each pixel inside
 * the disc, paintPlanet works out the sphere normal, turns it into longitude and latitude, and
 * asks sampleSurface for an albedo, emission and cloud cover. sampleSurface chooses a recipe by
 * Surface kind from three noises seeded by PlanetLook::seed. Lighting is Lambert shading quantised
 * into six steps with a Bayer dither, followed by clouds, an atmospheric rim, emission and night
 * lights. Pixels just outside the disc get an atmosphere halo. Rings are drawn in two passes, the
 * far half before the disc and the near half after it.
 */
#include "world/PlanetPainter.h"

#include "common/Noise.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265f;

// Callers pass e0 < e1. Example: smoothstep(0.3, 0.6, 0.45) gives t 0.5, which returns 0.5.
float smoothstep(float e0, float e1, float x)
{
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// 4 × 4 ordered dither threshold in [0, 1): light bands break into pixel-art steps instead of gradients.
float bayer(int x, int y)
{
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The 16 entries are 0..15, each used once, so the result runs from 1/32 to 31/32. The & 3
    // mask keeps the index in 0..3 even for the negative coordinates paintPlanet can pass.
    return (static_cast<float>(m[y & 3][x & 3]) + 0.5f) / 16.f;
}

// emission.a is used as the strength of the self-light. Zero means the surface gives off none.
struct SurfaceSample {
    Rgba albedo;
    Rgba emission{0.f, 0.f, 0.f, 0.f}; // light the surface gives off itself (lava, fires)
    float cloud = 0.f;
};

struct SurfaceNoises {
    Noise a;
    Noise b;
    Noise c;
    // The three noises get different seeds derived from the one seed, so base, detail and extra
    // patterns do not line up. The unsigned arithmetic wraps instead of overflowing.
    explicit SurfaceNoises(std::uint32_t seed) : a(seed), b(seed * 7u + 11u), c(seed * 13u + 5u) {}
};

SurfaceSample sampleSurface(const PlanetLook& p, const SurfaceNoises& n, float lon, float lat, float nx, float ny)
{
    // lon from paintPlanet spans about π, so u spans 2k. With featureScale 4, u runs from about 46
    // to 54 before rotation. The +50 keeps u and v positive, which the fmod tests below rely on.
    const double k = p.featureScale;
    const double u = lon * k / Pi * 2.0 + 50.0;
    const double v = lat * k / Pi * 2.0 + 50.0;
    const float base = static_cast<float>(n.a.fractal(u, v, 5, 0.55));
    const float detail = static_cast<float>(n.b.fractal(u * 2.3, v * 2.3, 4, 0.5));
    const float extra = static_cast<float>(n.c.fractal(u * 0.8 + 9.0, v * 0.8, 3, 0.5));
    SurfaceSample s;
    switch (p.surface) {
    case Surface::Rocky: {
        s.albedo = mix(p.low, p.mid, smoothstep(0.3f, 0.6f, base));
        s.albedo = mix(s.albedo, p.high, smoothstep(0.6f, 0.8f, detail) * 0.7f);
        // Craters: rings where a second noise crosses a level.
        const float crater = static_cast<float>(n.c.value(u * 3.0, v * 3.0));
        // Between 0.78 and 0.84 the surface is brightened as a rim; above 0.84 it is darkened as a
        // crater floor.
        if (crater > 0.78f) {
            s.albedo = scaled(s.albedo, crater > 0.84f ? 0.7f : 1.2f);
        }
        break;
    }
    case Surface::Ice: {
        s.albedo = mix(p.mid, p.high, smoothstep(0.35f, 0.65f, base));
        const float crack = std::abs(detail - 0.5f);
        // Cracks are where detail comes within 0.035 of 0.5, which gives thin lines in the low
        // colour.
        if (crack < 0.035f) {
            s.albedo = p.low;
        }
        break;
    }
    case Surface::Bands: {
        const float warp = (base - 0.5f) * 0.9f;
        // Frequency 11 over a latitude range of π gives about five and a half bands. base warps
        // them and extra shifts their phase, so the bands wobble.
        const float band = 0.5f + 0.5f * std::sin((lat + warp * 0.35f) * 11.f + extra * 3.f);
        s.albedo = mix(p.low, p.mid, smoothstep(0.2f, 0.5f, band));
        s.albedo = mix(s.albedo, p.high, smoothstep(0.65f, 0.95f, band) * 0.8f);
        // One great storm in the southern belt.
        const float dx = (lon - 0.3f) * 1.6f;
        const float dy = (lat - 0.32f) * 4.f;
        if (dx * dx + dy * dy < 0.09f) {
            s.albedo = mix(s.albedo, mix(p.high, rgb(255, 255, 255), 0.3f), 0.7f);
        }
        break;
    }
    case Surface::Lava: {
        s.albedo = mix(p.low, p.mid, smoothstep(0.4f, 0.7f, base));
        const float vein = std::abs(detail - 0.5f);
        // Veins within 0.05 of detail 0.5 glow strongest, turning yellow at their centre line. Low
        // basins (base < 0.38) glow more weakly at 0.55.
        if (vein < 0.05f) {
            s.emission = mix(p.high, rgb(255, 240, 150), 1.f - vein / 0.05f);
            s.emission.a = 0.9f;
        } else if (base < 0.38f) {
            s.emission = p.high;
            s.emission.a = 0.55f;
        }
        break;
    }
    case Surface::Ocean: {
        // The narrow 0.6–0.64 step gives a sharp coastline instead of a blurred one.
        const float land = smoothstep(0.6f, 0.64f, base);
        s.albedo = mix(mix(p.low, p.mid, smoothstep(0.2f, 0.6f, base)), p.high, land);
        s.cloud = smoothstep(0.55f, 0.75f, detail) * 0.85f;
        break;
    }
    case Surface::Desert: {
        const float dune = 0.5f + 0.5f * std::sin(static_cast<float>(u) * 9.f + detail * 6.f);
        s.albedo = mix(p.mid, p.high, dune * 0.5f + smoothstep(0.5f, 0.8f, base) * 0.5f);
        if (base < 0.34f) {
            s.albedo = p.low;
        }
        break;
    }
    case Surface::Jungle: {
        const float land = smoothstep(0.45f, 0.5f, base);
        s.albedo = mix(p.low, mix(p.mid, p.high, smoothstep(0.5f, 0.8f, detail)), land);
        s.cloud = smoothstep(0.58f, 0.78f, extra) * 0.8f;
        break;
    }
    case Surface::Swamp: {
        s.albedo = mix(p.low, p.mid, smoothstep(0.35f, 0.65f, base));
        s.albedo = mix(s.albedo, p.high, smoothstep(0.62f, 0.75f, detail) * 0.6f);
        s.cloud = smoothstep(0.55f, 0.85f, extra) * 0.55f;
        break;
    }
    case Surface::Crystal: {
        // Facets: quantised noise gives flat plates with sharp borders.
        const float facet = std::floor(base * 7.f) / 7.f;
        s.albedo = mix(p.low, p.high, facet);
        if (std::fmod(detail * 9.f, 1.f) < 0.08f) {
            s.albedo = mix(s.albedo, rgb(255, 255, 255), 0.6f);
        }
        break;
    }
    case Surface::Dying: {
        const float land = smoothstep(0.5f, 0.54f, base);
        const Rgba sea = mix(rgb(28, 40, 54), rgb(46, 58, 70), detail);
        const Rgba ground = mix(rgb(74, 54, 40), rgb(112, 84, 58), detail);
        s.albedo = mix(sea, ground, land);
        const float spark = static_cast<float>(n.a.value(u * 9.0, v * 9.0));
        // Embers only appear on land (land > 0.5) where two independent noises both exceed their
        // thresholds.
        if (land > 0.5f && extra > 0.55f && spark > 0.72f) {
            s.emission = mix(rgb(255, 90, 30), rgb(255, 200, 90), smoothstep(0.72f, 0.9f, spark));
            s.emission.a = 0.85f;
        }
        s.cloud = smoothstep(0.6f, 0.8f, static_cast<float>(n.c.fractal(u * 1.7, v * 1.7, 4))) * 0.6f;
        break;
    }
    case Surface::Twilight: {
        // The day side faces the light; the living band lies along the terminator.
        const float day = nx * p.lightX + ny * p.lightY;
        const Rgba burnt = mix(rgb(150, 70, 40), rgb(220, 140, 80), detail);
        const Rgba living = mix(rgb(40, 110, 60), rgb(90, 150, 70), base);
        const Rgba frozen = mix(rgb(150, 170, 200), rgb(220, 230, 245), detail);
        if (day > 0.35f + (base - 0.5f) * 0.3f) {
            s.albedo = burnt;
        } else if (day > -0.05f + (detail - 0.5f) * 0.25f) {
            s.albedo = living;
        } else {
            s.albedo = frozen;
        }
        s.cloud = smoothstep(0.65f, 0.8f, extra) * 0.5f;
        break;
    }
    case Surface::Ruin: {
        s.albedo = mix(p.low, p.mid, smoothstep(0.3f, 0.7f, base));
        // Grid lines where the fractional part of u × 6 or v × 6 is below 0.18. They only show on
        // high ground (base > 0.55), like ruined blocks.
        const float grid = (std::fmod(static_cast<float>(u) * 6.f, 1.f) < 0.18f ||
                            std::fmod(static_cast<float>(v) * 6.f, 1.f) < 0.18f)
                               ? 1.f
                               : 0.f;
        if (base > 0.55f && grid > 0.f) {
            s.albedo = mix(s.albedo, p.high, 0.6f);
        }
        break;
    }
    }
    return s;
}
} // namespace

void paintPlanet(Canvas& canvas, float cx, float cy, float r, const PlanetLook& p)
{
    const SurfaceNoises noises(p.seed);
    float lx = p.lightX;
    float ly = p.lightY;
    // lz is chosen so the vector is close to unit length. The 0.05 floor keeps it at least about
    // 0.22 when lightX and lightY are large. Example: (−0.75, −0.55) gives lz ≈ 0.367 and length
    // 1. The division then normalises any case the floor changed.
    float lz = std::sqrt(std::max(0.05f, 1.f - lx * lx - ly * ly));
    const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= len;
    ly /= len;
    lz /= len;
    const float ca = std::cos(p.ringAngle);
    const float sa = std::sin(p.ringAngle);

    auto ringAt = [&](int x, int y, bool front) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        const float dy = static_cast<float>(y) + 0.5f - cy;
        const float rx = dx * ca + dy * sa;
        // The pixel is rotated by ringAngle and squashed by ringTilt, and its distance is measured
        // in planet radii. The ry sign decides whether the pixel is on the near or far half.
        const float ry = (-dx * sa + dy * ca) / p.ringTilt;
        const float d = std::sqrt(rx * rx + ry * ry) / r;
        if (d < p.ringInner || d > p.ringOuter) {
            return;
        }
        if ((ry > 0.f) != front) {
            return;
        }
        const float band = static_cast<float>(noises.b.value(d * 9.0, 3.0));
        Rgba c = mix(scaled(p.ringColour, 0.55f), p.ringColour, band);
        // Rings are densest in the middle of their width and thin out toward both edges.
        const float edge = (d - p.ringInner) / (p.ringOuter - p.ringInner);
        // Alpha runs from 0.55 at both edges to 0.95 at the middle of the width.
        c.a = 0.55f + 0.4f * std::sin(edge * Pi);
        canvas.blend(x, y, c);
    };

    // Bounds reach ringOuter radii when there is a ring, otherwise 1.2 radii. Vertically they
    // reach 1.25 radii, enough for the halo, which ends at 1.16. Example: r 10 with ringOuter 1.7
    // at centre 18.5 gives x from 0 to 37.
    const int x0 = static_cast<int>(std::floor(cx - r * (p.ring ? p.ringOuter : 1.2f))) - 1;
    const int x1 = static_cast<int>(std::ceil(cx + r * (p.ring ? p.ringOuter : 1.2f))) + 1;
    const int y0 = static_cast<int>(std::floor(cy - r * 1.25f)) - 1;
    const int y1 = static_cast<int>(std::ceil(cy + r * 1.25f)) + 1;

    if (p.ring) {
        // The ring loops add r rows above and below the disc bounds.
        for (int y = y0 - static_cast<int>(r); y <= y1 + static_cast<int>(r); ++y) {
            for (int x = x0; x <= x1; ++x) {
                ringAt(x, y, false);
            }
        }
    }

    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float nx = (static_cast<float>(x) + 0.5f - cx) / r;
            const float ny = (static_cast<float>(y) + 0.5f - cy) / r;
            const float d2 = nx * nx + ny * ny;
            if (d2 > 1.f) {
                // Atmosphere halo, lit on the sunny side only.
                if (p.atmosphereStrength > 0.f) {
                    const float d = std::sqrt(d2);
                    // The halo falls from 1 at the limb to 0 at 1.16 radii and is squared for a
                    // soft edge. lit is the cosine between the radial direction and the light in
                    // the screen plane, × 0.8 + 0.45, clamped to 0–1.
                    const float halo = 1.f - (d - 1.f) / 0.16f;
                    if (halo > 0.f) {
                        const float lit = std::clamp((nx * lx + ny * ly) / d * 0.8f + 0.45f, 0.f, 1.f);
                        canvas.addLight(x, y, p.atmosphere, halo * halo * lit * p.atmosphereStrength * 0.8f);
                    }
                }
                continue;
            }
            const float nz = std::sqrt(1.f - d2);
            // atan2(nx, nz) with nz ≥ 0 spans −π/2 to π/2. Adding rotation turns the texture
            // without moving the lighting.
            const float lon = std::atan2(nx, nz) + p.rotation;
            const float lat = std::asin(std::clamp(ny, -1.f, 1.f));
            SurfaceSample s = sampleSurface(p, noises, lon, lat, nx, ny);
            const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
            float light = p.ambient + (1.f - p.ambient) * diffuse;
            // Quantise the light into bands with an ordered dither: the pixel-art look of the planets.
            const float steps = 6.f;
            // With dither 1, a light of 0.55 gives 3.3 + bayer. Thresholds above 0.7 push the
            // floor to 4, so pixels mix steps 0.5 and 0.667 in a fixed pattern. The clamp keeps
            // the night side at ambient at least.
            light = std::floor(light * steps + bayer(x, y) * p.dither) / steps;
            light = std::clamp(light, p.ambient, 1.05f);
            Rgba c = scaled(s.albedo, light);
            if (s.cloud > 0.f) {
                c = mix(c, scaled(rgb(235, 238, 245), light), s.cloud);
            }
            if (p.atmosphereStrength > 0.f) {
                // (1 − nz)² grows toward the limb, where nz → 0. It is capped at 0.7 so the
                // surface still shows.
                const float fresnel = std::pow(1.f - nz, 2.f) * p.atmosphereStrength;
                c = mix(c, scaled(p.atmosphere, std::max(light, 0.15f)), std::min(0.7f, fresnel));
            }
            if (s.emission.a > 0.f) {
                const float dark = 1.f - std::min(1.f, light * 1.2f);
                const float dayShare = p.surface == Surface::Dying ? 0.15f : 0.55f; // fires show at night
                // Emission shows more as light drops. Example: lava vein a 0.9 at light 0.5 gives
                // dark 0.4 and weight 0.9 × (0.55 + 0.45 × 0.4) ≈ 0.66. Dying worlds show only 15
                // % of their fires by day.
                c = mix(c, s.emission, s.emission.a * (dayShare + (1.f - dayShare) * dark));
            }
            if (p.nightLights && light < 0.25f) {
                const float city = static_cast<float>(noises.c.value(lon * 40.0, lat * 40.0));
                if (city > 0.8f) {
                    c = mix(c, p.nightLightColour, 0.8f);
                }
            }
            // Disc pixels are made opaque so they fully cover the far ring half drawn before them.
            c.a = 1.f;
            canvas.blend(x, y, c);
        }
    }

    if (p.ring) {
        for (int y = y0 - static_cast<int>(r); y <= y1 + static_cast<int>(r); ++y) {
            for (int x = x0; x <= x1; ++x) {
                ringAt(x, y, true);
            }
        }
    }
}

#version 110
// Fog of war, fragment stage: opaque fog where the map is unexplored, clear where the ship has
// been, and between them a soft edge broken up by the edge mask so the fog frays like smoke
// rather than ending in a straight line.

uniform sampler2D EdgeMask;   // grey noise, tiled; sampled one texel per design unit
uniform sampler2D Unexplored; // the colour of the fog itself, tiled

varying vec2 mapPosition;
varying float unexplored;

void main()
{
    // 0 at the edge of what the ship has seen (red 0.2), 1 deep in the fog (red 1.0).
    float depth = clamp((unexplored - 0.2) / 0.8, 0.0, 1.0);

    // Each spot of the map gets its own threshold from the mask, so the fog line wanders.
    float grain = texture2D(EdgeMask, mapPosition / 16.0).r;
    float threshold = mix(0.15, 0.75, grain);
    float alpha = smoothstep(threshold - 0.12, threshold + 0.12, depth);

    vec3 fog = texture2D(Unexplored, mapPosition / 32.0).rgb;
    // A faint cold glow along the fraying edge, brightest where the fog is half there.
    float rim = 4.0 * alpha * (1.0 - alpha);
    fog += vec3(0.04, 0.10, 0.16) * rim;

    gl_FragColor = vec4(fog, alpha);
}

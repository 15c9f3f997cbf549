#version 110
// Draws the destination marker and the planet markers over the fog. The sprite's own texture is
// bound to unit 0, which an unset sampler reads. Markers near the ship shine a little brighter
// and those far away dim slightly, as if the ship's sensors saw them more clearly up close.

uniform sampler2D spriteTexture;
uniform vec2 shipPos; // the ship in window pixels, from the bottom-left corner

void main()
{
    vec4 pixel = texture2D(spriteTexture, gl_TexCoord[0].xy) * gl_Color;
    float distanceToShip = distance(gl_FragCoord.xy, shipPos);
    float nearness = 1.0 - smoothstep(30.0, 700.0, distanceToShip);
    float light = mix(0.8, 1.2, nearness);
    gl_FragColor = vec4(min(pixel.rgb * light, vec3(1.0)), pixel.a);
}

#version 110
// Fog of war, vertex stage. Vertex positions are design units of the map; only the red channel of
// the vertex colour means anything (1.0 unexplored, 0.2 and below explored), its alpha is always 0.

varying vec2 mapPosition;
varying float unexplored;

void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    mapPosition = gl_Vertex.xy;
    unexplored = gl_Color.r;
}

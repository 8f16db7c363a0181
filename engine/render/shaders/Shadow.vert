#version 300 es
// Blob shadows: one quad per caster lying on the ground plane, sized by the caster's footprint.
precision highp float;

layout(location = 0) in vec2 aCorner;    // -1..1
layout(location = 1) in vec4 aShadow;    // centre x, centre z, radius x, radius z
layout(location = 2) in float aOpacity;

uniform mat4 uViewProjection;
uniform float uPlaneHeight;

out vec2 vLocal;
out float vOpacity;

void main() {
    vLocal = aCorner;
    vOpacity = aOpacity;
    vec3 position = vec3(aShadow.x + aCorner.x * aShadow.z, uPlaneHeight, aShadow.y + aCorner.y * aShadow.w);
    gl_Position = uViewProjection * vec4(position, 1.0);
}

#version 300 es
// A dark disc whose edge fades out, which reads as a soft contact shadow.
precision mediump float;

in vec2 vLocal;
in float vOpacity;

uniform vec3 uShadowColor;
uniform float uSoftness;   // the fraction of the radius that fades

out vec4 fragColor;

void main() {
    float distanceFromCentre = length(vLocal);
    float coverage = 1.0 - smoothstep(1.0 - uSoftness, 1.0, distanceFromCentre);
    fragColor = vec4(uShadowColor, vOpacity * coverage);
}

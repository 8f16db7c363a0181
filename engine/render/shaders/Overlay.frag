#version 300 es
// Tinted texture; while a mask shape is drawn, see-through texels are dropped so they leave the
// stencil untouched and a rounded texture cuts a rounded hole.
precision mediump float;

in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform float uAlphaCutoff;

out vec4 fragColor;

void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    if (color.a < uAlphaCutoff) discard;
    fragColor = color;
}

#version 300 es
// One directional light and a sky-to-ground ambient, plus the emission that flashes add.
precision mediump float;

in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;

uniform vec3 uLightDirection;   // unit, the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;

out vec4 fragColor;

void main() {
    vec3 normal = normalize(vNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + vEmission;
    fragColor = vec4(lit, vColor.a);
}

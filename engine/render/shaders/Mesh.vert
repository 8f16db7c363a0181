#version 300 es
// Lit meshes, drawn instanced: each instance brings its world matrix and colours.
precision highp float;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;

uniform mat4 uViewProjection;

out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;

void main() {
    mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    mat3 linear = mat3(world);
    // The cofactor matrix is the inverse transpose times the determinant: it keeps normals
    // perpendicular under non-uniform scale without an inverse per vertex.
    mat3 cofactor = mat3(cross(linear[1], linear[2]), cross(linear[2], linear[0]), cross(linear[0], linear[1]));
    float handedness = dot(linear[0], cofactor[0]) < 0.0 ? -1.0 : 1.0;
    // Normalised here in full precision: a large stretch makes the cofactor normal long enough to
    // overflow the fragment shader's medium precision.
    vNormal = normalize(cofactor * aNormal) * handedness;
    vColor = aColor;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * (world * vec4(aPosition, 1.0));
}

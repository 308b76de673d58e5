#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;

layout(location = 0) out vec2 uv;
layout(location = 1) out vec4 tint;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    float opacity;
};

void main()
{
    uv = vertexUv;
    tint = vertexColor * opacity;
    gl_Position = matrix * position;
}

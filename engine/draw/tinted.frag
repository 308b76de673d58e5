#version 440

layout(location = 0) in vec2 uv;
layout(location = 1) in vec4 tint;

layout(location = 0) out vec4 color;

layout(binding = 1) uniform sampler2D picture;

void main()
{
    color = texture(picture, uv) * tint;
}

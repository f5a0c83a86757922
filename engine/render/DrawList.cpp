#include "engine/render/DrawList.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void DrawList::Begin(const Camera& camera, int width, int height) {
  position_ = camera.transform().position();
  inverseRotation_ = glm::inverse(camera.transform().rotation());
  tanHalf_ = std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad);
  orthoSize_ = camera.orthographicSize;
  orthographic_ = camera.orthographic;
  near_ = camera.nearClipPlane;
  far_ = camera.farClipPlane;
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
}

float DrawList::Depth(Vector3 world) const { return (inverseRotation_ * (world - position_)).z; }

void DrawList::AddTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const Vector2 (&uvs)[3]) {
  Vector3 view[3];
  bool allFar = true;
  for (int i = 0; i < 3; ++i) {
    view[i] = inverseRotation_ * (world[i] - position_);
    if (view[i].z < near_) return;
    if (view[i].z <= far_) allFar = false;
  }
  if (allFar) return;
  int base = static_cast<int>(vertices.size());
  float aspect = width_ / height_;
  for (int i = 0; i < 3; ++i) {
    float halfH = orthographic_ ? orthoSize_ : view[i].z * tanHalf_;
    float halfW = halfH * aspect;
    float vx = 0.5f + 0.5f * view[i].x / halfW;
    float vy = 0.5f + 0.5f * view[i].y / halfH;
    vertices.push_back({{vx * width_, (1.f - vy) * height_}, colors[i], uvs[i]});
    indices.push_back(base + i);
  }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/polygon.h"
#include "engine/scene/component.h"

namespace Engine {

class Node;

// A 2D hit shape on a node. It takes part in queries while it is enabled on an active node,
// on its node's layer. Shapes are given in the node's local space and follow its transform.
class Collider2D : public Component {
  public:
    enum class Kind { Circle, Box, Polygon };
    ~Collider2D() override;

    Kind GetKind() const { return m_kind; }
    // Triggers are skipped by queries that ask to ignore them.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool _trigger) { m_isTrigger = _trigger; }
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 _offset) { m_offset = _offset; }
    int Layer() const;

    // Whether the world point lies in the shape (boundary included).
    virtual bool OverlapPoint(Vector2 _world) const = 0;

  protected:
    explicit Collider2D(Kind _kind) : m_kind(_kind) {}
    void OnCreate() override;
    void OnDestroy() override;

  private:
    Kind m_kind;
    bool m_isTrigger = false;
    Vector2 m_offset;
    bool m_registered = false;
};

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() : Collider2D(Kind::Circle) {}
    float Radius() const { return m_radius; }
    void SetRadius(float _radius) { m_radius = _radius; }

    // The circle in world space; a non-uniform scale takes the larger axis.
    Vector2 WorldCenter() const;
    float WorldRadius() const;
    bool OverlapPoint(Vector2 _world) const override;

  private:
    float m_radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() : Collider2D(Kind::Box) {}
    Vector2 Size() const { return m_size; }
    void SetSize(Vector2 _size) { m_size = _size; }

    // The four corners in world space, counter-clockwise in local space.
    std::array<Vector2, 4> WorldCorners() const;
    bool OverlapPoint(Vector2 _world) const override;

  private:
    Vector2 m_size{1.0f, 1.0f};
};

// One or more closed paths, filled by the even-odd rule (a path inside another is a hole).
class PolygonCollider2D : public Collider2D {
  public:
    PolygonCollider2D() : Collider2D(Kind::Polygon) {}

    int PathCount() const { return static_cast<int>(m_paths.size()); }
    const OutlinePath& GetPath(int _index) const { return m_paths[_index]; }
    const OutlinePaths& GetPaths() const { return m_paths; }
    void SetPath(int _index, OutlinePath _points);
    void SetPaths(OutlinePaths _paths);
    int TotalPointCount() const;

    // The paths in world space, refreshed only when the node moved or the paths changed, so
    // repeated queries do not allocate.
    const OutlinePaths& WorldPaths() const;
    bool OverlapPoint(Vector2 _world) const override;

  private:
    OutlinePaths m_paths;
    mutable OutlinePaths m_world;
    mutable Transform2D m_worldFrom;
    mutable bool m_worldValid = false;
};

}  // namespace Engine

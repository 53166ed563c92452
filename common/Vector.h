#pragma once

/// A position or velocity in the world: X to the right, Y downwards, in virtual pixels
/// (or virtual pixels per second).
class Vector
{
public:
    Vector() = default;
    Vector(double x, double y) : x(x), y(y) {}
    virtual ~Vector() = default;

    Vector(const Vector&) = default;
    Vector& operator=(const Vector&) = default;

    double X() const { return x; }
    double Y() const { return y; }
    void SetX(double value) { x = value; }
    void SetY(double value) { y = value; }

    Vector operator*(double scalar) const { return {x * scalar, y * scalar}; }
    Vector operator+(const Vector& other) const { return {x + other.x, y + other.y}; }

private:
    double x = 0;
    double y = 0;
};

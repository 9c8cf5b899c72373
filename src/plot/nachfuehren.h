// Linear interpolation for a curve that crosses a limit.
#pragma once

namespace umbrix {

/// Moves the point (p, q) along its line towards (c, b) until q reaches the limit a: p becomes
/// c + (p - c)/(q - b)*(a - b) and q becomes a. When |q - b| <= 1e-5 the line is taken as parallel
/// to the limit and p becomes c.
void Nachfuehren(double& p, double& q, double a, double b, double c);

} // namespace umbrix

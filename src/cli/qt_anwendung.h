// The Qt application object the picture outputs need for their fonts.
#pragma once

#include <memory>

#include <QGuiApplication>

namespace umbrix {

/// A GUI application object when none exists yet (nothing otherwise); without a display the offscreen
/// platform serves.
std::unique_ptr<QGuiApplication> QtAnwendung();

} // namespace umbrix

// Between the layer's texts, keys and pictures and Qt's.
#pragma once

#include <QCursor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/ui/input.h"

class QKeyEvent;

namespace platform {

QString ToQt(std::string_view gbk);
std::string FromQt(const QString& text);

inline QRect ToQt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline Rect FromQt(const QRect& rect) {
    return Rect::At({rect.x(), rect.y()}, {rect.width(), rect.height()});
}
inline Point FromQt(QPoint point) {
    return {point.x(), point.y()};
}

// The layer's screen is the primary one; this is where it lies among all of them.
Point ScreenOrigin();

// Looks at the pixels of a 32-bit bitmap without copying them.
QImage ViewInQt(const Bitmap& bitmap);

// Enlarged by whole pixels for a dense screen.
QCursor ToQt(const Cursor& cursor, int scale);

// 0 for a key that has no code.
int VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform

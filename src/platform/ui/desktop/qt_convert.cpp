#include "platform/ui/desktop/qt_convert.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <span>

#include "platform/text/gbk.h"

namespace platform {
namespace {

struct KeyRow {
    int qt;
    int virtualKey;
};

constexpr KeyRow kKeypadKeys[] = {
    {'*', VK_MULTIPLY}, {'+', VK_ADD},     {'-', VK_SUBTRACT},
    {'.', VK_DECIMAL},  {',', VK_DECIMAL}, {'/', VK_DIVIDE},
};

// Qt names a key by the character that it types, so shifted characters lead back to their keys.
// clang-format off
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},      {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},      {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},       {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},        {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},        {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},    {Qt::Key_Super_L, VK_LWIN},     {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},  {Qt::Key_ScrollLock, VK_SCROLL},
    {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'},
    {'^', '6'}, {'&', '7'}, {'*', '8'}, {'(', '9'}, {')', '0'},
    {';', VK_SEMICOLON},    {':', VK_SEMICOLON},    {'=', VK_EQUALS},        {'+', VK_EQUALS},
    {',', VK_COMMA},        {'<', VK_COMMA},        {'-', VK_MINUS},         {'_', VK_MINUS},
    {'.', VK_PERIOD},       {'>', VK_PERIOD},       {'/', VK_SLASH},         {'?', VK_SLASH},
    {'`', VK_BACKQUOTE},    {'~', VK_BACKQUOTE},    {'\\', VK_BACKSLASH},    {'|', VK_BACKSLASH},
    {'[', VK_OPEN_BRACKET}, {'{', VK_OPEN_BRACKET}, {']', VK_CLOSE_BRACKET}, {'}', VK_CLOSE_BRACKET},
    {'\'', VK_QUOTE},       {'"', VK_QUOTE},
};
// clang-format on

int LookUp(std::span<const KeyRow> rows, int key) {
    const auto found = std::ranges::find(rows, key, &KeyRow::qt);
    return found == rows.end() ? 0 : found->virtualKey;
}

}  // namespace

QString ToQt(std::string_view gbk) {
    return QString::fromStdString(GbkToUtf8(gbk));
}

std::string FromQt(const QString& text) {
    return Utf8ToGbk(text.toStdString());
}

Point ScreenOrigin() {
    return FromQt(QGuiApplication::primaryScreen()->geometry().topLeft());
}

QImage ViewInQt(const Bitmap& bitmap) {
    return {bitmap.Bytes().data(), bitmap.Width(), bitmap.Height(), static_cast<qsizetype>(bitmap.Stride()),
            QImage::Format_RGB32};
}

QCursor ToQt(const Cursor& cursor, int scale) {
    if (!cursor) return Qt::ArrowCursor;
    QImage image(cursor->image.Width(), cursor->image.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool clear = cursor->mask.Pixel({x, y}) == kWhite;
            image.setPixelColor(x, y, clear ? Qt::transparent : QColor(cursor->image.Pixel({x, y}).Rgb()));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image.scaled(image.size() * scale));
    pixmap.setDevicePixelRatio(scale);
    // X11 is handed the hot spot as it is, and counts the screen's own pixels.
    const int hotScale = QGuiApplication::platformName() == "xcb" ? scale : 1;
    return QCursor(pixmap, WrapMul(cursor->hotSpot.x, hotScale), WrapMul(cursor->hotSpot.y, hotScale));
}

int VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool digit = key >= '0' && key <= '9';
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (digit) return VK_NUMPAD0 + key - '0';
        if (const int virtualKey = LookUp(kKeypadKeys, key)) return virtualKey;
    }
    if (digit || (key >= 'A' && key <= 'Z')) return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + key - Qt::Key_F1;
    return LookUp(kKeys, key);
}

}  // namespace platform

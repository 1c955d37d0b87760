// The help's picture of the main window with its parts marked by number.
// The build draws it from the real window (tools/help_picture.cpp), once
// for each language, so that it shows the window as it is; the help lists
// what each number stands for.
#pragma once

#include <QImage>
#include <QString>
#include <array>

class QWidget;

namespace quorvale {

struct WindowPart {
    const char* Controls; // object names, blank-separated: one mark around all of them
    const char* Text;     // what the help says of the part
};

// Numbered from 1 in this order.
extern const std::array<WindowPart, 12> WindowParts;

// The window as it shows now, with each part framed and numbered.
QImage MarkedWindowPicture(QWidget& window);

// Where the picture for a language ("" or "en" for English) is shipped.
QString HelpPictureFile(const QString& language);

} // namespace quorvale

// The floor for start-up time and memory: a Qt Widgets program that shows
// one empty window with the main window's client size, and nothing else.
// Two diagnostic builds of the same file tell where Quorvale's extra time
// goes: BARE_WITH_TEXT draws one line of text (so fonts get loaded), and
// bare_window_libs is linked against everything Quorvale links.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#ifndef BARE_TITLE
#define BARE_TITLE "Bare"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(BARE_TITLE));
    window.resize(640, 453);
#ifdef BARE_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Generate a new problem"), &window);
    label->move(248, 384);
#endif
    window.show();
    return QApplication::exec();
}

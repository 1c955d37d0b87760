// The notes the record shows ("Set finished: 9.5 of 10", "Level: Starter
// ..."): part of the main window, inside it, over none of its controls,
// whole in every language, at the designed size, zoomed and maximised.
#include "Fonts.h"
#include "LevelNames.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "QuietNote.h"
#include "TempProgramFolder.h"
#include "TextFit.h"
#include "Translations.h"
#include "U_Quorvale.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::LanguageRows;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

// What a note overlaps of the window's own controls, named.
QStringList Covered(const QWidget* window, const QWidget* note) {
    QStringList covered;
    for (const QObject* child : window->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        // Geometry of a child is in its parent's coordinates, so two children of one window
        // compare directly. A child that is a window of its own has screen coordinates and is left
        // out.
        if (w && w != note && !w->isWindow() && w->isVisible() &&
            w->geometry().intersects(note->geometry()))
            covered << w->objectName();
    }
    // A control without an object name adds an empty string, so the list still isn't empty and the
    // caller's check still fails.
    return covered;
}

// The lookup happens at the call, so the translations must be installed first.
QString Tr(const char* text) {
    return QCoreApplication::translate("Progress", text);
}

} // namespace

class QuietNoteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    // Each row leaves its own language installed; this puts the C locale back after the last one.
    void cleanupTestCase() { InstallTranslations(QLocale::c()); }

    void staysInsideTheWindowOverNoControl_data() { LanguageRows(); }
    void staysInsideTheWindowOverNoControl() {
        QFETCH(QString, language);
        InstallTranslations(QLocale(language));
        TempProgramFolder folder;
        ModalWatcher watcher;
        TForm1 w;
        QDialog reward;
        w.SetDialogs(&reward, nullptr);
        w.show();
        // Started: the sample's line is there, in the window's language.
        const auto* problemLine = quorvale::testing::MainWindowControls(w).ProbLbl;
        QVERIFY(QTest::qWaitFor([&] { return !problemLine->text().isEmpty(); }));
        // Declared after the window, the note is destroyed first and leaves its parent's children.
        // The other way round, the window would delete an object on the stack.
        QuietNote note(&w);
        const QStringList texts = {
            Tr("Set finished: %1 of %2").arg(QLocale().toString(9.5, 'f', 1)).arg(10),
            Tr("Level: %1").arg(LevelDescription(1)),
            Tr("Your progress is forgotten."),
        };
        // The sizes build on each other: the maximised round runs on the window already zoomed.
        for (const char* size : {"designed", "zoomed", "maximised"}) {
            // The string_view makes this compare characters; two plain char pointers would compare
            // addresses.
            if (size == std::string_view("zoomed"))
                w.ZoomIn();
            if (size == std::string_view("maximised"))
                w.showMaximized();
            // Runs the event loop for a moment, so that the resize and layout are handled before
            // anything is measured.
            QTest::qWait(50);
            for (const QString& text : texts) {
                note.Show(text, 60000);
                const QString where = QStringLiteral("%1, %2: ").arg(size, text);
                QVERIFY2(!note.isWindow() && note.parentWidget() == &w, qPrintable(where));
                // Both rectangles are in the window's coordinates, and contains() fails if even
                // one edge of the note sticks out.
                QVERIFY2(note.isVisible() && w.rect().contains(note.geometry()), qPrintable(where));
                const QStringList covered = Covered(&w, &note);
                QVERIFY2(covered.isEmpty(), qPrintable(where + covered.join(u' ')));
                // A text cut short to fit would differ here; the message then gives the width that
                // was free.
                QVERIFY2(note.text() == text,
                         qPrintable(where + note.text() +
                                    QStringLiteral(" in %1").arg(FreeBand(&w, &note).width())));
                QVERIFY2(note.height() >= QFontMetrics(note.font()).height(), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(QuietNoteTest)
#include "test_quiet_note.moc"

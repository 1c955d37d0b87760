// The help as the main window opens it: within the screen at any scale (run
// at 100 % and at 200 %), and telling a parent and a teacher where to find
// what they look for, with the files of this install.
#include "AppSettings.h"
#include "Fonts.h"
#include "HelpPicture.h"
#include "HelpWindow.h"
#include "Install.h"
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "ProgressModule.h"
#include "TempProgramFolder.h"
#include "TextFit.h"
#include "Translations.h"
#include "U_Quorvale.h"
#include "WindowState.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<TForm1> window_;

    QDialog* OpenHelp() {
        window_ = std::make_unique<TForm1>();
        window_->show();
        // Started, in whatever language: the sample's line is there.
        const QLabel* problem = quorvale::testing::MainWindowControls(*window_).ProbLbl;
        if (!QTest::qWaitForWindowExposed(window_.get()) ||
            !QTest::qWaitFor([&] { return !problem->text().isEmpty(); }))
            return nullptr;
        window_->ShowHelp();
        auto* help = window_->findChild<QDialog*>(QStringLiteral("HelpWindow"));
        return help && QTest::qWaitForWindowExposed(help) ? help : nullptr;
    }

  private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    void init() {
        folder_ = std::make_unique<TempProgramFolder>();
        watcher_ = std::make_unique<ModalWatcher>();
    }
    void cleanup() {
        window_.reset();
        watcher_.reset();
        folder_.reset();
        SetInstallForTesting(std::nullopt);
    }

    // The whole window, and so its Close button, inside the screen's free
    // area: at 200 % the designed size is taller than the screen.
    void fitsTheScreen() {
        QDialog* help = OpenHelp();
        QVERIFY(help);
        const QRect area = help->screen()->availableGeometry();
        QVERIFY2(area.contains(help->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2+%5+%6 on %3x%4")
                                .arg(help->frameGeometry().width())
                                .arg(help->frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())
                                .arg(help->frameGeometry().x())
                                .arg(help->frameGeometry().y())));
        auto* close = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        QVERIFY(close && close->isVisible());
        QVERIFY(area.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    }

    // A parent finds progress and levels, a teacher worksheets, sheet codes,
    // hand-in and the class report, each by the name it has on screen, and
    // both the files of this install; the menu's line names every entry.
    void tellsParentsAndTeachersWhereToLook_data() {
        QTest::addColumn<bool>("system");
        QTest::newRow("program folder") << false;
        QTest::newRow("system install") << true;
    }
    void tellsParentsAndTeachersWhereToLook() {
        QFETCH(bool, system);
        SetInstallForTesting(system ? Install::System : Install::ProgramFolder);
        QDialog* help = OpenHelp();
        QVERIFY(help);
        const QString text = help->findChild<QTextBrowser*>()->toPlainText();
        QStringList wanted = {QStringLiteral("Progress..."),
                              QStringLiteral("Ctrl+P"),
                              QStringLiteral("Levels..."),
                              QStringLiteral("Starter, Explorer, Master"),
                              QStringLiteral("Export..."),
                              QStringLiteral("Print..."),
                              QStringLiteral("Make a worksheet..."),
                              QStringLiteral("Sheet code..."),
                              QStringLiteral("one set as long as the sheet"),
                              QStringLiteral("Hand in my progress..."),
                              QStringLiteral("HandInFolder="),
                              SchoolClassroomFile(),
                              QStringLiteral("Class report..."),
                              QDir::toNativeSeparators(SettingsFilePath()),
                              QDir::toNativeSeparators(ProgressFilePath())};
#ifndef Q_OS_WIN
        wanted << QStringLiteral("Reset settings"); // the desktop menu's entry
#endif
        const std::optional<QString> sizeFile = WindowStateFile();
        QCOMPARE(sizeFile.has_value(), system);
        if (sizeFile)
            wanted << QDir::toNativeSeparators(*sizeFile);
        for (const QString& folder : CurrentFolders().Rewards)
            wanted << QDir::toNativeSeparators(folder);
        for (const QString& part : wanted)
            QVERIFY2(text.contains(part), qPrintable(part));

        QStringList entries;
        for (const QAction* a : window_->actions())
            if (!a->isSeparator())
                entries << a->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QVERIFY(entries.contains(QStringLiteral("Sheet code...")));
        const QString menuLine =
            QStringLiteral("menu: %1.").arg(entries.join(QStringLiteral(", ")));
        QVERIFY2(text.contains(menuLine), qPrintable(menuLine));
    }

    // The build draws the picture from the window in every language; the
    // help shows the one of the player's language, and every part it lists
    // is a control the window has.
    void showsThePictureOfTheWindow_data() {
        quorvale::testing::LanguageRows();
    }
    void showsThePictureOfTheWindow() {
        QFETCH(QString, language);
        InstallTranslations(QLocale(language));
        const QImage shipped(HelpPictureFile(InstalledLanguage()));
        QVERIFY2(!shipped.isNull(), qPrintable(HelpPictureFile(InstalledLanguage())));
        QCOMPARE(shipped.size(), QSize(640, 453));
        QDialog* help = OpenHelp();
        QVERIFY(help);
        auto* text = help->findChild<QTextBrowser*>();
        const QVariant shown = text->document()->resource(QTextDocument::ImageResource,
                                                          QUrl(QLatin1String(PictureName)));
        QCOMPARE(shown.value<QImage>(), shipped);
        for (const WindowPart& part : WindowParts)
            for (const QString& name :
                 QString::fromLatin1(part.Controls).split(u' ', Qt::SkipEmptyParts))
                QVERIFY2(window_->findChild<QWidget*>(name), qPrintable(name));
        InstallTranslations(QLocale::c());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "test_help_window.moc"

// The manual page names everything --help names (each option, and each file
// by its name) and every command of the window with one of its keys; a page
// with one of them taken out is caught.
#include "MainWindowControls.h"
#include "ModalWatcher.h"
#include "TempProgramFolder.h"
#include "U_Quorvale.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

namespace {

// The page's text as a reader sees the words: roff's minus signs and font
// changes undone.
QString Readable(QString roff) {
    roff.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    roff.replace(QStringLiteral("\\&"), QString());
    roff.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    return roff;
}

QString ManualPage() {
    QFile file(QStringLiteral(QUORVALE_MANUAL));
    return file.open(QIODevice::ReadOnly) ? Readable(QString::fromUtf8(file.readAll())) : QString();
}

// What --help names: its options ("--seed", "-o") and the names of its files.
QStringList HelpNames() {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUORVALE_EXE), {QStringLiteral("--help")});
    if (!p.waitForFinished(30000))
        return {};
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    QStringList names;
    static const QRegularExpression option(
        QStringLiteral("^\\s+(-\\w), (--[\\w-]+)|^\\s+(--[\\w-]+)"));
    static const QRegularExpression file(QStringLiteral("^  (/\\S*[^/])$"));
    for (const QString& line : help.split(u'\n')) {
        if (const auto m = option.match(line); m.hasMatch())
            names << m.capturedTexts().mid(1).filter(QRegularExpression(QStringLiteral(".")));
        if (const auto m = file.match(line); m.hasMatch())
            names << QFileInfo(m.captured(1)).fileName();
    }
    return names;
}

struct Command {
    QString Name; // as the menu shows it, without its access key and dots
    QStringList Keys;
};

// What the page lacks of names and commands.
QStringList Missing(const QString& page, const QStringList& names, const QList<Command>& commands) {
    QStringList missing;
    for (const QString& name : names)
        if (!page.contains(QRegularExpression(
                QStringLiteral("(^|[^\\w-])%1($|[^\\w-])").arg(QRegularExpression::escape(name)))))
            missing << name;
    for (const Command& c : commands) {
        if (!page.contains(c.Name, Qt::CaseInsensitive))
            missing << c.Name;
        if (!c.Keys.isEmpty() && std::none_of(c.Keys.begin(), c.Keys.end(),
                                              [&](const QString& k) { return page.contains(k); }))
            missing << c.Keys.join(u'/');
    }
    return missing;
}

} // namespace

class ManualPageTest : public QObject {
    Q_OBJECT

    QList<Command> commands_;
    QStringList names_;

  private slots:
    void initTestCase() {
        TempProgramFolder folder;
        ModalWatcher watcher;
        TForm1 w;
        for (const QAction* a : w.actions()) {
            if (a->isSeparator())
                continue;
            Command c{a->text().remove(QRegularExpression(QStringLiteral("&(?!&)|\\.\\.\\.$|…$"))),
                      {}};
            for (const QKeySequence& k : a->shortcuts())
                c.Keys << k.toString(QKeySequence::PortableText);
            commands_ << c;
        }
        names_ = HelpNames();
    }

    void namesEveryOptionFileAndCommand() {
        QVERIFY2(names_.size() >= 15 && names_.contains(QStringLiteral("--reset-settings")) &&
                     names_.contains(QStringLiteral("-o")) &&
                     names_.contains(QStringLiteral("Quorvale.ini")),
                 qPrintable(names_.join(u' ')));
        QVERIFY(commands_.size() >= 12);
        const QString page = ManualPage();
        QVERIFY(!page.isEmpty());
        const QStringList missing = Missing(page, names_, commands_);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // Each option, file name and command taken out of the page in turn is
    // found missing: the check above can fail.
    void aPageWithOneLeftOutIsCaught() {
        const QString page = ManualPage();
        const QStringList planted = {QStringLiteral("--max-value"), QStringLiteral("--ask"),
                                     QStringLiteral("Quorvale.ini"), QStringLiteral("Ctrl+K"),
                                     QStringLiteral("Sheet code")};
        for (const QString& gone : planted) {
            QString without = page;
            without.remove(gone, Qt::CaseInsensitive);
            QVERIFY2(Missing(without, names_, commands_).contains(gone), qPrintable(gone));
        }
    }
};

QTEST_MAIN(ManualPageTest)
#include "test_manual_page.moc"

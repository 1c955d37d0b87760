// The Options dialog: what each opening shows, what OK stores, the tick rules,
// Cancel, typed input, Enter, and a settings file that cannot be written.
#include "AppSettings.h"
#include "FileName.h"
#include "Fonts.h"
#include "ModalWatcher.h"
#include "ProgramFolder.h"
#include "Settings.h"
#include "SpinField.h"
#include "TempProgramFolder.h"
#include "U_SetOptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvale;
using quorvale::testing::ModalWatcher;
using quorvale::testing::TempProgramFolder;

// QTest::addColumn<Settings>() and QFETCH carry the value through a QVariant, which needs the type
// declared to Qt's meta-type system. The macro has to stand at global scope, so it comes before
// the unnamed namespace.
Q_DECLARE_METATYPE(quorvale::Settings)

// The ways the settings file can be out of reach; each row makes one.
enum class Unwritable { PathIsFolder, FolderIsFile, FolderMissing, Fifo, NoPermission };
Q_DECLARE_METATYPE(Unwritable)

namespace {

// A bare name, joined to the temporary folder by the tests. It has to equal the name the program
// gives its settings file, since the tests read back through it what OK wrote.
const QString IniName = QStringLiteral("Quorvale.ini");
// The order carries meaning. The first four follow the rows of the operator list (+ - × ÷), so
// KeysIn() and eachTickStandsForItsOwnOperator() index them by row, and
// okKeepsOtherLinesOfExistingFile() pairs the whole list with its expected values by position.
const QStringList SevenKeys = {"UsePlus",        "UseMinus",    "UseTimes", "UseDivide",
                               "ProblemsPerSet", "RewardLevel", "MaxVal"};

// Pointers to children that the dialog owns, so they hold only as long as the dialog they were
// taken from.
struct Controls {
    SpinField* maxVal;
    SpinField* probSet;
    SpinField* reward;
    QListWidget* ops;
    QPushButton* ok;
    QPushButton* cancel;
};

// The controls are looked up by object name and type, and findChild() gives null where either does
// not match. Renaming a control in the dialog therefore means changing the name here and in the
// data tables too.
Controls Find(TForm2& dlg) {
    return {dlg.findChild<SpinField*>("MaxValEdit"), dlg.findChild<SpinField*>("ProbSetEdit"),
            dlg.findChild<SpinField*>("RewardEdit"), dlg.findChild<QListWidget*>("OpBox"),
            dlg.findChild<QPushButton*>("OkBtn"),    dlg.findChild<QPushButton*>("BitBtn2")};
}

// The main window's part after OK: the settings in force come from the file.
void Reload() {
    // The decimal separator is asked for anew at each call. A file written under a comma locale
    // has to be reloaded while that locale is still in force, or "0,75" would be read with the
    // wrong separator.
    SetCurrentSettings(LoadSettingsFile(SettingsFilePathBytes(), LocaleDecimalSeparator()));
}

// Lies outside QDialog::Rejected (0) and QDialog::Accepted (1), so a test that compares the result
// with either one fails when the dialog was left open.
constexpr int LeftOpen = -1;

// Opens the dialog modally and runs act once it is up. Gives exec()'s result, or
// LeftOpen when act did not close the dialog (it is then cancelled, so a failing
// test cannot hang).
int Open(TForm2& dlg, const std::function<void(const Controls&)>& act) {
    bool leftOpen = false;
    // exec() blocks, so act has to be queued beforehand: the zero timer can fire only once an
    // event loop runs, which here is the one exec() starts. The captured references stay valid
    // because Open() is still waiting in exec() at that time.
    QTimer::singleShot(0, &dlg, [&] {
        act(Find(dlg));
        // A dialog that act has closed is hidden by now, even though exec() has not yet returned,
        // so visibility tells the two cases apart. If act brings up a message box, its click
        // returns only after that box is gone, and this check waits with it.
        if (dlg.isVisible()) {
            leftOpen = true;
            dlg.reject();
        }
    });
    const int result = dlg.exec();
    return leftOpen ? LeftOpen : result;
}

// Plain copies of what the controls held, so they can be compared after the dialog has closed or
// has been opened again. ticks and items both go by list row.
struct Shown {
    QString maxVal, probSet, reward;
    std::array<bool, 4> ticks{};
    QStringList items;
};

Shown Read(const Controls& c) {
    Shown s{c.maxVal->text(), c.probSet->text(), c.reward->text(), {}, {}};
    // ticks has four places, so the list may not have more than four rows; texts() checks that it
    // has exactly four. A partly checked item would count as not ticked.
    for (int i = 0; i < c.ops->count(); ++i) {
        s.ticks[static_cast<std::size_t>(i)] = c.ops->item(i)->checkState() == Qt::Checked;
        s.items << c.ops->item(i)->text();
    }
    return s;
}

// Opens the dialog, records what it shows and closes it with OK or Cancel.
Shown OpenAndRead(TForm2& dlg, bool ok, int* result = nullptr) {
    Shown s;
    const int r = Open(dlg, [&](const Controls& c) {
        // Read before the click, so that the record is what the opening showed and not what
        // closing the dialog made of it.
        s = Read(c);
        QTest::mouseClick(ok ? c.ok : c.cancel, Qt::LeftButton);
    });
    // result is optional: callers that care only for the shown values leave it null.
    if (result)
        *result = r;
    return s;
}

// What the player does to a tick: the current item and Space, as on the keyboard.
void ToggleTick(const Controls& c, int row) {
    // Space acts on the current item, so the row has to be made current first. The key flips the
    // tick, so the outcome depends on the state before: a second call for the same row undoes the
    // first.
    c.ops->setCurrentRow(row);
    QTest::keyClick(c.ops, Qt::Key_Space);
}

// Replaces a field's text by typing, as the player does after selecting it.
void Type(SpinField* field, const QString& text) {
    // Backspace removes the selected text before anything is typed, so an empty text leaves the
    // field truly empty, as the "max empty, Enter" row needs. The rest arrives as one key event
    // per character, and the field could refuse any of them.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Brings LF and CRLF files to the same list. Only the empty piece after the last line end is
// dropped, so real blank lines stay: "a\r\n\r\n" gives "a" and "". Latin-1 maps each byte to one
// character, so no byte is lost whatever the file's encoding.
QStringList Lines(const QByteArray& file) {
    QStringList lines = QString::fromLatin1(file).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Gives the name between the brackets, or an empty string for a line that is no section header.
// Callers take empty to mean "still in the same section", so a bare "[]" counts as an ordinary
// line.
QString SectionOf(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))
               ? t.mid(1, t.size() - 2).trimmed()
               : QString();
}

// The keys of section General, in file order, with their values.
QList<std::pair<QString, QString>> GeneralKeys(const QByteArray& file) {
    // Duplicates are kept and a second General section is read as well, so a key that was added
    // again instead of replaced shows up in the list.
    QList<std::pair<QString, QString>> keys;
    bool inGeneral = false;
    for (const QString& line : Lines(file)) {
        const QString section = SectionOf(line);
        if (!section.isEmpty()) {
            inGeneral = section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // Requiring eq > 0 drops both lines without "=" (-1) and lines with nothing before it (0).
        // The value runs from the first "=" to the end, so "a=b=c" gives "b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGeneral && eq > 0 && !line.trimmed().startsWith(QLatin1Char(';')))
            keys.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return keys;
}

// The first match wins, whatever its letter case, so "maxval" answers for "MaxVal". A key that is
// not there gives a null string, which compares equal to an empty one.
QString ValueOf(const QByteArray& file, const QString& key) {
    for (const auto& [k, v] : GeneralKeys(file))
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    return QString();
}

// The lines that writing the seven keys must leave alone, in order.
QStringList OtherLines(const QByteArray& file) {
    // Section headers, comments, blank lines, unknown keys and everything outside General are
    // kept. A line goes only if it stands in General, has a "=" and names one of the seven keys.
    QStringList kept;
    bool inGeneral = false;
    for (const QString& line : Lines(file)) {
        const QString section = SectionOf(line);
        if (!section.isEmpty())
            inGeneral = section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
        // Without a "=" the index is -1 and left() returns the whole line, which is why the
        // condition below asks for the "=" separately. A commented-out "; MaxVal=3" gives the key
        // "; MaxVal" and so is kept.
        const QString key = line.left(line.indexOf(QLatin1Char('='))).trimmed();
        if (inGeneral && line.contains(QLatin1Char('=')) &&
            SevenKeys.contains(key, Qt::CaseInsensitive))
            continue;
        kept << line;
    }
    return kept;
}

// Hidden and System are included so that dot files and special files count too. Without System the
// FIFO of one unwritableFile() row would be missing from the list, and without Hidden a leftover
// temporary file could go unseen.
QStringList FolderEntries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

// Everything but the level keeps its default, which is why the level rows of
// shownClampedThenStored_data() all expect 99 and 10 in the other two fields.
Settings Level(float level) {
    Settings s;
    s.RewardLevel = level;
    return s;
}

// A fresh Settings allows all four operators, as firstOpening() shows, so the set is emptied
// before the wanted ones go in.
Settings Allowed(std::initializer_list<OpChar> ops) {
    Settings s;
    s.OpsAllowed.Clear();
    for (OpChar op : ops)
        s.OpsAllowed.Insert(op);
    return s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. init() and cleanup() run around every row, not just every
// test, so rows do not pass on the locale or the current settings, both of which are shared by the
// whole process.
class TestOptions : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void texts();
    void labelsClearOfFields();
    void firstOpening();
    void okCreatesFileWithSevenKeysInOrder();
    void okKeepsOtherLinesOfExistingFile();

    void percentSurvivesRepeatedOk_data();
    void percentSurvivesRepeatedOk();
    void levelWrittenInLocaleForm_data();
    void levelWrittenInLocaleForm();
    void shownClampedThenStored_data();
    void shownClampedThenStored();
    void handEditedFileShownClamped();

    void ticksThroughOkAndCancel_data();
    void ticksThroughOkAndCancel();
    void eachTickStandsForItsOwnOperator_data();
    void eachTickStandsForItsOwnOperator();

    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void typedValueStored_data();
    void typedValueStored();
    void enterRunsOk_data();
    void enterRunsOk();

    void unwritableFile_data();
    void unwritableFile();
    void nonUtf8FolderInTheFailureBox();
    void nonAsciiFolder();

  private:
    // The default locale belongs to the whole process; it is kept here so that cleanup() can put
    // it back after each row.
    QLocale savedLocale_;
    // One watcher serves the whole run and is emptied before each row. It is a child of the test
    // object, which deletes it.
    ModalWatcher* watcher_ = nullptr;
};

void TestOptions::initTestCase() {
    // QLocale() copies the default locale of the moment, so it has to be taken here, before the
    // first init() replaces it.
    savedLocale_ = QLocale();
    watcher_ = new ModalWatcher(this);
}

void TestOptions::init() {
    // Fixes "." as the decimal separator, so that expected texts such as "0.75" do not depend on
    // the language of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SetCurrentSettings(Settings{});
    watcher_->Clear();
}

void TestOptions::cleanup() {
    // Comes before the check because a failing QVERIFY2 leaves the function at once, and the
    // locale would then stay changed for the rows that follow.
    QLocale::setDefault(savedLocale_);
    // Message boxes the test did not ask for mean an unexpected error.
    QVERIFY2(watcher_->Texts().isEmpty(), qPrintable(watcher_->Texts().join(" | ")));
}

void TestOptions::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // size -1 where the control sizes to its text
    QTest::newRow("Bevel1") << "Bevel1" << QRect(16, 24, 369, 265);
    QTest::newRow("Label1") << "Label1" << QRect(184, 64, -1, -1);
    QTest::newRow("Label2") << "Label2" << QRect(184, 104, -1, -1);
    QTest::newRow("Label3") << "Label3" << QRect(184, 144, -1, -1);
    QTest::newRow("Label4") << "Label4" << QRect(56, 40, -1, -1);
    QTest::newRow("Label5") << "Label5" << QRect(40, 192, 297, 81);
    QTest::newRow("MaxValEdit") << "MaxValEdit" << QRect(288, 59, 41, 22);
    QTest::newRow("OpBox") << "OpBox" << QRect(56, 64, 65, 97);
    QTest::newRow("ProbSetEdit") << "ProbSetEdit" << QRect(288, 99, 41, 22);
    QTest::newRow("RewardEdit") << "RewardEdit" << QRect(288, 139, 41, 22);
    QTest::newRow("OkBtn") << "OkBtn" << QRect(96, 304, 75, 25);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(224, 304, 75, 25);
}

void TestOptions::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TForm2 dlg;
    QCOMPARE(dlg.size(), QSize(403, 347));
    auto* w = dlg.findChild<QWidget*>(name);
    QVERIFY(w);
    // pos() is relative to the parent, so the table's numbers mean dialog coordinates only while
    // each control is a direct child of the dialog.
    QCOMPARE(w->parentWidget(), &dlg);
    QCOMPARE(w->pos(), geometry.topLeft());
    // QRect keeps a width of -1 as it was given, so its sign can serve as the mark for "sizes to
    // its text".
    if (geometry.width() >= 0)
        QCOMPARE(w->size(), geometry.size());
    else
        QCOMPARE(w->size(), w->sizeHint()); // a label as wide as its text
}

void TestOptions::texts() {
    TForm2 dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Options"));
    // The stand-in for "MS Sans Serif", asked for by name, and really used.
    QCOMPARE(dlg.font().family(), quorvale::InterfaceFamily());
    // font().family() only repeats what was asked for, while QFontInfo names the font the system
    // really chose. If the font were not available, the line above would still pass and this one
    // would fail.
    QCOMPARE(QFontInfo(dlg.font()).family(), quorvale::InterfaceFamily());
    QCOMPARE(dlg.font().pointSize(), 8);
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Max Value"},
        {"Label2", "Problems per set"},
        {"Label3", "% Correct for reward"},
        {"Label4", "Allowed Operations"},
        {"Label5", "Note: any .jpg image files in the program folder are randomly displayed "
                   "with the reward screen,  Any .wav sound files in the program folder  are "
                   "randomly played with the reward screen."}};
    for (const auto& [name, text] : labels) {
        auto* label = dlg.findChild<QLabel*>(name);
        // Stops before the null pointer is used, and the label's name as message tells which of
        // the five is missing.
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QString::fromLatin1(text));
    }
    auto* note = dlg.findChild<QLabel*>("Label5");
    QVERIFY(note->wordWrap());
    QCOMPARE(note->font().pointSize(), 10);

    const Controls c = Find(dlg);
    QCOMPARE(c.ops->font().pointSize(), 12);
    QVERIFY(c.ops->font().bold());
    QCOMPARE(c.ops->count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Four rows of 20 pixels take 80 of the 97 that layout_data() gives the list's height, so
        // all four operators fit.
        QCOMPARE(c.ops->sizeHintForRow(i), 20);
        QVERIFY(c.ops->item(i)->flags() & Qt::ItemIsUserCheckable);
    }
    QCOMPARE(c.ok->text(), QStringLiteral("OK"));
    QCOMPARE(c.cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(c.ok->isDefault());
    QVERIFY(!c.cancel->isDefault());
    // The ranges that shownClampedThenStored() and typedValueStored() rely on: a value outside
    // them is expected to come out as the nearer end. Pairing the two ends checks both in one
    // comparison.
    QCOMPARE(std::make_pair(c.maxVal->minimum(), c.maxVal->maximum()), std::make_pair(10, 99));
    QCOMPARE(std::make_pair(c.probSet->minimum(), c.probSet->maximum()), std::make_pair(1, 20));
    QCOMPARE(std::make_pair(c.reward->minimum(), c.reward->maximum()), std::make_pair(0, 100));
    // The buttons' glyphs are fetched with the first opening.
    bool okGlyph = false, cancelGlyph = false;
    // The action leaves the dialog open on purpose and Open() then cancels it, so the result is of
    // no interest here. The findings go into locals because a failing QVERIFY inside the lambda
    // would leave only the lambda.
    Open(dlg, [&](const Controls& shown) {
        okGlyph = !shown.ok->icon().isNull();
        cancelGlyph = !shown.cancel->icon().isNull();
    });
    QVERIFY(okGlyph);
    QVERIFY(cancelGlyph);
}

void TestOptions::labelsClearOfFields() {
    // Whatever font stands in for the designed one, each label ends before
    // the field beside it and shows its whole text.
    TForm2 dlg;
    const std::pair<const char*, const char*> pairs[] = {
        {"Label1", "MaxValEdit"}, {"Label2", "ProbSetEdit"}, {"Label3", "RewardEdit"}};
    for (const auto& [labelName, fieldName] : pairs) {
        auto* label = dlg.findChild<QLabel*>(labelName);
        auto* field = dlg.findChild<QWidget*>(fieldName);
        QVERIFY(label && field);
        // right() is left + width - 1, the label's last pixel column. Label1 starts at 184 and its
        // field at 288, so the label may be 104 pixels wide: 184 + 104 - 1 = 287, just short of
        // the field.
        QVERIFY2(label->geometry().right() < field->geometry().left(), labelName);
        // Measured with the label's own font, since a width set for another font could cut the
        // text without the label reaching its field.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 labelName);
    }
}

void TestOptions::firstOpening() {
    TempProgramFolder folder;
    TForm2 dlg;
    Shown s;
    QStringList tabOrder;
    QWidget* focused = nullptr;
    const int result = Open(dlg, [&](const Controls& c) {
        s = Read(c);
        // focusWidget() tells which child holds the focus within the dialog, even when the window
        // system has not made the window active, so the test does not depend on a window manager.
        focused = dlg.focusWidget();
        QWidget* w = focused;
        // Each control is noted before Tab leaves it, so six rounds list six controls and start
        // with the one the opening focused. The check on w ends the walk if the focus gets lost,
        // and the comparison then reports a list that is too short.
        for (int i = 0; i < 6 && w; ++i) {
            tabOrder << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = dlg.focusWidget();
        }
        QTest::mouseClick(c.cancel, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(focused, dlg.findChild<QWidget*>("MaxValEdit"));
    QCOMPARE(tabOrder,
             QStringList({"MaxValEdit", "OpBox", "ProbSetEdit", "RewardEdit", "OkBtn", "BitBtn2"}));
    QCOMPARE(s.maxVal, QStringLiteral("99"));
    QCOMPARE(s.probSet, QStringLiteral("10"));
    QCOMPARE(s.reward, QStringLiteral("75"));
    QCOMPARE(s.items, QStringList({"+", "-", QString(QChar(0xD7)), QString(QChar(0xF7))}));
    QCOMPARE(s.ticks, (std::array<bool, 4>{true, true, true, true}));
    // Opening and cancelling must not create the file, not even with the default values.
    QVERIFY(!QFile::exists(folder.File(IniName)));
}

void TestOptions::okCreatesFileWithSevenKeysInOrder() {
    TempProgramFolder folder;
    TForm2 dlg;
    int result = 0;
    OpenAndRead(dlg, true, &result);
    QCOMPARE(result, int(QDialog::Accepted));
    const QByteArray file = folder.Read(IniName);
    QVERIFY2(!file.isEmpty(), "no settings file written");
    // value(0) gives an empty string when there are no lines, so an odd file fails the comparison
    // instead of stopping the program.
    QCOMPARE(SectionOf(Lines(file).value(0)), QStringLiteral("General"));
    const QList<std::pair<QString, QString>> expected = {
        {"UsePlus", "1"},         {"UseMinus", "1"},       {"UseTimes", "1"}, {"UseDivide", "1"},
        {"ProblemsPerSet", "10"}, {"RewardLevel", "0.75"}, {"MaxVal", "99"}};
    // Comparing whole lists checks order, spelling and values at once, and that General holds
    // nothing but the seven keys. The level is stored as a fraction: the default 75 percent
    // becomes 0.75.
    QCOMPARE(GeneralKeys(file), expected);
}

void TestOptions::okKeepsOtherLinesOfExistingFile() {
    TempProgramFolder folder;
    // Each part tests something: the same key names in another section, which must not be touched,
    // a header and a key in lower case, keys out of order, an unknown key, comments and a blank
    // line. General holds only three of the seven keys, so the other four have to be added.
    const QByteArray before = "; hand-written settings\n"
                              "[Other]\n"
                              "UsePlus=7\n"
                              "MaxVal=3\n"
                              "\n"
                              "[general]\n"
                              "; keep me\n"
                              "maxval=50\n"
                              "Colour=blue\n"
                              "UsePlus=1\n"
                              "RewardLevel=0.5\n"
                              "[Last]\n"
                              "x=y\n";
    folder.Write(IniName, before);
    Reload();
    TForm2 dlg;
    const int result = Open(dlg, [](const Controls& c) {
        ToggleTick(c, 0);
        c.maxVal->SetValue(42);
        c.probSet->SetValue(3);
        c.reward->SetValue(60);
        QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    const QByteArray after = folder.Read(IniName);
    QCOMPARE(OtherLines(after), OtherLines(before));
    // In the order of SevenKeys. UsePlus was 1 and is toggled off; the other three operators are
    // not in the file, so they stay allowed by default; 60 percent is written as 0.6.
    const QStringList values = {"0", "1", "1", "1", "3", "0.6", "42"};
    for (int i = 0; i < SevenKeys.size(); ++i)
        QCOMPARE(ValueOf(after, SevenKeys[i]), values[i]);
    // GeneralKeys() keeps duplicates, so a MaxVal added beside the old maxval would make the count
    // 8.
    int generalKeys = 0;
    for (const auto& entry : GeneralKeys(after))
        generalKeys += SevenKeys.contains(entry.first, Qt::CaseInsensitive) ? 1 : 0;
    QCOMPARE(generalKeys, 7); // replaced in place, not added twice
}

void TestOptions::percentSurvivesRepeatedOk_data() {
    QTest::addColumn<int>("percent");
    // All 101 values are run because most hundredths have no exact float. 0.29 is held as about
    // 0.28999999, so a percentage cut off instead of rounded could come back as 28.
    for (int p = 0; p <= 100; ++p)
        QTest::addRow("%d%%", p) << p;
}

void TestOptions::percentSurvivesRepeatedOk() {
    QFETCH(int, percent);
    TempProgramFolder folder;
    TForm2 dlg;
    QCOMPARE(Open(dlg,
                  [&](const Controls& c) {
                      Type(c.reward, QString::number(percent));
                      QTest::mouseClick(c.ok, Qt::LeftButton);
                  }),
             int(QDialog::Accepted));
    // The file after the first OK is the reference. Each later round loads it, shows it and stores
    // it again, and it must come out the same byte for byte, so that no value drifts with repeated
    // use.
    const QByteArray first = folder.Read(IniName);
    for (int round = 0; round < 3; ++round) {
        Reload();
        const Shown s = OpenAndRead(dlg, true);
        QCOMPARE(s.reward, QString::number(percent));
        QCOMPARE(folder.Read(IniName), first);
    }
}

// The text is as short as it can be: 70 percent gives "0.7", not "0.70", and 0 and 100 percent
// have no separator at all, so "comma 100" is written as a plain "1".
void TestOptions::levelWrittenInLocaleForm_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("written");
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::German, QLocale::Germany);
    QTest::newRow("75") << point << 75 << "0.75";
    QTest::newRow("70") << point << 70 << "0.7";
    QTest::newRow("5") << point << 5 << "0.05";
    QTest::newRow("100") << point << 100 << "1";
    QTest::newRow("0") << point << 0 << "0";
    QTest::newRow("comma 75") << comma << 75 << "0,75";
    QTest::newRow("comma 70") << comma << 70 << "0,7";
    QTest::newRow("comma 100") << comma << 100 << "1";
}

void TestOptions::levelWrittenInLocaleForm() {
    QFETCH(QLocale, locale);
    QFETCH(int, percent);
    QFETCH(QString, written);
    // Replaces the locale that init() set and has to come before OK, which writes with the
    // separator in force. cleanup() puts the old one back.
    QLocale::setDefault(locale);
    TempProgramFolder folder;
    TForm2 dlg;
    Open(dlg, [&](const Controls& c) {
        c.reward->SetValue(percent);
        QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    QCOMPARE(ValueOf(folder.Read(IniName), "RewardLevel"), written);
    Reload();
    // The .0 keeps this from being an integer division, where 75 / 100 would be 0. The cast is
    // needed because QCOMPARE wants both sides of the same type and RewardLevel is a float.
    QCOMPARE(CurrentSettings().RewardLevel, static_cast<float>(percent / 100.0));
    QCOMPARE(OpenAndRead(dlg, false).reward, QString::number(percent));
}

void TestOptions::shownClampedThenStored_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("maxVal");
    QTest::addColumn<int>("probSet");
    QTest::addColumn<int>("reward");
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Takes the problems first and the maximum second, while the columns list the maximum first.
    // In "problems 50" the call is with(50, 99), but the expected values begin 99, 20.
    auto with = [](int32_t probSet, int32_t maxVal) {
        Settings s;
        s.ProblemsPerSet = probSet;
        s.MaxVal = maxVal;
        return s;
    };
    // 0.999 is 99.9 percent and rounds up to 100. The later rows 0.004 and 0.006, at 0.4 and 0.6
    // percent, fix the rounding at the other end: they show 0 and 1.
    QTest::newRow("level 0.999") << Level(0.999f) << 99 << 10 << 100;
    QTest::newRow("level 1.5") << Level(1.5f) << 99 << 10 << 100;
    QTest::newRow("level -0.2") << Level(-0.2f) << 99 << 10 << 0;
    QTest::newRow("level 1e30") << Level(1e30f) << 99 << 10 << 100;
    QTest::newRow("level -1e30") << Level(-1e30f) << 99 << 10 << 0;
    // Times 100 this overflows a float to infinity. Converting such a value, or 1e30, to an int is
    // undefined in C++, so the limits have to be applied before the conversion.
    QTest::newRow("level max float") << Level(std::numeric_limits<float>::max()) << 99 << 10 << 100;
    QTest::newRow("level inf") << Level(inf) << 99 << 10 << 100;
    QTest::newRow("level -inf") << Level(-inf) << 99 << 10 << 0;
    // Every ordered comparison with NaN is false, so a plain test against the two limits does not
    // catch it. It is expected to show as the lower limit, 0.
    QTest::newRow("level NaN") << Level(std::numeric_limits<float>::quiet_NaN()) << 99 << 10 << 0;
    QTest::newRow("level 0.004") << Level(0.004f) << 99 << 10 << 0;
    QTest::newRow("level 0.006") << Level(0.006f) << 99 << 10 << 1;
    QTest::newRow("level 0.8") << Level(0.8f) << 99 << 10 << 80;
    QTest::newRow("problems 50") << with(50, 99) << 99 << 20 << 75;
    QTest::newRow("problems 0") << with(0, 99) << 99 << 1 << 75;
    QTest::newRow("problems int min") << with(INT32_MIN, 99) << 99 << 1 << 75;
    QTest::newRow("problems 7") << with(7, 99) << 99 << 7 << 75;
    QTest::newRow("max 5") << with(10, 5) << 10 << 10 << 75;
    QTest::newRow("max 100") << with(10, 100) << 99 << 10 << 75;
    QTest::newRow("max int max") << with(10, INT32_MAX) << 99 << 10 << 75;
    QTest::newRow("max 42") << with(10, 42) << 42 << 10 << 75;
}

void TestOptions::shownClampedThenStored() {
    QFETCH(Settings, settings);
    QFETCH(int, maxVal);
    QFETCH(int, probSet);
    QFETCH(int, reward);
    TempProgramFolder folder;
    // Put in force directly and not through a file, so the dialog meets these values whatever the
    // loading code would make of them.
    SetCurrentSettings(settings);
    TForm2 dlg;
    const Shown s = OpenAndRead(dlg, true);
    QCOMPARE(s.maxVal, QString::number(maxVal));
    QCOMPARE(s.probSet, QString::number(probSet));
    QCOMPARE(s.reward, QString::number(reward));

    // From here on the settings in force are those read from the file, so the checks tell what OK
    // stored: the clamped value that was shown, not the one the test began with.
    Reload();
    QCOMPARE(CurrentSettings().MaxVal, maxVal);
    QCOMPARE(CurrentSettings().ProblemsPerSet, probSet);
    QCOMPARE(CurrentSettings().RewardLevel, static_cast<float>(reward / 100.0));
}

void TestOptions::handEditedFileShownClamped() {
    TempProgramFolder folder;
    // The same limits, reached this time from the text of a file. 0.999 is shown as 100 and goes
    // back as "1", so pressing OK without any edit still changes an out-of-range file.
    folder.Write(IniName, "[General]\nProblemsPerSet=50\nRewardLevel=0.999\nMaxVal=5\n");
    Reload();
    TForm2 dlg;
    const Shown s = OpenAndRead(dlg, true);
    QCOMPARE(s.probSet, QStringLiteral("20"));
    QCOMPARE(s.reward, QStringLiteral("100"));
    QCOMPARE(s.maxVal, QStringLiteral("10"));
    const QByteArray file = folder.Read(IniName);
    QCOMPARE(ValueOf(file, "ProblemsPerSet"), QStringLiteral("20"));
    QCOMPARE(ValueOf(file, "RewardLevel"), QStringLiteral("1"));
    QCOMPARE(ValueOf(file, "MaxVal"), QStringLiteral("10"));
}

namespace {

// Four ticks or four operator keys, in the order + - × ÷, as "1101".
using Ticks = std::array<bool, 4>;
// bits must have at least four characters, because all four are read without a check of the
// length.
Ticks TicksOf(const char* bits) {
    Ticks t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = bits[i] == '1';
    return t;
}
// Joins the values of the four operator keys, "1011" for instance. A missing key adds nothing, so
// the result is then shorter than four characters and matches no expected row.
QString KeysIn(const QByteArray& file) {
    QString bits;
    for (int i = 0; i < 4; ++i)
        bits += ValueOf(file, SevenKeys[i]);
    return bits;
}
// Goes by OpChars, which has to list the operators in the order of the dialog's rows for the
// result to be comparable with Shown::ticks.
Ticks AllowedTicks(const Settings& s) {
    Ticks t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = s.OpsAllowed.Contains(OpChars[i]);
    return t;
}

} // namespace

// Each string has one character per row of the list. In the first row divide is not allowed, the
// player ticks it and cancels: "1110" turns into "1111" in the list and no file is written. The
// next opening still shows "1111", and its OK then writes all four keys as 1.
void TestOptions::ticksThroughOkAndCancel_data() {
    QTest::addColumn<QString>("allowed");    // in force before the first opening
    QTest::addColumn<QList<int>>("toggled"); // the rows the player toggles
    QTest::addColumn<bool>("ok");            // the first opening ends with OK
    QTest::addColumn<QString>("firstTicks");
    QTest::addColumn<QString>("keysAfterFirst"); // "" when no file may exist
    QTest::addColumn<QString>("laterTicks");     // every later opening
    // A disallowed operator's tick the player adds and cancels stays (the
    // allowed ones are re-ticked), and a later OK allows it.
    QTest::newRow("tick kept for a disallowed operator")
        << "1110" << QList<int>{3} << false << "1110"
        << ""
        << "1111";
    QTest::newRow("tick restored for an allowed operator")
        << "1111" << QList<int>{0} << false << "1111"
        << ""
        << "1111";
    // The reload makes the untick the player's own: later openings keep it.
    QTest::newRow("disallowed tick left by OK stays") << "1111" << QList<int>{1} << true << "1111"
                                                      << "1011"
                                                      << "1011";
    QTest::newRow("all unticked is stored") << "1111" << QList<int>{0, 1, 2, 3} << true << "1111"
                                            << "0000"
                                            << "0000";
}

void TestOptions::ticksThroughOkAndCancel() {
    QFETCH(QString, allowed);
    QFETCH(QList<int>, toggled);
    QFETCH(bool, ok);
    QFETCH(QString, firstTicks);
    QFETCH(QString, keysAfterFirst);
    QFETCH(QString, laterTicks);
    TempProgramFolder folder;
    Settings before;
    before.OpsAllowed.Clear();
    for (std::size_t i = 0; i < 4; ++i)
        if (allowed[static_cast<qsizetype>(i)] == QLatin1Char('1'))
            before.OpsAllowed.Insert(OpChars[i]);
    SetCurrentSettings(before);
    // One dialog object serves all three openings on purpose: the ticks it keeps in its list
    // between them are what is tested. A new dialog for each opening would miss the first row's
    // case.
    TForm2 dlg;

    Ticks first{};
    const int result = Open(dlg, [&](const Controls& c) {
        first = Read(c).ticks;
        for (const int row : toggled)
            ToggleTick(c, row);
        QTest::mouseClick(ok ? c.ok : c.cancel, Qt::LeftButton);
    });
    QCOMPARE(result, int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(first, TicksOf(firstTicks.toLatin1().constData()));
    // After OK the file is checked first, and then loaded, because the settings in force change
    // only with the reload. After Cancel nothing is reloaded, so the next opening still works with
    // the settings set above.
    if (ok) {
        QCOMPARE(KeysIn(folder.Read(IniName)), keysAfterFirst);
        Reload();
        QCOMPARE(AllowedTicks(CurrentSettings()), TicksOf(keysAfterFirst.toLatin1().constData()));
    } else {
        QVERIFY(!QFile::exists(folder.File(IniName)));
    }

    // Two more openings, the first stored with OK: the ticks stay the same.
    const Ticks later = TicksOf(laterTicks.toLatin1().constData());
    QCOMPARE(OpenAndRead(dlg, true).ticks, later);
    QCOMPARE(KeysIn(folder.Read(IniName)), laterTicks);
    // Puts in force what the second opening stored, so the third one shows ticks that have been
    // through the file.
    Reload();
    QCOMPARE(AllowedTicks(CurrentSettings()), later);
    QCOMPARE(OpenAndRead(dlg, false).ticks, later);
}

void TestOptions::eachTickStandsForItsOwnOperator_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QString>("key");
    // The operator travels as an int, a type QVariant knows already, so OpChar needs no
    // declaration of its own.
    QTest::addColumn<int>("op");
    QTest::newRow("plus") << 0 << "+"
                          << "UsePlus" << int(OpPlus);
    QTest::newRow("minus") << 1 << "-"
                           << "UseMinus" << int(OpMinus);
    QTest::newRow("times") << 2 << QString(QChar(0xD7)) << "UseTimes" << int(OpTimes);
    QTest::newRow("divide") << 3 << QString(QChar(0xF7)) << "UseDivide" << int(OpDivide);
}

void TestOptions::eachTickStandsForItsOwnOperator() {
    // One operator alone differs from the other three, both ways: the tick an
    // opening shows for a forbidden operator, and the key OK writes for the
    // one tick the player takes away.
    QFETCH(int, row);
    QFETCH(QString, glyph);
    QFETCH(QString, key);
    QFETCH(int, op);
    TempProgramFolder folder;
    std::array<bool, 4> allButRow{true, true, true, true};
    allButRow[static_cast<std::size_t>(row)] = false;

    std::initializer_list<OpChar> all = {OpPlus, OpMinus, OpTimes, OpDivide};
    // With one of the four operators left out, exactly three remain, which is what the three
    // indexes below count on.
    QList<OpChar> others;
    for (OpChar c : all)
        if (c != op)
            others << c;
    SetCurrentSettings(Allowed({others[0], others[1], others[2]}));
    {
        // This dialog is gone at the end of the block. Since ticks stay in a dialog between
        // openings, the second half needs a new one to start from four ticks.
        TForm2 dlg;
        const Shown shown = OpenAndRead(dlg, false);
        QCOMPARE(shown.items.at(row), glyph);
        QCOMPARE(shown.ticks, allButRow);
    }

    SetCurrentSettings(Settings{});
    TForm2 dlg;
    Open(dlg, [row](const Controls& c) {
        ToggleTick(c, row);
        QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    const QByteArray file = folder.Read(IniName);
    // Checks all four keys, so a tick wired to the wrong operator shows up twice: once as a 0 that
    // should be 1, and once the other way round.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ValueOf(file, SevenKeys[i]),
                 SevenKeys[i] == key ? QStringLiteral("0") : QStringLiteral("1"));
    Reload();
    for (OpChar c : all)
        QCOMPARE(CurrentSettings().OpsAllowed.Contains(c), c != op);
}

void TestOptions::cancelWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fileExists");
    // Four ways of leaving, each with and without a file, make eight rows.
    for (const char* how : {"Cancel button", "Esc in field", "Esc in list", "close box"})
        for (bool exists : {false, true})
            QTest::addRow("%s, %s", how, exists ? "file" : "no file")
                << QString::fromLatin1(how) << exists;
}

void TestOptions::cancelWritesNothing() {
    QFETCH(QString, how);
    QFETCH(bool, fileExists);
    TempProgramFolder folder;
    // A comment, CRLF line ends and only two keys: had the file been written again, even with the
    // same values, the byte comparison would be likely to show it.
    const QByteArray before = "; mine\r\n[General]\r\nMaxVal=30\r\nRewardLevel=0.5\r\n";
    if (fileExists) {
        folder.Write(IniName, before);
        Reload();
    }
    // Taken before the dialog opens, as the measure for the second opening: 30 and 50 percent from
    // the file, or the defaults without one.
    const Settings stored = CurrentSettings();
    TForm2 dlg;
    const int result = Open(dlg, [&](const Controls& c) {
        // Edits every kind of control, with two fields typed into and not set by call, so that
        // text still being edited has to be dropped as well.
        Type(c.maxVal, "77");
        Type(c.reward, "12");
        c.probSet->SetValue(3);
        ToggleTick(c, 2);
        if (how == "Cancel button")
            QTest::mouseClick(c.cancel, Qt::LeftButton);
        else if (how == "Esc in field")
            QTest::keyClick(c.maxVal, Qt::Key_Escape);
        else if (how == "Esc in list")
            QTest::keyClick(c.ops, Qt::Key_Escape);
        else
            dlg.close();
    });
    QCOMPARE(result, int(QDialog::Rejected));
    if (fileExists)
        QCOMPARE(folder.Read(IniName), before);
    else
        QVERIFY(!QFile::exists(folder.File(IniName)));

    // The next opening shows the settings in force again, not the edits.
    const Shown next = OpenAndRead(dlg, false);
    QCOMPARE(next.maxVal, QString::number(stored.MaxVal));
    QCOMPARE(next.reward, QString::number(qRound(stored.RewardLevel * 100)));
    QCOMPARE(next.probSet, QString::number(stored.ProblemsPerSet));
    // Row 2 was unticked before the cancel. Times is allowed in both cases, as the file does not
    // mention it, so its tick has to be back.
    QVERIFY(next.ticks[2]);
}

void TestOptions::typedValueStored_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // Enter in the field, else a click on OK
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // Turns the plain strings into the QString columns, so the table below can stay one line per
    // case.
    const auto row = [](const char* name, const char* field, const char* typed, bool enter,
                        const char* key, const char* stored) {
        QTest::newRow(name) << QString::fromLatin1(field) << QString::fromLatin1(typed) << enter
                            << QString::fromLatin1(key) << QString::fromLatin1(stored);
    };
    row("max 0, Enter", "MaxValEdit", "0", true, "MaxVal", "10");
    row("max 5, OK", "MaxValEdit", "5", false, "MaxVal", "10");
    row("max 150, Enter", "MaxValEdit", "150", true, "MaxVal", "99");
    row("max 42, Enter", "MaxValEdit", "42", true, "MaxVal", "42");
    row("max -50, OK", "MaxValEdit", "-50", false, "MaxVal", "10");
    // Twenty digits are more than a 64-bit integer holds, so the number cannot simply be converted
    // and then compared. It still has to end at the upper limit.
    row("max huge, OK", "MaxValEdit", "99999999999999999999", false, "MaxVal", "99");
    // Text that is no whole number counts as the lower limit of its field: empty and "-" give 10
    // here, "abc" gives 1 or 0 further down. "5x" gives 0 and not 5, so leading digits are not
    // picked out.
    row("max empty, Enter", "MaxValEdit", "", true, "MaxVal", "10");
    row("max minus sign, OK", "MaxValEdit", "-", false, "MaxVal", "10");
    row("problems 0, OK", "ProbSetEdit", "0", false, "ProblemsPerSet", "1");
    row("problems 25, Enter", "ProbSetEdit", "25", true, "ProblemsPerSet", "20");
    row("problems 7, Enter", "ProbSetEdit", "7", true, "ProblemsPerSet", "7");
    row("problems abc, OK", "ProbSetEdit", "abc", false, "ProblemsPerSet", "1");
    row("problems 1.5, OK", "ProbSetEdit", "1.5", false, "ProblemsPerSet", "1");
    row("reward 150, Enter", "RewardEdit", "150", true, "RewardLevel", "1");
    row("reward 150, OK", "RewardEdit", "150", false, "RewardLevel", "1");
    row("reward 33, Enter", "RewardEdit", "33", true, "RewardLevel", "0.33");
    row("reward abc, Enter", "RewardEdit", "abc", true, "RewardLevel", "0");
    row("reward 5x, OK", "RewardEdit", "5x", false, "RewardLevel", "0");
}

void TestOptions::typedValueStored() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    TempProgramFolder folder;
    TForm2 dlg;
    const int result = Open(dlg, [&](const Controls& c) {
        auto* f = dlg.findChild<SpinField*>(field);
        Type(f, typed);
        // A failure here leaves only the lambda. Open() then finds the dialog still up and cancels
        // it, so the check of the result fails as well.
        QCOMPARE(f->text(), typed); // nothing refused while typing
        // Enter leaves the focus in the field, so the typed text has to be taken over without the
        // field having lost the focus first. The rows use both ways for that reason.
        if (enter)
            QTest::keyClick(f, Qt::Key_Return);
        else
            QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(ValueOf(folder.Read(IniName), key), stored);
}

void TestOptions::enterRunsOk_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accepted");
    // Return and the Enter of the number pad are different key codes, so each of the five controls
    // is tried with both.
    for (const char* name : {"MaxValEdit", "OpBox", "ProbSetEdit", "RewardEdit", "OkBtn"}) {
        QTest::addRow("Return in %s", name)
            << QString::fromLatin1(name) << int(Qt::Key_Return) << true;
        QTest::addRow("Enter in %s", name)
            << QString::fromLatin1(name) << int(Qt::Key_Enter) << true;
    }
    // On the focused Cancel button Return presses that button and not the default one, so this row
    // expects a rejected dialog and no stored value.
    QTest::newRow("Return in BitBtn2") << "BitBtn2" << int(Qt::Key_Return) << false;
}

void TestOptions::enterRunsOk() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    TempProgramFolder folder;
    TForm2 dlg;
    const int result = Open(dlg, [&](const Controls& c) {
        c.probSet->SetValue(4);
        auto* w = dlg.findChild<QWidget*>(focus);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key(key));
    });
    QCOMPARE(result, int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // The value was changed to 4 before the key, so finding it in the file shows that OK really
    // stored the edit and did not merely close the dialog.
    QCOMPARE(ValueOf(folder.Read(IniName), "ProblemsPerSet"),
             accepted ? QStringLiteral("4") : QString());
}

void TestOptions::unwritableFile_data() {
    QTest::addColumn<Unwritable>("cause");
    QTest::addColumn<QString>("reason"); // %1: the folder of the settings file
    QTest::newRow("settings file name is a folder")
        << Unwritable::PathIsFolder
        << QStringLiteral("A folder has the name of the settings file.");
    QTest::newRow("program folder is a regular file")
        << Unwritable::FolderIsFile
        << QStringLiteral("A file stands where the folder %1 should be.");
    QTest::newRow("program folder is missing")
        << Unwritable::FolderMissing << QStringLiteral("The folder %1 does not exist.");
    QTest::newRow("settings file is a FIFO")
        << Unwritable::Fifo
        << QStringLiteral("The settings file is not an ordinary file but a device or a pipe.");
    QTest::newRow("settings file may not be changed")
        << Unwritable::NoPermission
        << QStringLiteral("You are not allowed to change the settings file or its folder.");
}

namespace {

// Makes the settings file one that may not be written: read-only modes for
// an ordinary user; for root, whom modes do not stop, the immutable flag
// (which stops root too). False where neither can be arranged.
bool MakeUnchangeable(const QString& file, const QString& folder, bool on) {
    const QByteArray name = QFile::encodeName(file);
    // The effective user is the one the system checks permissions for. The folder is made
    // read-only along with the file, since a writable folder would still let a new file take the
    // old one's place. It keeps its x bits, so the file can be reached to undo the change.
    if (::geteuid() != 0) {
        return ::chmod(name.constData(), on ? 0444 : 0644) == 0 &&
               ::chmod(QFile::encodeName(folder).constData(), on ? 0555 : 0755) == 0;
    }
    // Read access is enough to change the flags, and undoing needs just that: a file marked
    // immutable can no longer be opened for writing.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first and only one bit is changed, so the others the file has stay as
    // they are. A file system without such flags fails here, and the caller then skips the row.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace

void TestOptions::unwritableFile() {
    // The box keeps its designed text, "Unable to write to PATH.", and says
    // below it why, for each cause truly.
    QFETCH(Unwritable, cause);
    QFETCH(QString, reason);
    TempProgramFolder folder;
    QString programFolder = folder.Path();
    switch (cause) {
    case Unwritable::PathIsFolder:
        QVERIFY(QDir(folder.Path()).mkdir(IniName));
        break;
    case Unwritable::FolderIsFile:
        folder.Write("plain", "not a folder\n");
        programFolder = folder.File("plain");
        break;
    case Unwritable::FolderMissing:
        programFolder = folder.File("gone");
        break;
    case Unwritable::Fifo:
        // Opening a FIFO for writing normally waits until somebody reads from it. Code that simply
        // opened the settings file would hang here instead of reporting the reason.
        QCOMPARE(::mkfifo(QFile::encodeName(folder.File(IniName)).constData(), 0644), 0);
        break;
    case Unwritable::NoPermission:
        folder.Write(IniName, "[General]\nMaxVal=50\n");
        if (!MakeUnchangeable(folder.File(IniName), folder.Path(), true))
            QSKIP("cannot make a file that may not be written here");
        break;
    }
    // Has to come before SettingsFilePath() is asked, as the path depends on the folder set here.
    // The entries are still listed for the temporary folder, so a folder "gone" created by mistake
    // would be noticed.
    SetProgramFolderForTesting(programFolder);
    const QStringList entriesBefore = FolderEntries(folder.Path());
    const QString path = SettingsFilePath();
    const QString settingsFolder = path.left(path.lastIndexOf(QLatin1Char('/')));

    TForm2 dlg;
    QString text;
    QString informative;
    QWidget* boxParent = nullptr;
    bool dialogShown = false;
    int resultDuringBox = -1;
    // Set up before the dialog opens, because the box runs its own event loop inside the click on
    // OK and nothing after that click runs until the box is closed. The findings are copied out,
    // as the box does not outlive the test step.
    watcher_->Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        text = box->text();
        informative = box->informativeText();
        boxParent = box->parentWidget();
        dialogShown = dlg.isVisible();
        resultDuringBox = dlg.result();
        box->buttons().value(0)->click();
        return true;
    });
    const int result = Open(dlg, [](const Controls& c) {
        c.maxVal->SetValue(20);
        QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    // Undone before the comparisons: a failing one would return at once and leave behind a file
    // that cannot be deleted with its temporary folder.
    if (cause == Unwritable::NoPermission)
        QVERIFY(MakeUnchangeable(folder.File(IniName), folder.Path(), false));

    // A failed save does not keep the dialog open. OK is still an accepted result, and it stands
    // already while the box is up over the visible dialog.
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(text, QStringLiteral("Unable to write to %1.").arg(path));
    // Only some reasons name the folder. arg() on a text without a place marker prints a warning,
    // so the others are compared as they are.
    QCOMPARE(informative,
             reason.contains(QLatin1String("%1")) ? reason.arg(settingsFolder) : reason);
    QCOMPARE(boxParent, &dlg);
    QVERIFY(dialogShown);
    QCOMPARE(resultDuringBox, int(QDialog::Accepted));
    // A failed save must leave nothing behind, neither a half-written file nor a newly made
    // folder.
    QCOMPARE(FolderEntries(folder.Path()), entriesBefore);
    if (cause == Unwritable::FolderIsFile)
        QCOMPARE(folder.Read("plain"), QByteArray("not a folder\n"));
    if (cause == Unwritable::PathIsFolder)
        QVERIFY(FolderEntries(folder.File(IniName)).isEmpty());
    if (cause == Unwritable::NoPermission)
        QCOMPARE(folder.Read(IniName), QByteArray("[General]\nMaxVal=50\n"));
}

// A folder whose name is not UTF-8 is named in the box as the other messages
// name such files, with each stray byte as \xHH.
void TestOptions::nonUtf8FolderInTheFailureBox() {
    TempProgramFolder folder;
    // The single byte E9 at the end is no valid UTF-8, as it would have to be followed by two more
    // bytes. The name is therefore put together as bytes, and made with ::mkdir(), which takes
    // them unchanged.
    const QByteArray odd = QFile::encodeName(folder.Path()) + "caf\xE9";
    QVERIFY(::mkdir(odd.constData(), 0755) == 0);
    // A folder with the name of the settings file makes the save fail, as in the first row of
    // unwritableFile_data(), and so brings up the box whose text is wanted.
    QVERIFY(::mkdir((odd + "/" + QFile::encodeName(IniName)).constData(), 0755) == 0);
    SetProgramFolderForTesting(FileNameFromBytes(odd));

    TForm2 dlg;
    QString text;
    watcher_->Expect([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        text = box->text();
        box->buttons().value(0)->click();
        return true;
    });
    // The clean-up after this call goes from the inside out, since rmdir() removes only empty
    // folders, and it comes before the comparison, which returns from the test if it fails.
    Open(dlg, [](const Controls& c) { QTest::mouseClick(c.ok, Qt::LeftButton); });
    ::rmdir((odd + "/" + QFile::encodeName(IniName)).constData());
    ::rmdir(odd.constData());
    QCOMPARE(text, QStringLiteral("Unable to write to %1caf\\xE9/%2.").arg(folder.Path(), IniName));
}

void TestOptions::nonAsciiFolder() {
    TempProgramFolder folder;
    // Mixes a German letter, the division sign and a Chinese character, so a conversion through an
    // 8-bit Western character set could not carry the whole name.
    const QString sub = QString::fromUtf8("Übungen ÷ 数");
    QVERIFY(QDir(folder.Path()).mkdir(sub));
    SetProgramFolderForTesting(folder.File(sub));
    TForm2 dlg;
    Open(dlg, [](const Controls& c) {
        c.maxVal->SetValue(33);
        QTest::mouseClick(c.ok, Qt::LeftButton);
    });
    // Looks for the file under its Qt name, while Reload() goes by the path as bytes. Both have to
    // lead to the same file for the two checks to pass.
    QVERIFY(QFile::exists(folder.File(sub + "/" + IniName)));
    Reload();
    QCOMPARE(CurrentSettings().MaxVal, 33);
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestOptions)
#include "test_options.moc"

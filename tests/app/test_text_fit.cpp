// Every text the player reads, in English and in every shipped language,
// measured in the font its control really uses against the room the fixed
// layout gives it: nothing may be cut off, and nothing may wrap onto more
// lines than the English text does.
#include "CheckMessages.h"
#include "FocusMark.h"
#include "Fonts.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "ProgramFolder.h"
#include "SheetCodeDialog.h"
#include "TempProgramFolder.h"
#include "TextFit.h"
#include "Translations.h"
#include "UMakeCaption.h"
#include "U_Quorvale.h"
#include "U_SetOptions.h"
#include "Ureward.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <map>
#include <memory>

using namespace quorvale;
using quorvale::testing::Fault;
using quorvale::testing::LanguageRows;
using quorvale::testing::TempProgramFolder;

namespace {

// Searches the whole tree below root by object name and type, so a control of another class counts
// as missing. A miss ends the entire run through qFatal, which is why callers use the pointer
// without checking it.
template <typename T> T* Find(const QWidget* root, const char* name) {
    T* w = root->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Drops the markers that underline a shortcut letter, since they take no width on screen. An
// ampersand followed by another is kept and the second one goes: "&Check" becomes "Check" and
// "R&&D" becomes "R&D".
QString Plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Answers in the language installed last and hands back the English text when no translation is
// found. Context and text must therefore match the program's own source strings letter for letter,
// or the English wording is measured instead.
QString Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Room for the label inside a push button, after its frame, margins and icon.
QString ButtonFault(const QPushButton* b) {
    // initFrom copies only the general widget state such as rectangle, palette and font metrics.
    // Text and icon are set by hand so that the style works out the contents rectangle for this
    // very button.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    // An icon takes its own width and a gap of 4 px: with a 16 px icon, 20 px are added to the
    // width of the text.
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    const int needed = QFontMetrics(b->font()).horizontalAdvance(Plain(b->text())) + icon;
    return Fault(QStringLiteral("button %1").arg(b->objectName()), b->text(), needed,
                 contents.width());
}

// A one-line text that starts at `left` in `font` and must end by `right`.
QString LineFault(const QString& what, const QFont& font, const QString& text, int left,
                  int right) {
    // Ending exactly at the limit still fits. Text 100 px wide that starts at 8 ends at 108, which
    // passes with right at 108 and is a fault with right at 107. An empty result means no fault,
    // and Add drops it.
    const int end = left + QFontMetrics(font).horizontalAdvance(text);
    if (end <= right)
        return {};
    return QStringLiteral("%1 \"%2\" ends at %3, room ends at %4")
        .arg(what, text)
        .arg(end)
        .arg(right);
}

// A word-wrapped label: its text must fit its fixed box.
int WrappedHeight(const QLabel* label, const QString& text) {
    // Wraps the text at the label's inner width, less its margin on the left and right. The
    // rectangle returned may grow taller than the one passed in, and that is what shows an
    // overflow. The label itself is not changed, so texts it does not show at the moment can be
    // measured too.
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}
QString WrapFault(const QLabel* label, const QString& text) {
    const int height = WrappedHeight(label, text);
    if (height <= label->contentsRect().height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
        .arg(label->objectName(), text)
        .arg(height)
        .arg(label->contentsRect().height());
}

// Lines per paragraph of a text box, and whether the whole text shows.
struct BoxLayout {
    // One entry per paragraph in document order: the number of rows it takes after wrapping, or 0
    // for a paragraph without a layout.
    std::vector<int> Lines;
    bool Whole = false;
};
// The flag must match the document: with plain set on a rich text document the cast gives null and
// is then dereferenced. It also decides how the height is found, because the two layouts report
// block rectangles in different coordinates.
BoxLayout Measure(QTextDocument* doc, const QWidget* viewport, bool plain) {
    BoxLayout result;
    qreal bottom = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        result.Lines.push_back(b.layout() ? b.layout()->lineCount() : 0);
        const QRectF r = plain ? qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout())
                                     ->blockBoundingRect(b)
                               : doc->documentLayout()->blockBoundingRect(b);
        // A plain text layout gives each block a rectangle starting at 0, so heights are added up;
        // a rich text layout gives positions in the document, so the last bottom edge is enough.
        // Three plain blocks of 20 px give 60.
        bottom = plain ? bottom + r.height() : r.bottom();
    }
    // The plain sum holds no margin yet, so both top and bottom are added: 60 px of text with a
    // margin of 4 needs 68. The rich text bottom edge already lies below the top margin, so only
    // the lower one is missing.
    result.Whole =
        bottom + (plain ? 2 * doc->documentMargin() : doc->documentMargin()) <= viewport->height();
    return result;
}

// Members are destroyed in reverse order, so both dialogs go before the main window they were
// built with and which holds pointers to them. Keep Main first.
struct Screens {
    std::unique_ptr<TForm1> Main;
    std::unique_ptr<Trewarddlg> Reward;
    std::unique_ptr<TForm2> Options;
};

} // namespace

// Checks the windows once per language row. The English row of everyTextFits fills the two maps
// that the later rows are compared with, so it has to run before any other language. The helpers
// collect misfits in a list, so that one run reports them all together, and use the QtTest macros
// only where going on would make no sense.
class TextFitTest : public QObject {
    Q_OBJECT

    TempProgramFolder folder_;
    // Row counts of the English rules under the single key "rules". Without an English row before
    // it, a lookup gives an empty layout and the comparison of sizes in RulesFaults fails.
    std::map<QString, BoxLayout> englishRules_;
    // Font stretch of each options label in English, by object name. A missing entry reads as 0,
    // and no stretch is below that, so the comparison means something only after the English row.
    std::map<QString, int> englishStretch_;

    Screens Open(const QString& language) {
        // The language goes in before any window is built, so that texts requested in the
        // constructors are already translated.
        InstallTranslations(QLocale(language));
        Screens s;
        s.Main = std::make_unique<TForm1>();
        s.Reward = std::make_unique<Trewarddlg>(s.Main.get());
        s.Options = std::make_unique<TForm2>(s.Main.get());
        s.Main->SetDialogs(s.Reward.get(), s.Options.get());
        s.Main->show();
        // Sizes and wrapping are final only once the window is really on screen. The events still
        // waiting are handled as well, so that the measuring helpers see the finished layout.
        if (!QTest::qWaitForWindowExposed(s.Main.get()))
            qFatal("main window not shown");
        QCoreApplication::processEvents();
        return s;
    }

    // A fault, when the measure found one.
    static void Add(QStringList& faults, const QString& fault) {
        if (!fault.isEmpty())
            faults << fault;
    }

    // The buttons and the answer panel's labels of the main window.
    static void MainWindowFaults(TForm1* w, QStringList& faults) {
        for (const char* name : {"CheckBtn", "GenerateBtn", "SolveBtn", "ResetBtn", "OptionBtn"})
            Add(faults, ButtonFault(Find<QPushButton>(w, name)));

        // The answer panel's labels, with the longest numbers a set can show.
        auto* panel = Find<QWidget>(w, "Panel5");
        // Both instructions are measured through Tr, whichever of them the label shows now. The
        // label's own box and font stay the yardstick.
        auto* instruct = Find<QLabel>(w, "InstructLbl");
        for (const char* text :
             {"SAMPLE, Click \"Generate\" button to start",
              "Click 4 variables and 2 operations to form an equation that is satisfied by the "
              "number sets above"})
            Add(faults, WrapFault(instruct, Tr("TForm1", text)));
        // The 20 matches ProblemsPerSet in the settings that initTestCase writes. Raise one and
        // the other has to follow, or the widest case is no longer measured.
        auto* prob = Find<QLabel>(w, "ProbLbl");
        Add(faults, LineFault(QStringLiteral("ProbLbl"), prob->font(),
                              Tr("TForm1", "Problem %1 of %2").arg(20).arg(20), prob->x(),
                              panel->contentsRect().right()));
        auto* score = Find<QLabel>(w, "ScoreLbl");
        for (const QString& text :
             {Tr("TForm1", "Score: %1 of %2").arg(QStringLiteral("20.0"), QStringLiteral("20")),
              Tr("TForm1", " Score: 0 of 0")})
            Add(faults,
                LineFault(QStringLiteral("ScoreLbl"), score->font(), text, score->x(), w->width()));
        // What the window shows right now, as laid out.
        for (QLabel* l : {prob, score})
            Add(faults, LineFault(l->objectName(), l->font(), l->text(), l->x(),
                                  l->parentWidget()->width()));
    }

    // The rules: each line on one row, as in English, and all of them in the box.
    void RulesFaults(TForm1* w, bool english, QStringList& faults) {
        // In the English row the layout is stored and then compared with itself, so only the check
        // for cut-off text can find anything there. In other rows a paragraph may take fewer rows
        // than in English but not more: 2 rows against 1 is a fault, 1 against 2 is not.
        auto* rules = Find<QPlainTextEdit>(w, "Memo1");
        const BoxLayout r = Measure(rules->document(), rules->viewport(), true);
        if (english)
            englishRules_[QStringLiteral("rules")] = r;
        const BoxLayout& er = englishRules_[QStringLiteral("rules")];
        // The loop below indexes both lists with the same number, so a translation must keep the
        // paragraph count. On failure this leaves only the helper, and the caller has to ask
        // whether the test has failed.
        QCOMPARE(r.Lines.size(), er.Lines.size());
        for (std::size_t i = 0; i < r.Lines.size(); ++i)
            if (r.Lines[i] > er.Lines[i])
                faults << QStringLiteral("rules line %1 \"%2\" wraps")
                              .arg(i + 1)
                              .arg(rules->document()->findBlockByNumber(int(i)).text());
        if (!r.Whole)
            faults << QStringLiteral("the rules are cut off at the bottom");
    }

    void OptionsFaults(TForm2* o, bool english, QStringList& faults) {
        o->show();
        QVERIFY(QTest::qWaitForWindowExposed(o));
        // The labels must stop one pixel short of the input fields: with the fields at 120, a
        // label may end at 119 at most.
        const int fieldsLeft = Find<QWidget>(o, "MaxValEdit")->x();
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            auto* l = Find<QLabel>(o, name);
            Add(faults, LineFault(l->objectName(), l->font(), l->text(), l->x(), fieldsLeft - 1));
            // Narrowed no more than the English text needs: a shorter wording
            // comes before a thinner face.
            const int stretch = l->font().stretch() ? l->font().stretch() : 100;
            // A font without a set stretch reports 0, which counts as the normal 100. If the
            // English label is at 90, a translation at 90 or 100 passes and one at 85 is a fault.
            if (english)
                englishStretch_[QLatin1String(name)] = stretch;
            else if (stretch < englishStretch_[QLatin1String(name)])
                faults << QStringLiteral("%1 \"%2\" narrowed to %3 %")
                              .arg(l->objectName(), l->text())
                              .arg(stretch);
        }
        auto* bevel = Find<QWidget>(o, "Bevel1");
        auto* label4 = Find<QLabel>(o, "Label4");
        // Keeps the text two pixels inside the bevel's right edge. A bevel at 8 that is 200 wide
        // has its last pixel at 207, so the text may run to 205.
        Add(faults, LineFault(QStringLiteral("Label4"), label4->font(), label4->text(), label4->x(),
                              bevel->geometry().right() - 2));
        Add(faults, WrapFault(Find<QLabel>(o, "Label5"), Find<QLabel>(o, "Label5")->text()));
        // The same box holds the note a system install shows, naming the
        // player's own folder in its usual place.
        Add(faults,
            WrapFault(Find<QLabel>(o, "Label5"),
                      Tr("TForm2", "Note: any .jpg image files in %1 are randomly displayed with "
                                   "the reward screen,  Any .wav sound files in that folder  are "
                                   "randomly played with the reward screen.")
                          .arg(QStringLiteral("~/.local/share/quorvale/"))));
        for (const char* name : {"OkBtn", "BitBtn2"})
            Add(faults, ButtonFault(Find<QPushButton>(o, name)));
        auto* ops = Find<QListWidget>(o, "OpBox");
        // Item text starts after the check box, taken as the style's indicator width and 8 px
        // more: a 13 px indicator puts the start at 21. The viewport's width is the limit because
        // it leaves out the list's frame and any scroll bar.
        const int indicator = o->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
        for (int i = 0; i < ops->count(); ++i)
            Add(faults, LineFault(QStringLiteral("OpBox item"), ops->font(), ops->item(i)->text(),
                                  indicator, ops->viewport()->width()));
        o->hide();
    }

    // Reward: the five cheering lines, each whole on its own row, and the button.
    static void RewardFaults(Trewarddlg* d, QStringList& faults) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        auto* cheers = Find<QTextEdit>(d, "Memo1");
        // The substitute is demanded only where the first font is absent and Comic Neue is
        // installed; elsewhere the family depends on the machine. QFontInfo tells which font is
        // really in use, while the font's own family is merely the one asked for.
        if (!QFontDatabase::hasFamily(QStringLiteral("PT Broad Tip")) &&
            QFontDatabase::hasFamily(QStringLiteral("Comic Neue")))
            QCOMPARE(QFontInfo(cheers->font()).family(), QStringLiteral("Comic Neue"));
        const BoxLayout c = Measure(cheers->document(), cheers->viewport(), false);
        // A translation has to keep the cheers in five paragraphs. A different count ends the
        // helper here, before the rows are looked at.
        QCOMPARE(c.Lines.size(), std::size_t{5});
        for (std::size_t i = 0; i < c.Lines.size(); ++i)
            if (c.Lines[i] != 1)
                faults << QStringLiteral("cheering line %1 \"%2\" wraps")
                              .arg(i + 1)
                              .arg(cheers->document()->findBlockByNumber(int(i)).text());
        if (!c.Whole)
            faults << QStringLiteral("the cheering text is cut off at the bottom");
        Add(faults, ButtonFault(Find<QPushButton>(d, "BitBtn1")));
        d->hide();
    }

    // A dialog that tells what went wrong inside itself, in each of those
    // states as Enter leaves it: every word-wrapped label whole, and the
    // dialog within the screen.
    static void ErrorStateFaults(QDialog* d, QLineEdit* field, const QStringList& typed,
                                 QStringList& faults) {
        // Shown without a modal loop, so the test can type into the dialog itself. It stays open
        // for the whole list, and each entry meets the state the previous one left behind.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        for (const QString& text : typed) {
            field->setText(text);
            // Return submits the entry as a player would. The events are then handled so that a
            // new error text and any change of size are in place before the labels are measured.
            QTest::keyClick(field, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY2(d->isVisible(), qPrintable(text)); // refused, so still open
            for (const QLabel* l : d->findChildren<QLabel*>())
                if (l->isVisible() && l->wordWrap() && l->heightForWidth(l->width()) > l->height())
                    faults << QStringLiteral(
                                  "%1 after \"%2\": \"%3\" needs %4 px of height, has %5")
                                  .arg(d->objectName(), text, l->text())
                                  .arg(l->heightForWidth(l->width()))
                                  .arg(l->height());
            // The frame geometry includes the title bar and borders, so a dialog whose contents
            // fit but whose frame sticks out is still reported.
            if (!d->screen()->availableGeometry().contains(d->frameGeometry()))
                faults << QStringLiteral("%1 after \"%2\" leaves the screen")
                              .arg(d->objectName(), text);
        }
        d->hide();
    }

    static void SheetCodeFaults(TForm1* w, QStringList& faults) {
        SheetCodeDialog d(w);
        // One typing for each refusal the dialog can show.
        ErrorStateFaults(&d, Find<QLineEdit>(&d, "SheetCodeField"),
                         {QStringLiteral("zz"), QString(), QStringLiteral("K6WS!"),
                          QStringLiteral("1234567890ABCDEFGHJKM"), QStringLiteral("K6WS-F"),
                          QStringLiteral("K6WS-\u00e9")},
                         faults);
    }

    // The credit line keeps some spaces after the title in the title bar.
    static void CaptionFaults(TForm1* w, QStringList& faults) {
        // Nothing is checked when the caption cannot be measured.
        if (const auto m = MeasureCaption(QStringLiteral("Quorvale"), CreditLine(), w)) {
            // Takes four button widths and four border widths off the client width. With 600, 30
            // and 4 the room is 600 - 120 - 16 = 464; at 4 px per space the text may then be up to
            // 448 wide.
            const int room = m->clientWidth - 4 * m->captionButtonWidth - 4 * m->borderWidth;
            if (m->textWidth + 4 * m->spaceWidth > room)
                faults << QStringLiteral("credit line \"%1\" leaves no room in the title bar")
                              .arg(CreditLine());
        }
    }

    // Message boxes size themselves; their text must still show whole.
    static void MessageFaults(TForm1* w, QStringList& faults) {
        const QStringList messages = {
            CheckMessageText("Oh no, I'm not going to fill in those blanks for you!"),
            CheckMessageText("Sorry, each variable must occur exactly one time"),
            CheckMessageText("Hey! No extra credit for solving twice!"),
            CheckMessageText("Correct, but only half credit for multiple guesses\rNice try on "
                             "this set of problems, but I'm sure you can do better."),
            Tr("TForm1", "No operations available, program halted"),
            Tr("TForm1", "No solution found"),
            Tr("TForm2", "Unable to write to %1.")
                .arg(QStringLiteral("/home/someone/Games/Quorvale/Quorvale.ini")),
            Tr("Picture", "Cannot show the picture \"%1\": %2")
                .arg(QStringLiteral("holiday.jpg"), Tr("Picture", "unknown picture format")),
            Tr("Sound", "Cannot play the sound \"%1\": %2")
                .arg(QStringLiteral("cheer.wav"), Tr("Sound", "the file is not a WAV sound")),
        };
        for (const QString& text : messages) {
            // Built here and opened with show, which returns at once, so the box can be measured
            // without a modal loop waiting for an answer.
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvale"), text, QMessageBox::Ok,
                            w);
            box.show();
            QCoreApplication::processEvents();
            // This is the object name Qt itself gives the text label of a message box. Should it
            // be absent, the check below stops the test instead of passing unmeasured text.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            if (label->heightForWidth(label->width()) > label->height() ||
                box.width() > w->screen()->availableGeometry().width())
                faults << QStringLiteral("message \"%1\" is cut off").arg(text);
        }
    }

  private slots:
    void initTestCase() {
        // Substitutes are installed before the first window exists, so every measurement uses the
        // same fonts. The settings file is likewise in place before the program folder is pointed
        // at it and before any window opens.
        InstallFontSubstitutes();
        folder_.Write(QStringLiteral("Quorvale.ini"), "[General]\nProblemsPerSet=20\n");
        SetProgramFolderForTesting(folder_.Path());
    }
    // Takes the application off the last row's language before the fixture is torn down.
    void cleanupTestCase() { InstallTranslations(QLocale::c()); }

    void everyTextFits_data() { LanguageRows(); }

    void everyTextFits() {
        QFETCH(QString, language);
        const Screens s = Open(language);
        const bool english = language == QStringLiteral("en");
        // Installing again is done for the return value: it must be empty for English and filled
        // for every other language. A translation that does not load fails here, instead of
        // English text being measured under its name.
        QCOMPARE(InstallTranslations(QLocale(language)).isEmpty(), english);
        QStringList faults;
        // Each step adds what does not fit; a failed check inside one ends the test.
        MainWindowFaults(s.Main.get(), faults);
        RulesFaults(s.Main.get(), english, faults);
        // QCOMPARE and QVERIFY return only from the function they stand in, so after each helper
        // that uses them the test has to ask for itself. MainWindowFaults has no such check and
        // needs no question after it.
        if (QTest::currentTestFailed())
            return;
        OptionsFaults(s.Options.get(), english, faults);
        if (QTest::currentTestFailed())
            return;
        RewardFaults(s.Reward.get(), faults);
        if (QTest::currentTestFailed())
            return;
        CaptionFaults(s.Main.get(), faults);
        SheetCodeFaults(s.Main.get(), faults);
        if (QTest::currentTestFailed())
            return;
        MessageFaults(s.Main.get(), faults);
        if (QTest::currentTestFailed())
            return;
        // All misfits of a language come out in one message, one per line.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A message box is wide enough for its whole title in every language:
    // the title's width in the title bar font, and the title bar's buttons.
    void messageBoxTitlesFit_data() { LanguageRows(); }
    void messageBoxTitlesFit() {
        QFETCH(QString, language);
        InstallTranslations(QLocale(language));
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // Reserves the width of three title bar buttons beside the title. At 20 px each, a title
        // of 150 px needs a box at least 210 wide.
        const int buttons = 3 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarButtonSize);
        QStringList faults;
        // Runs from the timer while a box is open and waiting. It accepts the box whether or not
        // the title fits, because the waiting call returns only when its box is closed.
        auto look = [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box->width() < title.horizontalAdvance(box->windowTitle()) + buttons)
                    faults << QStringLiteral("\"%1\" in a box %2 wide")
                                  .arg(box->windowTitle())
                                  .arg(box->width());
                box->accept();
            }
        };
        QTimer poll;
        connect(&poll, &QTimer::timeout, look);
        // Must run before the first box opens, since nothing else here would close it. Polling
        // every 10 ms serves both calls in turn.
        poll.start(10);
        ShowMessage(nullptr, QStringLiteral("OK"));
        ShowAbout(nullptr, AboutFacts{QStringLiteral("1.0"), CreditLine()});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every text of a shipped language is its own, not the English source.
    void noEnglishLeftInTheWindows_data() { LanguageRows(false); }
    // Gathers the texts of the English windows first and then looks for them in the translated
    // ones. An English row would match itself throughout. A text is compared with the whole list
    // and not just with the same control, so it also fails if it equals the English text of
    // another one.
    void noEnglishLeftInTheWindows() {
        QFETCH(QString, language);
        QStringList english;
        {
            // The inner block destroys the English windows before the translated set is opened;
            // only the collected strings remain.
            const Screens s = Open(QStringLiteral("en"));
            for (const QWidget* root :
                 {static_cast<QWidget*>(s.Main.get()), static_cast<QWidget*>(s.Options.get()),
                  static_cast<QWidget*>(s.Reward.get())}) {
                for (const auto* b : root->findChildren<QPushButton*>())
                    english << b->text();
                // Words only: numbers and equations are the same in every language.
                for (const auto* l : root->findChildren<QLabel*>())
                    if (l->text().contains(QRegularExpression(QStringLiteral("[a-z]{2}"))))
                        english << l->text();
                // Controls without an accessible name are skipped, otherwise the empty string
                // would join the list and match every unnamed control later.
                for (const auto* x : root->findChildren<QWidget*>())
                    if (!x->accessibleName().isEmpty())
                        english << x->accessibleName();
            }
            english.removeAll(QStringLiteral("OK")); // the same word in every language here
            if (language == QStringLiteral("fr"))
                english.removeAll(QStringLiteral("Options")); // and in French
        }
        const Screens s = Open(language);
        QStringList left;
        for (const QWidget* root :
             {static_cast<QWidget*>(s.Main.get()), static_cast<QWidget*>(s.Options.get()),
              static_cast<QWidget*>(s.Reward.get())}) {
            for (const auto* b : root->findChildren<QPushButton*>())
                if (english.contains(b->text()))
                    left << b->text();
            for (const auto* l : root->findChildren<QLabel*>())
                if (english.contains(l->text()))
                    left << l->text();
            // The program's name is the same in every language, so it is let through as an
            // accessible name.
            for (const auto* x : root->findChildren<QWidget*>())
                if (english.contains(x->accessibleName()) &&
                    x->accessibleName() != QStringLiteral("Quorvale"))
                    left << x->accessibleName();
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
        // These messages do not stand in the windows searched above, so they are looked up one by
        // one and tested for telltale English fragments. The last one joins two sentences with a
        // carriage return and must come back translated as well.
        for (const char* message :
             {"Oh no, I'm not going to fill in those blanks for you!",
              "Sorry, each variable must occur exactly one time", "Sorry",
              "Hey! No extra credit for solving twice!", "You got it!",
              "Correct, but only half credit for multiple guesses",
              "You got it!\rNice try on this set of problems, but I'm sure you can do better."}) {
            const QString shown = CheckMessageText(message);
            QVERIFY2(!shown.contains(QStringLiteral("credit")) &&
                         !shown.startsWith(QStringLiteral("Sorry")) &&
                         !shown.contains(QStringLiteral("You got")),
                     qPrintable(shown));
        }
        QVERIFY(!CreditLine().contains(QStringLiteral("Made by")));
    }
};

// Supplies main with the application object that widgets and fonts need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"

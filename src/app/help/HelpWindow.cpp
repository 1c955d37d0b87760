/*
 * Builds the help page as HTML from translated texts and the caller's HelpFacts, shows it in a
 * dialog, and composes the About text. HelpHtml joins the sections in reading order; small helpers
 * translate, escape and wrap each piece. The dialog loads the picture first, because whether it
 * loads decides both the image resource and the page's wording. PictureName links the two: the
 * page's image tag and the resource must use the same name.
 */
#include "HelpWindow.h"

#include "Centring.h"
#include "HelpPicture.h"
#include "Install.h"
#include "Messages.h"
#include "TranslationContext.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quorvale {

namespace {

// The context must equal the one written in the QT_TRANSLATE_NOOP marks here and in WindowParts,
// and it is also the one HelpWindow::tr() uses. With another name the look-up fails and the player
// reads the source text.
constexpr TranslationContext Tr{"quorvale::HelpWindow"};

// The picture's width in the text: the window at its design's size, less
// the text's margins and a scroll bar.
constexpr int PictureWidth = 460;

// Takes the marked source text and translates it itself, unlike Para, which expects text that is
// already translated.
QString Heading(const char* text) {
    return QStringLiteral("<h3>%1</h3>").arg(Tr(text).toHtmlEscaped());
}

// Escaping comes last, after translation and after any values are filled in, so a path such as
// /home/a&b shows as it is written. Text passed in must therefore be plain: tags in it would
// appear on the page as characters.
QString Para(const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

// For texts without placeholders. One with %1 needs Para(Tr(text).arg(value)), so that the value
// is in place before the escaping.
QString Translated(const char* text) {
    return Para(Tr(text));
}

// Both values go through one arg() call, which fills %1 and %2 in a single pass; a percent sign
// and digit inside a key's text is then not taken for a placeholder. An empty list gives an empty
// table.
QString KeysTable(const QList<HelpKey>& keys) {
    QString rows;
    for (const HelpKey& k : keys)
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(k.Keys.toHtmlEscaped(), k.Does.toHtmlEscaped());
    return QStringLiteral("<table>%1</table>").arg(rows);
}

// The equation's form and the order of the columns describe the same thing: letters go in columns
// 1, 3, 5 and 6, operations in columns 2 and 4. Keep both paragraphs in step with each other and
// with the columns' entry in WindowParts.
QString HowToPlay() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "How to play")) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "Each of the four pink panels holds four numbers, labelled A, B, C and "
               "D. Find one equation of the form (N1 op1 N2) op2 N3 = N4 that holds "
               "in all four groups at once."))) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "Build it in the blue panel: in each of its six columns pick one "
               "item, a letter, an operation, a letter, an operation, a letter and "
               "the letter of the answer. The line above the columns shows your "
               "equation. Then click \"Check this equation\".")));
}

// The two paragraphs share their numbers: the second works out the groups that the first lists. A
// changed number must be changed in both, and the equation must still hold in all four groups.
QString Example() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "An example")) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "The groups are A = 2, B = 3, C = 4, D = 10; A = 3, B = 4, C = 5, "
                                 "D = 17; A = 5, B = 2, C = 1, D = 11 and A = 4, B = 4, C = 2, "
                                 "D = 18."))) +
           Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                     "(A × B) + C = D holds in every group: (2 × 3) + 4 = 10, "
                                     "(3 × 4) + 5 = 17, (5 × 2) + 1 = 11 and (4 × 4) + 2 = "
                                     "18. So pick A, ×, B, +, C and D in the six columns.")));
}

// As everywhere on the page, the whole source string is the key of its translation. Changing even
// a blank in it loses the translated text until the translation files have the new string.
QString Credit() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "How credit is given")) +
           Para(Tr(
               QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                 "A correct equation at the first try earns 1 point, after a wrong "
                                 "try ½ point. A problem whose solution was shown with \"Show  a "
                                 "solution\" earns nothing."))) +
           Para(Tr(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "When a set of problems ends and your share of the credit reaches "
               "the reward level, a reward picture and sound appear. The first "
               "problem after the start is a sample, shown already solved: it does "
               "not count.")));
}

QString Keys(const QList<HelpKey>& keys) {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Keys")) + KeysTable(keys);
}

// The picture of the window, and what its numbers mark.
QString Window(bool withPicture) {
    // The list numbers itself from 1 in the table's order, the way the picture's discs are
    // numbered: CheckBtn, the sixth entry, is item 6 here and disc 6 there. Filtering or sorting
    // here would break that match.
    QString parts;
    for (const WindowPart& part : WindowParts)
        parts += QStringLiteral("<li>%1</li>").arg(Tr(part.Text).toHtmlEscaped());
    QString text = Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "The window"));
    // Without a picture the list still stands by itself; only the image and the sentence that
    // speaks of its numbers are left out. The image's source is a resource name, not a file. Only
    // the width is given, so the height follows in proportion.
    if (withPicture)
        text += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                    .arg(QLatin1String(PictureName))
                    .arg(PictureWidth) +
                Translated(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                             "The numbers in the picture mark these parts:"));
    return text + QStringLiteral("<ol>%1</ol>").arg(parts);
}

QString ForParents(const HelpFacts& facts) {
    // Kept as plain text until the level names and the count are in, so that Para escapes them
    // together with the sentence. Levels "Easy" and "Hard" with a count of 3 read "in one step:
    // Easy, Hard. After 3 sets in a row".
    QString levels = Tr(QT_TRANSLATE_NOOP(
        "quorvale::HelpWindow",
        "\"Levels...\" (Ctrl+L) chooses the operations and the Max Value in one step: %1. "
        "After %2 sets in a row that earn the reward, the game offers the next level. Options "
        "shows what a level chose, and you can still change it there."));
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "For parents: progress and levels")) +
           Translated(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "The game keeps a record of the sets each player plays on this computer. "
               "\"Progress...\" in the menu of the right mouse button (or Ctrl+P) shows them "
               "with their scores and a chart. There \"Export...\" saves the record as a "
               "spreadsheet file (CSV) or a PDF, and \"Print...\" prints it.")) +
           Para(levels.arg(facts.Levels.join(QStringLiteral(", "))).arg(facts.SetsBeforeNextLevel));
}

// Nothing here depends on the install or on the facts, so each paragraph goes straight through
// Translated.
QString ForTeachers() {
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                     "For teachers: worksheets and sheet codes")) +
           Translated(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "\"Make a worksheet...\" in the menu of the right mouse button makes a printable "
               "worksheet: choose the number of problems, and a level or the operations and the "
               "Max Value. It shows the seed, which you can change: the same seed and choices "
               "make the same sheet again. The answer key comes on pages of its own at the end "
               "or in a file of its own. Save the sheet as a PDF or print it.")) +
           Translated(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "Every sheet carries its sheet code. A pupil who types it with \"Sheet code...\" "
               "(Ctrl+K) gets the sheet's problems in the sheet's order, as one set as long as "
               "the sheet, to check the work; the pupil's Options stay as they are. The codes "
               "of sheets printed by earlier versions still work.")) +
           Translated(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                        "The command line makes the same sheets with "
                                        "--worksheet; --help lists all its options."));
}

QString HandingIn() {
    // The school's file comes from SchoolClassroomFile() and not from HelpFacts, unlike the other
    // paths on the page. It is filled in before Para escapes the paragraph.
    return Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Handing in and the class report")) +
           Para(Tr(QT_TRANSLATE_NOOP(
                       "quorvale::HelpWindow",
                       "A pupil hands in the record with \"Hand in my progress...\" in the "
                       "Progress window or in the menu of the right mouse button. It writes the "
                       "pupil's export (the file of --progress -o NAME.csv) into the class "
                       "folder, named after the pupil's login name, and replaces only that "
                       "pupil's own earlier file. The class folder is chosen once and "
                       "remembered; a school can set it for every pupil in %1, with the line "
                       "HandInFolder= followed by the folder."))
                    .arg(SchoolClassroomFile())) +
           Translated(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "\"Class report...\" in the menu of the right mouse button reads the exports in a "
               "class folder: a table of the learners that sorts by any column, the class's "
               "chart, and the files left out with the reason. Save it as a PDF or a CSV file, "
               "or print it. The command line makes it too, with --class-report."));
}

// Linux desktops' menus offer the entry; Windows' Start menu has none.
QString DesktopMenuReset() {
#ifdef Q_OS_WIN
    // An empty string adds nothing where Files joins its paragraphs, so the caller needs no
    // platform test.
    return {};
#else
    // "Does the same" refers to the paragraph on --reset-settings, so this one must directly
    // follow it.
    return Translated(QT_TRANSLATE_NOOP(
        "quorvale::HelpWindow",
        "From the desktop's menu, the game's entry offers \"Reset settings\" (right-click "
        "it): it asks first, then does the same."));
#endif
}

// The paths come from the caller's facts and are shown as given; nothing here checks that the
// files or folders exist. Several reward folders are joined with commas into one sentence.
QString Files(const HelpFacts& facts) {
    QString text =
        Heading(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "Where files live")) +
        Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                  "\"Options\", at the bottom right, chooses the allowed "
                                  "operations, the Max Value, the number of problems per set "
                                  "and the credit that earns the reward. They are kept in %1."))
                 .arg(facts.SettingsFile)) +
        Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                  "Reward pictures (*.jpg) and sounds (*.wav) are taken from %1."))
                 .arg(facts.RewardFolders.join(QStringLiteral(", ")))) +
        Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "The record of play is kept in %1."))
                 .arg(facts.RecordFile));
    // An unset value drops the whole paragraph. A value that is set but empty would still print
    // the sentence, with nothing where the path belongs.
    if (facts.WindowSizeFile)
        text +=
            Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow", "The window's size is kept in %1."))
                     .arg(*facts.WindowSizeFile));
    return text +
           Translated(QT_TRANSLATE_NOOP(
               "quorvale::HelpWindow",
               "If every operation is switched off, the game stops at the start with \"No "
               "operations available\". Start it once with --reset-settings: that removes the "
               "settings file, and the game starts with the defaults again.")) +
           DesktopMenuReset() +
           Para(Tr(QT_TRANSLATE_NOOP("quorvale::HelpWindow",
                                     "Right-click the window's background for its menu: %1."))
                    .arg(facts.MenuEntries.join(QStringLiteral(", "))));
}

} // namespace

// Pass withPicture as true only when the document that shows the page has an image under
// PictureName; otherwise the tag has nothing to show. The result is a run of headings and
// paragraphs without html or body tags, which setHtml() accepts.
QString HelpHtml(const HelpFacts& facts, bool withPicture) {
    return HowToPlay() + Window(withPicture) + Example() + Credit() + Keys(facts.Keys) +
           ForParents(facts) + ForTeachers() + HandingIn() + Files(facts);
}

// The facts are read only here, so the page is a snapshot: a later change of language or settings
// does not reach an open window. The child widgets belong to the dialog and go with it.
HelpWindow::HelpWindow(const HelpFacts& facts, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quorvale Help"));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    // Keeps the browser on this page: a clicked link would otherwise load its target in place of
    // the help.
    text_->setOpenLinks(false);
    // An empty path, a missing file and an unreadable image all give a null picture, and the help
    // then opens without it.
    const QImage picture(facts.Picture);
    // Registered before the HTML is set, so that the name in the image tag can be resolved when
    // the page is laid out.
    if (!picture.isNull())
        text_->document()->addResource(QTextDocument::ImageResource,
                                       QUrl(QLatin1String(PictureName)), picture);
    // Uses the same test as the resource above, so the page names the image exactly when the
    // document holds it.
    text_->setHtml(HelpHtml(facts, !picture.isNull()));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected() for it. close() hides the
    // dialog and does not delete it, unless whoever opens it sets WA_DeleteOnClose.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // PictureWidth depends on this width: 520 less 460 leaves 60 pixels for the margins and the
    // scroll bar. Change the two together, or the picture may no longer fit the text's width.
    FitOnScreen(this, QSize(520, 560));
}

// Plain text with line breaks, not HTML as on the help page, so nothing is escaped. The credit
// line is inserted as the caller gives it, without a look-up here. qVersion() names the Qt library
// loaded at run time.
QString AboutText(const AboutFacts& facts) {
    return HelpWindow::tr("Quorvale %1").arg(facts.Version) + QStringLiteral("\n\n") +
           HelpWindow::tr("An arithmetic puzzle for learners.") + QStringLiteral("\n\n") +
           facts.Credit + QStringLiteral("\n") +
           HelpWindow::tr("Free software under the MIT licence.") + QStringLiteral("\n") +
           HelpWindow::tr("Built with Qt %1 and libjpeg.").arg(QString::fromLatin1(qVersion()));
}

void ShowAbout(QWidget* parent, const AboutFacts& facts) {
    ShowTitledMessage(parent, HelpWindow::tr("About Quorvale"), AboutText(facts));
}

} // namespace quorvale
